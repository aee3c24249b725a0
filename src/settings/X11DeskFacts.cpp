#include "X11DeskFacts.h"

#include "platform/Settings.h"
#include "tiling/SystemHints.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace tw {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return r ? r->atom : XCB_NONE;
}

xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4) return XCB_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
}

} // namespace

X11DeskFacts::X11DeskFacts(const QByteArray &display, const Settings *settings) : settings_(settings) {
    connection_ = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen_);
}

void X11DeskFacts::watchBus(const QDBusConnection &bus) {
    const QString name = QStringLiteral("org.kde.StatusNotifierWatcher");
    busWatcher_ = std::make_unique<QDBusServiceWatcher>(name, bus, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(
        busWatcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, busWatcher_.get(),
        [this](const QString &, const QString &, const QString &owner) { notifierWatcher_ = !owner.isEmpty(); });
    // Whether one is there already: asked once, answered whenever the bus replies.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << name;
    auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(ask), busWatcher_.get());
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, busWatcher_.get(),
                     [this](QDBusPendingCallWatcher *call) {
                         const QDBusPendingReply<bool> reply = *call;
                         if (reply.isValid()) notifierWatcher_ = notifierWatcher_ || reply.value();
                         call->deleteLater();
                     });
}

X11DeskFacts::~X11DeskFacts() {
    if (connection_) xcb_disconnect(connection_);
}

bool X11DeskFacts::selectionOwned(const char *prefix) {
    const QByteArray name = QByteArray(prefix) + QByteArray::number(screen_);
    const xcb_atom_t selection = atom(connection_, name.constData());
    if (selection == XCB_NONE) return false;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

DeskFacts X11DeskFacts::gather() {
    DeskFacts facts;
    facts.edgeTiling = settings_ && systemEdgeTiling(*settings_);
    facts.wayland = waylandSession(QProcessEnvironment::systemEnvironment());
    if (!connection_ || xcb_connection_has_error(connection_)) return facts;

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; it.rem && i < screen_; ++i)
        xcb_screen_next(&it);
    if (!it.rem) return facts;
    // The window manager names a window of its own on the root, and that
    // window names itself (a stale property from one that quit does not).
    const xcb_atom_t check = atom(connection_, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t wm = check == XCB_NONE ? XCB_NONE : windowProperty(connection_, it.data->root, check);
    facts.windowManager = wm != XCB_NONE && windowProperty(connection_, wm, check) == wm;
    facts.compositing = selectionOwned("_NET_WM_CM_S");
    facts.trayHost = selectionOwned("_NET_SYSTEM_TRAY_S");
    facts.trayHost = facts.trayHost || notifierWatcher_;
    return facts;
}

} // namespace tw
