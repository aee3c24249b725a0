#include "X11Connection.h"
#include "X11Properties.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/randr.h>
#include <xcb/res.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

namespace tw::x11 {

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

constexpr quint32 iconicState = 3;

} // namespace

Connection::Connection(const QByteArray &displayName, QObject *parent) : QObject(parent) {
    displayName_ = displayName.isEmpty() ? qgetenv("DISPLAY") : displayName;
    c_ = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber_);
    if (xcb_connection_has_error(c_)) return;

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; it.rem && i < screenNumber_; ++i)
        xcb_screen_next(&it);
    screen_ = it.data;
    root_ = screen_->root;

    xcb_intern_atom_cookie_t *cookies = xcb_ewmh_init_atoms(c_, &ewmh_);
    ewmhReady_ = xcb_ewmh_init_atoms_replies(&ewmh_, cookies, nullptr);

    if (const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c_, &xcb_randr_id); randr && randr->present) {
        Reply<xcb_randr_query_version_reply_t> v(
            xcb_randr_query_version_reply(c_, xcb_randr_query_version(c_, 1, 5), nullptr));
        randrFirstEvent_ = randr->first_event;
        xcb_randr_select_input(c_, root_,
                               XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE |
                                   XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE);
    }
    if (const xcb_query_extension_reply_t *res = xcb_get_extension_data(c_, &xcb_res_id); res && res->present) {
        Reply<xcb_res_query_version_reply_t> v(
            xcb_res_query_version_reply(c_, xcb_res_query_version(c_, 1, 2), nullptr));
        resReady_ = v && (v->server_major > 1 || (v->server_major == 1 && v->server_minor >= 2));
    }
    if (const xcb_query_extension_reply_t *xi = xcb_get_extension_data(c_, &xcb_input_id); xi && xi->present)
        xinputOpcode_ = xi->major_opcode;

    const quint32 rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &rootMask);

    refreshOrigin();
    readCurrentDesktop();
    readClientList();
    readActive();

    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(false); });
    // Replies read while answering a request leave events queued inside xcb
    // with nothing left on the socket; pick them up before the loop sleeps.
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { drain(true); });
    flush();
}

Connection::~Connection() {
    if (ewmhReady_) xcb_ewmh_connection_wipe(&ewmh_);
    if (c_) xcb_disconnect(c_);
}

bool Connection::isValid() const { return c_ && !xcb_connection_has_error(c_) && screen_; }

xcb_atom_t Connection::atom(const char *name) {
    const QByteArray key(name);
    if (auto it = atoms_.constFind(key); it != atoms_.constEnd()) return *it;
    if (!isValid()) return XCB_NONE;
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, quint16(key.size()), key.constData()), nullptr));
    scheduleDrain();
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    if (a != XCB_NONE) atoms_.insert(key, a);
    return a;
}

// Names are asked for on every listing (window types); an atom's name never
// changes while the server runs.
QString Connection::atomName(xcb_atom_t atom) {
    if (auto it = atomNames_.constFind(atom); it != atomNames_.constEnd()) return *it;
    if (!isValid()) return {};
    Reply<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr));
    scheduleDrain();
    if (!r) return {};
    const QString name = QString::fromLatin1(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
    atomNames_.insert(atom, name);
    return name;
}

void Connection::flush() {
    if (c_) xcb_flush(c_);
}

void Connection::scheduleDrain() {
    if (drainPosted_) return;
    drainPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            drainPosted_ = false;
            drain(true);
        },
        Qt::QueuedConnection);
}

void Connection::stopEvents() {
    stopped_ = true;
    if (notifier_) notifier_->setEnabled(false);
}

void Connection::drain(bool queuedOnly) {
    if (stopped_) return;
    if (!isValid()) {
        if (notifier_) notifier_->setEnabled(false);
        return;
    }
    flush();
    for (;;) {
        xcb_generic_event_t *e = queuedOnly ? xcb_poll_for_queued_event(c_) : xcb_poll_for_event(c_);
        if (!e) break;
        Reply<xcb_generic_event_t> owned(e);
        handle(e);
    }
    flush();
}

void Connection::handle(const xcb_generic_event_t *e) {
    const quint8 type = e->response_type & 0x7f;
    switch (type) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
        if (p->window == root_) {
            if (p->atom == ewmh_._NET_CLIENT_LIST)
                readClientList();
            else if (p->atom == ewmh_._NET_ACTIVE_WINDOW)
                readActive();
            else if (p->atom == ewmh_._NET_WORKAREA)
                emit workAreaChanged();
            else if (p->atom == ewmh_._NET_CURRENT_DESKTOP)
                readCurrentDesktop();
        } else if (info_.contains(p->window)) {
            if (p->atom == ewmh_._NET_WM_STATE || p->atom == atom("WM_STATE"))
                updateHidden(p->window);
            else if (p->atom == ewmh_._NET_FRAME_EXTENTS)
                updateFrame(p->window);
            else if (p->atom == ewmh_._NET_WM_DESKTOP)
                info_[p->window].desktop = readDesktop(p->window);
            else if (p->atom == ewmh_._NET_WM_STRUT || p->atom == ewmh_._NET_WM_STRUT_PARTIAL)
                emit workAreaChanged();
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *ev = reinterpret_cast<const xcb_configure_notify_event_t *>(e);
        if (ev->window != ev->event) break; // the same change, seen from the parent
        if (info_.contains(ev->window)) updateFrame(ev->window);
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto *ev = reinterpret_cast<const xcb_destroy_notify_event_t *>(e);
        if (auto it = info_.find(ev->window); it != info_.end()) {
            const Pid pid = it->pid;
            info_.erase(it);
            std::erase(clients_, ev->window);
            emit clientRemoved(ev->window, pid);
        }
        break;
    }
    default:
        if (randrFirstEvent_ &&
            (type == randrFirstEvent_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY || type == randrFirstEvent_ + XCB_RANDR_NOTIFY))
            refreshOrigin();
        break;
    }
    emit event(e);
}

void Connection::readClientList() {
    const std::vector<quint32> now = cardinals(root_, ewmh_._NET_CLIENT_LIST, XCB_ATOM_WINDOW, 4096);
    std::vector<xcb_window_t> removed;
    for (xcb_window_t w : clients_)
        if (std::find(now.begin(), now.end(), w) == now.end()) removed.push_back(w);
    std::vector<xcb_window_t> added;
    for (xcb_window_t w : now)
        if (!info_.contains(w)) added.push_back(w);

    for (xcb_window_t w : removed) {
        const Pid pid = info_.value(w).pid;
        info_.remove(w);
        clients_.erase(std::remove(clients_.begin(), clients_.end(), w), clients_.end());
        emit clientRemoved(w, pid);
    }
    std::vector<xcb_window_t> live;
    const std::vector<Pid> pids = serverPids(added);
    for (size_t i = 0; i < added.size(); ++i) {
        const xcb_window_t w = added[i];
        const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        ClientInfo info;
        std::optional<QRect> frame = outerFrame(w);
        if (!frame) continue; // gone already
        info.frame = *frame;
        info.pidConfirmed = pids[i] > 0;
        // A window's own claim only groups it; nothing is ever signalled on it.
        info.pid = info.pidConfirmed ? pids[i] : readPid(w);
        info.hidden = readHidden(w);
        info.desktop = readDesktop(w);
        info_.insert(w, info);
        live.push_back(w);
    }
    // Windows destroyed before the list caught up are not listed again.
    clients_.clear();
    for (xcb_window_t w : now)
        if (info_.contains(w)) clients_.push_back(w);
    for (xcb_window_t w : live)
        emit clientAdded(w, info_.value(w).pid);
}

void Connection::readActive() {
    const std::vector<quint32> v = cardinals(root_, ewmh_._NET_ACTIVE_WINDOW, XCB_ATOM_WINDOW, 1);
    const xcb_window_t now = v.empty() ? XCB_NONE : v.front();
    if (now == active_) return;
    const xcb_window_t previous = active_;
    active_ = now;
    emit activeChanged(previous, now);
}

void Connection::updateFrame(xcb_window_t w) {
    std::optional<QRect> frame = outerFrame(w);
    auto it = info_.find(w);
    if (!frame || it == info_.end()) return;
    const QRect old = it->frame;
    it->frame = *frame;
    const Pid pid = it->pid;
    if (old.topLeft() != frame->topLeft()) emit clientMoved(w, pid);
    if (old.size() != frame->size()) emit clientResized(w, pid);
}

void Connection::updateHidden(xcb_window_t w) {
    const bool hidden = readHidden(w);
    auto it = info_.find(w);
    if (it == info_.end() || it->hidden == hidden) return;
    it->hidden = hidden;
    emit clientHiddenChanged(w, it->pid, hidden);
}

quint32 Connection::readDesktop(xcb_window_t w) {
    const std::vector<quint32> v = cardinals(w, ewmh_._NET_WM_DESKTOP, XCB_ATOM_CARDINAL, 1);
    return v.empty() ? ClientInfo::allDesktops : v.front();
}

void Connection::readCurrentDesktop() {
    const std::vector<quint32> v = cardinals(root_, ewmh_._NET_CURRENT_DESKTOP, XCB_ATOM_CARDINAL, 1);
    const quint32 now = v.empty() ? 0 : v.front();
    if (now == currentDesktop_) return;
    currentDesktop_ = now;
    emit currentDesktopChanged();
}

bool Connection::isOnCurrentDesktop(xcb_window_t w) const {
    auto it = info_.constFind(w);
    return it == info_.constEnd() || it->desktop == ClientInfo::allDesktops || it->desktop == currentDesktop_;
}

std::optional<ClientInfo> Connection::clientInfo(xcb_window_t w) const {
    if (auto it = info_.constFind(w); it != info_.constEnd()) return *it;
    return std::nullopt;
}

std::vector<xcb_window_t> Connection::stacking() {
    return cardinals(root_, ewmh_._NET_CLIENT_LIST_STACKING, XCB_ATOM_WINDOW, 4096);
}

void Connection::refreshOrigin() {
    QPoint origin;
    if (randrFirstEvent_) {
        Reply<xcb_randr_get_monitors_reply_t> r(
            xcb_randr_get_monitors_reply(c_, xcb_randr_get_monitors(c_, root_, 1), nullptr));
        scheduleDrain();
        if (r) {
            bool first = true;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(r.get()); it.rem;
                 xcb_randr_monitor_info_next(&it)) {
                if (first || it.data->primary) origin = QPoint(it.data->x, it.data->y);
                first = false;
                if (it.data->primary) break;
            }
        }
    }
    origin_ = origin;
}

std::vector<quint32> Connection::cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, quint32 maxLength) {
    std::vector<quint32> out;
    if (!isValid() || property == XCB_NONE) return out;
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, maxLength), nullptr));
    scheduleDrain();
    if (!r || r->format != 32 || (type != XCB_ATOM_ANY && r->type != type)) return out;
    const int n = xcb_get_property_value_length(r.get()) / 4;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(r.get()));
    out.assign(v, v + n);
    return out;
}

QByteArray Connection::bytes(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, quint32 maxLength) {
    if (!isValid() || property == XCB_NONE) return {};
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, maxLength / 4), nullptr));
    scheduleDrain();
    if (!r || r->format != 8) return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

Pid Connection::readPid(xcb_window_t w) {
    const std::vector<quint32> v = cardinals(w, ewmh_._NET_WM_PID, XCB_ATOM_CARDINAL, 1);
    return v.empty() ? 0 : Pid(v.front());
}

std::vector<Pid> Connection::serverPids(const std::vector<xcb_window_t> &windows) {
    std::vector<Pid> out(windows.size(), 0);
    if (!isValid() || !resReady_ || windows.empty()) return out;
    std::vector<xcb_res_client_id_spec_t> specs;
    specs.reserve(windows.size());
    for (xcb_window_t w : windows)
        specs.push_back({w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID});
    Reply<xcb_res_query_client_ids_reply_t> r(
        xcb_res_query_client_ids_reply(c_, xcb_res_query_client_ids(c_, quint32(specs.size()), specs.data()), nullptr));
    scheduleDrain();
    if (!r) return out;
    // The server answers with the client's resource base; every id a client
    // makes shares it.
    const quint32 idMask = xcb_get_setup(c_)->resource_id_mask;
    QHash<quint32, Pid> byClient;
    for (auto it = xcb_res_query_client_ids_ids_iterator(r.get()); it.rem; xcb_res_client_id_value_next(&it)) {
        if (!(it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) || it.data->length < 4) continue;
        const quint32 pid = *xcb_res_client_id_value_value(it.data);
        if (pid > 0 && pid <= quint32(std::numeric_limits<Pid>::max()))
            byClient.insert(it.data->spec.client & ~idMask, Pid(pid));
    }
    for (size_t i = 0; i < windows.size(); ++i)
        out[i] = byClient.value(windows[i] & ~idMask, 0);
    return out;
}

QSize Connection::screenSize() const {
    return screen_ ? QSize(screen_->width_in_pixels, screen_->height_in_pixels) : QSize();
}

QString Connection::title(xcb_window_t w) {
    const QByteArray utf8 = bytes(w, ewmh_._NET_WM_NAME, ewmh_.UTF8_STRING);
    if (!utf8.isEmpty()) return QString::fromUtf8(utf8);
    // WM_NAME is Latin-1 (STRING) or compound text; the latter is ASCII for
    // every title this reads in practice.
    return QString::fromLatin1(bytes(w, XCB_ATOM_WM_NAME));
}

QMargins Connection::frameExtents(xcb_window_t w) {
    return frameExtentsFromValues(cardinals(w, ewmh_._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 4), screenSize());
}

std::optional<QRect> Connection::outerFrame(xcb_window_t w) {
    if (!isValid()) return std::nullopt;
    const xcb_get_geometry_cookie_t gc = xcb_get_geometry(c_, w);
    const xcb_translate_coordinates_cookie_t tc = xcb_translate_coordinates(c_, w, root_, 0, 0);
    const xcb_get_property_cookie_t ec = xcb_get_property(c_, 0, w, ewmh_._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 0, 4);
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, gc, nullptr));
    Reply<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(c_, tc, nullptr));
    Reply<xcb_get_property_reply_t> e(xcb_get_property_reply(c_, ec, nullptr));
    scheduleDrain();
    if (!g || !t) return std::nullopt;
    std::vector<quint32> v;
    if (e && e->format == 32 && e->type == XCB_ATOM_CARDINAL) {
        const auto *p = static_cast<const quint32 *>(xcb_get_property_value(e.get()));
        v.assign(p, p + xcb_get_property_value_length(e.get()) / 4);
    }
    return outerFrameOf(QPoint(t->dst_x, t->dst_y), QSize(g->width, g->height),
                        frameExtentsFromValues(v, screenSize()));
}

bool Connection::hasState(xcb_window_t w, xcb_atom_t state) {
    const std::vector<quint32> v = cardinals(w, ewmh_._NET_WM_STATE, XCB_ATOM_ATOM, 64);
    return std::find(v.begin(), v.end(), state) != v.end();
}

bool Connection::readHidden(xcb_window_t w) {
    if (hasState(w, ewmh_._NET_WM_STATE_HIDDEN)) return true;
    const xcb_atom_t wmState = atom("WM_STATE");
    const std::vector<quint32> v = cardinals(w, wmState, wmState, 2);
    return !v.empty() && v.front() == iconicState;
}

std::vector<xcb_atom_t> Connection::windowTypes(xcb_window_t w) {
    return cardinals(w, ewmh_._NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 32);
}

bool Connection::isViewable(xcb_window_t w) {
    if (!isValid()) return false;
    Reply<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
    scheduleDrain();
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool Connection::exists(xcb_window_t w) {
    if (!isValid() || w == XCB_NONE) return false;
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
    scheduleDrain();
    return bool(g);
}

bool Connection::supportsDelete(xcb_window_t w) {
    const std::vector<quint32> v = cardinals(w, ewmh_.WM_PROTOCOLS, XCB_ATOM_ATOM, 32);
    return std::find(v.begin(), v.end(), atom("WM_DELETE_WINDOW")) != v.end();
}

void Connection::activate(xcb_window_t w) {
    if (!isValid()) return;
    xcb_ewmh_request_change_active_window(&ewmh_, screenNumber_, w, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME,
                                          active_);
    flush();
}

void Connection::restackAbove(xcb_window_t w) {
    if (!isValid()) return;
    xcb_ewmh_request_restack_window(&ewmh_, screenNumber_, w, XCB_NONE, XCB_STACK_MODE_ABOVE);
    flush();
}

void Connection::iconify(xcb_window_t w) {
    if (!isValid()) return;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom("WM_CHANGE_STATE");
    ev.data.data32[0] = iconicState;
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
    flush();
}

void Connection::removeMaximised(xcb_window_t w) {
    if (!isValid()) return;
    if (!hasState(w, ewmh_._NET_WM_STATE_MAXIMIZED_VERT) && !hasState(w, ewmh_._NET_WM_STATE_MAXIMIZED_HORZ)) return;
    xcb_ewmh_request_change_wm_state(&ewmh_, screenNumber_, w, XCB_EWMH_WM_STATE_REMOVE,
                                     ewmh_._NET_WM_STATE_MAXIMIZED_VERT, ewmh_._NET_WM_STATE_MAXIMIZED_HORZ,
                                     XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    flush();
}

void Connection::moveResize(xcb_window_t w, std::optional<QPoint> clientRootPos, std::optional<QSize> clientSize) {
    if (!isValid()) return;
    int flags = 0;
    if (clientRootPos) flags |= XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y;
    if (clientSize) flags |= XCB_EWMH_MOVERESIZE_WINDOW_WIDTH | XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT;
    const QPoint p = clientRootPos.value_or(QPoint());
    const QSize s = clientSize.value_or(QSize());
    // The WM reads negative coordinates back from the two's complement.
    xcb_ewmh_request_moveresize_window(&ewmh_, screenNumber_, w, XCB_GRAVITY_STATIC, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                       xcb_ewmh_moveresize_window_opt_flags_t(flags), quint32(p.x()), quint32(p.y()),
                                       quint32(std::max(1, s.width())), quint32(std::max(1, s.height())));
    flush();
}

void Connection::sendDelete(xcb_window_t w) {
    if (!isValid()) return;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = ewmh_.WM_PROTOCOLS;
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
    flush();
}

} // namespace tw::x11
