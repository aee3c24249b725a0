#include "DragFixture.h"

using namespace tw;
using namespace tw::test;

using Rects = QList<QRectF>;
using FrameChange = sim::SimPanel::FrameChange;

namespace {
const QString editor = QStringLiteral("com.example.editor");
const QString edgeDomain = QStringLiteral("com.apple.WindowManager");
const QString edgeKey = QStringLiteral("EnableTilingByEdgeDrag");
constexpr quint32 shift = modifier::shift;
constexpr quint32 command = modifier::command;

// Tiling on with `count` windows of one application laid out in `kind`.
struct Tiled : DragFixture {
    Pid pid = 0;
    QList<AXElement> w;
    QList<QRectF> tiles; // where the layout put them

    explicit Tiled(int count, const QString &kind = "grid", const QList<Screen> &screens = {laptopScreen()})
        : DragFixture(screens) {
        settings().set("autoTile", true);
        settings().set("tileKind", kind);
        pid = app(editor);
        for (int i = 0; i < count; ++i)
            w << open(pid);
        startDrag();
        tiler->reflow(true);
        settle();
        tiles = frames(w);
    }
    QStringList keys(const QList<int> &indexes) {
        QStringList out;
        for (int i : indexes)
            out << key(w[i]);
        return out;
    }
};

// Tiling off, snapping on, one untiled window at (400, 300, 500, 300).
struct Untiled : DragFixture {
    Pid pid = 0;
    AXElement w;
    explicit Untiled(const QList<Screen> &screens = {laptopScreen()}) : DragFixture(screens) {
        settings().set("snapping", true);
        pid = app(editor);
        w = open(pid, {400, 300, 500, 300});
        startDrag();
    }
};

QList<QRectF> local(const QList<QRectF> &zones, const QPointF &origin) {
    QList<QRectF> out;
    for (const QRectF &z : zones)
        out << z.translated(-origin);
    return out;
}

QList<QRectF> rectsOf(const QVariant &v) {
    QList<QRectF> out;
    for (const QVariant &r : v.toList())
        out << r.toRectF();
    return out;
}
} // namespace

class TestDrag : public QObject {
    Q_OBJECT
private slots:
    // Dropping one tiled window on another swaps their tiles; with
    // swapNeedsCommand only while Command is held, otherwise it goes back.
    void swapByDrop_data() {
        QTest::addColumn<bool>("needsCommand");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("plain drop swaps") << false << 0u << true;
        QTest::newRow("needs Command, none held: back") << true << 0u << false;
        QTest::newRow("needs Command, held: swaps") << true << command << true;
    }
    void swapByDrop() {
        QFETCH(bool, needsCommand);
        QFETCH(quint32, modifiers);
        QFETCH(bool, swapped);
        Tiled f(2);
        f.tiler->setSwapNeedsCommand(needsCommand);
        f.carry(f.w[0], f.tiles[0].center(), f.tiles[1].center(), modifiers);

        QCOMPARE(f.tiler->tiledInOrder(), swapped ? f.keys({1, 0}) : f.keys({0, 1}));
        COMPARE_RECTS(f.frames(f.w), swapped ? (Rects{f.tiles[1], f.tiles[0]}) : f.tiles);
        QVERIFY(!f.tiler->dragInProgress());
        QCOMPARE(f.drag->state(), DragController::State::idle);
        QCOMPARE(f.settings().textList("tileOrder"), f.tiler->order());
    }

    // With Shift a tiled window dropped into a zone swaps with that slot's
    // window, Command or not; into its own slot or between zones it goes back.
    void shiftDropTiledIntoZone_data() {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QList<int>>("order");
        // Grid of three: (8, 33, 708, 425.5), (724, 33, 708, 425.5), (8, 466.5, 1424, 425.5).
        QTest::newRow("own slot") << QPointF(300, 200) << QList<int>{0, 1, 2};
        QTest::newRow("second slot") << QPointF(1000, 200) << QList<int>{1, 0, 2};
        QTest::newRow("third slot") << QPointF(700, 700) << QList<int>{2, 1, 0};
        QTest::newRow("gap between zones") << QPointF(720, 200) << QList<int>{0, 1, 2};
    }
    void shiftDropTiledIntoZone() {
        QFETCH(QPointF, to);
        QFETCH(QList<int>, order);
        Tiled f(3);
        f.tiler->setSwapNeedsCommand(true);
        f.carry(f.w[0], f.tiles[0].center(), to, shift);

        QCOMPARE(f.tiler->tiledInOrder(), f.keys(order));
        for (int slot = 0; slot < 3; ++slot)
            COMPARE_RECTS(Rects{f.frame(f.w[order[slot]])}, Rects{f.tiles[slot]});
    }

    // With tiling off, a Shift-drop puts the window into one of six zones:
    // thirds of the width, halves of the height. The preview lights that zone.
    void shiftDropUntiledIntoSixZones_data() {
        QTest::addColumn<int>("zone");
        for (int i = 0; i < 6; ++i)
            QTest::addRow("zone %d", i) << i;
    }
    void shiftDropUntiledIntoSixZones() {
        QFETCH(int, zone);
        Untiled f;
        const QRectF area(0, 25, 1440, 875);
        const Rects six = sixZones(area);
        const QPointF grab(450, 310), to = six[zone].center();

        f.press(grab, shift);
        f.moveBy(f.w, to - grab);
        f.dragTo(to, shift);
        sim::SimPanel *panel = f.panel();
        QVERIFY(panel);
        QVERIFY(panel->isShown());
        QCOMPARE(panel->level(), panellevel::floating);
        QCOMPARE(panel->ordering().kind, PanelOrdering::Kind::front);
        QCOMPARE(panel->frame(), area);
        QCOMPARE(panel->contentUrl(), DropZoneOverlay::zonesView);
        COMPARE_RECTS(rectsOf(panel->contentProperties().value("zones")), local(six, area.topLeft()));
        QCOMPARE(panel->contentProperties().value("hot").toInt(), zone);
        QVERIFY(!f.drag->overlay()->snapZone());

        f.release(to, shift);
        QVERIFY(!panel->isShown());
        COMPARE_RECTS(Rects{f.frame(f.w)}, Rects{six[zone]});
        QCOMPARE(f.desk.records().haptics, 0);
    }

    // Shift shows zones and drops into them only while a window is really
    // dragged: pressed on its title bar (where a manager that moves nothing on
    // a Shift-drag leaves it in place) or following the pointer, and the
    // pointer travelling. A Shift-click or a Shift-selection in a window is
    // the application's, tiled or not.
    void shiftGestureNeedsAWindowDragged_data() {
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<bool>("onFrame");
        QTest::addColumn<QPointF>("travel");
        QTest::addColumn<bool>("dropped");
        // Untiled: the window at (400, 300, 500, 300), grabbed at (450, 310);
        // the bottom-right of six zones is (960, 462.5, 480, 437.5).
        // Tiled: two columns, grabbed at the first one's middle; the second
        // one's middle is 716 to the right.
        QTest::newRow("untiled: click") << false << false << QPointF() << false;
        QTest::newRow("untiled: click on the title bar") << false << true << QPointF() << false;
        QTest::newRow("untiled: hand shakes on the title bar") << false << true << QPointF(3, 4) << false;
        QTest::newRow("untiled: selection") << false << false << QPointF(750, 371) << false;
        QTest::newRow("untiled: title bar carried") << false << true << QPointF(750, 371) << true;
        QTest::newRow("tiled: click") << true << false << QPointF() << false;
        QTest::newRow("tiled: selection to the other tile") << true << false << QPointF(716, 0) << false;
        QTest::newRow("tiled: title bar carried to the other tile") << true << true << QPointF(716, 0) << true;
    }
    void shiftGestureNeedsAWindowDragged() {
        QFETCH(bool, tiled);
        QFETCH(bool, onFrame);
        QFETCH(QPointF, travel);
        QFETCH(bool, dropped);
        std::unique_ptr<Tiled> t;
        std::unique_ptr<Untiled> u;
        DragFixture *f = nullptr;
        QList<AXElement> windows;
        QPointF grab;
        if (tiled) {
            t = std::make_unique<Tiled>(2, "columns");
            f = t.get();
            windows = t->w;
            grab = t->tiles[0].center();
        } else {
            u = std::make_unique<Untiled>();
            f = u.get();
            windows = {u->w};
            grab = QPointF(450, 310);
        }
        const Rects before = f->frames(windows);
        const QStringList order = f->tiler->order();
        f->desk.clearRecords();

        f->press(grab, shift, onFrame);
        if (!travel.isNull()) {
            f->dragTo(grab + travel / 2, shift);
            f->dragTo(grab + travel, shift);
            sim::SimPanel *panel = f->panel();
            QCOMPARE(panel && panel->isShown(), dropped);
        }
        f->release(grab + travel, shift);

        QCOMPARE(f->drag->state(), DragController::State::idle);
        QVERIFY(!f->tiler->dragInProgress());
        if (!dropped) {
            COMPARE_RECTS(f->frames(windows), before);
            for (const AXElement &w : windows)
                QVERIFY(f->desk.records().frameWrites(w).isEmpty());
            QCOMPARE(f->tiler->order(), order);
        } else if (tiled) {
            COMPARE_RECTS(f->frames(windows), (Rects{before[1], before[0]}));
        } else {
            COMPARE_RECTS(f->frames(windows), (Rects{sixZones(QRectF(0, 25, 1440, 875))[5]}));
        }
    }

    // A press in one of our own windows is none of the drag's business, and
    // the window behind it is not grabbed: a Shift-click or Shift-drag there
    // moves nothing and holds no layout.
    void pressInOwnWindowDragsNothing_data() {
        QTest::addColumn<QPointF>("travel");
        QTest::newRow("Shift-click") << QPointF();
        QTest::newRow("Shift-drag") << QPointF(750, 371);
    }
    void pressInOwnWindowDragsNothing() {
        QFETCH(QPointF, travel);
        Untiled f;
        // Settings, in front of the window, over the point pressed.
        f.desk.addServerEntry(
            {.number = 60, .ownerPid = sim::SimDesk::selfPid, .layer = 0, .bounds = {420, 280, 200, 200}});
        const QRectF before = f.frame(f.w);
        const QPointF grab(450, 310);
        f.desk.setPointer(grab);
        QCOMPARE(f.drag->windowUnderMouse(), std::nullopt);

        f.press(grab, shift, true);
        QCOMPARE(f.drag->state(), DragController::State::idle);
        QVERIFY(!f.tiler->dragInProgress());
        if (!travel.isNull()) f.dragTo(grab + travel, shift);
        QVERIFY(!f.panel() || !f.panel()->isShown());
        f.release(grab + travel, shift);
        QCOMPARE(f.frame(f.w), before);
        QVERIFY(f.desk.records().frameWrites(f.w).isEmpty());
    }

    // A layout asked for while the button is down (a kind picked, the desk
    // tidied) holds the windows still, and is laid out once the click ends.
    void forcedLayoutDuringAPressRunsAtItsEnd() {
        Tiled f(2, "columns");
        const QPointF grab = f.tiles[0].center();
        f.press(grab);
        f.tiler->setKind(TileKind::rows);
        f.settle();
        QVERIFY(f.tiler->dragInProgress());
        COMPARE_RECTS(f.frames(f.w), f.tiles);

        f.release(grab);
        COMPARE_RECTS(f.frames(f.w), tileFrames(2, TileKind::rows, {}, QRectF(0, 25, 1440, 875), 8, 0.6));
        QVERIFY(!f.tiler->dragInProgress());
    }

    // The zones of a tiled area are its tiles at mouse-down; the per-screen
    // window limit does not cut them, and the gaps between them light nothing.
    void zonesOfTiledArea() {
        Tiled f(4);
        f.tiler->setWindowsPerScreen(2);
        f.settle();
        const QRectF area(0, 25, 1440, 875);
        const Rects expected = tileFrames(4, TileKind::grid, {}, area, 8, 0.6);
        f.press(f.frame(f.w[0]).topLeft() + QPointF(80, 8), shift, true); // its title bar
        f.dragTo(QPointF(716, 100), shift);                               // between the first two tiles
        const QVariantMap shown = f.panel()->contentProperties();
        COMPARE_RECTS(rectsOf(shown.value("zones")), local(expected, area.topLeft()));
        QCOMPARE(shown.value("hot").toInt(), -1);
        QCOMPARE(shown.value("accent").value<QColor>(), f.desk.panels()->accentColour());
        f.release(QPointF(716, 100), shift);
    }

    // An untiled window dragged to an edge snaps to a half, a quarter, a third
    // or the whole area, and the highlight shows the target on the way. While
    // the desk tiles at display edges itself, only inner virtual-screen edges snap.
    void snapUntiled_data() {
        QTest::addColumn<int>("virtualScreens");
        QTest::addColumn<bool>("deskEdgeTiling");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("expected"); // null: stays where dropped
        // The area is (0, 25, 1440, 875).
        QTest::newRow("left half") << 1 << false << QPointF(3, 400) << QRectF(0, 25, 720, 875);
        QTest::newRow("right half") << 1 << false << QPointF(1437, 400) << QRectF(720, 25, 720, 875);
        QTest::newRow("top-left quarter") << 1 << false << QPointF(3, 100) << QRectF(0, 25, 720, 437.5);
        QTest::newRow("bottom-right quarter") << 1 << false << QPointF(1437, 850) << QRectF(720, 462.5, 720, 437.5);
        QTest::newRow("whole area") << 1 << false << QPointF(700, 28) << QRectF(0, 25, 1440, 875);
        QTest::newRow("left third") << 1 << false << QPointF(200, 897) << QRectF(0, 25, 480, 875);
        QTest::newRow("middle third") << 1 << false << QPointF(700, 897) << QRectF(480, 25, 480, 875);
        QTest::newRow("right third") << 1 << false << QPointF(1300, 897) << QRectF(960, 25, 480, 875);
        QTest::newRow("no edge") << 1 << false << QPointF(700, 400) << QRectF();
        QTest::newRow("display edge left to the desk") << 1 << true << QPointF(3, 400) << QRectF();
        // Two virtual screens: (0, 25, 724, 875) and (716, 25, 724, 875).
        QTest::newRow("inner edge of the left virtual screen")
            << 2 << true << QPointF(721, 400) << QRectF(362, 25, 362, 875);
        QTest::newRow("outer edge of the right virtual screen")
            << 2 << false << QPointF(1437, 400) << QRectF(1078, 25, 362, 875);
        QTest::newRow("outer edge of a virtual screen left to the desk") << 2 << true << QPointF(1437, 400) << QRectF();
    }
    void snapUntiled() {
        QFETCH(int, virtualScreens);
        QFETCH(bool, deskEdgeTiling);
        QFETCH(QPointF, to);
        QFETCH(QRectF, expected);
        Untiled f;
        f.settings().setSystemValue(edgeDomain, edgeKey, deskEdgeTiling);
        if (virtualScreens > 1) {
            DisplaySettings s;
            s.virtualScreens = virtualScreens;
            f.tiler->setSettingsForDisplay(s, mainUuid);
            f.settle();
        }
        const QPointF grab(450, 310);
        f.press(grab);
        f.moveBy(f.w, to - grab);
        const QRectF dropped = f.frame(f.w);
        f.dragTo(to);
        const std::optional<QRectF> highlight = f.drag->overlay() ? f.drag->overlay()->snapZone() : std::nullopt;
        QCOMPARE(highlight.value_or(QRectF()), expected);

        f.release(to);
        COMPARE_RECTS(Rects{f.frame(f.w)}, Rects{expected.isNull() ? dropped : expected});
    }

    // Dragging the main tile's free edge sets the main share (held within
    // 0.35 to 0.8); any other resize of a tiled window puts it back.
    void mainShareByEdgeDrag_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("share");
        // The area is 1440 x 900, gap 8; the share starts at 0.5.
        QTest::newRow("main beside, right edge to 1000") << "mainSide" << 0 << "right" << 1000.0 << 0.7;
        QTest::newRow("main beside, left edge: back") << "mainSide" << 0 << "left" << 600.0 << 0.5;
        QTest::newRow("side window: back") << "mainSide" << 1 << "left" << 500.0 << 0.5;
        QTest::newRow("main on top, bottom edge to 442") << "mainTop" << 0 << "bottom" << 442.0 << 0.6;
        QTest::newRow("main on top, held at 0.8") << "mainTop" << 0 << "bottom" << 800.0 << 0.8;
        QTest::newRow("main on top, held at 0.35") << "mainTop" << 0 << "bottom" << 100.0 << 0.35;
        QTest::newRow("grid main: back") << "grid" << 0 << "right" << 400.0 << 0.5;
    }
    void mainShareByEdgeDrag() {
        QFETCH(QString, kind);
        QFETCH(int, window);
        QFETCH(QString, edge);
        QFETCH(double, length);
        QFETCH(double, share);
        Tiled f(2, kind, {Screen{1, mainUuid, QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 900), false}});
        f.tiler->setMainShare(0.5);
        f.settle();
        const QList<QRectF> before = f.frames(f.w);
        const AXElement w = f.w[window];
        QRectF r = f.frame(w);
        QPointF grab;
        if (edge == "right") {
            grab = QPointF(r.right() - 2, r.center().y());
            r.setWidth(length);
        } else if (edge == "left") {
            grab = QPointF(r.left() + 2, r.center().y());
            r.setLeft(r.right() - length);
        } else {
            grab = QPointF(r.center().x(), r.bottom() - 2);
            r.setHeight(length);
        }
        f.press(grab);
        f.desk.moveWindow(w, r);
        f.dragTo(grab);
        f.clock().advance(500ms);
        f.release(grab);

        QCOMPARE(f.tiler->mainShare(), share);
        QCOMPARE(*f.settings().doubleValue("mainShare"), share);
        if (share == 0.5) COMPARE_RECTS(f.frames(f.w), before);
        QVERIFY(!f.tiler->dragInProgress());
    }

    // An application whose rule is exclude still shows the highlight while
    // dragged, but the drop leaves its window alone.
    void excludedWindowIsIgnoredAtTheDrop() {
        Untiled f;
        f.tiler->setRule(AppRule::Action::excludeRule(), editor);
        f.settle();
        const QPointF grab(450, 310), to(3, 400);
        f.press(grab);
        f.moveBy(f.w, to - grab);
        const QRectF dropped = f.frame(f.w);
        f.dragTo(to);
        QVERIFY(f.drag->overlay()->snapZone());
        f.desk.clearRecords();
        f.release(to);
        QCOMPARE(f.frame(f.w), dropped);
        QVERIFY(f.desk.records().frameWrites(f.w).isEmpty());
    }

    // A click that moves and resizes nothing changes nothing.
    void plainClickChangesNothing() {
        Tiled f(2, "mainSide");
        f.desk.clearRecords();
        const QStringList order = f.tiler->order();
        f.press(f.tiles[1].center());
        f.release(f.tiles[1].center());
        for (const AXElement &w : f.w)
            QVERIFY(f.desk.records().frameWrites(w).isEmpty());
        QCOMPARE(f.tiler->order(), order);
        QCOMPARE(f.tiler->mainShare(), 0.6);
        QCOMPARE(f.drag->state(), DragController::State::idle);
    }

    // While the application is paused a Shift-drag still shows six zones, but
    // the drop does nothing.
    void pausedApplicationIgnoresDrops() {
        Tiled f(2);
        f.tiler->setSuspended(true);
        f.settle();
        const Rects six = sixZones(QRectF(0, 25, 1440, 875));
        const QPointF grab = f.tiles[0].center(), to = six[5].center();
        f.press(grab, shift);
        f.moveBy(f.w[0], to - grab);
        const QRectF dropped = f.frame(f.w[0]);
        f.dragTo(to, shift);
        QCOMPARE(rectsOf(f.panel()->contentProperties().value("zones")).size(), 6);
        f.release(to, shift);
        QVERIFY(!f.panel()->isShown());
        QCOMPARE(f.frame(f.w[0]), dropped);
        QVERIFY(!f.tiler->dragInProgress());
    }

    // The highlight lies just below the dragged window at normal level; it
    // starts on the window and glides to each new target with one tick per
    // target (no glide with Reduce Motion); Shift swaps it for the zones and
    // releasing Shift starts it afresh; no target or the drop hides it.
    void snapHighlight_data() {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("glides") << false;
        QTest::newRow("reduce motion") << true;
    }
    void snapHighlight() {
        QFETCH(bool, reduceMotion);
        Untiled f;
        f.desk.setReduceMotion(reduceMotion);
        f.settle();
        const std::chrono::milliseconds glide = reduceMotion ? 0ms : 180ms;
        const QRectF leftHalf(0, 25, 720, 875), topLeft(0, 25, 720, 437.5), area(0, 25, 1440, 875);
        const QPointF grab(450, 310);

        f.press(grab);
        QVERIFY(!f.panel()); // made only when a preview is needed
        f.moveBy(f.w, QPointF(3, 400) - grab);
        const QRectF onWindow = f.frame(f.w);
        f.dragTo(QPointF(3, 400));
        sim::SimPanel *panel = f.panel();
        QVERIFY(panel);
        QVERIFY(panel->options().clickThrough);
        QVERIFY(panel->options().allDesktops);
        QVERIFY(panel->isShown());
        QCOMPARE(panel->level(), panellevel::normal);
        QCOMPARE(panel->ordering(), (PanelOrdering{PanelOrdering::Kind::below, f.number(f.w)}));
        QCOMPARE(panel->contentUrl(), DropZoneOverlay::snapView);
        QCOMPARE(panel->frameChanges().size(), 2);
        QCOMPARE(panel->frameChanges()[0].to, onWindow);
        QCOMPARE(panel->frameChanges()[0].duration, 0ms);
        QCOMPARE(panel->frameChanges()[1].to, leftHalf);
        QCOMPARE(panel->frameChanges()[1].duration, glide);
        QCOMPARE(f.desk.records().haptics, 1);

        // Along the same edge: nothing new.
        f.moveBy(f.w, QPointF(0, 20));
        f.dragTo(QPointF(3, 420));
        QCOMPARE(panel->frameChanges().size(), 2);
        QCOMPARE(f.desk.records().haptics, 1);

        // A new target: one tick, one glide from where the highlight is.
        f.moveBy(f.w, QPointF(0, -320));
        f.dragTo(QPointF(3, 100));
        QCOMPARE(f.desk.records().haptics, 2);
        QCOMPARE(panel->frameChanges().size(), 3);
        QCOMPARE(panel->frameChanges()[2].from, leftHalf);
        QCOMPARE(panel->frameChanges()[2].to, topLeft);
        QCOMPARE(panel->frameChanges()[2].duration, glide);

        // Shift: the zones over the area, in front.
        f.dragTo(QPointF(3, 100), shift);
        QCOMPARE(panel->level(), panellevel::floating);
        QCOMPARE(panel->ordering().kind, PanelOrdering::Kind::front);
        QCOMPARE(panel->frame(), area);
        QCOMPARE(panel->contentUrl(), DropZoneOverlay::zonesView);
        QVERIFY(!f.drag->overlay()->snapZone());

        // Shift let go: the highlight starts again on the window.
        panel->clearRecords();
        f.dragTo(QPointF(3, 100));
        QCOMPARE(f.desk.records().haptics, 3);
        QCOMPARE(panel->frameChanges().size(), 2);
        QCOMPARE(panel->frameChanges()[0].to, f.frame(f.w));
        QCOMPARE(panel->frameChanges()[1].to, topLeft);
        QCOMPARE(panel->ordering(), (PanelOrdering{PanelOrdering::Kind::below, f.number(f.w)}));

        // Away from every edge: hidden.
        f.moveBy(f.w, QPointF(600, 300));
        f.dragTo(QPointF(603, 400));
        QVERIFY(!panel->isShown());
        QVERIFY(!f.drag->overlay()->snapZone());

        f.release(QPointF(603, 400));
        QVERIFY(!panel->isShown());
        QCOMPARE(f.desk.records().haptics, 3);
        QCOMPARE(f.desk.panels()->panels().size(), 1);
    }

    // A mouse-up the monitor never sees must not hold re-layouts forever: at
    // the first engine change with no button down the drag is over, dropped
    // where the pointer is; a mouse-up seen late changes nothing more. While
    // the button is down, everything stays held.
    void lostMouseUpEndsTheDrag_data() {
        QTest::addColumn<bool>("buttonDown");
        QTest::addColumn<QPointF>("carry");
        QTest::addColumn<bool>("lateUp");
        QTest::addColumn<QList<int>>("order");
        // Two columns: (8, 33, 708, 859) and (724, 33, 708, 859).
        QTest::newRow("button still down: held") << true << QPointF(100, 100) << false << QList<int>{0, 1};
        QTest::newRow("unseen release over its own place: back")
            << false << QPointF(100, 100) << false << QList<int>{0, 1};
        QTest::newRow("unseen release over the other tile: swapped")
            << false << QPointF(716, 0) << false << QList<int>{1, 0};
        QTest::newRow("late mouse-up: swapped once") << false << QPointF(716, 0) << true << QList<int>{1, 0};
    }
    void lostMouseUpEndsTheDrag() {
        QFETCH(bool, buttonDown);
        QFETCH(QPointF, carry);
        QFETCH(bool, lateUp);
        QFETCH(QList<int>, order);
        Tiled f(2);
        const QPointF grab = f.tiles[0].center();
        f.press(grab);
        f.moveBy(f.w[0], carry);
        f.dragTo(grab + carry);
        f.settle();
        QVERIFY(f.tiler->dragInProgress());
        QCOMPARE(f.drag->state(), DragController::State::previewing);

        f.desk.setPressedButtons(buttonDown ? 1 : 0);
        f.desk.setTitle(f.w[1], QStringLiteral("renamed")); // any engine change
        f.settle();
        if (lateUp) f.release(grab + carry);
        QCOMPARE(f.tiler->dragInProgress(), buttonDown);
        QCOMPARE(f.drag->state(), buttonDown ? DragController::State::previewing : DragController::State::idle);
        QCOMPARE(f.tiler->tiledInOrder(), f.keys(order));
        if (buttonDown)
            COMPARE_RECTS(Rects{f.frame(f.w[0])}, Rects{f.tiles[0].translated(carry)});
        else
            for (int slot = 0; slot < 2; ++slot)
                COMPARE_RECTS(Rects{f.frame(f.w[order[slot]])}, Rects{f.tiles[slot]});
    }

    // A mouse-up heard after an engine change already ended the drag leaves
    // that drop to finish: a second drop would take the window from the first
    // and end the drag while the window is still on its way.
    void lateMouseUpDuringASnap() {
        Untiled f;
        f.desk.window(f.w).frameDelay = 300ms;
        const QPointF grab(450, 310), to(3, 400);
        f.desk.setPressedButtons(1);
        f.press(grab);
        f.moveBy(f.w, to - grab);
        f.dragTo(to);
        f.desk.setPressedButtons(0);
        f.desk.setTitle(f.w, QStringLiteral("renamed")); // any engine change
        for (int i = 0; i < 100 && f.drag->state() == DragController::State::previewing; ++i)
            f.clock().advance(10ms);
        QCOMPARE(f.drag->state(), DragController::State::dropping);

        f.mouse(MouseEventKind::leftUp, to);
        f.clock().advance(200ms);
        QCOMPARE(f.drag->state(), DragController::State::dropping);
        f.settle(2s);
        QCOMPARE(f.drag->state(), DragController::State::idle);
        COMPARE_RECTS(Rects{f.frame(f.w)}, (Rects{{0, 25, 720, 875}}));
    }

    // A new drag that begins while a drop is still moving a window keeps its
    // start frames when that drop ends, so its own drop works.
    void newDragDuringDrop() {
        Untiled f;
        const AXElement other = f.open(f.pid, {1000, 100, 300, 200});
        f.settle();
        f.desk.window(f.w).frameDelay = 300ms; // the first drop's frame setting takes a while
        const QPointF grab(450, 310), to(3, 400);
        f.press(grab);
        f.moveBy(f.w, to - grab);
        f.dragTo(to);
        f.mouse(MouseEventKind::leftUp, to);
        QCOMPARE(f.drag->state(), DragController::State::dropping);

        const QPointF grab2(1050, 110), to2(1437, 400);
        f.press(grab2);
        QCOMPARE(f.drag->state(), DragController::State::pressed);
        f.moveBy(other, to2 - grab2);
        f.dragTo(to2);
        f.settle(2s); // the first drop ends meanwhile
        QVERIFY(f.tiler->dragInProgress());
        COMPARE_RECTS(Rects{f.frame(f.w)}, (Rects{{0, 25, 720, 875}}));

        f.release(to2);
        COMPARE_RECTS(Rects{f.frame(other)}, (Rects{{720, 25, 720, 875}}));
        QCOMPARE(f.drag->state(), DragController::State::idle);
        QVERIFY(!f.tiler->dragInProgress());
    }

    // The helpers that read the window server.
    void windowUnderPoint_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<Pid>("owner");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<bool>("under");
        const QRectF r(0, 0, 100, 100);
        QTest::newRow("normal window") << 0 << Pid(500) << r << true;
        QTest::newRow("no readable owner") << 0 << Pid(0) << r << true;
        QTest::newRow("own window") << 0 << Pid(1) << r << false;
        QTest::newRow("menu bar layer") << 25 << Pid(500) << r << false;
        QTest::newRow("no bounds") << 0 << Pid(500) << QRectF() << false;
        QTest::newRow("point outside") << 0 << Pid(500) << QRectF(200, 0, 100, 100) << false;
        QTest::newRow("right edge is outside") << 0 << Pid(500) << QRectF(-50, 0, 100, 100) << false;
    }
    void windowUnderPoint() {
        QFETCH(int, layer);
        QFETCH(Pid, owner);
        QFETCH(QRectF, bounds);
        QFETCH(bool, under);
        WindowServerEntry e;
        e.number = 7;
        e.layer = layer;
        e.ownerPid = owner;
        e.bounds = bounds;
        QCOMPARE(DragController::windowUnderPoint(e, 1, QPointF(50, 50)), under);
    }

    // The window under the pointer at mouse-down is the grabbed one; the Dock
    // and menu bar are passed over, and desk space grabs nothing.
    void grabbedWindow() {
        Untiled f;
        f.desk.addServerEntry({.number = 9, .ownerPid = 1, .layer = 25, .bounds = {0, 0, 1440, 25}});
        f.press(QPointF(450, 310));
        QCOMPARE(f.tiler->grabbed, std::optional<QString>(f.key(f.w)));
        f.release(QPointF(450, 310));
        f.press(QPointF(100, 10));
        QCOMPARE(f.tiler->grabbed, std::nullopt);
        f.release(QPointF(100, 10));
    }

    // The area nearest the pointer: the closest one, the earlier on ties.
    void areaNearestMouse_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QString>("area");
        // Two displays side by side: main (0..1440) and side (1440..2880).
        QTest::newRow("inside the side display") << QPointF(2000, 400) << sideUuid;
        QTest::newRow("left of everything") << QPointF(-500, 400) << mainUuid;
        QTest::newRow("below the side display") << QPointF(2600, 1400) << sideUuid;
        QTest::newRow("on the shared edge") << QPointF(1440, 400) << mainUuid;
    }
    void areaNearestMouse() {
        QFETCH(QPointF, pointer);
        QFETCH(QString, area);
        DragFixture f({laptopScreen(mainUuid), Screen{2, sideUuid, {1440, 0, 1440, 900}, {1440, 25, 1440, 875}}});
        f.startDrag();
        f.desk.setPointer(pointer);
        QCOMPARE(f.drag->areaNearestMouse()->uuid, area);
    }
};

QTEST_GUILESS_MAIN(TestDrag)
#include "tst_drag.moc"
