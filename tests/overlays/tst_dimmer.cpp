// The No peek shade and the desktop-icon cover against the recording panels.

#include "OverlayFixture.h"
#include "overlays/DesktopCover.h"
#include "overlays/Dimmer.h"

using namespace tw;
using namespace tw::test;

namespace {
QRectF holeOf(const Panel *panel) { return panel->contentProperties().value(QStringLiteral("hole")).toRectF(); }
} // namespace

class TestDimmer : public QObject {
    Q_OBJECT

private slots:
    // The hole sits over the focused window, cut on every screen the window
    // touches, each in that screen's own coordinates; a screen it misses is shaded whole.
    void oneHolePerScreenTheWindowTouches() {
        const Screen third = screenAt(3, 2880, QStringLiteral("33333333-3333-3333-3333-333333333333"));
        OverlayFixture f({leftScreen, rightScreen, third});
        f.open({1240, 100, 400, 300});
        Dimmer dimmer(f.platform(), &f.log);
        dimmer.setEngine(&f.engine);
        dimmer.setIsOn(true);
        QCOMPARE(dimmer.panels().size(), size_t(3));
        const Panel *p0 = dimmer.panels()[0].get();
        const Panel *p1 = dimmer.panels()[1].get();
        const Panel *p2 = dimmer.panels()[2].get();
        QCOMPARE(p1->frame(), rightScreen.frame);
        QCOMPARE(holeOf(p0), QRectF(1240, 100, 400, 300));
        QCOMPARE(holeOf(p1), QRectF(-200, 100, 400, 300));
        QCOMPARE(holeOf(p2), QRectF());
        for (const Panel *p : {p0, p1, p2}) {
            QVERIFY(p->isShown());
            QCOMPARE(p->level(), panellevel::floating);
            QVERIFY(p->blursBehind());
        }
        QVERIFY(static_cast<const sim::SimPanel *>(p0)->options().clickThrough);
        QCOMPARE(p0->contentProperties().value(QStringLiteral("tint")).toDouble(), 0.35 * 0.6);
    }

    // Only a move followed by 80 ms of rest looks the pointer up.
    void pointerLookUpWaitsForItsRest() {
        OverlayFixture f;
        const AXWindow a = f.listed(f.open({0, 100, 400, 400}, QStringLiteral("a")));
        const AXWindow b = f.listed(f.open({600, 100, 400, 400}, QStringLiteral("b")));
        Dimmer dimmer(f.platform());
        dimmer.setEngine(&f.engine);
        dimmer.setIsOn(true);
        QCOMPARE(holeOf(dimmer.panels()[0].get()), b.frame); // the focused window

        f.movePointer({200, 300});
        f.clock().advance(79ms);
        f.movePointer({210, 300}); // starts the wait again
        f.clock().advance(79ms);
        QCOMPARE(dimmer.hovered(), std::nullopt);
        f.clock().advance(1ms);
        QCOMPARE(dimmer.hovered(), std::optional(a.windowID));
        QCOMPARE(holeOf(dimmer.panels()[0].get()), a.frame);

        // Over the desk the hole goes back to the focused window.
        f.movePointer({1300, 800});
        f.clock().advance(80ms);
        QCOMPARE(dimmer.hovered(), std::nullopt);
        QCOMPARE(holeOf(dimmer.panels()[0].get()), b.frame);
    }

    // The hole follows its window on every engine change; when the hovered
    // window closes every panel hides until the pointer moves again.
    void followsTheWindowAndHidesWhenItCloses() {
        OverlayFixture f;
        const AXElement a = f.open({0, 100, 400, 400}, QStringLiteral("a"));
        f.open({600, 100, 400, 400}, QStringLiteral("b"));
        Dimmer dimmer(f.platform());
        dimmer.setEngine(&f.engine);
        dimmer.setIsOn(true);
        f.movePointer({200, 300});
        f.clock().advance(80ms);
        f.desk.moveWindow(a, {50, 120, 400, 400});
        f.settle();
        QCOMPARE(holeOf(dimmer.panels()[0].get()), QRectF(50, 120, 400, 400));
        f.desk.closeWindow(a);
        f.settle();
        QVERIFY(!dimmer.panels()[0]->isShown());
        QVERIFY(dimmer.isOn());
    }

    void noTargetHidesEveryPanel_data() {
        QTest::addColumn<bool>("numbered");
        QTest::newRow("a focused window without a number") << false;
        QTest::newRow("no focused window") << true;
    }
    void noTargetHidesEveryPanel() {
        QFETCH(bool, numbered);
        OverlayFixture f({leftScreen, rightScreen});
        const AXElement a = f.open({0, 100, 400, 400});
        Dimmer dimmer(f.platform());
        dimmer.setEngine(&f.engine);
        dimmer.setIsOn(true);
        QVERIFY(dimmer.panels()[0]->isShown());
        if (numbered)
            f.desk.closeWindow(a);
        else
            f.desk.addWindow(f.app, {.title = QStringLiteral("n"), .number = 0});
        f.settle();
        QCOMPARE(dimmer.panels().size(), size_t(2));
        for (const auto &p : dimmer.panels())
            QVERIFY(!p->isShown());
    }

    // Without a compositor the shade would be opaque: nothing is shown, the
    // setting explains why, and the diagnostics log says so once.
    void withoutACompositorTheDeskIsLeftAlone() {
        OverlayFixture f;
        f.open({0, 100, 400, 400});
        f.desk.panels()->setCompositing(false);
        Dimmer dimmer(f.platform(), &f.log);
        dimmer.setEngine(&f.engine);
        dimmer.setIsOn(true);
        dimmer.refresh();
        for (const auto &p : dimmer.panels())
            QVERIFY(!p->isShown());
        QVERIFY(dimmer.explanation().contains(QStringLiteral("compositing manager")));
        QCOMPARE(f.log.lines().filter(QStringLiteral("No peek is off")).size(), 1);
        f.desk.panels()->setCompositing(true);
        QVERIFY(dimmer.explanation().isEmpty());
        dimmer.refresh();
        QVERIFY(dimmer.panels()[0]->isShown());
    }

    void levelIsStoredAndRetintsAtOnce() {
        OverlayFixture f;
        f.desk.settings()->set(QStringLiteral("dimLevel"), QStringLiteral("dark"));
        f.open({0, 100, 400, 400});
        Dimmer dimmer(f.platform());
        QCOMPARE(dimmer.level(), 0.35);
        dimmer.setEngine(&f.engine);
        dimmer.setIsOn(true);
        dimmer.setIsOn(false);
        QVERIFY(!dimmer.monitoring());
        QVERIFY(!dimmer.panels()[0]->isShown());
        dimmer.setLevel(0.5);
        QCOMPARE(f.desk.settings()->doubleValue(QStringLiteral("dimLevel")), std::optional(0.5));
        QCOMPARE(dimmer.panels()[0]->contentProperties().value(QStringLiteral("tint")).toDouble(), 0.3);
    }

    // The cover: one opaque, clickable panel per screen just above the icons,
    // rebuilt on every call and after a display change while on.
    void coverFollowsTheScreens() {
        OverlayFixture f;
        f.desk.setDesktopPicture(1, QUrl(QStringLiteral("file:///pictures/dusk.png")));
        DesktopCover cover(f.platform());
        cover.coverDesktop(true);
        QCOMPARE(cover.panels().size(), size_t(1));
        auto *panel = static_cast<sim::SimPanel *>(cover.panels()[0].get());
        QCOMPARE(panel->level(), panellevel::desktopIcon + 1);
        QCOMPARE(panel->frame(), leftScreen.frame);
        QVERIFY(!panel->options().clickThrough);
        QCOMPARE(panel->contentProperties().value(QStringLiteral("picture")).toUrl(),
                 QUrl(QStringLiteral("file:///pictures/dusk.png")));

        f.desk.addScreen(rightScreen);
        f.settle();
        QCOMPARE(cover.panels().size(), size_t(2));
        QCOMPARE(cover.panels()[1]->contentProperties().value(QStringLiteral("picture")).toUrl(), QUrl());

        cover.coverDesktop(false);
        QVERIFY(!cover.isCovered());
        f.desk.removeScreen(2);
        f.settle();
        QVERIFY(!cover.isCovered());
    }
};

QTEST_GUILESS_MAIN(TestDimmer)
#include "tst_dimmer.moc"
