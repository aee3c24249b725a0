// Quitting in the middle of a long layout pass. Every task in flight is
// cancelled and then runs to its end, so none is left suspended when the
// clock goes: LeakSanitizer would report such a coroutine's frame.
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

#include <chrono>
#include <memory>

using namespace tw;
using namespace std::chrono_literals;

class TestTilerQuit : public QObject {
    Q_OBJECT
private slots:
    void quittingMidPassLeavesNoTask_data() {
        QTest::addColumn<int>("windows");
        QTest::newRow("150 windows") << 150;
        QTest::newRow("300 windows") << 300;
    }
    void quittingMidPassLeavesNoTask() {
        QFETCH(int, windows);
        // No fixture here: its teardown lets every pass run out, which is
        // what a quitting program cannot do.
        sim::SimDesk desk;
        desk.setScreens({Screen{1, QStringLiteral("11111111-1111-1111-1111-111111111111"), QRectF(0, 0, 1440, 900),
                                QRectF(0, 25, 1440, 875), false}});
        DiagnosticsLog log(desk.platform());
        auto engine = std::make_unique<WindowEngine>(desk.platform(), &log);
        auto tiler = std::make_unique<AutoTiler>(desk.platform(), &log);
        sim::AppSpec app;
        app.bundleID = QStringLiteral("org.example.Editor");
        app.name = QStringLiteral("Editor");
        const Pid pid = desk.addApp(app);
        desk.activateApp(pid);
        for (int i = 0; i < windows; ++i) {
            sim::WindowSpec window;
            window.title = QStringLiteral("w%1").arg(i);
            window.frame = QRectF(100 + i, 100, 800, 600);
            desk.addWindow(pid, window);
        }
        engine->start();
        tiler->start(engine.get());
        tiler->setIsOn(true);
        desk.clock().advance(1s);
        QVERIFY(tiler->applying());
        QVERIFY(engine->tasksInFlight() > 0);

        // What the application does when told to quit.
        tiler->stop();
        engine->stop();
        desk.clock().runUntilIdle();
        QVERIFY(!tiler->applying());
        QCOMPARE(engine->tasksInFlight(), 0);
        QVERIFY(tiler->minimumSizes().isEmpty()); // a cut-short check teaches nothing
        tiler.reset();
        engine.reset();
    }
};

QTEST_GUILESS_MAIN(TestTilerQuit)
#include "tst_tilerquit.moc"
