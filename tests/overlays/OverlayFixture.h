#pragma once

#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"
#include "platform/sim/SimPanels.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

#include <chrono>
#include <memory>

namespace tw::test {

using namespace std::chrono_literals;

// A 1440 x 900 screen with a 25-point menu bar.
inline Screen screenAt(quint32 id, double x, const QString &uuid) {
    return Screen{id, uuid, QRectF(x, 0, 1440, 900), QRectF(x, 25, 1440, 875), false};
}
inline const Screen leftScreen = screenAt(1, 0, QStringLiteral("11111111-1111-1111-1111-111111111111"));
inline const Screen rightScreen = screenAt(2, 1440, QStringLiteral("22222222-2222-2222-2222-222222222222"));

// A simulated desk with a started engine; a tiler when a test asks for one.
struct OverlayFixture {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    WindowEngine engine{desk.platform(), &log};
    std::unique_ptr<AutoTiler> tiler;
    Pid app = 0;

    explicit OverlayFixture(const QList<Screen> &screens = {leftScreen}) {
        desk.setScreens(screens);
        app = desk.addApp({.bundleID = QStringLiteral("com.example.editor"), .name = QStringLiteral("Editor")});
        desk.activateApp(app);
        engine.start();
    }
    ~OverlayFixture() {
        desk.clock().advance(30s); // let frame checks and passes end first
    }

    Platform platform() { return desk.platform(); }
    sim::ManualClock &clock() { return desk.clock(); }
    QList<sim::SimPanel *> panels() { return desk.panels()->panels(); }

    AutoTiler &startTiler() {
        tiler = std::make_unique<AutoTiler>(desk.platform(), &log);
        tiler->start(&engine);
        return *tiler;
    }

    // A window of the fixture's application, focused and listed.
    AXElement open(const QRectF &frame, const QString &title = QStringLiteral("w")) {
        const AXElement w = desk.addWindow(app, {.title = title, .frame = frame});
        settle();
        return w;
    }
    AXWindow listed(const AXElement &element) {
        engine.refresh();
        for (const AXWindow &w : engine.windows())
            if (w.element == element) return w;
        return {};
    }
    // Lets notifications and the engine's coalesced refresh run.
    void settle(std::chrono::milliseconds d = 1s) { desk.clock().advance(d); }

    // A pointer move that the global monitor sees.
    void movePointer(const QPointF &to) { desk.sendMouseEvent({MouseEventKind::moved, to, 0, {}}); }
};

} // namespace tw::test
