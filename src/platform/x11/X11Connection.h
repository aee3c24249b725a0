#pragma once

#include "platform/WindowElements.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

class QSocketNotifier;

namespace tw::x11 {

// What a managed client window looks like to the desk.
struct ClientInfo {
    Pid pid = 0;                   // the server's word for it, else _NET_WM_PID
    bool pidConfirmed = false;     // the X server named this pid (X-Resource)
    QRect frame;                   // outer frame, root coordinates
    bool hidden = false;           // minimised (_NET_WM_STATE_HIDDEN or WM_STATE iconic)
    quint32 desktop = allDesktops; // _NET_WM_DESKTOP
    static constexpr quint32 allDesktops = 0xffffffff;
};

// One xcb connection shared by every X11 service. It follows the window
// manager's client list and the active window, selects events on every
// client, turns X events into the few changes the desk reports, and hands
// every raw event on for the services that want more (hot keys, RandR,
// XInput).
class Connection : public QObject {
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit Connection(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~Connection() override;

    // False when the server could not be reached or the connection broke.
    bool isValid() const;
    QByteArray displayName() const { return displayName_; }

    xcb_connection_t *xcb() const { return c_; }
    xcb_ewmh_connection_t *ewmh() { return &ewmh_; }
    xcb_window_t root() const { return root_; }
    int screenNumber() const { return screenNumber_; }
    xcb_screen_t *screen() const { return screen_; }
    xcb_atom_t atom(const char *name);
    // Empty when the server knows no such atom.
    QString atomName(xcb_atom_t atom);
    quint8 randrFirstEvent() const { return randrFirstEvent_; }
    quint8 xinputOpcode() const { return xinputOpcode_; }

    // Global coordinates have their origin at the primary monitor's top left;
    // root coordinates at the root window's. global = root - origin().
    QPoint origin() const { return origin_; }
    void refreshOrigin();

    // Managed clients in mapping order (_NET_CLIENT_LIST) and bottom to top.
    const std::vector<xcb_window_t> &clients() const { return clients_; }
    std::vector<xcb_window_t> stacking();
    bool isClient(xcb_window_t w) const { return info_.contains(w); }
    std::optional<ClientInfo> clientInfo(xcb_window_t w) const;
    xcb_window_t activeWindow() const { return active_; }
    quint32 currentDesktop() const { return currentDesktop_; }
    // On the desktop shown now (or on all of them).
    bool isOnCurrentDesktop(xcb_window_t w) const;

    // Property reads; empty when absent or on error.
    std::vector<quint32> cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, quint32 maxLength = 64);
    QByteArray bytes(xcb_window_t w, xcb_atom_t property, xcb_atom_t type = XCB_ATOM_ANY, quint32 maxLength = 4096);
    Pid readPid(xcb_window_t w);
    // The pid of the process behind each window's client, as the X server
    // knows it from the connection (X-Resource); 0 where it knows none (a
    // remote client, a server without the extension). One round trip.
    std::vector<Pid> serverPids(const std::vector<xcb_window_t> &windows);
    QSize screenSize() const;
    QString title(xcb_window_t w);
    QMargins frameExtents(xcb_window_t w);
    // The outer frame in root coordinates; nothing when the window is gone.
    std::optional<QRect> outerFrame(xcb_window_t w);
    bool readHidden(xcb_window_t w);
    bool hasState(xcb_window_t w, xcb_atom_t state);
    std::vector<xcb_atom_t> windowTypes(xcb_window_t w);
    bool isViewable(xcb_window_t w);
    bool exists(xcb_window_t w);
    bool supportsDelete(xcb_window_t w);

    // Requests to the window manager (as a pager, so they are honoured).
    void activate(xcb_window_t w);
    void restackAbove(xcb_window_t w);
    void iconify(xcb_window_t w);
    void removeMaximised(xcb_window_t w);
    void moveResize(xcb_window_t w, std::optional<QPoint> clientRootPos, std::optional<QSize> clientSize);
    void sendDelete(xcb_window_t w);
    void flush();
    // Reading a reply can pull events off the socket into xcb's queue, where
    // the socket notifier never sees them; whoever reads replies calls this
    // so they are handled on the next turn of the loop.
    void scheduleDrain();
    // Stops reading events (for shutting down): nothing more is reported.
    void stopEvents();

signals:
    void clientAdded(quint32 window, tw::Pid pid);
    void clientRemoved(quint32 window, tw::Pid pid);
    void clientMoved(quint32 window, tw::Pid pid);
    void clientResized(quint32 window, tw::Pid pid);
    void clientHiddenChanged(quint32 window, tw::Pid pid, bool hidden);
    void activeChanged(quint32 previous, quint32 now);
    void currentDesktopChanged();
    // Work area or struts changed: the visible frames of displays move.
    void workAreaChanged();
    // Every event, after the desk's own handling.
    void event(const xcb_generic_event_t *event);

private:
    void drain(bool queuedOnly);
    void handle(const xcb_generic_event_t *e);
    void readClientList();
    void readActive();
    void updateFrame(xcb_window_t w);
    void updateHidden(xcb_window_t w);
    quint32 readDesktop(xcb_window_t w);
    void readCurrentDesktop();

    QByteArray displayName_;
    xcb_connection_t *c_ = nullptr;
    xcb_ewmh_connection_t ewmh_{};
    bool ewmhReady_ = false;
    xcb_screen_t *screen_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    int screenNumber_ = 0;
    quint8 randrFirstEvent_ = 0;
    quint8 xinputOpcode_ = 0;
    bool resReady_ = false;
    QPoint origin_;
    bool drainPosted_ = false;
    bool stopped_ = false;
    QSocketNotifier *notifier_ = nullptr;
    QHash<QByteArray, xcb_atom_t> atoms_;
    QHash<xcb_atom_t, QString> atomNames_;
    std::vector<xcb_window_t> clients_;
    QHash<xcb_window_t, ClientInfo> info_;
    xcb_window_t active_ = XCB_NONE;
    quint32 currentDesktop_ = 0;
};

} // namespace tw::x11
