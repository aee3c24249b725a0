#include "app/MenuBar.h"

#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "engine/Updater.h"
#include "memory/DisplayMemory.h"
#include "overlays/Overlays.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"

#include <QCoreApplication>

#include <chrono>

namespace tw {

using namespace std::chrono_literals;

std::unique_ptr<MenuBar> makeMenuBar(TidewellApp &app) {
    auto bar = std::make_unique<MenuBar>();
    SceneSwitcher *switcher = &app.switcher();
    SceneLibrary *library = &app.library();
    Controls *controls = &app.controls();
    Overlays *overlays = &app.overlays();
    AutoTiler *tiler = &app.tiler();
    DiagnosticsLog *log = app.log();
    Clock *clock = app.platform().clock;
    Settings *settings = app.platform().settings;
    // What later windows will answer; until they exist the request is logged.
    const auto notYet = [log](const QString &what) {
        return [log, what] { log->logDiagnostic(QStringLiteral("Asked for %1, which is not built yet").arg(what)); };
    };

    PanelClosures c;
    c.switchTo = [&app](const DeskScene &scene) { app.switchTo(scene, false); };
    c.restore = [&app](const DeskScene &scene) { app.restoreScene(scene); };
    c.undo = [&app] { app.undoFromShortcut(); };
    c.tidy = [switcher](TileKind kind) { switcher->tidyDesk(kind); };
    c.stripDesk = [switcher](bool on) { switcher->toggleDeskStrip(on); };
    c.autoTile = [switcher](bool on) { switcher->toggleDeskAutoTile(on); };
    c.leave = [switcher] { switcher->leave(); };
    // The panel closes first; the mode acts on the window under it then.
    c.screenMode = [clock, overlays](bool clean) {
        clock->after(250ms, [overlays, clean] { overlays->modes.toggle(clean); });
    };
    c.showWelcome = [&app, notBuilt = notYet(QStringLiteral("the setup window"))] {
        if (app.hooks.openSetup)
            app.hooks.openSetup();
        else
            notBuilt();
    };
    c.openNewScene = [&app] { app.openNewScene(); };
    c.openSettings = notYet(QStringLiteral("the settings window"));
    c.quit = [] { QCoreApplication::quit(); };

    bar->model = std::make_unique<PanelModel>(PanelControllers{&app.accessibility(), library, switcher, controls,
                                                               &app.engine(), tiler, &app.strip(), &overlays->modes,
                                                               &overlays->dimmer, settings, &Updater::shared()},
                                              std::move(c));
    bar->model->ownBundleID = switcher->ownBundleID;
    PanelModel *model = bar->model.get();
    DisplayMemory *memory = &app.memory();
    const auto memoryProblem = [model, memory] { model->setMemoryProblem(memory->problem()); };
    QObject::connect(memory, &DisplayMemory::problemChanged, model, memoryProblem);
    memoryProblem();
    // The tiler's pause reason, only with the advanced settings shown.
    const auto layoutPaused = [model, tiler, settings] {
        const bool advanced = settings->boolValue(QStringLiteral("showAdvanced")).value_or(false);
        model->setLayoutPaused(advanced && tiler->isOn() ? tiler->paused() : std::nullopt);
    };
    QObject::connect(tiler, &AutoTiler::pausedChanged, model, layoutPaused);
    QObject::connect(tiler, &AutoTiler::isOnChanged, model, layoutPaused);
    QObject::connect(settings, &Settings::changed, model, layoutPaused);
    layoutPaused();

    bar->tray = std::make_unique<QtTray>();
    bar->extra = std::make_unique<MenuBarExtra>(app.platform(), *bar->model, *bar->tray, overlays->design);
    bar->extra->start();
    return bar;
}

} // namespace tw
