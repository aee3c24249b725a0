#pragma once

#include "engine/Shortcut.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace tw {

// The modifier prefix the action keys are written under. Stored as the case name.
enum class ShortcutPrefix { controlOption, optionCommand, controlShift };

// The modifier bits the prefix stands for.
qint64 prefixMask(ShortcutPrefix prefix);
// The two bits by which the prefix differs from controlOption; none for controlOption.
std::optional<std::pair<qint64, qint64>> prefixSwapPair(ShortcutPrefix prefix);
QString toRaw(ShortcutPrefix prefix);
template <> std::optional<ShortcutPrefix> fromRaw<ShortcutPrefix>(const QString &raw);

// The groups of the cheat sheet, in column order. The title is also the stored value.
enum class ShortcutGroup { scenes, windows, strip, general };

QString toRaw(ShortcutGroup group);
template <> std::optional<ShortcutGroup> fromRaw<ShortcutGroup>(const QString &raw);
inline QString groupTitle(ShortcutGroup group) { return toRaw(group); }

// What every action is: its title (English source, as stored and compared),
// the title as views show it in the user's language, group, suggested key and
// whether that key is in force without the user doing anything.
QString shortcutTitle(ShortcutAction action);
QString shortcutTitleText(ShortcutAction action);
ShortcutGroup shortcutGroup(ShortcutAction action);
// 0 to 8 for scene1 to scene9.
std::optional<int> sceneNumber(ShortcutAction action);
Shortcut defaultShortcut(ShortcutAction action);
bool boundByDefault(ShortcutAction action);

// The stored form of a key accepts key codes 0-127 and modifiers within 16
// bits, whole numbers only; anything else would become another key when
// registered.
constexpr qint64 maxKeyCode = 127;
constexpr qint64 maxModifiers = 0xFFFF;
// Control, Option (Alt) or Command (Super): a global key needs one of them.
bool hasCommandModifier(const Shortcut &shortcut);
// A JSON number that is a whole number within [0, max]; booleans, text and
// fractions are not.
std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 max);

// The user's changes from the default bindings, nothing else. An entry with
// no value means explicitly unassigned; an action without an entry has its
// default binding. Keys naming no action are kept and ignored.
// A stored key without Control, Alt or Super would take a plain key from
// every application: it is set aside (its action holds no key) and written
// back as it was read, until the action is given another key.
struct ShortcutSet {
    using Changes = QMap<QString, std::optional<Shortcut>>;
    using SetAside = QMap<QString, Shortcut>;
    Changes changed;
    SetAside setAside = {}; // each also in `changed`, without a key

    friend bool operator==(const ShortcutSet &, const ShortcutSet &) = default;

    std::optional<Shortcut> shortcut(ShortcutAction action) const;
    // Binds (or with none, clears) the action; another action holding the
    // same key loses it.
    void assign(std::optional<Shortcut> shortcut, ShortcutAction action);
    // The changes rewritten for a new prefix. Two actions that end on one key
    // are settled as assign settles them: the first in order keeps it.
    static Changes changePrefix(ShortcutPrefix from, ShortcutPrefix to, const ShortcutSet &set);

    // {"changed":{"undo":null,"stash":{"keyCode":14,"modifiers":6144}}}
    QByteArray toJson() const;
    // None when the data is not an object with a "changed" object. Inside it,
    // each entry is read on its own: a malformed one is dropped, the others
    // kept; one without Control, Alt or Super is set aside.
    static std::optional<ShortcutSet> fromJson(const QByteArray &data);
};

} // namespace tw
