#include "TidewellApp.h"

#include "tiling/DragController.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

namespace tw {

TidewellApp::TidewellApp(QObject *parent) : QObject(parent) {}

TidewellApp::~TidewellApp() {
    shutDown();
    // Controllers before the desk whose services they hold.
    overlays_.reset();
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
    library_ = std::make_unique<SceneLibrary>(appData);
    accessibility_ = std::make_unique<Accessibility>(*platform_.elements, clock_);
    autoTile_ = options.autoTile;
    // Start-up runs now and again whenever trust changes; on X11 trust is
    // always there, so this is once.
    connect(accessibility_.get(), &Accessibility::isTrustedChanged, this, &TidewellApp::startWhenTrusted);
    startWhenTrusted();
    return true;
}

void TidewellApp::shutDown() {
    if (!desk_ || !desk_->isValid() || shutDown_) return;
    shutDown_ = true;
    if (overlays_) overlays_->quit();
    if (tiler_) tiler_->setHeld(true);
    // Its sleeping tasks wake in the spin below and end.
    memory_.reset();
    desk_->connection().stopEvents();
    QElapsedTimer t;
    t.start();
    auto spin = [&](auto &&busy, qint64 untilMs) {
        while (busy() && t.elapsed() < untilMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    spin([&] { return tiler_ && (tiler_->applying() || tiler_->reflowPending()); }, 5000);
    // The engine's own short waits (coalescing, the came-forward check).
    const qint64 settled = t.elapsed() + 400;
    spin([] { return true; }, settled);
}

void TidewellApp::startWhenTrusted() {
    if (!accessibility_->isTrusted() || engine_) return;
    engine_ = std::make_unique<WindowEngine>(platform_, log_.get());
    engine_->start();
    tiler_ = std::make_unique<AutoTiler>(platform_, log_.get());
    tiler_->start(engine_.get());
    new DragController(tiler_.get()); // the tiler's child
    if (autoTile_) tiler_->setIsOn(true);
    memory_ = std::make_unique<DisplayMemory>(platform_, log_.get());
    memory_->start(engine_.get(), tiler_.get());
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
    // The overlays' own keys act already.
    Overlays *o = overlays_.get();
    controls_->actions[ShortcutAction::stash] = [o] { o->stash.toggle(); };
    controls_->actions[ShortcutAction::focus] = [o] { o->modes.toggle(false); };
    controls_->actions[ShortcutAction::cleanSpace] = [o] { o->modes.toggle(true); };
    controls_->actions[ShortcutAction::noPeek] = [o] { o->dimmer.setIsOn(!o->dimmer.isOn()); };
    controls_->apply();
}

} // namespace tw
