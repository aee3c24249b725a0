/*
 * Drives the window engine against a simulated desktop and a clock that the tests move by hand,
 * and checks when a listing is made, when the change counter rises and how applications that stop
 * answering are treated. Each test builds its own EngineFixture, shapes the desktop through
 * f.desk, then lets queued work run with runUntilIdle() or time pass with advance(). Results are
 * read from f.engine and from f.desk.records(), which keeps what the engine asked of the
 * applications. A refresh still pending from the set-up would blur later counts, so several tests
 * let it pass before they take a baseline.
 */
#include "EngineFixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tw;
using namespace tw::test;

class TestWindowObservation : public QObject {
    Q_OBJECT
private slots:
    // Many notifications within 0.1 s of the first give one listing, and the
    // counter rises once for the burst plus once if the listing changed.
    void burstGivesOneRefresh_data() {
        QTest::addColumn<bool>("windowMoves");
        QTest::addColumn<int>("rise");
        // Both rows expect a rise of 1: a burst of notifications raises the counter once even when
        // the listing comes out the same.
        QTest::newRow("listing changed") << true << 1;
        QTest::newRow("nothing changed") << false << 1;
    }
    void burstGivesOneRefresh() {
        QFETCH(bool, windowMoves);
        QFETCH(int, rise);
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        const AXElement w = f.desk.addWindow(pid);
        f.engine.start();
        f.clock().runUntilIdle();
        f.clock().advance(200ms); // the creation notification's own refresh
        const qint64 before = f.engine.changeCount();

        // What one listing costs in reads of this application.
        const int readsBefore = f.desk.records().reads.value(pid);
        // The baseline count was taken before this direct refresh, so the check after the burst
        // also shows that a direct refresh which finds nothing new leaves the counter alone.
        f.engine.refresh();
        const int readsPerListing = f.desk.records().reads.value(pid) - readsBefore;
        QVERIFY(readsPerListing > 0);

        const int burstStart = f.desk.records().reads.value(pid);
        // Ten notifications go out at 0, 5, ... 45 ms, and the loop ends at 50 ms, still inside
        // the 0.1 s wait, so the counter must not have moved yet.
        for (int i = 0; i < 10; ++i) {
            if (windowMoves)
                f.desk.moveWindow(w, QRectF(100 + i, 100, 800, 600));
            else
                f.desk.postNotification(pid, "AXWindowMoved", w);
            f.clock().advance(5ms);
        }
        QCOMPARE(f.engine.changeCount(), before);
        // This ends at 110 ms. The wait runs from the first notification; if each one started it
        // anew, the last at 45 ms would put the refresh off to 145 ms and the next check would
        // fail.
        f.clock().advance(60ms); // 0.1 s after the first notification
        QCOMPARE(f.engine.changeCount(), before + rise);
        QCOMPARE(f.desk.records().reads.value(pid) - burstStart, readsPerListing);
        // The listing shows the desk as it is when the refresh runs, not as it was at the first
        // notification: the last move has i = 9, so x is 100 + 9 = 109.
        if (windowMoves) QCOMPARE(f.engine.windows().first().frame, QRectF(109, 100, 800, 600));

        f.clock().advance(1s); // no second listing follows
        QCOMPARE(f.engine.changeCount(), before + rise);
    }

    void focusChangeIsReportedBeforeTheRefresh() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        f.desk.addWindow(pid, {.title = "one"});
        f.engine.start();
        f.clock().advance(200ms);
        const qint64 before = f.engine.changeCount();

        int calls = 0;
        // Neither -1 can be a real count, so a callback that never ran cannot pass for one that
        // saw the right values.
        qint64 countAtCall = -1;
        int windowsAtCall = -1;
        // Records what the engine shows at the moment of the call. A later call overwrites an
        // earlier one, so the checks below see the last call made before them.
        f.engine.onFocusChange = [&] {
            ++calls;
            countAtCall = f.engine.changeCount();
            windowsAtCall = int(f.engine.windows().size());
        };
        f.desk.focusWindow(f.desk.addWindow(pid, {.title = "two"}));
        // Runs what is queued without waiting out the 0.1 s, so the focus change is delivered
        // while the refresh for the new window is still pending. The callback therefore sees the
        // old count and one window.
        f.clock().runUntilIdle();
        QVERIFY(calls >= 1);
        QCOMPARE(countAtCall, before);
        QCOMPARE(windowsAtCall, 1);
        f.clock().advance(100ms);
        QCOMPARE(f.engine.windows().size(), 2);
    }

    void missionControlChangesNothingListed() {
        EngineFixture f;
        const Pid dock = f.desk.addDock();
        const Pid pid = f.desk.addApp({.name = "A"});
        f.desk.addWindow(pid);
        QList<bool> reports;
        // Set before start(), because start() itself makes the first report: false, for closed.
        f.engine.onMissionControl = [&](bool opened) { reports << opened; };
        f.engine.start();
        QCOMPARE(reports, QList<bool>{false}); // the Dock observer is made anew
        QVERIFY(f.engine.hasDockObserver());
        f.clock().advance(200ms);
        const qint64 before = f.engine.changeCount();

        f.desk.postNotification(dock, "AXExposeShowAllWindows");
        f.clock().runUntilIdle();
        f.desk.postNotification(dock, "AXExposeExit");
        // Far longer than the 0.1 s wait. Since a burst raises the counter even when nothing
        // changed, an unchanged count here means that these notifications asked for no refresh at
        // all.
        f.clock().advance(500ms);
        QCOMPARE(reports, QList<bool>({false, true, false}));
        QCOMPARE(f.engine.changeCount(), before);
    }

    void startAndRenew() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        // An accessory application is not observed, which is why the count of observed
        // applications below is 1 and not 2.
        f.desk.addApp({.name = "Helper", .policy = ActivationPolicy::accessory});
        f.desk.addWindow(pid);

        f.engine.renewObservers(); // before start: nothing
        QCOMPARE(f.engine.changeCount(), 0);
        QCOMPARE(f.desk.records().observers.size(), 0);

        f.engine.start();
        // The list holds one entry, so start() sets the messaging timeout once for everything and
        // not once for each application.
        QCOMPARE(f.desk.records().messagingTimeouts, QList<double>{0.3});
        QCOMPARE(f.engine.observedAppCount(), 1);
        QCOMPARE(f.engine.changeCount(), 1);
        const auto observersMade = f.desk.records().observers.size();
        // A second start() must do nothing: no more observers are made and no further listing is
        // published.
        f.engine.start();
        QCOMPARE(f.desk.records().observers.size(), observersMade);
        QCOMPARE(f.engine.changeCount(), 1);

        // After wake the listing is published although nothing changed.
        f.engine.renewObservers();
        QCOMPARE(f.engine.changeCount(), 2);
        QCOMPARE(f.engine.observedAppCount(), 1);
        // The record counts observers ever made, while observedAppCount() counts applications
        // being observed. Renewing makes new observers, so the first grows and the second stays at
        // 1.
        QVERIFY(f.desk.records().observers.size() > observersMade);
    }

    void launchAndTerminate() {
        EngineFixture f;
        f.engine.start();
        // The application appears after start(), so the engine has to learn of it from the launch
        // itself and attach an observer without being asked to refresh.
        f.desk.launchApp({.bundleID = "com.example.new", .name = "New"});
        const Pid pid = *f.desk.pidOf("com.example.new");
        f.clock().runUntilIdle();
        QCOMPARE(f.engine.observedAppCount(), 1);

        f.desk.addWindow(pid, {.title = "hello"});
        f.clock().advance(200ms);
        QCOMPARE(f.engine.windows().size(), 1);

        f.desk.quitApp(pid);
        f.clock().advance(200ms);
        QCOMPARE(f.engine.observedAppCount(), 0);
        QVERIFY(f.engine.windows().isEmpty());
    }

    // An application that cannot be observed is still followed by the sweep.
    void sweepCatchesWhatNoNotificationReports() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "Quiet", .observerFails = true});
        const AXElement w = f.desk.addWindow(pid);
        f.engine.start();
        // No observer could be made, so the move below reaches the engine through no notification.
        QCOMPARE(f.engine.observedAppCount(), 0);
        const qint64 before = f.engine.changeCount();

        f.desk.moveWindow(w, QRectF(300, 300, 800, 600));
        // At 1.9 s after start() the listing still has the window's old place at (100, 100); the
        // next 100 ms complete the 2 s after which the sweep reads it again.
        f.clock().advance(1900ms);
        QCOMPARE(f.engine.windows().first().frame.topLeft(), QPointF(100, 100));
        f.clock().advance(100ms);
        QCOMPARE(f.engine.windows().first().frame.topLeft(), QPointF(300, 300));
        QCOMPARE(f.engine.changeCount(), before + 1);

        // A quiet sweep raises nothing.
        f.clock().advance(2s);
        QCOMPARE(f.engine.changeCount(), before + 1);
    }

    // Slow failed reads of the window list: two misses freeze an application
    // launched at least 15 s ago.
    void unresponsiveApplications_data() {
        QTest::addColumn<int>("launchedAgoMs"); // -1: no launch date
        QTest::addColumn<int>("readTakesMs");
        QTest::addColumn<AXError>("error");
        QTest::addColumn<bool>("frozen");
        // Each later row changes one thing from this one, an application an hour old whose read
        // fails after 300 ms. A missing launch date counts as old, while a failure after 200 ms,
        // another error or an age of 5 s each keeps the application from being frozen.
        QTest::newRow("old and slow") << 3600000 << 300 << AXError::cannotComplete << true;
        QTest::newRow("no launch date") << -1 << 300 << AXError::cannotComplete << true;
        QTest::newRow("fails fast") << 3600000 << 200 << AXError::cannotComplete << false;
        QTest::newRow("other error") << 3600000 << 300 << AXError::failure << false;
        QTest::newRow("young") << 5000 << 300 << AXError::cannotComplete << false;
    }
    void unresponsiveApplications() {
        QFETCH(int, launchedAgoMs);
        QFETCH(int, readTakesMs);
        QFETCH(AXError, error);
        QFETCH(bool, frozen);
        EngineFixture f;
        sim::AppSpec spec{.name = "Slowpoke"};
        spec.launchedAgo = launchedAgoMs < 0 ? std::nullopt : std::optional<Millis>(Millis(launchedAgoMs));
        const Pid pid = f.desk.addApp(spec);
        f.desk.addWindow(pid, {.title = "doc"});
        // A good listing comes first, so that there are windows to keep when the later reads fail.
        f.engine.refresh();

        f.desk.failWindowList(pid, Millis(readTakesMs), error);
        f.engine.refresh();
        QVERIFY(!f.engine.isFrozen(pid)); // one miss is not enough
        // Ends the turn. An application that kept the engine waiting is not asked again in the
        // same turn, so without this the second refresh would not count as a second miss.
        f.clock().runUntilIdle();
        f.engine.refresh();
        QCOMPARE(f.engine.isFrozen(pid), frozen);
        QCOMPARE(f.logMessages(), frozen ? QStringList{"Slowpoke isn't responding"} : QStringList{});
        // A slow application keeps its windows; one that fails otherwise has none.
        QCOMPARE(f.engine.windows().size(), error == AXError::cannotComplete ? 1 : 0);
    }

    // One turn of the loop waits on a hung application once, whatever asks
    // first and whatever follows in that turn (an undo releasing the strip and
    // reading the desk; quitting while strip windows go back).
    void hungApplicationHoldsOneTurnOnce_data() {
        QTest::addColumn<QString>("first");
        QTest::newRow("listing") << "list";
        QTest::newRow("placing") << "place";
        QTest::newRow("moving") << "move";
        QTest::newRow("reading a frame") << "frame";
        QTest::newRow("asking the focused window") << "focused";
        QTest::newRow("asking the known focused window") << "known";
        QTest::newRow("raising") << "raise";
    }
    void hungApplicationHoldsOneTurnOnce() {
        QFETCH(QString, first);
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "Slowpoke"});
        f.desk.focusWindow(f.desk.addWindow(pid, {.title = "doc"}));
        f.engine.start();
        f.clock().advance(1s); // the focus change's refresh
        // Taken while the application still answers, so the operations below have a window to work
        // on without asking for one.
        const AXWindow window = f.engine.windows().first();
        f.desk.app(pid).hung = true;
        const auto ask = [&](const QString &what) {
            if (what == "list") f.engine.refresh();
            if (what == "place") f.engine.setFrameNow(window, QRectF(0, 0, 500, 500));
            if (what == "move") f.engine.move(window, QPointF(5, 5));
            if (what == "frame") f.engine.frame(window);
            if (what == "focused") f.engine.focusedWindow();
            if (what == "known") f.engine.knownFocusedWindow();
            if (what == "raise") f.engine.raise(pid, window.element);
        };
        // Everything goes into one posted callback and so into one turn: the first request, then
        // all seven kinds, with a listing again at the end. Nine requests may cost one wait
        // between them.
        f.clock().post([&] {
            ask(first);
            for (const char *what : {"list", "place", "move", "frame", "focused", "known", "raise", "list"})
                ask(what);
        });
        f.clock().runUntilIdle();
        // The turn that asked waited once; a later turn may ask again.
        const auto &stalls = f.desk.records().stalls;
        // Must hold before stalls[0] is used, and shows that the application really did hold the
        // engine up.
        QVERIFY(!stalls.isEmpty());
        QCOMPARE(std::count_if(stalls.begin(), stalls.end(), [&](const auto &s) { return s.turn == stalls[0].turn; }),
                 1);
        QCOMPARE(f.engine.windows().size(), 1); // served from the last listing
        // The next turn asks again.
        f.desk.app(pid).hung = false;
        const int calls = f.desk.records().calls.value(pid);
        // Posted rather than called directly, so that it runs in a turn of its own, where the
        // earlier wait no longer keeps the engine from asking.
        f.clock().post([&] { f.engine.refresh(); });
        f.clock().runUntilIdle();
        QVERIFY(f.desk.records().calls.value(pid) > calls);
    }

    void frozenApplicationIsLeftAlone() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "Slowpoke"});
        const AXElement doc = f.desk.addWindow(pid, {.title = "doc"});
        // start() is not called in this test, so no observer or sweep asks the application
        // anything and the call counts below come from the test's own requests.
        f.engine.refresh();
        const AXWindow window = f.engine.windows().first();
        f.desk.failWindowList(pid, 300ms);
        f.engine.refresh();
        f.clock().runUntilIdle();
        f.engine.refresh();
        QVERIFY(f.engine.isFrozen(pid));

        // Not asked anything while frozen; every operation answers at once.
        const int calls = f.desk.records().calls.value(pid);
        f.engine.refresh();
        Outcome<bool> placed;
        collect(f.engine.setFrame(window, QRectF(0, 0, 500, 500)), f.clock(), placed);
        QCOMPARE(placed.value, std::optional<bool>(false));
        // The answer arrived without the clock moving, so placing a window of a frozen application
        // waits for nothing.
        QCOMPARE(placed.at, f.now());
        f.engine.setFrameNow(window, QRectF(0, 0, 500, 500));
        f.engine.move(window, QPointF(5, 5));
        QVERIFY(!f.engine.frame(window).has_value());
        f.desk.focusWindow(doc);
        QVERIFY(!f.engine.knownFocusedWindow().has_value());
        QCOMPARE(f.desk.records().calls.value(pid), calls);
        QVERIFY(f.desk.records().frameWrites(doc).isEmpty());
        QCOMPARE(f.logMessages(), QStringList{"Slowpoke isn't responding"});

        // After 5 s it is asked again.
        f.desk.clearFailures(f.desk.appElement(pid));
        // The wait alone ends the freeze, with no request needed; the refresh after it is what
        // asks the application again.
        f.clock().advance(WindowEngine::frozenWait);
        QVERIFY(!f.engine.isFrozen(pid));
        f.engine.refresh();
        QVERIFY(f.desk.records().calls.value(pid) > calls);
    }

    // A young application is asked at every listing and frozen only once it
    // is 15 s old.
    void youngApplicationIsNotFrozenEarly() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "Fresh", .launchedAgo = Millis(5000)});
        f.desk.addWindow(pid);
        f.engine.refresh();
        f.desk.failWindowList(pid, 300ms);
        int reads = f.desk.records().reads.value(pid);
        // The clock starts at 0 and the application is 5 s old by then, so now + 5000 is its age
        // in ms. The loop stops 300 ms short of 15 s because a failing read takes that long, and
        // the age could pass the limit during it.
        while (f.now() + 5000 < 15000 - 300) {
            f.engine.refresh();
            QVERIFY(!f.engine.isFrozen(pid));
            // One read for each refresh: the failed window list ends the questions, but the
            // application is not skipped, however many misses it has.
            QCOMPARE(f.desk.records().reads.value(pid), reads + 1);
            reads = f.desk.records().reads.value(pid);
            f.clock().advance(1s);
        }
        f.clock().advance(1s);
        // The age is now at least 15.7 s. A single further failure freezes the application, so the
        // misses from its young days count towards the two.
        f.engine.refresh();
        QVERIFY(f.engine.isFrozen(pid));
    }

    void closedWindowsOfAFrozenAppDropOut() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "Slowpoke"});
        const AXElement open = f.desk.addWindow(pid, {.title = "open"});
        f.desk.addWindow(pid, {.title = "tucked", .minimized = true});
        f.engine.refresh();
        QCOMPARE(f.engine.windows().size(), 2);
        f.desk.failWindowList(pid, 300ms);
        f.engine.refresh();
        f.clock().runUntilIdle();
        f.engine.refresh();
        QVERIFY(f.engine.isFrozen(pid));

        f.desk.closeWindow(open);
        // A frozen application is not asked for its windows, yet the closed one must go. The
        // minimized one has to stay, so a window being out of sight is not enough to drop it.
        f.engine.refresh();
        QCOMPARE(f.engine.windows().size(), 1);
        QCOMPARE(f.engine.windows().first().title, QStringLiteral("tucked"));
        QCOMPARE(f.logMessages(),
                 QStringList({"Slowpoke isn't responding", "Slowpoke isn't responding; windows closed: 1"}));
        f.engine.refresh(); // nothing more dropped, nothing more logged
        QCOMPARE(f.logMessages().size(), 2);
    }

    void terminatedAppIsForgotten() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A", .enhancedUI = true});
        f.desk.addWindow(pid);
        f.engine.start();
        // The hold turns the application's enhanced UI off, which is the single false in the
        // record below. A restoring write would add a true after it.
        f.engine.holdEnhancedUI(pid);
        QCOMPARE(f.engine.enhancedHoldCount(pid), 1);
        f.desk.quitApp(pid);
        f.clock().runUntilIdle();
        QCOMPARE(f.engine.enhancedHoldCount(pid), 0);
        // Dropped without restoring anything.
        QCOMPARE(f.desk.records().enhancedUIWrites(pid), QList<bool>{false});
    }
};

// The tests need an event loop but no display, so a core application is enough. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWindowObservation)
#include "tst_windowobservation.moc"
