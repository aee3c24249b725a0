#pragma once

#include <QRectF>
#include <QRegion>

class QScreen;

namespace tw {

// Two spaces name every rectangle on screen. Desk pixels are what the window
// server counts, with the origin at the primary screen's top left: windows,
// displays, overlays' frames and everything inside them. Qt's logical pixels
// are desk pixels divided by the device pixel ratio of the screen they are
// on (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), each screen keeping its top
// left; Qt places its windows and reports its screens in them. The two are
// converted here and nowhere else.
namespace deskspace {

// The screen's geometry in the window server's own (root) pixels.
QRect rootGeometry(const QScreen &screen);
// The screen that holds the desk rectangle's centre, else the one nearest
// to it, else the primary screen; null without any screen.
QScreen *screenForDesk(const QRectF &desk);
// The device pixel ratio there (1 without a screen).
double ratioForDesk(const QRectF &desk);

QRectF toLogical(const QRectF &desk);
QRectF toDesk(const QRectF &logical);

// A region in a window's own logical pixels covering every desk pixel of
// one in its desk pixels, at that ratio.
QRegion localToLogical(const QRegion &desk, double ratio);

} // namespace deskspace
} // namespace tw
