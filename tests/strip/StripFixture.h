#pragma once

#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

#include <chrono>
#include <memory>

namespace tw::test {

using namespace std::chrono_literals;

inline const QString editor = QStringLiteral("com.example.editor");
inline const QString mail = QStringLiteral("com.example.mail");
inline const QString terminal = QStringLiteral("com.example.terminal");

inline const QString mainUuid = QStringLiteral("11111111-1111-1111-1111-111111111111");
inline const QString sideUuid = QStringLiteral("22222222-2222-2222-2222-222222222222");

// 1512 x 982 with a 25-point menu bar: the strip area is 1512 wide.
inline Screen mainScreen() { return Screen{1, mainUuid, QRectF(0, 0, 1512, 982), QRectF(0, 25, 1512, 957), false}; }
inline Screen sideScreen() {
    return Screen{2, sideUuid, QRectF(1512, 0, 1440, 900), QRectF(1512, 0, 1440, 900), false};
}

// A simulated desk with an engine, an auto-tiler (left off) and a strip
// tiler made from the desk's settings store, so a second strip tiler can be
// made from the same store.
struct StripFixture {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    WindowEngine engine{desk.platform(), &log};
    AutoTiler tiler{desk.platform(), &log};
    std::unique_ptr<StripTiler> strip;

    explicit StripFixture(const QList<Screen> &screens = {mainScreen()}) {
        desk.setScreens(screens);
        engine.start();
        tiler.start(&engine);
    }

    ~StripFixture() {
        desk.clock().advance(10s);
        strip.reset();
    }

    Settings &settings() { return *desk.settings(); }

    StripTiler &make() {
        strip = std::make_unique<StripTiler>(desk.platform(), &log);
        strip->attach(&engine, &tiler);
        return *strip;
    }
    StripTiler &turnOn() {
        make().setOn(true);
        return *strip;
    }

    // Launched while the engine runs, so it follows the application's windows at once.
    Pid app(const QString &bundleID) {
        const Pid pid = desk.launchApp({.bundleID = bundleID, .name = bundleID.section('.', -1)});
        desk.activateApp(pid);
        return pid;
    }

    AXElement open(Pid pid, const QString &title, const QRectF &frame = {100, 100, 800, 600}) {
        return desk.addWindow(pid, {.title = title, .frame = frame});
    }

    QString key(const AXElement &w) { return QString::number(desk.elements()->windowNumber(w)); }

    // Lets notifications, refreshes and syncs run out.
    void settle(std::chrono::milliseconds d = 1s) { desk.clock().advance(d); }

    // A left mouse-button release seen by the global monitor.
    void mouseUp() {
        desk.sendMouseEvent({.kind = MouseEventKind::leftUp, .location = {10, 10}});
        settle(10ms);
    }

    // Diagnostics lines ending with `text`.
    int logLines(const QString &text) {
        int n = 0;
        for (const QString &line : log.lines())
            if (line.endsWith(text)) ++n;
        return n;
    }

    QList<QStringList> columnsOf(const QString &display) {
        QList<QStringList> out;
        for (const StripColumn &c : strip->strips().value(display).columns)
            out << c.windows;
        return out;
    }
};

} // namespace tw::test
