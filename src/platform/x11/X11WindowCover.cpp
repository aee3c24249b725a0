#include "X11WindowCover.h"
#include "X11Reply.h"

#include <QRegion>

#include <xcb/xfixes.h>

#include <algorithm>

namespace tw::x11 {

bool coveredBy(const QRect &area, const std::vector<StackedWindow> &above) {
    if (area.isEmpty()) return false;
    QRegion left(area);
    for (const StackedWindow &w : above) {
        if (!w.shown || !w.opaque) continue;
        left -= w.frame;
        if (left.isEmpty()) return true;
    }
    return false;
}

WindowCover::WindowCover(Connection &connection, QObject *parent) : tw::WindowCover(parent), conn_(connection) {
    if (!conn_.isValid()) return;
    xcb_connection_t *c = conn_.xcb();
    managerSelection_ = conn_.atom(("_NET_WM_CM_S" + QByteArray::number(conn_.screenNumber())).constData());
    const xcb_get_selection_owner_cookie_t owner = xcb_get_selection_owner(c, managerSelection_);
    if (const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
        xfixes && xfixes->present) {
        Reply<xcb_xfixes_query_version_reply_t> v(
            xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
        if (v) {
            xfixesFirstEvent_ = xfixes->first_event;
            xcb_xfixes_select_selection_input(c, conn_.root(), managerSelection_,
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                                  XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                                  XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        }
    }
    Reply<xcb_get_selection_owner_reply_t> r(xcb_get_selection_owner_reply(c, owner, nullptr));
    compositing_ = r && r->owner != XCB_NONE;
    conn_.scheduleDrain();

    connect(&conn_, &Connection::event, this, &WindowCover::handle);
    connect(&conn_, &Connection::stackChanged, this, &WindowCover::stackMoved);
    connect(&conn_, &Connection::clientAdded, this, &WindowCover::stackMoved);
    connect(&conn_, &Connection::clientRemoved, this, &WindowCover::stackMoved);
    connect(&conn_, &Connection::clientMoved, this, &WindowCover::stackMoved);
    connect(&conn_, &Connection::clientResized, this, &WindowCover::stackMoved);
    connect(&conn_, &Connection::clientHiddenChanged, this, &WindowCover::stackMoved);
    connect(&conn_, &Connection::currentDesktopChanged, this, &WindowCover::stackMoved);
}

void WindowCover::follow(quint64 window) {
    if (window == 0 || window > 0xffffffffu) return;
    Followed &f = followed_[xcb_window_t(window)];
    if (f.follows++ == 0) {
        conn_.watchVisibility(xcb_window_t(window), true);
        schedule();
    }
}

void WindowCover::unfollow(quint64 window) {
    auto it = followed_.find(xcb_window_t(window));
    if (window > 0xffffffffu || it == followed_.end() || --it->follows > 0) return;
    followed_.erase(it);
    conn_.watchVisibility(xcb_window_t(window), false);
}

bool WindowCover::covered(quint64 window) const {
    if (window > 0xffffffffu) return false;
    auto it = followed_.constFind(xcb_window_t(window));
    return it != followed_.constEnd() && it->covered;
}

void WindowCover::handle(const xcb_generic_event_t *event) {
    const quint8 type = event->response_type & 0x7f;
    if (type == XCB_VISIBILITY_NOTIFY) {
        const auto *ev = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
        auto it = followed_.find(ev->window);
        if (it == followed_.end()) return;
        it->obscured = ev->state == XCB_VISIBILITY_FULLY_OBSCURED;
        schedule();
    } else if (xfixesFirstEvent_ && type == xfixesFirstEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto *ev = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (ev->selection != managerSelection_) return;
        compositing_ = ev->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && ev->owner != XCB_NONE;
        schedule();
    }
}

// Without a compositor the server's word stands, whatever the stack does.
void WindowCover::stackMoved() {
    if (compositing_) schedule();
}

void WindowCover::schedule() {
    if (posted_ || followed_.isEmpty()) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            posted_ = false;
            update();
        },
        Qt::QueuedConnection);
}

void WindowCover::update() {
    std::vector<std::pair<xcb_window_t, bool>> changed;
    for (auto it = followed_.begin(); it != followed_.end(); ++it) {
        const bool now = compositing_ ? stackCovers(it.key()) : it->obscured;
        if (now == it->covered) continue;
        it->covered = now;
        changed.emplace_back(it.key(), now);
    }
    // A listener may follow or unfollow windows.
    for (const auto &[window, now] : changed)
        emit coveredChanged(window, now);
}

// A window that is not a managed client (an override-redirect panel) stands
// above every client, so nothing in the stack covers it.
bool WindowCover::stackCovers(xcb_window_t window) {
    const ClientInfo *own = conn_.client(window);
    if (!own || !conn_.isViewable(window) || own->hidden) return false;
    const std::vector<xcb_window_t> &order = conn_.stacking();
    auto at = std::find(order.begin(), order.end(), window);
    if (at == order.end()) return false;
    const std::optional<QRect> frame = conn_.outerFrame(window);
    if (!frame) return false;
    const std::vector<xcb_window_t> aboveIds(at + 1, order.end());
    const QMargins extents = own->extents;
    std::vector<StackedWindow> above;
    above.reserve(aboveIds.size());
    for (xcb_window_t w : aboveIds) {
        const ClientInfo *info = conn_.client(w);
        if (!info) continue;
        const bool shown = conn_.isViewable(w) && !info->hidden && conn_.isOnCurrentDesktop(w);
        const bool opaque = info->opaque();
        const std::optional<QRect> wFrame = conn_.outerFrame(w);
        if (wFrame) above.push_back({*wFrame, shown, opaque});
    }
    return coveredBy(frame->marginsRemoved(extents), above);
}

} // namespace tw::x11
