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

// Keys the system itself claims -> what it does with them, phrased to follow
// "for" ("macOS uses ⌘Space for Spotlight."). English sources, translated in
// the context "Tidewell".
const QHash<Shortcut, QString> &reservedShortcuts();

// Up to `count` Control+Option letter keys that no action holds and the
// system does not claim, in a fixed order.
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
