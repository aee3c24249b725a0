#include "TidewellApp.h"

#include "tiling/DragController.h"
#include "tiling/SystemHints.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>

namespace tw {

TidewellApp::TidewellApp(QObject *parent) : QObject(parent) {}

TidewellApp::~TidewellApp() {
    shutDown();
    // Controllers before the desk whose services they hold.
    newScene_.reset();
    creatorDesk_.reset();
    design_.reset();
    switcher_.reset();
    overlays_.reset();
    controls_.reset();
    hotKeys_.reset();
    memory_.reset();
    strip_.reset();
    tiler_.reset();
    engine_.reset();
    accessibility_.reset();
    library_.reset();
    log_.reset();
}

bool TidewellApp::start(const Options &options, QString *problem) {
    desk_ = std::make_unique<x11::Desk>(options.display);
    if (!desk_->isValid()) {
        if (problem)
            *problem = options.display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY")
                           ? tr("No X display: set DISPLAY or pass --display.")
                           : tr("Cannot connect to the X display.");
        return false;
    }
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(appData);
    QDir().mkpath(config);
    settings_ = std::make_unique<Settings>(QDir(config).filePath(QStringLiteral("settings.json")));
    loginItems_ =
        std::make_unique<XdgLoginItems>(XdgLoginItems::defaultFolder(), QCoreApplication::applicationFilePath());

    desk_->fill(platform_);
    platform_.clock = &clock_;
    platform_.settings = settings_.get();
    platform_.loginItems = loginItems_.get();
    platform_.appDataDir = appData;

    log_ = std::make_unique<DiagnosticsLog>(platform_);
    // Until a panel shows them, problems reach the user on standard error.
    log_->onLine = [](const QString &line) { std::fprintf(stderr, "tidewell: %s\n", qPrintable(line)); };
    report(QStringLiteral("Started Tidewell %1 on display %2 (%3): %4")
               .arg(QCoreApplication::applicationVersion(), QString::fromLocal8Bit(desk_->connection().displayName()),
                    options.windowManager.isEmpty() ? QStringLiteral("window manager without a name")
                                                    : options.windowManager,
                    displaysText()));
    if (!settings_->loadProblem().isEmpty()) report(settings_->loadProblem());
    if (platform_.displays)
        connect(platform_.displays, &Displays::reconfigured, this,
                [this] { report(QStringLiteral("Displays changed: ") + displaysText()); });

    const bool edgeTiling = desktopEdgeTiling(readDesktopTilingConfig(
        options.windowManager, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    storeDesktopEdgeTiling(*settings_, edgeTiling);
    if (edgeTiling) report(QStringLiteral("The desktop tiles windows dragged to screen edges; snapping leaves them"));

    library_ = std::make_unique<SceneLibrary>(appData);
    if (!library_->problemText().isEmpty()) report(library_->problemText());
    connect(library_.get(), &SceneLibrary::problemChanged, this, [this] {
        if (!library_->problemText().isEmpty()) report(library_->problemText());
    });
    accessibility_ = std::make_unique<Accessibility>(*platform_.elements, clock_);
    autoTile_ = options.autoTile;
    stripOn_ = options.strip && !options.autoTile.value_or(false);
    // Start-up runs now and again whenever trust changes; on X11 trust is
    // always there, so this is once.
    connect(accessibility_.get(), &Accessibility::isTrustedChanged, this, &TidewellApp::startWhenTrusted);
    startWhenTrusted();
    return true;
}

void TidewellApp::report(const QString &line) {
    if (log_) log_->logDiagnostic(line);
}

QString TidewellApp::displaysText() const {
    const QList<Screen> screens = platform_.displays ? platform_.displays->screens() : QList<Screen>{};
    QStringList parts;
    for (const Screen &s : screens)
        parts << QStringLiteral("%1x%2 at %3,%4")
                     .arg(s.frame.width())
                     .arg(s.frame.height())
                     .arg(s.frame.x())
                     .arg(s.frame.y());
    return QString::number(screens.size()) + QStringLiteral(" display(s)") +
           (parts.isEmpty() ? QString() : QStringLiteral(" (") + parts.join(QStringLiteral("; ")) + QLatin1Char(')'));
}

void TidewellApp::shutDown() {
    if (!desk_ || !desk_->isValid() || shutDown_) return;
    shutDown_ = true;
    report(QStringLiteral("Quitting"));
    if (overlays_) overlays_->quit();
    // Every task in flight is cancelled and then run to its end: a coroutine
    // left suspended when the clock goes would never be freed.
    if (tiler_) tiler_->stop();
    // Strip windows parked off screen go back inside their displays.
    if (strip_ && strip_->isOn()) {
        strip_->setOn(false);
        strip_->releaseWindows();
    }
    // Its sleeping tasks wake in the spin below and end.
    memory_.reset();
    if (engine_) engine_->stop();
    desk_->connection().stopEvents();
    QElapsedTimer t;
    t.start();
    const auto busy = [this] {
        return (switcher_ && switcher_->switching()) || (tiler_ && tiler_->applying()) ||
               (engine_ && engine_->tasksInFlight() > 0);
    };
    // Cancelled waits (other controllers' too) resume on the next loop turns;
    // the bound only guards against a desk that stopped answering.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (busy() && t.elapsed() < 5000);
}

void TidewellApp::startWhenTrusted() {
    if (!accessibility_->isTrusted() || engine_) return;
    engine_ = std::make_unique<WindowEngine>(platform_, log_.get());
    engine_->start();
    tiler_ = std::make_unique<AutoTiler>(platform_, log_.get());
    tiler_->start(engine_.get());
    new DragController(tiler_.get()); // the tiler's child
    if (autoTile_) tiler_->setIsOn(*autoTile_);
    memory_ = std::make_unique<DisplayMemory>(platform_, log_.get());
    memory_->start(engine_.get(), tiler_.get());
    strip_ = std::make_unique<StripTiler>(platform_, log_.get());
    strip_->attach(engine_.get(), tiler_.get());
    memory_->stripIsOn = [s = strip_.get()] { return s->isOn(); };
    memory_->resyncStrip = [s = strip_.get()] { s->resync(); };
    if (stripOn_) strip_->setOn(true);
    switcher_ = std::make_unique<SceneSwitcher>(platform_, engine_.get(), tiler_.get(), log_.get(), library_.get());
    sceneStrip_ = std::make_unique<StripTilerStrip>(strip_.get());
    switcher_->setStrip(sceneStrip_.get());
    switcher_->adoptRememberedScene(library_->activeScenes());
    overlays_ = std::make_unique<Overlays>(platform_, log_.get());
    overlays_->start(engine_.get(), tiler_.get());
    startShortcuts();
}

void TidewellApp::startShortcuts() {
    hotKeys_ = std::make_unique<HotKeyRegistry>(*platform_.hotKeys);
    controls_ = std::make_unique<Controls>(platform_, *hotKeys_);
    // Until the application shell fills in the real actions, a key only says
    // in the diagnostics log that it fired.
    for (ShortcutAction action : allShortcutActions())
        controls_->actions[action] = [this, action] {
            log_->logDiagnostic(QStringLiteral("Shortcut pressed: %1").arg(toRaw(action)));
        };
    installStripActions();
    // The overlays' own keys act already.
    Overlays *o = overlays_.get();
    controls_->actions[ShortcutAction::stash] = [o] { o->stash.toggle(); };
    controls_->actions[ShortcutAction::focus] = [o] { o->modes.toggle(false); };
    controls_->actions[ShortcutAction::cleanSpace] = [o] { o->modes.toggle(true); };
    controls_->actions[ShortcutAction::noPeek] = [o] { o->dimmer.setIsOn(!o->dimmer.isOn()); };
    controls_->apply();
}

void TidewellApp::installStripActions() {
    StripTiler *s = strip_.get();
    if (!s) return;
    const QList<std::pair<ShortcutAction, std::function<void()>>> table{
        {ShortcutAction::stripLeft, [s] { s->focusBy(-1); }},
        {ShortcutAction::stripRight, [s] { s->focusBy(+1); }},
        {ShortcutAction::stripFirst, [s] { s->focusLast(true); }},
        {ShortcutAction::stripLast, [s] { s->focusLast(false); }},
        {ShortcutAction::stripWidth, [s] { s->cycleWidth(); }},
        {ShortcutAction::stripWider, [s] { s->resizeColumn(+1); }},
        {ShortcutAction::stripNarrower, [s] { s->resizeColumn(-1); }},
        {ShortcutAction::stripFull, [s] { s->toggleFull(); }},
        {ShortcutAction::stripCentre, [s] { s->centreColumn(); }},
        {ShortcutAction::stripStack, [s] { s->toggleStack(); }},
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
    };
    for (const auto &[action, run] : table)
        controls_->actions[action] = run;
}

void TidewellApp::openNewScene() {
    if (!engine_) return;
    if (!newScene_) {
        design_ = std::make_unique<DesignContext>(platform_);
        design_->displays = [this] { return WindowEngine::displays(platform_); };
        creatorDesk_ = std::make_unique<PlatformCreatorDesk>(platform_, engine_.get());
        newScene_ =
            std::make_unique<NewSceneWindow>(library_.get(), creatorDesk_.get(), settings_.get(), design_.get());
        newScene_->switchTo = [this](const DeskScene &scene) {
            if (switcher_) switcher_->requestSwitch(scene);
        };
    }
    newScene_->openingNewScene();
    newScene_->open();
}

} // namespace tw
