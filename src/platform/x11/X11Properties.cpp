#include "X11Properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw::x11 {

namespace {

// A CARDINAL read as a non-negative size no larger than limit.
int boundedSize(quint32 value, int limit) { return int(std::min<quint64>(value, quint64(std::max(limit, 0)))); }

// An INT32 field (sizes in WM_NORMAL_HINTS are signed) as a size in [0, maxCoordinate].
int hintSize(quint32 value) { return int(std::clamp<qint64>(qint32(value), 0, maxCoordinate)); }

int clampInt(qint64 v) { return int(std::clamp<qint64>(v, -maxCoordinate - 1, maxCoordinate)); }

constexpr quint32 minSizeFlag = 1u << 4;
constexpr quint32 maxSizeFlag = 1u << 5;
constexpr quint32 resizeIncFlag = 1u << 6;
constexpr quint32 baseSizeFlag = 1u << 8;
constexpr quint32 inputHintFlag = 1u << 0;

} // namespace

QMargins frameExtentsFromValues(const std::vector<quint32> &v, const QSize &screen) {
    if (v.size() < 4) return {};
    return QMargins(boundedSize(v[0], screen.width()), boundedSize(v[2], screen.height()),
                    boundedSize(v[1], screen.width()), boundedSize(v[3], screen.height()));
}

QRect outerFrameOf(QPoint clientPos, QSize clientSize, const QMargins &extents) {
    const qint64 x = qint64(clientPos.x()) - extents.left();
    const qint64 y = qint64(clientPos.y()) - extents.top();
    const qint64 w = qint64(clientSize.width()) + extents.left() + extents.right();
    const qint64 h = qint64(clientSize.height()) + extents.top() + extents.bottom();
    return QRect(clampInt(x), clampInt(y), int(std::clamp<qint64>(w, 0, maxCoordinate)),
                 int(std::clamp<qint64>(h, 0, maxCoordinate)));
}

std::optional<QPoint> clientPosition(const QPointF &global, QPoint origin, const QMargins &extents) {
    const double x = global.x() + origin.x() + extents.left(), y = global.y() + origin.y() + extents.top();
    auto fits = [](double v) { return std::isfinite(v) && v >= -maxCoordinate - 1 && v <= maxCoordinate; };
    if (!fits(x) || !fits(y)) return std::nullopt;
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

std::optional<QSize> clientSize(const QSizeF &outer, const QMargins &extents) {
    auto fits = [](double v) { return std::isfinite(v) && v >= 0 && v <= maxCoordinate; };
    if (!fits(outer.width()) || !fits(outer.height())) return std::nullopt;
    const int w = int(std::lround(outer.width())) - extents.left() - extents.right();
    const int h = int(std::lround(outer.height())) - extents.top() - extents.bottom();
    return QSize(std::max(w, 1), std::max(h, 1));
}

SizeHints sizeHintsFromValues(const std::vector<quint32> &v) {
    SizeHints h;
    if (v.size() < 9) return h;
    const quint32 flags = v[0];
    const QSize min(hintSize(v[5]), hintSize(v[6]));
    QSize base;
    if (v.size() >= 17 && (flags & baseSizeFlag)) base = QSize(hintSize(v[15]), hintSize(v[16]));
    // Each stands in for the other when only one is given.
    if (flags & minSizeFlag)
        h.minSize = min;
    else if (flags & baseSizeFlag)
        h.minSize = base;
    if (flags & maxSizeFlag) {
        const QSize max(hintSize(v[7]), hintSize(v[8]));
        if (max.width() > 0 && max.height() > 0) h.maxSize = max;
    }
    if (v.size() >= 11 && (flags & resizeIncFlag)) {
        h.increment = QSize(hintSize(v[9]), hintSize(v[10]));
        h.base = (flags & baseSizeFlag) ? base : h.minSize;
    }
    return h;
}

bool acceptsInputFromValues(const std::vector<quint32> &v) {
    if (v.size() < 2 || !(v[0] & inputHintFlag)) return true;
    return v[1] != 0;
}

std::optional<Strut> Strut::fromValues(const std::vector<quint32> &v, const QSize &root) {
    if (v.size() < 4) return std::nullopt;
    const int width = std::max(root.width(), 1), height = std::max(root.height(), 1);
    auto along = [](quint32 value, int length) { return boundedSize(value, length - 1); };
    Strut s;
    s.left = boundedSize(v[0], width), s.right = boundedSize(v[1], width);
    s.top = boundedSize(v[2], height), s.bottom = boundedSize(v[3], height);
    if (v.size() >= 12) {
        s.leftStartY = along(v[4], height), s.leftEndY = along(v[5], height);
        s.rightStartY = along(v[6], height), s.rightEndY = along(v[7], height);
        s.topStartX = along(v[8], width), s.topEndX = along(v[9], width);
        s.bottomStartX = along(v[10], width), s.bottomEndX = along(v[11], width);
    } else {
        s.leftEndY = s.rightEndY = height - 1;
        s.topEndX = s.bottomEndX = width - 1;
    }
    return s;
}

QRect visibleFrame(const QRect &monitor, std::optional<QRect> workArea, const QList<Strut> &struts, const QSize &root) {
    QRect r = monitor;
    if (workArea && workArea->intersects(monitor)) r &= *workArea;
    for (const Strut &s : struts) {
        if (s.left > 0 && QRect(QPoint(0, s.leftStartY), QPoint(s.left - 1, s.leftEndY)).intersects(monitor))
            r.setLeft(std::max(r.left(), s.left));
        if (s.right > 0 && QRect(QPoint(root.width() - s.right, s.rightStartY), QPoint(root.width() - 1, s.rightEndY))
                               .intersects(monitor))
            r.setRight(std::min(r.right(), root.width() - s.right - 1));
        if (s.top > 0 && QRect(QPoint(s.topStartX, 0), QPoint(s.topEndX, s.top - 1)).intersects(monitor))
            r.setTop(std::max(r.top(), s.top));
        if (s.bottom > 0 &&
            QRect(QPoint(s.bottomStartX, root.height() - s.bottom), QPoint(s.bottomEndX, root.height() - 1))
                .intersects(monitor))
            r.setBottom(std::min(r.bottom(), root.height() - s.bottom - 1));
    }
    return r.isValid() ? r : monitor;
}

std::optional<QRect> workAreaFromValues(const std::vector<quint32> &v, quint32 desktop, const QSize &root) {
    const quint64 at = quint64(desktop) * 4;
    if (v.size() < at + 4) return std::nullopt;
    const int x = boundedSize(v[at], root.width()), y = boundedSize(v[at + 1], root.height());
    const int w = boundedSize(v[at + 2], root.width() - x), h = boundedSize(v[at + 3], root.height() - y);
    return QRect(x, y, w, h);
}

WindowClass windowClassFromBytes(const QByteArray &bytes) {
    const QList<QByteArray> parts = bytes.split('\0');
    return {QString::fromLocal8Bit(parts.value(0)), QString::fromLocal8Bit(parts.value(1))};
}

QString subroleForTypes(const QStringList &typeNames, bool transient) {
    static const QString prefix = QStringLiteral("_NET_WM_WINDOW_TYPE_");
    // The first type this desk knows decides, as the property lists them by preference.
    for (const QString &name : typeNames) {
        if (!name.startsWith(prefix)) continue;
        const QStringView t = QStringView(name).mid(prefix.size());
        if (t == u"NORMAL") return QStringLiteral("AXStandardWindow");
        if (t == u"DIALOG") return QStringLiteral("AXDialog");
        if (t == u"UTILITY" || t == u"TOOLBAR" || t == u"MENU") return QStringLiteral("AXFloatingWindow");
        if (t == u"SPLASH" || t == u"NOTIFICATION") return QStringLiteral("AXSystemFloatingWindow");
        if (t == u"DOCK" || t == u"DESKTOP" || t == u"DROPDOWN_MENU" || t == u"POPUP_MENU" || t == u"TOOLTIP" ||
            t == u"COMBO" || t == u"DND")
            return QStringLiteral("AXUnknown");
    }
    return transient ? QStringLiteral("AXDialog") : QStringLiteral("AXStandardWindow");
}

} // namespace tw::x11
