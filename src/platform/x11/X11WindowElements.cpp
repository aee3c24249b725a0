#include "X11WindowElements.h"

#include "platform/DeskMarks.h"

#include <QSet>
#include <QTimer>

#include <algorithm>

namespace tw::x11 {

namespace {

constexpr quint64 appTag = 1ULL << 32;
constexpr quint64 systemWideToken = 2ULL << 32;

const QString roleWindow = QStringLiteral("AXWindow");
const QString roleApplication = QStringLiteral("AXApplication");
const QString focusedApplication = QStringLiteral("AXFocusedApplication");
const QString mainWindow = QStringLiteral("AXMainWindow");
// The property behind ax::parkedMark: a CARDINAL, 1.
constexpr char parkedProperty[] = "_TIDEWELL_PARKED";

} // namespace

class Observer : public AXObserver {
public:
    Observer(WindowElements &owner, Pid pid, AXCallback callback)
        : owner_(owner), pid_(pid), callback_(std::move(callback)) {
        owner_.observers_.append(this);
    }
    ~Observer() override { owner_.observers_.removeOne(this); }

    AXError addNotification(const AXElement &element, const QString &name) override {
        if (element.isNull()) return AXError::illegalArgument;
        subscriptions_.insert({element.token(), name});
        return AXError::success;
    }
    AXError removeNotification(const AXElement &element, const QString &name) override {
        return subscriptions_.remove({element.token(), name}) ? AXError::success : AXError::notificationUnsupported;
    }

    Pid pid() const { return pid_; }
    bool wants(quint64 token, const QString &name) const { return subscriptions_.contains({token, name}); }
    void deliver(const QString &name, const AXElement &e) const { callback_(name, e); }

private:
    WindowElements &owner_;
    Pid pid_;
    AXCallback callback_;
    QSet<std::pair<quint64, QString>> subscriptions_;
};

WindowElements::WindowElements(Connection &connection, QObject *parent) : QObject(parent), conn_(connection) {
    connect(&conn_, &Connection::clientAdded, this,
            [this](quint32 w, Pid pid) { notify(pid, QStringLiteral("AXWindowCreated"), w); });
    connect(&conn_, &Connection::clientRemoved, this,
            [this](quint32 w, Pid pid) { notify(pid, QStringLiteral("AXUIElementDestroyed"), w); });
    connect(&conn_, &Connection::clientMoved, this,
            [this](quint32 w, Pid pid) { notify(pid, QStringLiteral("AXWindowMoved"), w); });
    connect(&conn_, &Connection::clientResized, this,
            [this](quint32 w, Pid pid) { notify(pid, QStringLiteral("AXWindowResized"), w); });
    connect(&conn_, &Connection::clientHiddenChanged, this, [this](quint32 w, Pid pid, bool hidden) {
        notify(pid, hidden ? QStringLiteral("AXWindowMiniaturized") : QStringLiteral("AXWindowDeminiaturized"), w);
    });
    connect(&conn_, &Connection::activeChanged, this, [this](quint32, quint32 now) {
        if (const ClientInfo *info = conn_.client(now))
            notify(info->pid, QStringLiteral("AXFocusedWindowChanged"), now);
    });
}

WindowElements::~WindowElements() = default;

WindowElements::Kind WindowElements::kindOf(const AXElement &e) {
    const quint64 t = e.token();
    if (t == 0) return Kind::none;
    if (t == systemWideToken) return Kind::systemWide;
    if ((t & ~0xffffffffULL) == appTag && (t & 0xffffffffULL) != 0) return Kind::application;
    if (t <= 0xffffffffULL) return Kind::window;
    return Kind::none;
}

AXElement WindowElements::applicationElement(Pid pid) {
    return pid > 0 ? AXElement(appTag | quint32(pid)) : AXElement();
}

AXElement WindowElements::systemWideElement() { return AXElement(systemWideToken); }

Pid WindowElements::pidOf(const AXElement &element) {
    switch (kindOf(element)) {
    case Kind::application:
        return Pid(element.token() & 0xffffffffULL);
    case Kind::window:
        if (const ClientInfo *info = conn_.client(xcb_window_t(element.token()))) return info->pid;
        return conn_.serverPids({xcb_window_t(element.token())}).front();
    default:
        return 0;
    }
}

xcb_window_t WindowElements::topWindowOf(Pid pid, bool visibleOnly) {
    const std::vector<xcb_window_t> &order = conn_.stacking();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const ClientInfo *info = conn_.client(*it);
        if (info && info->pid == pid && (!visibleOnly || !info->hidden)) return *it;
    }
    return XCB_NONE;
}

const std::vector<xcb_window_t> &WindowElements::clientsOf(Pid pid) {
    if (byPidVersion_ != conn_.clientsVersion()) {
        byPid_.clear();
        for (xcb_window_t w : conn_.clients())
            if (const ClientInfo *info = conn_.client(w)) byPid_[info->pid].push_back(w);
        byPidVersion_ = conn_.clientsVersion();
    }
    static const std::vector<xcb_window_t> none;
    const auto it = byPid_.find(pid);
    return it == byPid_.end() ? none : it->second;
}

bool WindowElements::isFixedSize(xcb_window_t w) {
    const ClientInfo *info = conn_.client(w);
    return info && info->hints.fixedSize();
}

AXResult WindowElements::copyAttribute(const AXElement &element, const QString &attribute) {
    if (!conn_.isValid()) return {AXError::cannotComplete, {}};
    const Kind kind = kindOf(element);
    if (kind == Kind::none) return {AXError::invalidElement, {}};

    if (kind == Kind::systemWide) {
        if (attribute == focusedApplication) {
            const ClientInfo *info = conn_.client(conn_.activeWindow());
            if (!info || info->pid <= 0) return {AXError::noValue, {}};
            return {AXError::success, applicationElement(info->pid)};
        }
        if (attribute == ax::activeSpace) return {AXError::success, QString::number(conn_.currentDesktop())};
        if (attribute == ax::parkedMark) {
            const xcb_atom_t mark = conn_.atom(parkedProperty);
            QList<AXElement> list;
            // Every client, on any desktop, at the cost of one read each.
            for (xcb_window_t w : conn_.clients())
                if (!conn_.cardinals(w, mark, XCB_ATOM_CARDINAL, 1).empty()) list.append(windowElement(w));
            return {AXError::success, list};
        }
        return {AXError::attributeUnsupported, {}};
    }

    if (kind == Kind::application) {
        const Pid pid = pidOf(element);
        if (attribute == ax::role) return {AXError::success, roleApplication};
        if (attribute == ax::windows) {
            QList<AXElement> list;
            // Windows on other virtual desktops are out of sight, as on
            // another Space; windows on every desktop count everywhere.
            for (xcb_window_t w : clientsOf(pid))
                if (conn_.isOnCurrentDesktop(w)) list.append(windowElement(w));
            return {AXError::success, list};
        }
        if (attribute == ax::focusedWindow || attribute == mainWindow) {
            xcb_window_t w = XCB_NONE;
            const ClientInfo *active = conn_.client(conn_.activeWindow());
            if (active && active->pid == pid) w = conn_.activeWindow();
            if (w == XCB_NONE) w = topWindowOf(pid, true);
            if (w == XCB_NONE) return {AXError::noValue, {}};
            return {AXError::success, windowElement(w)};
        }
        if (attribute == ax::frontmost) {
            const ClientInfo *active = conn_.client(conn_.activeWindow());
            return {AXError::success, bool(active && active->pid == pid)};
        }
        if (attribute == ax::title) {
            for (xcb_window_t w : clientsOf(pid))
                if (const ClientInfo *info = conn_.client(w); info && !info->windowClass.klass.isEmpty())
                    return {AXError::success, info->windowClass.klass};
            return {AXError::noValue, {}};
        }
        return {AXError::attributeUnsupported, {}};
    }

    const auto w = xcb_window_t(element.token());
    if (attribute == ax::position || attribute == ax::size) {
        std::optional<QRect> f = conn_.outerFrame(w);
        if (!f) return {AXError::invalidElement, {}};
        if (attribute == ax::size) return {AXError::success, QSizeF(f->size())};
        return {AXError::success, QPointF(f->topLeft() - conn_.origin())};
    }
    const ClientInfo *info = conn_.client(w);
    if (!info) return {AXError::invalidElement, {}};
    if (attribute == ax::role) return {AXError::success, roleWindow};
    if (attribute == ax::title) return {AXError::success, info->title};
    if (attribute == ax::subrole) {
        QStringList names;
        for (xcb_atom_t a : info->types)
            if (const QString name = conn_.atomName(a); !name.isEmpty()) names.append(name);
        return {AXError::success, subroleForTypes(names, info->transient)};
    }
    if (attribute == ax::minimized) return {AXError::success, info->hidden};
    if (attribute == ax::fullScreen) return {AXError::success, info->hasState(conn_.ewmh()->_NET_WM_STATE_FULLSCREEN)};
    if (attribute == ax::main || attribute == ax::focused) return {AXError::success, conn_.activeWindow() == w};
    if (attribute == ax::identifier) {
        if (info->role.isEmpty()) return {AXError::noValue, {}};
        return {AXError::success, info->role};
    }
    if (attribute == ax::resizeIncrement) {
        // Terminals and the like size in character cells; a step of 1 is no step.
        const QSize step = info->hints.increment;
        if (step.width() <= 1 && step.height() <= 1) return {AXError::noValue, {}};
        return {AXError::success, QSizeF(step)};
    }
    if (attribute == ax::resizeBase) {
        const QSize step = info->hints.increment;
        if (step.width() <= 1 && step.height() <= 1) return {AXError::noValue, {}};
        // Without a base or minimum size, steps count from nothing (ICCCM).
        const QSize base = info->hints.base.expandedTo(QSize(0, 0));
        return {AXError::success, QSizeF(base.grownBy(info->extents))};
    }
    return {AXError::attributeUnsupported, {}};
}

AXError WindowElements::setAttribute(const AXElement &element, const QString &attribute, const AXValue &value) {
    if (!conn_.isValid()) return AXError::cannotComplete;
    const Kind kind = kindOf(element);
    if (kind == Kind::application) {
        if (attribute != ax::frontmost) return AXError::attributeUnsupported;
        const bool *on = std::get_if<bool>(&value);
        if (!on) return AXError::illegalArgument;
        if (!*on) return AXError::success;
        xcb_window_t w = topWindowOf(pidOf(element), true);
        if (w == XCB_NONE) w = topWindowOf(pidOf(element), false);
        if (w == XCB_NONE) return AXError::cannotComplete;
        conn_.activate(w);
        return AXError::success;
    }
    if (kind != Kind::window) return kind == Kind::none ? AXError::invalidElement : AXError::attributeUnsupported;

    const auto w = xcb_window_t(element.token());
    const ClientInfo *info = conn_.client(w);
    if (!info) return AXError::invalidElement;
    if (attribute == ax::position) {
        const QPointF *p = std::get_if<QPointF>(&value);
        if (!p) return AXError::illegalArgument;
        // North-west gravity: the window manager puts the frame's top-left
        // corner there, whatever border the client had before it was framed.
        const std::optional<QPoint> outer = clientPosition(*p, conn_.origin(), QMargins());
        if (!outer) return AXError::illegalArgument;
        conn_.removeMaximised(w);
        conn_.moveResize(w, *outer, std::nullopt);
        return AXError::success;
    }
    if (attribute == ax::size) {
        const QSizeF *s = std::get_if<QSizeF>(&value);
        if (!s) return AXError::illegalArgument;
        const QMargins ext = conn_.frameExtents(w);
        const std::optional<QSize> client = clientSize(*s, ext);
        if (!client) return AXError::illegalArgument;
        if (isFixedSize(w)) return AXError::attributeUnsupported;
        conn_.removeMaximised(w);
        conn_.moveResize(w, std::nullopt, *client);
        return AXError::success;
    }
    if (attribute == ax::frame) {
        const QRectF *r = std::get_if<QRectF>(&value);
        if (!r) return AXError::illegalArgument;
        const QMargins ext = conn_.frameExtents(w);
        // North-west gravity, as for a move: the frame's corner goes there.
        const std::optional<QPoint> outer = clientPosition(r->topLeft(), conn_.origin(), QMargins());
        const std::optional<QSize> size = clientSize(r->size(), ext);
        if (!outer || !size) return AXError::illegalArgument;
        if (isFixedSize(w)) return AXError::attributeUnsupported;
        conn_.removeMaximised(w);
        // One _NET_MOVERESIZE_WINDOW with both: a size-only request first
        // would have the manager pull a half-hidden window on screen.
        conn_.moveResize(w, *outer, *size);
        return AXError::success;
    }
    if (attribute == ax::minimized) {
        const bool *on = std::get_if<bool>(&value);
        if (!on) return AXError::illegalArgument;
        if (*on) {
            showing_.erase(w);
            conn_.iconify(w);
        } else if (info->hidden) {
            show(w);
        }
        return AXError::success;
    }
    if (attribute == ax::main || attribute == ax::focused) {
        const bool *on = std::get_if<bool>(&value);
        if (!on) return AXError::illegalArgument;
        if (*on) conn_.activate(w);
        return AXError::success;
    }
    if (attribute == ax::parkedMark) {
        const bool *on = std::get_if<bool>(&value);
        if (!on) return AXError::illegalArgument;
        const xcb_atom_t mark = conn_.atom(parkedProperty);
        if (*on) {
            const quint32 one = 1;
            xcb_change_property(conn_.xcb(), XCB_PROP_MODE_REPLACE, w, mark, XCB_ATOM_CARDINAL, 32, 1, &one);
        } else {
            xcb_delete_property(conn_.xcb(), w, mark);
        }
        conn_.flush();
        return AXError::success;
    }
    return AXError::attributeUnsupported;
}

void WindowElements::show(xcb_window_t w) {
    if (showsByActivating_) {
        showByActivating(w);
        return;
    }
    // Asked as a pager, so the focus stays where it is (activating would
    // move it to the window).
    xcb_ewmh_request_change_wm_state(conn_.ewmh(), conn_.screenNumber(), w, XCB_EWMH_WM_STATE_REMOVE,
                                     conn_.ewmh()->_NET_WM_STATE_HIDDEN, XCB_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    conn_.flush();
    // Some managers (Mutter) take _NET_WM_STATE_HIDDEN for theirs alone and
    // keep the window minimised; only activating it brings it back there.
    showing_.insert(w);
    QTimer::singleShot(showCheck, this, [this, w] {
        if (!showing_.erase(w)) return;
        const ClientInfo *info = conn_.client(w);
        if (!info || !info->hidden) return;
        showsByActivating_ = true;
        showByActivating(w);
    });
}

void WindowElements::showByActivating(xcb_window_t w) {
    const ClientInfo *info = conn_.client(w);
    if (!info) return;
    const xcb_window_t before = conn_.activeSoon();
    // Activating a window on another desktop would show that desktop: it
    // comes here for the moment it takes and goes back.
    const bool away = !conn_.isOnCurrentDesktop(w);
    const quint32 desktop = info->desktop;
    if (away) conn_.moveToDesktop(w, conn_.currentDesktop());
    conn_.activate(w);
    if (away) conn_.moveToDesktop(w, desktop);
    // The focus goes back where it was (or was going).
    if (before != XCB_NONE && before != w && conn_.isClient(before)) conn_.activate(before);
}

std::variant<bool, AXError> WindowElements::isSettable(const AXElement &element, const QString &attribute) {
    if (!conn_.isValid()) return AXError::cannotComplete;
    switch (kindOf(element)) {
    case Kind::none:
        return AXError::invalidElement;
    case Kind::systemWide:
        return false;
    case Kind::application:
        return attribute == ax::frontmost;
    case Kind::window:
        break;
    }
    const auto w = xcb_window_t(element.token());
    if (!conn_.isClient(w)) return AXError::invalidElement;
    if (attribute == ax::size || attribute == ax::frame) return !isFixedSize(w);
    if (attribute == ax::position || attribute == ax::minimized || attribute == ax::main || attribute == ax::focused)
        return true;
    if (attribute == ax::title || attribute == ax::role || attribute == ax::subrole || attribute == ax::fullScreen ||
        attribute == ax::identifier)
        return false;
    return AXError::attributeUnsupported;
}

AXError WindowElements::performAction(const AXElement &element, const QString &action) {
    if (!conn_.isValid()) return AXError::cannotComplete;
    if (kindOf(element) != Kind::window) return AXError::actionUnsupported;
    const auto w = xcb_window_t(element.token());
    if (!conn_.isClient(w)) return AXError::invalidElement;
    if (action != ax::raiseAction) return AXError::actionUnsupported;
    conn_.restackAbove(w);
    return AXError::success;
}

WindowNumber WindowElements::windowNumber(const AXElement &element) {
    return kindOf(element) == Kind::window ? WindowNumber(element.token()) : 0;
}

void WindowElements::setMessagingTimeout(const AXElement &, double) {
    // Every call is answered by the X server, not by the application.
}

bool WindowElements::isProcessTrusted(bool) { return true; }

std::unique_ptr<AXObserver> WindowElements::createObserver(Pid pid, AXCallback callback) {
    if (pid <= 0 || !callback || !conn_.isValid()) return nullptr;
    return std::make_unique<Observer>(*this, pid, std::move(callback));
}

void WindowElements::notify(Pid pid, const QString &name, xcb_window_t w) {
    if (pid <= 0) return;
    const AXElement window = windowElement(w);
    const quint64 app = applicationElement(pid).token();
    // A callback may drop observers (its own included).
    const QList<Observer *> snapshot = observers_;
    for (Observer *o : snapshot) {
        if (!observers_.contains(o) || o->pid() != pid) continue;
        if (o->wants(app, name) || o->wants(window.token(), name)) o->deliver(name, window);
    }
}

} // namespace tw::x11
