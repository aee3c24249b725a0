#pragma once

#include "tiling/TileKind.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <optional>

namespace tw {

// Pure layout arithmetic: no state, no windows. Rectangles are global,
// top-left origin; nothing is rounded.

// A slot's minimum size; absent, missing or zero components mean "no minimum".
using MinimumSizes = QList<std::optional<QSizeF>>;

// Frames in slot order: `count` of them, except threeColumns/fourColumns which
// give at most 3/4. Each frame sits half a gap inside its slot, and the slots
// half a gap inside `rect`, so neighbours and edges are one gap apart.
QList<QRectF> tileFrames(int count, TileKind kind, const MinimumSizes &minimumSizes, const QRectF &rect, double gap,
                         double mainShare);

// n lengths over `length`: slots whose minimum exceeds the fair share are
// fixed at their minimum and the rest share what is left. When the minimums
// cannot all fit, they are ignored and the lengths are equal.
QList<double> shareOut(int n, const QList<double> &minimums, double length);
QList<QRectF> tileColumns(int n, const QList<double> &minWidths, const QRectF &rect);
QList<QRectF> tileRows(int n, const QList<double> &minHeights, const QRectF &rect);

// A 3 x 2 grid over the rect: top row left to right, then the bottom row.
QList<QRectF> sixZones(const QRectF &rect);

// Where a window dragged to `point` snaps within `rect`: halves and quarters at
// the left and right edges, the whole rect at the top, thirds at the bottom.
std::optional<QRectF> snapZone(const QPointF &point, const QRectF &rect);

// The order with the first places of a and b exchanged; unchanged when either is missing.
QStringList swapInOrder(const QStringList &order, const QString &a, const QString &b);

} // namespace tw
