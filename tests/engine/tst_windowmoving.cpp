#include "EngineFixture.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tw;
using namespace tw::test;

namespace {

const QRectF target(200, 150, 1000, 700);

// The listed record of a window.
AXWindow listed(EngineFixture &f, const AXElement &element) {
    f.engine.refresh();
    for (const AXWindow &w : f.engine.windows())
        if (w.element == element) return w;
    qFatal("window not listed");
}

} // namespace

class TestWindowMoving : public QObject {
    Q_OBJECT
private slots:
    // The pace: 50 steps before the first check, 1 ms a step, 3 ms for slow
    // resizers and Electron applications.
    void firstCheckFollowsThePace_data() {
        QTest::addColumn<QString>("bundleID");
        QTest::addColumn<bool>("electron");
        QTest::addColumn<qint64>("firstCheckAt");
        QTest::newRow("plain") << "com.example.editor" << false << qint64(50);
        QTest::newRow("slow list") << "com.google.Chrome" << false << qint64(150);
        QTest::newRow("slow list, Linux form") << "google-chrome" << false << qint64(150);
        QTest::newRow("electron") << "com.example.chat" << true << qint64(150);
    }
    void firstCheckFollowsThePace() {
        QFETCH(QString, bundleID);
        QFETCH(bool, electron);
        QFETCH(qint64, firstCheckAt);
        Outcome<bool> placed;
        EngineFixture f;
        const Pid pid = f.desk.addApp({.bundleID = bundleID, .name = "App", .electron = electron});
        const AXElement w = f.desk.addWindow(pid);
        collect(f.engine.setFrame(listed(f, w), target), f.clock(), placed);
        f.clock().advance(Millis(firstCheckAt - 1));
        QVERIFY(!placed.value);
        f.clock().advance(1ms);
        QCOMPARE(placed.value, std::optional<bool>(true));
        QCOMPARE(f.desk.frameOf(w), target);
        // Size, position, size: one write of each kind, in that order.
        const auto writes = f.desk.records().frameWrites(w);
        QCOMPARE(writes.size(), 3);
        QCOMPARE(writes[0].attribute, ax::size);
        QCOMPARE(writes[1].attribute, ax::position);
        QCOMPARE(writes[2].attribute, ax::size);
    }

    // Where the desk takes a move and a resize in one request, a frame is one
    // write; a window it will not resize is still moved by the three.
    void frameWriteIsOneRequestWhereTheDeskTakesIt_data() {
        QTest::addColumn<bool>("oneWrite");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QRectF>("placed");
        const QRectF fixedAt(target.topLeft(), QSizeF(800, 600));
        QTest::newRow("three writes") << false << false << QStringList{ax::size, ax::position, ax::size} << target;
        QTest::newRow("one write") << true << false << QStringList{ax::frame} << target;
        QTest::newRow("fixed size") << true << true << QStringList{ax::frame, ax::size, ax::position, ax::size}
                                    << fixedAt;
    }
    void frameWriteIsOneRequestWhereTheDeskTakesIt() {
        QFETCH(bool, oneWrite);
        QFETCH(bool, fixedSize);
        QFETCH(QStringList, attributes);
        QFETCH(QRectF, placed);
        Outcome<bool> done;
        EngineFixture f;
        f.desk.setFramesInOneWrite(oneWrite);
        const Pid pid = f.desk.addApp({.name = "App"});
        const AXElement w = f.desk.addWindow(pid, {.fixedSize = fixedSize});
        collect(f.engine.setFrame(listed(f, w), target), f.clock(), done);
        QStringList written;
        for (const auto &write : f.desk.records().frameWrites(w))
            written << write.attribute;
        QCOMPARE(written, attributes);
        QCOMPARE(f.desk.frameOf(w), placed);
        f.clock().advance(50ms);
        if (!fixedSize) QCOMPARE(done.value, std::optional<bool>(true));
    }

    // Checks at 50, 200 and 350 ms (with a rewrite after each miss), and a
    // last one after a further second; the wait after a rewrite ends as soon
    // as the window is seen in place.
    void checkedOutcome_data() {
        QTest::addColumn<int>("frameDelayMs");
        QTest::addColumn<double>("maxWidth"); // 0: unconstrained
        QTest::addColumn<bool>("ignoresMoves");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<qint64>("answeredAt");
        QTest::addColumn<int>("frameWrites");

        QTest::newRow("in place at once") << 0 << 0.0 << false << false << true << qint64(50) << 3;
        QTest::newRow("in place while the rewrite waits") << 100 << 0.0 << false << false << true << qint64(100) << 6;
        QTest::newRow("late, clamped beyond tolerance") << 100 << 980.0 << false << false << false << qint64(1350) << 9;
        QTest::newRow("1.2 s late: last check") << 1200 << 0.0 << false << false << true << qint64(1350) << 9;
        QTest::newRow("clamped within tolerance") << 0 << 990.0 << false << false << true << qint64(50) << 3;
        QTest::newRow("clamped beyond tolerance") << 0 << 980.0 << false << false << false << qint64(1350) << 9;
        QTest::newRow("refuses to move") << 0 << 0.0 << true << false << false << qint64(1350) << 9;
        QTest::newRow("window gone") << 0 << 0.0 << false << true << false << qint64(1350) << 9;
    }
    void checkedOutcome() {
        QFETCH(int, frameDelayMs);
        QFETCH(double, maxWidth);
        QFETCH(bool, ignoresMoves);
        QFETCH(bool, closed);
        QFETCH(bool, expected);
        QFETCH(qint64, answeredAt);
        QFETCH(int, frameWrites);
        Outcome<bool> placed;
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "App"});
        const AXElement w = f.desk.addWindow(pid);
        f.engine.start(); // it hears the window's moves
        const AXWindow window = listed(f, w);
        sim::Window &sw = f.desk.window(w);
        sw.frameDelay = Millis(frameDelayMs);
        sw.ignoresMoves = ignoresMoves;
        if (maxWidth > 0) sw.maxSize = QSizeF(maxWidth, 1e6);
        if (closed) f.desk.closeWindow(w);
        f.desk.clearRecords();

        const qint64 start = f.now();
        collect(f.engine.setFrame(window, target), f.clock(), placed);
        f.clock().advance(Millis(answeredAt - 1));
        QVERIFY(!placed.value);
        f.clock().advance(1ms);
        QCOMPARE(placed.value, std::optional<bool>(expected));
        QCOMPARE(placed.at - start, answeredAt);
        if (!closed) QCOMPARE(f.desk.records().frameWrites(w).size(), frameWrites);
    }

    // A cancelled caller still gets every write and check, without the waits.
    void cancelledTokenSkipsOnlyTheWaits() {
        Outcome<bool> placed;
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "App"});
        const AXElement w = f.desk.addWindow(pid, {.ignoresMoves = true});
        const AXWindow window = listed(f, w);
        CancelToken token;
        token.cancel();
        collect(f.engine.setFrame(window, target, token), f.clock(), placed);
        f.clock().runUntilIdle();
        QCOMPARE(placed.value, std::optional<bool>(false));
        QCOMPARE(placed.at, 0);
        QCOMPARE(f.desk.records().frameWrites(w).size(), 9);
        QCOMPARE(f.engine.enhancedHoldCount(pid), 0);
    }

    // The enhanced interface goes off at the first hold and comes back only
    // after the last of two overlapping placements.
    void enhancedInterfaceHolds_data() {
        QTest::addColumn<std::optional<bool>>("enhanced");
        QTest::addColumn<QList<bool>>("writes");
        QTest::newRow("on") << std::optional<bool>(true) << QList<bool>{false, true};
        QTest::newRow("off") << std::optional<bool>(false) << QList<bool>{};
        QTest::newRow("unsupported") << std::optional<bool>() << QList<bool>{};
    }
    void enhancedInterfaceHolds() {
        QFETCH(std::optional<bool>, enhanced);
        QFETCH(QList<bool>, writes);
        Outcome<bool> first, second;
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "App", .enhancedUI = enhanced});
        const AXElement a = f.desk.addWindow(pid, {.number = 10});
        const AXElement b = f.desk.addWindow(pid, {.number = 11, .frameDelay = 150ms});
        const AXWindow wa = listed(f, a);
        const AXWindow wb = listed(f, b);

        collect(f.engine.setFrame(wb, target), f.clock(), second);
        f.clock().advance(10ms);
        collect(f.engine.setFrame(wa, target), f.clock(), first);
        QCOMPARE(f.engine.enhancedHoldCount(pid), 2);
        f.clock().advance(50ms);
        QCOMPARE(first.value, std::optional<bool>(true));
        QCOMPARE(f.desk.records().enhancedUIWrites(pid), writes.mid(0, 1));
        f.clock().advance(150ms);
        QCOMPARE(second.value, std::optional<bool>(true));
        QCOMPARE(f.desk.records().enhancedUIWrites(pid), writes);
        QCOMPARE(f.engine.enhancedHoldCount(pid), 0);
    }

    void writesAtOnce() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "App", .enhancedUI = true});
        const AXElement w = f.desk.addWindow(pid);
        const AXWindow window = listed(f, w);

        f.engine.setFrameNow(window, target);
        QCOMPARE(f.desk.frameOf(w), target);
        QCOMPARE(f.desk.records().frameWrites(w).size(), 3);
        f.engine.move(window, QPointF(10, 40));
        QCOMPARE(f.desk.frameOf(w).topLeft(), QPointF(10, 40));
        QCOMPARE(f.desk.records().frameWrites(w).size(), 4);
        QCOMPARE(f.engine.frame(window), std::optional<QRectF>(QRectF(10, 40, 1000, 700)));
        QCOMPARE(f.desk.records().enhancedUIWrites(pid), QList<bool>({false, true, false, true}));

        f.desk.failAttribute(w, ax::size);
        QVERIFY(!f.engine.frame(window).has_value());
    }

    // Several tasks placing windows at once, as Scene switching does with one
    // task per application. The result is taken into a variable before it is
    // tested: GCC 12 mishandles the temporaries of a co_await written inside
    // an if condition and resumes a destroyed frame.
    void concurrentCheckedPlacements() {
        EngineFixture f;
        constexpr int count = 8;
        QList<AXWindow> windows;
        QList<AXElement> elements;
        for (int i = 0; i < count; ++i) {
            const Pid pid = f.desk.addApp({.bundleID = QStringLiteral("com.example.app%1").arg(i), .name = "App"});
            elements.append(f.desk.addWindow(pid, {.frameDelay = Millis(60 * (i % 3))}));
        }
        for (const AXElement &e : elements)
            windows.append(listed(f, e));
        int placed = 0, finished = 0;
        auto place = [&](AXWindow w, QRectF target) -> QCoro::Task<> {
            const bool ok = co_await f.engine.setFrame(std::move(w), target);
            if (ok) ++placed;
            ++finished;
        };
        for (int i = 0; i < count; ++i)
            place(windows[i], QRectF(100 * i, 50, 300, 200));
        f.clock().advance(2s);
        QCOMPARE(finished, count);
        QCOMPARE(placed, count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(f.desk.frameOf(elements[i]), QRectF(100 * i, 50, 300, 200));
    }

    // A window slow to take the first write misses the first check; it is
    // then placed elsewhere (stashed, dragged, another placement). The older
    // check must not pull it back to its own target.
    void newerWriteEndsAnOlderCheck_data() {
        QTest::addColumn<QString>("writer");
        QTest::newRow("set at once") << "setFrameNow";
        QTest::newRow("move") << "move";
        QTest::newRow("frame in one write") << "setFrameAtOnce";
        QTest::newRow("checked placement") << "setFrame";
    }
    void newerWriteEndsAnOlderCheck() {
        QFETCH(QString, writer);
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "App"});
        const AXElement w = f.desk.addWindow(pid, {.frameDelay = 100ms});
        const AXWindow window = listed(f, w);
        const QRectF elsewhere(40, 60, 1000, 700);
        Outcome<bool> older, newer;
        collect(f.engine.setFrame(window, target), f.clock(), older);
        // Missed at 50 ms and written again; in place by 150 ms.
        f.clock().advance(160ms);
        QCOMPARE(f.desk.frameOf(w), target);
        f.desk.window(w).frameDelay = Millis(0);
        if (writer == "setFrameNow") f.engine.setFrameNow(window, elsewhere);
        if (writer == "move") f.engine.move(window, elsewhere.topLeft());
        if (writer == "setFrameAtOnce") f.engine.setFrameAtOnce(window, elsewhere);
        if (writer == "setFrame") collect(f.engine.setFrame(window, elsewhere), f.clock(), newer);
        // Past the older call's second check (200 ms), before the newer one's.
        f.clock().advance(45ms);
        QCOMPARE(f.desk.frameOf(w), elsewhere);
        f.clock().advance(2s);
        QCOMPARE(f.desk.frameOf(w), elsewhere);
        QCOMPARE(older.value, std::optional<bool>(false));
        if (writer == "setFrame") QCOMPARE(newer.value, std::optional<bool>(true));
        QCOMPARE(f.engine.enhancedHoldCount(pid), 0);
    }

    // A frame beyond 16-bit coordinates (or not a number) never reaches the desk.
    void framesBeyondCoordinatesAreNotSent_data() {
        QTest::addColumn<QRectF>("frame");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("size of 1e7") << QRectF(0, 0, 1e7, 1e7);
        QTest::newRow("far position") << QRectF(-40000, 10, 800, 600);
        QTest::newRow("infinite width") << QRectF(0, 0, inf, 600);
        QTest::newRow("not a number") << QRectF(std::nan(""), 0, 800, 600);
        QTest::newRow("negative size") << QRectF(0, 0, -5, 600);
    }
    void framesBeyondCoordinatesAreNotSent() {
        QFETCH(QRectF, frame);
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "App"});
        const AXElement w = f.desk.addWindow(pid);
        const AXWindow window = listed(f, w);
        Outcome<bool> placed;
        collect(f.engine.setFrame(window, frame), f.clock(), placed);
        f.clock().advance(2s);
        QCOMPARE(placed.value, std::optional<bool>(false));
        f.engine.setFrameNow(window, frame);
        f.engine.move(window, frame.topLeft());
        if (frame.topLeft() != QPointF(0, 0)) QVERIFY(f.desk.records().frameWrites(w).isEmpty());
        QVERIFY(f.desk.records().writesTo(w, ax::size).isEmpty());
    }

    // Raising: the application is asked to come forward; one that stays
    // behind is activated another way 0.25 s later.
    void raise_data() {
        QTest::addColumn<sim::FrontmostBehaviour>("behaviour");
        QTest::addColumn<bool>("alreadyFront");
        QTest::addColumn<qint64>("activatedAt"); // -1: never
        QTest::addColumn<bool>("logged");
        using B = sim::FrontmostBehaviour;
        QTest::newRow("comes forward") << B::comesForward << false << qint64(-1) << false;
        QTest::newRow("stays behind") << B::staysBehind << false << qint64(250) << true;
        QTest::newRow("refuses frontmost") << B::writeFails << false << qint64(0) << false;
        QTest::newRow("already frontmost") << B::staysBehind << true << qint64(-1) << false;
    }
    void raise() {
        QFETCH(sim::FrontmostBehaviour, behaviour);
        QFETCH(bool, alreadyFront);
        QFETCH(qint64, activatedAt);
        QFETCH(bool, logged);
        EngineFixture f;
        const Pid other = f.desk.addApp({.name = "Other"});
        f.desk.addWindow(other);
        const Pid pid = f.desk.addApp({.name = "Shy", .frontmost = behaviour});
        const AXElement w = f.desk.addWindow(pid);
        f.desk.activateApp(alreadyFront ? pid : other);
        f.clock().runUntilIdle();
        f.desk.clearRecords();
        const qint64 start = f.now();

        f.engine.raise(pid, w);
        QCOMPARE(f.desk.records().raises(w), 1);
        QCOMPARE(f.desk.records().writesTo(w, ax::main).size(), 1);
        QCOMPARE(f.engine.raiseGeneration(), quint64(1));
        f.clock().advance(249ms);
        QCOMPARE(f.desk.records().activations.size(), activatedAt == 0 ? 1 : 0);
        f.clock().advance(1ms);
        QCOMPARE(f.desk.records().activations.size(), activatedAt >= 0 ? 1 : 0);
        if (activatedAt >= 0) {
            QCOMPARE(f.desk.records().activations.first().pid, pid);
            QCOMPARE(f.desk.records().activations.first().at.count() - start, activatedAt);
        }
        QCOMPARE(f.logMessages(),
                 logged ? QStringList{"Shy didn't come forward; activating it another way"} : QStringList{});
    }

    // Of two raises 0.1 s apart only the later one's check can act.
    void laterRaiseSupersedesTheCheck() {
        EngineFixture f;
        const Pid front = f.desk.addApp({.name = "Front"});
        f.desk.addWindow(front);
        const Pid a = f.desk.addApp({.name = "A", .frontmost = sim::FrontmostBehaviour::staysBehind});
        const Pid b = f.desk.addApp({.name = "B", .frontmost = sim::FrontmostBehaviour::staysBehind});
        f.desk.activateApp(front);
        f.clock().runUntilIdle();
        f.desk.clearRecords();

        f.engine.raise(a);
        f.clock().advance(100ms);
        f.engine.raise(b);
        f.clock().advance(1s);
        QCOMPARE(f.desk.records().activations.size(), 1);
        QCOMPARE(f.desk.records().activations.first().pid, b);
        QCOMPARE(f.logMessages(), QStringList{"B didn't come forward; activating it another way"});
    }
};

QTEST_GUILESS_MAIN(TestWindowMoving)
#include "tst_windowmoving.moc"
