#pragma once

#include "AXWindow.h"
#include "Display.h"

#include "platform/Platform.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tw {

class DiagnosticsLog;

// The one object through which the program sees and moves other
// applications' windows. Main thread only.
//
// Later subsystems observe changeCount (it rises once after every burst of
// window or workspace notifications, and whenever a refresh finds a changed
// listing)
// and re-examine windows() each time; they key windows by AXWindow::id().
class WindowEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<tw::AXWindow> windows READ windows NOTIFY windowsChanged)
    Q_PROPERTY(qint64 changeCount READ changeCount NOTIFY changeCountChanged)
public:
    // How long an unresponsive application is left alone.
    static constexpr Millis frozenWait{5000};
    // How long a checked frame write waits before its first check, for a
    // window of no slow kind: the pace of a tiling pass.
    static constexpr Millis firstCheckWait{50};

    // log may be null (nothing is then written anywhere).
    WindowEngine(const Platform &platform, DiagnosticsLog *log, QObject *parent = nullptr);
    ~WindowEngine() override;

    // --- Listing (the published list and its questions) ---
    const QList<AXWindow> &windows() const { return windows_; }
    qint64 changeCount() const { return changeCount_; }
    // The desktop the published listing was made on. Read with the listing, so
    // a reader never pairs one desktop's windows with another desktop.
    const QString &listedSpace() const { return listedSpace_; }

    // Lists now; publishes and raises changeCount only when the listing changed.
    void refresh();
    std::optional<AXWindow> focusedWindow();
    // As focusedWindow, against the last published list, without listing.
    std::optional<AXWindow> knownFocusedWindow();
    std::optional<AXWindow> window(const QString &id) const;
    bool isElectronApp(Pid pid);

    // --- Questions that need no engine ---
    static QList<Display> displays(const Platform &platform);
    static std::optional<QString> displayUUID(const Screen &screen);
    static QSet<WindowNumber> allWindowIDs(const Platform &platform);
    // Front to back.
    static QList<WindowNumber> onScreenOrder(const Platform &platform);
    static bool hasOnScreenWindow(const Platform &platform, Pid pid);
    static bool hasOnlyFixedSizeWindows(const Platform &platform, Pid pid);
    // Origin within 2 points; each side at most 2 larger or 16 smaller.
    static bool framesMatch(const QRectF &frame, const QRectF &target);

    // --- Observation ---
    void start();
    bool isStarted() const { return started_; }
    // After wake or unlock: observers anew, and a publication even when nothing changed.
    void renewObservers();
    std::function<void()> onFocusChange;
    std::function<void(bool opened)> onMissionControl;
    bool isFrozen(Pid pid);
    QList<AXWindow> cachedWindows(const RunningApp &app);

    // Quitting: every wait of the engine's tasks ends at once (their writes
    // and checks still run, so each finishes on the next loop turn), the
    // sweep stops and no coalesced refresh is started any more.
    void stop();
    bool isStopping() const { return stopping_.isCancelled(); }
    // Coroutines of the engine not yet finished (refreshes, frame checks).
    int tasksInFlight() const { return *inFlight_; }

    // --- Moving and raising ---
    // True when a read-back matched the target at one of the checks; false at
    // once for a frozen application. A cancelled token skips the waits, not
    // the writes and checks. A newer write to the same window (any of these
    // calls) ends the checks: the window is not written back to this target.
    QCoro::Task<bool> setFrame(AXWindow window, QRectF target, CancelToken token = {});
    void setFrameNow(const AXWindow &window, const QRectF &target);
    void move(const AXWindow &window, const QPointF &point);
    // Position and size in one request where the desk takes one (a window
    // manager that pulls a half-hidden window on screen on a size-only
    // request never sees one); the writes of setFrameNow elsewhere.
    void setFrameAtOnce(const AXWindow &window, const QRectF &target);
    // Restoring leaves the focus where it is where the desk allows it.
    void setMinimized(const AXWindow &window, bool minimized);
    // The window's role as its application names it (WM_WINDOW_ROLE on
    // X11); nullopt when it has none or its application is left alone.
    std::optional<QString> identifier(const AXWindow &window);
    // Raises the window within its application, nothing more.
    void raiseWithinApp(const AXWindow &window);
    std::optional<QRectF> frame(const AXWindow &window);
    // The steps the window sizes in, as it reports them; nullopt when it
    // reports none or its application is left alone.
    std::optional<QSizeF> resizeIncrement(const AXWindow &window);
    // Frozen, or it did not answer a call earlier in this turn of the loop:
    // asking it anything now would wait on it again.
    bool leftAlone(Pid pid);
    void holdEnhancedUI(Pid pid);
    void releaseEnhancedUI(Pid pid);
    // Brings the window (if given) and its application forward; an
    // application that stays behind is activated another way 0.25 s later.
    void raise(Pid pid, std::optional<AXElement> window = std::nullopt);
    quint64 raiseGeneration() const { return raiseGeneration_; }

    // For tests and diagnostics.
    int observedAppCount() const { return int(observers_.size()); }
    bool hasDockObserver() const { return dockObserver_ != nullptr; }
    int enhancedHoldCount(Pid pid) const;

signals:
    void windowsChanged();
    void changeCountChanged();

private:
    struct Hold {
        int count = 0;
        bool wasOn = false;
    };

    QList<AXWindow> windowsOfApp(const RunningApp &app);
    // The frontmost application's focused window, unless it is left alone.
    std::optional<AXElement> focusedElement();
    QList<AXWindow> buildWindows(const RunningApp &app, const QList<AXElement> &elements);
    QList<AXWindow> unresponsive(const RunningApp &app, Millis readTook);
    // Whether a listing sees no change between the two: same key, frame,
    // flags and title (resizability takes no part).
    static bool sameListing(const AXWindow &a, const AXWindow &b);
    void bumpChangeCount();
    void log(const QString &line);

    void observeApp(Pid pid);
    void observeDock();
    void stopObserving(Pid pid);
    void wakeFrameWatch(const AXElement &element);
    void workspaceChanged(WorkspaceEvent event, Pid pid);
    void handleNotification(const QString &name);
    void scheduleRefresh();
    QCoro::Task<> coalescedRefresh();

    Millis stepFor(const AXWindow &window);
    void writeFrame(Pid pid, const AXElement &element, const QRectF &target);
    std::optional<QRectF> readFrame(Pid pid, const AXElement &element);
    // Whether a call that began at `started` and answered `error` waited out
    // the application; if so it is left alone until the loop turns.
    bool timedOut(Pid pid, AXError error, Millis started);
    // One call on an application's elements: skipped (cannotComplete) while
    // the application is left alone; one that waits it out leaves it alone for
    // the rest of the turn.
    AXError ask(Pid pid, const std::function<AXError()> &call);
    AXResult read(Pid pid, const AXElement &element, const QString &attribute);
    void checkCameForward(quint64 generation, Pid pid, std::optional<Pid> frontBefore);

    Platform p_;
    DiagnosticsLog *log_;
    // Coroutines and timers still pending when the engine goes check this.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    CancelToken stopping_;
    std::shared_ptr<int> inFlight_ = std::make_shared<int>(0);

    QList<AXWindow> windows_;
    QString listedSpace_;
    QHash<QString, qsizetype> byId_; // index into windows_ by AXWindow::id()
    qint64 changeCount_ = 0;
    std::map<Pid, std::unique_ptr<AXObserver>> observers_;
    bool started_ = false;
    QMetaObject::Connection workspaceConnection_;
    bool refreshPending_ = false;
    // Off after renewObservers: the next listing is published unless empty.
    bool listingKnown_ = true;
    TimerHandle sweep_;
    std::map<Pid, Millis> frozenUntil_;
    std::map<Pid, int> missedReads_;
    // Applications whose window list just timed out: served from the last
    // listing until the loop turns, so one turn never waits on them twice.
    std::set<Pid> missedThisTurn_;
    std::map<Pid, std::vector<WindowNumber>> standardWindows_; // sorted
    std::map<Pid, Hold> enhancedHolds_;
    std::unique_ptr<AXObserver> dockObserver_;
    std::map<Pid, bool> electronApps_;
    quint64 raiseGeneration_ = 0;
    // Windows (element tokens) whose frame a setFrame is still checking, with
    // that call's serial; a newer write takes the entry away.
    std::map<quint64, quint64> frameChecks_;
    quint64 frameCheckSerial_ = 0;
    // Windows (element tokens) whose rewrite is waiting to be seen: a move or
    // resize of one wakes its wait to look again.
    std::map<quint64, std::pair<quint64, CancelToken>> frameWatches_; // token -> (serial, wake)
};

} // namespace tw
