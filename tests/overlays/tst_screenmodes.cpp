// Focus mode, clean space and the stash on the simulated desk.

#include "OverlayFixture.h"
#include "overlays/ScreenModes.h"
#include "overlays/Stash.h"

using namespace tw;
using namespace tw::test;

class TestScreenModes : public QObject {
    Q_OBJECT

private slots:
    void displayHoldingMost_data() {
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<int>("display");
        // The displays' areas: (0, 25, 1440, 875) and (1440, 25, 1440, 875).
        QTest::newRow("30 % on the first, 70 % on the second") << QRectF(1140, 100, 1000, 400) << 1;
        QTest::newRow("70 % on the first") << QRectF(740, 100, 1000, 400) << 0;
        QTest::newRow("half on each goes to the first") << QRectF(940, 100, 1000, 400) << 0;
        QTest::newRow("on neither goes to the first") << QRectF(5000, 100, 100, 100) << 0;
    }
    void displayHoldingMost() {
        QFETCH(QRectF, window);
        QFETCH(int, display);
        OverlayFixture f({leftScreen, rightScreen});
        QCOMPARE(tw::displayHoldingMost(WindowEngine::displays(f.platform()), window), display);
        // The mode enlarges the window to that display's area.
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        const AXElement w = f.open(window);
        modes.toggle(false);
        f.settle(5s);
        QCOMPARE(f.desk.frameOf(w), (display == 0 ? leftScreen : rightScreen).visibleFrame);
    }

    // Clean space lays an opaque click-through backdrop over the screen, just
    // below the window; the tiler is held meanwhile.
    void cleanSpaceBackdropStandsBelowTheWindow() {
        OverlayFixture f;
        auto &tiler = f.startTiler();
        const AXWindow w = f.listed(f.open({100, 100, 600, 400}));
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        modes.setTiler(&tiler);
        modes.toggle(true);
        QVERIFY(modes.isOn() && modes.isClean());
        QVERIFY(tiler.held());
        QVERIFY(modes.backdrop());
        QCOMPARE(modes.backdrop()->ordering(), (PanelOrdering{PanelOrdering::Kind::below, w.windowID}));
        QCOMPARE(modes.backdrop()->frame(), leftScreen.frame);
        QVERIFY(modes.backdrop()->isShown());
        QVERIFY(static_cast<sim::SimPanel *>(modes.backdrop())->options().clickThrough);
        QCOMPARE(modes.saved()->frame, QRectF(100, 100, 600, 400));
    }

    void cleanSpaceForAWindowWithoutANumberHasNoBackdrop() {
        OverlayFixture f;
        f.desk.addWindow(f.app, {.title = QStringLiteral("n"), .frame = {100, 100, 600, 400}, .number = 0});
        f.settle();
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        modes.toggle(true);
        QVERIFY(modes.isClean());
        QVERIFY(!modes.backdrop());
    }

    // Turning off moves the window the mode was for back (not the focused
    // one), and the tiler is let go only once that move has ended.
    void tilerReleasedOnlyAfterTheRestoringMove() {
        OverlayFixture f;
        auto &tiler = f.startTiler();
        const AXElement x = f.open({100, 100, 600, 400}, QStringLiteral("x"));
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        modes.setTiler(&tiler);
        modes.toggle(false);
        f.settle(5s);
        QCOMPARE(f.desk.frameOf(x), leftScreen.visibleFrame);
        f.open({900, 500, 300, 200}, QStringLiteral("y")); // now focused
        // The window answers a move a little late, so the restoring move takes a while.
        f.desk.window(x).frameDelay = 150ms;
        std::optional<QRectF> frameAtRelease;
        connect(&tiler, &AutoTiler::heldChanged, &modes, [&] {
            if (!tiler.held()) frameAtRelease = f.desk.frameOf(x);
        });
        modes.toggle(true); // either argument turns the mode off
        QVERIFY(!modes.isOn());
        QVERIFY(tiler.held());
        f.settle(5s);
        QVERIFY(!tiler.held());
        QCOMPARE(frameAtRelease, std::optional(QRectF(100, 100, 600, 400)));
        QVERIFY(!modes.backdrop());
    }

    // Mended: a toggle made while the window is still moving for the last
    // one decides where it ends; the older move neither writes over it nor
    // lets the tiler go, and the home frame is never the enlarged one.
    void quickTogglesEndWhereTheLastOneSays_data() {
        QTest::addColumn<bool>("startOn");
        QTest::addColumn<bool>("endsOn");
        QTest::newRow("on, then off before the enlarge is verified") << false << false;
        QTest::newRow("off, then on before the restore ends") << true << true;
    }
    void quickTogglesEndWhereTheLastOneSays() {
        QFETCH(bool, startOn);
        QFETCH(bool, endsOn);
        OverlayFixture f;
        auto &tiler = f.startTiler();
        const QRectF home(100, 100, 600, 400);
        const AXElement w = f.open(home);
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        modes.setTiler(&tiler);
        if (startOn) {
            modes.toggle(false);
            f.settle(5s);
            QCOMPARE(f.desk.frameOf(w), leftScreen.visibleFrame);
        }
        // The window answers late: each move's checks run on past the next toggle.
        f.desk.window(w).frameDelay = 400ms;
        modes.toggle(false);
        f.settle(100ms);
        modes.toggle(false);
        f.settle(10s);
        QCOMPARE(modes.isOn(), endsOn);
        QCOMPARE(tiler.held(), endsOn);
        QCOMPARE(f.desk.frameOf(w), endsOn ? leftScreen.visibleFrame : home);
        if (endsOn) {
            QCOMPARE(modes.saved()->frame, home);
            modes.toggle(false);
            f.settle(10s);
            QCOMPARE(f.desk.frameOf(w), home);
            QVERIFY(!tiler.held());
        }
    }

    // Mended: a mode whose window closed ends at the next engine change:
    // backdrop gone, tiler released, nothing moved, no beep.
    void modeEndsWhenItsWindowCloses() {
        OverlayFixture f;
        auto &tiler = f.startTiler();
        const AXElement w = f.open({100, 100, 600, 400});
        const AXElement other = f.open({800, 500, 300, 200});
        f.desk.focusWindow(w);
        f.settle();
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        modes.setTiler(&tiler);
        modes.toggle(true);
        f.settle(5s);
        Panel *backdrop = modes.backdrop();
        QVERIFY(backdrop && backdrop->isShown());
        QSignalSpy changes(&modes, &ScreenModes::cleanChanged);
        f.desk.clearRecords();

        f.desk.closeWindow(w);
        f.settle();
        QVERIFY(!modes.isOn());
        QVERIFY(!modes.saved());
        QVERIFY(!modes.backdrop());
        QVERIFY(!tiler.held());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(f.desk.records().beeps, 0);
        QVERIFY(f.desk.records().frameWrites(w).isEmpty());
        Q_UNUSED(other);
        // The next toggle starts a mode afresh.
        modes.toggle(false);
        QVERIFY(modes.isOn());
    }

    void noFocusedWindowBeeps() {
        OverlayFixture f;
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        modes.toggle(false);
        QVERIFY(!modes.isOn());
        QCOMPARE(f.desk.records().beeps, 1);
    }

    // At quit the window goes back at once and the backdrop goes.
    void endPutsTheWindowBackAtOnce() {
        OverlayFixture f;
        const AXElement w = f.open({100, 100, 600, 400});
        ScreenModes modes(f.platform());
        modes.setEngine(&f.engine);
        modes.toggle(true);
        f.settle(5s);
        modes.end();
        QCOMPARE(f.desk.frameOf(w), QRectF(100, 100, 600, 400));
        QVERIFY(!modes.backdrop());
        QVERIFY(!modes.isOn());
    }

    // The stash leaves a 12-point sliver at the right edge of the display's
    // area; pointing at it slides the window out, leaving the window and a
    // 20-point margin tucks it back, and stashing again brings it home.
    void stashSliverPeekAndRetreat() {
        OverlayFixture f({leftScreen, rightScreen});
        const AXElement w = f.open({200, 100, 600, 400});
        Stash stash(f.platform());
        stash.setEngine(&f.engine);
        stash.toggle();
        const QRectF hidden(1440 - 12, 100, 600, 400);
        QCOMPARE(f.desk.frameOf(w), hidden);
        QVERIFY(stash.monitoring());
        f.settle();

        f.movePointer({1435, 300}); // on the sliver
        f.settle(10ms);
        QCOMPARE(f.desk.frameOf(w), QRectF(840, 100, 600, 400));
        f.movePointer({830, 300}); // within the margin
        f.settle(10ms);
        QCOMPARE(f.desk.frameOf(w), QRectF(840, 100, 600, 400));
        f.movePointer({819, 300}); // past it
        f.settle(10ms);
        QCOMPARE(f.desk.frameOf(w), hidden);
        f.movePointer({1500, 300}); // the stashed rectangle over the next display starts a peek too
        f.settle(10ms);
        QCOMPARE(f.desk.frameOf(w), QRectF(840, 100, 600, 400));

        f.desk.focusWindow(w);
        f.settle();
        stash.toggle();
        QCOMPARE(f.desk.frameOf(w), QRectF(200, 100, 600, 400));
        QVERIFY(!stash.monitoring());
    }

    // Mended: a window manager that keeps more of the window on screen than
    // the 12 points asked (openbox keeps 49): all of what shows starts a peek.
    void peekZoneIsTheVisibleSliver() {
        OverlayFixture f;
        const AXElement w = f.open({200, 100, 600, 400});
        Stash stash(f.platform());
        stash.setEngine(&f.engine);
        stash.toggle();
        f.desk.moveWindow(w, QRectF(1440 - 49, 100, 600, 400));
        f.settle();
        f.movePointer({1440 - 45, 300});
        f.settle(10ms);
        QCOMPARE(f.desk.frameOf(w), QRectF(840, 100, 600, 400));
        f.movePointer({100, 300});
        f.settle(10ms);
        QCOMPARE(f.desk.frameOf(w), QRectF(1440 - 12, 100, 600, 400));
    }

    // Mended: a stashed window that closes is dropped and the pointer
    // monitor goes with the last one.
    void closedStashedWindowIsDropped() {
        OverlayFixture f;
        const AXElement w = f.open({200, 100, 600, 400});
        Stash stash(f.platform());
        stash.setEngine(&f.engine);
        stash.toggle();
        QVERIFY(stash.monitoring());
        f.desk.closeWindow(w);
        f.settle();
        QVERIFY(stash.items().empty());
        QVERIFY(!stash.monitoring());
    }

    void releaseAllPutsEveryWindowHome() {
        OverlayFixture f;
        const AXElement a = f.open({100, 100, 400, 300}, QStringLiteral("a"));
        Stash stash(f.platform());
        stash.setEngine(&f.engine);
        stash.toggle();
        const AXElement b = f.open({300, 500, 400, 300}, QStringLiteral("b"));
        stash.toggle();
        QCOMPARE(stash.items().size(), size_t(2));
        stash.releaseAll();
        QCOMPARE(f.desk.frameOf(a), QRectF(100, 100, 400, 300));
        QCOMPARE(f.desk.frameOf(b), QRectF(300, 500, 400, 300));
        QVERIFY(stash.items().empty());
        QVERIFY(!stash.monitoring());
    }

    void stashBeepsWithNothingToStash_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("no focused window") << QRectF();
        QTest::newRow("a window on no display") << QRectF(5000, 100, 400, 300);
    }
    void stashBeepsWithNothingToStash() {
        QFETCH(QRectF, frame);
        OverlayFixture f;
        if (!frame.isNull()) f.open(frame);
        Stash stash(f.platform());
        stash.setEngine(&f.engine);
        stash.toggle();
        QCOMPARE(f.desk.records().beeps, 1);
        QVERIFY(stash.items().empty());
    }
};

QTEST_GUILESS_MAIN(TestScreenModes)
#include "tst_screenmodes.moc"
