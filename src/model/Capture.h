#pragma once

#include "engine/AXWindow.h"
#include "model/DeskScene.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw {

// One live window as capture sees it. Slots come out in the order given.
struct CapturedWindow {
    QString bundleID;
    QRectF frame;             // global top-left coordinates
    quint32 windowNumber = 0; // 0 when unknown

    // A listed window as capture takes it (no bundle identifier: the empty text).
    static CapturedWindow from(const AXWindow &w) { return {w.bundleID.value_or(QString()), w.frame, w.windowID}; }
};

struct Capture {
    QStringList apps; // bundle identifiers, first seen first
    QString key;      // display-set key of all given displays
    QList<WindowSlot> places;
};

// The frame as fractions of the reference rectangle; the zero rectangle when
// the reference is empty. Not clamped.
QRectF unitFrame(const QRectF &frame, const QRectF &reference);

// Each window is put on the display it mostly covers; windows on no display
// are left out.
Capture capturePlaces(const QList<CapturedWindow> &windows, const QList<Display> &displays);

// The Scene with its slots for these displays refreshed from the given
// windows. Old slots of windows in `keep` (merely out of sight) stay.
DeskScene rememberWindows(DeskScene scene, const QList<CapturedWindow> &windows, const QSet<quint32> &keep,
                          const QList<Display> &displays);

// The slots saved for exactly these displays, else the entry whose roles fit
// them best.
QList<WindowSlot> slotsForCurrentDisplays(const QMap<QString, QList<WindowSlot>> &layouts,
                                          const QList<Display> &displays);

// The slot's own display, else one of the same role, else the first.
std::optional<Display> displayForSlot(const WindowSlot &slot, const QList<Display> &displays);

// The unit frame placed in a display's visible rectangle, held inside it
// and no larger (a stored frame is outside input).
QRectF placeUnitFrame(const QRectF &unit, const QRectF &visible);

// Where each window goes: one entry per window; bundleIDs and windowNumbers
// run in parallel.
QList<std::optional<QRectF>> targetFrames(const DeskScene &scene, const QList<Display> &displays,
                                          const QStringList &bundleIDs, const QList<quint32> &windowNumbers);

// `places` followed by the slots of `more` whose window is live and not yet listed.
QList<WindowSlot> mergeLiveWindows(const QList<WindowSlot> &places, const QList<WindowSlot> &more,
                                   const QSet<quint32> &live);

// The texts of `list` that are not in `have`, in order, repeats kept.
QStringList missingStrings(const QStringList &have, const QStringList &list);

// Unit rectangles previewing `count` windows laid out by `kind`.
QList<QRectF> previewRects(int count, DeskScene::LayoutKind kind);

// The unit point of rects[index] least hidden by the rectangles after it.
QPointF uncoveredPoint(qsizetype index, const QList<QRectF> &rects);

} // namespace tw
