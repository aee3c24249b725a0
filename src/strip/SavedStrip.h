#pragma once

// Strips as they are kept across launches under "stripSaved": per display key,
// the columns with each window's application and hashes of its title and
// role. Window ids repeat after a new login, so none is kept.

#include "StripModel.h"
#include "engine/AXWindow.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace tw {

class WindowEngine;

struct SavedStrip {
    struct Window {
        quint32 windowID = 0;            // written as 0; read from older values, never matched
        std::optional<QString> bundleID; // absent when the application has none
        QString title;                   // hashedTitleKey of the title, never the title
        std::optional<QString> role;     // hashedTitleKey of the window's role, absent when it has none
        bool operator==(const Window &) const = default;
    };
    struct Column {
        QList<Window> windows;
        double width = 0.5;
        std::optional<QList<double>> heights;
        std::optional<bool> automatic; // stored as "auto"; absent reads as false
        bool operator==(const Column &) const = default;
    };

    QList<Column> columns;
    int focus = 0;
    bool operator==(const SavedStrip &) const = default;
};

using SavedStrips = QMap<QString, SavedStrip>;

// First 8 bytes of the SHA-256 of the title's UTF-8, as 16 lower-case hex digits.
QString hashedTitleKey(const QString &title);
// `role` as the engine reads it (WindowEngine::identifier).
SavedStrip::Window savedWindow(const AXWindow &window, const std::optional<QString> &role);
// The column as saved: only the windows the engine still lists.
SavedStrip::Column savedColumn(const StripColumn &column, WindowEngine &engine);

// Offered: (window key, its saved record) in the sync's order.
using OfferedWindow = std::pair<QString, SavedStrip::Window>;
struct MatchedStrip {
    QList<StripColumn> columns;
    int focus = 0;
};
// Same application, role and title; then same application and title; then
// same application. A window without an application matches nothing.
MatchedStrip matchSavedStrip(const QList<OfferedWindow> &offered, const QList<SavedStrip::Column> &columns, int focus);

// JSON. One display's entry that cannot be read is left out; the others are kept.
QJsonObject toJson(const SavedStrip &strip);
SavedStrip savedStripFromJson(const QJsonValue &value); // throws JsonError
SavedStrips decodeSavedStrips(const QByteArray &data);
// Nothing when a value cannot be written (a width that is not finite).
std::optional<QByteArray> encodeSavedStrips(const SavedStrips &strips);

} // namespace tw
