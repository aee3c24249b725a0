/*
 * Draws the drag preview in one reused panel that switches between two views. The stored snap zone
 * tells which mode is active: showZones and hide clear it, and showSnap uses it to skip repeats
 * and to know whether the highlight must start from the window's frame.
 */
#include "tiling/DropZoneOverlay.h"

#include <QVariantList>

namespace tw {

const QUrl DropZoneOverlay::zonesView(QStringLiteral("qrc:/tidewell/tiling/DropZones.qml"));
const QUrl DropZoneOverlay::snapView(QStringLiteral("qrc:/tidewell/tiling/SnapHighlight.qml"));

DropZoneOverlay::DropZoneOverlay(const Platform &platform) : p_(platform) {
    // Without panels the pointer stays null, and the methods below check it before drawing.
    if (!p_.panels) return;
    panel_ = p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = true, .activates = false});
    panel_->setLevel(panellevel::floating);
}

DropZoneOverlay::~DropZoneOverlay() = default;

void DropZoneOverlay::showZones(const QList<QRectF> &zones, const Display &area, const QPointF &pointer) {
    // Makes the next showSnap load its own view again and start from the window.
    snapZone_.reset();
    if (!panel_) return;
    // showSnap lowers the panel to the normal level, so it is raised again here.
    panel_->setLevel(panellevel::floating);
    panel_->setFrame(area.visible);

    const QPointF origin = area.visible.topLeft();
    const QPointF local = pointer - origin;
    QVariantList localZones;
    int hot = -1;
    for (const QRectF &zone : zones) {
        // The view draws relative to the panel: in an area starting at x = 100, a zone at 600
        // becomes 500.
        const QRectF z = zone.translated(-origin);
        // Edges as the window server counts them: left and top in, right and bottom out.
        if (hot < 0 && local.x() >= z.left() && local.x() < z.right() && local.y() >= z.top() && local.y() < z.bottom())
            hot = int(localZones.size());
        localZones << z;
    }
    panel_->setContent(zonesView, {{QStringLiteral("zones"), localZones},
                                   {QStringLiteral("hot"), hot},
                                   {QStringLiteral("accent"), p_.panels->accentColour()},
                                   {QStringLiteral("composited"), p_.panels->compositing()}});
    panel_->orderFront();
}

void DropZoneOverlay::showSnap(WindowNumber window, const QRectF &zone, const QRectF &windowFrame) {
    // Drag events repeat within a zone; returning here gives one tick per change of zone.
    if (snapZone_ && *snapZone_ == zone) return;
    if (!snapZone_ && panel_) {
        panel_->setFrame(windowFrame);
        panel_->setContent(snapView, {{QStringLiteral("composited"), p_.panels->compositing()}});
    }
    snapZone_ = zone;
    if (p_.feedback) p_.feedback->hapticTick();
    if (!panel_) return;
    panel_->setLevel(panellevel::normal);
    panel_->orderBelow(window);
    moveFrame(zone);
}

void DropZoneOverlay::moveFrame(const QRectF &rect) {
    if (!panel_) return;
    // With reduced motion the panel jumps to its place instead of gliding.
    const bool still = p_.feedback && p_.feedback->reduceMotion();
    panel_->setFrame(rect, still ? std::chrono::milliseconds(0) : glide);
}

void DropZoneOverlay::hide() {
    snapZone_.reset();
    if (panel_) panel_->orderOut();
}

} // namespace tw
