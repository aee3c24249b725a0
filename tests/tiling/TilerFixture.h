#pragma once

#include "RectCompare.h"
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"
#include "tiling/AutoTiler.h"
#include "tiling/SystemHints.h"

#include <QtTest>

#include <chrono>
#include <memory>

namespace tw::test {

using namespace std::chrono_literals;

inline const QString mainUuid = QStringLiteral("11111111-1111-1111-1111-111111111111");
inline const QString sideUuid = QStringLiteral("22222222-2222-2222-2222-222222222222");

// A 1440 x 900 display with a 25-point menu bar: the area is (0, 25, 1440, 875).
inline Screen laptopScreen(const QString &uuid = mainUuid, double x = 0) {
    return Screen{1, uuid, QRectF(x, 0, 1440, 900), QRectF(x, 25, 1440, 875), false};
}

// A simulated desk with an engine and a tiler on it. The tiler is made from
// the desk's settings store, so a test can write keys first or make a second
// tiler from the same store.
struct TilerFixture {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    WindowEngine engine{desk.platform(), &log};
    std::unique_ptr<AutoTiler> tiler;

    explicit TilerFixture(const QList<Screen> &screens = {laptopScreen()}) { desk.setScreens(screens); }

    ~TilerFixture() {
        // Let every pass and frame check run to its end before anything goes.
        desk.clock().advance(30s);
        tiler.reset();
    }

    Settings &settings() { return *desk.settings(); }
    sim::ManualClock &clock() { return desk.clock(); }

    // Makes the tiler (reading the store now) and starts it on the engine.
    AutoTiler &start() {
        tiler = std::make_unique<AutoTiler>(desk.platform(), &log);
        engine.start();
        tiler->start(&engine);
        return *tiler;
    }

    // A running application, frontmost when asked.
    Pid app(const QString &bundleID, bool frontmost = true) {
        const Pid pid = desk.addApp({.bundleID = bundleID, .name = bundleID.section('.', -1)});
        if (frontmost) desk.activateApp(pid);
        return pid;
    }

    AXElement open(Pid pid, const QRectF &frame = {100, 100, 800, 600}) {
        return desk.addWindow(pid, {.title = QStringLiteral("w"), .frame = frame});
    }

    // Lets notifications, reflows and layout passes run out.
    void settle(std::chrono::milliseconds d = 10s) { desk.clock().advance(d); }

    QRectF frame(const AXElement &w) { return desk.frameOf(w); }
    QList<QRectF> frames(const QList<AXElement> &windows) {
        QList<QRectF> out;
        for (const AXElement &w : windows)
            out << desk.frameOf(w);
        return out;
    }

    std::optional<AXWindow> listed(const AXElement &element) {
        for (const AXWindow &w : engine.windows())
            if (w.element == element) return w;
        return std::nullopt;
    }
    AXWindow listedWindow(const AXElement &element) {
        engine.refresh();
        return listed(element).value_or(AXWindow{});
    }

    // Rounds of frame writes (size, position, size) made to a window: one per
    // setting that lands at once, three per setting the window refuses.
    int frameSettings(const AXElement &w) {
        int sizes = 0;
        for (const auto &write : desk.records().frameWrites(w))
            if (write.attribute == ax::size) ++sizes;
        return sizes / 2;
    }
};

} // namespace tw::test
