#include "KeyboardWorld.h"
#include "ModifierBits.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <QSet>

#include <algorithm>
#include <array>

namespace tw {

namespace {

using namespace modifier_bits;

// AppKit's device-independent modifier flags.
namespace appkit {
constexpr qint64 shift = 0x20000, control = 0x40000, option = 0x80000, command = 0x100000;
constexpr qint64 maxFlags = 0xFFFFFFFF;
} // namespace appkit

} // namespace

const QHash<Shortcut, QString> &reservedShortcuts() {
    static const QHash<Shortcut, QString> table{
        {{49, cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Spotlight"))},
        {{49, control}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching input sources"))},
        {{49, control | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the emoji picker"))},
        {{48, cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the app switcher"))},
        {{126, control}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Mission Control"))},
        {{125, control}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "App Exposé"))},
        {{123, control}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a desktop left"))},
        {{124, control}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a desktop right"))},
        {{20, shift | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "screenshots"))},
        {{21, shift | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "screenshots"))},
        {{23, shift | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "screenshots"))},
        {{12, control | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "locking the screen"))},
        {{53, option | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Force Quit"))},
        {{3, control | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "full screen"))},
        {{4, cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "hiding an app"))},
        {{46, cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "minimising"))},
        {{12, cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "quitting an app"))},
        {{13, cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "closing a window"))},
        {{2, option | cmd}, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "showing the Dock"))},
    };
    return table;
}

QList<Shortcut> freeShortcutSuggestions(const ShortcutSet &set, int count) {
    // A, B, G, I, M, O, T, V, W, X, Y, Q, H, J, K, L, U.
    constexpr std::array<qint64, 17> letters = {0, 11, 5, 34, 46, 31, 17, 9, 13, 7, 16, 12, 4, 38, 40, 37, 32};
    QSet<Shortcut> inUse;
    for (ShortcutAction action : allShortcutActions())
        if (auto s = set.shortcut(action)) inUse.insert(*s);
    QList<Shortcut> out;
    for (qint64 code : letters) {
        if (out.size() >= count) break;
        const Shortcut s{code, control | option};
        if (!inUse.contains(s) && !reservedShortcuts().contains(s)) out.append(s);
    }
    return out;
}

const QList<KnownWindowManager> &knownWindowManagerTable() {
    // The first four are macOS bundle ids. The others are window helpers for
    // X11 desks, by desktop-entry id and WM_CLASS; a helper the desk does not
    // list as an application (one without windows) is not seen.
    static const QList<KnownWindowManager> table{
        {QStringLiteral("Rectangle"), {QStringLiteral("com.knollsoft.Rectangle")}},
        {QStringLiteral("Rectangle Pro"), {QStringLiteral("com.knollsoft.Hookshot")}},
        {QStringLiteral("Magnet"), {QStringLiteral("com.crowdcafe.windowmagnet")}},
        {QStringLiteral("AeroSpace"), {QStringLiteral("bobko.aerospace")}},
        {QStringLiteral("X-Tile"), {QStringLiteral("x-tile"), QStringLiteral("X-tile")}},
        {QStringLiteral("QuickTile"), {QStringLiteral("quicktile"), QStringLiteral("QuickTile")}},
        {QStringLiteral("xpytile"), {QStringLiteral("xpytile")}},
    };
    return table;
}

QStringList knownWindowManagers(const QStringList &bundleIDs) {
    const QSet<QString> running(bundleIDs.cbegin(), bundleIDs.cend());
    QStringList names;
    for (const KnownWindowManager &row : knownWindowManagerTable())
        if (std::any_of(row.ids.cbegin(), row.ids.cend(), [&](const QString &id) { return running.contains(id); }))
            names.append(row.name);
    return names;
}

const QHash<QString, ShortcutAction> &rectangleActionNames() {
    static const QHash<QString, ShortcutAction> names{
        {QStringLiteral("nextDisplay"), ShortcutAction::nextDisplay},
        {QStringLiteral("previousDisplay"), ShortcutAction::previousDisplay},
        {QStringLiteral("restore"), ShortcutAction::undo},
    };
    return names;
}

std::optional<ImportedShortcuts> parseRectangleShortcuts(const QByteArray &data) {
    if (data.size() > maxImportBytes) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject()) return std::nullopt;
    const QJsonValue shortcuts = doc.object().value(QStringLiteral("shortcuts"));
    if (!shortcuts.isObject()) return std::nullopt;

    ImportedShortcuts out;
    const QJsonObject entries = shortcuts.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!it.value().isObject()) continue;
        const QJsonObject entry = it.value().toObject();
        const QJsonValue keyValue = entry.value(QStringLiteral("keyCode"));
        const QJsonValue flagValue = entry.value(QStringLiteral("modifierFlags"));
        const auto keyCode = wholeNumber(keyValue, maxKeyCode);
        const auto flags = wholeNumber(flagValue, appkit::maxFlags);
        if (!keyCode || !flags) continue;
        const auto action = rectangleActionNames().constFind(it.key());
        if (action == rectangleActionNames().constEnd()) {
            ++out.unmatched;
            continue;
        }
        qint64 modifiers = 0;
        if (*flags & appkit::control) modifiers |= control;
        if (*flags & appkit::option) modifiers |= option;
        if (*flags & appkit::shift) modifiers |= shift;
        if (*flags & appkit::command) modifiers |= cmd;
        if (!(modifiers & (control | option | cmd))) continue;
        out.shortcuts[*action] = Shortcut{*keyCode, modifiers};
    }
    return out;
}

} // namespace tw
