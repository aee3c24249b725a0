// The feature table and what is worked out from it: the next feature to try
// from the activity log, the everyday and other halves, the demos' panes at
// each beat, the layout preview's frames and the introduction's picture Scenes.

#include "engine/ActivityLog.h"
#include "model/DisplayModel.h"
#include "platform/sim/SimDesk.h"
#include "tiling/TileGeometry.h"
#include "tour/FeatureDemo.h"
#include "tour/FeatureTable.h"
#include "tour/IntroDemo.h"
#include "tour/LayoutPreview.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tw;

namespace {

QStringList ids(const QList<Feature> &features) {
    QStringList out;
    for (const Feature &f : features)
        out << f.id;
    return out;
}

QList<Feature> featuresNamed(const QStringList &names) {
    if (names == QStringList{QStringLiteral("*")}) return Feature::all();
    QList<Feature> out;
    for (const QString &n : names)
        out << *featureById(n);
    return out;
}

// "a*~@x,y,w,h": the id, * when lit, ~ when dim, and the rectangle.
QString signature(const QList<DemoPane> &panes) {
    QStringList parts;
    for (const DemoPane &p : panes)
        parts << QStringLiteral("%1%2%3@%4,%5,%6,%7")
                     .arg(p.id, p.lit ? QStringLiteral("*") : QString(), p.dim ? QStringLiteral("~") : QString())
                     .arg(p.rect.x())
                     .arg(p.rect.y())
                     .arg(p.rect.width())
                     .arg(p.rect.height());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestTour : public QObject {
    Q_OBJECT

private slots:
    void nextFeatureToTry_data() {
        QTest::addColumn<QStringList>("used");
        QTest::addColumn<QStringList>("features");
        QTest::addColumn<QString>("expected");
        const QStringList all{QStringLiteral("*")};
        QTest::newRow("empty log gives switching") << QStringList{} << all << "switch";
        QTest::newRow("a Scene key used gives the picker") << QStringList{"scene1"} << all << "picker";
        QTest::newRow("leaving counts for switching") << QStringList{"leaveScene"} << all << "picker";
        QTest::newRow("one of two display keys is enough")
            << QStringList{"previousDisplay"} << QStringList{"display", "tile"} << "tile";
        QTest::newRow("features without keys are never suggested")
            << QStringList{} << QStringList{"monitor", "hover"} << "";
        QTest::newRow("an empty list") << QStringList{} << QStringList{} << "";
        QStringList everyKey;
        for (const Feature &f : Feature::all())
            if (!f.keys.isEmpty()) everyKey << toRaw(f.keys.last());
        QTest::newRow("none when all were tried") << everyKey << all << "";
    }
    void nextFeatureToTry() {
        QFETCH(QStringList, used);
        QFETCH(QStringList, features);
        sim::SimDesk desk;
        Settings &settings = *desk.settings();
        QVERIFY(tw::nextFeatureToTry(Feature::all(), settings)->id == QStringLiteral("switch"));
        for (const QString &action : used)
            ActivityLog::record(settings, desk.clock(), 0, 0, action);
        // Read afresh on every call: the recorded keys count at once.
        const std::optional<Feature> next = tw::nextFeatureToTry(featuresNamed(features), settings);
        QTEST(next ? next->id : QString(), "expected");
    }

    void tableHalvesAndTexts() {
        QCOMPARE(ids(everydayFeatures()), (QStringList{"switch", "picker", "undo", "monitor", "strip", "cheat"}));
        QCOMPARE(ids(otherFeatures()),
                 (QStringList{"tile", "stack", "hover", "focus", "noPeek", "clean", "stash", "windows", "display"}));
        const QStringList all = ids(Feature::all());
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 15);
        const QRegularExpression hex(QStringLiteral("^#[0-9A-F]{6}$"));
        for (const Feature &f : Feature::all()) {
            QVERIFY2(hex.match(f.colour).hasMatch(), qPrintable(f.id));
            QCOMPARE(f.advanced, !f.everyday);
            QCOMPARE(f.section.has_value(), f.page == QStringLiteral("advanced"));
            // Search words name other window managers: they never reach a view.
            QVERIFY(!f.toVariant().contains(QStringLiteral("terms")));
        }
    }

    void demoPanes_data() {
        QTest::addColumn<QString>("demo");
        QTest::addColumn<int>("beat");
        QTest::addColumn<QString>("panes");
        QTest::addColumn<double>("screen");
        QTest::addColumn<QString>("extra");
        QTest::newRow("strip, first column")
            << "strip" << 0 << "a*@0.02,0.03,0.5,0.94 b@0.54,0.03,0.66,0.94 c@1.22,0.03,0.5,0.94" << 0.0 << "";
        QTest::newRow("strip slides 0.36")
            << "strip" << 1 << "a@-0.34,0.03,0.5,0.94 b*@0.18,0.03,0.66,0.94 c@0.86,0.03,0.5,0.94" << 0.0 << "";
        QTest::newRow("strip slides again")
            << "strip" << 2 << "a@-0.7,0.03,0.5,0.94 b@-0.18,0.03,0.66,0.94 c*@0.5,0.03,0.5,0.94" << 0.0 << "";
        QTest::newRow("strip loops after three")
            << "strip" << 3 << "a*@0.02,0.03,0.5,0.94 b@0.54,0.03,0.66,0.94 c@1.22,0.03,0.5,0.94" << 0.0 << "";
        QTest::newRow("switching, odd") << "switching" << 1 << "a@0.02,0.03,0.62,0.94 b@0.66,0.03,0.32,0.94" << 0.0
                                        << "";
        QTest::newRow("undo tidy") << "undo" << 0
                                   << "a@0.02,0.03,0.47,0.94 b@0.51,0.03,0.47,0.455 c*@0.51,0.515,0.47,0.455" << 0.0
                                   << "";
        QTest::newRow("tile scattered") << "tile" << 0 << "a@0.06,0.1,0.5,0.6 b@0.36,0.3,0.5,0.55 c*@0.2,0.42,0.42,0.5"
                                        << 0.0 << "";
        QTest::newRow("monitor unplugged")
            << "monitor" << 1 << "a@0.03,0.34,0.36,0.55 b@0.08,0.38,0.3,0.5" << 0.06 << "";
        QTest::newRow("monitor plugged") << "monitor" << 2 << "a@0.03,0.34,0.36,0.55 b@0.46,0.05,0.5,0.86" << 0.22
                                         << "";
        QTest::newRow("display, on the second screen")
            << "display" << 1 << "a@0.03,0.34,0.36,0.55 b*@0.48,0.1,0.46,0.7" << 0.22 << "";
        QTest::newRow("stack swaps place and order")
            << "stack" << 1
            << "a@0.02,0.03,0.47,0.94 b@0.51,0.03,0.47,0.455 c@0.53,0.56,0.45,0.41 d*@0.51,0.515,0.47,0.455" << 0.0
            << "";
        QTest::newRow("focus fills") << "focus" << 1 << "a*@0.02,0.03,0.96,0.94" << 0.0 << "";
        QTest::newRow("focus, active drawn last")
            << "focus" << 0 << "b@0.51,0.03,0.47,0.455 c@0.51,0.515,0.47,0.455 a*@0.02,0.03,0.47,0.94" << 0.0 << "";
        QTest::newRow("cheat card over dim windows")
            << "cheat" << 1 << "a~@0.02,0.03,0.47,0.94 b~@0.51,0.03,0.47,0.455 c~@0.51,0.515,0.47,0.455" << 0.0
            << "cheat";
        QTest::newRow("no peek blurs the rest")
            << "noPeek" << 1 << "a*@0.02,0.03,0.47,0.94 b~@0.51,0.03,0.47,0.455 c~@0.51,0.515,0.47,0.455" << 0.0 << "";
        QTest::newRow("hover bar on odd beats")
            << "hover" << 1 << "a*@0.02,0.03,0.47,0.94 b@0.51,0.03,0.47,0.455 c@0.51,0.515,0.47,0.455" << 0.0
            << "hover";
        QTest::newRow("stash tucked at the edge")
            << "stash" << 1 << "a@0.02,0.03,0.47,0.94 b*@0.97,0.2,0.47,0.6" << 0.0 << "";
        QTest::newRow("window switcher moves the light")
            << "windows" << 2 << "a@0.02,0.03,0.47,0.94 b@0.51,0.03,0.47,0.455 c*@0.51,0.515,0.47,0.455" << 0.0 << "";
        QTest::newRow("clean space, odd") << "clean" << 1 << "a*@0.18,0.1,0.64,0.8" << 0.0 << "";
    }
    void demoPanes() {
        QFETCH(QString, demo);
        QFETCH(int, beat);
        QFETCH(QString, extra);
        const DemoStage stage = demoStage(beat, *demoFromName(demo));
        QTEST(signature(stage.panes), "panes");
        QTEST(stage.screenOpacity, "screen");
        QCOMPARE(stage.cheatCard, extra == QStringLiteral("cheat"));
        QCOMPARE(stage.hoverBar, extra == QStringLiteral("hover"));
    }

    // Window j's expected place: the tile it takes and how far it is stacked.
    void layoutPreview_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QList<int>>("tile");
        QTest::addColumn<QList<double>>("offset");
        const QSizeF desk(1440, 900);
        QTest::newRow("three columns, 5 windows")
            << "threeColumns" << 5 << 0 << desk << QList<int>{0, 1, 2, 2, 2} << QList<double>{0, 0, 0, 24, 48};
        QTest::newRow("a limit of 1 with 3 windows")
            << "columns" << 3 << 1 << desk << QList<int>{0, 0, 0} << QList<double>{0, 24, 48};
        QTest::newRow("grid with 8 windows") << "grid" << 8 << 0 << desk << QList<int>{0, 1, 2, 3, 4, 5, 5, 5}
                                             << QList<double>{0, 0, 0, 0, 0, 0, 24, 48};
        QTest::newRow("a negative limit is none")
            << "rows" << 3 << -2 << desk << QList<int>{0, 1, 2} << QList<double>{0, 0, 0};
        QTest::newRow("no windows") << "grid" << 0 << 0 << desk << QList<int>{} << QList<double>{};
        // A small preview, scaled up to 1440 wide: 1440 x 900 again.
        QTest::newRow("scaled from the preview's size")
            << "mainSide" << 2 << 0 << QSizeF(144, 90) << QList<int>{0, 1} << QList<double>{0, 0};
        // Ten deep on one tile 280 high: never past a third of it (-1), from the fifth on.
        QTest::newRow("a stack stops at a third")
            << "grid" << 10 << 1 << QSizeF(1440, 300) << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<double>{0, 24, 48, 72, -1, -1, -1, -1, -1, -1};
    }
    void layoutPreview() {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(int, limit);
        QFETCH(QSizeF, size);
        QFETCH(QList<int>, tile);
        QFETCH(QList<double>, offset);
        const TileKind k = *tileKindFromText(kind);
        const double gap = 10;
        const LayoutPreviewPicture picture = tw::layoutPreview(k, count, gap, limit, size);
        QCOMPARE(picture.frames.size(), tile.size());
        const double scale = size.width() / 1440;
        QCOMPARE(picture.scale, scale);
        const int tiles = tile.isEmpty() ? 0 : *std::max_element(tile.begin(), tile.end()) + 1;
        const QList<QRectF> frames = tileFrames(tiles, k, {}, QRectF(0, 0, 1440, size.height() / scale), gap, 0.6);
        for (int j = 0; j < tile.size(); ++j) {
            const QRectF t = frames[tile[j]];
            const double d = offset[j] < 0 ? std::min(t.width(), t.height()) / 3 : offset[j];
            QCOMPARE(picture.frames[j], t.adjusted(d, d, 0, 0));
        }
    }

    void previewOfATallerScreen() {
        const auto wide = tw::layoutPreview(TileKind::columns, 2, 0, 0, QSizeF(320, 200));
        const auto tall = tw::layoutPreview(TileKind::columns, 2, 0, 0, QSizeF(320, 400));
        QCOMPARE(tall.frames[1].height(), 2 * wide.frames[1].height());
        QCOMPARE(tall.frames[1].width(), wide.frames[1].width());
    }

    void introDemoScenes() {
        QVERIFY(tw::introDemoScenes({})[0].layouts.isEmpty());
        QCOMPARE(tw::introDemoScenes({})[0].apps.size(), 3);

        const QList<tw::Display> displays{{QStringLiteral("B"), QRectF(0, 0, 800, 600), false},
                                          {QStringLiteral("A"), QRectF(800, 0, 800, 600), false}};
        const QList<DeskScene> first = tw::introDemoScenes(displays);
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[1].name, QStringLiteral("Study"));
        QCOMPARE(first[1].colour, QStringLiteral("#10B981"));
        QCOMPARE(first[1].layouts.keys(), QStringList{QStringLiteral("A+B")});
        const QList<WindowSlot> placed = first[1].layouts.value(QStringLiteral("A+B"));
        QCOMPARE(placed.size(), 3);
        for (const WindowSlot &slot : placed) {
            QCOMPARE(slot.displayUUID, QStringLiteral("B"));
            QCOMPARE(slot.index, 0);
            QVERIFY(!slot.role && !slot.windowID);
        }
        QCOMPARE(placed[2].unitFrame, QRectF(0.6, 0.56, 0.4, 0.44));
        QVERIFY(tw::introDemoScenes(displays)[0].id != first[0].id);
    }
};

QTEST_MAIN(TestTour)
#include "tst_tour.moc"
