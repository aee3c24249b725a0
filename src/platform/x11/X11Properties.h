#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Decoders of the window properties the desk reads. Every value comes from
// another client and may be anything: each decoder bounds what it returns
// and none of them can overflow, so they are fuzzed on raw values.
namespace tw::x11 {

// The largest coordinate or size the X protocol carries.
constexpr int maxCoordinate = 32767;

// _NET_FRAME_EXTENTS (left, right, top, bottom), each side clamped to the
// screen's size; nothing with fewer than four values.
QMargins frameExtentsFromValues(const std::vector<quint32> &v, const QSize &screen);

// The outer frame of a client at clientPos (root coordinates) with its
// frame's extents, worked out in 64 bits and clamped into the protocol's range.
QRect outerFrameOf(QPoint clientPos, QSize clientSize, const QMargins &extents);

// What a frame write sends for an outer frame: the client's root position
// (the origin is the primary monitor's top left) and the client's size.
// Nothing when a value is not finite or falls outside the protocol's range.
std::optional<QPoint> clientPosition(const QPointF &global, QPoint origin, const QMargins &extents);
std::optional<QSize> clientSize(const QSizeF &outer, const QMargins &extents);

// WM_NORMAL_HINTS, the parts the desk uses; sizes are in pixels, never
// negative and never above maxCoordinate.
struct SizeHints {
    QSize minSize;
    QSize maxSize;   // empty: no maximum
    QSize increment; // resize increments; 0 = free
    QSize base;      // what the increments count from
    bool fixedSize() const { return !maxSize.isEmpty() && minSize == maxSize; }
    friend bool operator==(const SizeHints &, const SizeHints &) = default;
};
SizeHints sizeHintsFromValues(const std::vector<quint32> &v);

// WM_HINTS: whether the client asks for the input focus; true when it says
// nothing, as ICCCM lets a window manager assume.
bool acceptsInputFromValues(const std::vector<quint32> &v);

// Space a dock keeps free along the root window's edges (_NET_WM_STRUT_PARTIAL).
struct Strut {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
    // From the property's 12 (partial) or 4 (plain, spanning the whole edge)
    // values, every one clamped to the root window.
    static std::optional<Strut> fromValues(const std::vector<quint32> &v, const QSize &root);
};

// A monitor's rectangle without the struts that touch it, all in root
// coordinates. The work area counts only when it is the one monitor, as the
// work area is a single rectangle over all of them.
QRect visibleFrame(const QRect &monitor, std::optional<QRect> workArea, const QList<Strut> &struts, const QSize &root);

// The work area of one desktop from _NET_WORKAREA (four values a desktop),
// clamped to the root window; nothing when the property has none for it.
std::optional<QRect> workAreaFromValues(const std::vector<quint32> &v, quint32 desktop, const QSize &root);

// WM_CLASS: instance and class, each up to its NUL.
struct WindowClass {
    QString instance;
    QString klass;
};
WindowClass windowClassFromBytes(const QByteArray &bytes);

// The subrole a window's _NET_WM_WINDOW_TYPE names (the atoms' names, in the
// property's order); an untyped window is a dialog when it is transient.
QString subroleForTypes(const QStringList &typeNames, bool transient);

} // namespace tw::x11
