/*
 * Owns the application's controllers, builds them on first use and wires them to one another
 * through callbacks. A trusted startUp starts the window machinery once and assigns the callbacks;
 * after that, shortcuts, activated applications and due times end in switchTo, which hands the
 * switch to the coordinator, while a connecting display asks it for a quiet one. The switcher
 * calls back on leaving a Scene, when window places are saved, and after the switch, when the
 * Scene's extras are applied. shutDown gives the windows back, stops the controllers and turns the
 * event loop until their tasks have ended; the destructor relies on that before it frees them.
 */
#include "TidewellApp.h"

#include "app/Sleeping.h"
#include "creator/NewSceneWindow.h"
#include "creator/PlatformCreatorDesk.h"
#include "extras/DeskExtras.h"
#include "schedule/ScheduledSwitches.h"
#include "schedule/Scheduler.h"
#include "schedule/SystemNotifications.h"

#include "engine/Accessibility.h"
#include "engine/ActivityLog.h"
#include "engine/DiagnosticsLog.h"
#include "engine/GuideProgress.h"
#include "engine/HotKeyRegistry.h"
#include "engine/WindowEngine.h"
#include "memory/DisplayMemory.h"
#include "model/Capture.h"
#include "model/SceneLibrary.h"
#include "overlays/Overlays.h"
#include "platform/Settings.h"
#include "strip/StripTiler.h"
#include "switching/SceneSleep.h"
#include "switching/SceneSwitcher.h"
#include "switching/StripTilerStrip.h"
#include "tiling/AutoTiler.h"
#include "tiling/DragController.h"

#include "Appearance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tw {

namespace {
// While this setting is missing or false, a trusted start with the firstSetup hook comes up
// paused.
const QString arrangedKey = QStringLiteral("arranged");

// Keeps the order of the list, so followActiveScenes takes a mere reordering for a change as well.
QList<QUuid> idsOf(const QList<DeskScene> &scenes) {
    QList<QUuid> ids;
    for (const DeskScene &s : scenes)
        ids << s.id;
    return ids;
}

// Gives back a copy, which the caller may alter or keep while the library changes. The caller
// decides by the list it passes whether archived Scenes can be found: scenes() has them,
// activeScenes() does not.
std::optional<DeskScene> sceneWithID(const QList<DeskScene> &scenes, const QUuid &id) {
    for (const DeskScene &s : scenes)
        if (s.id == id) return s;
    return std::nullopt;
}
} // namespace

TidewellApp::TidewellApp(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), platform_(platform), log_(log) {
    // A change that did not reach the file is said (the panel shows it too):
    // otherwise the next start would quietly have the old value.
    if (platform_.settings)
        connect(platform_.settings, &Settings::saveFailed, this, [this](const QString &problem) {
            if (log_) log_->logDiagnostic(problem);
        });
    new TaskbarMarks(platform_, this);
}

TidewellApp::~TidewellApp() {
    // Returns at once if shutDown has run already, so a quit that called it with its own
    // beforeWait does not wait a second time.
    shutDown();
    // Controllers before those they hold.
    sleeping_.reset();
    // The window was given pointers to the creator desk, the library and the overlays' design, so
    // it has to go before the three of them.
    newScene_.reset();
    creatorDesk_.reset();
    scheduler_.reset();
    systemNotifications_.reset();
    coordinator_.reset();
    // The switcher was given the engine, the tiler, the library and the strip adapter by pointer,
    // and the coordinator holds a reference to the switcher. Hence its place between the
    // coordinator and the rest.
    switcher_.reset();
    sceneStrip_.reset();
    overlays_.reset();
    controls_.reset();
    hotKeys_.reset();
    memory_.reset();
    strip_.reset();
    tiler_.reset();
    engine_.reset();
    accessibility_.reset();
    library_.reset();
}

// ------------------------------------------------------------ controllers

Accessibility &TidewellApp::accessibility() {
    // Like the accessors below, this builds its object at the first call and returns the same one
    // afterwards. Code that must not build a controller just to look at it tests the member
    // pointer instead, as prepareToQuit and shutDown do.
    Q_ASSERT(QThread::currentThread() == thread());
    if (!accessibility_) accessibility_ = std::make_unique<Accessibility>(*platform_.elements, *platform_.clock);
    return *accessibility_;
}

SceneLibrary &TidewellApp::library() {
    if (!library_) {
        // libraryInBackground is read only at this moment, so it has an effect only if it is set
        // before the first call of library(). followActiveScenes comes after the assignment
        // because it connects to library_ itself.
        library_ = std::make_unique<SceneLibrary>(platform_.appDataDir, nullptr,
                                                  libraryInBackground ? SceneLibrary::Loading::inBackground
                                                                      : SceneLibrary::Loading::now);
        followActiveScenes();
    }
    return *library_;
}

WindowEngine &TidewellApp::engine() {
    if (!engine_) engine_ = std::make_unique<WindowEngine>(platform_, log_);
    return *engine_;
}

AutoTiler &TidewellApp::tiler() {
    if (!tiler_) tiler_ = std::make_unique<AutoTiler>(platform_, log_);
    return *tiler_;
}

StripTiler &TidewellApp::strip() {
    if (!strip_) strip_ = std::make_unique<StripTiler>(platform_, log_);
    return *strip_;
}

DisplayMemory &TidewellApp::memory() {
    if (!memory_) memory_ = std::make_unique<DisplayMemory>(platform_, log_);
    return *memory_;
}

HotKeyRegistry &TidewellApp::hotKeys() {
    if (!hotKeys_) hotKeys_ = std::make_unique<HotKeyRegistry>(*platform_.hotKeys);
    return *hotKeys_;
}

Controls &TidewellApp::controls() {
    if (!controls_) controls_ = std::make_unique<Controls>(platform_, hotKeys());
    return *controls_;
}

SceneSwitcher &TidewellApp::switcher() {
    if (!switcher_) {
        // Building the switcher builds the engine, the tiler and the library too if they are not
        // there yet.
        switcher_ = std::make_unique<SceneSwitcher>(platform_, &engine(), &tiler(), log_, &library());
        if (extras_) switcher_->setExtras(extras_);
    }
    return *switcher_;
}

Overlays &TidewellApp::overlays() {
    if (!overlays_) overlays_ = std::make_unique<Overlays>(platform_, log_);
    return *overlays_;
}

Scheduler &TidewellApp::scheduler() {
    if (!scheduler_) scheduler_ = std::make_unique<Scheduler>(*platform_.clock, platform_.input);
    return *scheduler_;
}

Sleeping &TidewellApp::sleeping() {
    if (!sleeping_) {
        sleeping_ = std::make_unique<Sleeping>(platform_, library(), switcher(), &engine());
        // The cast gives null for other extras as well as for none; the two tab readers then stay
        // as Sleeping made them.
        if (auto *desk = dynamic_cast<DeskExtras *>(extras_)) {
            sleeping_->readTabs = [desk](QStringList ids) { return desk->readTabs(std::move(ids)); };
            sleeping_->readQuitTabs = [desk](QStringList ids) { return desk->readQuitTabs(std::move(ids)); };
        }
    }
    return *sleeping_;
}

SwitchCoordinator &TidewellApp::coordinator() {
    if (!coordinator_) {
        coordinator_ = std::make_unique<SwitchCoordinator>(switcher(), *platform_.clock);
        // Asked at each restoreScene, so it follows the pause as it is then. It holds back
        // re-arranging only: the coordinator's switchTo does not look at it.
        coordinator_->paused = [this] { return controls().paused(); };
    }
    return *coordinator_;
}

void TidewellApp::report(const QString &line) {
    if (log_) log_->logDiagnostic(line);
}

// ------------------------------------------------------------ start-up

void TidewellApp::startUp(bool trusted) {
    Q_ASSERT(QThread::currentThread() == thread());
    // Without trust nothing is built or started here and started_ stays false, so handleWake and
    // openNewScene do nothing. The method may be called again once trust is there.
    if (!trusted) return;
    ++trustedStartUps_;

    // An application that is paused already is neither paused again nor reported.
    if (hooks.firstSetup && !platform_.settings->boolValue(arrangedKey).value_or(false) && !controls().paused()) {
        controls().setPaused(true);
        // Otherwise --auto-tile at a first start seems to do nothing.
        report(QStringLiteral("Paused until setup is finished or skipped in the setup window"));
    }
    overlays().design.setAppearance(appearanceOverride(storedAppearance(*platform_.settings)));

    // The window machinery starts once; a later trusted run only rewires.
    const bool first = !started_;
    started_ = true;
    if (first) {
        // The engine starts first because the tiler, the strip, the overlays and the memory are
        // each handed it when they start.
        engine().start();
        tiler().start(&engine());
        new DragController(&tiler()); // the tiler's child
        strip().attach(&engine(), &tiler());
    }
    observeSystemNotifications();
    // Kept from run to run, since the switcher receives a bare pointer to it.
    if (!sceneStrip_) sceneStrip_ = std::make_unique<StripTilerStrip>(&strip());
    switcher().setStrip(sceneStrip_.get());

    library().onUpdate = [this](const DeskScene &old, const DeskScene &now) { sceneUpdated(old, now); };
    // Remembers the Scene in which turning auto-tiling on turned the strip off.
    auto stripOffScene = std::make_shared<std::optional<QUuid>>();
    // The two closures share one slot: turning on writes the Scene, turning off reads and clears
    // it. A later trusted run makes a new, empty slot, so a strip turned off before that run is
    // not brought back.
    tiler().onTurnedOn = [this, stripOffScene] { autoTileTurnedOn(*stripOffScene); };
    tiler().onTurnedOff = [this, stripOffScene] { autoTileTurnedOff(*stripOffScene); };

    if (first) overlays().start(&engine(), &tiler());
    observeAppActivation([this](const QString &bundleID) { appActivated(bundleID); });
    switcher().onLeaving = [this](const QUuid &id) { leavingScene(id); };
    switcher().onSwitched = [this](const DeskScene &scene, std::optional<QUuid> previous, bool handled) {
        switchedScene(scene, previous, handled);
    };

    if (first) {
        memory().start(&engine(), &tiler());
        memory().stripIsOn = [this] { return strip().isOn(); };
        memory().resyncStrip = [this] { strip().resync(); };
        memory().stripHolds = [this](const QString &key) { return strip().holdsWindow(key); };
    }
    memory().onConnect = [this](const QStringList &added) { displaysConnected(added); };
    // A pause suspends the tiler, the strip and the memory together. The scheduler goes on, and
    // scheduledSceneDue decides what becomes of a Scene that falls due meanwhile.
    controls().onPause = [this](bool paused) {
        tiler().setSuspended(paused);
        strip().setSuspended(paused);
        memory().setSuspended(paused);
    };
    controls().actions = actionTable();
    controls().apply();
    // The remembered Scene is looked for among the Scenes once they are there.
    if (library().loading()) {
        // The connection ends with the first signal, so a later loadedChanged does not adopt the
        // remembered Scene again in the middle of a session.
        connect(
            library_.get(), &SceneLibrary::loadedChanged, this,
            [this] { switcher().adoptRememberedScene(library().activeScenes()); }, Qt::SingleShotConnection);
    } else {
        switcher().adoptRememberedScene(library().activeScenes());
    }
    // The first closure reads the active Scenes whenever the scheduler calls it, so a time edited
    // later is picked up without starting the scheduler again.
    scheduler().start([this] { return switchTimes(library().activeScenes()); },
                      [this](QUuid id, bool afterPause) { scheduledSceneDue(id, afterPause); });

    // One observer for the life of the process; a later run only replaces what it runs.
    const std::function<void()> quit = [this] { prepareToQuit(); };
    if (terminateObservers_.isEmpty())
        terminateObservers_ << quit;
    else
        terminateObservers_.front() = quit;
}

void TidewellApp::observeSystemNotifications() {
    // With no workspace the flag stays false, and a later call tries again; once observed, further
    // trusted runs leave the one observer alone.
    if (systemObserved_ || !platform_.workspace) return;
    systemObserved_ = true;
    systemNotifications_ = std::make_unique<SystemNotifications>(platform_.workspace, log_);
    systemNotifications_->observe([this] { handleWake(); });
}

void TidewellApp::observeAppActivation(std::function<void(const QString &)> handler) {
    // Stored ahead of the guard: a repeated call changes what runs, while the signal stays
    // connected just once. Connecting again would handle each activation twice.
    activationHandler_ = std::move(handler);
    if (activationObserved_ || !platform_.workspace) return;
    activationObserved_ = true;
    connect(platform_.workspace, &Workspace::notified, this, [this](WorkspaceEvent event, Pid pid) {
        if (event != WorkspaceEvent::didActivateApplication || pid == 0) return;
        const std::optional<RunningApp> app = platform_.workspace->application(pid);
        // Scenes list their applications by bundle ID, so one without an ID could not be matched
        // to a Scene.
        if (!app || !app->bundleID || app->bundleID->isEmpty()) return;
        // A notice of an application hidden or passed over since is stale: a
        // switch hiding the frontmost application hands the focus on, maybe
        // through another Scene's, and following that would switch back.
        if (app->hidden || platform_.workspace->frontmostApplication() != pid) return;
        if (switcher_ && switcher_->isOwnApp(*app)) return;
        if (activationHandler_) activationHandler_(*app->bundleID);
    });
}

void TidewellApp::followActiveScenes() {
    connect(library_.get(), &SceneLibrary::scenesChanged, this, [this] {
        const QList<QUuid> ids = idsOf(library_->activeScenes());
        // A change that leaves the active ids and their order alone, such as a new name, stops
        // here. Archiving, deleting, adding or reordering goes on to sceneIdsChanged.
        if (activeIds_ == ids) return;
        activeIds_ = ids;
        sceneIdsChanged(ids);
    });
}

void TidewellApp::handleWake() {
    // Before a trusted start there are no observers to renew, and calling engine() would build an
    // engine for nothing.
    if (!started_) return;
    engine().renewObservers();
    // Re-applies the hot keys, registering them afresh.
    controls().setPaused(controls().paused());
}

void TidewellApp::prepareToQuit() {
    // Collects what was really released, for the log line at the end. With the strip on, an empty
    // stash and a screen mode running, it reads "Releasing the desk: strip windows back, screen
    // mode ended". Controllers that were not built are passed over.
    QStringList done;
    if (strip_ && strip_->isOn()) {
        strip_->setOn(false);
        strip_->releaseWindows();
        done << QStringLiteral("strip windows back");
    }
    if (overlays_) {
        // Asked before releaseAll, as afterwards the stash could no longer tell whether it had
        // held windows. The screen mode below is asked before its end for the same reason.
        if (!overlays_->stash.items().empty()) done << QStringLiteral("stashed windows home");
        overlays_->stash.releaseAll();
        if (overlays_->modes.isOn()) done << QStringLiteral("screen mode ended");
        overlays_->modes.end();
    }
    if (switcher_) switcher_->extras().restoreSoundDevices();
    report(QStringLiteral("Releasing the desk") +
           (done.isEmpty() ? QString() : QStringLiteral(": ") + done.join(QStringLiteral(", "))));
}

void TidewellApp::willTerminate() {
    // The list is copied and emptied before the observers run, so a second call, even one made
    // from within an observer, finds nothing and the desk is released once.
    const auto observers = terminateObservers_;
    terminateObservers_.clear();
    for (const auto &observer : observers)
        observer();
}

void TidewellApp::shutDown(const std::function<void()> &beforeWait) {
    if (shutDown_) return;
    // Set before the loops below handle events: a call that arrives through one of those events
    // returns at once instead of starting the sequence over.
    shutDown_ = true;
    willTerminate();
    // Windows the strip let go keep their marks until the desk shows them
    // back, which its events tell: they stop with beforeWait.
    if (started_ && strip_) {
        // Waits at most about four seconds, so quitting goes on even if the desk does not tell
        // that the windows are back. The events that end the wait are handled in this same loop,
        // which is why it may not simply sleep.
        QElapsedTimer back;
        back.start();
        while (strip_->bringingBack() && back.elapsed() < 4000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (switcher_) switcher_->stop();
    // Every task in flight is cancelled and then run to its end: a coroutine
    // left suspended when the clock goes would never be freed.
    if (tiler_) tiler_->stop();
    // Its sleeping tasks wake in the spin below and end.
    memory_.reset();
    // Stopped after the switcher, the tiler and the memory, which were handed the engine and may
    // need it until they have stopped themselves.
    if (engine_) engine_->stop();
    if (beforeWait) beforeWait();
    if (started_) {
        QElapsedTimer t;
        t.start();
        // Parts that were not built do not count. The memory is gone by now and is not asked, but
        // its tasks still get a turn: the loop below tests this condition only after handling
        // events, so it runs at least once even when nothing looks busy.
        const auto busy = [this] {
            return (switcher_ && switcher_->switching()) || (tiler_ && tiler_->applying()) ||
                   (engine_ && engine_->tasksInFlight() > 0);
        };
        // Cancelled waits resume on the next loop turns; the bound only guards
        // against a desk that stopped answering.
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while (busy() && t.elapsed() < 5000);
    }
    // A change made just before quitting is written now, while the log can
    // still say that it was not.
    if (platform_.settings) platform_.settings->flush();
}

void TidewellApp::sceneIdsChanged(const QList<QUuid> &ids) {
    if (!switcher_) return;
    const std::optional<QUuid> current = switcher_->current();
    // The ids are those of the active Scenes, so archiving the current Scene leaves it just as
    // deleting it does. With no current Scene there is nothing to leave.
    if (!current || ids.contains(*current)) return;
    switcher_->leave();
}

// ------------------------------------------------------------ switch requests

void TidewellApp::switchTo(const DeskScene &scene, bool reportFailureOnMainScreen) {
    coordinator().switchTo(scene, reportFailureOnMainScreen);
}

void TidewellApp::restoreScene(const DeskScene &scene) { coordinator().restoreScene(scene); }

std::optional<DeskScene> TidewellApp::currentDeskScene() {
    // Tests the member so that a mere question builds no switcher. The search covers archived
    // Scenes too, and gives nothing if the current id is no longer in the library.
    if (!switcher_ || !switcher_->current()) return std::nullopt;
    return sceneWithID(library().scenes(), *switcher_->current());
}

// ------------------------------------------------------------ the action table

Controls::Actions TidewellApp::actionTable() {
    // The closures below keep these bare pointers. That holds because each of the four
    // controllers, once built, stays the same object until the destructor.
    StripTiler *s = &strip();
    AutoTiler *t = &tiler();
    Overlays *o = &overlays();
    SceneSwitcher *sw = &switcher();
    // Opposite shortcuts share one method and differ in the sign: left, up, previous and smaller
    // pass -1, their counterparts +1. For the two sizing methods that also take 0, it stands for
    // the reset and equal actions.
    Controls::Actions table{
        {ShortcutAction::switcher, [this] { showScenePicker(); }},
        {ShortcutAction::undo, [this] { undoFromShortcut(); }},
        {ShortcutAction::nextDisplay, [t] { t->moveToDisplay(+1); }},
        {ShortcutAction::previousDisplay, [t] { t->moveToDisplay(-1); }},
        {ShortcutAction::stripLeft, [s] { s->focusBy(-1); }},
        {ShortcutAction::stripRight, [s] { s->focusBy(+1); }},
        {ShortcutAction::stripWidth, [s] { s->cycleWidth(); }},
        {ShortcutAction::stripStack, [s] { s->toggleStack(); }},
        {ShortcutAction::windowSwitcher, [this] { showWindowPicker(); }},
        {ShortcutAction::stash, [o] { o->stash.toggle(); }},
        {ShortcutAction::focus, [o] { o->modes.toggle(false); }},
        {ShortcutAction::cleanSpace, [o] { o->modes.toggle(true); }},
        {ShortcutAction::noPeek, [this] { toggleNoPeek(); }},
        {ShortcutAction::cycleStack, [t] { t->cycleStack(); }},
        {ShortcutAction::bigger, [t] { t->resizeMain(+1); }},
        {ShortcutAction::smaller, [t] { t->resizeMain(-1); }},
        {ShortcutAction::resetSize, [t] { t->resizeMain(0); }},
        {ShortcutAction::toggleTidewell, [this] { togglePauseFromShortcut(); }},
        {ShortcutAction::stripFull, [s] { s->toggleFull(); }},
        {ShortcutAction::stripCentre, [s] { s->centreColumn(); }},
        {ShortcutAction::stripWider, [s] { s->resizeColumn(+1); }},
        {ShortcutAction::stripNarrower, [s] { s->resizeColumn(-1); }},
        {ShortcutAction::stripStackRight, [s] { s->stackIntoRight(+1); }},
        {ShortcutAction::stripPopLeft, [s] { s->popOut(-1); }},
        {ShortcutAction::stripPopRight, [s] { s->popOut(+1); }},
        {ShortcutAction::stripUp, [s] { s->moveInStack(-1); }},
        {ShortcutAction::stripDown, [s] { s->moveInStack(+1); }},
        {ShortcutAction::stripTaller, [s] { s->resizeInStack(+1); }},
        {ShortcutAction::stripShorter, [s] { s->resizeInStack(-1); }},
        {ShortcutAction::stripEqual, [s] { s->resizeInStack(0); }},
        {ShortcutAction::stripMoveLeft, [s] { s->moveColumn(-1); }},
        {ShortcutAction::stripMoveRight, [s] { s->moveColumn(+1); }},
        {ShortcutAction::stripFirst, [this] { stripFocusFirst(); }},
        {ShortcutAction::stripLast, [s] { s->focusLast(false); }},
        {ShortcutAction::cheatSheet, [this] { showCheatSheet(); }},
        {ShortcutAction::leaveScene, [sw] { sw->leave(); }},
    };
    // Adds the numbered actions; those without a number are skipped. The closure keeps only the
    // number and looks the Scene up at the key press, so after a reordering the same key opens
    // whichever Scene then stands at that position.
    for (ShortcutAction action : allShortcutActions())
        if (const std::optional<int> n = sceneNumber(action))
            table[action] = [this, n = *n] { switchToSceneNumber(n); };
    return table;
}

void TidewellApp::showScenePicker() {
    const std::optional<Shortcut> key = controls().shortcuts().shortcut(ShortcutAction::switcher);
    // With no key set, nothing happens, not even the fallback below; the picker is also told which
    // key opened it.
    if (!key) return;
    if (!hooks.showScenePicker) {
        // No picker on this desk: a tap goes to the last Scene.
        if (const std::optional<QUuid> previous = switcher().previous())
            if (const auto scene = sceneWithID(library().activeScenes(), *previous)) switchTo(*scene, true);
        return;
    }
    hooks.showScenePicker(library().activeScenes(), switcher().current(), switcher().previous(), *key,
                          [this](const DeskScene &picked) { switchTo(picked, true); });
}

void TidewellApp::undoFromShortcut() {
    // Copied at the key press, so the posted undo works with the Scenes as they were then, even if
    // the library changes before it runs.
    const QList<DeskScene> scenes = library().scenes();
    platform_.clock->post([this, scenes] { switcher().undo(scenes); });
}

void TidewellApp::toggleNoPeek() { overlays().dimmer.setIsOn(!overlays().dimmer.isOn()); }

void TidewellApp::togglePauseFromShortcut() { controls().setPaused(!controls().paused()); }

void TidewellApp::showCheatSheet() {
    if (hooks.showCheatSheet) hooks.showCheatSheet(controls().shortcuts(), library().activeScenes());
}

void TidewellApp::stripFocusFirst() { strip().focusLast(true); }

void TidewellApp::showWindowPicker() {
    // No key by default: only a key the user chose opens it.
    const auto entry = controls().shortcuts().changed.constFind(toRaw(ShortcutAction::windowSwitcher));
    // An entry can be there without a value, which also opens nothing. Past this line the double
    // dereference at the end is valid: the first star reaches the stored optional, the second its
    // shortcut.
    if (entry == controls().shortcuts().changed.constEnd() || !entry->has_value()) return;
    if (!hooks.showWindowPicker) return;
    const std::optional<AXWindow> front = engine().focusedWindow();
    const std::optional<DeskScene> scene = currentDeskScene();
    // With no current Scene the picker gets no application list at all, which it can tell apart
    // from the empty list of a Scene without applications.
    hooks.showWindowPicker(engine().windows(), front, scene ? std::optional(scene->apps) : std::nullopt, **entry);
}

void TidewellApp::switchToSceneNumber(int n) {
    const QList<DeskScene> scenes = library().activeScenes();
    // Positions count from 0: with three active Scenes, 2 opens the last one and 3 does nothing.
    if (n < 0 || n >= scenes.size()) return;
    switchTo(scenes[n], true);
}

// ------------------------------------------------------------ callbacks

void TidewellApp::sceneUpdated(const DeskScene &old, const DeskScene &now) {
    if (!switcher_ || switcher_->current() != now.id) return;
    // The application list matters only if the Scene was limited to its own applications before
    // and still is. Adding an application with that choice off lays nothing out again; switching
    // the choice on does, through the comparison of onlySceneApps itself.
    const bool onlyApps = old.onlySceneApps.value_or(false) && now.onlySceneApps.value_or(false);
    const bool again =
        old.layout != now.layout || old.onlySceneApps != now.onlySceneApps || (onlyApps && old.apps != now.apps);
    if (!again) return;
    // Posted with a copy of the Scene, so the layout runs as a task of its own and not inside the
    // library's update call.
    platform_.clock->post([this, now] { switcher().layOutAgain(now); });
}

void TidewellApp::autoTileTurnedOn(std::optional<QUuid> &stripOffScene) {
    if (!strip().isOn()) return;
    // The strip gives way to the tiler, and the Scene is noted so that autoTileTurnedOff can bring
    // the strip back. Without a current Scene the slot stays empty and the strip remains off. A
    // strip that was off already leaves the slot as it was.
    stripOffScene = switcher().current();
    strip().setOn(false);
    strip().releaseWindows();
}

void TidewellApp::autoTileTurnedOff(std::optional<QUuid> &stripOffScene) {
    const std::optional<QUuid> scene = stripOffScene;
    // Cleared before the tests below, so one turning on brings the strip back at most once.
    // Turning off in another Scene or during a switch drops the note for good.
    stripOffScene.reset();
    if (!scene) return;
    if (switcher().current() == *scene && !switcher().switching()) strip().setOn(true);
}

std::optional<DeskScene> TidewellApp::sceneForApp(const QString &bundleID, std::optional<QUuid> current,
                                                  const QList<DeskScene> &scenes) {
    // Activating the file manager picks no Scene, even if one lists it.
    if (isFileManager(bundleID)) return std::nullopt;
    if (scenes.isEmpty()) return std::nullopt;
    // The current Scene is checked in a pass of its own, because it may stand behind another match
    // in the list. Say A is current and has the mail program, B has mail and an editor, C has the
    // editor: activating mail gives nothing, activating the editor gives B, the first match in
    // list order.
    for (const DeskScene &s : scenes)
        if (current && s.id == *current && s.apps.contains(bundleID)) return std::nullopt;
    for (const DeskScene &s : scenes)
        if ((!current || s.id != *current) && !s.archived.value_or(false) && s.apps.contains(bundleID)) return s;
    return std::nullopt;
}

void TidewellApp::appActivated(const QString &bundleID) {
    // A switch moves the focus between applications itself. Followed from here, such an activation
    // would be parked by the coordinator and carry the user on to another Scene once the running
    // switch ends.
    if (!controls().switchOnAppFocus() || controls().paused() || switcher().switching()) return;
    if (const auto scene = sceneForApp(bundleID, switcher().current(), library().activeScenes()))
        switchTo(*scene, false);
}

void TidewellApp::leavingScene(const QUuid &id) {
    // Writes the places where the windows stand now into the Scene being left. It is looked up
    // among archived Scenes too; one deleted meanwhile has nowhere to keep them.
    const std::optional<DeskScene> scene = sceneWithID(library().scenes(), id);
    if (!scene) return;
    // The strip's and the tiler's frames are theirs, not the places the user gave the Scene.
    if (scene->layout != DeskScene::LayoutKind::savedPositions || tiler().isOn() || strip().isOn() ||
        memory().settling())
        return;
    // Windows whose present frame does not tell their place in the Scene: minimized, hidden, full
    // screen, stashed or held by a screen mode. The string ids filter the capture below; the
    // numeric ones go to rememberWindows along with it.
    QSet<QString> kept;
    QSet<quint32> keptIDs;
    const auto &stashed = overlays().stash.items();
    const auto &moved = overlays().modes.saved();
    for (const AXWindow &w : engine().windows())
        if (w.minimized || w.appHidden || w.fullScreen || stashed.count(w.id()) || (moved && moved->id == w.id())) {
            kept.insert(w.id());
            keptIDs.insert(w.windowID);
        }
    QList<CapturedWindow> captured;
    // Windows without a bundle ID are left out of the capture.
    for (const AXWindow &w : engine().windows())
        if (!kept.contains(w.id()) && w.bundleID) captured << CapturedWindow::from(w);
    const DeskScene updated = rememberWindows(*scene, captured, keptIDs, WindowEngine::displays(platform_));
    // An unchanged Scene is not written, and the guide step is marked only when something was
    // actually remembered.
    if (updated == *scene) return;
    library().update(updated);
    markGuideStep(*platform_.settings, GuideStep::remember);
}

void TidewellApp::switchedScene(const DeskScene &scene, std::optional<QUuid> previousID, bool handled) {
    markGuideStep(*platform_.settings, GuideStep::switchScene);
    // Counts windows, not applications: two browser windows and one editor window of the Scene's
    // applications make 3.
    qint64 windows = 0;
    for (const AXWindow &w : engine().windows())
        if (w.bundleID && scene.apps.contains(*w.bundleID)) ++windows;
    ActivityLog::record(*platform_.settings, *platform_.clock, 1, windows);

    // A hook may call this after switchedScene has returned, so the switcher is tested at that
    // moment.
    const auto problem = [this](const QString &message) {
        if (switcher_) switcher_->report(message);
    };
    QStringList shortcuts; // to run, in order
    // The leave shortcut of the old Scene is queued ahead of the new Scene's own. The old one is
    // searched among archived Scenes too, so archiving it does not lose its shortcut. Unset and
    // empty names are skipped.
    if (previousID)
        if (const auto left = sceneWithID(library().scenes(), *previousID))
            if (!left->shortcutOnLeave.value_or(QString()).isEmpty()) shortcuts << *left->shortcutOnLeave;
    if (!scene.shortcutOnSwitch.value_or(QString()).isEmpty()) shortcuts << *scene.shortcutOnSwitch;
    if (hooks.runShortcut) {
        for (const QString &name : std::as_const(shortcuts))
            hooks.runShortcut(name, problem);
    } else if (!shortcuts.isEmpty() && !toldShortcutsLeftOut_) {
        // Not a failure: the Scene came from a desk that has them.
        toldShortcutsLeftOut_ = true;
        if (log_)
            log_->logDiagnostic(QStringLiteral("Scenes keep their Shortcuts, which run only where the Shortcuts "
                                               "service exists; this desk has none."));
    }
    if (!scene.playlist.value_or(QString()).isEmpty() && hooks.playPlaylist)
        hooks.playPlaylist(*scene.playlist, problem);
    // The mark is cleared on a fresh copy from the library, since the Scene passed in may be
    // older; writing that one back would undo edits made while the switch ran.
    if (scene.asleep.value_or(false))
        if (auto stored = sceneWithID(library().scenes(), scene.id)) {
            stored->asleep.reset();
            library().update(*stored);
        }
    // With handled set, only this arrival notice is left out; the rest of the method runs as
    // usual.
    if (!handled && hooks.showArrival) hooks.showArrival(scene);
    // Unset counts as false, so a Scene that says nothing about desktop icons also ends the cover
    // of the one before it.
    overlays().cover.coverDesktop(scene.hideDesktopIcons.value_or(false));
    // Assigned even when unchanged: a dimmer turned on by its key goes off here.
    overlays().dimmer.setIsOn(scene.dimBehind.value_or(false));
}

QList<QPair<QUuid, qint64>> TidewellApp::scheduleTimes() {
    // Holds one pair for each time: a Scene with two times appears twice under the same id, one
    // without times not at all.
    QList<QPair<QUuid, qint64>> times;
    for (const DeskScene &s : library().activeScenes())
        for (qint64 minutes : s.switchAt.value_or(QList<qint64>{}))
            times << qMakePair(s.id, minutes);
    return times;
}

void TidewellApp::scheduledSceneDue(const QUuid &sceneID, bool afterPause) {
    // Among the active Scenes only: one archived since its time was set (or
    // while it waited for a pause) no longer switches.
    const std::optional<DeskScene> scene = sceneWithID(library().activeScenes(), sceneID);
    // The ask and switchNow cases dereference the Scene without a test, so dueAction must not
    // answer either of them for a Scene that was not found.
    switch (dueAction(scene, afterPause, controls().paused(), switcher().current())) {
    case DueAction::none:
        return;
    case DueAction::waitForPause:
        // Without the hook the scheduler itself keeps the Scene together with the present wall
        // time. It has a single place for this, so another Scene falling due in the same pause
        // replaces the first.
        if (hooks.waitForPause)
            hooks.waitForPause(sceneID);
        else
            scheduler().waiting = Scheduler::Waiting{sceneID, platform_.clock->wallNow()};
        return;
    case DueAction::ask:
        // Where nobody can be asked, the due Scene is passed over rather than switched to unasked.
        if (!hooks.ask) return;
        hooks.ask(*scene, [this, sceneID](bool yes) {
            if (!yes) return;
            // The alert may have stayed open while the Scene was archived or deleted.
            if (const auto fresh = sceneWithID(library().activeScenes(), sceneID)) switchTo(*fresh, false);
        });
        return;
    case DueAction::switchNow:
        switchTo(*scene, false);
        return;
    }
}

void TidewellApp::displaysConnected(const QStringList &addedUUIDs) {
    // The first match in library order wins and ends the search. If two displays connect together,
    // the order of the Scenes decides, not that of the displays, and only one switch is posted.
    for (const DeskScene &s : library().activeScenes())
        if (s.switchOnDisplay && addedUUIDs.contains(*s.switchOnDisplay)) {
            platform_.clock->post([this, s] { coordinator().runQuietSwitch(s); });
            return;
        }
}

// ------------------------------------------------------------ windows

PlatformCreatorDesk &TidewellApp::creatorDesk() {
    // Tabs are read only where the desk has the real extras.
    if (!creatorDesk_)
        creatorDesk_ = std::make_unique<PlatformCreatorDesk>(platform_, &engine(), dynamic_cast<DeskExtras *>(extras_));
    return *creatorDesk_;
}

void TidewellApp::openNewScene(bool afresh) {
    if (!started_) return;
    if (!newScene_) {
        // A source of displays that was set earlier is kept. It is in place before the window is
        // built, which is given the same design object.
        if (!overlays().design.displays)
            overlays().design.displays = [this] { return WindowEngine::displays(platform_); };
        newScene_ =
            std::make_unique<NewSceneWindow>(&library(), &creatorDesk(), platform_.settings, &overlays().design);
        // Passing false means that a switch started from this window shows no failure notice on
        // the main screen.
        newScene_->switchTo = [this](const DeskScene &scene) { switchTo(scene, false); };
    }
    // The window is built once and reused, so whatever it holds from its last use must be reset
    // explicitly when a new Scene is to be started.
    if (afresh) newScene_->openingNewScene();
    newScene_->open();
}

} // namespace tw
