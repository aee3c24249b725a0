/*
 * Runs an AutoTiler on the fixture's simulated desk and checks which areas it makes of the
 * displays, which windows it accepts and where they end up. A typical test stores settings, opens
 * windows and calls start(), then changes a rule or a display setting and calls settle(), which
 * lets the queued placement finish before frames are read. Stored values such as autoTile and
 * tileGap are written before start(). The default display's usable area is 1440 by 875, starting
 * 25 down, so with a gap of 8 its first tile begins at (8, 33).
 */
#include "TilerFixture.h"

using namespace tw;
using namespace tw::test;

using Rects = QList<QRectF>;
using Screens = QList<Screen>;
// Needed for the table columns of these types, which travel through a QVariant.
Q_DECLARE_METATYPE(std::optional<tw::Reserve>)
Q_DECLARE_METATYPE(tw::DisplaySettings)

namespace {
const QString editor = QStringLiteral("com.example.editor");

// Gives the same rectangle twice, so the usable area is exactly what the row states, without the
// 25 points missing at the top of laptopScreen(). Each screen made here gets the same first value,
// 1, and the uuid tells them apart.
Screen screen(const QString &uuid, const QRectF &visible, bool builtIn = false) {
    return Screen{1, uuid, visible, visible, builtIn};
}
} // namespace

class TestTilerAreas : public QObject {
    Q_OBJECT
private slots:
    void areasOfTheDisplays_data() {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<std::optional<Reserve>>("reserveAll");
        QTest::addColumn<DisplaySettings>("ownSettings"); // for the first display
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Rects>("rects");
        const Screen wide = screen(mainUuid, {0, 0, 3000, 1000});
        const Screen second = screen(sideUuid, {3000, 0, 1440, 900});
        DisplaySettings plain, three, leftReserve, bigReserve;
        three.virtualScreens = 3;
        leftReserve.reserved = Reserve{Reserve::Edge::left, 300};
        bigReserve.reserved = Reserve{Reserve::Edge::top, 5000};
        // Copied from three before its count is raised, so the two differ in that count alone.
        DisplaySettings five = three;
        five.virtualScreens = 5;

        QTest::newRow("plain") << Screens{wide, second} << std::optional<Reserve>() << plain
                               << QStringList{mainUuid, sideUuid} << Rects{{0, 0, 3000, 1000}, {3000, 0, 1440, 900}};
        // Each third is 1000 wide and grows by half the gap, 5, at an inner seam: 0 to 1005, 995
        // to 2005, 1995 to 3000. Tiles stay a full gap inside their area, so without this overlap
        // the space at a seam would be two gaps instead of one.
        QTest::newRow("three virtual screens, gap 10")
            << Screens{wide} << std::optional<Reserve>() << three
            << QStringList{mainUuid + "#1", mainUuid + "#2", mainUuid + "#3"}
            << Rects{{0, 0, 1005, 1000}, {995, 0, 1010, 1000}, {1995, 0, 1005, 1000}};
        // A count above three behaves like three, in the keys as well as in the rectangles.
        QTest::newRow("five act as three") << Screens{wide} << std::optional<Reserve>() << five
                                           << QStringList{mainUuid + "#1", mainUuid + "#2", mainUuid + "#3"}
                                           << Rects{{0, 0, 1005, 1000}, {995, 0, 1010, 1000}, {1995, 0, 1005, 1000}};
        // The same 100 points come off each display's own height: 1000 becomes 900, and 900
        // becomes 800.
        QTest::newRow("reserve for every display")
            << Screens{wide, second} << std::optional(Reserve{Reserve::Edge::bottom, 100}) << plain
            << QStringList{mainUuid, sideUuid} << Rects{{0, 0, 3000, 900}, {3000, 0, 1440, 800}};
        // The display's own reserve replaces the global one and is not added to it: the first
        // display loses 300 on the left but nothing at the bottom, while the second still loses
        // its 100.
        QTest::newRow("own reserve wins over the global one")
            << Screens{wide, second} << std::optional(Reserve{Reserve::Edge::bottom, 100}) << leftReserve
            << QStringList{mainUuid, sideUuid} << Rects{{300, 0, 2700, 1000}, {3000, 0, 1440, 800}};
        // The 5000 asked for is cut to half the height, 500, so the area starts at y = 500 and is
        // never used up.
        QTest::newRow("reserve never takes more than half") << Screens{wide} << std::optional<Reserve>() << bigReserve
                                                            << QStringList{mainUuid} << Rects{{0, 500, 3000, 500}};
    }
    void areasOfTheDisplays() {
        QFETCH(Screens, screens);
        QFETCH(std::optional<Reserve>, reserveAll);
        QFETCH(DisplaySettings, ownSettings);
        QFETCH(QStringList, keys);
        QFETCH(Rects, rects);
        TilerFixture f(screens);
        f.settings().set("tileGap", 10.0);
        AutoTiler &t = f.start();
        t.setReserveAll(reserveAll);
        // Given to the first display only, so the rows with two displays also show that the second
        // is not affected.
        t.setSettingsForDisplay(ownSettings, mainUuid);
        QStringList gotKeys;
        Rects gotRects;
        for (const tw::Display &a : t.areas()) {
            gotKeys << a.uuid;
            gotRects << a.visible;
        }
        // Keys are checked before rectangles, as a wrong split shows up more clearly in the names
        // than in the numbers.
        QCOMPARE(gotKeys, keys);
        COMPARE_RECTS(gotRects, rects);
    }

    void defaultsAreNotStored() {
        TilerFixture f;
        AutoTiler &t = f.start();
        DisplaySettings s;
        s.tiling = false;
        t.setSettingsForDisplay(s, mainUuid);
        // Shows that the key is written at all; without this the absence checked at the end would
        // prove nothing.
        QVERIFY(f.settings().data("displaySettings")->contains(mainUuid.toUtf8()));
        // Setting all defaults removes the entry, both from the tiler's map and from the stored
        // data, instead of saving a record that says nothing.
        t.setSettingsForDisplay(DisplaySettings{}, mainUuid);
        QVERIFY(t.displaySettings().isEmpty());
        QVERIFY(!f.settings().data("displaySettings")->contains(mainUuid.toUtf8()));
    }

    // The global kind adapted to each area's shape; a display's own kind as stored.
    void kindForArea_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<TileKind>("global");
        QTest::addColumn<std::optional<TileKind>>("own");
        QTest::addColumn<std::optional<DisplayShape>>("shape");
        QTest::addColumn<TileKind>("expected");
        // The width to height ratios are 1.78, 0.83, 2.39 and 3.56; they decide the shape when
        // none is stored.
        const QRectF standard(0, 0, 1920, 1080), vertical(0, 0, 1000, 1200), ultra(0, 0, 3440, 1440),
            superUltra(0, 0, 5120, 1440);
        // Empty optionals stand for no choice: without an own kind the global one applies, and
        // without a stored shape it is worked out from the rectangle.
        const std::optional<TileKind> none;
        const std::optional<DisplayShape> detect;
        // On an ultrawide area columns become a fixed number of columns: three at 2.39, four at
        // 3.56 in the next row.
        QTest::newRow("columns, ultrawide 2.39")
            << ultra << TileKind::columns << none << detect << TileKind::threeColumns;
        QTest::newRow("columns, ultrawide 3.56")
            << superUltra << TileKind::columns << none << detect << TileKind::fourColumns;
        // A kind chosen for the display itself is not adapted, although the same columns as a
        // global kind would give four here.
        QTest::newRow("own columns stays")
            << superUltra << TileKind::grid << std::optional(TileKind::columns) << detect << TileKind::columns;
        // Centre focus is kept on an ultrawide area. On a vertical one it becomes a main window on
        // top, on a standard one a main window at the side.
        QTest::newRow("centreFocus, vertical")
            << vertical << TileKind::centreFocus << none << detect << TileKind::mainTop;
        QTest::newRow("centreFocus, standard")
            << standard << TileKind::centreFocus << none << detect << TileKind::mainSide;
        QTest::newRow("centreFocus, ultrawide")
            << ultra << TileKind::centreFocus << none << detect << TileKind::centreFocus;
        QTest::newRow("fourColumns, standard")
            << standard << TileKind::fourColumns << none << detect << TileKind::columns;
        QTest::newRow("columns, vertical") << vertical << TileKind::columns << none << detect << TileKind::rows;
        // By its ratio of 1.78 this area is standard, but the stored vertical shape is used
        // instead and turns mainSide into mainTop.
        QTest::newRow("stored shape wins")
            << standard << TileKind::mainSide << none << std::optional(DisplayShape::vertical) << TileKind::mainTop;
    }
    void kindForArea() {
        QFETCH(QRectF, rect);
        QFETCH(TileKind, global);
        QFETCH(std::optional<TileKind>, own);
        QFETCH(std::optional<DisplayShape>, shape);
        QFETCH(TileKind, expected);
        TilerFixture f({screen(mainUuid, rect)});
        AutoTiler &t = f.start();
        t.setKind(global);
        DisplaySettings s;
        s.kind = own;
        s.shape = shape;
        t.setSettingsForDisplay(s, mainUuid);
        // The area is taken from areas() after the settings are in place, since they can change
        // how the display is divided.
        QCOMPARE(t.kindForArea(t.areas().first()), expected);
    }

    void shapesAndSlots() {
        TilerFixture f;
        AutoTiler &t = f.start();
        QCOMPARE(t.shapeForDisplay({mainUuid, {0, 0, 1000, 1200}, false}), DisplayShape::vertical);
        QCOMPARE(t.shapeForDisplay({mainUuid, {0, 0, 3440, 1440}, false}), DisplayShape::ultrawide);
        QCOMPARE(t.shapeForDisplay({mainUuid, {0, 0, 1920, 1080}, false}), DisplayShape::standard);
        // Six windows is the limit before setWindowsPerScreen() is called, and the grid takes them
        // all.
        QCOMPARE(t.slotCount(TileKind::grid), 6);
        t.setWindowsPerScreen(2);
        // The slot count is the smaller of two limits. Here the setting of 2 is below the three
        // columns; further down the four columns cap a setting of 5.
        QCOMPARE(t.slotCount(TileKind::threeColumns), 2);
        t.setWindowsPerScreen(5);
        QCOMPARE(t.slotCount(TileKind::fourColumns), 4);
        // Two virtual screens: each judged by its own half.
        DisplaySettings two;
        two.virtualScreens = 2;
        t.setSettingsForDisplay(two, mainUuid);
        const QList<tw::Display> areas = t.areas();
        QCOMPARE(areas.size(), 2);
        QVERIFY(areas[0].uuid.endsWith("#1") && areas[1].uuid.endsWith("#2"));
        // The full area, 1440 by 875, is wider than tall, but a half is 724 by 875 with its share
        // of the seam, so it counts as vertical.
        QCOMPARE(t.shapeForArea(areas[0]), DisplayShape::vertical);
    }

    // Windows are laid out in the area their frame mostly lies in; a display
    // with tiling off keeps its windows as they are.
    void windowsStayInTheirArea() {
        TilerFixture f({laptopScreen(), laptopScreen(sideUuid, 1440)});
        f.settings().set("autoTile", true);
        const Pid pid = f.app(editor);
        const AXElement left = f.open(pid, {100, 100, 400, 400});
        const AXElement right = f.open(pid, {1500, 100, 400, 400});
        // It spans 1300 to 1700, with 140 points on the first display and 260 on the second.
        const AXElement astride = f.open(pid, {1300, 100, 400, 400});  // mostly on the right
        const AXElement nowhere = f.open(pid, {5000, 5000, 100, 100}); // the first area's
        AutoTiler &t = f.start();
        t.reflow(true);
        f.settle();
        // Each display has two windows side by side: (1440 - 8) / 2 - 8 = 708 wide. The second
        // display's tiles are the same, shifted by 1440.
        COMPARE_RECTS(f.frames({left, nowhere, right, astride}),
                      (Rects{{8, 33, 708, 859}, {724, 33, 708, 859}, {1448, 33, 708, 859}, {2164, 33, 708, 859}}));

        DisplaySettings off;
        off.tiling = false;
        // Moved off its tile before tiling is switched off; if it still sat at its tiled frame,
        // the check below could not tell being left alone from being tiled again.
        f.desk.moveWindow(right, {1500, 100, 400, 400});
        t.setSettingsForDisplay(off, sideUuid);
        f.settle();
        QCOMPARE(f.frame(right), QRectF(1500, 100, 400, 400));
        COMPARE_RECTS(f.frames({left, nowhere}), (Rects{{8, 33, 708, 859}, {724, 33, 708, 859}}));
    }

    void virtualScreensAndReserveShapeTheLayout() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        const Pid pid = f.app(editor);
        const AXElement a = f.open(pid, {100, 100, 300, 300}), b = f.open(pid, {900, 100, 300, 300});
        AutoTiler &t = f.start();
        DisplaySettings s;
        s.virtualScreens = 2;
        // Taken from the usable area, which begins at 25, so the layout starts at 125 and the
        // first tile at 125 + 8 = 133.
        s.reserved = Reserve{Reserve::Edge::top, 100};
        t.setSettingsForDisplay(s, mainUuid);
        f.settle();
        // Halves of (0, 125, 1440, 775), overlapping by a gap at the seam.
        COMPARE_RECTS(f.frames({a, b}), (Rects{{8, 133, 708, 759}, {724, 133, 708, 759}}));
    }

    // A learned side minimum wider than the whole area must not squeeze the main
    // window below nothing: no empty frame is ever asked for, the side window
    // floats and the main window keeps its share.
    void sideMinimumWiderThanTheArea() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        f.settings().set("tileKind", QStringLiteral("mainSide"));
        // Width and height by app, stored ahead of start() so that the tiler knows the minimum
        // from its first pass and need not learn it from a refused resize.
        f.settings().set("minimumSizes", QVariantMap{{"com.example.huge", QVariantList{2000, 0}}});
        const AXElement main = f.open(f.app(editor));
        const AXElement side = f.open(f.app("com.example.huge"), {100, 100, 800, 600});
        AutoTiler &t = f.start();
        t.reflow(true);
        f.settle();
        // Goes through each recorded size write, not just the final frames, because a later write
        // would hide an empty frame requested on the way.
        for (const auto &write : f.desk.records().writes)
            if (write.attribute == ax::size) {
                const QSizeF size = std::get<QSizeF>(write.value);
                QVERIFY2(size.width() > 0 && size.height() > 0, "an empty frame was asked for");
            }
        // With the side window floating, the main one has the area to itself: 1440 - 16 = 1424
        // wide.
        COMPARE_RECTS(Rects{f.frame(main)}, (Rects{{8, 33, 1424, 859}}));
        // The floating window keeps its 800 by 600 and is centred in the usable area: (1440 - 800)
        // / 2 = 320 and 25 + (875 - 600) / 2 = 162.5.
        COMPARE_RECTS(Rects{f.frame(side)}, (Rects{{320, 162.5, 800, 600}}));
        QVERIFY(t.floating().contains(f.listedWindow(side).id()));
    }

    // The displays are asked for again for each fixed-rule window: one unplugged
    // while an earlier window is placed sends the later ones to the primary display.
    void fixedRuleWindowsFollowADisplayUnpluggedDuringThePass() {
        TilerFixture f({laptopScreen(), laptopScreen(sideUuid, 1440)});
        const AXElement a = f.open(f.app(editor)), b = f.open(f.app("com.example.notes"));
        AutoTiler &t = f.start();
        f.settle();
        // A slot's rectangle is given in fractions of the display's usable area; this is the right
        // half at full height.
        const QRectF half(0.5, 0, 0.5, 1);
        t.setRules({{editor, AppRule::Action::fixedIn({editor, 0, sideUuid, half, std::nullopt, std::nullopt})},
                    {"com.example.notes",
                     AppRule::Action::fixedIn({"com.example.notes", 0, sideUuid, half, std::nullopt, std::nullopt})}});
        t.reflow(true);
        // Placement has begun but not finished when reflow() returns. The test depends on this to
        // unplug the display between the two windows.
        QVERIFY(t.applying());
        f.desk.setScreens({laptopScreen()}); // while the first window is being placed
        f.settle();
        // The first placed keeps the side display's half; the other finds only the primary.
        Rects frames{f.frame(a), f.frame(b)};
        // Which of the two is placed first is not settled, so the frames are sorted by x and
        // compared without regard to the window.
        std::sort(frames.begin(), frames.end(), [](const QRectF &l, const QRectF &r) { return l.x() < r.x(); });
        // Right halves without any tile gap: 720 on the primary display, and 1440 + 720 = 2160 on
        // the side display that has gone.
        QCOMPARE(frames, (Rects{{720, 25, 720, 875}, {2160, 25, 720, 875}}));
    }

    // With tiling off, a fixed-rule window goes to its slot once; an unforced
    // reflow leaves it where the user put it, a forced one puts it back.
    void fixedRulePlacementWhileOff() {
        TilerFixture f;
        const Pid pid = f.app(editor);
        const AXElement w = f.open(pid);
        AutoTiler &t = f.start();
        // No connected display has this uuid, so the slot falls back to the primary one and its
        // right half, (720, 25, 720, 875).
        WindowSlot slot{editor, 0, "gone-display", QRectF(0.5, 0, 0.5, 1), std::nullopt, std::nullopt};
        t.setRule(AppRule::Action::fixedIn(slot), editor);
        f.settle();
        QCOMPARE(f.frame(w), QRectF(720, 25, 720, 875));

        f.desk.moveWindow(w, {10, 40, 300, 300});
        f.settle();
        QCOMPARE(f.frame(w), QRectF(10, 40, 300, 300));
        t.reflow(true);
        // Forced placement happens even with autoTile unset; the second call below has to arrive
        // while this is still true.
        QVERIFY(t.applying());
        t.reflow(true); // arrives during the fixed-only pass
        // A reflow during a running pass is remembered and not dropped. settle() works through
        // both, after which neither flag may remain set.
        QVERIFY(t.reflowPending());
        f.settle();
        QVERIFY(!t.applying() && !t.reflowPending());
        QCOMPARE(f.frame(w), QRectF(720, 25, 720, 875));
        QCOMPARE(f.frameSettings(w), 3);

        // Float instead: never moved again.
        t.setRule(AppRule::Action::floatRule(), editor);
        // A forced reflow put the window back under the fixed rule; with the float rule the same
        // call has to leave it alone.
        f.desk.moveWindow(w, {10, 40, 300, 300});
        t.reflow(true);
        f.settle();
        QCOMPARE(f.frame(w), QRectF(10, 40, 300, 300));
    }

    void isTileable_data() {
        QTest::addColumn<QString>("bundleID");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("anyway");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plain") << editor << true << false << false << true;
        QTest::newRow("never-tile app") << "com.apple.calculator" << true << false << false << false;
        // The tile-anyway choice overrides the built-in list of apps, but not the checks on the
        // window itself, as the fixed-size row shows.
        QTest::newRow("never-tile app tiled anyway") << "com.apple.calculator" << true << false << true << true;
        QTest::newRow("Linux calculator by desktop id") << "org.gnome.Calculator" << true << false << false << false;
        QTest::newRow("Linux settings panel by WM_CLASS") << "Gnome-control-center" << true << false << false << false;
        // App names are compared with their letter case, so this one is not on the list and may be
        // tiled.
        QTest::newRow("letter case is another app") << "com.apple.Calculator" << true << false << false << true;
        QTest::newRow("fixed size, even anyway") << "com.apple.calculator" << false << false << true << false;
        QTest::newRow("full screen") << editor << true << true << false << false;
    }
    void isTileable() {
        QFETCH(QString, bundleID);
        QFETCH(bool, resizable);
        QFETCH(bool, fullScreen);
        QFETCH(bool, anyway);
        QFETCH(bool, expected);
        TilerFixture f;
        AutoTiler &t = f.start();
        if (anyway) t.setTileAnyway(true, bundleID);
        // Filled in by hand and never opened on the desk: the answer rests on these fields and the
        // tiler's settings.
        AXWindow w;
        w.pid = 1;
        w.windowID = 5;
        w.bundleID = bundleID;
        w.resizable = resizable;
        w.fullScreen = fullScreen;
        QCOMPARE(t.isTileable(w), expected);
        // An empty set is not the same as no set: it allows no app, so even the windows accepted
        // just above are refused.
        t.setOnlyApps(QSet<QString>{});
        QVERIFY(!t.isTileable(w));
    }

    // Minimized windows keep their place in the order and come back to it.
    void minimizedWindowKeepsItsPlace() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &t = f.start();
        const Pid pid = f.app(editor);
        const AXElement a = f.open(pid), b = f.open(pid), c = f.open(pid);
        f.settle();
        const QStringList order = t.order();
        // Makes sure the order has three entries before order[1] is used below.
        QCOMPARE(order.size(), 3);
        f.desk.setMinimized(b, true);
        f.settle();
        QCOMPARE(t.order(), order);
        // The minimized window is marked as away while its key stays in the order, which is how it
        // finds its place again.
        QCOMPARE(t.away(), QSet<QString>{order[1]});
        // The two that remain share the area as if there were no third, each at the full height of
        // 859.
        COMPARE_RECTS(f.frames({a, c}), (Rects{{8, 33, 708, 859}, {724, 33, 708, 859}}));
        f.desk.setMinimized(b, false);
        f.settle();
        QCOMPARE(t.away(), QSet<QString>{});
        // Back in the middle, the window takes the second tile. Two sit above one, each row (875 -
        // 8) / 2 - 8 = 425.5 high, the lower one at 33 + 433.5 = 466.5.
        COMPARE_RECTS(f.frames({a, b, c}),
                      (Rects{{8, 33, 708, 425.5}, {724, 33, 708, 425.5}, {8, 466.5, 1424, 425.5}}));
    }
};

// The desk is simulated, so a QCoreApplication without a window system is enough.
QTEST_GUILESS_MAIN(TestTilerAreas)
#include "tst_tilerareas.moc"
