#pragma once

// The simulated desk: a deterministic stand-in for every platform service,
// driven by a ManualClock. Tests build one SimDesk, hand desk.platform() to the
// code under test, script applications, windows, displays and faults through
// the methods below, and assert on desk.records().
//
// Delivery: everything the real desk delivers on the main loop (workspace
// notifications, observer callbacks, display reconfiguration, hot-key presses,
// global mouse events, preference changes) is posted with clock().post(), so it
// arrives only when the test turns the loop (clock().runUntilIdle() or
// advance()). State changes themselves take effect at once.
//
// Elements: application, window and system-wide elements are distinct tokens;
// an element's hash() stays the same for its life. Elements of closed windows
// and quit applications stay valid handles but every call on them answers
// invalidElement.

#include "platform/Platform.h"
#include "platform/sim/ManualClock.h"

#include <QHash>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringList>
#include <QUrl>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QTemporaryDir;

namespace tw::sim {

class SimElements;
class SimWindowServer;
class SimWorkspace;
class SimDisplays;
class SimHotKeys;
class SimInput;
class SimFeedback;
class SimPanels;
class SimLoginItems;
class SimFrameTicker;
class SimWindowCover;
struct ObserverState;

// How an application answers a write of "AXFrontmost" = true.
enum class FrontmostBehaviour {
    comesForward, // becomes the frontmost application
    staysBehind,  // the write succeeds but nothing happens
    writeFails,   // the write answers AXError::cannotComplete
};

// A failing call: the call waits `takes` on the clock (clock().elapse, as a
// blocking call would) and then answers `error`.
struct Failure {
    AXError error = AXError::cannotComplete;
    Millis takes{0};
};

struct AppSpec {
    QString bundleID{}; // empty: the application has none
    QString name{};     // localized name; empty: none
    ActivationPolicy policy = ActivationPolicy::regular;
    QString bundlePath{}; // empty: "/Applications/<name>.app" (none without a name)
    // Launch date this long before now; nullopt: the application has no launch date.
    std::optional<Millis> launchedAgo = std::chrono::hours(1);
    bool hidden = false;
    bool electron = false; // its bundle holds "Contents/Frameworks/Electron Framework.framework"

    // Behaviour and faults; may be changed later through SimDesk::app(pid).
    std::optional<bool> enhancedUI = false; // "AXEnhancedUserInterface"; nullopt: attribute unsupported
    FrontmostBehaviour frontmost = FrontmostBehaviour::comesForward;
    bool observerFails = false; // createObserver answers nullptr
    bool refusesQuit = false;   // terminate() is accepted but the application keeps running
    bool quitFails = false;     // terminate() answers false; the application stays
    Millis quitDelay{0};        // time from an accepted terminate() to the application being gone
    // Hung: every call to any of its elements waits out the messaging timeout
    // (the element's, else the system-wide one, else 6 s) and fails with cannotComplete.
    bool hung = false;
};

struct App : AppSpec {
    Pid pid = 0;
    AXElement element{}; // the application element
    std::optional<QDateTime> launchDate{};
    bool terminated = false;
    AXElement focusedWindow{}; // null: none
};

// The window number is assigned by the desk unless given.
constexpr WindowNumber autoNumber = 0xFFFFFFFFu;

struct WindowSpec {
    QString title{};
    QRectF frame{100, 100, 800, 600};
    QString subrole = ax::standardWindow; // empty: "AXSubrole" has no value
    QString identifier{};                 // "AXIdentifier"; empty: no value
    WindowNumber number = autoNumber;     // 0: the window has no number (and no window-server entry)
    int layer = 0;
    bool minimized = false;
    bool fullScreen = false;
    bool otherSpace = false; // on another desktop: not on screen
    bool inAXWindows = true; // false: a sheet or popover the app's "AXWindows" leaves out

    // Constraints and faults; may be changed later through SimDesk::window(element).
    QSizeF minSize{0, 0};
    QSizeF maxSize{1e6, 1e6};
    QSizeF sizeStep{0, 0}; // character cells: width = sizeBase.width + n * sizeStep.width (0 = free)
    QSizeF sizeBase{0, 0};
    bool fixedSize = false;      // "AXSize" is not settable; writes fail with attributeUnsupported
    bool ignoresMoves = false;   // "AXPosition" writes succeed but change nothing
    bool ignoresResizes = false; // "AXSize" writes succeed but change nothing
    Millis frameDelay{0};        // each frame write takes effect this long after it was made
    // Size writes are clamped to [minSize, maxSize], then rounded down to the size steps.
    // A full-screen window ignores frame writes.
};

struct Window : WindowSpec {
    AXElement element{};
    Pid pid = 0;
    bool closed = false;
    QRectF frameBeforeFullScreen{};
};

// An application the desk can launch by bundle id.
struct Installable {
    AppSpec app{};
    Millis launchDelay{0};       // from launch() to the application running
    QList<WindowSpec> windows{}; // empty: the application never shows a window
    Millis windowDelay{0};       // from running to its windows appearing
};

// What the program asked of the desk, for assertions. Times are monotonic.
struct Records {
    struct Write {
        AXElement element{};
        Pid pid = 0;
        QString attribute{};
        AXValue value{};
        AXError result = AXError::success;
        Millis at{0};
    };
    struct Action {
        AXElement element{};
        Pid pid = 0;
        QString action{};
        Millis at{0};
    };
    struct HotKey {
        quint32 id = 0;
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        bool accepted = false;
        Millis at{0};
    };
    struct Observer {
        Pid pid = 0;
        bool created = false;
        Millis at{0};
    };
    struct Launch {
        QString bundleID{};
        QStringList arguments{};
        bool accepted = false;
        Millis at{0};
        bool background = false; // asked not to take the focus
    };
    struct Request { // activate, hide, unhide, terminate
        Pid pid = 0;
        Millis at{0};
    };

    QList<Write> writes{};   // every setAttribute, in order
    QList<Action> actions{}; // every performAction ("AXRaise", ...)
    QList<HotKey> hotKeyRegistrations{};
    QList<quint32> hotKeyUnregistrations{};
    QList<Observer> observers{}; // every createObserver
    QList<Launch> launches{};
    QList<Request> activations{}, hides{}, unhides{}, terminations{};
    QList<QUrl> openedUrls{};
    QList<QPointF> warps{};
    // The gesture tap: made, removed and enabled again; every delivered event's answer.
    int gestureTapsMade = 0;
    int gestureTapsRemoved = 0;
    int gestureTapsEnabled = 0;
    struct Gesture {
        GestureEvent event{};
        bool swallowed = false;
        Millis at{0};
    };
    QList<Gesture> gestures{};
    int tickerStarts = 0; // frame tickers started
    int frames = 0;       // frames delivered
    QList<double> messagingTimeouts{};
    // Every call that waited out a hung application's messaging timeout, with
    // the clock's turn it blocked.
    struct Stall {
        Pid pid = 0;
        Millis took{0};
        quint64 turn = 0;
    };
    QList<Stall> stalls{};
    int beeps = 0;
    QStringList sounds{};
    int haptics = 0;
    QStringList announcements{};
    int trustPrompts = 0;
    QHash<Pid, int> reads{}; // copyAttribute calls on an application's elements
    QHash<Pid, int> calls{}; // every call (read, write, settable, action) on an application's elements

    // Writes of one attribute ("" = any) to one element.
    QList<Write> writesTo(const AXElement &element, const QString &attribute = {}) const;
    // "AXPosition", "AXSize" and "AXFrame" writes to a window.
    QList<Write> frameWrites(const AXElement &window) const;
    // "AXRaise" actions on a window.
    int raises(const AXElement &window) const;
    // Values written to an application's "AXEnhancedUserInterface", in order.
    QList<bool> enhancedUIWrites(Pid pid) const;
};

class SimDesk {
public:
    // appDataDir empty: the desk makes a temporary folder and removes it at the end.
    explicit SimDesk(const QString &appDataDir = {});
    ~SimDesk();
    SimDesk(const SimDesk &) = delete;
    SimDesk &operator=(const SimDesk &) = delete;

    // Services.
    Platform platform();
    // This program's pid on the simulated desk: past the kernel's highest pid.
    static constexpr Pid selfPid = (1 << 22) + 1;
    ManualClock &clock() { return clock_; }
    WindowElements *elements();
    WindowServer *windowServer();
    Workspace *workspace();
    Displays *displays();
    HotKeys *hotKeys();
    Input *input();
    Feedback *feedback();
    Settings *settings();
    SimPanels *panels();         // overlay panels made so far, with their state
    SimLoginItems *loginItems(); // the login item as the desk holds it
    FrameTicker *frameTicker();
    SimWindowCover *windowCover(); // which of the program's windows are covered
    QString appDataDir() const { return appDataDir_; }

    // ----- Applications -----
    // Adds a running application (no launch notification: it was there before). It does
    // not become frontmost: activateApp or focusWindow does that.
    Pid addApp(const AppSpec &spec);
    // Adds the Dock ("com.apple.dock", prohibited activation policy).
    Pid addDock();
    // The application's state; valid for quit applications too, and the reference stays
    // valid for the desk's life. Fault fields may be changed directly.
    App &app(Pid pid);
    const App *findApp(Pid pid) const;
    std::optional<Pid> pidOf(const QString &bundleID) const; // a running application
    AXElement appElement(Pid pid) const;
    std::optional<Pid> frontmost() const;
    // As the user or the application itself would do; each posts its workspace notification.
    // A running application appears now (launch date now), with the launch notification;
    // it does not become frontmost.
    Pid launchApp(const AppSpec &spec);
    void quitApp(Pid pid);     // the application is gone now
    void activateApp(Pid pid); // becomes frontmost, its windows come to the front
    void hideApp(Pid pid);
    void unhideApp(Pid pid);
    // Applications that Workspace::launch() can start: after launchDelay the application
    // runs (launch notification) and becomes frontmost; windowDelay later its windows appear.
    // Launching a running application activates it and, when it has no window left, opens
    // its catalogue windows again windowDelay later; an unknown bundle id is refused.
    // Workspace::launchInBackground does the same without making anything frontmost.
    void addInstallable(const Installable &entry);

    // ----- Windows -----
    // The new window comes to the front and becomes its application's focused window;
    // observers hear "AXWindowCreated" (and "AXFocusedWindowChanged").
    AXElement addWindow(Pid pid, const WindowSpec &spec = {});
    // The window's state; valid after it closed, and the reference stays valid for the
    // desk's life. Fault fields may be changed directly.
    Window &window(const AXElement &element);
    const Window *findWindow(const AXElement &element) const; // nullptr when not a window
    // An application's windows, front to back (closed ones left out).
    QList<AXElement> windowsOf(Pid pid) const;
    std::optional<AXElement> windowByNumber(WindowNumber number) const;
    QRectF frameOf(const AXElement &window) const { return const_cast<SimDesk *>(this)->window(window).frame; }
    void closeWindow(const AXElement &window); // "AXUIElementDestroyed"
    // The user moves or resizes the window; no constraints apply. "AXWindowMoved"/"AXWindowResized".
    void moveWindow(const AXElement &window, const QRectF &frame);
    void setTitle(const AXElement &window, const QString &title); // "AXTitleChanged"
    void setMinimized(const AXElement &window, bool minimized);   // "AXWindowMiniaturized"/"...Deminiaturized"
    void setFullScreen(const AXElement &window, bool fullScreen);
    // Its application becomes frontmost and the window focused and frontmost.
    void focusWindow(const AXElement &window);
    // Delivers any notification to the observers of an application registered for it.
    void postNotification(Pid pid, const QString &name, const AXElement &element = {});

    // ----- Faults -----
    // Reads of an attribute of an element fail; attribute "" fails every read of the element.
    void failAttribute(const AXElement &element, const QString &attribute, Failure failure = {});
    // Shorthand: the application's "AXWindows" read fails.
    void failWindowList(Pid pid, Millis takes, AXError error = AXError::cannotComplete);
    void failWrite(const AXElement &element, const QString &attribute, AXError error = AXError::cannotComplete);
    void failSettable(const AXElement &element, const QString &attribute, AXError error = AXError::cannotComplete);
    // Removes the element's read, write and settable failures ("" = all of that element).
    void clearFailures(const AXElement &element, const QString &attribute = {});

    // ----- Trust -----
    void setTrusted(bool trusted) { trusted_ = trusted; }

    // As an X desk whose window manager takes a move and a resize in one request.
    void setFramesInOneWrite(bool oneWrite) { framesInOneWrite_ = oneWrite; }
    bool framesInOneWrite() const { return framesInOneWrite_; }

    // ----- Window server -----
    // An entry of another kind (menu bar, desktop picture, ...) in front of everything
    // of its layer. Desktop elements are left out by option 16.
    void addServerEntry(const WindowServerEntry &entry, bool desktopElement = false);
    void setWindowListAvailable(bool available) { windowListAvailable_ = available; }

    // ----- Workspace events -----
    void switchSpace();                  // activeSpaceDidChange
    void machineSleeps();                // willSleep
    void machineWakes(Millis asleepFor); // the clock sleeps that long, then didWake
    void unlockScreen();                 // screensDidUnlock
    void sessionBecomesActive();         // sessionDidBecomeActive
    void addFile(const QString &path);   // Workspace::fileExists answers true for it

    // ----- Displays -----
    // The desk starts with one screen (id 1, 1920x1080, menu bar 25 high). Primary first.
    void setScreens(const QList<Screen> &screens);
    void addScreen(const Screen &screen);
    void removeScreen(quint32 displayId);
    void changeScreen(const Screen &screen); // same displayId, new values
    // The listing changes but no reconfiguration is told: one whose callback comes late.
    void setScreensUntold(const QList<Screen> &screens) { screens_ = screens; }
    QList<Screen> screens() const { return screens_; }
    // A window manager that keeps at least this share of a window's width on
    // its screen whatever the program asks (openbox keeps a tenth); 0, the
    // default: windows go wherever they are put.
    void setKeptOnScreen(double share) { keptOnScreen_ = share; }
    // The desktop picture of a screen (none until set).
    void setDesktopPicture(quint32 displayId, const QUrl &picture) { pictures_[displayId] = picture; }

    // ----- Hot keys -----
    void holdElsewhere(quint32 keyCode, quint32 modifiers); // another program holds the combination
    void releaseElsewhere(quint32 keyCode, quint32 modifiers);
    // Presses a registered hot key; false when nothing is registered under it.
    bool pressHotKey(quint32 id);
    bool pressCombination(quint32 keyCode, quint32 modifiers);
    // id -> (keyCode, modifiers) of the current registrations.
    QMap<quint32, QPair<quint32, quint32>> registeredHotKeys() const { return hotKeys_; }

    // ----- Input -----
    void setPointer(const QPointF &location) { pointer_ = location; }
    void setPressedButtons(quint32 buttons) { buttons_ = buttons; }
    void setModifierFlags(quint32 flags) { modifierFlags_ = flags; }
    // The global monitor sees the event (posted); the pointer moves to its location and
    // the idle time starts again.
    void sendMouseEvent(const MouseEvent &event);
    void setIdle(Millis idle); // time since the last input event, as of now
    // Whether the next makeGestureTap succeeds.
    void setGestureTapAvailable(bool available) { gestureTapAvailable_ = available; }
    bool hasGestureTap() const { return bool(gestureHandler_); }
    bool gestureTapEnabled() const { return gestureTapEnabled_; }
    // The tap sees the event (posted); a disabled tap or none lets it pass. The
    // answer is in records().gestures.
    void sendGesture(const GestureEvent &event);
    // The system turns the tap off, as after a slow callback, and says so to it.
    void disableGestureTap(GestureEvent::Kind notice = GestureEvent::Kind::tapDisabledByTimeout);

    // ----- Frames -----
    // Media time: the clock's monotonic time plus whatever frame() added beyond whole milliseconds.
    double mediaTime() const;
    bool tickerRunning() const { return bool(onFrame_); }
    // Whether the next frame ticker can start (a desk without a screen cannot).
    void setFrameTickerAvailable(bool available) { tickerAvailable_ = available; }
    // One display frame `seconds` long: the clock and the media time move on, then the
    // running ticker, if any, is called.
    void frame(double seconds = 1.0 / 120);
    // Frames until the ticker stops, at most `limit`; the number delivered.
    int framesUntilStill(double seconds = 1.0 / 120, int limit = 2000);

    // ----- Feedback and appearance -----
    void setReduceMotion(bool on);
    void setIncreaseContrast(bool on);
    void setAppearance(Appearance appearance);

    // ----- Records -----
    const Records &records() const { return records_; }
    void clearRecords() { records_ = {}; }

private:
    friend class SimElements;
    friend class SimWindowServer;
    friend class SimWorkspace;
    friend class SimDisplays;
    friend class SimHotKeys;
    friend class SimInput;
    friend class SimFeedback;
    friend class SimFrameTicker;

    struct ServerItem {
        quint64 token = 0; // a window's element token, or an extra entry's own
        std::optional<WindowServerEntry> extra;
        bool desktopElement = false;
    };

    // AX side (SimElements.cpp)
    struct Target { // what an element names; app and window are null when unknown
        Pid pid = 0;
        App *app = nullptr;
        Window *window = nullptr;
    };
    Target resolve(const AXElement &element, bool read);
    AXResult copyAttribute(const AXElement &element, const QString &attribute);
    AXError setAttribute(const AXElement &element, const QString &attribute, const AXValue &value);
    std::variant<bool, AXError> isSettable(const AXElement &element, const QString &attribute);
    AXError performAction(const AXElement &element, const QString &action);
    std::unique_ptr<AXObserver> createObserver(Pid pid, AXCallback callback);
    Pid ownerOf(const AXElement &element) const;
    std::optional<AXError> callFails(const Target &target, const AXElement &element, const QString &attribute,
                                     bool read);
    Millis messagingTimeout(Pid pid) const;
    void writeSize(Window &w, const QSizeF &size);
    void writePosition(Window &w, const QPointF &position);
    void applyFrame(const AXElement &window, const QRectF &frame);
    QRectF keptOnScreen(const QRectF &frame) const;
    void notify(Pid pid, const QString &name, const AXElement &element);

    // Workspace side (SimDesk.cpp)
    App *liveApp(Pid pid);
    Window *liveWindow(const AXElement &element);
    void post(WorkspaceEvent event, Pid pid);
    Pid newApp(const AppSpec &spec, std::optional<QDateTime> launchDate);
    void bringToFront(quint64 token);
    void setFocused(App &app, const AXElement &window);
    void becomeFrontmost(Pid pid);
    void finishQuit(Pid pid);
    void dropFrontmost(Pid pid);
    QList<WindowServerEntry> windowList(int options, WindowNumber relativeTo);
    bool onScreen(const Window &w) const;

    ManualClock clock_;
    std::unique_ptr<QTemporaryDir> tempDir_;
    QString appDataDir_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<SimElements> elements_;
    std::unique_ptr<SimWindowServer> windowServer_;
    std::unique_ptr<SimWorkspace> workspace_;
    std::unique_ptr<SimDisplays> displays_;
    std::unique_ptr<SimHotKeys> hotKeysService_;
    std::unique_ptr<SimInput> input_;
    std::unique_ptr<SimFeedback> feedback_;
    std::unique_ptr<SimPanels> panels_;
    std::unique_ptr<SimLoginItems> loginItems_;
    std::unique_ptr<SimFrameTicker> frameTicker_;
    std::unique_ptr<SimWindowCover> windowCover_;
    std::function<void()> onFrame_;
    bool tickerAvailable_ = true;
    double mediaExtra_ = 0;

    std::vector<Pid> appOrder_;                   // launch order, quit ones included
    std::unordered_map<Pid, App> apps_;           // node-based: references stay valid
    std::unordered_map<quint64, Window> windows_; // by element token
    std::vector<Pid> activationOrder_;            // most recently active first
    std::optional<Pid> frontmost_;
    std::vector<ServerItem> zOrder_; // front to back
    QList<Installable> catalogue_;
    QSet<QString> launching_;
    QSet<QString> files_;
    QList<std::weak_ptr<ObserverState>> observers_;
    QHash<QPair<quint64, QString>, Failure> readFailures_;
    QHash<QPair<quint64, QString>, AXError> writeFailures_;
    QHash<QPair<quint64, QString>, AXError> settableFailures_;
    QHash<quint64, double> timeouts_; // messaging timeout per element token (system-wide included)
    QList<Screen> screens_;
    double keptOnScreen_ = 0;
    QHash<quint32, QUrl> pictures_;
    QMap<quint32, QPair<quint32, quint32>> hotKeys_;
    QSet<QPair<quint32, quint32>> heldElsewhere_;
    QPointF pointer_;
    quint32 buttons_ = 0;
    quint32 modifierFlags_ = 0;
    Millis lastInput_{0};
    GestureHandler gestureHandler_;
    bool gestureTapAvailable_ = true;
    bool gestureTapEnabled_ = false;
    bool reduceMotion_ = false;
    bool increaseContrast_ = false;
    Appearance appearance_ = Appearance::light;
    bool trusted_ = true;
    bool framesInOneWrite_ = false;
    bool windowListAvailable_ = true;
    Pid nextPid_ = 500;
    WindowNumber nextNumber_ = 100;
    quint64 nextToken_ = 1;
    Records records_;
};

} // namespace tw::sim
