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

const QMultiHash<Shortcut, DeskShortcut> &deskShortcuts() {
    // Each desk's out-of-the-box keys; i3 with Alt as its modifier, as its
    // stock configuration has it.
    static const QMultiHash<Shortcut, DeskShortcut> table{
        {{48, option}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching apps"))}},
        {{48, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching apps"))}},
        {{48, option | shift},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching apps"))}},
        {{48, cmd | shift}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching apps"))}},
        {{50, option},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching an app's windows"))}},
        {{50, cmd},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching an app's windows"))}},
        {{48, control | option},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between the desk's panels"))}},
        {{120, option}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "running a command"))}},
        {{118, option}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "closing a window"))}},
        {{49, option}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the window menu"))}},
        {{37, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "locking the screen"))}},
        {{0, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "showing the apps"))}},
        {{49, cmd},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching input sources"))}},
        {{49, cmd | shift},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching input sources"))}},
        {{9, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the notification list"))}},
        {{4, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "hiding a window"))}},
        {{123, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{124, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{126, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{125, cmd}, {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{123, control | option},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a workspace left"))}},
        {{124, control | option},
         {QStringLiteral("GNOME"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a workspace right"))}},
        {{48, option},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching windows"))}},
        {{48, option | shift},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching windows"))}},
        {{50, option},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching an app's windows"))}},
        {{48, cmd},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching activities"))}},
        {{49, option}, {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "KRunner"))}},
        {{120, option}, {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "KRunner"))}},
        {{118, option},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "closing a window"))}},
        {{37, cmd},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "locking the screen"))}},
        {{2, cmd},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "showing the desktop"))}},
        {{123, cmd}, {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{124, cmd}, {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{126, cmd}, {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{125, cmd}, {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "tiling a window"))}},
        {{122, control},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{120, control},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{99, control},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{118, control},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{53, control | option},
         {QStringLiteral("KDE Plasma"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "closing an app by force"))}},
        {{48, option}, {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching windows"))}},
        {{48, option | shift},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching windows"))}},
        {{48, cmd},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching an app's windows"))}},
        {{120, option}, {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "running a command"))}},
        {{99, option}, {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "finding an app"))}},
        {{118, option}, {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "closing a window"))}},
        {{49, option}, {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the window menu"))}},
        {{37, control | option},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "locking the screen"))}},
        {{2, control | option},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "showing the desktop"))}},
        {{17, control | option},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "opening a terminal"))}},
        {{123, control | option},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between workspaces"))}},
        {{124, control | option},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between workspaces"))}},
        {{126, control | option},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between workspaces"))}},
        {{125, control | option},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between workspaces"))}},
        {{122, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{120, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{99, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{118, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{96, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{97, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{98, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{100, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{101, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{109, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{103, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{111, control},
         {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{48, option}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching windows"))}},
        {{48, option | shift},
         {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "switching windows"))}},
        {{123, control | option},
         {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between desktops"))}},
        {{124, control | option},
         {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between desktops"))}},
        {{126, control | option},
         {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between desktops"))}},
        {{125, control | option},
         {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between desktops"))}},
        {{123, option | shift},
         {QStringLiteral("openbox"),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "sending a window to another desktop"))}},
        {{124, option | shift},
         {QStringLiteral("openbox"),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "sending a window to another desktop"))}},
        {{126, option | shift},
         {QStringLiteral("openbox"),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "sending a window to another desktop"))}},
        {{125, option | shift},
         {QStringLiteral("openbox"),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "sending a window to another desktop"))}},
        {{122, cmd}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{120, cmd}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{99, cmd}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{118, cmd}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a desktop"))}},
        {{2, cmd}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "showing the desktop"))}},
        {{118, option}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "closing a window"))}},
        {{53, option},
         {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "sending a window to the back"))}},
        {{49, option}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the window menu"))}},
        {{14, cmd}, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the file manager"))}},
        {{36, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "opening a terminal"))}},
        {{2, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "the launcher"))}},
        {{29, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{18, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{19, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{20, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{21, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{23, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{22, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{26, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{28, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{25, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving to a workspace"))}},
        {{29, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{18, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{19, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{20, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{21, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{23, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{22, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{26, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{28, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{25, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window to a workspace"))}},
        {{38, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{40, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{37, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{41, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{123, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{124, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{126, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{125, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving the focus"))}},
        {{38, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{40, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{37, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{41, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{123, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{124, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{126, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{125, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving a window"))}},
        {{12, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "closing a window"))}},
        {{3, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "full screen"))}},
        {{4, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "splitting"))}},
        {{9, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "splitting"))}},
        {{1, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "changing the layout"))}},
        {{13, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "changing the layout"))}},
        {{14, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "changing the layout"))}},
        {{15, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "resizing"))}},
        {{49, option}, {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "floating windows"))}},
        {{49, option | shift},
         {QStringLiteral("i3"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "floating windows"))}},
    };
    return table;
}

const QHash<QString, QStringList> &deskIds() {
    static const QHash<QString, QStringList> ids{
        {QStringLiteral("GNOME"),
         {QStringLiteral("gnome"), QStringLiteral("mutter"), QStringLiteral("gnome shell"), QStringLiteral("ubuntu")}},
        {QStringLiteral("KDE Plasma"), {QStringLiteral("kde"), QStringLiteral("kwin")}},
        {QStringLiteral("Xfce"), {QStringLiteral("xfce"), QStringLiteral("xfwm4")}},
        {QStringLiteral("openbox"), {QStringLiteral("openbox"), QStringLiteral("lxde")}},
        {QStringLiteral("i3"), {QStringLiteral("i3")}},
    };
    return ids;
}

std::optional<DeskShortcut> deskShortcut(const Shortcut &shortcut, const QStringList &running) {
    for (auto it = deskShortcuts().constFind(shortcut); it != deskShortcuts().constEnd() && it.key() == shortcut;
         ++it) {
        const QStringList ids = deskIds().value(it->desk);
        for (const QString &name : running)
            if (ids.contains(name.trimmed().toLower())) return *it;
    }
    return std::nullopt;
}

const QMultiHash<qint64, DeskShortcut> &deskWheelChords() {
    // openbox's rc.xml (window frames and the desktop), xfwm4's zoom under its
    // "easy click" key. Plain turns (fluxbox's desktop switch) need no chord.
    static const QMultiHash<qint64, DeskShortcut> table{
        {option, {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between desktops"))}},
        {control | option,
         {QStringLiteral("openbox"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "moving between desktops"))}},
        {option | shift,
         {QStringLiteral("openbox"),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "sending a window to another desktop"))}},
        {option, {QStringLiteral("Xfce"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "zooming the screen"))}},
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
        if (!inUse.contains(s) && !deskShortcuts().contains(s)) out.append(s);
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
