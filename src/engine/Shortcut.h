#pragma once

#include "platform/KeyboardLayout.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace tw {

// A global key: a Carbon virtual key code and Carbon modifier bits (command
// 0x100, shift 0x200, option 0x800, control 0x1000). The hot-key registry takes
// both as 32-bit unsigned values.
struct Shortcut {
    qint64 keyCode = 0;
    qint64 modifiers = 0;

    friend bool operator==(const Shortcut &, const Shortcut &) = default;
};

inline size_t qHash(const Shortcut &s, size_t seed = 0) { return qHashMulti(seed, s.keyCode, s.modifiers); }

// The shortcut actions, in their fixed order: an action's hot-key id is its
// position plus one.
enum class ShortcutAction {
    switcher,
    undo,
    nextDisplay,
    previousDisplay,
    scene1,
    scene2,
    scene3,
    scene4,
    scene5,
    scene6,
    scene7,
    scene8,
    scene9,
    stripLeft,
    stripRight,
    stripWidth,
    stripStack,
    windowSwitcher,
    stash,
    focus,
    cleanSpace,
    noPeek,
    cycleStack,
    bigger,
    smaller,
    resetSize,
    toggleTidewell,
    stripFull,
    stripCentre,
    stripWider,
    stripNarrower,
    stripStackRight,
    stripPopLeft,
    stripPopRight,
    stripUp,
    stripDown,
    stripTaller,
    stripShorter,
    stripEqual,
    stripMoveLeft,
    stripMoveRight,
    stripFirst,
    stripLast,
    cheatSheet,
    leaveScene
};

constexpr int shortcutActionCount = 45;

// Every action in order.
const std::array<ShortcutAction, shortcutActionCount> &allShortcutActions();

// The stored value of an action is its case name.
// fromRaw<E>(text) gives no value for text that names no case.
template <typename E> std::optional<E> fromRaw(const QString &raw);
QString toRaw(ShortcutAction action);
template <> std::optional<ShortcutAction> fromRaw<ShortcutAction>(const QString &raw);

// Key code -> key name, as a Linux desk writes it ("Backspace", "Left").
// English; views translate the words in the context "Tidewell".
const QHash<qint64, QString> &keyNames();
// The modifiers present as a Linux desk names them, in its order and joined
// with "+": Ctrl, Alt, Shift, Super (the stored command bit is Super, option
// Alt). Translated.
QString modifiersLabel(qint64 modifiers);
// Every key is drawn through this: "Ctrl+Alt+1", "Super+Tab", "Esc"; "Key
// <code>" for a code without a name. A key that prints a sign is named as the
// keyboard's layout prints it ("Ctrl+Alt+^" for the key left of 1 on a German
// layout).
QString label(const Shortcut &shortcut);

// 1 to 45.
inline quint32 hotKeyId(ShortcutAction action) { return static_cast<quint32>(action) + 1; }

} // namespace tw
