#include "ShortcutModel.h"
#include "ModifierBits.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <array>
#include <cmath>

namespace tw {

namespace {

using namespace modifier_bits;
constexpr qint64 ctrlOpt = control | option;
constexpr qint64 ctrlOptShift = control | option | shift;

struct ActionInfo {
    const char *title; // empty for the Scene actions, whose title carries the number
    ShortcutGroup group;
    qint64 keyCode;
    qint64 modifiers;
    bool bound;
};

using G = ShortcutGroup;

// In action order. The two hold-to-pick keys are ones none of the common
// window managers (openbox, xfwm4, Mutter, KWin, i3) holds by default: they
// all take Alt+Tab, and Mutter Ctrl+Alt+Tab. The strip's focus keys are
// Ctrl+Alt+comma and period, as Ctrl+Alt+Left and Right move between
// workspaces in openbox, xfwm4 and Mutter.
constexpr std::array<ActionInfo, shortcutActionCount> actionTable = {{
    {QT_TRANSLATE_NOOP("Tidewell", "Scene switcher (hold, tap for last Scene)"), G::scenes, 50, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Undo Layout"), G::scenes, 6, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Move window to next display"), G::windows, 124, ctrlOpt | cmd, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Move window to previous display"), G::windows, 123, ctrlOpt | cmd, false},
    {"", G::scenes, 18, ctrlOpt, true},
    {"", G::scenes, 19, ctrlOpt, true},
    {"", G::scenes, 20, ctrlOpt, true},
    {"", G::scenes, 21, ctrlOpt, true},
    {"", G::scenes, 23, ctrlOpt, true},
    {"", G::scenes, 22, ctrlOpt, true},
    {"", G::scenes, 26, ctrlOpt, true},
    {"", G::scenes, 28, ctrlOpt, true},
    {"", G::scenes, 25, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: focus column left"), G::strip, 43, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: focus column right"), G::strip, 47, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: next column width"), G::strip, 15, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: stack or unstack window"), G::strip, 1, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Switch window in this Scene (hold)"), G::windows, 48, control | cmd, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Stash window at the screen edge"), G::windows, 14, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Focus mode (again puts everything back)"), G::windows, 3, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Clean Space for screen sharing"), G::windows, 8, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "No peek: dim every other window"), G::windows, 2, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Bring the next stacked window forward"), G::windows, 45, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Main window bigger"), G::windows, 24, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Main window smaller"), G::windows, 27, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Main window back to its size"), G::windows, 29, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Turn Tidewell on or off"), G::general, 35, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: full width (again goes back)"), G::strip, 3, ctrlOptShift, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: centre this column"), G::strip, 8, ctrlOptShift, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: column wider"), G::strip, 24, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: column narrower"), G::strip, 27, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: stack into the right column"), G::strip, 1, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: pop window out to the left"), G::strip, 33, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: pop window out to the right"), G::strip, 30, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: move window up the stack"), G::strip, 126, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: move window down the stack"), G::strip, 125, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: window taller in its stack"), G::strip, 126, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: window shorter in its stack"), G::strip, 125, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: equal heights in the stack"), G::strip, 14, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: move column left"), G::strip, 123, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: move column right"), G::strip, 124, ctrlOptShift, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: first window"), G::strip, 33, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Strip: last window"), G::strip, 30, ctrlOpt, false},
    {QT_TRANSLATE_NOOP("Tidewell", "Show every shortcut"), G::general, 44, ctrlOpt, true},
    {QT_TRANSLATE_NOOP("Tidewell", "Leave the Scene (windows stay where they are)"), G::scenes, 37, ctrlOptShift,
     false},
}};

const ActionInfo &info(ShortcutAction action) { return actionTable[size_t(action)]; }

// The key under its swap pair: a set bit of the pair becomes the other one.
qint64 swapBits(qint64 modifiers, ShortcutPrefix prefix) {
    const auto pair = prefixSwapPair(prefix);
    if (!pair) return modifiers;
    const bool first = modifiers & pair->first, second = modifiers & pair->second;
    if (first == second) return modifiers;
    return (modifiers & ~(pair->first | pair->second)) | (first ? pair->second : pair->first);
}

} // namespace

std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 max) {
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || d < 0 || d > double(max)) return std::nullopt;
    return qint64(d);
}

qint64 prefixMask(ShortcutPrefix prefix) {
    switch (prefix) {
    case ShortcutPrefix::controlOption:
        return control | option;
    case ShortcutPrefix::optionCommand:
        return option | cmd;
    case ShortcutPrefix::controlShift:
        return control | shift;
    }
    return control | option;
}

std::optional<std::pair<qint64, qint64>> prefixSwapPair(ShortcutPrefix prefix) {
    switch (prefix) {
    case ShortcutPrefix::controlOption:
        return std::nullopt;
    case ShortcutPrefix::optionCommand:
        return std::pair{control, cmd};
    case ShortcutPrefix::controlShift:
        return std::pair{option, shift};
    }
    return std::nullopt;
}

QString toRaw(ShortcutPrefix prefix) {
    switch (prefix) {
    case ShortcutPrefix::controlOption:
        return QStringLiteral("controlOption");
    case ShortcutPrefix::optionCommand:
        return QStringLiteral("optionCommand");
    case ShortcutPrefix::controlShift:
        return QStringLiteral("controlShift");
    }
    return {};
}

template <> std::optional<ShortcutPrefix> fromRaw<ShortcutPrefix>(const QString &raw) {
    for (auto p : {ShortcutPrefix::controlOption, ShortcutPrefix::optionCommand, ShortcutPrefix::controlShift})
        if (toRaw(p) == raw) return p;
    return std::nullopt;
}

QString toRaw(ShortcutGroup group) {
    switch (group) {
    case ShortcutGroup::scenes:
        return QStringLiteral("Scenes");
    case ShortcutGroup::windows:
        return QStringLiteral("Windows");
    case ShortcutGroup::strip:
        return QStringLiteral("Scrolling strip");
    case ShortcutGroup::general:
        return QStringLiteral("Tidewell");
    }
    return {};
}

template <> std::optional<ShortcutGroup> fromRaw<ShortcutGroup>(const QString &raw) {
    for (auto g : {ShortcutGroup::scenes, ShortcutGroup::windows, ShortcutGroup::strip, ShortcutGroup::general})
        if (toRaw(g) == raw) return g;
    return std::nullopt;
}

QString shortcutTitle(ShortcutAction action) {
    if (auto n = sceneNumber(action)) return QStringLiteral("Switch to Scene %1").arg(*n + 1);
    return QString::fromUtf8(info(action).title);
}

QString shortcutTitleText(ShortcutAction action) {
    if (auto n = sceneNumber(action)) return QCoreApplication::translate("Tidewell", "Switch to Scene %1").arg(*n + 1);
    return QCoreApplication::translate("Tidewell", info(action).title);
}

ShortcutGroup shortcutGroup(ShortcutAction action) { return info(action).group; }

std::optional<int> sceneNumber(ShortcutAction action) {
    const int n = int(action) - int(ShortcutAction::scene1);
    if (n < 0 || n > 8) return std::nullopt;
    return n;
}

Shortcut defaultShortcut(ShortcutAction action) { return {info(action).keyCode, info(action).modifiers}; }

bool boundByDefault(ShortcutAction action) { return info(action).bound; }

std::optional<Shortcut> ShortcutSet::shortcut(ShortcutAction action) const {
    const auto it = changed.constFind(toRaw(action));
    if (it != changed.constEnd()) return *it;
    if (boundByDefault(action)) return defaultShortcut(action);
    return std::nullopt;
}

bool hasCommandModifier(const Shortcut &shortcut) { return shortcut.modifiers & (control | option | cmd); }

void ShortcutSet::assign(std::optional<Shortcut> s, ShortcutAction action) {
    setAside.remove(toRaw(action));
    if (s) {
        for (ShortcutAction other : allShortcutActions())
            if (other != action && shortcut(other) == s) changed.insert(toRaw(other), std::nullopt);
    }
    const QString raw = toRaw(action);
    if (boundByDefault(action)) {
        if (!s)
            changed.insert(raw, std::nullopt);
        else if (*s == defaultShortcut(action))
            changed.remove(raw);
        else
            changed.insert(raw, s);
    } else {
        if (!s)
            changed.remove(raw);
        else
            changed.insert(raw, s);
    }
}

ShortcutSet::Changes ShortcutSet::changePrefix(ShortcutPrefix from, ShortcutPrefix to, const ShortcutSet &set) {
    ShortcutSet out = set;
    const qint64 mask = prefixMask(from);
    for (ShortcutAction action : allShortcutActions()) {
        // The hold-to-pick keys are chosen apart from the prefix and stay.
        if (action == ShortcutAction::switcher || action == ShortcutAction::windowSwitcher) continue;
        const auto current = set.shortcut(action);
        if (!current || (current->modifiers & mask) != mask) continue;
        const Shortcut moved{current->keyCode, swapBits(swapBits(current->modifiers, from), to)};
        if (boundByDefault(action) && moved == defaultShortcut(action))
            out.changed.remove(toRaw(action));
        else
            out.changed.insert(toRaw(action), moved);
    }
    // A rewritten key can land on one that was not rewritten. Left alone, the
    // second registration would fail and read as taken by another program.
    QSet<Shortcut> held;
    for (ShortcutAction action : allShortcutActions()) {
        const auto key = out.shortcut(action);
        if (!key) continue;
        if (held.contains(*key))
            out.changed.insert(toRaw(action), std::nullopt);
        else
            held.insert(*key);
    }
    return out.changed;
}

QByteArray ShortcutSet::toJson() const {
    QJsonObject entries;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const auto aside = setAside.constFind(it.key());
        const std::optional<Shortcut> key = aside != setAside.constEnd() ? std::optional(*aside) : *it;
        if (!key) {
            entries.insert(it.key(), QJsonValue::Null);
            continue;
        }
        entries.insert(it.key(), QJsonObject{{QStringLiteral("keyCode"), key->keyCode},
                                             {QStringLiteral("modifiers"), key->modifiers}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("changed"), entries}}).toJson(QJsonDocument::Compact);
}

std::optional<ShortcutSet> ShortcutSet::fromJson(const QByteArray &data) {
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject()) return std::nullopt;
    const QJsonValue changedValue = doc.object().value(QStringLiteral("changed"));
    if (!changedValue.isObject()) return std::nullopt;
    ShortcutSet set;
    const QJsonObject entries = changedValue.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it.value().isNull()) {
            set.changed.insert(it.key(), std::nullopt);
            continue;
        }
        // Each entry on its own: a bad one is dropped, the rest kept.
        if (!it.value().isObject()) continue;
        const QJsonObject key = it.value().toObject();
        const auto code = wholeNumber(key.value(QStringLiteral("keyCode")), maxKeyCode);
        const auto modifiers = wholeNumber(key.value(QStringLiteral("modifiers")), maxModifiers);
        if (!code || !modifiers) continue;
        const Shortcut stored{*code, *modifiers};
        if (!hasCommandModifier(stored)) {
            set.setAside.insert(it.key(), stored);
            set.changed.insert(it.key(), std::nullopt);
            continue;
        }
        set.changed.insert(it.key(), stored);
    }
    return set;
}

} // namespace tw
