/*
 * Lists the windows of regular applications through the accessibility interface, publishes the
 * list when it differs from the last one, and places and raises windows. Notifications and a
 * repeating sweep lead to refresh, which reads one application after another and falls back to the
 * last known windows of one that doesn't answer. Most calls about a window go through ask and
 * read, which stop calling an application that has just timed out, so a hung one doesn't cost a
 * wait per call. Coroutines check a weak reference to alive_ after each wait, since the engine may
 * be gone by then.
 */
#include "WindowEngine.h"

#include "DiagnosticsLog.h"
#include "platform/DeskMarks.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

const QStringList windowNotifications = {
    QStringLiteral("AXWindowCreated"),        QStringLiteral("AXUIElementDestroyed"),
    QStringLiteral("AXWindowMoved"),          QStringLiteral("AXWindowResized"),
    QStringLiteral("AXFocusedWindowChanged"), QStringLiteral("AXWindowMiniaturized"),
    QStringLiteral("AXWindowDeminiaturized"),
};

// These come from the Dock's process, so observeDock registers for them there and not in
// observeApp. Each one means opened; a single name covers the closing.
const QStringList missionControlOpened = {
    QStringLiteral("AXExposeShowAllWindows"),
    QStringLiteral("AXExposeShowFrontWindows"),
    QStringLiteral("AXExposeShowDesktop"),
};
const QString missionControlClosed = QStringLiteral("AXExposeExit");
const QString windowMoved = QStringLiteral("AXWindowMoved");
const QString windowResized = QStringLiteral("AXWindowResized");
const QString focusedWindowChanged = QStringLiteral("AXFocusedWindowChanged");
const QString dockBundleID = QStringLiteral("com.apple.dock");

// Applications known to take their time over a resize.
const QSet<QString> &slowResizeApps() {
    static const QSet<QString> apps = {
        QStringLiteral("com.microsoft.VSCode"),
        QStringLiteral("com.tinyspeck.slackmacgap"),
        QStringLiteral("com.hnc.Discord"),
        QStringLiteral("com.figma.Desktop"),
        QStringLiteral("notion.id"),
        QStringLiteral("com.spotify.client"),
        QStringLiteral("com.microsoft.teams2"),
        QStringLiteral("md.obsidian"),
        QStringLiteral("com.todesktop.230313mzl4w4u92"),
        QStringLiteral("org.blenderfoundation.blender"),
        QStringLiteral("com.google.Chrome"),
        QStringLiteral("company.thebrowser.dia"),
        // The same applications on Linux, by desktop-entry id and WM_CLASS class.
        QStringLiteral("code"),
        QStringLiteral("Code"),
        QStringLiteral("code-oss"),
        QStringLiteral("com.visualstudio.code"),
        QStringLiteral("slack"),
        QStringLiteral("Slack"),
        QStringLiteral("com.slack.Slack"),
        QStringLiteral("discord"),
        QStringLiteral("com.discordapp.Discord"),
        QStringLiteral("figma-linux"),
        QStringLiteral("spotify"),
        QStringLiteral("Spotify"),
        QStringLiteral("com.spotify.Client"),
        QStringLiteral("teams-for-linux"),
        QStringLiteral("obsidian"),
        QStringLiteral("md.obsidian.Obsidian"),
        QStringLiteral("blender"),
        QStringLiteral("Blender"),
        QStringLiteral("org.blender.Blender"),
        QStringLiteral("google-chrome"),
        QStringLiteral("Google-chrome"),
        QStringLiteral("com.google.Chrome"),
    };
    return apps;
}

// Units that setFrame multiplies by 50 for its first wait and by 150 after a rewrite: 50 and 150
// ms for most applications, 150 and 450 ms for slow ones.
constexpr Millis normalStep{1};
constexpr Millis slowStep{3};
static_assert(normalStep * 50 == WindowEngine::firstCheckWait);
// Lies below the 0.3 second messaging timeout set in start, so a call that ran into the timeout
// counts as a miss while a quick refusal with the same error does not.
constexpr Millis slowReadThreshold{240};
// An application younger than this may just be busy starting, so missed reads don't freeze it yet.
constexpr qint64 minimumAgeForFreezeMs = 15000;
constexpr Millis sweepInterval{2000};
constexpr Millis coalesceDelay{100};
constexpr Millis cameForwardDelay{250};

QString appName(const std::optional<QString> &localizedName) {
    if (localizedName && !localizedName->isEmpty()) return *localizedName;
    return QStringLiteral("An app");
}

bool isRegular(const RunningApp &app) { return app.activationPolicy == ActivationPolicy::regular; }

// Window systems carry 16-bit coordinates; a frame beyond them (or not a
// number at all) would wrap around on the way, so it is never sent.
constexpr double coordinateLimit = 32767;
// The range is that of a signed 16-bit number, -32768 to 32767. Infinity and NaN fail the first
// test.
bool fitsCoordinates(double v) { return std::isfinite(v) && v >= -coordinateLimit - 1 && v <= coordinateLimit; }
bool fitsCoordinates(const QPointF &p) { return fitsCoordinates(p.x()) && fitsCoordinates(p.y()); }
bool fitsCoordinates(const QRectF &r) {
    return fitsCoordinates(r.topLeft()) && fitsCoordinates(r.width()) && fitsCoordinates(r.height()) &&
           r.width() >= 0 && r.height() >= 0;
}

} // namespace

WindowEngine::WindowEngine(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), log_(log) {}

WindowEngine::~WindowEngine() {
    *alive_ = false;
    // Ends the sweep and the workspace notices first, so neither can call into an engine that is
    // being destroyed. Waiting coroutines resume later, when alive_ is gone and their weak
    // pointers have expired.
    sweep_.cancel();
    QObject::disconnect(workspaceConnection_);
    // Tasks still waiting resume at the next loop turn and end, not leak.
    stopping_.cancel();
}

// Afterwards scheduleRefresh does nothing and the waits of running placements end early. Nothing
// here renews the token, so the stop is final for this engine.
void WindowEngine::stop() {
    sweep_.cancel();
    stopping_.cancel();
}

namespace {
// Counts a coroutine from its start to its end, however it ends.
struct InFlight {
    // Shared and not a plain reference, because a coroutine may end after the engine is destroyed
    // and must still lower the count.
    std::shared_ptr<int> count;
    explicit InFlight(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
    ~InFlight() { --*count; }
    InFlight(const InFlight &) = delete;
    InFlight &operator=(const InFlight &) = delete;
};

// A token cancelled when either of two is; detaches itself when it goes.
struct EitherToken {
    CancelToken token;
    CancelToken a, b;
    quint64 idA = 0, idB = 0;
    EitherToken(CancelToken first, CancelToken second) : a(std::move(first)), b(std::move(second)) {
        idA = a.onCancel([t = token]() mutable { t.cancel(); });
        idB = b.onCancel([t = token]() mutable { t.cancel(); });
    }
    // The two source tokens can outlive this object. Without the removal, a long-lived one such as
    // stopping_ would gather another callback with each setFrame call.
    ~EitherToken() {
        a.removeOnCancel(idA);
        b.removeOnCancel(idB);
    }
    EitherToken(const EitherToken &) = delete;
    EitherToken &operator=(const EitherToken &) = delete;
};
} // namespace

void WindowEngine::log(const QString &line) {
    if (log_) log_->logDiagnostic(line);
}

// ---------------------------------------------------------------- listing

namespace {
// Two coordinates that a listing tells apart: any change of value, and 0
// against -0 (they print apart), while two NaNs of one sign are alike.
bool sameNumber(double a, double b) {
    if (std::signbit(a) != std::signbit(b)) return false;
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Same identity key, without making it.
bool sameKey(const AXWindow &a, const AXWindow &b) {
    if (a.windowID != b.windowID) return false;
    // A window number of 0 identifies nothing, so the process and the element's hash take its
    // place.
    return a.windowID != 0 || (a.pid == b.pid && a.element.hash() == b.element.hash());
}
} // namespace

bool WindowEngine::sameListing(const AXWindow &a, const AXWindow &b) {
    // What a listing compares: the key, the frame, the three flags and the
    // title; resizability takes no part.
    return sameKey(a, b) && sameNumber(a.frame.x(), b.frame.x()) && sameNumber(a.frame.y(), b.frame.y()) &&
           sameNumber(a.frame.width(), b.frame.width()) && sameNumber(a.frame.height(), b.frame.height()) &&
           a.minimized == b.minimized && a.appHidden == b.appHidden && a.fullScreen == b.fullScreen &&
           a.title == b.title;
}

void WindowEngine::bumpChangeCount() {
    ++changeCount_;
    emit changeCountChanged();
}

void WindowEngine::refresh() {
    QString space =
        p_.elements->copyAttribute(p_.elements->systemWideElement(), ax::activeSpace).asText().value_or(QString());
    QList<AXWindow> listed;
    for (const RunningApp &app : p_.workspace->runningApplications()) {
        if (!isRegular(app) || app.terminated) continue;
        listed += windowsOfApp(app);
    }
    // Compared field by field with what was published: one window that
    // moved costs no text made for each of 2,000.
    const auto sameAs = [&listed](const QList<AXWindow> &published, auto same) {
        // The sizes are compared first because this form of std::equal reads as many items from
        // the published list as listed has, and would run past a shorter one.
        return listed.size() == published.size() &&
               std::equal(listed.cbegin(), listed.cend(), published.cbegin(), same);
    };
    const bool sameSpace = space == listedSpace_;
    // While listingKnown_ is false, any listing with windows in it is published, even one equal to
    // the last. An empty listing on an unchanged space isn't announced then.
    if (sameSpace && (listingKnown_ ? sameAs(windows_, sameListing) : listed.isEmpty())) return;
    listingKnown_ = true;
    listedSpace_ = std::move(space);
    // The keys in the same order index the same places.
    const bool sameKeys = sameAs(windows_, sameKey);
    // The move must follow the comparison of keys, which still reads listed.
    windows_ = std::move(listed);
    if (!sameKeys) {
        byId_.clear();
        byId_.reserve(windows_.size());
        // Back to front, so the first of a key stands, as a scan would find it.
        for (qsizetype i = windows_.size() - 1; i >= 0; --i)
            byId_.insert(windows_[i].id(), i);
    }
    emit windowsChanged();
    bumpChangeCount();
}

QList<AXWindow> WindowEngine::windowsOfApp(const RunningApp &app) {
    // An application that is frozen or missed a call in this loop turn isn't asked again; its last
    // known windows stand in.
    if (leftAlone(app.pid)) return cachedWindows(app);
    const Millis started = p_.clock->monotonicNow();
    const AXElement appElement = p_.elements->applicationElement(app.pid);
    const AXResult read = p_.elements->copyAttribute(appElement, ax::windows);
    // This error alone falls back to the known windows. Any other failed read gives an empty list,
    // and the application's windows leave the listing.
    if (read.error == AXError::cannotComplete) {
        timedOut(app.pid, read.error, started);
        return unresponsive(app, p_.clock->monotonicNow() - started);
    }
    // Any other answer, even an error, clears the count, so only misses in a row lead to a freeze.
    missedReads_.erase(app.pid);
    if (!read.ok()) return {};
    const auto elements = read.asElements();
    if (!elements) return {};
    return buildWindows(app, *elements);
}

// Lists a window if its subrole is standard, if its number was remembered as standard at the
// previous read, or if it is minimized or belongs to a hidden application and has a title. The
// remembered numbers keep a window listed when its subrole changes for a while.
QList<AXWindow> WindowEngine::buildWindows(const RunningApp &app, const QList<AXElement> &elements) {
    WindowElements &ax = *p_.elements;
    static const std::vector<WindowNumber> none;
    const auto knownIt = standardWindows_.find(app.pid);
    const std::vector<WindowNumber> &known = knownIt == standardWindows_.end() ? none : knownIt->second;
    // Collects only numbers met in this read, so those of closed windows drop out when it replaces
    // the stored list.
    std::vector<WindowNumber> remembered;
    QList<AXWindow> records;
    records.reserve(elements.size());

    for (const AXElement &element : elements) {
        const bool minimized = ax.copyAttribute(element, ax::minimized).asBool().value_or(false);
        const std::optional<QString> title = ax.copyAttribute(element, ax::title).asText();
        const bool titledHidden = app.hidden && title && !title->isEmpty();
        const WindowNumber windowID = ax.windowNumber(element);
        const std::optional<QString> subrole = ax.copyAttribute(element, ax::subrole).asText();

        bool candidate = false;
        if (subrole == ax::standardWindow) {
            candidate = true;
            if (windowID != 0) remembered.push_back(windowID);
        }
        // The search needs a sorted list, which the sort before storing ensures. A match is
        // remembered again; otherwise the window would be lost at the next read.
        if (windowID != 0 && std::binary_search(known.begin(), known.end(), windowID)) {
            candidate = true;
            remembered.push_back(windowID);
        }
        if (minimized || titledHidden) candidate = true;
        if (!candidate) continue;

        const std::optional<QPointF> position = ax.copyAttribute(element, ax::position).asPoint();
        const std::optional<QSizeF> size = ax.copyAttribute(element, ax::size).asSize();
        // A window without a readable position or size is left out of this listing, but its
        // number, if already remembered, is kept for the next read.
        if (!position || !size) continue;

        const std::optional<QString> identifier = ax.copyAttribute(element, ax::identifier).asText();
        if (identifier == QStringLiteral("open-panel") || identifier == QStringLiteral("save-panel")) continue;

        // Stays true when the question fails, so a window counts as fixed in size only on a clear
        // answer.
        bool resizable = true;
        if (const auto settable = ax.isSettable(element, ax::size); std::holds_alternative<bool>(settable))
            resizable = std::get<bool>(settable);

        AXWindow w;
        w.element = element;
        w.pid = app.pid;
        w.bundleID = app.bundleID;
        w.windowID = windowID;
        w.title = title.value_or(QString());
        w.frame = QRectF(*position, *size);
        w.resizable = resizable;
        w.fullScreen = ax.copyAttribute(element, ax::fullScreen).asBool().value_or(false);
        w.minimized = minimized;
        w.appHidden = app.hidden;
        records.append(std::move(w));
    }

    // Sorting by number makes the listing independent of the order in which the application
    // reports its windows, so a change of that order alone isn't published. Windows numbered 0
    // come first and, as the sort is stable, keep their reported order.
    std::stable_sort(records.begin(), records.end(),
                     [](const AXWindow &a, const AXWindow &b) { return a.windowID < b.windowID; });
    std::sort(remembered.begin(), remembered.end());
    remembered.erase(std::unique(remembered.begin(), remembered.end()), remembered.end());
    // Stored last, because known refers to the very list that is replaced here.
    standardWindows_[app.pid] = std::move(remembered);
    return records;
}

std::optional<AXElement> WindowEngine::focusedElement() {
    const std::optional<Pid> front = p_.workspace->frontmostApplication();
    if (!front) return std::nullopt;
    return read(*front, p_.elements->applicationElement(*front), ax::focusedWindow).asElement();
}

std::optional<AXWindow> WindowEngine::focusedWindow() {
    const auto focused = focusedElement();
    if (!focused) return std::nullopt;
    // Only the focused window's application is listed again, so a hot key
    // costs the same with 2,000 windows as with 20.
    const auto known =
        std::find_if(windows_.cbegin(), windows_.cend(), [&](const AXWindow &w) { return w.element == *focused; });
    if (known != windows_.cend()) {
        if (const std::optional<RunningApp> app = p_.workspace->application(known->pid);
            app && isRegular(*app) && !app->terminated)
            for (const AXWindow &w : windowsOfApp(*app))
                if (w.element == *focused) {
                    // The caller gets the fresh state at once, while the published listing catches
                    // up with the delayed refresh.
                    if (!sameListing(w, *known)) scheduleRefresh();
                    return w;
                }
    }
    // Reached when the window is new to the listing, or its application is gone or no longer lists
    // it. The refresh may replace windows_, so the iterator known must not be used after it.
    refresh();
    for (const AXWindow &w : windows_)
        if (w.element == *focused) return w;
    return std::nullopt;
}

// Answers from the published listing without a refresh, so a window opened since the last one
// gives none, and the frame may be out of date.
std::optional<AXWindow> WindowEngine::knownFocusedWindow() {
    const auto focused = focusedElement();
    if (!focused) return std::nullopt;
    for (const AXWindow &w : windows_)
        if (w.element == *focused) return w;
    return std::nullopt;
}

std::optional<AXWindow> WindowEngine::window(const QString &id) const {
    const auto it = byId_.constFind(id);
    if (it == byId_.constEnd()) return std::nullopt;
    // The stored index fits because refresh rebuilds byId_ whenever the sequence of keys changes.
    // The caller gets a copy, which later refreshes leave as it is.
    return windows_.at(*it);
}

// Looks for the Electron framework inside the application's bundle once per process and keeps the
// answer, a no included. An unknown application or one without a bundle path counts as not
// Electron.
bool WindowEngine::isElectronApp(Pid pid) {
    if (const auto it = electronApps_.find(pid); it != electronApps_.end()) return it->second;
    bool electron = false;
    const std::optional<RunningApp> app = p_.workspace->application(pid);
    if (app && !app->bundlePath.isEmpty())
        electron = p_.workspace->fileExists(
            QDir(app->bundlePath).filePath(QStringLiteral("Contents/Frameworks/Electron Framework.framework")));
    electronApps_[pid] = electron;
    return electron;
}

// ---------------------------------------------------- questions without an engine

std::optional<QString> WindowEngine::displayUUID(const Screen &screen) {
    if (screen.displayId == 0 || screen.uuid.isEmpty()) return std::nullopt;
    return screen.uuid;
}

QList<Display> WindowEngine::displays(const Platform &platform) {
    QList<Display> result;
    for (const Screen &screen : platform.displays->screens()) {
        const std::optional<QString> uuid = displayUUID(screen);
        if (!uuid) continue;
        // The desk already reports top-left global coordinates.
        result.append(Display{*uuid, screen.visibleFrame, screen.builtIn});
    }
    return result;
}

QSet<WindowNumber> WindowEngine::allWindowIDs(const Platform &platform) {
    QSet<WindowNumber> ids;
    const auto list = platform.windowServer->windowList(windowlist::all);
    if (!list) return ids;
    for (const WindowServerEntry &e : *list)
        if (e.number) ids.insert(*e.number);
    return ids;
}

QList<WindowNumber> WindowEngine::onScreenOrder(const Platform &platform) {
    QList<WindowNumber> order;
    const auto list = platform.windowServer->windowList(windowlist::onScreenOnly | windowlist::excludeDesktopElements);
    if (!list) return order;
    for (const WindowServerEntry &e : *list)
        if (e.number) order.append(*e.number);
    return order;
}

bool WindowEngine::hasOnScreenWindow(const Platform &platform, Pid pid) {
    const auto list = platform.windowServer->windowList(windowlist::onScreenOnly | windowlist::excludeDesktopElements);
    if (!list) return false;
    // Layer 0 holds ordinary windows; an application that shows just a menu or panel in another
    // layer has none here.
    return std::any_of(list->begin(), list->end(),
                       [pid](const WindowServerEntry &e) { return e.ownerPid == pid && e.layer == 0; });
}

// One standard window that can be resized settles it as false. So do a failed read of the windows
// and an application without standard windows.
bool WindowEngine::hasOnlyFixedSizeWindows(const Platform &platform, Pid pid) {
    WindowElements &ax = *platform.elements;
    const auto elements = ax.copyAttribute(ax.applicationElement(pid), ax::windows).asElements();
    if (!elements) return false;
    bool anyStandard = false;
    for (const AXElement &element : *elements) {
        if (ax.copyAttribute(element, ax::subrole).asText() != ax::standardWindow) continue;
        anyStandard = true;
        const auto settable = ax.isSettable(element, ax::size);
        // A query that fails counts as settable.
        if (!std::holds_alternative<bool>(settable) || std::get<bool>(settable)) return false;
    }
    return anyStandard;
}

// The position may be off by 2 either way, and the size by 16 less or 2 more, since some
// applications round their size down to whole steps. For a target of 800 x 600, 786 x 590 matches,
// but 783 x 600 is 17 too narrow.
bool WindowEngine::framesMatch(const QRectF &frame, const QRectF &target) {
    const double dw = frame.width() - target.width();
    const double dh = frame.height() - target.height();
    return std::abs(frame.left() - target.left()) <= 2 && std::abs(frame.top() - target.top()) <= 2 && dw >= -16 &&
           dw <= 2 && dh >= -16 && dh <= 2;
}

// ---------------------------------------------------------------- observation

void WindowEngine::start() {
    if (started_) return;
    started_ = true;
    // The timeout is in seconds and is set before the first reads, so that a hung application
    // can't hold up the first listing for long.
    p_.elements->setMessagingTimeout(p_.elements->systemWideElement(), 0.3);
    workspaceConnection_ = connect(p_.workspace, &Workspace::notified, this, [this](WorkspaceEvent event, Pid pid) {
        switch (event) {
        case WorkspaceEvent::didLaunchApplication:
        case WorkspaceEvent::didTerminateApplication:
        case WorkspaceEvent::didActivateApplication:
        case WorkspaceEvent::activeSpaceDidChange:
        case WorkspaceEvent::didHideApplication:
        case WorkspaceEvent::didUnhideApplication:
            workspaceChanged(event, pid);
            break;
        default:
            break;
        }
    });
    // Observers are in place before the first listing, so a change made while it is read still
    // leads to another refresh.
    for (const RunningApp &app : p_.workspace->runningApplications())
        if (isRegular(app)) observeApp(app.pid);
    observeDock();
    sweep_ = p_.clock->every(sweepInterval, [this] { refresh(); });
    refresh();
}

void WindowEngine::observeApp(Pid pid) {
    if (observers_.contains(pid)) return;
    std::unique_ptr<AXObserver> observer =
        p_.elements->createObserver(pid, [this](const QString &name, const AXElement &element) {
            // A placement waiting for this window is woken first, so it can check the frame
            // without sitting out its full wait. The usual handling follows either way.
            if (name == windowMoved || name == windowResized) wakeFrameWatch(element);
            handleNotification(name);
        });
    // Without an observer the application is still listed by the sweep. As nothing is stored, a
    // later observeApp tries again.
    if (!observer) return;
    const AXElement appElement = p_.elements->applicationElement(pid);
    for (const QString &name : windowNotifications)
        observer->addNotification(appElement, name);
    observers_[pid] = std::move(observer);
}

void WindowEngine::stopObserving(Pid pid) { observers_.erase(pid); }

void WindowEngine::wakeFrameWatch(const AXElement &element) {
    const auto it = frameWatches_.find(element.token());
    if (it == frameWatches_.end()) return;
    // Copied out before the erase, which destroys the token stored in the entry.
    CancelToken wake = it->second.second;
    frameWatches_.erase(it);
    wake.cancel();
}

void WindowEngine::observeDock() {
    dockObserver_.reset();
    // A Dock that quit while Mission Control was open can't send the closing notice, so the closed
    // state is reported whenever its observer is renewed.
    if (onMissionControl) onMissionControl(false);
    std::optional<Pid> dock;
    for (const RunningApp &app : p_.workspace->runningApplications()) {
        if (app.bundleID == dockBundleID) {
            dock = app.pid;
            break;
        }
    }
    if (!dock) return;
    std::unique_ptr<AXObserver> observer = p_.elements->createObserver(
        *dock, [this](const QString &name, const AXElement &) { handleNotification(name); });
    if (!observer) return;
    const AXElement dockElement = p_.elements->applicationElement(*dock);
    for (const QString &name : missionControlOpened)
        observer->addNotification(dockElement, name);
    observer->addNotification(dockElement, missionControlClosed);
    dockObserver_ = std::move(observer);
}

void WindowEngine::workspaceChanged(WorkspaceEvent event, Pid pid) {
    if (pid != 0) {
        if (event == WorkspaceEvent::didLaunchApplication) {
            observeApp(pid);
            const auto app = p_.workspace->application(pid);
            // A restarted Dock is a new process, and the old observer belongs to the one that
            // ended.
            if (app && app->bundleID == dockBundleID) observeDock();
        } else if (event == WorkspaceEvent::didTerminateApplication) {
            stopObserving(pid);
            standardWindows_.erase(pid);
            missedReads_.erase(pid);
            // A placement still under way for this process then finds no hold to release, and
            // nothing is written to a process that is gone.
            enhancedHolds_.erase(pid);
        }
    }
    scheduleRefresh();
}

void WindowEngine::handleNotification(const QString &name) {
    if (missionControlOpened.contains(name)) {
        if (onMissionControl) onMissionControl(true);
        return;
    }
    if (name == missionControlClosed) {
        if (onMissionControl) onMissionControl(false);
        return;
    }
    // Runs ahead of the refresh, so windows_ may not yet contain the window that just took the
    // focus.
    if (name == focusedWindowChanged && onFocusChange) onFocusChange();
    scheduleRefresh();
}

void WindowEngine::scheduleRefresh() {
    // The flag joins a burst into one refresh: notices at 0, 30 and 90 ms lead to a single one at
    // about 100 ms.
    if (refreshPending_ || stopping_.isCancelled()) return;
    refreshPending_ = true;
    coalescedRefresh();
}

QCoro::Task<> WindowEngine::coalescedRefresh() {
    const InFlight counted(inFlight_);
    // Copied into the coroutine's own frame before the wait. After it, no member may be touched
    // until this pointer shows that the engine still exists.
    const std::weak_ptr<bool> alive = alive_;
    const CancelToken stopping = stopping_;
    co_await p_.clock->sleep(coalesceDelay, stopping);
    if (alive.expired() || stopping.isCancelled()) co_return;
    // Cleared before the refresh, so a notice that arrives while the windows are read can schedule
    // the next one.
    refreshPending_ = false;
    const qint64 before = changeCount_;
    refresh();
    // Once a burst: a changed listing raised it already.
    if (changeCount_ == before) bumpChangeCount();
}

void WindowEngine::renewObservers() {
    if (!started_) return;
    // observeApp skips a process that already has an observer, so the old ones must go first.
    observers_.clear();
    for (const RunningApp &app : p_.workspace->runningApplications())
        if (isRegular(app)) observeApp(app.pid);
    observeDock();
    // Makes the refresh publish a listing with windows in it even when it equals the last one.
    listingKnown_ = false;
    refresh();
}

bool WindowEngine::isFrozen(Pid pid) {
    const auto it = frozenUntil_.find(pid);
    if (it == frozenUntil_.end()) return false;
    if (it->second > p_.clock->monotonicNow()) return true;
    // An expired freeze is dropped when someone asks, and the next call reaches the application
    // again.
    frozenUntil_.erase(it);
    return false;
}

bool WindowEngine::leftAlone(Pid pid) { return isFrozen(pid) || missedThisTurn_.count(pid); }

bool WindowEngine::timedOut(Pid pid, AXError error, Millis started) {
    // Both conditions are needed: the error alone may come at once from an application that
    // refuses, and such an answer costs no wait.
    if (error != AXError::cannotComplete || p_.clock->monotonicNow() - started < slowReadThreshold) return false;
    // The first miss of a loop turn posts the clearing, and later ones join it. Within the turn
    // the application isn't asked again; in the next it gets another chance, unless it is frozen.
    if (missedThisTurn_.empty())
        p_.clock->post([this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) missedThisTurn_.clear();
        });
    missedThisTurn_.insert(pid);
    return true;
}

AXError WindowEngine::ask(Pid pid, const std::function<AXError()> &call) {
    // The caller gets the same error as from a real timeout and needs no separate case for an
    // application that was skipped.
    if (leftAlone(pid)) return AXError::cannotComplete;
    const Millis started = p_.clock->monotonicNow();
    const AXError error = call();
    timedOut(pid, error, started);
    return error;
}

AXResult WindowEngine::read(Pid pid, const AXElement &element, const QString &attribute) {
    if (leftAlone(pid)) return AXResult{AXError::cannotComplete, {}};
    const Millis started = p_.clock->monotonicNow();
    AXResult result = p_.elements->copyAttribute(element, attribute);
    timedOut(pid, result.error, started);
    return result;
}

QList<AXWindow> WindowEngine::unresponsive(const RunningApp &app, Millis readTook) {
    if (readTook < slowReadThreshold) return cachedWindows(app);
    const int misses = ++missedReads_[app.pid];
    // An unknown launch date counts as old enough. An application started 10 seconds ago isn't
    // frozen at its second miss, but the count stays, so the first miss after 15 seconds freezes
    // it.
    const bool oldEnough = !app.launchDate || app.launchDate->msecsTo(p_.clock->wallNow()) >= minimumAgeForFreezeMs;
    if (misses >= 2 && oldEnough) {
        frozenUntil_[app.pid] = p_.clock->monotonicNow() + frozenWait;
        // The count starts over, so after the freeze it takes two more misses to freeze the
        // application again.
        missedReads_.erase(app.pid);
        log(appName(app.localizedName) + QStringLiteral(" isn't responding"));
    }
    return cachedWindows(app);
}

QList<AXWindow> WindowEngine::cachedWindows(const RunningApp &app) {
    QList<AXWindow> cached;
    for (const AXWindow &w : windows_)
        if (w.pid == app.pid) cached.append(w);
    if (cached.isEmpty()) return cached;

    QSet<WindowNumber> onScreen;
    if (const auto list = p_.windowServer->windowList(windowlist::onScreenOnly))
        for (const WindowServerEntry &e : *list)
            if (e.number) onScreen.insert(*e.number);

    const qsizetype before = cached.size();
    // The application can't be asked, so the window server tells which windows still exist.
    // Minimized and hidden windows aren't on screen and windows numbered 0 can't be looked up, so
    // these are kept; the rest go if they are no longer shown.
    cached.removeIf([&](const AXWindow &w) {
        return !(w.windowID == 0 || w.minimized || w.appHidden || onScreen.contains(w.windowID));
    });
    const qsizetype closed = before - cached.size();
    if (closed > 0)
        log(appName(app.localizedName) + QStringLiteral(" isn't responding; windows closed: ") +
            QString::number(closed));
    return cached;
}

// --------------------------------------------------------- moving and raising

Millis WindowEngine::stepFor(const AXWindow &window) {
    // The list of names is tried first, since the Electron check may have to look at the disk.
    if (window.bundleID && slowResizeApps().contains(*window.bundleID)) return slowStep;
    if (isElectronApp(window.pid)) return slowStep;
    return normalStep;
}

// Leaves out a frame the window system can't carry. If the single request fails with anything but
// attributeUnsupported, a timeout included, the three separate writes are not tried.
void WindowEngine::writeFrame(Pid pid, const AXElement &element, const QRectF &target) {
    if (!fitsCoordinates(target)) return;
    const auto write = [&](const QString &attribute, const AXValue &value) {
        return ask(pid, [&] { return p_.elements->setAttribute(element, attribute, value); });
    };
    // One request where the desk takes both at once; a window it will not
    // resize still moves by the three writes.
    if (p_.elements->framesInOneWrite() && write(ax::frame, target) != AXError::attributeUnsupported) return;
    // An application may limit the first resize to what fits at the old place. Once the window has
    // moved, the second size write can take full effect.
    write(ax::size, target.size());
    write(ax::position, target.topLeft());
    write(ax::size, target.size());
}

std::optional<QRectF> WindowEngine::readFrame(Pid pid, const AXElement &element) {
    const std::optional<QPointF> position = read(pid, element, ax::position).asPoint();
    if (!position) return std::nullopt;
    const std::optional<QSizeF> size = read(pid, element, ax::size).asSize();
    if (!size) return std::nullopt;
    return QRectF(*position, *size);
}

// Writes the frame, checks it, rewrites it at most twice and checks a last time a second later;
// true means the window was seen in place. The waits add up to 50 + 150 + 150 + 1000 = 1350 ms for
// a normal application and 150 + 450 + 450 + 1000 = 2050 ms for a slow one. The arguments are
// taken by value because references might not outlast the waits.
QCoro::Task<bool> WindowEngine::setFrame(AXWindow window, QRectF target, CancelToken caller) {
    if (leftAlone(window.pid) || !fitsCoordinates(target)) co_return false;
    const InFlight counted(inFlight_);
    const EitherToken either(caller, stopping_);
    const CancelToken &token = either.token;
    const std::weak_ptr<bool> alive = alive_;
    holdEnhancedUI(window.pid);
    const Millis step = stepFor(window);
    const quint64 key = window.element.token();
    // A later setFrame for the same window stores a higher serial, and setFrameNow, move and
    // setFrameAtOnce erase the entry. Either way this call learns that it no longer owns the
    // window.
    const quint64 serial = ++frameCheckSerial_;
    frameChecks_[key] = serial;
    // No newer write has taken the window since this call began.
    const auto ours = [this, key, serial] {
        const auto it = frameChecks_.find(key);
        return it != frameChecks_.end() && it->second == serial;
    };
    // Pairs the hold taken above with its release on the exits where the engine still exists. The
    // exits after an expired alive must skip it, as it uses members.
    const auto finish = [&](bool placed) {
        if (ours()) frameChecks_.erase(key);
        releaseEnhancedUI(window.pid);
        return placed;
    };

    writeFrame(window.pid, window.element, target);
    // A cancelled token cuts the wait short but doesn't end the method: the window is still read
    // and, if it is out of place, written again.
    co_await p_.clock->sleep(step * 50, token);
    if (alive.expired()) co_return false;
    for (int attempt = 0;; ++attempt) {
        const auto now = readFrame(window.pid, window.element);
        if (now && framesMatch(*now, target)) co_return finish(true);
        // Placed elsewhere since by a newer write: that one stands.
        if (!ours()) co_return finish(false);
        // Attempts 0 and 1 write again after a failed check; attempt 2 checks without another
        // write.
        if (attempt == 2) break;
        writeFrame(window.pid, window.element, target);
        // The wait after a rewrite ends early once the window is seen in
        // place: a busy X server answers a frame later than the first check
        // looks, and waiting it out in full would pace a pass by the server.
        const Millis until = p_.clock->monotonicNow() + step * 150;
        // A wake may come while the window is still on its way, so the loop sleeps again for what
        // is left: woken after 40 of 150 ms with the frame still wrong, it waits up to 110 more.
        for (;;) {
            const Millis left = until - p_.clock->monotonicNow();
            if (left <= Millis(0) || token.isCancelled()) break;
            // Each round needs a new token, because wakeFrameWatch cancels the old one and removes
            // its entry.
            CancelToken wake;
            frameWatches_[key] = {serial, wake};
            const EitherToken woken(token, wake);
            const bool slept = co_await p_.clock->sleep(left, woken.token);
            if (alive.expired()) co_return false;
            // The serial keeps this call from removing a watch that a newer call has set for the
            // same window.
            if (const auto it = frameWatches_.find(key); it != frameWatches_.end() && it->second.first == serial)
                frameWatches_.erase(it);
            if (slept || !ours()) break;
            if (const auto seen = readFrame(window.pid, window.element); seen && framesMatch(*seen, target)) break;
        }
    }

    // Gives a late application one more second; what it shows then decides the answer, without
    // another rewrite.
    co_await p_.clock->sleep(Millis(1000), token);
    if (alive.expired()) co_return false;
    const auto last = readFrame(window.pid, window.element);
    co_return finish(last && framesMatch(*last, target));
}

void WindowEngine::setFrameNow(const AXWindow &window, const QRectF &target) {
    if (leftAlone(window.pid)) return;
    // Makes a setFrame still waiting on this window give up its claim, so it doesn't write its
    // older target over this one.
    frameChecks_.erase(window.element.token());
    holdEnhancedUI(window.pid);
    writeFrame(window.pid, window.element, target);
    releaseEnhancedUI(window.pid);
}

void WindowEngine::move(const AXWindow &window, const QPointF &point) {
    if (leftAlone(window.pid) || !fitsCoordinates(point)) return;
    frameChecks_.erase(window.element.token());
    holdEnhancedUI(window.pid);
    ask(window.pid, [&] { return p_.elements->setAttribute(window.element, ax::position, point); });
    releaseEnhancedUI(window.pid);
}

void WindowEngine::setFrameAtOnce(const AXWindow &window, const QRectF &target) {
    if (leftAlone(window.pid) || !fitsCoordinates(target)) return;
    frameChecks_.erase(window.element.token());
    holdEnhancedUI(window.pid);
    const AXError error = ask(window.pid, [&] { return p_.elements->setAttribute(window.element, ax::frame, target); });
    // Tries the single write without asking whether the desk supports it, and falls back to
    // writeFrame when the attribute is unsupported.
    if (error == AXError::attributeUnsupported) writeFrame(window.pid, window.element, target);
    releaseEnhancedUI(window.pid);
}

void WindowEngine::setMinimized(const AXWindow &window, bool minimized) {
    ask(window.pid, [&] { return p_.elements->setAttribute(window.element, ax::minimized, minimized); });
}

std::optional<QString> WindowEngine::identifier(const AXWindow &window) {
    return read(window.pid, window.element, ax::identifier).asText();
}

void WindowEngine::raiseWithinApp(const AXWindow &window) {
    ask(window.pid, [&] { return p_.elements->performAction(window.element, ax::raiseAction); });
}

std::optional<QRectF> WindowEngine::frame(const AXWindow &window) { return readFrame(window.pid, window.element); }

std::optional<QSizeF> WindowEngine::resizeIncrement(const AXWindow &window) {
    return read(window.pid, window.element, ax::resizeIncrement).asSize();
}

// Turns the enhanced user interface off while windows of the process are placed. Holds are
// counted, so placements that overlap share one switch-off, and the state found by the first is
// the one restored.
void WindowEngine::holdEnhancedUI(Pid pid) {
    if (auto it = enhancedHolds_.find(pid); it != enhancedHolds_.end()) {
        ++it->second.count;
        return;
    }
    const AXElement appElement = p_.elements->applicationElement(pid);
    const AXResult state = read(pid, appElement, ax::enhancedUserInterface);
    // The read above may itself have timed out. No hold is recorded then, and the matching release
    // finds nothing to undo.
    if (leftAlone(pid)) return;
    const bool wasOn = state.asBool() == true;
    if (wasOn) p_.elements->setAttribute(appElement, ax::enhancedUserInterface, false);
    enhancedHolds_[pid] = Hold{1, wasOn};
}

void WindowEngine::releaseEnhancedUI(Pid pid) {
    const auto it = enhancedHolds_.find(pid);
    if (it == enhancedHolds_.end()) return;
    // The last release restores the setting, and only if it was on before. With two placements
    // under way the count is 2: the first release lowers it to 1, the second turns the setting
    // back on.
    if (it->second.count < 2) {
        const bool wasOn = it->second.wasOn;
        enhancedHolds_.erase(it);
        if (wasOn) p_.elements->setAttribute(p_.elements->applicationElement(pid), ax::enhancedUserInterface, true);
        return;
    }
    --it->second.count;
}

int WindowEngine::enhancedHoldCount(Pid pid) const {
    const auto it = enhancedHolds_.find(pid);
    return it == enhancedHolds_.end() ? 0 : it->second.count;
}

void WindowEngine::raise(Pid pid, std::optional<AXElement> window) {
    // A newer raise makes the delayed check of an older one void, so that check can't bring the
    // earlier application forward again.
    const quint64 generation = ++raiseGeneration_;
    const std::optional<Pid> frontBefore = p_.workspace->frontmostApplication();
    // Each call is skipped once the application waited out one: the window
    // server brings a hung application forward without asking it.
    if (window) {
        ask(pid, [&] { return p_.elements->performAction(*window, ax::raiseAction); });
        ask(pid, [&] { return p_.elements->setAttribute(*window, ax::main, true); });
    }
    const AXError made =
        ask(pid, [&] { return p_.elements->setAttribute(p_.elements->applicationElement(pid), ax::frontmost, true); });
    // After a refusal or a timeout the workspace activates the application at once, provided it is
    // still known; no delayed check follows.
    if (made != AXError::success) {
        if (p_.workspace->application(pid)) p_.workspace->activate(pid);
        return;
    }
    // An application already in front can't show a change of front, which is what the delayed
    // check looks for.
    if (frontBefore == pid) return;
    const std::weak_ptr<bool> alive = alive_;
    p_.clock->after(cameForwardDelay, [this, alive, generation, pid, frontBefore] {
        if (alive.expired()) return;
        checkCameForward(generation, pid, frontBefore);
    });
}

void WindowEngine::checkCameForward(quint64 generation, Pid pid, std::optional<Pid> frontBefore) {
    if (generation != raiseGeneration_) return;
    // Any change of the front application ends the check, whether the raise worked or the user
    // went to a third application, which then keeps the front.
    if (p_.workspace->frontmostApplication() != frontBefore) return;
    const std::optional<RunningApp> app = p_.workspace->application(pid);
    if (!app || app->terminated) return;
    log(appName(app->localizedName) + QStringLiteral(" didn't come forward; activating it another way"));
    p_.workspace->activate(pid);
}

} // namespace tw
