#pragma once

#include "SwitchFixture.h"
#include "engine/Accessibility.h"
#include "engine/HotKeyRegistry.h"
#include "engine/Updater.h"
#include "input/Controls.h"
#include "overlays/Dimmer.h"
#include "overlays/ScreenModes.h"
#include "panel/PanelModel.h"
#include "strip/StripTiler.h"

namespace tw::test {

// The switching desk plus every other controller the panel reads, and a
// panel whose closures write down what they were asked.
struct PanelFixture : SwitchFixture {
    HotKeyRegistry registry{*desk.platform().hotKeys};
    std::unique_ptr<Controls> controls;
    Accessibility accessibility{*desk.platform().elements, desk.clock()};
    StripTiler stripTiler{desk.platform(), &log};
    ScreenModes modes{desk.platform()};
    Dimmer dimmer{desk.platform(), &log};
    Updater updater;
    std::unique_ptr<PanelModel> panel;
    QStringList calls;
    int dismissed = 0;
    // What the More menu offers above Quit.
    QList<PanelClosures::MenuEntry> moreEntries;

    explicit PanelFixture(const QStringList &runningApps = {}) {
        for (const QString &id : runningApps)
            app(id, {{10, 40, 300, 200}});
        desk.settings()->set(QStringLiteral("arranged"), true);
        controls = std::make_unique<Controls>(desk.platform(), registry);
        modes.setEngine(&engine);
        PanelClosures c;
        c.switchTo = [this](const DeskScene &s) { calls << "switchTo " + s.name; };
        c.restore = [this](const DeskScene &s) { calls << "restore " + s.name; };
        c.undo = [this] { calls << "undo"; };
        c.tidy = [this](TileKind k) { calls << "tidy " + tileKindText(k); };
        c.stripDesk = [this](bool on) { calls << QStringLiteral("stripDesk %1").arg(on); };
        c.autoTile = [this](bool on) { calls << QStringLiteral("autoTile %1").arg(on); };
        c.leave = [this] { calls << "leave"; };
        c.screenMode = [this](bool clean) { calls << QStringLiteral("screenMode %1").arg(clean); };
        c.showWelcome = [this] { calls << "showWelcome"; };
        c.openNewScene = [this] { calls << "openNewScene"; };
        c.openShortcuts = [this] { calls << "openShortcuts"; };
        c.moreEntries = [this] { return moreEntries; };
        panel = std::make_unique<PanelModel>(PanelControllers{&accessibility, &library, switcher.get(), controls.get(),
                                                              &engine, &tiler, &stripTiler, &modes, &dimmer,
                                                              desk.settings(), &updater},
                                             std::move(c));
        panel->dismiss = [this] {
            ++dismissed;
            calls << "dismiss";
        };
    }
    ~PanelFixture() { panel.reset(); }

    // Makes the Scene current (a real switch on the simulated desk).
    void makeCurrent(const DeskScene &scene) {
        switchTo(scene);
        QCOMPARE(switcher->current(), std::optional<QUuid>(scene.id));
    }
    // A window of its own application, frontmost, for the screen modes.
    void focusedWindow() {
        app(QStringLiteral("org.ex.Focus"), {{100, 100, 500, 400}}, true);
        settle();
    }
};

} // namespace tw::test
