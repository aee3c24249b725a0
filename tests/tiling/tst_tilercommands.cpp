#include "TilerFixture.h"

using namespace tw;
using namespace tw::test;

using Rects = QList<QRectF>;

namespace {
const QString editor = QStringLiteral("com.example.editor");

// Tiling on, one application with `count` windows, all tiled.
struct Tiled : TilerFixture {
    QList<AXElement> windows;
    Pid pid = 0;

    explicit Tiled(int count, const QList<Screen> &screens = {laptopScreen()}) : TilerFixture(screens) {
        settings().set("autoTile", true);
        pid = app(editor);
        for (int i = 0; i < count; ++i)
            windows << open(pid);
        start();
        tiler->reflow(true);
        settle();
    }
    QString key(int i) { return listedWindow(windows[i]).id(); }
    QStringList keys(const QList<int> &indexes) {
        QStringList out;
        for (int i : indexes)
            out << key(i);
        return out;
    }
    AXWindow win(int i) { return listedWindow(windows[i]); }
    int beeps() { return desk.records().beeps; }
};
} // namespace

class TestTilerCommands : public QObject {
    Q_OBJECT
private slots:
    void resizeMain_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("beeps");
        QTest::newRow("four bigger reach 0.8") << "mainSide" << true << QList<int>{1, 1, 1, 1} << 0.8 << 0;
        QTest::newRow("a fifth beeps") << "mainSide" << true << QList<int>{1, 1, 1, 1, 1} << 0.8 << 1;
        QTest::newRow("five smaller reach 0.35") << "mainTop" << true << QList<int>{-1, -1, -1, -1, -1} << 0.35 << 0;
        QTest::newRow("a sixth beeps") << "mainTop" << true << QList<int>{-1, -1, -1, -1, -1, -1} << 0.35 << 1;
        QTest::newRow("reset") << "centreFocus" << true << QList<int>{1, 0} << 0.6 << 0;
        QTest::newRow("reset at 0.6 beeps") << "mainSide" << true << QList<int>{0} << 0.6 << 1;
        QTest::newRow("grid beeps") << "grid" << true << QList<int>{1} << 0.6 << 1;
        QTest::newRow("off beeps") << "mainSide" << false << QList<int>{1} << 0.6 << 1;
    }
    void resizeMain() {
        QFETCH(QString, kind);
        QFETCH(bool, on);
        QFETCH(QList<int>, steps);
        QFETCH(double, share);
        QFETCH(int, beeps);
        Tiled f(2);
        f.tiler->setKind(*tileKindFromText(kind));
        f.tiler->setIsOn(on);
        f.desk.focusWindow(f.windows[0]);
        f.settle();
        for (int step : steps)
            f.tiler->resizeMain(step);
        QCOMPARE(f.tiler->mainShare(), share);
        QCOMPARE(f.beeps(), beeps);
        QCOMPARE(f.settings().doubleValue("mainShare").value_or(0.6), share);
    }

    // The share is global, but the focused window's own area decides.
    void resizeMainJudgesTheFocusedWindowsArea() {
        Tiled f(1, {laptopScreen(), laptopScreen(sideUuid, 1440)});
        DisplaySettings own;
        own.kind = TileKind::mainSide;
        f.tiler->setSettingsForDisplay(own, sideUuid);
        f.desk.focusWindow(f.windows[0]);
        f.settle();
        f.tiler->resizeMain(1);
        QCOMPARE(f.beeps(), 1);
        QCOMPARE(f.tiler->mainShare(), 0.6);
    }

    // Seven windows in a grid: the sixth and seventh share the last tile.
    void cycleStackRotatesTheLastTile() {
        Tiled f(7);
        f.desk.focusWindow(f.windows[0]);
        f.settle();
        QCOMPARE(f.tiler->stackedCount(), 1);
        QCOMPARE(f.tiler->stack(f.win(0)).size(), 0);
        QCOMPARE(f.tiler->stack(f.win(6)).size(), 2);

        f.tiler->cycleStack();
        f.settle();
        QCOMPARE(f.tiler->tiledInOrder(), f.keys({0, 1, 2, 3, 4, 6, 5}));
        QCOMPARE(f.desk.records().raises(f.windows[6]), 1);
        QCOMPARE(f.beeps(), 0);
        // The seventh now fills the last tile, the sixth sits 24 points in.
        COMPARE_RECTS(f.frames({f.windows[6], f.windows[5]}),
                      (Rects{{962.67, 466.5, 469.33, 425.5}, {986.67, 490.5, 445.33, 401.5}}));
    }

    void centredOverflowStacksOnlyBeyondTheSlots_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stacked");
        QTest::newRow("seven: one beyond, no stack") << 7 << 0;
        QTest::newRow("eight: two beyond form a stack") << 8 << 1;
    }
    void centredOverflowStacksOnlyBeyondTheSlots() {
        QFETCH(int, count);
        QFETCH(int, stacked);
        Tiled f(count);
        f.tiler->setOverflow(Overflow::centre);
        f.desk.focusWindow(f.windows[0]);
        f.settle();
        QCOMPARE(f.tiler->stackedCount(), stacked);
        f.tiler->cycleStack();
        QCOMPARE(f.beeps(), stacked ? 0 : 1);
    }

    void cycleStackDoesNothingWhileOffOrPaused() {
        Tiled f(7);
        f.tiler->setSuspended(true);
        f.tiler->cycleStack();
        f.tiler->setSuspended(false);
        f.tiler->setIsOn(false);
        f.tiler->cycleStack();
        QCOMPARE(f.beeps(), 0);
        QVERIFY(f.tiler->stack(f.win(6)).isEmpty());
    }

    // One window per screen: all four share the one tile.
    void bringForwardKeepsTheCyclicOrder() {
        Tiled f(4);
        f.tiler->setWindowsPerScreen(1);
        f.settle();
        const QStringList before = f.tiler->order();
        f.tiler->bringForward(f.win(2));
        QCOMPARE(f.tiler->order(), f.keys({2, 3, 0, 1}));
        QCOMPARE(f.desk.records().raises(f.windows[2]), 1);
        f.settle();
        QCOMPARE(f.frame(f.windows[2]), QRectF(8, 33, 1424, 859));
        // Already in front: only raised.
        f.tiler->bringForward(f.win(2));
        QCOMPARE(f.tiler->order(), f.keys({2, 3, 0, 1}));
        QCOMPARE(f.desk.records().raises(f.windows[2]), 2);
        Q_UNUSED(before);
    }

    void makeMainSwapsWithTheFirst() {
        Tiled f(3);
        f.tiler->makeMain(f.win(2));
        QCOMPARE(f.tiler->order(), f.keys({2, 1, 0}));
        f.settle();
        QCOMPARE(f.frame(f.windows[2]).topLeft(), QPointF(8, 33));
        QCOMPARE(f.desk.records().raises(f.windows[2]), 0);
        f.tiler->makeMain(f.win(2)); // already first: nothing
        QCOMPARE(f.tiler->order(), f.keys({2, 1, 0}));
        QCOMPARE(f.beeps(), 0);
    }

    void floatingRaisesAndUnfloatingRetiles() {
        Tiled f(2);
        f.tiler->setFloating(true, f.win(1));
        QVERIFY(f.tiler->floated().contains(f.key(1)));
        QCOMPARE(f.settings().dictionary("floatedWindows")->keys(), QStringList{f.key(1)});
        f.settle();
        QCOMPARE(f.desk.records().raises(f.windows[1]), 1);
        COMPARE_RECTS(Rects{f.frame(f.windows[0])}, (Rects{{8, 33, 1424, 859}}));
        f.tiler->setFloating(false, f.win(1));
        f.settle();
        QCOMPARE(f.desk.records().raises(f.windows[1]), 1);
        COMPARE_RECTS(f.frames(f.windows), (Rects{{8, 33, 708, 859}, {724, 33, 708, 859}}));
        // A floated window that closes leaves the stored set at the next reflow.
        f.tiler->setFloating(true, f.win(1));
        f.desk.closeWindow(f.windows[1]);
        f.settle();
        QVERIFY(f.tiler->floated().isEmpty());
        QVERIFY(f.settings().dictionary("floatedWindows")->isEmpty());
    }

    void moveToDisplay_data() {
        QTest::addColumn<QRectF>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QRectF>("expected");
        const QRectF leftHalfOfRight(1440, 25, 720, 875);
        QTest::newRow("wraps to the left") << leftHalfOfRight << 1 << "" << QRectF(0, 25, 720, 875);
        QTest::newRow("previous") << leftHalfOfRight << -1 << "" << QRectF(0, 25, 720, 875);
        QTest::newRow("float rule moves") << leftHalfOfRight << 1 << "float" << QRectF(0, 25, 720, 875);
        QTest::newRow("exclude rule stays") << leftHalfOfRight << 1 << "exclude" << leftHalfOfRight;
        QTest::newRow("too wide: whole width") << QRectF(1400, 100, 1600, 400) << 1 << "" << QRectF(0, 100, 1440, 400);
    }
    void moveToDisplay() {
        QFETCH(QRectF, from);
        QFETCH(int, step);
        QFETCH(QString, rule);
        QFETCH(QRectF, expected);
        TilerFixture f({laptopScreen(), laptopScreen(sideUuid, 1440)});
        const AXElement w = f.open(f.app(editor), from);
        AutoTiler &t = f.start();
        if (rule == "float") t.setRule(AppRule::Action::floatRule(), editor);
        if (rule == "exclude") t.setRule(AppRule::Action::excludeRule(), editor);
        f.desk.focusWindow(w);
        f.settle();
        t.moveToDisplay(step);
        f.settle();
        COMPARE_RECTS(Rects{f.frame(w)}, Rects{expected});
        QCOMPARE(f.desk.records().beeps, 0);
    }

    void keepInSpotUsesTheWholeDisplay() {
        TilerFixture f;
        const Pid other = f.app("com.example.other");
        const AXElement focused = f.open(other);
        const AXElement w = f.open(f.app(editor, false), {720, 25, 720, 437.5});
        AutoTiler &t = f.start();
        DisplaySettings s;
        s.virtualScreens = 2;
        s.reserved = Reserve{Reserve::Edge::left, 100};
        t.setSettingsForDisplay(s, mainUuid);
        f.desk.focusWindow(focused);
        t.keepInSpot(editor);
        const auto rule = t.rules().value(editor);
        QVERIFY(rule.isFixed());
        QCOMPARE(rule.slot->displayUUID, mainUuid);
        QCOMPARE(rule.slot->unitFrame, QRectF(0.5, 0, 0.5, 0.5));
        t.keepInSpot("com.example.absent");
        QVERIFY(!t.rules().contains("com.example.absent"));
        Q_UNUSED(w);
    }

    void forgetSizesRemovesBothKeys() {
        TilerFixture f;
        f.settings().set("minimumSizes", QVariantMap{{"a", QVariantList{1, 2}}});
        f.settings().set("maximumSizes", QVariantMap{{"a", QVariantList{1, 2}}});
        AutoTiler &t = f.start();
        t.forgetSizes();
        QVERIFY(t.minimumSizes().isEmpty() && t.maximumSizes().isEmpty());
        QVERIFY(!f.settings().contains("minimumSizes"));
        QVERIFY(!f.settings().contains("maximumSizes"));
    }

    // The drag code hears left mouse events of other applications, with Shift and
    // Command, and whether a press was on a window's frame.
    void mouseMonitorForwardsLeftButtonEvents() {
        TilerFixture f;
        AutoTiler &t = f.start();
        QList<std::tuple<MouseEventKind, bool, bool, bool>> seen;
        t.setMouseHandler([&](MouseEventKind k, bool shift, bool command, bool onFrame) {
            seen.append({k, shift, command, onFrame});
        });
        f.desk.sendMouseEvent({MouseEventKind::leftDown, {10, 10}, modifier::shift, {}, true});
        f.desk.sendMouseEvent({MouseEventKind::moved, {20, 20}, 0});
        f.desk.sendMouseEvent({MouseEventKind::leftUp, {20, 20}, modifier::command});
        f.settle(10ms);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], std::make_tuple(MouseEventKind::leftDown, true, false, true));
        QCOMPARE(seen[1], std::make_tuple(MouseEventKind::leftUp, false, true, false));
    }
};

QTEST_GUILESS_MAIN(TestTilerCommands)
#include "tst_tilercommands.moc"
