#pragma once

#include "X11Properties.h"
#include "platform/WindowElements.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <xcb/res.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

class QSocketNotifier;
class QTimer;

namespace tw::x11 {

// What a managed client window looks like to the desk: everything the desk
// reads of it, read once when it appears and kept true by its events.
struct ClientInfo {
    Pid pid = 0;               // the server's word for it, else _NET_WM_PID, else a stand-in
    bool pidConfirmed = false; // the X server named this pid (X-Resource)
    QRect frame;               // outer frame, root coordinates (outerFrame() is exact)
    bool hidden = false; // minimised (_NET_WM_STATE_HIDDEN, or WM_STATE iconic where the manager has no such state)
    quint32 desktop = allDesktops; // _NET_WM_DESKTOP
    static constexpr quint32 allDesktops = 0xffffffff;

    QString title;                     // _NET_WM_NAME, else WM_NAME
    std::vector<xcb_atom_t> types;     // _NET_WM_WINDOW_TYPE
    bool transient = false;            // WM_TRANSIENT_FOR
    std::vector<xcb_atom_t> states;    // _NET_WM_STATE
    bool iconic = false;               // WM_STATE
    QString role;                      // WM_WINDOW_ROLE
    SizeHints hints;                   // WM_NORMAL_HINTS
    QMargins extents;                  // _NET_FRAME_EXTENTS
    WindowClass windowClass;           // WM_CLASS
    bool acceptsInput = true;          // WM_HINTS
    std::vector<xcb_atom_t> protocols; // WM_PROTOCOLS
    std::vector<quint32> strut;        // _NET_WM_STRUT_PARTIAL, else _NET_WM_STRUT
    quint32 opacity = fullyOpaque;     // _NET_WM_WINDOW_OPACITY
    static constexpr quint32 fullyOpaque = 0xffffffff;
    int depth = 0; // of the client window; 32 has an alpha channel

    bool hasState(xcb_atom_t state) const { return std::find(states.begin(), states.end(), state) != states.end(); }
    bool speaks(xcb_atom_t protocol) const {
        return std::find(protocols.begin(), protocols.end(), protocol) != protocols.end();
    }
    // Hides what lies below it where a compositor draws: no alpha channel and
    // no opacity below full.
    bool opaque() const { return depth != 32 && opacity == fullyOpaque; }

private:
    friend class Connection;
    QByteArray netName, wmName;
    Pid claimedPid = 0;
    std::vector<quint32> strutPartial, strutPlain;
    QPoint clientPos; // root coordinates
    QSize clientSize;
    bool positionStale = false; // the frame moved; where to is asked when next read
    xcb_window_t parent = XCB_NONE;
    QPoint offsetInParent; // outer corner inside the parent
    int border = 0;
    QPoint parentPos;
    int parentBorder = 0;
    // The parent is a child of the root, so its moves tell where the client is.
    bool parentOnRoot = false;
    bool mapped = false, parentMapped = true;
    bool mapSeen = false; // its first map was looked at
};

// One xcb connection shared by every X11 service. It follows the window
// manager's client list and the active window, keeps a cache of what the
// desk reads of every client (kept true by PropertyNotify, ConfigureNotify,
// Map/Unmap and the client list, so reading it costs no round trip), turns X
// events into the few changes the desk reports, and hands every raw event on
// for the services that want more (hot keys, RandR, XInput).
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
    QSize screenSize() const;
    xcb_atom_t atom(const char *name);
    // Empty when the server knows no such atom.
    QString atomName(xcb_atom_t atom);
    quint8 randrFirstEvent() const { return randrFirstEvent_; }
    quint8 xinputOpcode() const { return xinputOpcode_; }

    // Global coordinates have their origin at the primary monitor's top left;
    // root coordinates at the root window's. global = root - origin().
    QPoint origin() const { return origin_; }
    void refreshOrigin();

    // Managed clients in mapping order (_NET_CLIENT_LIST) and bottom to top
    // (_NET_CLIENT_LIST_STACKING), both kept from the root's properties.
    const std::vector<xcb_window_t> &clients() const { return clients_; }
    // Changes whenever clients() does (a window added, removed or reordered).
    quint64 clientsVersion() const { return clientsVersion_; }
    const std::vector<xcb_window_t> &stacking() const { return stacking_; }
    bool isClient(xcb_window_t w) const { return info_.contains(w); }
    // The cached record of a client; null for any other window.
    const ClientInfo *client(xcb_window_t w) const;
    std::optional<ClientInfo> clientInfo(xcb_window_t w) const;
    xcb_window_t activeWindow() const { return active_; }
    // The window asked to be active last, until the manager names one: the
    // active window once the requests sent so far are carried out.
    xcb_window_t activeSoon() const { return asked_ != XCB_NONE ? asked_ : active_; }
    quint32 currentDesktop() const { return currentDesktop_; }
    // The window manager lists _NET_MOVERESIZE_WINDOW in _NET_SUPPORTED.
    bool movesAndResizesAtOnce() const { return movesAndResizesAtOnce_; }
    // On the desktop shown now (or on all of them).
    bool isOnCurrentDesktop(xcb_window_t w) const;

    // Property reads from the server; empty when absent or on error.
    std::vector<quint32> cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, quint32 maxLength = 64);
    QByteArray bytes(xcb_window_t w, xcb_atom_t property, xcb_atom_t type = XCB_ATOM_ANY, quint32 maxLength = 4096);
    // The pid of the process behind each window's client, as the X server
    // knows it from the connection (X-Resource); 0 where it knows none (a
    // remote client, a server without the extension). One round trip.
    std::vector<Pid> serverPids(const std::vector<xcb_window_t> &windows);

    // For clients these answer from the cache; other windows are asked.
    QString title(xcb_window_t w);
    QMargins frameExtents(xcb_window_t w);
    // The outer frame in root coordinates; nothing when the window is gone.
    // A client's costs a round trip only after its frame moved in a way
    // the events did not say where to (then every such client is asked at once).
    std::optional<QRect> outerFrame(xcb_window_t w);
    bool isViewable(xcb_window_t w) const;
    // Has the server tell VisibilityNotify of the window (any window, the
    // program's own included) while `on`; the events come through event().
    void watchVisibility(xcb_window_t w, bool on);

    // Requests to the window manager (as a pager, so they are honoured).
    void activate(xcb_window_t w);
    void restackAbove(xcb_window_t w);
    void iconify(xcb_window_t w);
    void moveToDesktop(xcb_window_t w, quint32 desktop);
    void removeMaximised(xcb_window_t w);
    void moveResize(xcb_window_t w, std::optional<QPoint> clientRootPos, std::optional<QSize> clientSize);
    void sendDelete(xcb_window_t w);
    // Writing can read too (xcb takes in what the server sends while it
    // waits to write), so a flush also asks for the queue to be drained.
    void flush();
    // Reading a reply can pull events off the socket into xcb's queue, where
    // the socket notifier never sees them; whoever waits for replies calls
    // this once per batch, so they are handled on the next turn of the loop.
    // Each call counts as one round trip.
    void scheduleDrain();
    // Round trips made so far (batches of replies waited for).
    quint64 roundTrips() const { return roundTrips_; }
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
    // The stacking order changed, or a client was mapped or unmapped, or its
    // opacity changed.
    void stackChanged();
    // Work area or struts changed: the visible frames of displays move.
    void workAreaChanged();
    // Every event, after the desk's own handling.
    void event(const xcb_generic_event_t *event);
    // The connection broke (the server went, or it closed ours); told once.
    void broken();

private:
    // The client properties the cache keeps.
    enum Prop {
        netName,
        wmName,
        types,
        transientFor,
        netState,
        wmState,
        role,
        normalHints,
        extents,
        netPid,
        wmClass,
        wmHints,
        protocols,
        desktop,
        strutPartial,
        strutPlain,
        opacity,
        propCount
    };
    struct PropSpec {
        xcb_atom_t atom = XCB_NONE;
        xcb_atom_t type = XCB_ATOM_ANY;
        quint32 longs = 0;
    };

    void drain(bool queuedOnly);
    void handle(const xcb_generic_event_t *e);
    void readClientList();
    void readStacking();
    void readActive();
    void readCurrentDesktop();
    void readSupported();
    void fill(const std::vector<xcb_window_t> &added);
    void apply(ClientInfo &info, int prop, const xcb_get_property_reply_t *reply);
    void readChangedProperties(bool deferredToo);
    void configured(const xcb_configure_notify_event_t *ev);
    void placeFrame(xcb_window_t w, ClientInfo &info);
    void positionInFrame(ClientInfo &info);
    void resolveStalePositions();
    void takeFocusless(xcb_window_t w);
    // The events selected on a window: its own (a client's, a frame's) and
    // visibility while watched.
    quint32 withWatched(xcb_window_t w, quint32 mask) const;
    // A client that neither the server nor its window names a pid for is an
    // application of its own, one per WM_CLASS (the window alone when it names
    // none), under a pid no process has: the kernel hands out at most 2^22, and
    // the server never confirms it, so nothing is ever signalled on it.
    Pid standInPid(const WindowClass &windowClass, xcb_window_t w);
    static constexpr Pid firstStandInPid = Pid(1) << 30;
    static constexpr qsizetype maxStandInPids = 4096;
    void derive(ClientInfo &info) const;
    xcb_res_query_client_ids_cookie_t askPids(const std::vector<xcb_window_t> &windows);
    std::vector<Pid> pidsFrom(xcb_res_query_client_ids_cookie_t cookie, const std::vector<xcb_window_t> &windows);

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
    void postDrain();
    bool stopped_ = false;
    bool brokenTold_ = false;
    // Property changes of clients seen in one drain, read together at its end
    // (window << 8 | property). A window read in more than churnReads drains
    // within a second has its further changes read on churnTimer_ only.
    QSet<quint64> changedProps_, deferredProps_;
    struct Churn {
        qint64 since = 0;
        int reads = 0;
    };
    QHash<xcb_window_t, Churn> churn_;
    QElapsedTimer sinceStart_;
    QTimer *churnTimer_ = nullptr;
    quint64 roundTrips_ = 0;
    QSocketNotifier *notifier_ = nullptr;
    QHash<QByteArray, xcb_atom_t> atoms_;
    QHash<xcb_atom_t, QString> atomNames_;
    std::array<PropSpec, propCount> props_{};
    QHash<xcb_atom_t, int> propByAtom_;
    xcb_atom_t takeFocus_ = XCB_NONE;
    std::vector<xcb_window_t> clients_;
    quint64 clientsVersion_ = 0;
    std::vector<xcb_window_t> stacking_;
    QHash<xcb_window_t, ClientInfo> info_;
    // The last client() answer: a listing asks about one window many times
    // in a row. Forgotten whenever info_ gains or loses an entry (which may
    // move the others).
    mutable xcb_window_t lastAsked_ = XCB_NONE;
    mutable const ClientInfo *lastAnswer_ = nullptr;
    QHash<xcb_window_t, xcb_window_t> clientOfParent_;
    QSet<xcb_window_t> visibilityWatched_;
    QHash<QString, Pid> standInPids_; // WM_CLASS -> stand-in pid
    bool anyStale_ = false;
    xcb_window_t active_ = XCB_NONE;
    xcb_window_t asked_ = XCB_NONE;
    quint32 currentDesktop_ = 0;
    bool movesAndResizesAtOnce_ = false;
    // The manager lists _NET_WM_STATE_HIDDEN: only that state is minimised, as
    // managers also mark windows iconic on other desktops and when shaded.
    bool hiddenStateSupported_ = false;
};

} // namespace tw::x11
