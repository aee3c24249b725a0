#pragma once

#include "engine/Display.h"
#include "platform/Platform.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUrl>

#include <memory>
#include <optional>

namespace tw {

// The one click-through panel that previews a drag: the drop zones of an area
// (Shift held), or the snap highlight gliding to where the dragged window will
// land. It decides nothing; the drag code says what to show. Main thread only.
class DropZoneOverlay {
public:
    static constexpr std::chrono::milliseconds glide{180};
    static const QUrl zonesView;
    static const QUrl snapView;

    // Makes the panel (hidden, floating level, on every desktop). A platform
    // without panels draws nothing, but the overlay keeps its state.
    explicit DropZoneOverlay(const Platform &platform);
    ~DropZoneOverlay();

    // Covers the area and draws its zones, lighting the one under the pointer.
    void showZones(const QList<QRectF> &zones, const Display &area, const QPointF &pointer);
    // Shows the highlight just below the dragged window and glides it to the
    // zone; starts on the window's frame when no highlight is showing.
    void showSnap(WindowNumber window, const QRectF &zone, const QRectF &windowFrame);
    void hide();
    void moveFrame(const QRectF &rect);

    // The zone the highlight shows or is gliding to; absent while hidden or showing zones.
    const std::optional<QRectF> &snapZone() const { return snapZone_; }
    Panel *panel() const { return panel_.get(); }

private:
    Platform p_;
    std::unique_ptr<Panel> panel_;
    std::optional<QRectF> snapZone_;
};

} // namespace tw
