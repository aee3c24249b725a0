#include "SimDesk.h"

#include "SimLoginItems.h"
#include "SimPanels.h"
#include "SimServices.h"
#include "SimTokens.h"
#include "SimWindowCover.h"

#include <QIcon>
#include <QTemporaryDir>

#include <algorithm>

namespace tw::sim {

// ----- Records -----

QList<Records::Write> Records::writesTo(const AXElement &element, const QString &attribute) const {
    QList<Write> out;
    for (const Write &w : writes)
        if (w.element == element && (attribute.isEmpty() || w.attribute == attribute)) out << w;
    return out;
}

QList<Records::Write> Records::frameWrites(const AXElement &window) const {
    QList<Write> out;
    for (const Write &w : writes)
        if (w.element == window && (w.attribute == ax::position || w.attribute == ax::size || w.attribute == ax::frame))
            out << w;
    return out;
}

int Records::raises(const AXElement &window) const {
    return int(std::count_if(actions.begin(), actions.end(),
                             [&](const Action &a) { return a.element == window && a.action == ax::raiseAction; }));
}

QList<bool> Records::enhancedUIWrites(Pid pid) const {
    QList<bool> out;
    for (const Write &w : writes)
        if (w.pid == pid && w.attribute == ax::enhancedUserInterface && std::holds_alternative<bool>(w.value))
            out << std::get<bool>(w.value);
    return out;
}

// ----- Construction -----

SimDesk::SimDesk(const QString &appDataDir) {
    if (appDataDir.isEmpty()) {
        tempDir_ = std::make_unique<QTemporaryDir>();
        appDataDir_ = tempDir_->path();
    } else {
        appDataDir_ = appDataDir;
    }
    settings_ = std::make_unique<Settings>();
    elements_ = std::make_unique<SimElements>(*this);
    windowServer_ = std::make_unique<SimWindowServer>(*this);
    workspace_ = std::make_unique<SimWorkspace>(*this);
    displays_ = std::make_unique<SimDisplays>(*this);
    hotKeysService_ = std::make_unique<SimHotKeys>(*this);
    input_ = std::make_unique<SimInput>(*this);
    feedback_ = std::make_unique<SimFeedback>(*this);
    panels_ = std::make_unique<SimPanels>();
    loginItems_ = std::make_unique<SimLoginItems>();
    frameTicker_ = std::make_unique<SimFrameTicker>(*this);
    windowCover_ = std::make_unique<SimWindowCover>(clock_);
    screens_ << Screen{1, QStringLiteral("37D8832A-2D66-02CA-B9F7-8F30A301B230"), QRectF(0, 0, 1920, 1080),
                       QRectF(0, 25, 1920, 1055), false};
}

SimDesk::~SimDesk() = default;

Platform SimDesk::platform() {
    Platform p;
    p.clock = &clock_;
    p.elements = elements_.get();
    p.windowServer = windowServer_.get();
    p.workspace = workspace_.get();
    p.displays = displays_.get();
    p.hotKeys = hotKeysService_.get();
    p.input = input_.get();
    p.feedback = feedback_.get();
    p.settings = settings_.get();
    p.panels = panels_.get();
    p.loginItems = loginItems_.get();
    p.frameTicker = frameTicker_.get();
    p.windowCover = windowCover_.get();
    p.appDataDir = appDataDir_;
    p.ownPid = selfPid;
    return p;
}

WindowElements *SimDesk::elements() { return elements_.get(); }
WindowServer *SimDesk::windowServer() { return windowServer_.get(); }
Workspace *SimDesk::workspace() { return workspace_.get(); }
Displays *SimDesk::displays() { return displays_.get(); }
HotKeys *SimDesk::hotKeys() { return hotKeysService_.get(); }
Input *SimDesk::input() { return input_.get(); }
Feedback *SimDesk::feedback() { return feedback_.get(); }
Settings *SimDesk::settings() { return settings_.get(); }
SimPanels *SimDesk::panels() { return panels_.get(); }
SimLoginItems *SimDesk::loginItems() { return loginItems_.get(); }
FrameTicker *SimDesk::frameTicker() { return frameTicker_.get(); }
SimWindowCover *SimDesk::windowCover() { return windowCover_.get(); }

// ----- Applications -----

Pid SimDesk::newApp(const AppSpec &spec, std::optional<QDateTime> launchDate) {
    const Pid pid = nextPid_++;
    App app;
    static_cast<AppSpec &>(app) = spec;
    app.pid = pid;
    app.element = AXElement(token::app(pid));
    app.launchDate = std::move(launchDate);
    if (app.bundlePath.isEmpty() && !app.name.isEmpty())
        app.bundlePath = QStringLiteral("/Applications/%1.app").arg(app.name);
    if (app.electron && !app.bundlePath.isEmpty())
        files_.insert(app.bundlePath + QStringLiteral("/Contents/Frameworks/Electron Framework.framework"));
    apps_.emplace(pid, app);
    appOrder_.push_back(pid);
    activationOrder_.push_back(pid);
    return pid;
}

Pid SimDesk::addApp(const AppSpec &spec) {
    std::optional<QDateTime> date;
    if (spec.launchedAgo) date = clock_.wallNow().addMSecs(-spec.launchedAgo->count());
    return newApp(spec, date);
}

Pid SimDesk::addDock() {
    AppSpec dock;
    dock.bundleID = QStringLiteral("com.apple.dock");
    dock.name = QStringLiteral("Dock");
    dock.policy = ActivationPolicy::prohibited;
    dock.bundlePath = QStringLiteral("/System/Library/CoreServices/Dock.app");
    return addApp(dock);
}

App &SimDesk::app(Pid pid) {
    auto it = apps_.find(pid);
    if (it == apps_.end()) qFatal("SimDesk::app: no application with pid %d", pid);
    return it->second;
}

const App *SimDesk::findApp(Pid pid) const {
    auto it = apps_.find(pid);
    return it == apps_.end() ? nullptr : &it->second;
}

App *SimDesk::liveApp(Pid pid) {
    auto it = apps_.find(pid);
    if (it == apps_.end() || it->second.terminated) return nullptr;
    return &it->second;
}

std::optional<Pid> SimDesk::pidOf(const QString &bundleID) const {
    for (Pid pid : appOrder_) {
        const App &a = apps_.at(pid);
        if (!a.terminated && a.bundleID == bundleID) return pid;
    }
    return std::nullopt;
}

AXElement SimDesk::appElement(Pid pid) const { return AXElement(token::app(pid)); }

std::optional<Pid> SimDesk::frontmost() const { return frontmost_; }

void SimDesk::post(WorkspaceEvent event, Pid pid) {
    clock_.post([this, event, pid] { emit workspace_->notified(event, pid); });
}

Pid SimDesk::launchApp(const AppSpec &spec) {
    const Pid pid = newApp(spec, clock_.wallNow());
    post(WorkspaceEvent::didLaunchApplication, pid);
    return pid;
}

void SimDesk::quitApp(Pid pid) { finishQuit(pid); }

void SimDesk::finishQuit(Pid pid) {
    App *a = liveApp(pid);
    if (!a) return;
    a->terminated = true;
    a->focusedWindow = {};
    for (auto &[tok, w] : windows_)
        if (w.pid == pid) w.closed = true;
    std::erase_if(zOrder_, [&](const ServerItem &item) {
        const Window *w = findWindow(AXElement(item.token));
        return w && w->pid == pid;
    });
    std::erase(activationOrder_, pid);
    if (frontmost_ == pid) dropFrontmost(pid);
    post(WorkspaceEvent::didTerminateApplication, pid);
}

void SimDesk::dropFrontmost(Pid pid) {
    frontmost_.reset();
    for (Pid next : activationOrder_) {
        const App *a = liveApp(next);
        if (next != pid && a && !a->hidden && a->policy == ActivationPolicy::regular) {
            becomeFrontmost(next);
            return;
        }
    }
}

void SimDesk::becomeFrontmost(Pid pid) {
    std::erase(activationOrder_, pid);
    activationOrder_.insert(activationOrder_.begin(), pid);
    // Its windows come to the front, keeping their order among themselves.
    std::stable_partition(zOrder_.begin(), zOrder_.end(), [&](const ServerItem &item) {
        const Window *w = findWindow(AXElement(item.token));
        return w && w->pid == pid;
    });
    if (frontmost_ != pid) {
        frontmost_ = pid;
        post(WorkspaceEvent::didActivateApplication, pid);
    }
}

void SimDesk::activateApp(Pid pid) {
    if (!liveApp(pid)) return;
    unhideApp(pid);
    becomeFrontmost(pid);
}

void SimDesk::hideApp(Pid pid) {
    App *a = liveApp(pid);
    if (!a || a->hidden) return;
    a->hidden = true;
    post(WorkspaceEvent::didHideApplication, pid);
    if (frontmost_ == pid) dropFrontmost(pid);
}

void SimDesk::unhideApp(Pid pid) {
    App *a = liveApp(pid);
    if (!a || !a->hidden) return;
    a->hidden = false;
    post(WorkspaceEvent::didUnhideApplication, pid);
}

void SimDesk::addInstallable(const Installable &entry) { catalogue_ << entry; }

// ----- Windows -----

void SimDesk::bringToFront(quint64 tok) {
    auto it = std::find_if(zOrder_.begin(), zOrder_.end(), [&](const ServerItem &i) { return i.token == tok; });
    ServerItem item;
    if (it != zOrder_.end()) {
        item = *it;
        zOrder_.erase(it);
    } else {
        item.token = tok;
    }
    zOrder_.insert(zOrder_.begin(), item);
}

void SimDesk::setFocused(App &app, const AXElement &window) {
    if (app.focusedWindow == window) return;
    app.focusedWindow = window;
    notify(app.pid, QStringLiteral("AXFocusedWindowChanged"), window.isNull() ? app.element : window);
    notify(app.pid, QStringLiteral("AXMainWindowChanged"), window.isNull() ? app.element : window);
}

AXElement SimDesk::addWindow(Pid pid, const WindowSpec &spec) {
    App *a = liveApp(pid);
    if (!a) qFatal("SimDesk::addWindow: no running application with pid %d", pid);
    Window w;
    static_cast<WindowSpec &>(w) = spec;
    if (w.number == autoNumber) w.number = nextNumber_++;
    w.pid = pid;
    w.element = AXElement(token::window(nextToken_++));
    windows_.emplace(w.element.token(), w);
    bringToFront(w.element.token());
    notify(pid, QStringLiteral("AXWindowCreated"), w.element);
    if (!w.minimized) setFocused(*a, w.element);
    return w.element;
}

Window &SimDesk::window(const AXElement &element) {
    auto it = windows_.find(element.token());
    if (it == windows_.end()) qFatal("SimDesk::window: not a window element");
    return it->second;
}

Window *SimDesk::liveWindow(const AXElement &element) {
    auto it = windows_.find(element.token());
    if (it == windows_.end() || it->second.closed) return nullptr;
    return &it->second;
}

QList<AXElement> SimDesk::windowsOf(Pid pid) const {
    QList<AXElement> out;
    for (const ServerItem &item : zOrder_) {
        const Window *w = findWindow(AXElement(item.token));
        if (w && w->pid == pid && !w->closed) out << w->element;
    }
    return out;
}

std::optional<AXElement> SimDesk::windowByNumber(WindowNumber number) const {
    if (number == 0) return std::nullopt;
    for (const auto &[tok, w] : windows_)
        if (!w.closed && w.number == number) return w.element;
    return std::nullopt;
}

namespace {
// The window an application focuses when its focused one goes away.
AXElement nextFocus(const SimDesk &desk, Pid pid, const AXElement &leaving) {
    for (const AXElement &e : desk.windowsOf(pid)) {
        const Window *w = desk.findWindow(e);
        if (e != leaving && w && !w->minimized && w->inAXWindows) return e;
    }
    return {};
}
} // namespace

const Window *SimDesk::findWindow(const AXElement &element) const {
    auto it = windows_.find(element.token());
    return it == windows_.end() ? nullptr : &it->second;
}

void SimDesk::closeWindow(const AXElement &element) {
    Window *w = liveWindow(element);
    if (!w) return;
    w->closed = true;
    const Pid pid = w->pid;
    std::erase_if(zOrder_, [&](const ServerItem &i) { return i.token == element.token(); });
    notify(pid, QStringLiteral("AXUIElementDestroyed"), element);
    App &a = app(pid);
    if (a.focusedWindow == element) setFocused(a, nextFocus(*this, pid, element));
}

void SimDesk::moveWindow(const AXElement &element, const QRectF &frame) {
    if (liveWindow(element)) applyFrame(element, frame);
}

void SimDesk::setTitle(const AXElement &element, const QString &title) {
    Window *w = liveWindow(element);
    if (!w || w->title == title) return;
    w->title = title;
    notify(w->pid, QStringLiteral("AXTitleChanged"), element);
}

void SimDesk::setMinimized(const AXElement &element, bool minimized) {
    Window *w = liveWindow(element);
    if (!w || w->minimized == minimized) return;
    w->minimized = minimized;
    const Pid pid = w->pid;
    App &a = app(pid);
    if (minimized) {
        notify(pid, QStringLiteral("AXWindowMiniaturized"), element);
        if (a.focusedWindow == element) setFocused(a, nextFocus(*this, pid, element));
    } else {
        notify(pid, QStringLiteral("AXWindowDeminiaturized"), element);
        bringToFront(element.token());
        setFocused(a, element);
    }
}

void SimDesk::setFullScreen(const AXElement &element, bool fullScreen) {
    Window *w = liveWindow(element);
    if (!w || w->fullScreen == fullScreen) return;
    w->fullScreen = fullScreen;
    if (fullScreen) {
        w->frameBeforeFullScreen = w->frame;
        QRectF target = screens_.isEmpty() ? w->frame : screens_.first().frame;
        for (const Screen &s : screens_)
            if (s.frame.contains(w->frame.center())) target = s.frame;
        applyFrame(element, target);
    } else {
        applyFrame(element, w->frameBeforeFullScreen);
    }
}

void SimDesk::focusWindow(const AXElement &element) {
    Window *w = liveWindow(element);
    if (!w) return;
    const Pid pid = w->pid;
    setMinimized(element, false);
    activateApp(pid);
    bringToFront(element.token());
    setFocused(app(pid), element);
}

bool SimDesk::onScreen(const Window &w) const {
    const App *a = findApp(w.pid);
    return !w.closed && !w.minimized && !w.otherSpace && a && !a->hidden && !a->terminated;
}

// ----- Faults -----

void SimDesk::failAttribute(const AXElement &element, const QString &attribute, Failure failure) {
    readFailures_.insert({element.token(), attribute}, failure);
}

void SimDesk::failWindowList(Pid pid, Millis takes, AXError error) {
    failAttribute(appElement(pid), ax::windows, Failure{error, takes});
}

void SimDesk::failWrite(const AXElement &element, const QString &attribute, AXError error) {
    writeFailures_.insert({element.token(), attribute}, error);
}

void SimDesk::failSettable(const AXElement &element, const QString &attribute, AXError error) {
    settableFailures_.insert({element.token(), attribute}, error);
}

void SimDesk::clearFailures(const AXElement &element, const QString &attribute) {
    auto drop = [&](auto &table) {
        for (auto it = table.begin(); it != table.end();) {
            if (it.key().first == element.token() && (attribute.isEmpty() || it.key().second == attribute))
                it = table.erase(it);
            else
                ++it;
        }
    };
    drop(readFailures_);
    drop(writeFailures_);
    drop(settableFailures_);
}

// ----- Window server -----

void SimDesk::addServerEntry(const WindowServerEntry &entry, bool desktopElement) {
    ServerItem item;
    item.token = token::extra(nextToken_++);
    item.extra = entry;
    item.desktopElement = desktopElement;
    zOrder_.insert(zOrder_.begin(), item);
}

QList<WindowServerEntry> SimDesk::windowList(int options, WindowNumber relativeTo) {
    struct Row {
        WindowServerEntry entry;
        bool desktopElement = false;
    };
    QList<Row> rows;
    for (const ServerItem &item : zOrder_) {
        if (item.extra) {
            rows << Row{*item.extra, item.desktopElement};
            continue;
        }
        const Window *w = findWindow(AXElement(item.token));
        if (!w || w->closed || w->number == 0) continue;
        WindowServerEntry e;
        e.number = w->number;
        e.ownerPid = w->pid;
        e.layer = w->layer;
        e.bounds = w->frame;
        e.onScreen = onScreen(*w);
        if (const App *a = findApp(w->pid)) e.ownerName = a->name;
        rows << Row{e, false};
    }
    // Higher layers stand in front; within a layer, the z-order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.entry.layer > b.entry.layer; });

    using namespace windowlist;
    if (relativeTo != 0 && (options & (aboveWindow | belowWindow | includingWindow))) {
        auto at = std::find_if(rows.begin(), rows.end(), [&](const Row &r) { return r.entry.number == relativeTo; });
        if (at == rows.end()) return {};
        const qsizetype index = at - rows.begin();
        QList<Row> picked;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const bool keep = (i < index && (options & aboveWindow)) || (i > index && (options & belowWindow)) ||
                              (i == index && (options & includingWindow));
            if (keep) picked << rows[i];
        }
        rows = picked;
    }
    QList<WindowServerEntry> out;
    for (const Row &r : rows) {
        if ((options & excludeDesktopElements) && r.desktopElement) continue;
        if ((options & onScreenOnly) && !r.entry.onScreen) continue;
        out << r.entry;
    }
    return out;
}

// ----- Workspace events -----

void SimDesk::switchSpace() { post(WorkspaceEvent::activeSpaceDidChange, 0); }
void SimDesk::machineSleeps() { post(WorkspaceEvent::willSleep, 0); }
void SimDesk::machineWakes(Millis asleepFor) {
    clock_.sleepMachine(asleepFor);
    post(WorkspaceEvent::didWake, 0);
}
void SimDesk::unlockScreen() { post(WorkspaceEvent::screensDidUnlock, 0); }
void SimDesk::sessionBecomesActive() { post(WorkspaceEvent::sessionDidBecomeActive, 0); }
void SimDesk::addFile(const QString &path) { files_.insert(path); }

// ----- Displays -----

void SimDesk::setScreens(const QList<Screen> &screens) {
    screens_ = screens;
    clock_.post([this] {
        emit displays_->reconfigured();
        emit displays_->arrangementChanged();
    });
}

void SimDesk::addScreen(const Screen &screen) {
    QList<Screen> next = screens_;
    next << screen;
    setScreens(next);
}

void SimDesk::removeScreen(quint32 displayId) {
    QList<Screen> next = screens_;
    next.removeIf([&](const Screen &s) { return s.displayId == displayId; });
    setScreens(next);
}

void SimDesk::changeScreen(const Screen &screen) {
    QList<Screen> next = screens_;
    for (Screen &s : next)
        if (s.displayId == screen.displayId) s = screen;
    setScreens(next);
}

// ----- Hot keys -----

void SimDesk::holdElsewhere(quint32 keyCode, quint32 modifiers) { heldElsewhere_.insert({keyCode, modifiers}); }
void SimDesk::releaseElsewhere(quint32 keyCode, quint32 modifiers) { heldElsewhere_.remove({keyCode, modifiers}); }

bool SimDesk::pressHotKey(quint32 id) {
    if (!hotKeys_.contains(id)) return false;
    clock_.post([this, id] { emit hotKeysService_->pressed(id); });
    return true;
}

bool SimDesk::pressCombination(quint32 keyCode, quint32 modifiers) {
    for (auto it = hotKeys_.cbegin(); it != hotKeys_.cend(); ++it)
        if (it.value() == qMakePair(keyCode, modifiers)) return pressHotKey(it.key());
    return false;
}

bool SimHotKeys::registerKey(quint32 id, quint32 keyCode, quint32 modifiers) {
    const QPair<quint32, quint32> combo{keyCode, modifiers};
    bool ok = !desk_.heldElsewhere_.contains(combo);
    // One combination can be held only once, also within this program.
    for (auto it = desk_.hotKeys_.cbegin(); ok && it != desk_.hotKeys_.cend(); ++it)
        if (it.key() != id && it.value() == combo) ok = false;
    if (ok) desk_.hotKeys_.insert(id, combo);
    desk_.records_.hotKeyRegistrations << Records::HotKey{id, keyCode, modifiers, ok, desk_.clock_.monotonicNow()};
    return ok;
}

void SimHotKeys::unregisterKey(quint32 id) {
    desk_.hotKeys_.remove(id);
    desk_.records_.hotKeyUnregistrations << id;
}

// ----- Input -----

void SimDesk::sendMouseEvent(const MouseEvent &event) {
    pointer_ = event.location;
    modifierFlags_ = event.modifiers;
    switch (event.kind) {
    case MouseEventKind::leftDown:
        buttons_ |= 1u;
        break;
    case MouseEventKind::leftUp:
        buttons_ &= ~1u;
        break;
    case MouseEventKind::rightDown:
        buttons_ |= 2u;
        break;
    case MouseEventKind::rightUp:
        buttons_ &= ~2u;
        break;
    case MouseEventKind::otherDown:
        buttons_ |= 4u;
        break;
    case MouseEventKind::otherUp:
        buttons_ &= ~4u;
        break;
    default:
        break;
    }
    lastInput_ = clock_.monotonicNow();
    clock_.post([this, event] { emit input_->globalEvent(event); });
}

void SimDesk::setIdle(Millis idle) { lastInput_ = clock_.monotonicNow() - idle; }

void SimInput::warpPointer(const QPointF &to) {
    desk_.pointer_ = to;
    desk_.records_.warps << to;
}

double SimInput::idleSeconds() { return double((desk_.clock_.monotonicNow() - desk_.lastInput_).count()) / 1000.0; }

bool SimInput::makeGestureTap(GestureHandler handler) {
    if (!desk_.gestureTapAvailable_ || desk_.gestureHandler_) return false;
    desk_.gestureHandler_ = std::move(handler);
    desk_.gestureTapEnabled_ = true;
    ++desk_.records_.gestureTapsMade;
    return true;
}

void SimInput::removeGestureTap() {
    if (!desk_.gestureHandler_) return;
    desk_.gestureHandler_ = nullptr;
    desk_.gestureTapEnabled_ = false;
    ++desk_.records_.gestureTapsRemoved;
}

void SimInput::enableGestureTap() {
    if (!desk_.gestureHandler_) return;
    desk_.gestureTapEnabled_ = true;
    ++desk_.records_.gestureTapsEnabled;
}

void SimDesk::sendGesture(const GestureEvent &event) {
    clock_.post([this, event] {
        Records::Gesture record{event, false, clock_.monotonicNow()};
        if (gestureHandler_ && gestureTapEnabled_) {
            // The handler may remove the tap; keep it alive for this call.
            const GestureHandler handler = gestureHandler_;
            record.swallowed = handler(event);
        }
        records_.gestures << record;
    });
}

void SimDesk::disableGestureTap(GestureEvent::Kind notice) {
    if (!gestureHandler_) return;
    gestureTapEnabled_ = false;
    clock_.post([this, notice] {
        if (!gestureHandler_) return;
        const GestureHandler handler = gestureHandler_;
        handler(GestureEvent{notice, false, {}});
    });
}

// ----- Frames -----

double SimDesk::mediaTime() const { return double(clock_.monotonicNow().count()) / 1000.0 + mediaExtra_; }

bool SimFrameTicker::start(std::function<void()> onFrame) {
    if (!desk_.tickerAvailable_) return false;
    desk_.onFrame_ = std::move(onFrame);
    ++desk_.records_.tickerStarts;
    return true;
}

void SimFrameTicker::stop() { desk_.onFrame_ = nullptr; }

void SimDesk::frame(double seconds) {
    const double before = mediaTime();
    const Millis whole(qint64((seconds + mediaExtra_) * 1000.0));
    clock_.advance(whole);
    // Whatever the clock's whole milliseconds left over is kept for the next frame.
    mediaExtra_ = before + seconds - double(clock_.monotonicNow().count()) / 1000.0;
    if (!onFrame_) return;
    const std::function<void()> onFrame = onFrame_;
    ++records_.frames;
    onFrame();
}

int SimDesk::framesUntilStill(double seconds, int limit) {
    int n = 0;
    while (onFrame_ && n < limit) {
        frame(seconds);
        ++n;
    }
    return n;
}

// ----- Feedback -----

void SimDesk::setReduceMotion(bool on) {
    reduceMotion_ = on;
    clock_.post([this] { emit feedback_->preferencesChanged(); });
}

void SimDesk::setIncreaseContrast(bool on) {
    increaseContrast_ = on;
    clock_.post([this] { emit feedback_->preferencesChanged(); });
}

void SimDesk::setAppearance(Appearance appearance) {
    appearance_ = appearance;
    clock_.post([this] { emit feedback_->preferencesChanged(); });
}

// ----- Workspace service -----

namespace {
RunningApp running(const App &a) {
    RunningApp r;
    r.pid = a.pid;
    if (!a.bundleID.isEmpty()) r.bundleID = a.bundleID;
    if (!a.name.isEmpty()) r.localizedName = a.name;
    r.activationPolicy = a.policy;
    r.hidden = a.hidden;
    r.terminated = a.terminated;
    r.launchDate = a.launchDate;
    r.bundlePath = a.bundlePath;
    return r;
}
} // namespace

QList<RunningApp> SimWorkspace::runningApplications() {
    QList<RunningApp> out;
    for (Pid pid : desk_.appOrder_) {
        const App &a = desk_.apps_.at(pid);
        if (!a.terminated) out << running(a);
    }
    return out;
}

std::optional<RunningApp> SimWorkspace::application(Pid pid) {
    const App *a = desk_.findApp(pid);
    if (!a) return std::nullopt;
    return running(*a);
}

bool SimWorkspace::activate(Pid pid) {
    desk_.records_.activations << Records::Request{pid, desk_.clock_.monotonicNow()};
    if (!desk_.liveApp(pid)) return false;
    desk_.activateApp(pid);
    return true;
}

bool SimWorkspace::hide(Pid pid) {
    desk_.records_.hides << Records::Request{pid, desk_.clock_.monotonicNow()};
    if (!desk_.liveApp(pid)) return false;
    desk_.hideApp(pid);
    return true;
}

bool SimWorkspace::unhide(Pid pid) {
    desk_.records_.unhides << Records::Request{pid, desk_.clock_.monotonicNow()};
    if (!desk_.liveApp(pid)) return false;
    desk_.unhideApp(pid);
    return true;
}

bool SimWorkspace::terminate(Pid pid) {
    desk_.records_.terminations << Records::Request{pid, desk_.clock_.monotonicNow()};
    const App *a = desk_.liveApp(pid);
    if (!a || a->quitFails) return false;
    if (a->refusesQuit) return true;
    if (a->quitDelay > Millis(0))
        desk_.clock_.after(a->quitDelay, [d = &desk_, pid] { d->finishQuit(pid); });
    else
        desk_.finishQuit(pid);
    return true;
}

bool SimWorkspace::launch(const QString &bundleID, const QStringList &arguments) {
    return start(bundleID, arguments, false);
}

bool SimWorkspace::launchInBackground(const QString &bundleID, const QStringList &arguments) {
    return start(bundleID, arguments, true);
}

bool SimWorkspace::start(const QString &bundleID, const QStringList &arguments, bool background) {
    auto record = [&](bool accepted) {
        desk_.records_.launches << Records::Launch{bundleID, arguments, accepted, desk_.clock_.monotonicNow(),
                                                   background};
        return accepted;
    };
    auto entry = std::find_if(desk_.catalogue_.cbegin(), desk_.catalogue_.cend(),
                              [&](const Installable &i) { return i.app.bundleID == bundleID; });
    SimDesk *d = &desk_;
    if (auto pid = desk_.pidOf(bundleID)) {
        // Like a reopen: a running application without windows opens its windows again.
        const bool windowless = desk_.windowsOf(*pid).isEmpty();
        if (!background) desk_.activateApp(*pid);
        if (windowless && entry != desk_.catalogue_.cend() && !entry->windows.isEmpty()) {
            d->clock_.after(entry->windowDelay, [d, pid = *pid, windows = entry->windows] {
                if (!d->liveApp(pid)) return;
                for (const WindowSpec &w : windows)
                    d->addWindow(pid, w);
            });
        }
        return record(true);
    }
    if (desk_.launching_.contains(bundleID)) return record(true);
    if (entry == desk_.catalogue_.cend()) return record(false);
    const Installable install = *entry;
    desk_.launching_.insert(bundleID);
    d->clock_.after(install.launchDelay, [d, install, background] {
        d->launching_.remove(install.app.bundleID);
        const Pid pid = d->newApp(install.app, d->clock_.wallNow());
        d->post(WorkspaceEvent::didLaunchApplication, pid);
        if (install.app.policy == ActivationPolicy::regular && !install.app.hidden && !background)
            d->becomeFrontmost(pid);
        if (install.windows.isEmpty()) return;
        d->clock_.after(install.windowDelay, [d, pid, windows = install.windows] {
            if (!d->liveApp(pid)) return;
            for (const WindowSpec &w : windows)
                d->addWindow(pid, w);
        });
    });
    return record(true);
}

bool SimWorkspace::openUrl(const QUrl &url) {
    desk_.records_.openedUrls << url;
    return true;
}

QString SimWorkspace::applicationPath(const QString &bundleID) {
    if (auto pid = desk_.pidOf(bundleID)) return desk_.apps_.at(*pid).bundlePath;
    for (const Installable &i : desk_.catalogue_) {
        if (i.app.bundleID != bundleID) continue;
        if (!i.app.bundlePath.isEmpty()) return i.app.bundlePath;
        return i.app.name.isEmpty() ? QString() : QStringLiteral("/Applications/%1.app").arg(i.app.name);
    }
    return {};
}

QList<InstalledApp> SimWorkspace::installedApplications() {
    QList<InstalledApp> apps;
    QSet<QString> seen;
    auto add = [&](const AppSpec &a) {
        if (a.bundleID.isEmpty() || seen.contains(a.bundleID)) return;
        seen.insert(a.bundleID);
        apps.append({a.bundleID, a.name.isEmpty() ? a.bundleID : a.name, true});
    };
    for (const Installable &i : desk_.catalogue_)
        add(i.app);
    return apps;
}

QIcon SimWorkspace::applicationIcon(const QString &) { return QIcon(); }

} // namespace tw::sim
