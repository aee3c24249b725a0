#include "DeskSpace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw::deskspace {

namespace {

// Desk pixels start at the primary screen's top left; root pixels at the
// root window's. A screen's top left is the same in root and logical pixels.
QPointF deskRootOrigin() {
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? QPointF(primary->geometry().topLeft()) : QPointF();
}

double distanceFrom(const QRectF &area, const QPointF &p) {
    const double dx = std::max({area.left() - p.x(), 0.0, p.x() - area.right()});
    const double dy = std::max({area.top() - p.y(), 0.0, p.y() - area.bottom()});
    return std::hypot(dx, dy);
}

// The screen holding the point, else the nearest one; areas is how a screen spans its space.
template <typename Area> QScreen *nearestScreen(const QPointF &point, Area area) {
    QScreen *best = QGuiApplication::primaryScreen();
    double nearest = std::numeric_limits<double>::infinity();
    for (QScreen *screen : QGuiApplication::screens()) {
        const double d = distanceFrom(area(*screen), point);
        if (d < nearest) {
            nearest = d;
            best = screen;
        }
    }
    return best;
}

} // namespace

QRect rootGeometry(const QScreen &screen) {
    const QRect logical = screen.geometry();
    const double ratio = screen.devicePixelRatio();
    return QRect(logical.topLeft(),
                 QSize(int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio))));
}

QScreen *screenForDesk(const QRectF &desk) {
    const QPointF origin = deskRootOrigin();
    return nearestScreen(desk.center() + origin, [](const QScreen &s) { return QRectF(rootGeometry(s)); });
}

double ratioForDesk(const QRectF &desk) {
    const QScreen *screen = screenForDesk(desk);
    return screen ? screen->devicePixelRatio() : 1.0;
}

QRectF toLogical(const QRectF &desk) {
    const QScreen *screen = screenForDesk(desk);
    const QRectF root = desk.translated(deskRootOrigin());
    if (!screen) return root;
    const double ratio = screen->devicePixelRatio();
    const QPointF corner = screen->geometry().topLeft();
    return QRectF(corner + (root.topLeft() - corner) / ratio, root.size() / ratio);
}

QRectF toDesk(const QRectF &logical) {
    const QScreen *screen = nearestScreen(logical.center(), [](const QScreen &s) { return QRectF(s.geometry()); });
    const QPointF origin = deskRootOrigin();
    if (!screen) return logical.translated(-origin);
    const double ratio = screen->devicePixelRatio();
    const QPointF corner = screen->geometry().topLeft();
    return QRectF(corner + (logical.topLeft() - corner) * ratio - origin, logical.size() * ratio);
}

QRegion localToLogical(const QRegion &desk, double ratio) {
    if (ratio == 1.0 || ratio <= 0) return desk;
    QRegion out;
    for (const QRect &r : desk) {
        const int left = int(std::floor(r.left() / ratio));
        const int top = int(std::floor(r.top() / ratio));
        const int right = int(std::ceil((r.right() + 1) / ratio));
        const int bottom = int(std::ceil((r.bottom() + 1) / ratio));
        out += QRect(left, top, right - left, bottom - top);
    }
    return out;
}

} // namespace tw::deskspace
