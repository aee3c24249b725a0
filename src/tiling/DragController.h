#pragma once

#include "engine/AXWindow.h"
#include "engine/Display.h"
#include "platform/Input.h"
#include "platform/WindowServer.h"
#include "tiling/DropZoneOverlay.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <optional>

namespace tw {

class AutoTiler;
class WindowEngine;

// Rearranging windows with the mouse, in any application: dropping a tiled
// window on another swaps them, Shift shows drop zones, an untiled window
// dragged to an area edge snaps to part of the area, and dragging the main
// tile's free edge sets the main share. Driven by the tiler's global mouse
// monitor; moves windows through the engine or by changing the tiler's order.
//
// Made once beside the tiler, as its child. Main thread only. Nothing here
// logs, beeps or shows a message.
class DragController : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum class State {
        idle,       // no drag
        pressed,    // mouse down: start frames taken, re-layouts held
        previewing, // dragged: the overlay shows zones, a snap highlight or nothing
        dropping,   // mouse up: the drop task runs, re-layouts still held
    };
    Q_ENUM(State)

    using Frames = QHash<QString, QRectF>;

    // How far the pointer goes from the mouse-down before a press is a drag.
    static constexpr double dragDistance = 8;

    struct SnapTarget {
        QRectF zone;
        QRectF frame; // the dragged window's frame as the window server has it
        WindowNumber window = 0;
    };

    // Installs itself as the tiler's mouse handler.
    explicit DragController(AutoTiler *tiler);
    ~DragController() override;

    State state() const { return state_; }
    // Made on the first dragged event that needs a preview; kept from then on.
    DropZoneOverlay *overlay() const { return overlay_.get(); }

    // `onFrame`: a mouse-down on a window's frame or title bar, outside its content.
    void handleMouse(MouseEventKind kind, bool shift, bool command, bool onFrame = false);

    std::optional<Display> areaNearestMouse() const;
    // Global rectangles in slot order: the area's tiles while it is tiled, else a 3 x 2 grid.
    QList<QRectF> zones(const Display &area) const;
    std::optional<SnapTarget> snapTarget() const;
    QCoro::Task<> finishDrop(Frames startFrames, bool shift, bool command);
    void resizeMainByDrag(const Frames &startFrames, const std::optional<AXWindow> &grabbedWindow);

    static bool wasMoved(const AXWindow &window, const Frames &startFrames);
    bool wasResized(const AXWindow &window, const std::optional<AXWindow> &grabbedWindow,
                    const Frames &startFrames) const;
    bool liesInArea(const QString &key, const QList<Display> &areas, const Display &area) const;

    QPointF mouseLocation() const;
    // The normal window under the pointer; none when one of ours is in front there.
    std::optional<QString> windowUnderMouse() const;
    static bool windowUnderPoint(const WindowServerEntry &entry, Pid own, const QPointF &point);
    // The desk's own edge tiling is on, so display edges are left to it.
    bool macOSEdgeTiling() const;
    bool leaveEdgeToMacOS(const Display &area, const QPointF &point) const;

signals:
    void stateChanged();

private:
    struct Under {
        bool own = false; // one of this program's windows is in front at the pointer
        std::optional<QString> window;
    };
    Under underMouse() const;
    void setState(State state);
    // The window grabbed is really being dragged: the pointer travelled, and
    // the press was on its frame or the window follows the pointer.
    bool windowDragged();
    void drop(bool shift, bool command);
    void endWithoutDrop();
    void watchEngine();
    void engineChanged();
    // The area's tiled windows (tiling order) whose frame in `frames`, or their
    // current one, lies in the area.
    QList<AXWindow> tiledWindowsOfArea(const Display &area, const Frames &frames) const;
    void endDrop(quint64 press);

    AutoTiler *tiler_;
    std::unique_ptr<DropZoneOverlay> overlay_;
    State state_ = State::idle;
    quint64 press_ = 0; // counts mouse-downs, so a drop task knows whether a new drag began
    QPointF pressAt_;
    bool pressOnFrame_ = false;
    bool travelled_ = false;
    bool windowDragged_ = false;
    QPointer<WindowEngine> watched_;
    QMetaObject::Connection engineConnection_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tw
