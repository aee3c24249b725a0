/*
 * Builds the setup wizard around a simulated desk and real controllers, so a test can act on
 * either side and look at the other. The desk, its platform and the controllers come up with the
 * rig; the view is made afterwards by make() or makeUntrusted(), so a test can first change
 * settings, Scenes or keys. The view's requests come back through its actions, which add to
 * counters and id lists here and leave the desk as it is. Time is the desk's own clock, which a
 * test has to move on.
 */
#pragma once

#include "engine/Accessibility.h"
#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "engine/WindowEngine.h"
#include "input/Controls.h"
#include "model/SceneLibrary.h"
#include "onboarding/OnboardingView.h"
#include "overlays/Borders.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"
#include "tiling/AutoTiler.h"

#include <QUuid>

#include <memory>

namespace tw {

// The wizard over a simulated desk with the real controllers; what it asks
// the application to do is counted.
struct WizardRig {
    static inline const QString mainUuid = QStringLiteral("11111111-1111-1111-1111-111111111111");

    sim::SimDesk desk;
    // Members are built in this order: the desk before the platform taken from it, and the
    // platform before the controllers that use it.
    Platform platform = desk.platform();
    DiagnosticsLog log{platform};
    Accessibility access{*platform.elements, *platform.clock};
    SceneLibrary library{platform.appDataDir};
    WindowEngine engine{platform, &log};
    HotKeyRegistry registry{*platform.hotKeys};
    Controls controls{platform, registry};
    AutoTiler tiler{platform, &log};
    Borders borders{platform, &log};
    // The view gets a plain pointer to this, so it is declared ahead of the view and outlives it.
    std::unique_ptr<Accessibility> distrusted;
    std::unique_ptr<OnboardingView> view;
    // Read when make() runs; setting it later does not reach a view already made.
    bool accessStep = true;

    QList<QUuid> switches;
    int undos = 0, tidies = 0, dones = 0, hints = 0;
    QList<QUuid> tabReads;

    WizardRig() {
        desk.setScreens({Screen{1, mainUuid, QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), false}});
        // Every key registered; the cheat sheet's press only counts.
        controls.actions[ShortcutAction::cheatSheet] = [] {};
        controls.actions[ShortcutAction::scene1] = [] {};
    }
    // The view goes first: its actions write to the lists declared after it, which would otherwise
    // be destroyed before it.
    ~WizardRig() { view.reset(); }

    // The wizard on a desk that has not granted trust (yet).
    OnboardingView &makeUntrusted() {
        // Trust is withdrawn before the second Accessibility is built, so that one starts on an
        // untrusting desk; the rig's own was built earlier.
        desk.setTrusted(false);
        distrusted = std::make_unique<Accessibility>(*platform.elements, *platform.clock);
        return make(distrusted.get());
    }
    // Without an argument the view uses the rig's own Accessibility. The reference holds until the
    // next make() or the end of the rig.
    OnboardingView &make(Accessibility *trust = nullptr) {
        OnboardingView::Actions a;
        a.switchTo = [this](const DeskScene &s) { switches.append(s.id); };
        a.undo = [this] { ++undos; };
        a.tidy = [this] { ++tidies; };
        a.onDone = [this] { ++dones; };
        a.showHint = [this] { ++hints; };
        a.captureTabs = [this](const QUuid &id, const QStringList &) { tabReads.append(id); };
        view =
            std::make_unique<OnboardingView>(platform,
                                             OnboardingView::Controllers{trust ? trust : &access, &library, &engine,
                                                                         &controls, &tiler, &borders, &log, accessStep},
                                             std::move(a));
        return *view;
    }

    // An application with one window of this frame, listed by the engine.
    void openWindow(const QString &bundleID, QRectF frame) {
        // The name is the part after the last dot: "org.example.editor" gives "editor".
        const Pid pid = desk.addApp({.bundleID = bundleID, .name = bundleID.section('.', -1)});
        desk.addWindow(pid, {.title = bundleID, .frame = frame});
        engine.refresh();
        desk.clock().runUntilIdle();
    }

    // The Scene has a fresh id and is not yet in the library; the test adds it.
    DeskScene scene(const QString &name, const QString &colour = QStringLiteral("#10B981")) {
        DeskScene s;
        s.id = QUuid::createUuid();
        s.name = name;
        s.colour = colour;
        return s;
    }
};

} // namespace tw
