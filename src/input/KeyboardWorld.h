#pragma once

#include "input/ShortcutModel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace tw {

// What the keyboard world around the program already holds, and what may be
// read from it. Pure tables and functions.

// A common desktop's own default keys: what each does, phrased to follow
// "for" ("openbox uses Alt+Tab for switching windows."). English sources,
// translated in the context "Tidewell".
struct DeskShortcut {
    QString desk; // as the warning names it
    QString use;
};
const QMultiHash<Shortcut, DeskShortcut> &deskShortcuts();
// The desks of the table, each with the names that tell it is the one
// running (lower case; from XDG_CURRENT_DESKTOP or the window manager's name).
const QHash<QString, QStringList> &deskIds();
// The running desk's own use of the key, when the table knows one. `running`
// are the names the desk gives itself, in any case.
std::optional<DeskShortcut> deskShortcut(const Shortcut &shortcut, const QStringList &running);

// A common desktop's own use of the wheel turned with modifiers held (the
// stored modifier bits of the key tables), as its shipped configuration binds
// the wheel: what the strip's wheel chord must stay clear of.
const QMultiHash<qint64, DeskShortcut> &deskWheelChords();

// Up to `count` Control+Option letter keys that no action holds and no
// common desktop takes, in a fixed order.
QList<Shortcut> freeShortcutSuggestions(const ShortcutSet &set, int count);

// Another window manager the program recognises among the running
// applications: the macOS bundle id and, for the X11 desk, the desktop-entry
// ids and WM_CLASS names the desk reports as bundle ids.
struct KnownWindowManager {
    QString name;
    QStringList ids;
};
const QList<KnownWindowManager> &knownWindowManagerTable();
// Names of the table's rows with an id in `bundleIDs`, in table order, each once.
QStringList knownWindowManagers(const QStringList &bundleIDs);

// Another window manager's exported shortcuts: {"shortcuts": {name:
// {"keyCode": n, "modifierFlags": AppKit flags}}}.
struct ImportedShortcuts {
    std::map<ShortcutAction, Shortcut> shortcuts;
    // Well-formed entries naming an action that has no counterpart here.
    int unmatched = 0;
};
// Larger files are not an export.
constexpr qsizetype maxImportBytes = 1 << 20;
// The export's action names that have a counterpart here.
const QHash<QString, ShortcutAction> &rectangleActionNames();
// None when the data is not such an export. Malformed entries are dropped
// and not counted.
std::optional<ImportedShortcuts> parseRectangleShortcuts(const QByteArray &data);

} // namespace tw
