/*
 * Works out facts about displays and the tiling settings stored for them, and turns those settings
 * into JSON and back. The functions keep no state beyond a few constant lists built on first use,
 * so they can be called in any order. Enum values travel as text: rawValue gives the stored word,
 * and the FromText functions find the value by trying rawValue on the candidates, so the two
 * directions cannot drift apart. splitVirtualScreens takes off the reserved strip first and then
 * cuts up what is left, giving keys that baseDisplayKey can take back to the display's own.
 */
#include "model/DisplayModel.h"

#include "model/Json.h"

#include <algorithm>

namespace tw {

namespace {
// The tiler's kinds by their stored text, in the order of its cases.
const QStringList &tileKindTexts() {
    // The position in this list is the link to TileKind: toJson uses the enum's number as an
    // index, and displaySettingsFromJson casts the found index back, so "rows" is 2 both ways.
    // Moving an entry without moving the enum case would make stored settings load as another
    // kind.
    static const QStringList texts{QStringLiteral("grid"),        QStringLiteral("columns"),
                                   QStringLiteral("rows"),        QStringLiteral("mainSide"),
                                   QStringLiteral("mainTop"),     QStringLiteral("threeColumns"),
                                   QStringLiteral("fourColumns"), QStringLiteral("centreFocus")};
    return texts;
}
} // namespace

QString rawValue(DisplayRole role) {
    switch (role) {
    case DisplayRole::main:
        return QStringLiteral("main");
    case DisplayRole::second:
        return QStringLiteral("second");
    case DisplayRole::laptop:
        return QStringLiteral("laptop");
    }
    return {};
}

std::optional<DisplayRole> displayRoleFromText(const QString &text) {
    // This list is written by hand, so a new role has to be added here as well as in rawValue, or
    // its text could be written but not read back. The match is exact: "Main" gives nothing.
    for (auto role : {DisplayRole::main, DisplayRole::second, DisplayRole::laptop})
        if (rawValue(role) == text) return role;
    return std::nullopt;
}

// displayShapeFromText searches this list, so a shape left out of it could not be read back from
// JSON.
const QList<DisplayShape> &allDisplayShapes() {
    static const QList<DisplayShape> all{DisplayShape::standard, DisplayShape::vertical, DisplayShape::ultrawide};
    return all;
}

QString rawValue(DisplayShape shape) {
    switch (shape) {
    case DisplayShape::standard:
        return QStringLiteral("standard");
    case DisplayShape::vertical:
        return QStringLiteral("vertical");
    case DisplayShape::ultrawide:
        return QStringLiteral("ultrawide");
    }
    return {};
}

std::optional<DisplayShape> displayShapeFromText(const QString &text) {
    for (auto shape : allDisplayShapes())
        if (rawValue(shape) == text) return shape;
    return std::nullopt;
}

// reserveEdgeFromText searches this list, so an edge left out of it could not be read back from
// JSON.
const QList<Reserve::Edge> &allReserveEdges() {
    static const QList<Reserve::Edge> all{Reserve::Edge::top, Reserve::Edge::bottom, Reserve::Edge::left,
                                          Reserve::Edge::right};
    return all;
}

QString rawValue(Reserve::Edge edge) {
    switch (edge) {
    case Reserve::Edge::top:
        return QStringLiteral("top");
    case Reserve::Edge::bottom:
        return QStringLiteral("bottom");
    case Reserve::Edge::left:
        return QStringLiteral("left");
    case Reserve::Edge::right:
        return QStringLiteral("right");
    }
    return {};
}

std::optional<Reserve::Edge> reserveEdgeFromText(const QString &text) {
    for (auto edge : allReserveEdges())
        if (rawValue(edge) == text) return edge;
    return std::nullopt;
}

QRectF Reserve::apply(const QRectF &rect) const {
    // A negative size counts as no strip; otherwise the rectangle would grow.
    const double s = std::max(size, 0.0);
    const bool vertical = edge == Edge::top || edge == Edge::bottom;
    // The cap is half the side the strip eats into: with a height of 1000, a top strip of 700
    // takes 500, while one of 30 takes 30.
    const double f = std::min(s, (vertical ? rect.height() : rect.width()) / 2);
    QRectF r = rect;
    switch (edge) {
    case Edge::top:
        // setTop moves the top edge and leaves the bottom where it is, so y 0 and height 1000 with
        // a strip of 30 become y 30 and height 970.
        r.setTop(r.top() + f);
        break;
    case Edge::bottom:
        // setHeight keeps the top edge, so the strip comes off the far side: y stays 0 and the
        // height becomes 970.
        r.setHeight(r.height() - f);
        break;
    case Edge::left:
        r.setLeft(r.left() + f);
        break;
    case Edge::right:
        r.setWidth(r.width() - f);
        break;
    }
    return r;
}

// The list is taken by value because it is sorted in place. Sorting makes the key independent of
// the order in which displays are listed: B, A and A, B both give "A+B". Duplicates stay, and an
// empty list gives an empty key.
QString displaySetKey(QStringList keys) {
    // QString's operator< compares UTF-16 code units, which orders the ASCII
    // of display keys as plain text comparison does.
    std::sort(keys.begin(), keys.end());
    return keys.join(QLatin1Char('+'));
}

QString displaySetKey(const QList<Display> &displays) {
    QStringList keys;
    keys.reserve(displays.size());
    for (const Display &d : displays)
        keys.append(d.uuid);
    return displaySetKey(keys);
}

QHash<QString, DisplayRole> displayRoles(const QList<Display> &displays) {
    QHash<QString, DisplayRole> roles;
    // Pointers into the caller's list, used only until this function returns.
    QList<const Display *> external;
    for (const Display &d : displays) {
        if (d.builtIn)
            roles.insert(d.uuid, DisplayRole::laptop);
        else
            external.append(&d);
    }
    // Comparing keys when areas are equal makes the choice of main independent of the list's
    // order, so two displays of the same size do not swap roles when they are listed the other way
    // round.
    std::stable_sort(external.begin(), external.end(), [](const Display *a, const Display *b) {
        const double areaA = a->visible.width() * a->visible.height();
        const double areaB = b->visible.width() * b->visible.height();
        if (areaA != areaB) return areaA > areaB;
        return a->uuid < b->uuid;
    });
    // With no external display the loop does not run, and no display gets the main role.
    for (qsizetype i = 0; i < external.size(); ++i)
        roles.insert(external[i]->uuid, i == 0 ? DisplayRole::main : DisplayRole::second);
    return roles;
}

QList<Display> splitVirtualScreens(const Display &display, const DisplaySettings &settings, double gap) {
    const QRectF r = settings.reserved ? settings.reserved->apply(display.visible) : display.visible;
    // Zero and negative counts land here too. The single area keeps the display's plain key, with
    // no "#1".
    if (settings.virtualScreens < 2) return {Display{display.uuid, r, display.builtIn}};
    const qint64 n = std::min<qint64>(settings.virtualScreens, 3);
    const double w = r.width() / static_cast<double>(n);
    const double h = gap / 2;
    QList<Display> areas;
    for (qint64 k = 0; k < n; ++k) {
        // The outer edges get no extra width, so the areas stay within r. With x 0, width 1200,
        // three screens and a gap of 10, w is 400 and h is 5: the areas span 0 to 405, 395 to 805
        // and 795 to 1200, so neighbours share 10.
        const double left = k == 0 ? 0 : h;
        const double right = k == n - 1 ? 0 : h;
        const QRectF area(r.x() + static_cast<double>(k) * w - left, r.y(), w + left + right, r.height());
        areas.append(Display{display.uuid + QLatin1Char('#') + QString::number(k + 1), area, display.builtIn});
    }
    return areas;
}

QString baseDisplayKey(const QString &key) {
    // Empty pieces are skipped, so a key that is empty or holds nothing but "#" leaves no pieces
    // and is returned as it came.
    const QStringList pieces = key.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? key : pieces.first();
}

std::optional<Display> neighbourDisplay(const QString &key, int step, const QList<Display> &displays) {
    QList<Display> ordered = displays;
    // Displays with the same left edge are ordered from the top down; the caller's list is
    // untouched because a copy is sorted.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Display &a, const Display &b) {
        if (a.visible.x() != b.visible.x()) return a.visible.x() < b.visible.x();
        return a.visible.y() < b.visible.y();
    });
    const auto it = std::find_if(ordered.cbegin(), ordered.cend(), [&](const Display &d) { return d.uuid == key; });
    if (it == ordered.cend() || ordered.size() < 2) return std::nullopt;
    const qint64 n = ordered.size();
    const qint64 i = it - ordered.cbegin();
    // In C++ the remainder of a negative number is negative, so n is added and the remainder taken
    // again. With three displays, step -1 from index 0 gives -1, then 2, the last one. A step of 0
    // or a multiple of n gives the starting display itself.
    return ordered.at(((i + step) % n + n) % n);
}

// ---- JSON ---------------------------------------------------------------

QJsonObject toJson(const Reserve &reserve) {
    return QJsonObject{{QStringLiteral("edge"), rawValue(reserve.edge)},
                       {QStringLiteral("size"), json::finite(reserve.size, QStringLiteral("A reserve's size"))}};
}

// Both members must be there. A negative size is accepted here, and apply treats it as 0.
Reserve reserveFromJson(const QJsonValue &value) {
    const QString owner = QStringLiteral("A reserve");
    const QJsonObject o = json::object(value, owner);
    Reserve r;
    const QString edge = json::text(json::required(o, QStringLiteral("edge")), owner);
    const auto e = reserveEdgeFromText(edge);
    if (!e) throw JsonError(QStringLiteral("A reserve's edge names no known case: \"%1\".").arg(edge).toStdString());
    r.edge = *e;
    r.size = json::number(json::required(o, QStringLiteral("size")), owner);
    return r;
}

// tiling and virtualScreens are written even at their defaults, because displaySettingsFromJson
// requires them. Unset optionals are left out, which reads back as unset.
QJsonObject toJson(const DisplaySettings &s) {
    QJsonObject o;
    o.insert(QStringLiteral("tiling"), s.tiling);
    if (s.shape) o.insert(QStringLiteral("shape"), rawValue(*s.shape));
    if (s.kind) o.insert(QStringLiteral("kind"), tileKindTexts().value(static_cast<int>(*s.kind)));
    o.insert(QStringLiteral("virtualScreens"), s.virtualScreens);
    if (s.maxWindowWidth)
        o.insert(QStringLiteral("maxWindowWidth"),
                 json::finite(*s.maxWindowWidth, QStringLiteral("A display's maximum window width")));
    if (s.reserved) o.insert(QStringLiteral("reserved"), toJson(*s.reserved));
    return o;
}

DisplaySettings displaySettingsFromJson(const QJsonValue &value) {
    const QString owner = QStringLiteral("Display settings");
    const QJsonObject o = json::object(value, owner);
    DisplaySettings s;
    s.tiling = json::boolean(json::required(o, QStringLiteral("tiling")), owner);
    // A missing or null member leaves the shape unset, but an unknown name throws, so a misspelt
    // setting is reported rather than dropped.
    if (const auto v = json::optional(o, QStringLiteral("shape"))) {
        const QString text = json::text(*v, owner);
        s.shape = displayShapeFromText(text);
        if (!s.shape)
            throw JsonError(QStringLiteral("A display shape names no known case: \"%1\".").arg(text).toStdString());
    }
    if (const auto v = json::optional(o, QStringLiteral("kind"))) {
        const QString text = json::text(*v, owner);
        const qsizetype index = tileKindTexts().indexOf(text);
        if (index >= 0)
            s.kind = static_cast<TileKind>(index);
        else
            throw JsonError(QStringLiteral("A layout kind names no known case: \"%1\".").arg(text).toStdString());
    }
    // Whole numbers of any size are kept as stored; the limits are applied in splitVirtualScreens,
    // so 7 survives a round trip and still acts as 3.
    s.virtualScreens = json::integer(json::required(o, QStringLiteral("virtualScreens")), owner);
    if (const auto v = json::optional(o, QStringLiteral("maxWindowWidth"))) s.maxWindowWidth = json::number(*v, owner);
    if (const auto v = json::optional(o, QStringLiteral("reserved"))) s.reserved = reserveFromJson(*v);
    return s;
}

} // namespace tw
