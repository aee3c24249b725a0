/*
 * Turns global mouse events into window swaps, snaps and main tile resizes. A press records the
 * start frames and the window under the pointer, drag events choose between zones, a snap
 * highlight and no preview, and the release starts a coroutine that compares current frames with
 * the start frames to decide what the gesture was. Re-layouts are held while the tiler has start
 * frames, so a path that ends a drag clears them before it asks for a reflow. The pointer position
 * is read live from the input, not carried in the events.
 */
#include "tiling/DragController.h"

#include "engine/WindowEngine.h"
#include "model/DisplayModel.h"
#include "tiling/AutoTiler.h"
#include "tiling/SystemHints.h"
#include "tiling/TileGeometry.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Edges as the window server counts them: left and top in, right and bottom out.
bool holds(const QRectF &r, const QPointF &p) {
    // Half-open edges give a point on a shared border to one rectangle: with tiles 0 to 500 and
    // 500 to 1000, x = 500 lies in the second alone.
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

} // namespace

DragController::DragController(AutoTiler *tiler) : QObject(tiler), tiler_(tiler) {
    // The callback stays with the tiler, so it holds a guarded pointer: a mouse event that arrives
    // after the controller is destroyed finds null and does nothing.
    tiler_->setMouseHandler(
        [self = QPointer<DragController>(this)](MouseEventKind kind, bool shift, bool command, bool onFrame) {
            if (self) self->handleMouse(kind, shift, command, onFrame);
        });
    // Does nothing if the tiler has no engine yet; handleMouse tries again on later events.
    watchEngine();
}

// A finishDrop suspended in setFrame shares this flag and reads it on resuming, before it touches
// a member of the destroyed object.
DragController::~DragController() { *alive_ = false; }

void DragController::setState(State state) {
    if (state_ == state) return;
    state_ = state;
    emit stateChanged();
}

// ---------------------------------------------------------------- mouse

void DragController::handleMouse(MouseEventKind kind, bool shift, bool command, bool onFrame) {
    WindowEngine *engine = tiler_->engine();
    if (!engine) return;
    // Repeated here so that an engine set or replaced after construction is followed too.
    watchEngine();
    const Platform &p = tiler_->platform();

    switch (kind) {
    case MouseEventKind::leftDown: {
        // A press in one of our own windows is that window's business; the
        // window behind it is not grabbed.
        const Under under = underMouse();
        // Nothing has been recorded yet, so from idle the state stays idle and the drag and
        // release events of this press are ignored as well.
        if (under.own) return;
        Frames frames;
        for (const AXWindow &w : engine->windows()) {
            const QString key = w.id();
            // If two windows share an id, the frame of the first one stands.
            if (!frames.contains(key)) frames.insert(key, w.frame);
        }
        tiler_->setDragStart(frames);
        tiler_->grabbed = under.window;
        pressAt_ = mouseLocation();
        pressOnFrame_ = onFrame;
        travelled_ = windowDragged_ = false;
        // A drop still waiting in setFrame compares this count in endDrop and learns that the
        // start frames now belong to a newer press.
        ++press_;
        setState(State::pressed);
        return;
    }
    case MouseEventKind::leftDragged: {
        // In idle no press was recorded, and in dropping the release has already been handled.
        if (state_ != State::pressed && state_ != State::previewing) return;
        // The first drag event leaves pressed however short the movement, so its release goes
        // through drop. The distance test in windowDragged gates the Shift cases alone.
        if (state_ == State::pressed) setState(State::previewing);
        // Shift shows the zones only while a window is dragged: a Shift-click
        // or a Shift-selection inside a window is the application's.
        if (shift && windowDragged()) {
            if (const auto area = areaNearestMouse()) {
                if (!overlay_) overlay_ = std::make_unique<DropZoneOverlay>(p);
                overlay_->showZones(zones(*area), *area, mouseLocation());
                return;
            }
        }
        // windowDragged is not asked here: snapTarget makes its own check that the window has
        // moved.
        if (const auto target = snapTarget()) {
            if (!overlay_) overlay_ = std::make_unique<DropZoneOverlay>(p);
            overlay_->showSnap(target->window, target->zone, target->frame);
        } else if (overlay_) {
            overlay_->hide();
        }
        return;
    }
    case MouseEventKind::leftUp:
        // The drag may have ended already at an engine change with the
        // button up; a second drop would take the window from the first.
        if (state_ == State::previewing)
            drop(shift && windowDragged(), command);
        else if (state_ == State::pressed)
            endWithoutDrop(); // a click: nothing was dragged
        return;
    default:
        return;
    }
}

// Both findings are kept until the next recorded press. A window dragged away and back to its
// start therefore still counts as dragged, and once the answer is yes the window server is not
// asked again.
bool DragController::windowDragged() {
    if (windowDragged_) return true;
    if (!travelled_) {
        const QPointF d = mouseLocation() - pressAt_;
        // Straight-line distance: 5 across and 6 down is about 7.8 and falls short, 6 and 6 is
        // about 8.5 and counts.
        travelled_ = std::hypot(d.x(), d.y()) >= dragDistance;
        if (!travelled_) return false;
    }
    const auto &grabbed = tiler_->grabbed;
    if (!grabbed) return false;
    // Travel is proof enough for a press on the frame. The window's position is not consulted,
    // since a window manager may leave the window in place during a Shift-drag.
    if (pressOnFrame_) return windowDragged_ = true;
    // Pressed inside it: only a window that follows the pointer is dragged.
    const auto start = tiler_->dragStart().constFind(*grabbed);
    if (start == tiler_->dragStart().constEnd()) return false;
    bool ok = false;
    // The key is read as the window server's number in decimal text; one that does not parse
    // cannot be looked up and counts as not dragged.
    const WindowNumber number = grabbed->toUInt(&ok, 10);
    WindowServer *server = tiler_->platform().windowServer;
    if (!ok || !server) return false;
    const auto list = server->windowList(windowlist::includingWindow, number);
    if (!list || list->isEmpty()) return false;
    const QRectF bounds = list->first().bounds;
    // The same size at another place means a move. A changed size means an edge is being pulled,
    // which is not a drag of the window.
    return windowDragged_ = bounds.size() == start->size() && bounds.topLeft() != start->topLeft();
}

void DragController::drop(bool shift, bool command) {
    if (overlay_) overlay_->hide();
    // Must come before finishDrop, which runs at once up to its first co_await: endDrop returns to
    // idle only from dropping, and engineChanged ignores a change reported during the refresh
    // because of this state.
    setState(State::dropping);
    // The frames are passed by value, so the task keeps its own copy when the tiler's are cleared.
    finishDrop(tiler_->dragStart(), shift, command);
}

void DragController::endWithoutDrop() {
    if (overlay_) overlay_->hide();
    tiler_->clearDragStart();
    setState(State::idle);
}

// A drag whose mouse-up the monitor never saw (it went to one of our own
// windows, or the event was lost) would hold every re-layout until the next
// click. The first engine change with no button down ends it instead, with
// the drop the mouse-up would have made where the pointer is now.
void DragController::watchEngine() {
    WindowEngine *engine = tiler_->engine();
    // The guarded pointer turns null when its engine is destroyed, so a new engine at the same
    // address is still connected.
    if (!engine || engine == watched_) return;
    disconnect(engineConnection_);
    watched_ = engine;
    engineConnection_ = connect(engine, &WindowEngine::changeCountChanged, this, &DragController::engineChanged);
}

void DragController::engineChanged() {
    if (state_ != State::pressed && state_ != State::previewing) return;
    Input *input = tiler_->platform().input;
    // A button still down means the drag goes on. Without an input there is no way to tell, so the
    // drag is left as it is.
    if (!input || input->pressedButtons() != 0) return;
    if (state_ == State::pressed) {
        endWithoutDrop();
        return;
    }
    const quint32 flags = input->modifierFlags();
    drop((flags & modifier::shift) && windowDragged(), flags & modifier::command);
}

// ---------------------------------------------------------------- areas and zones

QPointF DragController::mouseLocation() const {
    Input *input = tiler_->platform().input;
    // Without an input the pointer is taken to be at (0, 0).
    return input ? input->pointerLocation() : QPointF();
}

std::optional<Display> DragController::areaNearestMouse() const {
    const QPointF p = mouseLocation();
    const QList<Display> list = tiler_->areas();
    if (list.isEmpty()) return std::nullopt;
    // Zero inside or on the edge of the rectangle, else the straight line to its nearest point.
    // For an area 0 to 1000 wide, a pointer at x = 1010 level with it gives dx = 10, dy = 0 and
    // distance 10.
    auto distance = [&p](const QRectF &r) {
        const double dx = std::max({r.left() - p.x(), p.x() - r.right(), 0.0});
        const double dy = std::max({r.top() - p.y(), p.y() - r.bottom(), 0.0});
        return std::sqrt(dx * dx + dy * dy);
    };
    qsizetype best = 0;
    double bestDistance = distance(list.first().visible);
    for (qsizetype i = 1; i < list.size(); ++i) {
        const double d = distance(list[i].visible);
        // Strictly less, so of two areas equally near the earlier one in the list is kept.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return list[best];
}

QList<AXWindow> DragController::tiledWindowsOfArea(const Display &area, const Frames &frames) const {
    QList<AXWindow> out;
    WindowEngine *engine = tiler_->engine();
    if (!engine) return out;
    const QList<Display> areaList = tiler_->areas();
    for (const QString &key : tiler_->tiledInOrder()) {
        const auto w = engine->window(key);
        if (!w) continue;
        // The frames from the mouse-down keep a dragged window in the area it came from, so the
        // slots do not shift while it moves. A window without a start frame is placed by its
        // current one.
        const QRectF frame = frames.value(key, w->frame);
        const auto a = AutoTiler::areaForRect(areaList, frame);
        if (a && a->uuid == area.uuid) out << *w;
    }
    return out;
}

QList<QRectF> DragController::zones(const Display &area) const {
    const DisplaySettings settings = tiler_->settingsForDisplay(baseDisplayKey(area.uuid));
    // Without active tiling here there are no slots to mirror, so the fixed grid is offered.
    if (!tiler_->isOn() || tiler_->paused() || !settings.tiling || !tiler_->engine()) return sixZones(area.visible);

    const QList<AXWindow> windows = tiledWindowsOfArea(area, tiler_->dragStart());
    const TileKind kind = tiler_->kindForArea(area);
    const int cap = kind == TileKind::threeColumns ? 3 : kind == TileKind::fourColumns ? 4 : 6;
    // An area with no tiled window still gets one zone, and windows beyond the cap get none: eight
    // windows in three columns give min(3, 8) = 3.
    const int slotTotal = std::max(1, std::min(cap, int(windows.size())));
    MinimumSizes minimums;
    for (int i = 0; i < std::min(int(windows.size()), slotTotal); ++i) {
        const auto &bundle = windows[i].bundleID;
        const auto it = bundle ? tiler_->minimumSizes().constFind(*bundle) : tiler_->minimumSizes().constEnd();
        // An empty entry is added when the application is unknown or has no stored minimum, so
        // entry i still belongs to slot i.
        minimums << (it != tiler_->minimumSizes().constEnd() ? std::optional<QSizeF>(*it) : std::nullopt);
    }
    return tileFrames(slotTotal, kind, minimums, area.visible, tiler_->gap(), tiler_->mainShare());
}

// ---------------------------------------------------------------- snapping

std::optional<DragController::SnapTarget> DragController::snapTarget() const {
    const auto &grabbed = tiler_->grabbed;
    if (!tiler_->snapping() || tiler_->suspended() || !grabbed) return std::nullopt;
    const auto start = tiler_->dragStart().constFind(*grabbed);
    // Without a start frame there is nothing to tell a move from a resize.
    if (start == tiler_->dragStart().constEnd()) return std::nullopt;

    const auto area = areaNearestMouse();
    if (!area) return std::nullopt;
    const QPointF p = mouseLocation();
    const auto zone = snapZone(p, area->visible);
    if (!zone) return std::nullopt;
    if (leaveEdgeToMacOS(*area, p)) return std::nullopt;
    // A tiled window swaps; it does not snap.
    if (tiler_->isOn() && !tiler_->paused() && tiler_->tiled().contains(*grabbed)) return std::nullopt;

    bool ok = false;
    const WindowNumber number = grabbed->toUInt(&ok, 10);
    if (!ok) return std::nullopt;
    WindowServer *server = tiler_->platform().windowServer;
    if (!server) return std::nullopt;
    const auto list = server->windowList(windowlist::includingWindow, number);
    if (!list || list->isEmpty()) return std::nullopt;
    const QRectF bounds = list->first().bounds;
    // Only a window that moved without changing size is being dragged to a spot.
    if (bounds.size() == start->size() && bounds.topLeft() != start->topLeft())
        return SnapTarget{*zone, bounds, number};
    return std::nullopt;
}

bool DragController::macOSEdgeTiling() const { return systemEdgeTiling(*tiler_->platform().settings); }

bool DragController::leaveEdgeToMacOS(const Display &area, const QPointF &point) const {
    // With the system's edge tiling off, no edge is given up and snapping applies on all of them.
    if (!macOSEdgeTiling()) return false;
    const QString base = baseDisplayKey(area.uuid);
    QRectF rect = area.visible;
    for (const Display &d : WindowEngine::displays(tiler_->platform()))
        if (d.uuid == base) {
            // The test uses the whole display's rectangle where it is found, not the area's. If
            // the area covers just part of the display, an edge it has in the middle of the
            // display is still ours to snap to.
            rect = d.visible;
            break;
        }
    return snapZone(point, rect).has_value();
}

// ---------------------------------------------------------------- window under the pointer

std::optional<QString> DragController::windowUnderMouse() const { return underMouse().window; }

// The first normal window at the pointer decides: another application's is
// the one under the mouse; one of ours hides whatever lies behind it.
DragController::Under DragController::underMouse() const {
    const QPointF p = mouseLocation();
    const Pid own = tiler_->platform().ownPid;
    WindowServer *server = tiler_->platform().windowServer;
    if (!server) return {};
    const auto list = server->windowList(windowlist::onScreenOnly | windowlist::excludeDesktopElements, 0);
    if (!list) return {};
    for (const WindowServerEntry &entry : *list) {
        // An entry with owner pid 0 is not taken for one of ours.
        if (entry.layer == 0 && entry.ownerPid != 0 && entry.ownerPid == own && entry.bounds.isValid() &&
            holds(entry.bounds, p))
            return {true, std::nullopt};
        if (!windowUnderPoint(entry, own, p)) continue;
        // The window in front cannot be identified, and the search must not go on to grab one
        // behind it.
        if (!entry.number) return {};
        return {false, QString::number(*entry.number)};
    }
    return {};
}

bool DragController::windowUnderPoint(const WindowServerEntry &entry, Pid own, const QPointF &point) {
    if (entry.layer != 0) return false;
    if (entry.ownerPid != 0 && entry.ownerPid == own) return false;
    if (!entry.bounds.isValid()) return false;
    return holds(entry.bounds, point);
}

// ---------------------------------------------------------------- the drop

bool DragController::wasMoved(const AXWindow &window, const Frames &startFrames) {
    // A window that has no start frame, such as one opened during the drag, does not count as
    // moved.
    const auto start = startFrames.constFind(window.id());
    if (start == startFrames.constEnd()) return false;
    return window.frame.size() == start->size() && window.frame.topLeft() != start->topLeft();
}

bool DragController::wasResized(const AXWindow &window, const std::optional<AXWindow> &grabbedWindow,
                                const Frames &startFrames) const {
    const QString key = window.id();
    // With a known grabbed window, other windows that changed size meanwhile are ignored; without
    // one, any tiled window may match.
    if (grabbedWindow && grabbedWindow->id() != key) return false;
    const auto start = startFrames.constFind(key);
    if (start == startFrames.constEnd()) return false;
    return window.frame.size() != start->size() && tiler_->tiled().contains(key);
}

bool DragController::liesInArea(const QString &key, const QList<Display> &areas, const Display &area) const {
    WindowEngine *engine = tiler_->engine();
    if (!engine) return false;
    const auto w = engine->window(key);
    if (!w) return false;
    const auto a = AutoTiler::areaForRect(areas, w->frame);
    return a && a->uuid == area.uuid;
}

// A drop that ends after a new mouse-down leaves the new drag's start frames
// alone: clearing them would lose that drag's drop and let re-layouts run
// while the user is still dragging.
void DragController::endDrop(quint64 press) {
    // A drop begun at press 5 that finishes when press_ is 6 stops here, leaving the state of
    // press 6 alone too.
    if (press != press_) return;
    tiler_->clearDragStart();
    if (state_ == State::dropping) setState(State::idle);
}

// Decides in order: nothing to do, a resize, a Shift drop on a zone, a swap of tiled windows, a
// snap. Each exit while the controller lives goes through endDrop, else the state would stay at
// dropping and re-layouts would stay held.
QCoro::Task<> DragController::finishDrop(Frames startFrames, bool shift, bool command) {
    // A copy of the shared pointer, so the flag can still be read after the controller is gone.
    const auto alive = alive_;
    const quint64 press = press_;
    QPointer<WindowEngine> engine = tiler_->engine();
    if (!engine || startFrames.isEmpty() || tiler_->suspended()) {
        endDrop(press);
        co_return;
    }
    // Brings the engine's frames up to date before they are compared with the start frames.
    engine->refresh();
    const QList<AXWindow> windows = engine->windows();

    std::optional<AXWindow> dropped;
    std::optional<AXWindow> grabbedWindow;
    bool resizeCase = false;
    if (const auto g = tiler_->grabbed ? engine->window(*tiler_->grabbed) : std::nullopt) {
        // A manager that moves windows only on an unmodified drag leaves a
        // Shift-drag's window where it was: the window grabbed is the one dropped.
        if (wasMoved(*g, startFrames) || (shift && startFrames.value(g->id()) == g->frame))
            dropped = g;
        else {
            grabbedWindow = g;
            resizeCase = true;
        }
    } else {
        // No grabbed window is known to the engine, so the first window that moved is taken as the
        // dropped one.
        const auto it =
            std::find_if(windows.begin(), windows.end(), [&](const AXWindow &w) { return wasMoved(w, startFrames); });
        if (it != windows.end())
            dropped = *it;
        else
            resizeCase = true;
    }
    if (resizeCase) {
        resizeMainByDrag(startFrames, grabbedWindow);
        // Still needed after a resize: resizeMainByDrag can return early without clearing the
        // start frames, and it does not touch the state.
        endDrop(press);
        co_return;
    }

    const AXWindow w = *dropped;
    const QString key = w.id();
    if (w.bundleID) {
        const auto rule = tiler_->rules().constFind(*w.bundleID);
        // An excluded application's window is left where the user put it.
        if (rule != tiler_->rules().constEnd() && rule->kind == AppRule::Action::Kind::exclude) {
            endDrop(press);
            co_return;
        }
    }
    const auto area = areaNearestMouse();
    if (!area) {
        endDrop(press);
        co_return;
    }
    const QPointF p = mouseLocation();
    const bool wasTiled = tiler_->isOn() && !tiler_->paused() && tiler_->tiled().contains(key);

    if (shift) {
        // Has to run before endDrop, because zones reads the tiler's start frames to find the
        // slots shown during the drag.
        const QList<QRectF> list = zones(*area);
        const auto zone = std::find_if(list.begin(), list.end(), [&p](const QRectF &z) { return holds(z, p); });
        // The pointer is in none of the zones, for example in a gap between them.
        if (zone == list.end()) {
            endDrop(press);
            if (wasTiled) tiler_->reflow(true); // back to its slot
            co_return;
        }
        if (!wasTiled) {
            // A floated window keeps the zone's frame and stays floated.
            co_await engine->setFrame(w, *zone);
            // The controller may have been destroyed during the wait; then even endDrop must not
            // be called.
            if (!*alive) co_return;
            endDrop(press);
            co_return;
        }
        // Built from the same start frames and order as the zones, so zone i stands for window i
        // of this list.
        const QList<AXWindow> atDown = tiledWindowsOfArea(*area, startFrames);
        const qsizetype index = zone - list.begin();
        // A zone picks its slot's window, so Command is not needed here.
        if (index < atDown.size()) tiler_->setOrder(swapInOrder(tiler_->order(), key, atDown[index].id()));
        endDrop(press);
        tiler_->reflow(true);
        co_return;
    }

    if (wasTiled) {
        // Without the required Command the order stays unchanged and the reflow returns the window
        // to its slot.
        if (tiler_->swapNeedsCommand() && !command) {
            endDrop(press);
            tiler_->reflow(true);
            co_return;
        }
        // The dropped window lies under the pointer itself, so it is left out of the search. If no
        // other tile is there, the order is kept and the window goes back.
        const auto target = std::find_if(windows.begin(), windows.end(), [&](const AXWindow &o) {
            const QString k = o.id();
            return k != key && tiler_->tiled().contains(k) && holds(o.frame, p);
        });
        if (target != windows.end()) tiler_->setOrder(swapInOrder(tiler_->order(), key, target->id()));
        endDrop(press);
        tiler_->reflow(true);
        co_return;
    }

    if (!tiler_->snapping()) {
        endDrop(press);
        co_return;
    }
    const auto zone = snapZone(p, area->visible);
    if (!zone || leaveEdgeToMacOS(*area, p)) {
        endDrop(press);
        co_return;
    }
    // The state stays at dropping during this wait, and a new press may begin in the meantime.
    co_await engine->setFrame(w, *zone);
    if (!*alive) co_return;
    endDrop(press);
}

// Works on the caller's copy of the start frames, so clearing the tiler's own further down does
// not empty it. Those have to be cleared before reflow or setMainShare, which would otherwise be
// held.
void DragController::resizeMainByDrag(const Frames &startFrames, const std::optional<AXWindow> &grabbedWindow) {
    if (!tiler_->isOn() || tiler_->paused()) return;
    WindowEngine *engine = tiler_->engine();
    if (!engine) return;
    const QList<AXWindow> windows = engine->windows();
    const auto r = std::find_if(windows.begin(), windows.end(),
                                [&](const AXWindow &w) { return wasResized(w, grabbedWindow, startFrames); });
    if (r == windows.end()) return;

    const QList<Display> areaList = tiler_->areas();
    const auto area = AutoTiler::areaForRect(areaList, r->frame);
    if (!area) {
        tiler_->clearDragStart();
        tiler_->reflow(true);
        return;
    }
    std::optional<QString> first;
    // The first window in tiling order that lies in the area is its main tile.
    for (const QString &k : tiler_->tiledInOrder())
        if (liesInArea(k, areaList, *area)) {
            first = k;
            break;
        }
    if (!first || *first != r->id()) {
        // Only the main tile's edge means anything; any other resize goes back.
        tiler_->clearDragStart();
        tiler_->reflow(true);
        return;
    }

    const TileKind kind = tiler_->kindForArea(*area);
    // The start frames are released for both outcomes below, a new share and a plain reflow.
    tiler_->clearDragStart();
    const QRectF s = startFrames.value(r->id(), r->frame);
    const QRectF c = r->frame;
    const QRectF a = area->visible;
    // A tolerance of 2 for frames that an application rounds. The top left corner and the cross
    // size must hold still, so a share is taken from a pull on the free edge alone.
    auto near = [](double x, double y) { return std::abs(x - y) <= 2; };
    std::optional<double> share;
    if (kind == TileKind::mainTop && near(s.left(), c.left()) && near(s.top(), c.top()) && near(s.width(), c.width()) &&
        a.height() > 0)
        // The main-on-top tile is given (share - 0.1) of the height.
        share = (c.height() + tiler_->gap()) / a.height() + 0.1;
    else if (kind == TileKind::mainSide && near(s.left(), c.left()) && near(s.top(), c.top()) &&
             near(s.height(), c.height()) && a.width() > 0)
        share = (c.width() + tiler_->gap()) / a.width();
    if (share)
        tiler_->setMainShare(*share); // held within its range; stores and re-lays out
    else
        tiler_->reflow(true);
}

} // namespace tw
