#include "TilerFixture.h"
#include "engine/ActivityLog.h"

#include <QSignalSpy>

using namespace tw;
using namespace tw::test;

using Rects = QList<QRectF>;
using SizeMap = QHash<QString, QSizeF>;
Q_DECLARE_METATYPE(SizeMap)
Q_DECLARE_METATYPE(std::optional<QSizeF>)

namespace {
const QString editor = QStringLiteral("com.example.editor");

QVariantMap sizesDictionary(const SizeMap &sizes) {
    QVariantMap out;
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        out.insert(it.key(), QVariantList{it->width(), it->height()});
    return out;
}
} // namespace

class TestTilerLayout : public QObject {
    Q_OBJECT
private slots:
    // The worked examples of the layout pass, laid out for real on the desk.
    void layoutPass_data() {
        QTest::addColumn<QRectF>("screen");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("perScreen");
        QTest::addColumn<QString>("overflow");
        QTest::addColumn<SizeMap>("minimums");
        QTest::addColumn<SizeMap>("maximums");
        QTest::addColumn<double>("maxWindowWidth");
        QTest::addColumn<Rects>("expected");
        const QRectF laptop(0, 0, 1440, 900);
        QTest::newRow("grid, 3 per screen, stack")
            << laptop << 5 << "grid" << 3 << "stack" << SizeMap{} << SizeMap{} << 0.0
            << Rects{{8, 33, 708, 425.5},
                     {724, 33, 708, 425.5},
                     {8, 466.5, 1424, 425.5},
                     {32, 490.5, 1400, 401.5},
                     {56, 514.5, 1376, 377.5}};
        QTest::newRow("grid, 3 per screen, centre")
            << laptop << 5 << "grid" << 3 << "centre" << SizeMap{} << SizeMap{} << 0.0
            << Rects{{8, 33, 708, 425.5},
                     {724, 33, 708, 425.5},
                     {8, 466.5, 1424, 425.5},
                     {240, 170.83, 960, 583.33},
                     {264, 194.83, 936, 559.33}};
        QTest::newRow("one per screen, stack") << laptop << 3 << "grid" << 1 << "stack" << SizeMap{} << SizeMap{} << 0.0
                                               << Rects{{8, 33, 1424, 859}, {32, 57, 1400, 835}, {56, 81, 1376, 811}};
        QTest::newRow("learned maximum width only")
            << laptop << 3 << "grid" << 3 << "stack" << SizeMap{} << SizeMap{{editor, QSizeF(600, 0)}} << 0.0
            << Rects{{62, 33, 600, 426}, {778, 33, 600, 426}, {420, 466, 600, 426}};
        QTest::newRow("maximum window width on an ultrawide display")
            << QRectF(0, 0, 3440, 1440) << 1 << "grid" << 0 << "stack" << SizeMap{} << SizeMap{} << 1600.0
            << Rects{{920, 33, 1600, 1399}};
        // Two minimums of 709 cannot both be given (709 + 709 + two gaps > 1432): the
        // slots stay equal, 708 wide, which is within the point of slack.
        QTest::newRow("minimum over its slot by exactly 1")
            << laptop << 2 << "columns" << 0 << "stack" << SizeMap{{editor, QSizeF(709, 0)}} << SizeMap{} << 0.0
            << Rects{{8, 33, 708, 859}, {724, 33, 708, 859}};
        // By 1.5: the first floats (centred at its own size), the second fills the area.
        QTest::newRow("minimum over its slot by 1.5")
            << laptop << 2 << "columns" << 0 << "stack" << SizeMap{{editor, QSizeF(709.5, 0)}} << SizeMap{} << 0.0
            << Rects{{320, 162.5, 800, 600}, {8, 33, 1424, 859}};
    }
    void layoutPass() {
        QFETCH(QRectF, screen);
        QFETCH(int, count);
        QFETCH(QString, kind);
        QFETCH(int, perScreen);
        QFETCH(QString, overflow);
        QFETCH(SizeMap, minimums);
        QFETCH(SizeMap, maximums);
        QFETCH(double, maxWindowWidth);
        QFETCH(Rects, expected);

        TilerFixture f({Screen{1, mainUuid, screen, screen.adjusted(0, 25, 0, 0), false}});
        f.settings().set("autoTile", true);
        f.settings().set("tileKind", kind);
        f.settings().set("windowsPerScreen", qint64(perScreen));
        f.settings().set("overflow", overflow);
        f.settings().set("minimumSizes", sizesDictionary(minimums));
        f.settings().set("maximumSizes", sizesDictionary(maximums));
        const Pid pid = f.app(editor);
        QList<AXElement> windows;
        for (int i = 0; i < count; ++i)
            windows << f.open(pid);
        AutoTiler &tiler = f.start();
        if (maxWindowWidth > 0) {
            DisplaySettings s;
            s.maxWindowWidth = maxWindowWidth;
            tiler.setSettingsForDisplay(s, mainUuid);
        }
        tiler.reflow(true);
        f.settle();
        COMPARE_RECTS(f.frames(windows), expected);
    }

    // Windows of the frontmost application are tiled as they open, and the
    // others take up the room of one that closes.
    void openingAndClosingWindowsAreTiled() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &tiler = f.start();
        const Pid pid = f.app(editor);
        const AXElement a = f.open(pid);
        f.settle();
        COMPARE_RECTS(Rects{f.frame(a)}, (Rects{{8, 33, 1424, 859}}));

        const AXElement b = f.open(pid);
        f.settle();
        COMPARE_RECTS(f.frames({a, b}), (Rects{{8, 33, 708, 859}, {724, 33, 708, 859}}));
        QCOMPARE(tiler.tiledInOrder().size(), 2);

        f.desk.closeWindow(a);
        f.settle();
        COMPARE_RECTS(Rects{f.frame(b)}, (Rects{{8, 33, 1424, 859}}));
        // Each window newly taken into tiling is counted once.
        QCOMPARE(ActivityLog::totals(f.settings()).windows, 2);
    }

    // Two windows opening together are appended in listing order and counted in one record.
    void windowsOpeningTogether() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &tiler = f.start();
        const Pid pid = f.app(editor);
        const AXElement a = f.open(pid), b = f.open(pid);
        f.settle();
        QCOMPARE(tiler.order(), (QStringList{f.listedWindow(a).id(), f.listedWindow(b).id()}));
        QCOMPARE(f.settings().textList("tileOrder"), std::optional(tiler.order()));
        QCOMPARE(ActivityLog::totals(f.settings()).windows, 2);
    }

    // A new window of an application in the background waits until its
    // application is frontmost at a later change, or until a forced re-layout.
    void backgroundWindowWaits_data() {
        QTest::addColumn<bool>("byForce");
        QTest::newRow("application comes to the front") << false;
        QTest::newRow("forced re-layout") << true;
    }
    void backgroundWindowWaits() {
        QFETCH(bool, byForce);
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &tiler = f.start();
        const Pid front = f.app(editor);
        const AXElement a = f.open(front);
        f.settle();
        const Pid back = f.app("com.example.mail", false);
        const AXElement b = f.open(back, {300, 300, 500, 400});
        f.settle();
        QCOMPARE(f.frame(b), QRectF(300, 300, 500, 400));
        COMPARE_RECTS(Rects{f.frame(a)}, (Rects{{8, 33, 1424, 859}}));

        if (byForce)
            tiler.reflow(true);
        else
            f.desk.activateApp(back);
        f.settle();
        COMPARE_RECTS(f.frames({a, b}), (Rects{{8, 33, 708, 859}, {724, 33, 708, 859}}));
    }

    // After a restart with tiling stored on, the first layout takes every
    // tileable window, also those of applications in the background and those
    // the stored order does not know, and the next new window joins them.
    void firstLayoutAfterStartTakesEveryWindow() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        f.settings().set("tileOrder", QStringList{"999"});
        const AXElement a = f.open(f.app("com.example.mail", false), {300, 300, 500, 400});
        const AXElement b = f.open(f.app(editor));
        AutoTiler &tiler = f.start();
        f.settle();
        COMPARE_RECTS(f.frames({a, b}), (Rects{{8, 33, 708, 859}, {724, 33, 708, 859}}));
        QCOMPARE(tiler.tiled().size(), 2);

        const AXElement c = f.open(f.app("com.example.notes"));
        f.settle();
        COMPARE_RECTS(f.frames({a, b, c}),
                      (Rects{{8, 33, 708, 425.5}, {724, 33, 708, 425.5}, {8, 466.5, 1424, 425.5}}));
    }

    // A window that closes while a pass runs is seen by the reflow asked for
    // meanwhile, which runs after the pass: the others close the hole.
    void closingDuringAPassLeavesNoHole() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        const Pid pid = f.app(editor);
        const AXElement a = f.open(pid), b = f.open(pid), c = f.open(pid);
        AutoTiler &tiler = f.start();
        f.settle();
        QCOMPARE(tiler.tiled().size(), 3);

        f.desk.closeWindow(c);
        for (int i = 0; i < 100 && !tiler.applying(); ++i)
            f.clock().advance(5ms); // the engine's change starts a pass
        QVERIFY(tiler.applying());
        f.desk.closeWindow(b); // closes while that pass runs
        f.settle();
        QVERIFY(!tiler.applying());
        COMPARE_RECTS(Rects{f.frame(a)}, (Rects{{8, 33, 1424, 859}}));
    }

    // Applications opening a window each in a burst (a session restoring its
    // windows): each is frontmost only until the next comes, and the reflow
    // that runs after the pass in flight sees only the last one frontmost. A
    // window whose application was frontmost at any change since is tiled.
    void burstOfOpeningApplicationsIsTiled() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &tiler = f.start();
        const AXElement a = f.open(f.app(editor));
        for (int i = 0; i < 100 && !tiler.applying(); ++i)
            f.clock().advance(5ms); // the engine's change starts a pass
        QVERIFY(tiler.applying());
        QList<AXElement> windows{a};
        for (const char *id : {"com.example.mail", "com.example.notes", "com.example.shell"})
            windows << f.open(f.app(QString::fromLatin1(id)));
        f.settle();
        QCOMPARE(tiler.tiled().size(), 4);
        COMPARE_RECTS(
            f.frames(windows),
            (Rects{{8, 33, 708, 425.5}, {724, 33, 708, 425.5}, {8, 466.5, 708, 425.5}, {724, 466.5, 708, 425.5}}));
    }

    // A new application's first window comes up while another stays frontmost
    // (in a burst the window manager hands the focus on before the activation
    // is seen): it is tiled. A window of an application already running in the
    // background is not.
    void newApplicationsFirstWindowIsTiled() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &tiler = f.start();
        const Pid front = f.app(editor);
        f.open(front);
        f.settle();
        const Pid background = f.app(QStringLiteral("com.example.notes"), false);
        f.open(background);
        f.settle();
        QCOMPARE(tiler.tiled().size(), 1);
        const Pid shell =
            f.desk.launchApp({.bundleID = QStringLiteral("com.example.shell"), .name = QStringLiteral("shell")});
        // A layout for another window runs before the new application's window shows.
        f.open(front);
        f.settle();
        f.open(shell);
        f.settle();
        QCOMPARE(tiler.tiled().size(), 3);
    }

    // A window that closes while the pass in flight has yet to reach it is
    // asked nothing: a burst of closings is not waited out window by window.
    void windowClosedDuringPassIsSkipped() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        const Pid pid = f.app(editor);
        QList<AXElement> windows;
        for (int i = 0; i < 3; ++i)
            windows << f.open(pid);
        AutoTiler &tiler = f.start();
        for (int i = 0; i < 100 && !tiler.applying(); ++i)
            f.clock().advance(5ms);
        QVERIFY(tiler.applying());
        f.desk.closeWindow(windows[2]);
        const qsizetype asked = f.desk.records().frameWrites(windows[2]).size();
        f.settle();
        QCOMPARE(f.desk.records().frameWrites(windows[2]).size(), asked);
        QCOMPARE(tiler.tiled().size(), 2);
    }

    // A window that sizes in steps (a terminal) ends up to one step short of its
    // tile: it is centred there, and nothing is learned from the shortfall.
    void stepSizedWindowsAreCentred_data() {
        QTest::addColumn<QSizeF>("step");
        QTest::addColumn<QRectF>("expected");
        // 1424 x 859: 129 cells of 11 (1419) by 39 of 22 (858).
        QTest::newRow("a few pixels short") << QSizeF(11, 22) << QRectF(10, 33, 1419, 858);
        // 21 cells of 40 are 840, 19 short: beyond the frame tolerance, still within a step.
        QTest::newRow("more than the tolerance short") << QSizeF(11, 40) << QRectF(10, 42, 1419, 840);
    }
    void stepSizedWindowsAreCentred() {
        QFETCH(QSizeF, step);
        QFETCH(QRectF, expected);
        TilerFixture f;
        f.settings().set("autoTile", true);
        const AXElement w = f.open(f.app(editor));
        f.desk.window(w).sizeStep = step;
        AutoTiler &tiler = f.start();
        f.settle(30s);
        QCOMPARE(f.frame(w), expected);
        // Asked at once for the size its steps allow, centred: one paced
        // setting and no move after it, so a pass of terminals keeps the pace
        // of one setting a window and the window manager places each once.
        QCOMPARE(f.frameSettings(w), 1);
        QCOMPARE(f.desk.records().frameWrites(w).size(), 3);
        QVERIFY(tiler.maximumSizes().isEmpty());
        QVERIFY(tiler.minimumSizes().isEmpty());
        QVERIFY(!f.settings().contains("maximumSizes"));
    }

    // A pass over a hung application's window waits on it at most once a turn
    // of the loop: once the engine waited it out, the tiler asks it nothing
    // more in that turn (not its resize steps, nor a raise once it floats).
    void hungApplicationHoldsATurnOnce_data() {
        QTest::addColumn<bool>("floats");
        QTest::newRow("tiled") << false;
        QTest::newRow("floating: the display shrinks below what it needs") << true;
    }
    void hungApplicationHoldsATurnOnce() {
        QFETCH(bool, floats);
        TilerFixture f;
        f.settings().set("autoTile", true);
        f.settings().set("minimumSizes", QVariantMap{{editor, QVariantList{1000, 0}}});
        const Pid pid = f.app(editor);
        const AXElement w = f.open(pid);
        if (!floats) f.desk.window(w).sizeStep = QSizeF(11, 22);
        AutoTiler &tiler = f.start();
        f.settle(30s);
        const QRectF moved(50, 60, 700, 500);
        f.desk.moveWindow(w, moved);
        if (floats) {
            // It refuses to be centred and hangs after the last retry, so the
            // check that follows waits it out just before it would be raised.
            f.desk.window(w).ignoresMoves = true;
            const qsizetype before = f.desk.records().frameWrites(w).size();
            f.desk.setScreens({Screen{1, mainUuid, QRectF(0, 0, 900, 700), QRectF(0, 25, 900, 675), false}});
            tiler.reflow(true);
            for (int i = 0; i < 1000 && f.desk.records().frameWrites(w).size() < before + 9; ++i)
                f.settle(5ms);
            QVERIFY(tiler.floating().contains(f.listedWindow(w).id()));
            f.desk.app(pid).hung = true;
        } else {
            f.desk.app(pid).hung = true;
            tiler.reflow(true);
        }
        f.settle(30s);
        QVERIFY(!tiler.applying());
        const auto &stalls = f.desk.records().stalls;
        QVERIFY(!stalls.isEmpty());
        QSet<quint64> turns;
        for (const auto &stall : stalls) {
            QVERIFY2(!turns.contains(stall.turn), qPrintable(QStringLiteral("two waits in turn %1").arg(stall.turn)));
            turns.insert(stall.turn);
        }
    }

    // Turning tiling off ends the pass in flight: the window being placed is
    // not written again, the windows after it are not placed at all.
    void turningOffEndsThePassInFlight() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        const Pid pid = f.app(editor);
        const AXElement first = f.open(pid, {100, 100, 800, 600});
        const AXElement second = f.open(pid, {200, 150, 700, 500});
        f.desk.window(first).frameDelay = 2s; // its placing waits and writes again
        AutoTiler &tiler = f.start();
        f.clock().advance(300ms);
        QVERIFY(tiler.applying());
        tiler.setIsOn(false);
        f.clock().advance(100ms);
        // Put back by hand meanwhile (an undo does this): no write of the pass follows.
        f.desk.moveWindow(first, QRectF(100, 100, 800, 600));
        const qsizetype writes = f.desk.records().frameWrites(first).size();
        f.settle(30s);
        QVERIFY(!tiler.applying());
        QCOMPARE(f.desk.records().frameWrites(first).size(), writes);
        QCOMPARE(f.frame(second), QRectF(200, 150, 700, 500));
    }

    // One pass at a time: forced requests during a pass collapse into one more
    // pass after it; unforced ones run one unforced reflow after it.
    void burstOfForcedReflowsRunsOnePassAtATime() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        const Pid pid = f.app(editor);
        const AXElement a = f.open(pid), b = f.open(pid);
        AutoTiler &tiler = f.start();
        f.settle();
        QCOMPARE(f.frameSettings(a), 1);

        tiler.reflow(true);
        QVERIFY(tiler.applying());
        for (int i = 0; i < 5; ++i) {
            tiler.reflow(true);
            tiler.reflow(false);
        }
        QVERIFY(tiler.reflowPending());
        // Two windows take two settings one after the other; no second pass meanwhile.
        f.clock().advance(60ms);
        QCOMPARE(f.frameSettings(a), 2);
        QCOMPARE(f.frameSettings(b), 2);
        QVERIFY(tiler.applying());
        f.settle();
        QVERIFY(!tiler.applying());
        QVERIFY(!tiler.reflowPending());
        QCOMPARE(f.frameSettings(a), 3);
        QCOMPARE(f.frameSettings(b), 3);

        tiler.reflow(true);
        tiler.reflow(false);
        QVERIFY(!tiler.reflowPending());
        f.settle();
        QCOMPARE(f.frameSettings(a), 4);
    }

    // What a window that refuses its frame twice teaches, by how far off it ends.
    // The single tile is (8, 33, 1424, 859).
    void learning_data() {
        QTest::addColumn<QSizeF>("minSize");
        QTest::addColumn<QSizeF>("maxSize");
        QTest::addColumn<std::optional<QSizeF>>("minimum");
        QTest::addColumn<std::optional<QSizeF>>("maximum");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<int>("lateMs");
        const std::optional<QSizeF> none;
        // Wider than the area: it floats, centred at the size it took.
        QTest::newRow("too wide: minimum width")
            << QSizeF(1500, 0) << QSizeF(1e6, 1e6) << std::optional(QSizeF(1500, 0)) << none
            << QRectF(-30, 33, 1500, 859) << 0;
        // Asked for no more than it takes, centred in its tile.
        QTest::newRow("too narrow: maximum width") << QSizeF(0, 0) << QSizeF(500, 1e6) << none
                                                   << std::optional(QSizeF(500, 0)) << QRectF(470, 33, 500, 859) << 0;
        QTest::newRow("wider and shorter: both")
            << QSizeF(1500, 0) << QSizeF(1e6, 400) << std::optional(QSizeF(1500, 0)) << std::optional(QSizeF(0, 400))
            << QRectF(-30, 262.5, 1500, 400) << 0;
        QTest::newRow("within the tolerance: nothing")
            << QSizeF(0, 0) << QSizeF(1410, 1e6) << none << none << QRectF(8, 33, 1410, 859) << 0;
        // Still where it was when the checks end (a busy window manager takes
        // the frame later): it refused nothing, so nothing is learned.
        QTest::newRow("late: nothing") << QSizeF(0, 0) << QSizeF(1e6, 1e6) << none << none << QRectF(8, 33, 1424, 859)
                                       << 3000;
    }
    void learning() {
        QFETCH(QSizeF, minSize);
        QFETCH(QSizeF, maxSize);
        QFETCH(std::optional<QSizeF>, minimum);
        QFETCH(std::optional<QSizeF>, maximum);
        QFETCH(QRectF, expected);
        QFETCH(int, lateMs);
        TilerFixture f;
        f.settings().set("autoTile", true);
        const AXElement w = f.open(f.app(editor));
        f.desk.window(w).minSize = minSize;
        f.desk.window(w).maxSize = maxSize;
        f.desk.window(w).frameDelay = Millis(lateMs);
        AutoTiler &tiler = f.start();
        tiler.reflow(true);
        f.settle(30s);
        auto learnt = [](const AutoTiler::Sizes &sizes) {
            return sizes.contains(editor) ? std::optional(sizes.value(editor)) : std::nullopt;
        };
        QCOMPARE(learnt(tiler.minimumSizes()), minimum);
        QCOMPARE(learnt(tiler.maximumSizes()), maximum);
        QCOMPARE(f.settings().contains("minimumSizes"), minimum || maximum);
        COMPARE_RECTS(Rects{f.frame(w)}, Rects{expected});
    }

    // A forced request during a pass that learns runs after the re-layout the
    // learning asks for, never beside it.
    void pendingReflowAfterALearningPass() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        const AXElement w = f.open(f.app(editor));
        f.desk.window(w).maxSize = QSizeF(500, 1e6);
        AutoTiler &tiler = f.start();
        tiler.reflow(true);
        tiler.reflow(true);
        QVERIFY(tiler.reflowPending());
        // Two refused settings of about 1.35 s each, then the re-layout with the
        // maximum; the pending request still waits for that one to end.
        f.clock().advance(2720ms);
        QVERIFY(tiler.applying());
        QVERIFY(tiler.reflowPending());
        f.settle(30s);
        QVERIFY(!tiler.applying() && !tiler.reflowPending());
        COMPARE_RECTS(Rects{f.frame(w)}, (Rects{{470, 33, 500, 859}}));
    }

    // With tiling on, fixed-rule windows go to their places after the tiles,
    // whatever area settings their display has.
    void fixedRuleWindowsAfterTheTiles() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        const AXElement tiled = f.open(f.app(editor));
        const AXElement pinned = f.open(f.app("com.example.pinned"));
        f.desk.setMinimized(pinned, false);
        AutoTiler &tiler = f.start();
        DisplaySettings s;
        s.virtualScreens = 2;
        tiler.setSettingsForDisplay(s, mainUuid);
        tiler.setRule(AppRule::Action::fixedIn(
                          {"com.example.pinned", 0, mainUuid, QRectF(0.5, 0, 0.5, 1), std::nullopt, std::nullopt}),
                      "com.example.pinned");
        f.settle();
        QCOMPARE(f.frame(pinned), QRectF(720, 25, 720, 875));
        COMPARE_RECTS(Rects{f.frame(tiled)}, (Rects{{8, 33, 708, 859}}));
        QVERIFY(!tiler.tiled().contains(f.listedWindow(pinned).id()));
    }

    // A window that refuses its frame teaches its application's minimum; when two
    // such minimums cannot both fit, the first window floats, centred at its own
    // size and raised once, and the others are laid out without it.
    void refusedFrameTeachesMinimumThenFloats() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        f.settings().set("tileKind", QStringLiteral("columns"));
        const Pid wide = f.app("com.example.wide");
        const AXElement a = f.open(wide), b = f.open(wide);
        f.desk.window(a).minSize = f.desk.window(b).minSize = QSizeF(900, 0);
        const AXElement c = f.open(f.app(editor));
        AutoTiler &tiler = f.start();
        tiler.reflow(true);
        f.settle(30s);

        QCOMPARE(tiler.minimumSizes().value("com.example.wide"), QSizeF(900, 0));
        const QVariantList stored = f.settings().dictionary("minimumSizes")->value("com.example.wide").toList();
        QCOMPARE(stored, (QVariantList{900.0, 0.0}));
        QVERIFY(tiler.floating().contains(f.listedWindow(a).id()));
        // Centred on the area's middle (720, 462.5) at the size it took, raised once.
        COMPARE_RECTS(Rects{f.frame(a)}, (Rects{{270, 33, 900, 859}}));
        QCOMPARE(f.desk.records().raises(a), 1);
        COMPARE_RECTS(f.frames({b, c}), (Rects{{8, 33, 900, 859}, {916, 33, 516, 859}}));

        // Later passes leave a floating window alone.
        tiler.reflow(true);
        f.settle();
        QCOMPARE(f.desk.records().raises(a), 1);
    }

    // A pass that learns nothing new asks for no other: a stacked window that
    // cannot shrink to its place in the stack (its minimum is already known)
    // leaves the desk still, however long it stands.
    void passesEndWhenNothingNewIsLearned() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        f.settings().set("windowsPerScreen", qint64(3));
        // Its slot is 425.5 high, its place in the stack 401.5.
        const Pid pid = f.app(editor);
        QList<AXElement> windows;
        for (int i = 0; i < 4; ++i) {
            windows << f.open(pid);
            f.desk.window(windows.last()).minSize = QSizeF(0, 420);
        }
        AutoTiler &tiler = f.start();
        f.settle(30s);
        QCOMPARE(tiler.minimumSizes().value(editor), QSizeF(0, 420));
        const qsizetype written = f.desk.records().frameWrites(windows.last()).size();
        f.settle(60s);
        QCOMPARE(f.desk.records().frameWrites(windows.last()).size(), written);
        QVERIFY(!tiler.applying());
    }
};

QTEST_GUILESS_MAIN(TestTilerLayout)
#include "tst_tilerlayout.moc"
