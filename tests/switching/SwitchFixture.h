#pragma once

#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "model/DisplayModel.h"
#include "model/SceneLibrary.h"
#include "platform/sim/SimDesk.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

#include <chrono>
#include <memory>

namespace tw::test {

using namespace std::chrono_literals;

inline const QString mainUuid = QStringLiteral("11111111-1111-1111-1111-111111111111");
// The display's visible frame: 1440 x 900 less a 25-point bar.
inline const QRectF visible{0, 25, 1440, 875};
inline const QRectF leftHalf{0, 0, 0.5, 1};
inline const QRectF rightHalf{0.5, 0, 0.5, 1};

inline QRectF onScreen(const QRectF &unit) {
    return {visible.x() + unit.x() * visible.width(), visible.y() + unit.y() * visible.height(),
            unit.width() * visible.width(), unit.height() * visible.height()};
}

// The strip as the switcher sees it, with every call written down.
class FakeStrip : public SceneStrip {
public:
    bool isOn() const override { return on; }
    void setOn(bool value) override {
        on = value;
        calls << (value ? QStringLiteral("on") : QStringLiteral("off"));
    }
    void releaseWindows() override { calls << QStringLiteral("release"); }
    void switchScene(std::optional<QUuid> from, std::optional<QUuid> to) override {
        calls << QStringLiteral("scene %1>%2").arg(name(from), name(to));
    }
    static QString name(std::optional<QUuid> id) { return id ? id->toString(QUuid::WithoutBraces).left(4) : "-"; }

    bool on = false;
    QStringList calls;
};

// Extras that answer with the notes and pictures a test sets.
class FakeExtras : public SceneExtras {
public:
    QCoro::Task<QStringList> openSceneExtras(DeskScene scene, QStringList launched) override {
        calls << "extras " + scene.name + " " + launched.join(',');
        co_return extraNotes;
    }
    QSet<QString> extrasApps(const DeskScene &) override { return apps; }
    Wallpapers currentWallpapers() override { return wallpapers; }
    bool setWallpapers(const Wallpapers &w) override {
        calls << QStringLiteral("wallpapers %1").arg(w.size());
        return wallpapersSet;
    }
    QCoro::Task<QStringList> applySceneSoundAndLook(std::optional<DeskScene> scene) override {
        calls << "look " + (scene ? scene->name : QStringLiteral("-"));
        co_return lookNotes;
    }

    QStringList extraNotes, lookNotes, calls;
    QSet<QString> apps;
    Wallpapers wallpapers;
    bool wallpapersSet = true;
};

// A simulated desk with one 1440 x 900 display, an engine, a tiler, a Scene
// library and the switcher with a fake strip and fake extras.
struct SwitchFixture {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    WindowEngine engine{desk.platform(), &log};
    AutoTiler tiler{desk.platform(), &log};
    SceneLibrary library{desk.appDataDir()};
    FakeStrip strip;
    FakeExtras extras;
    std::unique_ptr<SceneSwitcher> switcher;
    QStringList switched; // "<scene name> left:<first 4 of id or -> handled:<0|1>"

    SwitchFixture() {
        desk.setScreens({Screen{1, mainUuid, QRectF(0, 0, 1440, 900), visible, false}});
        engine.start();
        tiler.start(&engine);
        switcher = std::make_unique<SceneSwitcher>(desk.platform(), &engine, &tiler, &log, &library);
        switcher->setStrip(&strip);
        switcher->setExtras(&extras);
        switcher->onSwitched = [this](const DeskScene &s, std::optional<QUuid> left, bool handled) {
            switched << QStringLiteral("%1 left:%2 handled:%3").arg(s.name, FakeStrip::name(left)).arg(int(handled));
        };
        settle();
    }
    ~SwitchFixture() {
        settle(200s);
        switcher.reset();
    }

    void settle(Millis d = 1s) { desk.clock().advance(d); }
    // Runs a switch request to its end.
    void switchTo(const DeskScene &scene, Millis d = 30s) {
        switcher->requestSwitch(scene);
        settle(d);
    }

    Pid app(const QString &bundleID, const QList<QRectF> &frames = {}, bool frontmost = false) {
        const Pid pid = desk.addApp({.bundleID = bundleID, .name = bundleID.section('.', -1)});
        for (const QRectF &f : frames)
            desk.addWindow(pid, {.title = bundleID, .frame = f});
        if (frontmost) desk.activateApp(pid);
        return pid;
    }
    void installable(const QString &bundleID, const QList<QRectF> &frames, Millis launchDelay = 300ms,
                     Millis windowDelay = 500ms) {
        sim::Installable entry{.app = {.bundleID = bundleID, .name = bundleID.section('.', -1)},
                               .launchDelay = launchDelay};
        for (const QRectF &f : frames)
            entry.windows << sim::WindowSpec{.title = bundleID, .frame = f};
        entry.windowDelay = windowDelay;
        desk.addInstallable(entry);
    }

    // A Scene kept in the library, its places on the one display in order.
    DeskScene scene(const QString &name, const QStringList &apps, const QList<QPair<QString, QRectF>> &places = {},
                    DeskScene::LayoutKind layout = DeskScene::LayoutKind::savedPositions) {
        DeskScene s;
        s.id = QUuid::createUuid();
        s.name = name;
        s.apps = apps;
        s.layout = layout;
        QList<WindowSlot> list;
        QHash<QString, int> index;
        for (const auto &[bundleID, unit] : places)
            list << WindowSlot{bundleID, index[bundleID]++, mainUuid, unit, std::nullopt, std::nullopt};
        s.layouts.insert(displaySetKey(WindowEngine::displays(desk.platform())), list);
        library.add(s);
        return s;
    }

    QList<AXElement> windowsOf(const QString &bundleID) {
        const auto pid = desk.pidOf(bundleID);
        return pid ? desk.windowsOf(*pid) : QList<AXElement>();
    }
    QRectF frameOf(const QString &bundleID, int n = 0) { return desk.frameOf(windowsOf(bundleID).value(n)); }
    bool hidden(const QString &bundleID) { return desk.app(*desk.pidOf(bundleID)).hidden; }
    QStringList logTail(int n) { return log.lines().mid(std::max<qsizetype>(0, log.lines().size() - n)); }
    // Log lines without their time stamps.
    QStringList logMessages() {
        QStringList out;
        for (const QString &line : log.lines())
            out << line.section(' ', 1);
        return out;
    }
};

} // namespace tw::test
