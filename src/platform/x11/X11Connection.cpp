#include "X11Connection.h"
#include "X11Properties.h"
#include "X11Reply.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/randr.h>
#include <xcb/res.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

namespace tw::x11 {

namespace {

constexpr quint32 iconicState = 3;

// A window that changes its properties faster than this many reads a second
// is read at most churnInterval apart for the rest of that second.
constexpr int churnReads = 20;
constexpr int churnInterval = 250; // ms
constexpr int eventsPerDrain = 2000;

quint64 propKey(xcb_window_t w, int prop) { return (quint64(w) << 8) | quint64(prop); }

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

    // Structure: RandR tells monitor changes as a ConfigureNotify of the root.
    const quint32 rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &rootMask);

    const xcb_atom_t wmStateAtom = atom("WM_STATE");
    props_[netName] = {ewmh_._NET_WM_NAME, ewmh_.UTF8_STRING, 1024};
    props_[wmName] = {XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 1024};
    props_[types] = {ewmh_._NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 32};
    props_[transientFor] = {XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1};
    props_[netState] = {ewmh_._NET_WM_STATE, XCB_ATOM_ATOM, 64};
    props_[wmState] = {wmStateAtom, wmStateAtom, 2};
    props_[role] = {atom("WM_WINDOW_ROLE"), XCB_ATOM_STRING, 256};
    props_[normalHints] = {XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_ANY, 18};
    props_[extents] = {ewmh_._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 4};
    props_[netPid] = {ewmh_._NET_WM_PID, XCB_ATOM_CARDINAL, 1};
    props_[wmClass] = {XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256};
    props_[wmHints] = {XCB_ATOM_WM_HINTS, XCB_ATOM_ANY, 9};
    props_[protocols] = {ewmh_.WM_PROTOCOLS, XCB_ATOM_ATOM, 32};
    props_[desktop] = {ewmh_._NET_WM_DESKTOP, XCB_ATOM_CARDINAL, 1};
    props_[strutPartial] = {ewmh_._NET_WM_STRUT_PARTIAL, XCB_ATOM_CARDINAL, 12};
    props_[strutPlain] = {ewmh_._NET_WM_STRUT, XCB_ATOM_CARDINAL, 4};
    props_[opacity] = {atom("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL, 1};
    for (int p = 0; p < propCount; ++p)
        if (props_[p].atom != XCB_NONE) propByAtom_.insert(props_[p].atom, p);
    takeFocus_ = atom("WM_TAKE_FOCUS");

    refreshOrigin();
    readCurrentDesktop();
    readSupported();
    readClientList();
    readStacking();
    readActive();

    sinceStart_.start();
    churnTimer_ = new QTimer(this);
    churnTimer_->setSingleShot(true);
    churnTimer_->setInterval(churnInterval);
    connect(churnTimer_, &QTimer::timeout, this, [this] {
        if (!stopped_ && isValid()) readChangedProperties(true);
    });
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
    if (!c_) return;
    xcb_flush(c_);
    postDrain();
}

void Connection::scheduleDrain() {
    ++roundTrips_;
    postDrain();
}

void Connection::postDrain() {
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
        if (c_ && screen_ && !brokenTold_) {
            brokenTold_ = true;
            emit broken();
        }
        return;
    }
    xcb_flush(c_);
    for (int handled = 0;; ++handled) {
        // A flood of events is taken in slices, so the loop turns between them.
        if (handled == eventsPerDrain) {
            postDrain();
            break;
        }
        xcb_generic_event_t *e = queuedOnly ? xcb_poll_for_queued_event(c_) : xcb_poll_for_event(c_);
        if (!e) {
            // What handling the events sent may have taken more in while it waited to write.
            xcb_flush(c_);
            e = xcb_poll_for_queued_event(c_);
            if (!e) break;
        }
        Reply<xcb_generic_event_t> owned(e);
        handle(e);
    }
    // One batch of reads, whatever the churn; what comes in meanwhile waits
    // for the next turn.
    readChangedProperties(false);
}

void Connection::handle(const xcb_generic_event_t *e) {
    const quint8 type = e->response_type & 0x7f;
    switch (type) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
        if (p->window == root_) {
            if (p->atom == ewmh_._NET_CLIENT_LIST)
                readClientList();
            else if (p->atom == ewmh_._NET_CLIENT_LIST_STACKING)
                readStacking();
            else if (p->atom == ewmh_._NET_ACTIVE_WINDOW)
                readActive();
            else if (p->atom == ewmh_._NET_WORKAREA)
                emit workAreaChanged();
            else if (p->atom == ewmh_._NET_CURRENT_DESKTOP)
                readCurrentDesktop();
            else if (p->atom == ewmh_._NET_SUPPORTED)
                readSupported();
        } else if (info_.contains(p->window)) {
            if (auto it = propByAtom_.constFind(p->atom); it != propByAtom_.constEnd())
                changedProps_.insert(propKey(p->window, *it));
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        configured(reinterpret_cast<const xcb_configure_notify_event_t *>(e));
        break;
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY: {
        // Both events start with the same fields: the window and the one it came from.
        const auto *ev = reinterpret_cast<const xcb_map_notify_event_t *>(e);
        if (ev->window != ev->event) break;
        const bool mapped = type == XCB_MAP_NOTIFY;
        if (auto it = info_.find(ev->window); it != info_.end()) {
            it->mapped = mapped;
            emit stackChanged();
            if (mapped) takeFocusless(ev->window);
        } else if (auto c = clientOfParent_.constFind(ev->window); c != clientOfParent_.constEnd()) {
            if (auto ci = info_.find(*c); ci != info_.end()) {
                ci->parentMapped = mapped;
                emit stackChanged();
            }
        }
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto *ev = reinterpret_cast<const xcb_reparent_notify_event_t *>(e);
        auto it = info_.find(ev->window);
        if (ev->window != ev->event || it == info_.end()) break;
        clientOfParent_.remove(it->parent);
        it->parent = ev->parent;
        it->offsetInParent = QPoint(ev->x, ev->y);
        it->parentMapped = true;
        it->parentOnRoot = false;
        it->positionStale = anyStale_ = true;
        if (ev->parent != root_) {
            const quint32 mask = withWatched(ev->parent, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            xcb_change_window_attributes(c_, ev->parent, XCB_CW_EVENT_MASK, &mask);
            clientOfParent_.insert(ev->parent, ev->window);
        }
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto *ev = reinterpret_cast<const xcb_destroy_notify_event_t *>(e);
        if (auto it = info_.find(ev->window); it != info_.end()) {
            const Pid pid = it->pid;
            const bool strut = !it->strut.empty();
            clientOfParent_.remove(it->parent);
            info_.erase(it);
            lastAsked_ = XCB_NONE;
            churn_.remove(ev->window);
            std::erase(clients_, ev->window);
            ++clientsVersion_;
            std::erase(stacking_, ev->window);
            if (active_ == ev->window) active_ = XCB_NONE;
            emit clientRemoved(ev->window, pid);
            if (strut) emit workAreaChanged();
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

void Connection::configured(const xcb_configure_notify_event_t *ev) {
    if (ev->window != ev->event) return; // the same change, seen from the parent
    const bool synthetic = ev->response_type & 0x80;
    if (auto it = info_.find(ev->window); it != info_.end()) {
        it->clientSize = QSize(ev->width, ev->height);
        if (synthetic) {
            // The window manager's word on where the client is: managers
            // differ on whether the client's old border is counted in it
            // (openbox counts it though the window has none any more, icewm
            // leaves it out), so a framed client is placed by what the
            // server measures: its frame's geometry and its offset in it.
            if (it->parent == root_ || it->parent == XCB_NONE) {
                it->clientPos = QPoint(ev->x + ev->border_width, ev->y + ev->border_width);
                it->positionStale = false;
            } else {
                positionInFrame(*it);
            }
        } else if (it->parent == root_ || it->parent == XCB_NONE) {
            it->clientPos = QPoint(ev->x + ev->border_width, ev->y + ev->border_width);
            it->positionStale = false;
        } else if (QPoint(ev->x, ev->y) != it->offsetInParent || ev->border_width != it->border) {
            it->offsetInParent = QPoint(ev->x, ev->y);
            it->border = ev->border_width;
            positionInFrame(*it);
        }
        placeFrame(ev->window, *it);
        return;
    }
    // A frame the window manager put around a client: when it moves, so does the client.
    auto c = clientOfParent_.constFind(ev->window);
    if (c == clientOfParent_.constEnd()) return;
    auto it = info_.find(*c);
    if (it == info_.end() || (it->parentPos == QPoint(ev->x, ev->y) && it->parentBorder == ev->border_width)) return;
    it->parentPos = QPoint(ev->x, ev->y);
    it->parentBorder = ev->border_width;
    positionInFrame(*it);
    if (it->positionStale)
        emit clientMoved(it.key(), it->pid);
    else
        placeFrame(it.key(), *it);
}

// A client inside a frame on the root is where the frame's inside corner and
// its offset put it; deeper nesting is asked of the server when next read.
void Connection::positionInFrame(ClientInfo &info) {
    if (!info.parentOnRoot) {
        info.positionStale = anyStale_ = true;
        return;
    }
    const QPoint inside = info.parentPos + QPoint(info.parentBorder, info.parentBorder);
    info.clientPos = inside + info.offsetInParent + QPoint(info.border, info.border);
    info.positionStale = false;
}

// The outer frame from the client's geometry and its extents, telling what moved.
void Connection::placeFrame(xcb_window_t w, ClientInfo &info) {
    const QRect old = info.frame;
    info.frame = outerFrameOf(info.clientPos, info.clientSize, info.extents);
    const Pid pid = info.pid;
    const bool moved = old.topLeft() != info.frame.topLeft() || info.positionStale;
    const bool resized = old.size() != info.frame.size();
    if (moved) emit clientMoved(w, pid);
    if (resized) emit clientResized(w, pid);
}

void Connection::derive(ClientInfo &info) const {
    info.title = !info.netName.isEmpty() ? QString::fromUtf8(info.netName) : QString::fromLatin1(info.wmName);
    info.hidden = info.hasState(ewmh_._NET_WM_STATE_HIDDEN) || (info.iconic && !hiddenStateSupported_);
    info.strut = info.strutPartial.size() >= 12 ? info.strutPartial : info.strutPlain;
}

namespace {

std::vector<quint32> values32(const xcb_get_property_reply_t *r, xcb_atom_t type) {
    if (!r || r->format != 32 || (type != XCB_ATOM_ANY && r->type != type)) return {};
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(r));
    return std::vector<quint32>(v, v + xcb_get_property_value_length(r) / 4);
}

QByteArray bytes8(const xcb_get_property_reply_t *r, xcb_atom_t type) {
    if (!r || r->format != 8 || (type != XCB_ATOM_ANY && r->type != type)) return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
}

} // namespace

void Connection::apply(ClientInfo &info, int prop, const xcb_get_property_reply_t *r) {
    const xcb_atom_t type = props_[prop].type;
    switch (prop) {
    case netName:
        info.netName = bytes8(r, type);
        break;
    case wmName:
        // Latin-1 (STRING) or compound text, which is ASCII for every title this reads in practice.
        info.wmName = bytes8(r, type);
        break;
    case types:
        info.types = values32(r, type);
        break;
    case transientFor:
        info.transient = !values32(r, type).empty();
        break;
    case netState:
        info.states = values32(r, type);
        break;
    case wmState: {
        const std::vector<quint32> v = values32(r, type);
        info.iconic = !v.empty() && v.front() == iconicState;
        break;
    }
    case role:
        info.role = QString::fromLatin1(bytes8(r, type));
        break;
    case normalHints:
        info.hints = sizeHintsFromValues(values32(r, type));
        break;
    case extents:
        info.extents = frameExtentsFromValues(values32(r, type), screenSize());
        break;
    case netPid: {
        const std::vector<quint32> v = values32(r, type);
        info.claimedPid = v.empty() || v.front() > quint32(std::numeric_limits<Pid>::max()) ? 0 : Pid(v.front());
        break;
    }
    case wmClass:
        info.windowClass = windowClassFromBytes(bytes8(r, type));
        break;
    case wmHints:
        info.acceptsInput = acceptsInputFromValues(values32(r, type));
        break;
    case protocols:
        info.protocols = values32(r, type);
        break;
    case desktop: {
        const std::vector<quint32> v = values32(r, type);
        info.desktop = v.empty() ? ClientInfo::allDesktops : v.front();
        break;
    }
    case strutPartial:
        info.strutPartial = values32(r, type);
        break;
    case strutPlain:
        info.strutPlain = values32(r, type);
        break;
    case opacity: {
        const std::vector<quint32> v = values32(r, type);
        info.opacity = v.empty() ? ClientInfo::fullyOpaque : v.front();
        break;
    }
    default:
        break;
    }
}

// The properties clients changed since the last read: asked all at once, so
// a drain costs one round trip however many changes it saw, then told what
// they change. deferredToo also reads what churning windows left waiting.
void Connection::readChangedProperties(bool deferredToo) {
    if (deferredToo) {
        changedProps_.unite(deferredProps_);
        deferredProps_.clear();
    }
    if (changedProps_.isEmpty()) return;
    const qint64 now = sinceStart_.elapsed();
    struct Asked {
        xcb_window_t window;
        int prop;
        xcb_get_property_cookie_t cookie;
    };
    std::vector<Asked> asked;
    QSet<xcb_window_t> counted;
    for (quint64 key : std::as_const(changedProps_)) {
        const auto w = xcb_window_t(key >> 8);
        const int prop = int(key & 0xff);
        if (!info_.contains(w)) continue;
        Churn &churn = churn_[w];
        if (now - churn.since >= 1000) churn = {now, 0};
        if (!deferredToo && churn.reads >= churnReads) {
            deferredProps_.insert(key);
            continue;
        }
        if (!counted.contains(w)) {
            counted.insert(w);
            ++churn.reads;
        }
        const PropSpec &spec = props_[prop];
        asked.push_back({w, prop, xcb_get_property(c_, 0, w, spec.atom, spec.type, 0, spec.longs)});
    }
    changedProps_.clear();
    if (!deferredProps_.isEmpty() && !churnTimer_->isActive()) churnTimer_->start();
    if (asked.empty()) return;
    std::vector<Reply<xcb_get_property_reply_t>> replies;
    replies.reserve(asked.size());
    for (const Asked &a : asked)
        replies.emplace_back(xcb_get_property_reply(c_, a.cookie, nullptr));
    scheduleDrain();
    for (size_t i = 0; i < asked.size(); ++i) {
        const xcb_window_t w = asked[i].window;
        const int prop = asked[i].prop;
        auto it = info_.find(w); // the replies may have come with events that ended the client
        if (it == info_.end()) continue;
        const bool wasHidden = it->hidden;
        const std::vector<quint32> oldStrut = it->strut;
        const quint32 oldOpacity = it->opacity;
        apply(*it, prop, replies[i].get());
        derive(*it);
        if (prop == extents) placeFrame(w, *it);
        // A handler may have ended the client.
        it = info_.find(w);
        if (it == info_.end()) continue;
        if (it->hidden != wasHidden) emit clientHiddenChanged(w, it->pid, it->hidden);
        if (it->strut != oldStrut) emit workAreaChanged();
        if (it->opacity != oldOpacity) emit stackChanged();
    }
}

// Everything about newly listed clients, asked all at once: one round trip
// for the lot, and one more for the frames around them.
void Connection::fill(const std::vector<xcb_window_t> &added) {
    struct Asked {
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t position;
        xcb_query_tree_cookie_t tree;
        xcb_get_window_attributes_cookie_t attributes;
        std::array<xcb_get_property_cookie_t, propCount> props;
    };
    std::vector<Asked> asked(added.size());
    for (size_t i = 0; i < added.size(); ++i) {
        const xcb_window_t w = added[i];
        // Events first, so no change between the read and the selection is lost.
        const quint32 mask = withWatched(w, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        Asked &a = asked[i];
        a.geometry = xcb_get_geometry(c_, w);
        a.position = xcb_translate_coordinates(c_, w, root_, 0, 0);
        a.tree = xcb_query_tree(c_, w);
        a.attributes = xcb_get_window_attributes(c_, w);
        for (int p = 0; p < propCount; ++p)
            a.props[p] = xcb_get_property(c_, 0, w, props_[p].atom, props_[p].type, 0, props_[p].longs);
    }
    const xcb_res_query_client_ids_cookie_t pidCookie = askPids(added);

    std::vector<xcb_window_t> live;
    for (size_t i = 0; i < added.size(); ++i) {
        const Asked &a = asked[i];
        Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, a.geometry, nullptr));
        Reply<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(c_, a.position, nullptr));
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, a.tree, nullptr));
        Reply<xcb_get_window_attributes_reply_t> attr(xcb_get_window_attributes_reply(c_, a.attributes, nullptr));
        ClientInfo info;
        for (int p = 0; p < propCount; ++p) {
            Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(c_, a.props[p], nullptr));
            apply(info, p, r.get());
        }
        if (!g || !t || !tree || !attr) continue; // gone already
        info.clientPos = QPoint(t->dst_x, t->dst_y);
        info.clientSize = QSize(g->width, g->height);
        info.parent = tree->parent;
        info.offsetInParent = QPoint(g->x, g->y);
        info.border = g->border_width;
        info.depth = g->depth;
        info.mapped = attr->map_state != XCB_MAP_STATE_UNMAPPED;
        derive(info);
        info.frame = outerFrameOf(info.clientPos, info.clientSize, info.extents);
        info_.insert(added[i], info);
        lastAsked_ = XCB_NONE;
        live.push_back(added[i]);
    }
    const std::vector<Pid> pids = pidsFrom(pidCookie, added);
    for (size_t i = 0; i < added.size(); ++i) {
        auto it = info_.find(added[i]);
        if (it == info_.end()) continue;
        it->pidConfirmed = pids[i] > 0;
        // A window's own claim only groups it; nothing is ever signalled on it.
        it->pid = it->pidConfirmed ? pids[i] : it->claimedPid;
        if (it->pid <= 0) it->pid = standInPid(it->windowClass, added[i]);
    }
    scheduleDrain();

    // The frames the window manager made: their moves move the clients.
    struct FrameAsked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_query_tree_cookie_t tree;
    };
    std::vector<xcb_window_t> framed;
    std::vector<FrameAsked> frameAsked;
    for (xcb_window_t w : live) {
        const xcb_window_t parent = client(w)->parent;
        if (parent == root_ || parent == XCB_NONE) continue;
        const quint32 mask = withWatched(parent, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_change_window_attributes(c_, parent, XCB_CW_EVENT_MASK, &mask);
        clientOfParent_.insert(parent, w);
        framed.push_back(w);
        frameAsked.push_back(
            {xcb_get_window_attributes(c_, parent), xcb_get_geometry(c_, parent), xcb_query_tree(c_, parent)});
    }
    if (framed.empty()) return;
    for (size_t i = 0; i < framed.size(); ++i) {
        Reply<xcb_get_window_attributes_reply_t> attr(
            xcb_get_window_attributes_reply(c_, frameAsked[i].attributes, nullptr));
        Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, frameAsked[i].geometry, nullptr));
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, frameAsked[i].tree, nullptr));
        auto it = info_.find(framed[i]);
        if (it == info_.end()) continue;
        it->parentMapped = attr && attr->map_state != XCB_MAP_STATE_UNMAPPED;
        if (!g || !tree) continue;
        // Read after the events were selected: any later move comes as an event.
        it->parentPos = QPoint(g->x, g->y);
        it->parentBorder = g->border_width;
        it->parentOnRoot = tree->parent == root_;
        if (it->parentOnRoot) {
            positionInFrame(*it);
            it->frame = outerFrameOf(it->clientPos, it->clientSize, it->extents);
        }
    }
    scheduleDrain();
}

void Connection::readClientList() {
    // The list is rewritten for every window that comes or goes: with
    // thousands of clients, anything but hashed look-ups costs seconds.
    const std::vector<quint32> now = cardinals(root_, ewmh_._NET_CLIENT_LIST, XCB_ATOM_WINDOW, 4096);
    const QSet<xcb_window_t> listed(now.begin(), now.end());
    std::vector<xcb_window_t> removed;
    for (xcb_window_t w : clients_)
        if (!listed.contains(w)) removed.push_back(w);
    std::vector<xcb_window_t> added;
    QSet<xcb_window_t> seen;
    for (xcb_window_t w : now)
        if (!info_.contains(w) && !seen.contains(w)) {
            seen.insert(w);
            added.push_back(w);
        }

    bool struts = false;
    const QSet<xcb_window_t> gone(removed.begin(), removed.end());
    std::erase_if(stacking_, [&](xcb_window_t w) { return gone.contains(w); });
    for (xcb_window_t w : removed) {
        const ClientInfo info = info_.take(w);
        lastAsked_ = XCB_NONE;
        churn_.remove(w);
        clientOfParent_.remove(info.parent);
        struts = struts || !info.strut.empty();
        std::erase(clients_, w);
        ++clientsVersion_;
        emit clientRemoved(w, info.pid);
    }
    if (!added.empty()) fill(added);
    // Windows destroyed before the list caught up are not listed again.
    clients_.clear();
    seen.clear();
    for (xcb_window_t w : now)
        if (info_.contains(w) && !seen.contains(w)) {
            seen.insert(w);
            clients_.push_back(w);
        }
    ++clientsVersion_;
    for (xcb_window_t w : added) {
        const ClientInfo *info = client(w);
        if (!info) continue;
        struts = struts || !info->strut.empty();
        emit clientAdded(w, info->pid);
        takeFocusless(w);
    }
    if (struts) emit workAreaChanged();
}

// A client that never takes the focus (no input hint, no WM_TAKE_FOCUS, as
// xclock) can never become the active window; it counts as active when its
// window first maps, until the window manager names another.
void Connection::takeFocusless(xcb_window_t w) {
    auto it = info_.find(w);
    if (it == info_.end() || !it->mapped || it->mapSeen) return;
    it->mapSeen = true;
    const ClientInfo *info = &*it;
    if (info->acceptsInput || info->speaks(takeFocus_) || info->hidden) return;
    if (!info->types.empty() && info->types.front() != ewmh_._NET_WM_WINDOW_TYPE_NORMAL) return;
    const xcb_window_t previous = active_;
    active_ = w;
    emit activeChanged(previous, w);
}

Pid Connection::standInPid(const WindowClass &windowClass, xcb_window_t w) {
    QString key = windowClass.klass.isEmpty() ? windowClass.instance : windowClass.klass;
    if (key.isEmpty()) key = QStringLiteral("#%1").arg(w);
    if (const auto it = standInPids_.constFind(key); it != standInPids_.constEnd()) return *it;
    // The table grows with the names clients give; past its bound the rest share one.
    const Pid pid = firstStandInPid + Pid(std::min<qsizetype>(standInPids_.size(), maxStandInPids));
    if (standInPids_.size() < maxStandInPids) standInPids_.insert(key, pid);
    return pid;
}

void Connection::readStacking() {
    std::vector<quint32> order = cardinals(root_, ewmh_._NET_CLIENT_LIST_STACKING, XCB_ATOM_WINDOW, 4096);
    if (std::equal(order.begin(), order.end(), stacking_.begin(), stacking_.end())) return;
    stacking_.assign(order.begin(), order.end());
    emit stackChanged();
}

void Connection::readActive() {
    const std::vector<quint32> v = cardinals(root_, ewmh_._NET_ACTIVE_WINDOW, XCB_ATOM_WINDOW, 1);
    const xcb_window_t now = v.empty() ? XCB_NONE : v.front();
    asked_ = XCB_NONE;
    if (now == active_) return;
    const xcb_window_t previous = active_;
    active_ = now;
    emit activeChanged(previous, now);
}

void Connection::readCurrentDesktop() {
    const std::vector<quint32> v = cardinals(root_, ewmh_._NET_CURRENT_DESKTOP, XCB_ATOM_CARDINAL, 1);
    const quint32 now = v.empty() ? 0 : v.front();
    if (now == currentDesktop_) return;
    currentDesktop_ = now;
    emit currentDesktopChanged();
}

void Connection::readSupported() {
    const std::vector<quint32> atoms = cardinals(root_, ewmh_._NET_SUPPORTED, XCB_ATOM_ATOM, 1024);
    movesAndResizesAtOnce_ = std::find(atoms.begin(), atoms.end(), ewmh_._NET_MOVERESIZE_WINDOW) != atoms.end();
    const bool hiddenState = std::find(atoms.begin(), atoms.end(), ewmh_._NET_WM_STATE_HIDDEN) != atoms.end();
    if (hiddenState == hiddenStateSupported_) return;
    hiddenStateSupported_ = hiddenState;
    std::vector<xcb_window_t> changed;
    for (auto it = info_.begin(); it != info_.end(); ++it) {
        const bool wasHidden = it->hidden;
        derive(*it);
        if (it->hidden != wasHidden) changed.push_back(it.key());
    }
    // Told after the loop: a handler may end clients.
    for (xcb_window_t w : changed)
        if (const ClientInfo *info = client(w)) emit clientHiddenChanged(w, info->pid, info->hidden);
}

bool Connection::isOnCurrentDesktop(xcb_window_t w) const {
    auto it = info_.constFind(w);
    return it == info_.constEnd() || it->desktop == ClientInfo::allDesktops || it->desktop == currentDesktop_;
}

const ClientInfo *Connection::client(xcb_window_t w) const {
    if (w != XCB_NONE && w == lastAsked_) return lastAnswer_;
    auto it = info_.constFind(w);
    lastAsked_ = w;
    lastAnswer_ = it == info_.constEnd() ? nullptr : &*it;
    return lastAnswer_;
}

std::optional<ClientInfo> Connection::clientInfo(xcb_window_t w) const {
    if (const ClientInfo *info = client(w)) return *info;
    return std::nullopt;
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
    if (!isValid() || property == XCB_NONE) return {};
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, maxLength), nullptr));
    scheduleDrain();
    return values32(r.get(), type);
}

QByteArray Connection::bytes(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, quint32 maxLength) {
    if (!isValid() || property == XCB_NONE) return {};
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, maxLength / 4), nullptr));
    scheduleDrain();
    return bytes8(r.get(), XCB_ATOM_ANY);
}

xcb_res_query_client_ids_cookie_t Connection::askPids(const std::vector<xcb_window_t> &windows) {
    if (!isValid() || !resReady_ || windows.empty()) return {0};
    std::vector<xcb_res_client_id_spec_t> specs;
    specs.reserve(windows.size());
    for (xcb_window_t w : windows)
        specs.push_back({w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID});
    return xcb_res_query_client_ids(c_, quint32(specs.size()), specs.data());
}

std::vector<Pid> Connection::pidsFrom(xcb_res_query_client_ids_cookie_t cookie,
                                      const std::vector<xcb_window_t> &windows) {
    std::vector<Pid> out(windows.size(), 0);
    if (cookie.sequence == 0) return out;
    Reply<xcb_res_query_client_ids_reply_t> r(xcb_res_query_client_ids_reply(c_, cookie, nullptr));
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

std::vector<Pid> Connection::serverPids(const std::vector<xcb_window_t> &windows) {
    const xcb_res_query_client_ids_cookie_t cookie = askPids(windows);
    if (cookie.sequence == 0) return std::vector<Pid>(windows.size(), 0);
    std::vector<Pid> out = pidsFrom(cookie, windows);
    scheduleDrain();
    return out;
}

QSize Connection::screenSize() const {
    return screen_ ? QSize(screen_->width_in_pixels, screen_->height_in_pixels) : QSize();
}

QString Connection::title(xcb_window_t w) {
    if (const ClientInfo *info = client(w)) return info->title;
    const QByteArray utf8 = bytes(w, ewmh_._NET_WM_NAME, ewmh_.UTF8_STRING);
    if (!utf8.isEmpty()) return QString::fromUtf8(utf8);
    return QString::fromLatin1(bytes(w, XCB_ATOM_WM_NAME));
}

QMargins Connection::frameExtents(xcb_window_t w) {
    if (const ClientInfo *info = client(w)) return info->extents;
    return frameExtentsFromValues(cardinals(w, ewmh_._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 4), screenSize());
}

// Clients whose frame moved without an event saying where to are asked
// together.
void Connection::resolveStalePositions() {
    anyStale_ = false;
    std::vector<std::pair<xcb_window_t, xcb_translate_coordinates_cookie_t>> asked;
    for (auto it = info_.cbegin(); it != info_.cend(); ++it)
        if (it->positionStale) asked.emplace_back(it.key(), xcb_translate_coordinates(c_, it.key(), root_, 0, 0));
    if (asked.empty()) return;
    for (const auto &[w, cookie] : asked) {
        Reply<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(c_, cookie, nullptr));
        auto it = info_.find(w);
        if (it == info_.end()) continue;
        if (t) it->clientPos = QPoint(t->dst_x, t->dst_y);
        it->positionStale = false;
        it->frame = outerFrameOf(it->clientPos, it->clientSize, it->extents);
    }
    scheduleDrain();
}

std::optional<QRect> Connection::outerFrame(xcb_window_t w) {
    if (!isValid()) return std::nullopt;
    if (const ClientInfo *info = client(w)) {
        if (info->positionStale) resolveStalePositions();
        if (const ClientInfo *now = client(w)) return now->frame;
        return std::nullopt;
    }
    const xcb_get_geometry_cookie_t gc = xcb_get_geometry(c_, w);
    const xcb_translate_coordinates_cookie_t tc = xcb_translate_coordinates(c_, w, root_, 0, 0);
    const xcb_get_property_cookie_t ec = xcb_get_property(c_, 0, w, ewmh_._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 0, 4);
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, gc, nullptr));
    Reply<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(c_, tc, nullptr));
    Reply<xcb_get_property_reply_t> e(xcb_get_property_reply(c_, ec, nullptr));
    scheduleDrain();
    if (!g || !t) return std::nullopt;
    return outerFrameOf(QPoint(t->dst_x, t->dst_y), QSize(g->width, g->height),
                        frameExtentsFromValues(values32(e.get(), XCB_ATOM_CARDINAL), screenSize()));
}

bool Connection::isViewable(xcb_window_t w) const {
    const ClientInfo *info = client(w);
    return info && info->mapped && (info->parentMapped || info->parent == root_);
}

quint32 Connection::withWatched(xcb_window_t w, quint32 mask) const {
    return visibilityWatched_.contains(w) ? mask | XCB_EVENT_MASK_VISIBILITY_CHANGE : mask;
}

void Connection::watchVisibility(xcb_window_t w, bool on) {
    if (!isValid() || w == XCB_NONE || w == root_ || visibilityWatched_.contains(w) == on) return;
    if (on)
        visibilityWatched_.insert(w);
    else
        visibilityWatched_.remove(w);
    // The mask replaces this connection's earlier one on the window.
    quint32 own = 0;
    if (info_.contains(w))
        own = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    else if (clientOfParent_.contains(w))
        own = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const quint32 mask = withWatched(w, own);
    xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
    flush();
}

void Connection::activate(xcb_window_t w) {
    if (!isValid()) return;
    xcb_ewmh_request_change_active_window(&ewmh_, screenNumber_, w, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME,
                                          active_);
    asked_ = w;
    flush();
}

void Connection::moveToDesktop(xcb_window_t w, quint32 desktop) {
    if (!isValid()) return;
    xcb_ewmh_request_change_wm_desktop(&ewmh_, screenNumber_, w, desktop, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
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
    const ClientInfo *info = client(w);
    if (!info ||
        (!info->hasState(ewmh_._NET_WM_STATE_MAXIMIZED_VERT) && !info->hasState(ewmh_._NET_WM_STATE_MAXIMIZED_HORZ)))
        return;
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
    xcb_ewmh_request_moveresize_window(&ewmh_, screenNumber_, w, XCB_GRAVITY_NORTH_WEST,
                                       XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, xcb_ewmh_moveresize_window_opt_flags_t(flags),
                                       quint32(p.x()), quint32(p.y()), quint32(std::max(1, s.width())),
                                       quint32(std::max(1, s.height())));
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
