/*
 * Checks a simulated macOS desktop, SimDesk, through the interfaces a window manager would use:
 * accessibility elements, window server, workspace, hot keys, displays and input. A typical test
 * sets up apps and windows on the desk, acts through one of those interfaces or on the desk
 * itself, then compares state, return values and the desk's records of calls. Time is the desk's
 * own clock, moved by advance() or by calls that time out, so delays are checked to the
 * millisecond without waiting. State generally changes at once while notifications stay queued,
 * which is why tests run the clock before reading a spy or a list of heard names.
 */
#include "platform/sim/SimDesk.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tw;
using namespace tw::sim;
using namespace std::chrono_literals;

// Puts these types within reach of QVariant, which carries the values of test table columns
// between addColumn, newRow and QFETCH. The macro has to stand at global scope, so the names are
// spelled out in full.
Q_DECLARE_METATYPE(tw::AXError)
Q_DECLARE_METATYPE(tw::sim::WindowSpec)
Q_DECLARE_METATYPE(tw::sim::FrontmostBehaviour)

namespace {

// One regular application with one window, and an observer that writes down
// what it hears.
struct Fixture {
    // Member order matters. pid is initialised from desk, so desk must come first. Destruction
    // runs the other way: the observer goes before the list its callback writes to and before the
    // desk it was created from.
    SimDesk desk;
    Pid pid = desk.addApp({.bundleID = "com.example.editor", .name = "Editor"});
    AXElement win;
    QStringList heard;
    std::unique_ptr<AXObserver> observer;

    // win is set in the body because it needs both desk and pid to be ready.
    explicit Fixture(const WindowSpec &spec = {}) { win = desk.addWindow(pid, spec); }

    WindowElements &ax() { return *desk.elements(); }
    // Subscribes on the application element, so one registration covers the windows of that app.
    // Call it before the change under test. The callback holds this, so the fixture must stay
    // where it was built while the observer lives. A second call replaces the first observer.
    void observe(const QStringList &names) {
        observer = ax().createObserver(pid, [this](const QString &name, const AXElement &) { heard << name; });
        for (const QString &n : names)
            observer->addNotification(desk.appElement(pid), n);
    }
    // Reads through the accessibility interface and dereferences both values, so use it only while
    // position and size are readable. Where reads fail, as with a hung app, tests ask
    // desk.frameOf() instead.
    QRectF readFrame() {
        return QRectF(*ax().copyAttribute(win, ax::position).asPoint(), *ax().copyAttribute(win, ax::size).asSize());
    }
    // Makes three writes, size, position, size, and ignores their results. A refused write
    // therefore doesn't stop the later ones, and the constraints test can count on three records
    // per call.
    void writeFrame(const QRectF &r) {
        ax().setAttribute(win, ax::size, r.size());
        ax().setAttribute(win, ax::position, r.topLeft());
        ax().setAttribute(win, ax::size, r.size());
    }
};

WindowServerEntry entry(WindowNumber number, int layer) {
    WindowServerEntry e;
    e.number = number;
    e.layer = layer;
    return e;
}

// Keeps the list's order, front to back, so a comparison checks stacking as well as membership. An
// entry without a number shows up as 0 rather than vanishing.
QList<WindowNumber> numbers(const QList<WindowServerEntry> &entries) {
    QList<WindowNumber> out;
    for (const auto &e : entries)
        out << e.number.value_or(0);
    return out;
}

} // namespace

class TestSimDesk : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the window's constraints, the frame asked for and the frame that should
    // remain. Position and size are judged apart, so a refused half leaves the other half of the
    // target in place.
    void sizeWritesHonourTheWindowsConstraints_data() {
        QTest::addColumn<WindowSpec>("spec");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("result");
        // Repeats the frame a window has when its spec names none; results that keep a position or
        // size take it from here.
        const QRectF start(100, 100, 800, 600);
        const QRectF target(10, 20, 300, 1500);
        WindowSpec free;
        QTest::newRow("free") << free << target << target;
        WindowSpec limited;
        limited.minSize = {400, 200};
        limited.maxSize = {1000, 1000};
        // Width 300 is below the minimum and becomes 400; height 1500 is above the maximum and
        // becomes 1000. The position is not affected.
        QTest::newRow("min and max clamp") << limited << target << QRectF(10, 20, 400, 1000);
        WindowSpec cells;
        cells.sizeStep = {7, 14};
        cells.sizeBase = {4, 2};
        // Sizes are base plus whole steps. Width: (300 - 4) / 7 gives 42 whole steps, so 42 * 7 +
        // 4 = 298. Height: (300 - 2) / 14 gives 21, so 21 * 14 + 2 = 296.
        QTest::newRow("rounded down to cells") << cells << QRectF(0, 0, 300, 300) << QRectF(0, 0, 298, 296);
        WindowSpec fixed;
        fixed.fixedSize = true;
        QTest::newRow("fixed size keeps its size") << fixed << target << QRectF(10, 20, 800, 600);
        WindowSpec stuck;
        stuck.ignoresMoves = true;
        QTest::newRow("refuses moves") << stuck << target << QRectF(100, 100, 300, 1500);
        WindowSpec rigid;
        rigid.ignoresResizes = true;
        QTest::newRow("refuses resizes") << rigid << target << QRectF(10, 20, 800, 600);
        WindowSpec full;
        full.fullScreen = true;
        QTest::newRow("full screen ignores writes") << full << target << start;
    }
    void sizeWritesHonourTheWindowsConstraints() {
        QFETCH(WindowSpec, spec);
        QFETCH(QRectF, target);
        QFETCH(QRectF, result);
        Fixture f(spec);
        f.writeFrame(target);
        QCOMPARE(f.readFrame(), result);
        // Attempts are recorded whether or not they changed the frame, so the count is 3 in the
        // refusing rows too.
        QCOMPARE(f.desk.records().frameWrites(f.win).size(), 3);
    }

    void fixedSizeIsNotSettableAndItsWriteFails() {
        WindowSpec spec;
        spec.fixedSize = true;
        Fixture f(spec);
        // isSettable answers with either a bool or an AXError. std::get<bool> throws if the query
        // itself failed, so this line also checks that it did not.
        QCOMPARE(std::get<bool>(f.ax().isSettable(f.win, ax::size)), false);
        QCOMPARE(std::get<bool>(f.ax().isSettable(f.win, ax::position)), true);
        QCOMPARE(f.ax().setAttribute(f.win, ax::size, QSizeF(10, 10)), AXError::attributeUnsupported);
        // The record keeps the result the caller was given, failures included.
        QCOMPARE(f.desk.records().writes.last().result, AXError::attributeUnsupported);
    }

    void lateFrameTakesEffectAfterItsDelay() {
        WindowSpec spec;
        spec.frameDelay = 1200ms;
        Fixture f(spec);
        f.observe({"AXWindowMoved", "AXWindowResized"});
        // Three writes go in, but only one resize and one move are expected out: the second size
        // write asks for nothing new. The resize is heard first, as the size was written first.
        f.writeFrame(QRectF(0, 25, 500, 400));
        // One millisecond short of the 1200 ms delay, so neither the frame nor the notifications
        // may have changed yet.
        f.desk.clock().advance(1199ms);
        QCOMPARE(f.readFrame(), QRectF(100, 100, 800, 600));
        QVERIFY(f.heard.isEmpty());
        f.desk.clock().advance(1ms);
        QCOMPARE(f.readFrame(), QRectF(0, 25, 500, 400));
        QCOMPARE(f.heard, QStringList({"AXWindowResized", "AXWindowMoved"}));
    }

    void notificationsArriveOnTheNextLoopTurnAndOnlyWhenAsked() {
        Fixture f;
        f.observe({"AXWindowMoved", "AXWindowCreated", "AXUIElementDestroyed"});
        f.ax().setAttribute(f.win, ax::position, QPointF(5, 5));
        f.ax().setAttribute(f.win, ax::size, QSizeF(300, 300)); // resized: not asked for
        const AXElement second = f.desk.addWindow(f.pid);
        // Closed before the loop has turned, yet both its creation and its destruction must still
        // be delivered, in the order they happened.
        f.desk.closeWindow(second);
        QVERIFY(f.heard.isEmpty());
        f.desk.clock().runUntilIdle();
        QCOMPARE(f.heard, QStringList({"AXWindowMoved", "AXWindowCreated", "AXUIElementDestroyed"}));

        f.heard.clear();
        f.observer->removeNotification(f.desk.appElement(f.pid), "AXWindowMoved");
        // The size stays at the 300 x 300 written above, so a move is all there is to report, and
        // that name was just removed. The other two names are still registered.
        f.desk.moveWindow(f.win, QRectF(9, 9, 300, 300));
        f.desk.clock().runUntilIdle();
        QVERIFY(f.heard.isEmpty());
    }

    void destroyedObserverHearsNothingMore() {
        Fixture f;
        f.observe({"AXWindowMoved"});
        // Same size as before, so this posts a move, the one name the observer asked for.
        f.desk.moveWindow(f.win, QRectF(1, 1, 800, 600));
        f.observer.reset(); // already posted, then dropped
        f.desk.clock().runUntilIdle();
        QVERIFY(f.heard.isEmpty());
    }

    void focusAndMinimiseChangesAreNotified() {
        Fixture f;
        const AXElement second = f.desk.addWindow(f.pid);
        f.observe({"AXFocusedWindowChanged", "AXWindowMiniaturized", "AXWindowDeminiaturized"});
        // Drains what the setup posted. heard is not cleared afterwards, so the comparison below
        // also shows that nothing from before the subscription got through.
        f.desk.clock().runUntilIdle();
        QCOMPARE(*f.ax().copyAttribute(f.desk.appElement(f.pid), ax::focusedWindow).asElement(), second);
        f.ax().setAttribute(second, ax::minimized, true);
        f.desk.clock().runUntilIdle();
        // Minimising the focused window hands focus to the app's other window, and the minimise is
        // announced before the focus change.
        QCOMPARE(f.heard, QStringList({"AXWindowMiniaturized", "AXFocusedWindowChanged"}));
        QCOMPARE(*f.ax().copyAttribute(f.desk.appElement(f.pid), ax::focusedWindow).asElement(), f.win);
    }

    void observerThatCannotBeMade() {
        Fixture f;
        f.desk.app(f.pid).observerFails = true;
        QVERIFY(!f.ax().createObserver(f.pid, {}));
        // No app has this pid, so creation fails here for a different reason than above. Both
        // attempts are recorded, which makes the count 2.
        QVERIFY(!f.ax().createObserver(4242, {}));
        QCOMPARE(f.desk.records().observers.size(), 2);
        QVERIFY(!f.desk.records().observers.first().created);
    }

    void dockNotificationsReachTheDockObserver() {
        SimDesk desk;
        const Pid dock = desk.addDock();
        QStringList heard;
        auto observer =
            desk.elements()->createObserver(dock, [&](const QString &name, const AXElement &) { heard << name; });
        observer->addNotification(desk.appElement(dock), "AXExposeShowAllWindows");
        desk.postNotification(dock, "AXExposeShowAllWindows");
        // Posted but not subscribed to, so it must be missing from what the observer heard.
        desk.postNotification(dock, "AXExposeExit");
        desk.clock().runUntilIdle();
        QCOMPARE(heard, QStringList({"AXExposeShowAllWindows"}));
        QCOMPARE(desk.workspace()->application(dock)->bundleID, QString("com.apple.dock"));
    }

    void windowListOrderAndOptions_data() {
        // The options are bits that add up: 1 on screen only, 2 above the given window, 4 below
        // it, 8 the window itself, 16 without desktop elements. With 0 everything is listed.
        QTest::addColumn<int>("options");
        QTest::addColumn<WindowNumber>("relativeTo");
        QTest::addColumn<QList<WindowNumber>>("expected");
        // Front to back: menu bar (layer 24), c, b (minimised), a, hidden app's h, desktop picture.
        QTest::newRow("all") << 0 << 0u << QList<WindowNumber>{900, 3, 2, 1, 4, 901};
        // Loses 2, which is minimised, and 4, whose app is hidden.
        QTest::newRow("on screen") << 1 << 0u << QList<WindowNumber>{900, 3, 1, 901};
        QTest::newRow("on screen without desktop") << 17 << 0u << QList<WindowNumber>{900, 3, 1};
        QTest::newRow("only the window") << 8 << 2u << QList<WindowNumber>{2};
        // Below 3 come 2, 1, 4 and 901; the on-screen bit then drops 2 and 4.
        QTest::newRow("below, on screen") << (1 | 4) << 3u << QList<WindowNumber>{1, 901};
        // No on-screen bit here, so the minimised 2 stays. Window 1 itself is listed because of
        // the 8.
        QTest::newRow("above, including") << (2 | 8) << 1u << QList<WindowNumber>{900, 3, 2, 1};
        // An unknown window gives an empty list, not a missing one; the test dereferences the
        // result.
        QTest::newRow("relative to a missing window") << 8 << 77u << QList<WindowNumber>{};
    }
    void windowListOrderAndOptions() {
        QFETCH(int, options);
        QFETCH(WindowNumber, relativeTo);
        QFETCH(QList<WindowNumber>, expected);
        SimDesk desk;
        const Pid app = desk.addApp({.name = "A"});
        const Pid hidden = desk.addApp({.name = "H", .hidden = true});
        desk.addServerEntry(entry(901, -2147483603), true);
        // A new window goes in front of earlier ones, so adding 4, 1, 2, 3 gives 3, 2, 1, 4 from
        // front to back. Changing the order of these calls changes the expected lists.
        desk.addWindow(hidden, {.number = 4});
        desk.addWindow(app, {.number = 1});
        desk.addWindow(app, {.number = 2, .minimized = true});
        desk.addWindow(app, {.number = 0}); // no number: no entry
        desk.addWindow(app, {.number = 3});
        desk.addServerEntry(entry(900, 24));
        QCOMPARE(numbers(*desk.windowServer()->windowList(options, relativeTo)), expected);
    }

    void raisingAndActivatingReorderTheWindowList() {
        SimDesk desk;
        const Pid a = desk.addApp({.name = "A"});
        const Pid b = desk.addApp({.name = "B"});
        const AXElement a1 = desk.addWindow(a, {.number = 1});
        desk.addWindow(a, {.number = 2});
        desk.addWindow(b, {.number = 3});
        // The list starts as 3, 2, 1. Raising moves this one window to the front, giving 1, 3, 2;
        // activating the app afterwards brings its remaining window along, in its existing order,
        // giving 1, 2, 3.
        desk.elements()->performAction(a1, ax::raiseAction);
        QCOMPARE(numbers(*desk.windowServer()->windowList(1)), QList<WindowNumber>({1, 3, 2}));
        QCOMPARE(desk.records().raises(a1), 1);
        desk.workspace()->activate(a);
        QCOMPARE(numbers(*desk.windowServer()->windowList(1)), QList<WindowNumber>({1, 2, 3}));
        QCOMPARE(desk.frontmost(), a);
        desk.setWindowListAvailable(false);
        // An unavailable list is no value at all, which callers must tell apart from an empty
        // list.
        QVERIFY(!desk.windowServer()->windowList(0));
    }

    void frontmostWrite_data() {
        QTest::addColumn<FrontmostBehaviour>("behaviour");
        QTest::addColumn<AXError>("result");
        QTest::addColumn<bool>("cameForward");
        QTest::newRow("comes forward") << FrontmostBehaviour::comesForward << AXError::success << true;
        // The write reports success although the app stays behind, so a caller has to check who is
        // frontmost and can't go by the result.
        QTest::newRow("stays behind") << FrontmostBehaviour::staysBehind << AXError::success << false;
        QTest::newRow("write fails") << FrontmostBehaviour::writeFails << AXError::cannotComplete << false;
    }
    void frontmostWrite() {
        QFETCH(FrontmostBehaviour, behaviour);
        QFETCH(AXError, result);
        QFETCH(bool, cameForward);
        SimDesk desk;
        const Pid other = desk.addApp({.name = "Other"});
        // Gives the front to another app, so that coming forward is a real change that can be
        // seen.
        desk.activateApp(other);
        const Pid pid = desk.addApp({.name = "Slow", .frontmost = behaviour});
        QSignalSpy spy(desk.workspace(), &Workspace::notified);
        // Delivers what the setup queued, then the spy is emptied; otherwise those notifications
        // would be counted with the ones from the write.
        desk.clock().runUntilIdle();
        spy.clear();
        QCOMPARE(desk.elements()->setAttribute(desk.appElement(pid), ax::frontmost, true), result);
        QCOMPARE(desk.frontmost() == pid, cameForward);
        QVERIFY(spy.isEmpty()); // notifications wait for the loop
        desk.clock().runUntilIdle();
        QCOMPARE(spy.size(), cameForward ? 1 : 0);
    }

    void slowWindowListFailsAfterItsTime() {
        Fixture f;
        // The failing call itself moves the desk's clock on by 300 ms, as a blocked caller would
        // experience it; the test never advances the clock.
        f.desk.failWindowList(f.pid, 300ms);
        const Millis before = f.desk.clock().monotonicNow();
        const AXResult r = f.ax().copyAttribute(f.desk.appElement(f.pid), ax::windows);
        QCOMPARE(r.error, AXError::cannotComplete);
        QCOMPARE(f.desk.clock().monotonicNow() - before, 300ms);
        QVERIFY(f.ax().copyAttribute(f.win, ax::title).ok()); // other reads unaffected
        // Counts the failed window list read and the title read: attempts count, not just
        // successes.
        QCOMPARE(f.desk.records().reads.value(f.pid), 2);
        f.desk.clearFailures(f.desk.appElement(f.pid));
        QCOMPARE(f.ax().copyAttribute(f.desk.appElement(f.pid), ax::windows).asElements()->size(), 1);
    }

    void hungApplicationWaitsOutTheMessagingTimeout() {
        Fixture f;
        f.desk.app(f.pid).hung = true;
        // Set on the system-wide element, the timeout applies to calls to the app's elements. Two
        // calls at 0.3 s each make the 600 ms below.
        f.ax().setMessagingTimeout(f.ax().systemWideElement(), 0.3);
        const Millis before = f.desk.clock().monotonicNow();
        QCOMPARE(f.ax().setAttribute(f.win, ax::position, QPointF()), AXError::cannotComplete);
        QCOMPARE(f.ax().copyAttribute(f.win, ax::title).error, AXError::cannotComplete);
        QCOMPARE(f.desk.clock().monotonicNow() - before, 600ms);
        // The timed-out write must leave no trace. frameOf() looks at the desk's state directly,
        // since an accessibility read would time out as well.
        QCOMPARE(f.desk.frameOf(f.win), QRectF(100, 100, 800, 600));
    }

    void unreadableAttributes() {
        Fixture f;
        // Failures are set per element and attribute: subrole now fails with the given error while
        // title still reads.
        f.desk.failAttribute(f.win, ax::subrole, {.error = AXError::failure});
        QCOMPARE(f.ax().copyAttribute(f.win, ax::subrole).error, AXError::failure);
        QVERIFY(f.ax().copyAttribute(f.win, ax::title).ok());
        f.desk.failAttribute(f.win, QString(), {.error = AXError::noValue});
        QCOMPARE(f.ax().copyAttribute(f.win, ax::position).error, AXError::noValue);
        // Whether an attribute can be set is a query of its own with its own failure; the answer
        // then holds the AXError half of the variant.
        f.desk.failSettable(f.win, ax::size);
        QCOMPARE(std::get<AXError>(f.ax().isSettable(f.win, ax::size)), AXError::cannotComplete);
    }

    void enhancedInterfaceWritesAreRecorded() {
        SimDesk desk;
        const Pid on = desk.addApp({.name = "On", .enhancedUI = true});
        // enhancedUI has three states: on, off, and no value for an app that lacks the attribute,
        // where a read gives attributeUnsupported instead of false.
        const Pid none = desk.addApp({.name = "None", .enhancedUI = std::nullopt});
        auto &ax = *desk.elements();
        QCOMPARE(ax.setAttribute(desk.appElement(on), ax::enhancedUserInterface, false), AXError::success);
        QCOMPARE(*ax.copyAttribute(desk.appElement(on), ax::enhancedUserInterface).asBool(), false);
        ax.setAttribute(desk.appElement(on), ax::enhancedUserInterface, true);
        // Both writes are kept in order, so a test can prove that code switched the setting off
        // and later back on.
        QCOMPARE(desk.records().enhancedUIWrites(on), QList<bool>({false, true}));
        QCOMPARE(ax.copyAttribute(desk.appElement(none), ax::enhancedUserInterface).error,
                 AXError::attributeUnsupported);
    }

    void elementsAreDistinctAndOutliveTheirWindow() {
        Fixture f;
        const AXElement app = f.ax().applicationElement(f.pid);
        QVERIFY(app != f.win);
        QCOMPARE(f.ax().pidOf(f.win), f.pid);
        // Asking twice for the same app must give equal hashes, or elements could not serve as
        // keys.
        QCOMPARE(f.ax().applicationElement(f.pid).hash(), app.hash());
        QVERIFY(f.ax().windowNumber(f.win) != 0);
        // The handle stays usable after this: reads report invalidElement and the window number
        // becomes 0, the same value that stands for no number elsewhere.
        f.desk.closeWindow(f.win);
        QCOMPARE(f.ax().copyAttribute(f.win, ax::title).error, AXError::invalidElement);
        QCOMPARE(f.ax().windowNumber(f.win), 0u);
        QVERIFY(f.ax().copyAttribute(app, ax::windows).asElements()->isEmpty());
    }

    void stateReferencesSurviveNewAppsAndWindows() {
        Fixture f;
        // Tests hold on to these references while adding more to the desk. Storage that moves its
        // items when it grows would leave them dangling, so 200 apps and windows are added before
        // they are used again.
        Window &w = f.desk.window(f.win);
        App &a = f.desk.app(f.pid);
        for (int i = 0; i < 200; ++i)
            f.desk.addWindow(f.desk.addApp({.name = "More"}));
        // Written through the old references and checked through the interfaces, which shows they
        // still point at the live state and not at a stale copy.
        w.ignoresMoves = true;
        a.enhancedUI = true;
        f.ax().setAttribute(f.win, ax::position, QPointF(0, 0));
        QCOMPARE(f.desk.frameOf(f.win).topLeft(), QPointF(100, 100));
        QCOMPARE(*f.ax().copyAttribute(f.desk.appElement(f.pid), ax::enhancedUserInterface).asBool(), true);
    }

    void launchFromTheCatalogue() {
        SimDesk desk;
        desk.addInstallable({.app = {.bundleID = "com.example.mail", .name = "Mail"},
                             .launchDelay = 500ms,
                             .windows = {WindowSpec{.title = "Inbox"}},
                             .windowDelay = 1000ms});
        desk.addInstallable({.app = {.bundleID = "com.example.agent", .name = "Agent"}});
        QSignalSpy spy(desk.workspace(), &Workspace::notified);
        // Refused because the catalogue has no such app, but still recorded: the six launches
        // counted at the end include this one.
        QVERIFY(!desk.workspace()->launch("com.example.unknown"));
        // True means the launch was accepted. The app itself appears 500 ms later and its window
        // 1000 ms after that.
        QVERIFY(desk.workspace()->launch("com.example.mail", {"--new"}));
        QVERIFY(desk.workspace()->launch("com.example.mail")); // already on its way: no second copy
        QVERIFY(desk.workspace()->launch("com.example.agent"));
        desk.clock().advance(499ms);
        QCOMPARE(desk.workspace()->runningApplications().size(), 1); // the agent, at once
        desk.clock().advance(1ms);
        // Valid only from this point: at 499 ms the app was not running and there would be no pid
        // to dereference.
        const Pid mail = *desk.pidOf("com.example.mail");
        QCOMPARE(desk.frontmost(), mail);
        QCOMPARE(desk.workspace()->application(mail)->launchDate, desk.clock().wallNow());
        QVERIFY(desk.windowsOf(mail).isEmpty());
        desk.clock().advance(1000ms);
        QCOMPARE(desk.windowsOf(mail).size(), 1);
        QVERIFY(desk.windowsOf(*desk.pidOf("com.example.agent")).isEmpty());
        // The agent has no launch delay, so its launch is the first event the spy sees.
        QCOMPARE(spy.first().at(0).value<WorkspaceEvent>(), WorkspaceEvent::didLaunchApplication);

        // Launching it again once its window is closed opens the window anew.
        desk.closeWindow(desk.windowsOf(mail).first());
        QVERIFY(desk.workspace()->launch("com.example.mail"));
        desk.clock().advance(1000ms);
        QCOMPARE(desk.windowsOf(mail).size(), 1);
        QVERIFY(desk.workspace()->launch("com.example.mail")); // has a window: nothing more opens
        desk.clock().advance(1000ms);
        QCOMPARE(desk.windowsOf(mail).size(), 1);
        QCOMPARE(desk.records().launches.size(), 6);
        QCOMPARE(desk.records().launches.at(1).arguments, QStringList({"--new"}));
    }

    void terminating() {
        SimDesk desk;
        const Pid stubborn = desk.addApp({.name = "Stubborn", .refusesQuit = true});
        const Pid slow = desk.addApp({.name = "Slow", .quitDelay = 2s});
        desk.addWindow(slow);
        // True even for an app that refuses to quit: the result says the request was delivered,
        // not that the app will go.
        QVERIFY(desk.workspace()->terminate(stubborn));
        QVERIFY(desk.workspace()->terminate(slow));
        desk.clock().advance(1999ms);
        QCOMPARE(desk.workspace()->runningApplications().size(), 2);
        desk.clock().advance(1ms);
        QCOMPARE(desk.workspace()->runningApplications().size(), 1);
        // A finished app leaves the running list but can still be looked up by pid, now marked
        // terminated. Its windows are gone, and asking it to quit again returns false.
        QVERIFY(desk.workspace()->application(slow)->terminated);
        QVERIFY(desk.windowServer()->windowList(0)->isEmpty());
        QVERIFY(!desk.workspace()->terminate(slow));
    }

    void hidingTheFrontmostAppHandsFrontOnAndTakesItsWindowsOffScreen() {
        SimDesk desk;
        const Pid a = desk.addApp({.name = "A"});
        const Pid b = desk.addApp({.name = "B"});
        desk.addWindow(b, {.number = 7});
        // Activating a and then b sets the order of use that decides who gets the front when b
        // hides.
        desk.activateApp(a);
        desk.activateApp(b);
        QVERIFY(desk.workspace()->hide(b));
        QCOMPARE(desk.frontmost(), a);
        QVERIFY(desk.workspace()->application(b)->hidden);
        QVERIFY(desk.windowServer()->windowList(1)->isEmpty());
        QVERIFY(desk.workspace()->activate(b)); // activating unhides
        QVERIFY(!desk.workspace()->application(b)->hidden);
        QCOMPARE(numbers(*desk.windowServer()->windowList(1)), QList<WindowNumber>({7}));
    }

    void hotKeys() {
        SimDesk desk;
        HotKeys &keys = *desk.hotKeys();
        // Marks the combination as taken by someone else, so registering it must fail, while the
        // same key with another modifier is free.
        desk.holdElsewhere(49, carbon::cmdKey);
        QVERIFY(!keys.registerKey(1, 49, carbon::cmdKey));
        QVERIFY(keys.registerKey(2, 49, carbon::optionKey));
        QVERIFY(!keys.registerKey(3, 49, carbon::optionKey)); // the combination is ours already
        QVERIFY(keys.registerKey(2, 49, carbon::optionKey));  // same id again
        QSignalSpy spy(&keys, &HotKeys::pressed);
        // pressCombination goes by key and modifiers, pressHotKey by id. Both return whether a
        // registration matched; id 1 has none because its registration failed. The signal itself
        // waits for the loop.
        QVERIFY(desk.pressCombination(49, carbon::optionKey));
        QVERIFY(!desk.pressHotKey(1));
        QVERIFY(spy.isEmpty());
        desk.clock().runUntilIdle();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toUInt(), 2u);
        keys.unregisterKey(2);
        QVERIFY(!desk.pressHotKey(2));
    }

    void screensChangeWithAReconfiguration() {
        SimDesk desk;
        QSignalSpy spy(desk.displays(), &Displays::reconfigured);
        desk.addScreen({2, "UUID-2", QRectF(1920, 0, 1280, 800), QRectF(1920, 0, 1280, 800), true});
        // The screen list changes at once, but the signal comes a loop turn later, so a reader can
        // see the new screens before being told of them.
        QCOMPARE(desk.displays()->screens().size(), 2);
        QVERIFY(spy.isEmpty());
        desk.clock().runUntilIdle();
        QCOMPARE(spy.size(), 1);
        // The desk starts with one screen, whose id is 1; removing it leaves the added one first.
        desk.removeScreen(1);
        QCOMPARE(desk.displays()->screens().first().uuid, QString("UUID-2"));
    }

    void trustAndPrompts() {
        SimDesk desk;
        desk.setTrusted(false);
        QVERIFY(!desk.elements()->isProcessTrusted(false));
        QVERIFY(!desk.elements()->isProcessTrusted(true));
        desk.setTrusted(true);
        QVERIFY(desk.elements()->isProcessTrusted(false));
        // Only the call that passed true while untrusted counts as a prompt; the plain queries do
        // not.
        QCOMPARE(desk.records().trustPrompts, 1);
    }

    void mouseEventsAndIdleTime() {
        SimDesk desk;
        QSignalSpy spy(desk.input(), &Input::globalEvent);
        // These 5 s pass before the event and must not show in the idle time, which restarts at
        // the event and reads 1.5 afterwards.
        desk.clock().advance(5s);
        MouseEvent down;
        down.kind = MouseEventKind::leftDown;
        down.location = QPointF(10, 20);
        desk.sendMouseEvent(down);
        QCOMPARE(desk.input()->pressedButtons(), 1u);
        QCOMPARE(desk.input()->pointerLocation(), QPointF(10, 20));
        desk.clock().advance(1500ms);
        // Button and pointer state were readable straight after sending; the signal arrives while
        // the clock advances.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(desk.input()->idleSeconds(), 1.5);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestSimDesk)
#include "tst_simdesk.moc"
