/*
 * Builds the tray icon, the panel's model and window, and the settings window, and wires them to
 * the application's controllers. What the panel asks for leaves through a set of closures,
 * gathered first and then moved into the model; state comes back through signals that run small
 * refresh lambdas. Menu descriptions become Qt menus only when one is popped up. The order of
 * building counts: the settings host comes before the closures that open it, the model before its
 * connections, and the tray's colour source before the extra starts.
 */
#include "app/MenuBar.h"

#include "app/Appearance.h"
#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "engine/Updater.h"
#include "memory/DisplayMemory.h"
#include "overlays/Overlays.h"
#include "settings/SettingsView.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"
#include "ui/design/Colour.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include <chrono>

namespace tw {

using namespace std::chrono_literals;

namespace {

// A menu entry's text: an ampersand in a name is shown, not read as the entry's key.
QString entryText(const QString &title) { return QString(title).replace(u'&', QStringLiteral("&&")); }

// Adds the items in order and calls itself for submenus. Actions, groups and submenus belong to
// the menu they are made for, so deleting the top menu frees them all.
void fill(QMenu *menu, const QList<MenuItem> &items) {
    // A run of a picker's choices is drawn as one exclusive group.
    QActionGroup *group = nullptr;
    for (const MenuItem &item : items) {
        // An item that is no pick ends the run, so the next pick starts a new group. In the layout
        // menu, Auto-tile and Snap to Screen Edges therefore stay outside the group of tile kinds
        // that lies between them.
        if (!item.pick) group = nullptr;
        switch (item.kind) {
        case MenuItem::Kind::divider:
            menu->addSeparator();
            break;
        case MenuItem::Kind::text:
            menu->addAction(entryText(item.title))->setEnabled(false);
            break;
        case MenuItem::Kind::submenu: {
            QMenu *sub = menu->addMenu(entryText(item.title));
            sub->setEnabled(item.enabled);
            fill(sub, item.items);
            break;
        }
        case MenuItem::Kind::button: {
            QAction *action = menu->addAction(entryText(item.title));
            action->setEnabled(item.enabled);
            // An empty checked makes a plain entry, while a false one makes a checkable entry
            // without a tick.
            if (item.checked) {
                action->setCheckable(true);
                action->setChecked(*item.checked);
            }
            if (item.pick) {
                if (!group) group = new QActionGroup(menu);
                group->addAction(action);
            }
            // triggered follows a user's choice and not setChecked, so filling the menu runs no
            // action. With the menu as context, the connection ends when the menu is deleted.
            if (item.action) QObject::connect(action, &QAction::triggered, menu, item.action);
            break;
        }
        }
    }
}

} // namespace

// Only top-level submenus become entries; buttons, texts and dividers at that level are left out.
QList<PanelClosures::MenuEntry> panelMoreEntries(const QList<MenuItem> &menu) {
    QList<PanelClosures::MenuEntry> entries;
    for (const MenuItem &item : menu) {
        if (item.kind != MenuItem::Kind::submenu) continue;
        // Copied into the closure, so the entry can still be opened after the list it was made
        // from is gone.
        const QList<MenuItem> items = item.items;
        entries << PanelClosures::MenuEntry{item.title, item.enabled, [items] {
                                                // popup returns while the menu is still on screen,
                                                // so the menu can't be a local object. It has no
                                                // parent and is freed by WA_DeleteOnClose.
                                                auto *popup = new QMenu;
                                                popup->setAttribute(Qt::WA_DeleteOnClose);
                                                fill(popup, items);
                                                popup->popup(QCursor::pos());
                                            }};
    }
    return entries;
}

std::unique_ptr<MenuBar> makeMenuBar(TidewellApp &app, const QByteArray &xDisplay, Opener *opener) {
    auto bar = std::make_unique<MenuBar>();
    // The closures below keep these as plain pointers, so the application and its controllers must
    // outlive the returned MenuBar.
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
    // The hook is looked up at each request, so one set after this function has returned is still
    // used.
    c.showWelcome = [&app, notBuilt = notYet(QStringLiteral("the setup window"))] {
        if (app.hooks.openSetup)
            app.hooks.openSetup();
        else
            notBuilt();
    };
    c.openNewScene = [&app] { app.openNewScene(); };
    bar->settings = std::make_unique<SettingsHost>(app, xDisplay, opener);
    // The settings window gets a copy of the panel's closure, taken before c is moved into the
    // model.
    bar->settings->showSetup = c.showWelcome;
    DesignContext *design = &overlays->design;
    // Text other than the two names counts as system, the same rule storedAppearance keeps for the
    // stored value.
    bar->settings->applyAppearance = [settings, design](const QString &raw) {
        const AppAppearance look = raw == QLatin1String("light")  ? AppAppearance::light
                                   : raw == QLatin1String("dark") ? AppAppearance::dark
                                                                  : AppAppearance::system;
        applyAppearance(*settings, look, design);
    };
    SettingsHost *settingsWindow = bar->settings.get();
    c.openSettings = [settingsWindow] { settingsWindow->open(); };
    c.openShortcuts = [settingsWindow] {
        settingsWindow->open();
        // The page can be picked only once there is a view, so this follows open and tests for
        // null.
        if (settingsWindow->view()) settingsWindow->view()->selectPage(QStringLiteral("shortcuts"));
    };
    // This hook is kept by the application and may outlast the settings window. The QPointer then
    // reads null and the hook answers false.
    app.hooks.openSettings = [window = QPointer<SettingsHost>(settingsWindow)] { return window && window->open(); };
    c.quit = [] { QCoreApplication::quit(); };
    // The model is made below; the menu is built only when the panel shows it.
    MenuBar *made = bar.get();
    // made points at the MenuBar itself, which stays where it is when the unique_ptr is returned.
    // The frontmost application is asked for each time, so the rule submenu fits whatever is in
    // front at that moment.
    c.moreEntries = [&app, made] {
        const std::optional<RunningApp> frontmost = made->model ? made->model->frontmost() : std::nullopt;
        return panelMoreEntries(moreMenu(app, app.sleeping(), frontmost, [] { QCoreApplication::quit(); }));
    };

    // c is given away here, so every closure must be in place by now; a later assignment to c
    // would not reach the model.
    bar->model = std::make_unique<PanelModel>(PanelControllers{&app.accessibility(), library, switcher, controls,
                                                               &app.engine(), tiler, &app.strip(), &overlays->modes,
                                                               &overlays->dimmer, settings, &Updater::shared()},
                                              std::move(c));
    bar->model->ownBundleID = switcher->ownBundleID;
    PanelModel *model = bar->model.get();
    DisplayMemory *memory = &app.memory();
    const auto memoryProblem = [model, memory] { model->setMemoryProblem(memory->problem()); };
    QObject::connect(memory, &DisplayMemory::problemChanged, model, memoryProblem);
    // Run once by hand, since a problem that arose before the connection was made sends no signal
    // for it.
    memoryProblem();
    // The tiler's pause reason, only with the advanced settings shown.
    const auto layoutPaused = [model, tiler, settings] {
        // The reason is shown only with the setting on and the tiler on; otherwise the model gets
        // an empty value, which takes an old reason away. Each input has its own signal below, and
        // the settings' one runs this for every key.
        const bool advanced = settings->boolValue(QStringLiteral("showAdvanced")).value_or(false);
        model->setLayoutPaused(advanced && tiler->isOn() ? tiler->paused() : std::nullopt);
    };
    QObject::connect(tiler, &AutoTiler::pausedChanged, model, layoutPaused);
    QObject::connect(tiler, &AutoTiler::isOnChanged, model, layoutPaused);
    QObject::connect(settings, &Settings::changed, model, layoutPaused);
    layoutPaused();

    bar->tray = std::make_unique<QtTray>();
    // The tray's own word on its colour, else what reads on the tray behind
    // the icon, else light on a dark desk and dark on a light one.
    Panels *panels = app.platform().panels;
    QtTray *tray = bar->tray.get();
    // All three sources are read at each call, so nothing has to be stored when one of them
    // changes. White is taken when both contrasts are equal.
    bar->tray->foreground = [panels, design, tray] {
        if (const auto said = panels ? panels->trayColour() : std::nullopt) return *said;
        if (const auto behind = tray->backgroundBehind())
            return contrastRatio(*behind, Qt::white) >= contrastRatio(*behind, Qt::black) ? QColor(Qt::white)
                                                                                          : QColor(Qt::black);
        return design->dark() ? QColor(Qt::white) : QColor(Qt::black);
    };
    // The design's look is the last of the colour's sources and the tray's own colour the first,
    // so a change in either retints the icon.
    QObject::connect(design, &DesignContext::preferencesChanged, bar->tray.get(),
                     [tray = bar->tray.get()] { tray->retint(); });
    if (panels)
        QObject::connect(panels, &Panels::trayColourChanged, bar->tray.get(),
                         [tray = bar->tray.get()] { tray->retint(); });
    // MenuBar declares the model and the tray ahead of extra, so extra, built from both, is
    // destroyed before them.
    bar->extra = std::make_unique<MenuBarExtra>(app.platform(), *bar->model, *bar->tray, overlays->design);
    bar->extra->start();
    return bar;
}

} // namespace tw
