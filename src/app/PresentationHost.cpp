/*
 * Joins the application's hooks and the switch coordinator's companions to the pickers, sheet,
 * veil and notices that answer them. The constructor fills those callback slots with lambdas
 * holding `this`; a key or a switch then calls through a slot into a member here, and the
 * destructor empties the slots again. Screens travel as UUID strings and become display ids only
 * when a notice is placed, against the screen list read at that moment.
 */
#include "app/PresentationHost.h"

#include "app/TidewellApp.h"
#include "engine/WindowEngine.h"
#include "switching/SceneSwitcher.h"

namespace tw {

PresentationHost::PresentationHost(TidewellApp &app)
    : app_(app), scenePicker_(app.platform(), app.hotKeys(), app.log()),
      windowPicker_(app.platform(), app.hotKeys(), app.log()), sheet_(app.platform(), app.hotKeys()),
      feedback_(app.platform(), app.hotKeys(), app.log()), sorn_(app.platform(), app.log()),
      notices_(app.platform(), app.log()) {
    windowPicker_.setEngine(&app.engine());
    // `sorn_` is declared before `notices_` and so is destroyed after it: this callback cannot
    // outlive what it asks.
    notices_.sornPlays = [this] { return sorn_.plays(); };

    TidewellApp::Hooks &hooks = app.hooks;
    hooks.showScenePicker = [this](const QList<DeskScene> &scenes, std::optional<QUuid> current,
                                   std::optional<QUuid> previous, Shortcut key,
                                   std::function<void(const DeskScene &)> pick) {
        scenePicker_.show(scenes, current, previous, key, std::move(pick));
    };
    hooks.showWindowPicker = [this](const QList<AXWindow> &windows, std::optional<AXWindow> front,
                                    std::optional<QStringList> sceneApps,
                                    Shortcut key) { windowPicker_.show(windows, front, sceneApps, key); };
    hooks.showCheatSheet = [this](const ShortcutSet &shortcuts, const QList<DeskScene> &scenes) {
        sheet_.show(shortcuts, scenes);
    };
    hooks.showArrival = [this](const DeskScene &scene) { notices_.showArrival(scene); };

    SwitchCompanions &c = app.coordinator().companions;
    c.presentSorn = [this](const DeskScene &scene, bool keepPace) { sorn_.present(scene, keepPace); };
    c.closeSorn = [this] { sorn_.close(); };
    // This slot sits on the switcher, not among the companions, so the destructor has to clear it
    // separately.
    app.switcher().beforeMoving = [this] { return sorn_.untilDrawn(); };
    c.beginFeedback = [this] { feedback_.begin(); };
    c.finishFeedback = [this] { feedback_.finish(); };
    c.showArrangementFailed = [this](std::optional<QString> screen) {
        notices_.showArrangementFailed(displayIdFor(screens(), screen));
    };
    c.showSceneRestored = [this](const DeskScene &scene, const QString &text, std::optional<QString> screen) {
        notices_.showSceneRestored(scene, text, displayIdFor(screens(), screen));
    };
    // The screen the user works on: the one under the focused window.
    c.mainScreen = [this]() -> std::optional<QString> {
        const std::optional<AXWindow> front = app_.engine().knownFocusedWindow();
        return front ? screenOf(screens(), front->frame) : std::nullopt;
    };
    c.panelScreen = [this]() -> std::optional<QString> {
        // Read at each call, as `panelWindow` is set from outside; an unset function and a null
        // window both mean no panel screen.
        QWindow *window = panelWindow ? panelWindow() : nullptr;
        return window ? screenOf(screens(), QRectF(window->geometry())) : std::nullopt;
    };
}

PresentationHost::~PresentationHost() {
    // Nothing may reach the pickers once they are gone.
    TidewellApp::Hooks &hooks = app_.hooks;
    hooks.showScenePicker = {};
    hooks.showWindowPicker = {};
    hooks.showCheatSheet = {};
    hooks.showArrival = {};
    // The hooks belong to the application itself and are cleared in any case; the coordinator and
    // switcher are reached only while there is a switcher.
    if (app_.hasSwitcher()) {
        app_.coordinator().companions = {};
        app_.switcher().beforeMoving = {};
    }
}

QList<Screen> PresentationHost::screens() const {
    const Platform &p = app_.platform();
    // Without a display service the list is empty, and both lookups below then answer none.
    return p.displays ? p.displays->screens() : QList<Screen>{};
}

std::optional<quint32> PresentationHost::displayIdFor(const QList<Screen> &screens,
                                                      const std::optional<QString> &uuid) {
    if (!uuid) return std::nullopt;
    for (const Screen &s : screens)
        if (!s.uuid.isEmpty() && s.uuid == *uuid) return s.displayId;
    return std::nullopt;
}

std::optional<QString> PresentationHost::screenOf(const QList<Screen> &screens, const QRectF &frame) {
    const Screen *best = nullptr;
    double most = 0;
    for (const Screen &s : screens) {
        const QRectF shared = s.frame.intersected(frame);
        const double area = shared.width() * shared.height();
        // Strictly greater, from zero: a frame that touches no screen leaves `best` null, and a
        // tie keeps the earlier screen. With two 1920-wide screens side by side, a frame 600 high
        // from x 1800 to 2600 shares 72000 with the first and 408000 with the second, so the
        // second wins.
        if (area > most) {
            most = area;
            best = &s;
        }
    }
    if (!best || best->uuid.isEmpty()) return std::nullopt;
    return best->uuid;
}

} // namespace tw
