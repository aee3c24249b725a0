#include "SceneSwitcher.h"

#include "AppOpening.h"

#include "engine/DiagnosticsLog.h"
#include "engine/GuideProgress.h"
#include "engine/WindowEngine.h"
#include "model/SceneLibrary.h"
#include "tiling/AutoTiler.h"

#include <QLocale>

#include <algorithm>

namespace tw {

namespace {

const QString currentKey = QStringLiteral("currentScene");
const QString deskStripKey = QStringLiteral("deskStrip");

bool isExcluded(const AutoTiler *tiler, const QString &bundleID) {
    if (!tiler) return false;
    const auto it = tiler->rules().constFind(bundleID);
    return it != tiler->rules().constEnd() && it->kind == AppRule::Action::Kind::exclude;
}

QString layoutLabel(DeskScene::LayoutKind kind) {
    switch (kind) {
    case DeskScene::LayoutKind::savedPositions:
        return QStringLiteral("Saved positions");
    case DeskScene::LayoutKind::autoTile:
        return QStringLiteral("Auto-tile");
    case DeskScene::LayoutKind::strip:
        return QStringLiteral("Scrolling strip");
    }
    return {};
}

} // namespace

// What one switch carries from step to step.
struct SceneSwitcher::Run {
    std::optional<Pid> startPid;
    bool fullScreen = false;
    QStringList notes;
    QStringList launched;
    QStringList reopened;
    Snapshot snapshot;
    PlacementCounts counts;
    std::optional<RunningApp> spared;
};

SceneSwitcher::SceneSwitcher(const Platform &platform, WindowEngine *engine, AutoTiler *tiler, DiagnosticsLog *log,
                             SceneLibrary *library, QObject *parent)
    : QObject(parent), ownPid(platform.ownPid), p_(platform), engine_(engine), tiler_(tiler), log_(log),
      library_(library) {
    deskStrip_ = p_.settings->boolValue(deskStripKey).value_or(false);
}

SceneSwitcher::~SceneSwitcher() {
    *alive_ = false;
    if (lateTask_) lateTask_->cancel();
}

// ---------------------------------------------------------------- state

void SceneSwitcher::setCurrent(std::optional<QUuid> id) {
    const bool changed = id != current_;
    current_ = id;
    saveCurrent();
    if (changed) emit currentChanged();
}

void SceneSwitcher::saveCurrent() {
    if (current_)
        p_.settings->set(currentKey, current_->toString(QUuid::WithoutBraces).toUpper());
    else
        p_.settings->remove(currentKey);
}

void SceneSwitcher::setPrevious(std::optional<QUuid> id) {
    if (id == previous_) return;
    previous_ = id;
    emit previousChanged();
}

void SceneSwitcher::setSwitching(bool on) {
    if (on == switching_) return;
    switching_ = on;
    emit switchingChanged();
}

void SceneSwitcher::setProblem(std::optional<QString> text) {
    if (text == problem_) return;
    problem_ = std::move(text);
    emit problemChanged();
}

void SceneSwitcher::setArrangementProblem(std::optional<QString> text) {
    if (text == arrangementProblem_) return;
    arrangementProblem_ = std::move(text);
    emit arrangementProblemChanged();
}

void SceneSwitcher::setDeskStrip(bool on) {
    const bool changed = on != deskStrip_;
    deskStrip_ = on;
    p_.settings->set(deskStripKey, on);
    if (changed) emit deskStripChanged();
}

void SceneSwitcher::setExtras(SceneExtras *extras) { extras_ = extras ? extras : &noExtras_; }

void SceneSwitcher::setHistory(const std::function<void(LayoutHistory<Snapshot> &)> &change) {
    const bool could = canUndo();
    change(history_);
    if (could != canUndo()) emit canUndoChanged();
}

void SceneSwitcher::pushSnapshot(Snapshot snapshot) {
    setHistory([&](LayoutHistory<Snapshot> &h) { h.push(std::move(snapshot)); });
}

void SceneSwitcher::log(const QString &line) {
    if (log_) log_->logDiagnostic(line);
}

void SceneSwitcher::report(const QString &message) {
    log(message);
    // Each problem a sentence on a line of its own, so several never run together.
    QString sentence = message.trimmed();
    if (!sentence.isEmpty() && !QStringLiteral(".!?…").contains(sentence.back())) sentence += QLatin1Char('.');
    setProblem(problem_ ? *problem_ + QLatin1Char('\n') + sentence : sentence);
}

SceneSwitcher::Snapshot SceneSwitcher::deskSnapshot() {
    Snapshot s;
    if (engine_) {
        engine_->refresh();
        for (const AXWindow &w : engine_->windows())
            s.frames.append({w, w.frame});
    }
    s.scene = current_;
    if (tiler_) {
        s.autoTile = tiler_->isOn();
        s.onlyApps = tiler_->onlyApps();
    }
    s.strip = strip_ && strip_->isOn();
    return s;
}

// Kept in a variable before a co_await: g++ 12 destroys a conditional's
// temporary twice inside one.
AutoTiler::Rules SceneSwitcher::tilerRules() const { return tiler_ ? tiler_->rules() : AutoTiler::Rules(); }

QSet<QString> SceneSwitcher::keptApps(const DeskScene &scene) {
    QSet<QString> kept(scene.apps.cbegin(), scene.apps.cend());
    kept.unite(extras_->extrasApps(scene));
    return kept;
}

// ---------------------------------------------------------------- queue

QCoro::Task<> SceneSwitcher::requestSwitch(DeskScene scene, std::function<void()> reportFailure,
                                           std::function<void(int)> onPlaced) {
    if (stopped_) co_return;
    ++requests_;
    if (switching_) {
        parkSwitch({std::move(scene), std::move(reportFailure), requests_});
        co_return;
    }
    const auto alive = alive_;
    setSwitching(true);
    switchingTo_ = scene.id;
    co_await switchTo(std::move(scene), std::move(onPlaced), std::move(reportFailure));
    if (!*alive) co_return;
    switchingTo_.reset();
    setSwitching(false);
    co_await runQueued();
}

void SceneSwitcher::stop() {
    stopped_ = true;
    nextScene_.reset();
    undoNext_.reset();
}

void SceneSwitcher::parkSwitch(Parked request) {
    nextScene_ = std::move(request);
    undoNext_.reset();
}

std::optional<DeskScene> SceneSwitcher::freshScene(const DeskScene &parked) const {
    if (!library_) return parked;
    for (const DeskScene &s : library_->scenes())
        if (s.id == parked.id) {
            if (s.archived.value_or(false)) return std::nullopt;
            return s;
        }
    return std::nullopt;
}

QCoro::Task<> SceneSwitcher::runQueued() {
    const auto alive = alive_;
    if (undoNext_) {
        QList<DeskScene> scenes = std::move(*undoNext_);
        undoNext_.reset();
        if (library_) scenes = library_->scenes();
        co_await undo(std::move(scenes));
        co_return;
    }
    if (!nextScene_) co_return;
    Parked request = std::move(*nextScene_);
    nextScene_.reset();
    if (current_ == request.scene.id) co_return;

    co_await p_.clock->sleep(Millis(0));
    if (!*alive) co_return;
    // A switch or undo asked for meanwhile is newer: it wins, run or parked.
    if (requests_ != request.sequence) co_return;
    if (switching_) {
        nextScene_ = std::move(request);
        co_return;
    }
    // The request may have waited through edits: switch to the Scene as it is now.
    const std::optional<DeskScene> scene = freshScene(request.scene);
    if (!scene) {
        log(QStringLiteral("Dropped a queued switch: its Scene is gone"));
        co_return;
    }
    setSwitching(true);
    switchingTo_ = scene->id;
    co_await switchTo(*scene, {}, std::move(request.reportFailure));
    if (!*alive) co_return;
    switchingTo_.reset();
    setSwitching(false);
    co_await runQueued();
}

void SceneSwitcher::adoptRememberedScene(const QList<DeskScene> &scenes) {
    const auto restoreDeskStrip = [this] {
        if (deskStrip_ && strip_ && !strip_->isOn() && !(tiler_ && tiler_->isOn())) strip_->setOn(true);
    };
    const QUuid id = QUuid::fromString(p_.settings->text(currentKey).value_or(QString()));
    const auto scene = std::find_if(scenes.cbegin(), scenes.cend(), [&](const DeskScene &s) { return s.id == id; });
    if (id.isNull() || scene == scenes.cend() || !engine_ || !tiler_) {
        restoreDeskStrip();
        return;
    }
    engine_->refresh();
    QList<AXWindow> kept;
    for (const AXWindow &w : engine_->windows())
        if (tiler_->isTileable(w)) kept << w;
    const QSet<QString> apps = keptApps(*scene);
    const auto ofScene = [&](const AXWindow &w) { return apps.contains(w.bundleID.value_or(QString())); };
    bool matches = false;
    if (!kept.isEmpty() && !apps.isEmpty()) {
        if (scene->onlySceneApps.value_or(false))
            matches = std::any_of(kept.cbegin(), kept.cend(), ofScene);
        else
            matches = std::all_of(kept.cbegin(), kept.cend(), ofScene);
    }
    if (matches) {
        setCurrent(id);
        tiler_->setOnlyApps(scene->onlySceneApps.value_or(false) ? std::optional(apps) : std::nullopt);
        tiler_->reflow(true);
        if (strip_) strip_->setOn(scene->layout == DeskScene::LayoutKind::strip);
    }
    restoreDeskStrip();
}

// ---------------------------------------------------------------- switch

QCoro::Task<> SceneSwitcher::switchTo(DeskScene scene, std::function<void(int)> onPlaced,
                                      std::function<void()> reportFailure) {
    const auto alive = alive_;
    Workspace &workspace = *p_.workspace;
    Run run;
    setArrangementProblem(std::nullopt);
    run.startPid = workspace.frontmostApplication();

    // Out of a full-screen window first, onto a Scene application if one has a normal window.
    if (engine_) {
        const auto focused = engine_->focusedWindow();
        run.fullScreen = focused && focused->fullScreen;
    }
    if (run.fullScreen) {
        std::optional<Pid> forward;
        for (const QString &bundleID : std::as_const(scene.apps)) {
            const auto app = runningApp(workspace, bundleID);
            if (!app || !engine_) continue;
            const QList<AXWindow> &windows = engine_->windows();
            if (std::any_of(windows.cbegin(), windows.cend(),
                            [&](const AXWindow &w) { return w.pid == app->pid && !w.fullScreen && !w.minimized; })) {
                forward = app->pid;
                break;
            }
        }
        if (forward && engine_) {
            engine_->raise(*forward);
            for (int check = 0; check < 20; ++check) {
                const auto focused = engine_ ? engine_->focusedWindow() : std::nullopt;
                if (!focused || focused->fullScreen) co_await p_.clock->sleep(Millis(50));
                if (!*alive) co_return;
            }
            co_await p_.clock->sleep(Millis(300));
            if (!*alive) co_return;
        }
    }

    if (engine_) engine_->refresh();
    if (current_ && *current_ != scene.id) onLeaving(*current_);
    run.snapshot = deskSnapshot();

    for (const QString &bundleID : std::as_const(scene.apps)) {
        if (!isExcluded(tiler_, bundleID)) continue;
        run.notes << appName(workspace, bundleID) + QStringLiteral(" is set to Leave Alone, so it wasn't arranged");
    }

    if (strip_) {
        strip_->setOn(false);
        if (scene.layout != DeskScene::LayoutKind::strip) strip_->releaseWindows();
        strip_->switchScene(current_, scene.id);
    }

    // Launch what is missing, one application at a time.
    for (const QString &bundleID : std::as_const(scene.apps)) {
        if (runningApp(workspace, bundleID)) continue;
        const QString path = workspace.applicationPath(bundleID);
        if (path.isEmpty()) {
            run.notes << bundleID + QStringLiteral(" isn't installed");
            continue;
        }
        const bool opened = co_await openApplication(p_, bundleID, openWait, extras_->launchArguments(scene, bundleID));
        if (!*alive) co_return;
        if (opened)
            run.launched << bundleID;
        else
            run.notes << appName(workspace, bundleID) + QStringLiteral(" didn't open");
    }
    if (!run.launched.isEmpty()) {
        co_await waitForWindows(p_, engine_, run.launched, launchWait);
        if (!*alive) co_return;
    }

    // Ask running applications without a window to open one.
    if (engine_) engine_->refresh();
    for (const QString &bundleID : std::as_const(scene.apps)) {
        if (run.launched.contains(bundleID) || !engine_ || !lacksWindow(bundleID, *engine_)) continue;
        const auto app = runningApp(workspace, bundleID);
        if (!app || app->bundlePath.isEmpty()) continue;
        const bool opened = co_await openApplication(p_, bundleID, openWait);
        if (!*alive) co_return;
        if (opened)
            run.reopened << bundleID;
        else
            run.notes << appName(workspace, bundleID) + QStringLiteral(" didn't open a window");
    }
    QStringList waitFor;
    for (const QString &bundleID : std::as_const(run.reopened))
        if (!noWindowOnReopen_.contains(bundleID)) waitFor << bundleID;
    if (!waitFor.isEmpty()) {
        co_await waitForWindows(p_, engine_, waitFor, reopenWait);
        if (!*alive) co_return;
    }
    QSet<QString> stillWindowless;
    for (const QString &bundleID : noWindowOnReopen_ + QSet<QString>(waitFor.cbegin(), waitFor.cend()))
        if (engine_ && lacksWindow(bundleID, *engine_)) stillWindowless.insert(bundleID);
    noWindowOnReopen_ = stillWindowless;

    if (scene.wallpaper && !scene.wallpaper->isEmpty()) {
        run.snapshot.wallpapers = extras_->currentWallpapers();
        run.snapshot.wallpaperLost = run.snapshot.wallpapers.size() < p_.displays->screens().size();
    }
    const QStringList extraNotes = co_await extras_->openSceneExtras(scene, run.launched);
    if (!*alive) co_return;
    run.notes << extraNotes;
    const QStringList lookNotes = co_await extras_->applySceneSoundAndLook(scene);
    if (!*alive) co_return;
    run.notes << lookNotes;

    if (beforeMoving) {
        co_await beforeMoving();
        if (!*alive) co_return;
    }
    if (engine_) engine_->refresh();
    if (scene.layout == DeskScene::LayoutKind::savedPositions) {
        const AutoTiler::Rules rules = tilerRules();
        run.counts = co_await placeSavedWindows(p_, scene, engine_, rules, std::nullopt);
        if (!*alive) co_return;
    }

    // Show the Scene's applications and hide the rest, sparing one the user brought forward.
    const QSet<QString> keep = keptApps(scene);
    if (const auto front = workspace.frontmostApplication())
        if (const auto app = workspace.application(*front); app && !isOwnApp(*app))
            run.spared = spareFrontmost(*app, run.startPid, keep, ownBundleID);
    for (const RunningApp &app : workspace.runningApplications()) {
        if (app.activationPolicy != ActivationPolicy::regular || app.terminated) continue;
        if (!app.bundleID || isOwnApp(app) || isExcluded(tiler_, *app.bundleID)) continue;
        if (keep.contains(*app.bundleID)) {
            if (app.hidden) {
                workspace.unhide(app.pid);
                run.snapshot.unhidden << app.pid;
            }
        } else if (!app.hidden && !(run.spared && run.spared->pid == app.pid)) {
            workspace.hide(app.pid);
            run.snapshot.hidden << app.pid;
        }
    }
    co_await waitUntilShown(p_, run.snapshot.unhidden);
    if (!*alive) co_return;
    // Laid out only once the desk has them back: a window still on its way
    // back from minimised is not tiled, and takes no frame it is given.
    co_await waitUntilRestored(p_, engine_, run.snapshot.unhidden);
    if (!*alive) co_return;
    co_await keepHidden(p_, run.snapshot.hidden);
    if (!*alive) co_return;

    finish(scene, onPlaced, reportFailure, run);
}

void SceneSwitcher::finish(const DeskScene &scene, const std::function<void(int)> &onPlaced,
                           const std::function<void()> &reportFailure, Run &run) {
    // Archived or deleted while it was being switched to: the desk as it is
    // now can still be undone, but the Scene is not made current.
    if (!freshScene(scene)) {
        pushSnapshot(std::move(run.snapshot));
        endWithoutScene(scene.id);
        log(QStringLiteral("Switched to ") + scene.name + QStringLiteral(", but it was removed meanwhile"));
        return;
    }
    const bool saved = scene.layout == DeskScene::LayoutKind::savedPositions;
    if (engine_) engine_->refresh();
    if (tiler_) {
        tiler_->setOnlyApps(scene.onlySceneApps.value_or(false) ? std::optional(keptApps(scene)) : std::nullopt);
        tiler_->setIsOn(scene.layout == DeskScene::LayoutKind::autoTile);
    }
    if (strip_) strip_->setOn(scene.layout == DeskScene::LayoutKind::strip);
    setDeskStrip(false);

    const int outOfPlace =
        run.counts.failed + (onPlaced && saved ? std::max(0, run.counts.slotCount - run.counts.placed) : 0);
    if (outOfPlace > 0)
        setArrangementProblem(tr("Windows still out of place: %1. Open the Scene’s windows and try again.")
                                  .arg(QLocale().toString(outOfPlace)));
    else if (onPlaced && saved && run.counts.placed == 0)
        setArrangementProblem(
            tr("There are no saved window positions to restore. Capture the desk in Settings → Scenes."));

    // Bring the Scene forward unless the user brought something else forward meanwhile.
    if (!run.spared && !scene.apps.isEmpty() && engine_)
        if (const auto first = runningApp(*p_.workspace, scene.apps.first()))
            if (run.fullScreen || WindowEngine::hasOnScreenWindow(p_, first->pid)) engine_->raise(first->pid);

    QStringList late;
    for (const QString &bundleID : std::as_const(scene.apps))
        if (engine_ && lacksWindow(bundleID, *engine_) && runningApp(*p_.workspace, bundleID)) late << bundleID;
    if (lateTask_) lateTask_->cancel();
    if (saved && !late.isEmpty()) {
        lateTask_ = CancelToken();
        placeLateWindows(late, scene, *lateTask_);
    }

    pushSnapshot(std::move(run.snapshot));

    const std::optional<QUuid> left = current_;
    if (left != scene.id) setPrevious(left);
    setCurrent(scene.id);

    std::optional<QString> problem;
    if (!run.notes.isEmpty())
        problem = QStringLiteral("Switched to ") + scene.name + QStringLiteral(", but ") +
                  run.notes.join(QStringLiteral("; ")) + QLatin1Char('.');
    setProblem(problem);
    log(problem.value_or(QStringLiteral("Switched to ") + scene.name));

    const bool allPlaced = onPlaced && !arrangementProblem_ && run.notes.isEmpty() && run.counts.placed > 0;
    const bool handled = allPlaced || (reportFailure && arrangementProblem_);
    onSwitched(scene, left, handled);

    if (arrangementProblem_) {
        log(*arrangementProblem_);
        if (reportFailure) reportFailure();
    } else if (allPlaced) {
        onPlaced(run.counts.placed);
    }
}

QCoro::Task<> SceneSwitcher::placeLateWindows(QStringList pending, DeskScene scene, CancelToken token) {
    const auto alive = alive_;
    ++latePlacements_;
    // Starts once the switch has finished and made its Scene current.
    co_await p_.clock->sleep(Millis(0), token);
    if (!*alive) co_return;
    QSet<QString> waiting(pending.cbegin(), pending.cend());
    const Millis deadline = p_.clock->continuousNow() + lateWait;
    const auto stillWanted = [&] { return !token.isCancelled() && current_ == scene.id; };
    while (!waiting.isEmpty() && p_.clock->continuousNow() < deadline && stillWanted()) {
        co_await p_.clock->sleep(Millis(500), token);
        if (!*alive) co_return;
        // A round after the wake-up would put windows back at this Scene's
        // places after a newer switch placed them.
        if (!stillWanted() || !engine_) break;
        engine_->refresh();
        QStringList ready;
        for (const QString &bundleID : std::as_const(waiting))
            if (hasWindow(bundleID, *engine_)) ready << bundleID;
        if (ready.isEmpty() || switching_) continue;
        for (const QString &bundleID : std::as_const(ready))
            waiting.remove(bundleID);
        ready.sort();
        log(QStringLiteral("Placing ") + QLocale().createSeparatedList(ready) + QStringLiteral(" late"));
        const AutoTiler::Rules rules = tilerRules();
        co_await placeSavedWindows(p_, scene, engine_, rules, ready);
        if (!*alive) co_return;
    }
    --latePlacements_;
}

// ---------------------------------------------------------------- undo

QCoro::Task<> SceneSwitcher::undo(QList<DeskScene> scenes) {
    if (stopped_) co_return;
    ++requests_;
    if (switching_) {
        undoNext_ = std::move(scenes);
        nextScene_.reset();
        co_return;
    }
    std::optional<Snapshot> popped;
    setHistory([&](LayoutHistory<Snapshot> &h) { popped = h.pop(); });
    if (!popped) co_return;
    const Snapshot snap = std::move(*popped);
    const auto alive = alive_;
    setArrangementProblem(std::nullopt);
    setSwitching(true);
    markGuideStep(*p_.settings, GuideStep::undo);

    if (strip_) {
        strip_->setOn(false);
        if (!snap.strip) strip_->releaseWindows();
        strip_->switchScene(current_, snap.scene);
    }
    if (tiler_) {
        tiler_->setOnlyApps(snap.onlyApps);
        if (snap.kind) tiler_->setKind(*snap.kind);
        tiler_->setIsOn(snap.autoTile);
    }

    const auto live = [this](Pid pid) {
        const auto app = p_.workspace->application(pid);
        return app && !app->terminated;
    };
    for (Pid pid : snap.hidden)
        if (live(pid)) p_.workspace->unhide(pid);
    for (Pid pid : snap.unhidden)
        if (live(pid)) p_.workspace->hide(pid);
    co_await waitUntilShown(p_, snap.hidden);
    if (!*alive) co_return;
    co_await waitUntilRestored(p_, engine_, snap.hidden);
    if (!*alive) co_return;
    co_await keepHidden(p_, snap.unhidden);
    if (!*alive) co_return;

    int notBack = 0;
    if (engine_) engine_->refresh();
    for (const auto &[window, frame] : snap.frames) {
        if (!engine_) break;
        const auto now = engine_->window(window.id());
        if (!now) continue;
        // One already there is not written to: a window still coming back
        // from minimised can take a write for a new place. Where it is is
        // read afresh: an application that does not answer is listed from
        // its last listing, where a window it moved since still looks in place.
        if (const auto at = engine_->frame(*now); at && WindowEngine::framesMatch(*at, frame)) continue;
        const bool moved = co_await engine_->setFrame(*now, frame);
        if (!*alive) co_return;
        if (!moved) ++notBack;
    }

    if (strip_) strip_->setOn(snap.strip);
    if (!snap.strip) setDeskStrip(false);
    const bool sceneChanged = snap.scene != current_;
    setCurrent(snap.scene);

    std::optional<QString> problem;
    if (notBack == 1)
        problem = tr("Undid the layout, but 1 window didn't move back.");
    else if (notBack > 1)
        problem = tr("Undid the layout, but %1 windows didn't move back.").arg(notBack);
    if (!extras_->setWallpapers(snap.wallpapers) && !problem)
        problem = tr("Undid the layout, but the wallpaper didn't go back.");
    if (sceneChanged) {
        std::optional<DeskScene> scene;
        for (const DeskScene &s : std::as_const(scenes))
            if (snap.scene && s.id == *snap.scene) {
                scene = s;
                break;
            }
        const QStringList notes = co_await extras_->applySceneSoundAndLook(scene);
        if (!*alive) co_return;
        if (!notes.isEmpty() && !problem) problem = notes.first();
    }
    if (snap.wallpaperLost && !problem)
        problem = tr("Undid the layout, but a moving wallpaper can't come back. Pick it again in the desk's settings.");
    setProblem(problem);

    setSwitching(false);
    co_await runQueued();
}

// ---------------------------------------------------------------- in place

void SceneSwitcher::leave() {
    if (stopped_ || switching_ || !current_) return;
    const QUuid id = *current_;
    if (engine_) engine_->refresh();
    onLeaving(id);
    pushSnapshot(deskSnapshot());
    endWithoutScene(id);
    log(QStringLiteral("Left the Scene"));
}

void SceneSwitcher::endWithoutScene(const QUuid &stripScene) {
    const std::optional<QUuid> left = current_;
    if (lateTask_) lateTask_->cancel();
    if (strip_) {
        if (strip_->isOn()) {
            strip_->setOn(false);
            strip_->releaseWindows();
        }
        strip_->switchScene(stripScene, std::nullopt);
    }
    if (tiler_) {
        tiler_->setIsOn(false);
        if (tiler_->onlyApps()) tiler_->setOnlyApps(std::nullopt);
    }
    setDeskStrip(false);
    if (left) setPrevious(left);
    setCurrent(std::nullopt);
    setProblem(std::nullopt);
    setArrangementProblem(std::nullopt);
    // The sound and look go back in the background; their notes are not shown.
    extras_->applySceneSoundAndLook(std::nullopt);
}

void SceneSwitcher::toggleDeskStrip(bool on) {
    if (stopped_ || switching_ || !strip_ || strip_->isOn() == on) return;
    pushSnapshot(deskSnapshot());
    setDeskStrip(on);
    if (on) {
        if (tiler_) tiler_->setIsOn(false);
        strip_->setOn(true);
    } else {
        strip_->setOn(false);
        strip_->releaseWindows();
    }
    log(QStringLiteral("Strip ") + (on ? QStringLiteral("on") : QStringLiteral("off")) +
        QStringLiteral(" for this desk"));
}

void SceneSwitcher::toggleDeskAutoTile(bool on) {
    if (stopped_ || switching_ || !tiler_ || tiler_->isOn() == on) return;
    pushSnapshot(deskSnapshot());
    if (on && strip_ && strip_->isOn()) {
        strip_->setOn(false);
        strip_->releaseWindows();
    }
    setDeskStrip(false);
    tiler_->setIsOn(on);
    log(QStringLiteral("Auto-tile ") + (on ? QStringLiteral("on") : QStringLiteral("off")) +
        QStringLiteral(" for this desk"));
}

QCoro::Task<> SceneSwitcher::layOutAgain(DeskScene scene) {
    if (stopped_ || !current_ || *current_ != scene.id || switching_) co_return;
    const auto alive = alive_;
    setSwitching(true);
    pushSnapshot(deskSnapshot());
    if (strip_) {
        strip_->setOn(false);
        if (scene.layout != DeskScene::LayoutKind::strip) strip_->releaseWindows();
    }
    if (tiler_)
        tiler_->setOnlyApps(scene.onlySceneApps.value_or(false) ? std::optional(keptApps(scene)) : std::nullopt);
    if (scene.layout == DeskScene::LayoutKind::savedPositions) {
        const AutoTiler::Rules rules = tilerRules();
        const PlacementCounts counts = co_await placeSavedWindows(p_, scene, engine_, rules, std::nullopt);
        if (!*alive) co_return;
        if (tiler_) tiler_->setIsOn(false);
        if (strip_) strip_->setOn(false);
        setDeskStrip(false);
        if (counts.failed == 1) {
            setProblem(tr("Changed %1's layout, but 1 window wouldn't move to its saved place.").arg(scene.name));
        } else if (counts.failed > 1) {
            setProblem(tr("Changed %1's layout, but %2 windows wouldn't move to their saved place.")
                           .arg(scene.name)
                           .arg(counts.failed));
        } else {
            setProblem(std::nullopt);
            setArrangementProblem(std::nullopt);
        }
    } else {
        if (tiler_) tiler_->setIsOn(scene.layout == DeskScene::LayoutKind::autoTile);
        if (strip_) strip_->setOn(scene.layout == DeskScene::LayoutKind::strip);
        setDeskStrip(false);
        setProblem(std::nullopt);
        setArrangementProblem(std::nullopt);
    }
    log(QStringLiteral("Laid out ") + scene.name + QStringLiteral(" again: ") + layoutLabel(scene.layout));
    setSwitching(false);
    // What was parked meanwhile runs now, not stale at the next switch.
    co_await runQueued();
}

QCoro::Task<> SceneSwitcher::tidyDesk(std::optional<TileKind> kind) {
    if (stopped_ || switching_ || !tiler_) co_return;
    const auto alive = alive_;
    setSwitching(true);
    Snapshot snap = deskSnapshot();
    snap.kind = tiler_->kind();
    pushSnapshot(std::move(snap));
    if (strip_) strip_->setOn(false);
    setDeskStrip(false);
    if (kind) tiler_->setKind(*kind);
    const bool wasOn = tiler_->isOn();
    tiler_->setIsOn(true);
    tiler_->reflow(true);
    co_await p_.clock->sleep(Millis(900));
    if (!*alive) co_return;
    if (!wasOn && tiler_) tiler_->setIsOn(false);
    setProblem(std::nullopt);
    log(QStringLiteral("Tidied the desk"));
    setSwitching(false);
    co_await runQueued();
}

} // namespace tw
