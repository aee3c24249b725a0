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
    controls_.reset();
    hotKeys_.reset();
    memory_.reset();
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
    // Every task in flight is cancelled and then run to its end: a coroutine
    // left suspended when the clock goes would never be freed.
    if (tiler_) tiler_->stop();
    // Its sleeping tasks wake in the spin below and end.
    memory_.reset();
    if (engine_) engine_->stop();
    desk_->connection().stopEvents();
    QElapsedTimer t;
    t.start();
    const auto busy = [this] { return (tiler_ && tiler_->applying()) || (engine_ && engine_->tasksInFlight() > 0); };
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
    controls_->apply();
}

} // namespace tw
