#pragma once

// Which strip a window belongs to: the display it lies on, the windows a strip
// keeps, tabs standing behind strip windows, and who takes the focus next.

#include "StripModel.h"
#include "engine/AXWindow.h"
#include "engine/Display.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

namespace tw {

struct Platform;

using WindowsByKey = QHash<QString, AXWindow>;

// The window's vertical centre lies within the display's visible frame, and it
// reaches no further than its own width left of it nor starts more than 1 point
// right of it (so windows parked at either edge count).
bool isOnDisplay(const QString &key, const QList<AXWindow> &windows, const Display &display);
// The strip's windows that stay: homing ones, and those on the display with key displayKey.
QStringList windowsOnDisplay(const QString &displayKey, const Strip &strip, const QList<Display> &displays,
                             const QList<AXWindow> &windows, const QSet<QString> &homing);
bool leavesStrip(const QString &key, const QStringList &keep, const QList<AXWindow> &windows, const Display &display,
                 const QSet<QString> &homing);
// The display whose visible frame shares the most area with the rectangle (earlier on ties).
std::optional<Display> displayForFrame(const QList<Display> &displays, const QRectF &rect);
// The engine's display under the pointer.
std::optional<Display> displayUnderPointer(const Platform &platform);
// The first candidate that newKey is a tab of: same process, frames within 1
// point, both with a window number, neither minimised nor hidden, not both on screen.
std::optional<QString> tabHost(const QString &newKey, const QStringList &candidates, const WindowsByKey &windows,
                               const QSet<QString> &onScreen);
// Forgets tabs that went, promotes tabs whose host went or that came to the
// front, and releases tabs that were dragged away.
void updateTabs(Strip &strip, const WindowsByKey &windows, const QSet<QString> &onScreen);

} // namespace tw
