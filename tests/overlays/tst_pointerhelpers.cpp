// The shared pointer helpers and mouse focus, on the simulated desk.

#include "OverlayFixture.h"
#include "overlays/Dimmer.h"
#include "overlays/MouseFocus.h"
#include "overlays/PointerHelpers.h"

#include <QCoreApplication>

using namespace tw;
using namespace tw::test;

// Drives windowUnderPoint, MouseFocus and Dimmer on a simulated desk, with a fresh OverlayFixture
// for each test run. A test opens windows, moves the pointer or the focus, advances the fixture's
// clock by hand and then reads what the desk recorded: raises, pointer warps and window reads.
// Since time moves when the test says so, delays can be checked to the millisecond. The
// declaration here lets a WindowServerEntry be a column of test data.
Q_DECLARE_METATYPE(tw::WindowServerEntry)

class TestPointerHelpers : public QObject {
    Q_OBJECT

private slots:
    // Entries in front of a normal window at (100, 100) decide what the point finds.
    void windowUnderPointFilters_data() {
        QTest::addColumn<WindowServerEntry>("front");
        QTest::addColumn<bool>("desktopElement");
        QTest::addColumn<bool>("behindFound"); // the normal window behind is the answer
        // Covers (200, 200), the point the test asks about, as does the normal window behind it,
        // so the answer depends on how the front entry is filtered.
        const QRectF over(50, 50, 300, 300);
        const Pid self = sim::SimDesk::selfPid;
        QTest::newRow("a palette of another layer is looked through")
            << WindowServerEntry{77u, 900, 3, over, true, {}} << false << true;
        // Same layer and bounds as the row where a normal window wins; the process ID is what
        // rules it out.
        QTest::newRow("our own panel is looked through")
            << WindowServerEntry{78u, self, 0, over, true, {}} << false << true;
        QTest::newRow("an entry without bounds is looked through")
            << WindowServerEntry{79u, 900, 0, QRectF(), true, {}} << false << true;
        QTest::newRow("a normal window in front wins")
            << WindowServerEntry{80u, 900, 0, over, true, {}} << false << false;
        // The expected answer is no window at all, not the one behind: what the user sees at the
        // point must not be skipped for something hidden.
        QTest::newRow("a front window without a number ends the search")
            << WindowServerEntry{std::nullopt, 900, 0, over, true, {}} << false << false;
        // This entry would win like the normal window above, were it not added as a desktop
        // element.
        QTest::newRow("desktop elements are left out")
            << WindowServerEntry{81u, 900, 0, over, true, {}} << true << true;
    }
    void windowUnderPointFilters() {
        QFETCH(WindowServerEntry, front);
        QFETCH(bool, desktopElement);
        QFETCH(bool, behindFound);
        OverlayFixture f;
        const AXWindow behind = f.listed(f.open({100, 100, 400, 300}));
        // Added after the normal window is open, and listed in front of it.
        f.desk.addServerEntry(front, desktopElement);
        const auto found = windowUnderPoint(f.platform(), {200, 200});
        if (behindFound)
            QCOMPARE(found, std::optional<WindowNumber>(behind.windowID));
        else
            QCOMPARE(found, front.number);
    }

    // The engine's followers work from the listing a change brought: listing
    // every window again for each of them kept a desk of 2,000 windows busy.
    void followersTakeTheListingAChangeBrought() {
        OverlayFixture f;
        const AXElement w = f.open({100, 100, 400, 300});
        // Counts the reads of the app's windows that one move causes within 150 ms. Each call
        // needs a new x (the window opens at 100, then goes to 120 and 140), so that there is a
        // real move to measure.
        const auto readsForAMove = [&](double x) {
            const int before = f.desk.records().reads.value(f.app);
            f.desk.moveWindow(w, {x, 100, 400, 300});
            f.clock().advance(150ms);
            return f.desk.records().reads.value(f.app) - before;
        };
        // The baseline with just the engine listening. It must be above zero, or the comparison
        // below would prove nothing.
        const int alone = readsForAMove(120);
        QVERIFY(alone > 0);
        Dimmer dimmer(f.platform());
        MouseFocus focus(f.platform());
        // Reads made while attaching fall before the next count begins, so they don't add to it.
        dimmer.setEngine(&f.engine);
        focus.setEngine(&f.engine);
        // Each asks which window has the focus, and nothing more.
        QCOMPARE(readsForAMove(140), alone + 2);
    }

    void windowUnderPointOnTheBareDeskAndWithoutAList() {
        OverlayFixture f;
        f.open({100, 100, 400, 300});
        // The window spans x 100 to 500 and y 100 to 400, so this point is well clear of it.
        QCOMPARE(windowUnderPoint(f.platform(), {1000, 800}), std::nullopt);
        // The right and bottom edges are outside.
        QCOMPARE(windowUnderPoint(f.platform(), {500, 200}), std::nullopt);
        // The point asked about next is inside the window, so the empty answer comes from the
        // missing list.
        f.desk.setWindowListAvailable(false);
        QCOMPARE(windowUnderPoint(f.platform(), {200, 200}), std::nullopt);
    }

    // Crossing three windows and resting on the third raises only the third,
    // a full rest after the last move.
    void focusFollowsMouseRaisesAfterItsRest() {
        OverlayFixture f;
        const AXElement a = f.open({0, 100, 400, 400}, QStringLiteral("a"));
        const AXElement b = f.open({400, 100, 400, 400}, QStringLiteral("b"));
        const AXElement c = f.open({800, 100, 400, 400}, QStringLiteral("c"));
        // Following starts with the focus on the first window, so resting on the third calls for a
        // change.
        f.desk.focusWindow(a);
        f.settle();
        MouseFocus focus(f.platform());
        focus.setEngine(&f.engine);
        focus.setFollowsMouse(true);
        QVERIFY(focus.monitoring());
        // Clears what the setup recorded, so the raises counted below come from the pointer.
        f.desk.clearRecords();

        // The moves come at 0, 50 and 100 ms, each before the 200 ms rest of the last is over. The
        // third window is still not raised at 299 ms and is raised at 300: the wait restarts with
        // each move.
        f.movePointer({200, 300});
        f.clock().advance(50ms);
        f.movePointer({600, 300});
        f.clock().advance(50ms);
        f.movePointer({1000, 300});
        f.clock().advance(199ms);
        QCOMPARE(f.desk.records().raises(c), 0);
        f.clock().advance(1ms);
        QCOMPARE(f.desk.records().raises(c), 1);
        QCOMPARE(f.desk.records().raises(a) + f.desk.records().raises(b), 0);
        // Turning the feature on also stores it in the settings.
        QCOMPARE(f.desk.settings()->boolValue(QStringLiteral("focusFollowsMouse")), std::optional(true));
    }

    void focusFollowsMouseLeavesAloneWhatItShould_data() {
        QTest::addColumn<QPointF>("rest");
        QTest::addColumn<quint32>("buttons");
        // The point is over the unfocused second window, which would be raised but for the button.
        QTest::newRow("a button held") << QPointF(600, 300) << 1u;
        QTest::newRow("the focused window") << QPointF(200, 300) << 0u;
        // Both windows end at y = 500 and the second at x = 800, so nothing lies under this point.
        QTest::newRow("the bare desk") << QPointF(1300, 800) << 0u;
    }
    void focusFollowsMouseLeavesAloneWhatItShould() {
        QFETCH(QPointF, rest);
        QFETCH(quint32, buttons);
        OverlayFixture f;
        const AXElement a = f.open({0, 100, 400, 400}, QStringLiteral("a"));
        const AXElement b = f.open({400, 100, 400, 400}, QStringLiteral("b"));
        f.desk.focusWindow(a);
        f.settle();
        MouseFocus focus(f.platform());
        focus.setEngine(&f.engine);
        focus.setFollowsMouse(true);
        f.desk.clearRecords();
        f.movePointer(rest);
        // Pressed after the pointer has come to rest, so looking at the buttons just when it moves
        // would miss this.
        f.desk.setPressedButtons(buttons);
        // Five times the 200 ms rest, so a raise that was merely late would show up too.
        f.clock().advance(1s);
        QCOMPARE(f.desk.records().raises(a) + f.desk.records().raises(b), 0);
    }

    void turningFocusFollowsMouseOffRemovesTheMonitor() {
        OverlayFixture f;
        MouseFocus focus(f.platform());
        // No engine is set here: the monitor and the stored setting must follow the switch without
        // one.
        focus.setFollowsMouse(true);
        focus.setFollowsMouse(false);
        QVERIFY(!focus.monitoring());
        QCOMPARE(f.desk.settings()->boolValue(QStringLiteral("focusFollowsMouse")), std::optional(false));
    }

    // The pointer jumps to a newly focused window's centre only from outside it;
    // the focus there when following starts is not followed.
    void mouseFollowsFocusWarpsOnlyFromOutside() {
        OverlayFixture f;
        const AXElement a = f.open({0, 100, 400, 400}, QStringLiteral("a"));
        const AXElement b = f.open({600, 100, 400, 400}, QStringLiteral("b"));
        const AXElement c = f.open({1000, 500, 200, 200}, QStringLiteral("c"));
        f.desk.focusWindow(a);
        f.settle();
        // Outside all three windows, so the first change of focus has reason to warp.
        f.desk.setPointer({1300, 800});
        MouseFocus focus(f.platform());
        // Switched on before the engine is attached, so the first window already has the focus
        // when following begins.
        focus.setMouseFollows(true);
        focus.setEngine(&f.engine);
        f.desk.clearRecords();

        f.desk.focusWindow(b); // from outside: warps
        f.settle();
        // The centre of the second window: 600 + 400 / 2 = 800 and 100 + 400 / 2 = 300. The list
        // holds this one warp, so the first window caused none.
        QCOMPARE(f.desk.records().warps, QList<QPointF>{QPointF(800, 300)});
        // Inside the third window, which spans x 1000 to 1200 and y 500 to 700.
        f.desk.setPointer({1100, 600});
        f.desk.focusWindow(c); // the pointer is already inside
        f.settle();
        QCOMPARE(f.desk.records().warps.size(), 1);
        // The focus is remembered even when no warp was needed.
        QCOMPARE(focus.lastFocused(), std::optional(f.listed(c).id()));

        // The pointer was left outside the first window, so focusing that one would warp if the
        // switch were still on. The last focus is kept up to date all the same.
        focus.setMouseFollows(false);
        f.desk.focusWindow(a); // off: followed, not warped
        f.settle();
        QCOMPARE(f.desk.records().warps.size(), 1);
        QCOMPARE(focus.lastFocused(), std::optional(f.listed(a).id()));
    }
};

// The simulated desk needs no real windows, so this runs without a GUI application.
QTEST_GUILESS_MAIN(TestPointerHelpers)
#include "tst_pointerhelpers.moc"
