/*
 * Checks the tiling geometry as plain functions that turn rectangles, counts and minimums into
 * rectangles, with no windows involved. Where a slot has a _data partner, QtTest runs the partner
 * first to fill a table, then calls the slot once per row, and QFETCH picks the columns up by name
 * and type. The expected tile frames share one model: the area loses half a gap on each side, is
 * cut into cells, and each cell loses half a gap again, so a gap of 8 separates windows from one
 * another and from the edges.
 */
#include "RectCompare.h"
#include "tiling/TileGeometry.h"

#include <QtTest>

using namespace tw;

// addColumn and QFETCH carry these values in a QVariant, so both types have to be declared at
// global scope before the tables use them.
Q_DECLARE_METATYPE(tw::MinimumSizes)
Q_DECLARE_METATYPE(std::optional<QRectF>)

namespace {
// The origin is zero, so expected x and y values on this screen read directly as distances from
// its left and top edges.
const QRectF screen(0, 0, 1440, 900);
using Rects = QList<QRectF>;
} // namespace

class TestTileGeometry : public QObject {
    Q_OBJECT
private slots:
    void kindTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isKind");
        // The accepted rows come from the list of kinds itself, so a newly listed kind is tested
        // for its round trip without a new row.
        for (TileKind k : allTileKinds())
            QTest::newRow(qPrintable(tileKindText(k))) << tileKindText(k) << true;
        // The text must match exactly: neither letter case nor surrounding spaces are forgiven.
        QTest::newRow("letter case") << "Grid" << false;
        QTest::newRow("leading space") << " grid" << false;
        QTest::newRow("trailing space") << "columns " << false;
        QTest::newRow("unknown") << "tile" << false;
    }
    void kindTexts() {
        QFETCH(QString, text);
        QFETCH(bool, isKind);
        const auto kind = tileKindFromText(text);
        QCOMPARE(kind.has_value(), isKind);
        // An unknown text gives an empty optional, which must not be dereferenced; for a known one
        // the way back has to give the same text.
        if (kind) QCOMPARE(tileKindText(*kind), text);
    }

    void overflowTexts() {
        QCOMPARE(overflowFromText("stack"), std::optional(Overflow::stack));
        QCOMPARE(overflowFromText("centre"), std::optional(Overflow::centre));
        QCOMPARE(overflowFromText("Centre"), std::nullopt);
        // The number of kinds and the two ends of the list are pinned, so adding or reordering
        // kinds means updating these three lines.
        QCOMPARE(allTileKinds().size(), 8);
        QCOMPARE(allTileKinds().first(), TileKind::grid);
        QCOMPARE(allTileKinds().last(), TileKind::centreFocus);
    }

    void shareOutLengths_data() {
        QTest::addColumn<QList<double>>("minimums");
        QTest::addColumn<QList<double>>("expected");
        // The equal share is 333.33. The 500 lies above it and is fixed, and the remaining 500 is
        // split into 250 and 250.
        QTest::newRow("one over the share") << QList<double>{0, 500, 0} << QList<double>{250, 500, 250};
        // Both 400 and 380 exceed 333.33, so they are kept and the first part gets what is left:
        // 1000 - 780 = 220.
        QTest::newRow("second pass fixes another") << QList<double>{0, 400, 380} << QList<double>{220, 400, 380};
        // The minimums add up to 1200, more than the 1000 on hand, so they are dropped altogether
        // instead of being scaled down.
        QTest::newRow("too much: equal") << QList<double>{600, 600, 0}
                                         << QList<double>{1000. / 3, 1000. / 3, 1000. / 3};
        QTest::newRow("no minimums") << QList<double>{} << QList<double>{1000. / 3, 1000. / 3, 1000. / 3};
        // Parts beyond the end of the list count as having no minimum: 1000 - 700 = 300 is split
        // between the two.
        QTest::newRow("short list") << QList<double>{700} << QList<double>{700, 150, 150};
    }
    void shareOutLengths() {
        QFETCH(QList<double>, minimums);
        QFETCH(QList<double>, expected);
        const QList<double> got = shareOut(3, minimums, 1000);
        // The sizes are compared first, because the loop indexes both lists by the length of the
        // result.
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - expected[i]) < 0.01, qPrintable(QString::number(got[i])));
    }

    void frames_data() {
        QTest::addColumn<TileKind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<MinimumSizes>("minimums");
        QTest::addColumn<Rects>("expected");
        const MinimumSizes none;
        // Width of one of three cells, gap included: (1440 - 8) / 3 = 477.33. The window in it is
        // 8 narrower, 469.33.
        const double third = 1432.0 / 3;

        // The worked examples.
        QTest::newRow("grid 5") << TileKind::grid << 5 << screen << none
                                << Rects{{8, 8, 469.33, 438},
                                         {485.33, 8, 469.33, 438},
                                         {962.67, 8, 469.33, 438},
                                         {8, 454, 708, 438},
                                         {724, 454, 708, 438}};
        // In portrait three windows go two above one, and the last row's single window takes the
        // full width: 900 - 16 = 884.
        QTest::newRow("grid 3 portrait") << TileKind::grid << 3 << QRectF(0, 0, 900, 1440) << none
                                         << Rects{{8, 8, 438, 708}, {454, 8, 438, 708}, {8, 724, 884, 708}};
        // The main cell is 0.6 of 1432, that is 859.2, or 851.2 without the gap. The side windows
        // share the remaining 572.8 - 8 = 564.8 and split the height.
        QTest::newRow("mainSide 3") << TileKind::mainSide << 3 << screen << none
                                    << Rects{{8, 8, 851.2, 884}, {867.2, 8, 564.8, 438}, {867.2, 454, 564.8, 438}};
        // With their gaps the minimums need 1008 + 508, more than 1432. The side column keeps its
        // 508, and the main window gets 924 - 8 = 916, below its own minimum. The side column is
        // as wide as its widest minimum, so the second window, which has none, is 500 wide too.
        QTest::newRow("mainSide 3 with minimums")
            << TileKind::mainSide << 3 << screen << MinimumSizes{QSizeF(1000, 0), std::nullopt, QSizeF(500, 0)}
            << Rects{{8, 8, 916, 884}, {932, 8, 500, 438}, {932, 454, 500, 438}};
        // The main window takes half the height, 892 / 2 - 8 = 438; the 0.6 that frames() passes
        // has no effect on this row.
        QTest::newRow("mainTop 3") << TileKind::mainTop << 3 << screen << none
                                   << Rects{{8, 8, 1424, 438}, {8, 454, 708, 438}, {724, 454, 708, 438}};
        // Columns keep their width of a third when there are fewer windows, and the group is
        // centred: (1440 - 2 * 477.33) / 2 + 4 = 246.67.
        QTest::newRow("threeColumns 2") << TileKind::threeColumns << 2 << screen << none
                                        << Rects{{246.67, 8, 469.33, 884}, {724, 8, 469.33, 884}};
        // Five windows give four frames. A caller must not assume one frame per window, as the
        // fifth gets none here.
        QTest::newRow("fourColumns 5") << TileKind::fourColumns << 5 << screen << none
                                       << Rects{{8, 8, 350, 884},
                                                {366, 8, 350, 884},
                                                {724, 8, 350, 884},
                                                {1082, 8, 350, 884}};
        // The centre cell is half of 1432, and each side a quarter, 358. The others alternate
        // left, right, left, so the left side is split in two while the right window keeps the
        // full height.
        QTest::newRow("centreFocus 4") << TileKind::centreFocus << 4 << screen << none
                                       << Rects{{366, 8, 708, 884},
                                                {8, 8, 350, 438},
                                                {1082, 8, 350, 884},
                                                {8, 454, 350, 438}};
        QTest::newRow("centreFocus 1") << TileKind::centreFocus << 1 << screen << none << Rects{{366, 8, 708, 884}};

        // One window fills the area, but for the fixed columns and centre focus.
        for (TileKind k : {TileKind::grid, TileKind::columns, TileKind::rows, TileKind::mainSide, TileKind::mainTop})
            QTest::newRow(qPrintable("one " + tileKindText(k))) << k << 1 << screen << none << Rects{{8, 8, 1424, 884}};
        QTest::newRow("one threeColumns")
            << TileKind::threeColumns << 1 << screen << none << Rects{{4 + third + 4, 8, third - 8, 884}};
        // A lone quarter-width column is centred, not put in the first place: (1440 - 358) / 2 + 4
        // = 545.
        QTest::newRow("one fourColumns") << TileKind::fourColumns << 1 << screen << none << Rects{{545, 8, 350, 884}};

        QTest::newRow("grid 2 landscape")
            << TileKind::grid << 2 << screen << none << Rects{{8, 8, 708, 884}, {724, 8, 708, 884}};
        // Two windows stay side by side even in portrait; the grid does not stack them.
        QTest::newRow("grid 2 portrait") << TileKind::grid << 2 << QRectF(0, 0, 900, 1440) << none
                                         << Rects{{8, 8, 438, 1424}, {454, 8, 438, 1424}};
        // The first cell takes 700 + 8, and the other two halve the remaining 724: 362 - 8 = 354
        // each.
        QTest::newRow("minimum list shorter than count")
            << TileKind::columns << 3 << screen << MinimumSizes{QSizeF(700, 0)}
            << Rects{{8, 8, 700, 884}, {716, 8, 354, 884}, {1078, 8, 354, 884}};
        // One window's minimum sets the height of its whole row: 608 of the 892 with the gap,
        // which leaves 284 - 8 = 276 for the second row.
        QTest::newRow("grid row takes its tallest minimum")
            << TileKind::grid << 4 << screen << MinimumSizes{std::nullopt, QSizeF(0, 600)}
            << Rects{{8, 8, 708, 600}, {724, 8, 708, 600}, {8, 616, 708, 276}, {724, 616, 708, 276}};
        // The main window is narrowed so the others keep their minimum.
        QTest::newRow("mainSide minimums do not both fit")
            << TileKind::mainSide << 2 << screen << MinimumSizes{QSizeF(1000, 0), QSizeF(800, 0)}
            << Rects{{8, 8, 616, 884}, {632, 8, 800, 884}};
        // A side minimum wider than the area cannot be reserved: the main width stays
        // positive and the side window is left too narrow (so it floats later).
        QTest::newRow("mainSide side minimum wider than the area")
            << TileKind::mainSide << 2 << screen << MinimumSizes{std::nullopt, QSizeF(2000, 0)}
            << Rects{{8, 8, 851.2, 884}, {867.2, 8, 564.8, 884}};
        QTest::newRow("none") << TileKind::grid << 0 << screen << none << Rects{};
    }
    void frames() {
        QFETCH(TileKind, kind);
        QFETCH(int, count);
        QFETCH(QRectF, rect);
        QFETCH(MinimumSizes, minimums);
        QFETCH(Rects, expected);
        // The gap of 8 and the main share of 0.6 are fixed for all rows, and the expected numbers
        // depend on both.
        COMPARE_RECTS(tileFrames(count, kind, minimums, rect, 8, 0.6), expected);
    }

    // The zones touch without gaps and run row by row from the top left: 1440 / 3 = 480 wide, 870
    // / 2 = 435 high, the second row at 25 + 435 = 460.
    void zones() {
        COMPARE_RECTS(sixZones(QRectF(0, 25, 1440, 870)), (Rects{{0, 25, 480, 435},
                                                                 {480, 25, 480, 435},
                                                                 {960, 25, 480, 435},
                                                                 {0, 460, 480, 435},
                                                                 {480, 460, 480, 435},
                                                                 {960, 460, 480, 435}}));
    }

    void snap_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<std::optional<QRectF>>("expected");
        // The point is 10 from the top, too far for the top edge, yet near enough to turn the left
        // half into a quarter. The corner stretch along a side edge is longer than the edge band
        // is deep.
        QTest::newRow("left edge near top: quarter") << QPointF(5, 10) << std::optional(QRectF(0, 0, 720, 450));
        QTest::newRow("left edge near bottom: quarter") << QPointF(2, 880) << std::optional(QRectF(0, 450, 720, 450));
        QTest::newRow("left edge middle: half") << QPointF(6, 450) << std::optional(QRectF(0, 0, 720, 900));
        QTest::newRow("right edge middle: half") << QPointF(1436, 450) << std::optional(QRectF(720, 0, 720, 900));
        // The band includes 6, as the row for (6, 450) shows, and ends before 7.
        QTest::newRow("7 from the left: nothing") << QPointF(7, 450) << std::optional<QRectF>();
        QTest::newRow("top edge: whole") << QPointF(700, 3) << std::optional(QRectF(0, 0, 1440, 900));
        QTest::newRow("bottom edge, left third") << QPointF(100, 898) << std::optional(QRectF(0, 0, 480, 900));
        // 1433 is 7 from the right edge, just outside its band, so the bottom edge decides and
        // gives a third.
        QTest::newRow("bottom edge, far right: right third")
            << QPointF(1433, 899) << std::optional(QRectF(960, 0, 480, 900));
        // The point lies 60 beyond the right edge and still snaps. It is on the bottom edge as
        // well, but the side edge goes first, giving a quarter and not a third.
        QTest::newRow("bottom right corner: quarter")
            << QPointF(1500, 900) << std::optional(QRectF(720, 450, 720, 450));
    }
    void snap() {
        QFETCH(QPointF, point);
        QFETCH(std::optional<QRectF>, expected);
        const auto got = snapZone(point, screen);
        // Presence is compared first, so that both optionals hold a value when they are
        // dereferenced below.
        QCOMPARE(got.has_value(), expected.has_value());
        if (got) COMPARE_RECTS(Rects{*got}, Rects{*expected});
    }

    void swap_data() {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("swap") << QStringList{"1", "2", "3"} << "1"
                              << "3" << QStringList{"3", "2", "1"};
        // With a repeated key only its first place takes part: the leading "1" trades with "2" and
        // the last "1" stays.
        QTest::newRow("first places only") << QStringList{"1", "2", "1"} << "2"
                                           << "1" << QStringList{"2", "1", "1"};
        // If either key is missing the order comes back unchanged; nothing is inserted or dropped.
        QTest::newRow("a absent") << QStringList{"1", "2"} << "9"
                                  << "2" << QStringList{"1", "2"};
        QTest::newRow("b absent") << QStringList{"1", "2"} << "1"
                                  << "9" << QStringList{"1", "2"};
        QTest::newRow("same key") << QStringList{"1", "2"} << "2"
                                  << "2" << QStringList{"1", "2"};
    }
    void swap() {
        QFETCH(QStringList, order);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QStringList, expected);
        QCOMPARE(swapInOrder(order, a, b), expected);
    }
};

// Runs on a QCoreApplication, which is enough for geometry and needs no display.
QTEST_GUILESS_MAIN(TestTileGeometry)
#include "tst_tilegeometry.moc"
