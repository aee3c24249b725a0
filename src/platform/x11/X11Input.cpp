#include "X11Input.h"
#include "X11Reply.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <xcb/screensaver.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>

namespace tw::x11 {

quint32 modifierFlagsFromState(quint16 state) {
    quint32 flags = 0;
    if (state & XCB_MOD_MASK_SHIFT) flags |= modifier::shift;
    if (state & XCB_MOD_MASK_CONTROL) flags |= modifier::control;
    if (state & XCB_MOD_MASK_1) flags |= modifier::option;
    if (state & XCB_MOD_MASK_4) flags |= modifier::command;
    return flags;
}

Input::Input(Connection &connection, QObject *parent) : tw::Input(parent), conn_(connection) {
    if (conn_.isValid() && conn_.xinputOpcode()) {
        Reply<xcb_input_xi_query_version_reply_t> v(
            xcb_input_xi_query_version_reply(conn_.xcb(), xcb_input_xi_query_version(conn_.xcb(), 2, 4), nullptr));
        xi2_ = v && (v->major_version > 2 || (v->major_version == 2 && v->minor_version >= 1));
        gestures_ = v && (v->major_version > 2 || (v->major_version == 2 && v->minor_version >= 4));
    }
    connect(&conn_, &Connection::event, this, &Input::onEvent);
}

std::optional<Input::Pointer> Input::query() {
    if (!conn_.isValid()) return std::nullopt;
    Reply<xcb_query_pointer_reply_t> r(
        xcb_query_pointer_reply(conn_.xcb(), xcb_query_pointer(conn_.xcb(), conn_.root()), nullptr));
    conn_.scheduleDrain();
    if (!r) return std::nullopt;
    const QPoint root(r->root_x, r->root_y);
    return Pointer{QPointF(root - conn_.origin()), r->mask, root, r->child};
}

// Down the pointer's path to the client under it; a press that reaches none
// is on one of ours that no manager frames (a popup, a panel), on the frame a
// manager drew around a client, or on anything else.
Input::PressOn Input::pressTarget(const Pointer &at) {
    if (at.child == XCB_NONE) return PressOn::elsewhere;
    const Pid own = Pid(QCoreApplication::applicationPid());
    xcb_connection_t *c = conn_.xcb();
    xcb_window_t w = at.child;
    for (int depth = 0; depth < 8 && w != XCB_NONE; ++depth) {
        if (const ClientInfo *info = conn_.client(w)) return info->pid == own ? PressOn::own : PressOn::content;
        Reply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(c, xcb_query_pointer(c, w), nullptr));
        conn_.scheduleDrain();
        if (!r || !r->same_screen) break;
        w = r->child;
    }
    if (ownsWindow(at.child)) return PressOn::own;
    // The frame of the topmost client there, when that client sits in it.
    const std::vector<xcb_window_t> &stack = conn_.stacking().empty() ? conn_.clients() : conn_.stacking();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!conn_.isViewable(*it) || !conn_.isOnCurrentDesktop(*it)) continue;
        const std::optional<QRect> frame = conn_.outerFrame(*it);
        if (!frame || !frame->contains(at.root)) continue;
        if (topLevel(*it) != at.child) return PressOn::elsewhere;
        const ClientInfo *info = conn_.client(*it);
        return info && info->pid == own ? PressOn::own : PressOn::frame;
    }
    return PressOn::elsewhere;
}

bool Input::ownsWindow(xcb_window_t w) {
    const Pid own = Pid(QCoreApplication::applicationPid());
    const std::vector<Pid> pids = conn_.serverPids({w});
    if (!pids.empty() && pids.front() != 0) return pids.front() == own;
    // A server that names no pid: the window's own word.
    const std::vector<quint32> claimed = conn_.cardinals(w, conn_.ewmh()->_NET_WM_PID, XCB_ATOM_CARDINAL, 1);
    return !claimed.empty() && Pid(claimed.front()) == own;
}

// The root's child that holds the window.
xcb_window_t Input::topLevel(xcb_window_t w) {
    xcb_connection_t *c = conn_.xcb();
    for (int depth = 0; depth < 8; ++depth) {
        Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        conn_.scheduleDrain();
        if (!t) return XCB_NONE;
        if (t->parent == conn_.root() || t->parent == XCB_NONE) return w;
        w = t->parent;
    }
    return XCB_NONE;
}

QPointF Input::pointerLocation() {
    auto p = query();
    return p ? p->location : QPointF();
}

quint32 Input::pressedButtons() {
    auto p = query();
    if (!p) return 0;
    quint32 b = 0;
    if (p->state & XCB_BUTTON_MASK_1) b |= 1;
    if (p->state & XCB_BUTTON_MASK_3) b |= 2;
    if (p->state & XCB_BUTTON_MASK_2) b |= 4;
    return b;
}

quint32 Input::modifierFlags() {
    auto p = query();
    return p ? modifierFlagsFromState(p->state) : 0;
}

void Input::warpPointer(const QPointF &to) {
    if (!conn_.isValid()) return;
    const QPoint p = to.toPoint() + conn_.origin();
    xcb_warp_pointer(conn_.xcb(), XCB_NONE, conn_.root(), 0, 0, 0, 0, qint16(p.x()), qint16(p.y()));
    conn_.flush();
}

double Input::idleSeconds() {
    if (!conn_.isValid()) return 0;
    Reply<xcb_screensaver_query_info_reply_t> r(
        xcb_screensaver_query_info_reply(conn_.xcb(), xcb_screensaver_query_info(conn_.xcb(), conn_.root()), nullptr));
    conn_.scheduleDrain();
    return r ? r->ms_since_user_input / 1000.0 : 0;
}

void Input::connectNotify(const QMetaMethod &signal) {
    if (signal == QMetaMethod::fromSignal(&tw::Input::globalEvent)) select(true);
}

void Input::disconnectNotify(const QMetaMethod &signal) {
    // Called with Qt's connection locks held (a dying receiver); asking
    // isSignalConnected here can deadlock, so look on the next loop turn.
    if (signal != QMetaMethod::fromSignal(&tw::Input::globalEvent)) return;
    QMetaObject::invokeMethod(
        this, [this, signal] { select(isSignalConnected(signal)); }, Qt::QueuedConnection);
}

void Input::select(bool on) {
    if (!xi2_ || selected_ == on) return;
    selected_ = on;
    struct {
        xcb_input_event_mask_t head;
        quint32 mask;
    } m{};
    m.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    m.head.mask_len = 1;
    m.mask = on ? (XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE |
                   XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
                   XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE)
                : 0;
    xcb_input_xi_select_events(conn_.xcb(), conn_.root(), 1, &m.head);
    conn_.flush();
    // What motion events carry until the first button or key event.
    if (on)
        if (const auto p = query()) {
            lastLocation_ = p->location;
            leftHeld_ = p->state & XCB_BUTTON_MASK_1;
            lastFlags_ = modifierFlagsFromState(p->state);
        }
}

namespace {
// A libinput swipe delta is in device units of about 1/1000 inch; a touchpad
// is about four inches wide.
constexpr double trackpadWidth = 4000;
const uint32_t anyModifier[] = {XCB_INPUT_MODIFIER_MASK_ANY};
} // namespace

bool Input::makeGestureTap(GestureHandler handler) {
    if (!gestures_ || gestureHandler_ || !conn_.isValid()) return false;
    xcb_connection_t *c = conn_.xcb();
    // Event types 30 and 31 in the first word, 32 in the second.
    const uint32_t mask[2] = {(1u << XCB_INPUT_GESTURE_SWIPE_BEGIN) | (1u << XCB_INPUT_GESTURE_SWIPE_UPDATE),
                              1u << (XCB_INPUT_GESTURE_SWIPE_END - 32)};
    Reply<xcb_input_xi_passive_grab_device_reply_t> r(xcb_input_xi_passive_grab_device_reply(
        c,
        xcb_input_xi_passive_grab_device(c, XCB_CURRENT_TIME, conn_.root(), XCB_NONE, 0, XCB_INPUT_DEVICE_ALL_MASTER, 1,
                                         2, XCB_INPUT_GRAB_TYPE_GESTURE_SWIPE_BEGIN, XCB_INPUT_GRAB_MODE_22_ASYNC,
                                         XCB_INPUT_GRAB_MODE_22_ASYNC, XCB_INPUT_GRAB_OWNER_NO_OWNER, mask,
                                         anyModifier),
        nullptr));
    conn_.scheduleDrain();
    if (!r) return false;
    if (r->num_modifiers != 0) { // held by another client
        xcb_input_xi_passive_ungrab_device(c, conn_.root(), 0, XCB_INPUT_DEVICE_ALL_MASTER, 1,
                                           XCB_INPUT_GRAB_TYPE_GESTURE_SWIPE_BEGIN, anyModifier);
        conn_.flush();
        return false;
    }
    gestureHandler_ = std::move(handler);
    fingers_.clear();
    return true;
}

void Input::removeGestureTap() {
    if (!gestureHandler_) return;
    gestureHandler_ = nullptr;
    fingers_.clear();
    if (!conn_.isValid()) return;
    xcb_input_xi_passive_ungrab_device(conn_.xcb(), conn_.root(), 0, XCB_INPUT_DEVICE_ALL_MASTER, 1,
                                       XCB_INPUT_GRAB_TYPE_GESTURE_SWIPE_BEGIN, anyModifier);
    conn_.flush();
}

void Input::onGesture(const xcb_generic_event_t *e, quint16 type) {
    const auto *g = reinterpret_cast<const xcb_input_gesture_swipe_begin_event_t *>(e);
    GestureEvent event;
    if (type == XCB_INPUT_GESTURE_SWIPE_BEGIN) {
        // The server tells finger counts and the swipe's movement, not each
        // finger: the fingers start together in the middle and move as one.
        fingers_.clear();
        for (quint32 i = 0; i < std::min<quint32>(g->detail, 10); ++i)
            fingers_ << GestureTouch{i + 1, QPointF(0.5, 0.5), true};
        event.touches = fingers_;
        for (GestureTouch &f : fingers_)
            f.began = false;
    } else if (type == XCB_INPUT_GESTURE_SWIPE_UPDATE) {
        const QPointF d(double(g->delta_unaccel_x) / 65536.0 / trackpadWidth,
                        -double(g->delta_unaccel_y) / 65536.0 / trackpadWidth);
        for (GestureTouch &f : fingers_)
            f.position += d;
        event.touches = fingers_;
    } else {
        event.ended = true;
        fingers_.clear();
    }
    // The grab has the swipe whatever the handler answers.
    const GestureHandler handler = gestureHandler_;
    if (handler) handler(event);
}

void Input::onEvent(const xcb_generic_event_t *e) {
    if ((e->response_type & 0x7f) != XCB_GE_GENERIC) return;
    const auto *ge = reinterpret_cast<const xcb_ge_generic_event_t *>(e);
    if (ge->extension != conn_.xinputOpcode()) return;
    if (ge->event_type >= XCB_INPUT_GESTURE_SWIPE_BEGIN && ge->event_type <= XCB_INPUT_GESTURE_SWIPE_END) {
        if (gestureHandler_) onGesture(e, ge->event_type);
        return;
    }
    if (!selected_) return;
    MouseEvent ev;
    if (ge->event_type == XCB_INPUT_RAW_MOTION) {
        // A drag that began in one of our windows is that window's.
        if (ownButtons_ & (1u << 1)) return;
        // Every move of the pointer: no round trip.
        ev.kind = leftHeld_ ? MouseEventKind::leftDragged : MouseEventKind::moved;
        ev.location = lastLocation_;
        ev.modifiers = lastFlags_;
        emit globalEvent(ev);
        return;
    }
    const auto *raw = reinterpret_cast<const xcb_input_raw_button_press_event_t *>(e);
    auto p = query();
    if (!p) return;
    ev.location = p->location;
    ev.modifiers = modifierFlagsFromState(p->state);
    lastLocation_ = p->location;
    switch (ge->event_type) {
    case XCB_INPUT_RAW_BUTTON_PRESS:
    case XCB_INPUT_RAW_BUTTON_RELEASE: {
        const bool down = ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
        const quint32 button = raw->detail;
        const quint32 bit = button < 32 ? 1u << button : 0;
        // Wheel clicks come by the dozen and tell nothing a press would.
        if (down && (button < 4 || button > 7)) {
            const PressOn on = pressTarget(*p);
            if (on == PressOn::own)
                ownButtons_ |= bit;
            else
                ownButtons_ &= ~bit;
            ev.onFrame = on == PressOn::frame;
        }
        if (ownButtons_ & bit) {
            if (!down) ownButtons_ &= ~bit;
            if (button == 1) leftHeld_ = false;
            lastFlags_ = ev.modifiers;
            return;
        }
        if (button >= 4 && button <= 7) {
            if (!down) return; // a wheel click is one press and one release
            ev.kind = MouseEventKind::scroll;
            ev.scrollDelta = button == 4   ? QPointF(0, 1)
                             : button == 5 ? QPointF(0, -1)
                             : button == 6 ? QPointF(1, 0)
                                           : QPointF(-1, 0);
        } else if (button == 1) {
            ev.kind = down ? MouseEventKind::leftDown : MouseEventKind::leftUp;
            leftHeld_ = down;
        } else if (button == 3) {
            ev.kind = down ? MouseEventKind::rightDown : MouseEventKind::rightUp;
        } else {
            ev.kind = down ? MouseEventKind::otherDown : MouseEventKind::otherUp;
        }
        break;
    }
    case XCB_INPUT_RAW_KEY_PRESS:
    case XCB_INPUT_RAW_KEY_RELEASE:
        // Only modifier keys change the flags; other keys are none of our business.
        if (ev.modifiers == lastFlags_) return;
        ev.kind = MouseEventKind::flagsChanged;
        break;
    default:
        return;
    }
    lastFlags_ = ev.modifiers;
    emit globalEvent(ev);
}

} // namespace tw::x11
