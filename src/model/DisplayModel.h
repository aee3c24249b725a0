#pragma once

#include "engine/Display.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw {

// The tiler's layout kinds, defined with the tiler (tiling/TileKind.h). A
// display's own settings carry one, so the model names it here and stores it
// by its case name, in the tiler's order of cases.
enum class TileKind;

enum class DisplayRole { main, second, laptop };
enum class DisplayShape { standard, vertical, ultrawide };

QString rawValue(DisplayRole role);
std::optional<DisplayRole> displayRoleFromText(const QString &text);
QString rawValue(DisplayShape shape);
std::optional<DisplayShape> displayShapeFromText(const QString &text);
const QList<DisplayShape> &allDisplayShapes();
inline size_t qHash(DisplayRole r, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(r), seed); }
inline size_t qHash(DisplayShape s, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(s), seed); }

// An edge strip kept free of tiled windows.
struct Reserve {
    enum class Edge { top, bottom, left, right };
    Edge edge = Edge::top;
    double size = 0;

    // The rectangle with the strip taken off; never more than half of it.
    QRectF apply(const QRectF &rect) const;
    bool operator==(const Reserve &) const = default;
};

QString rawValue(Reserve::Edge edge);
std::optional<Reserve::Edge> reserveEdgeFromText(const QString &text);
const QList<Reserve::Edge> &allReserveEdges();
inline size_t qHash(Reserve::Edge e, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(e), seed); }
inline size_t qHash(const Reserve &r, size_t seed = 0) noexcept {
    return qHashMulti(seed, static_cast<int>(r.edge), r.size);
}

// A display's own tiling settings.
struct DisplaySettings {
    bool tiling = true;
    std::optional<DisplayShape> shape;
    std::optional<TileKind> kind;
    // 1 means none; values above 3 act as 3.
    qint64 virtualScreens = 1;
    std::optional<double> maxWindowWidth;
    std::optional<Reserve> reserved;

    bool operator==(const DisplaySettings &) const = default;
};

// Sorted ascending by plain text comparison, joined with "+".
QString displaySetKey(QStringList keys);
QString displaySetKey(const QList<Display> &displays);

// Built-in displays are laptop; of the rest the largest (equal area: lower
// key) is main, the others second.
QHash<QString, DisplayRole> displayRoles(const QList<Display> &displays);

// The display's tiling areas: itself, or up to three virtual screens keyed
// "<display key>#<n>" whose inner edges overlap by one gap.
QList<Display> splitVirtualScreens(const Display &display, const DisplaySettings &settings, double gap);

// "X#2" -> "X"; a plain display key comes back unchanged.
QString baseDisplayKey(const QString &key);

// The display `step` places away in left-to-right (then top-to-bottom) order,
// wrapping round; none when the key is unknown or there is only one display.
std::optional<Display> neighbourDisplay(const QString &key, int step, const QList<Display> &displays);

// JSON (members are the field names). Readers throw JsonError.
QJsonObject toJson(const Reserve &reserve);
Reserve reserveFromJson(const QJsonValue &value);
QJsonObject toJson(const DisplaySettings &settings);
DisplaySettings displaySettingsFromJson(const QJsonValue &value);

} // namespace tw
