// A switch end to end on the simulated desk: launching, placing, hiding, the
// messages, late placement and the bounded wait for an application to open.

#include "SwitchFixture.h"

namespace tw::test {

namespace {
// Over when the token is cancelled.
QCoro::Task<> waitOn(Clock &clock, CancelToken token) { co_await clock.sleep(std::chrono::hours(1), token); }
} // namespace

// Most of these tests request a switch, let simulated time pass and compare the end state with the
// records of the desk and the fakes. Delays matter throughout: an application's opening and its
// first window can come at different times, and a switch has to cope with either being late.
class TestSceneSwitch : public QObject {
    Q_OBJECT

private slots:
    // Mixes every outcome in one switch: an application to launch, one to move, one to hide, one
    // left alone, one not installed and one that the user brings forward midway. Each trouble must
    // land in the single message at the end.
    void switchLaunchesPlacesHidesAndReports() {
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}});
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.app("org.ex.Chat", {{10, 10, 300, 300}}, true);
        f.app("org.ex.Music", {{20, 20, 300, 300}});
        f.app("org.ex.Alone", {{30, 30, 300, 300}});
        // Alone is both listed in the Scene and excluded by rule. The rule wins, and because the
        // Scene names it the message has to say so.
        f.tiler.setRule(AppRule::Action::excludeRule(), "org.ex.Alone");
        f.extras.extraNotes = {"the wallpaper couldn't be set"};
        f.extras.lookNotes = {"Speakers isn't connected"};
        const DeskScene work = f.scene("Work", {"org.ex.Alone", "org.ex.Editor", "org.ex.Term", "org.ex.Missing"},
                                       {{"org.ex.Editor", leftHalf}, {"org.ex.Term", rightHalf}});

        f.switcher->requestSwitch(work);
        QVERIFY(f.switcher->switching());
        f.settle(600ms);
        // The user brings another application forward while the switch waits for windows.
        f.desk.activateApp(*f.desk.pidOf("org.ex.Music"));
        f.settle(20s);

        QVERIFY(!f.switcher->switching());
        const auto launch = f.desk.records().launches.first();
        QCOMPARE(launch.bundleID, QString("org.ex.Editor"));
        // Launched in the background, so that opening it doesn't take the front from what the user
        // is doing.
        QVERIFY(launch.background);
        QCOMPARE(f.frameOf("org.ex.Editor"), onScreen(leftHalf));
        QCOMPARE(f.frameOf("org.ex.Term"), onScreen(rightHalf));
        QVERIFY(f.hidden("org.ex.Chat"));
        QVERIFY(!f.hidden("org.ex.Music")); // spared: the user brought it forward
        QVERIFY(!f.hidden("org.ex.Alone")); // left alone is never hidden
        // Having been brought forward during the switch, Music also stays in front; the Scene
        // doesn't take the front back.
        QCOMPARE(f.desk.frontmost(), f.desk.pidOf("org.ex.Music"));
        // The parts are joined by semicolons in a fixed order: applications first, then the notes
        // of the extras, then those of the look, with one full stop at the end.
        QCOMPARE(f.switcher->problem(),
                 QString("Switched to Work, but Alone is set to Leave Alone, so it wasn't arranged; org.ex.Missing "
                         "isn't installed; the wallpaper couldn't be set; Speakers isn't connected."));
        QCOMPARE(f.logMessages().last(), *f.switcher->problem());
        QCOMPARE(f.switcher->current(), work.id);
        // The dash says that no Scene was left, and 0 that the request carried no callbacks to
        // deal with an arrangement problem.
        QCOMPARE(f.switched, QStringList{"Work left:- handled:0"});
        // Names Editor alone: of the Scene's applications it is the one that had to be launched
        // and could be.
        QCOMPARE(f.extras.calls.first(), QString("extras Work org.ex.Editor"));
        QCOMPARE(f.strip.calls, QStringList({"off", "release", "scene ->" + FakeStrip::name(work.id), "off"}));
        QVERIFY(!f.tiler.isOn());
    }

    void cleanSwitchClearsProblemsAndBringsTheSceneForward() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.app("org.ex.Chat", {{10, 10, 300, 300}}, true);
        const DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        // An earlier problem is put there so that the switch has something to clear.
        f.switcher->report("old trouble");
        f.switchTo(a);
        QCOMPARE(f.switcher->problem(), std::nullopt);
        QCOMPARE(f.logMessages().last(), QString("Switched to A"));
        // The frontmost application at the start is hidden like any other; the Scene comes forward.
        QVERIFY(f.hidden("org.ex.Chat"));
        // The application in front was hidden and the user chose no other, so here the Scene does
        // take the front.
        QCOMPARE(f.desk.frontmost(), f.desk.pidOf("org.ex.Term"));
    }

    // The difference between the two kinds of request is the place without a window: a plain
    // switch lets it pass, a re-arrange counts it as out of place. A window that refuses to move
    // is reported by a plain switch too.
    void arrangementMessages_data() {
        QTest::addColumn<bool>("rearrange");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("slotWithoutWindow");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("switch, all placed") << false << false << false << ""
                                            << "none";
        QTest::newRow("switch, one refuses")
            << false << true << false << "Windows still out of place: 1. Open the Scene’s windows and try again."
            << "failure";
        QTest::newRow("switch ignores empty slots") << false << false << true << ""
                                                    << "none";
        QTest::newRow("re-arrange, all placed") << true << false << false << ""
                                                << "placed 1";
        QTest::newRow("re-arrange, empty slot") << true << false << true
                                                << "Windows still out of place: 1. Open the Scene’s windows and try "
                                                   "again."
                                                << "failure";
    }
    void arrangementMessages() {
        QFETCH(bool, rearrange);
        QFETCH(bool, refuses);
        QFETCH(bool, slotWithoutWindow);
        QFETCH(QString, message);
        QFETCH(QString, outcome);
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        if (refuses) f.desk.window(f.windowsOf("org.ex.Term").first()).ignoresMoves = true;
        QList<QPair<QString, QRectF>> places{{"org.ex.Term", leftHalf}};
        // A second place for an application that has one window, so one place stays empty.
        if (slotWithoutWindow) places << QPair<QString, QRectF>{"org.ex.Term", rightHalf};
        const DeskScene a = f.scene("A", {"org.ex.Term"}, places);
        // Stays "none" if neither callback runs, which is the result expected of a plain switch
        // without trouble.
        QString seen = "none";
        // An empty function makes the request a plain switch; passing a real one makes it a
        // re-arrange that is told how many windows were placed.
        const auto onPlaced = rearrange ? std::function<void(int)>([&](int n) { seen = QString("placed %1").arg(n); })
                                        : std::function<void(int)>();
        f.switcher->requestSwitch(
            a, [&] { seen = "failure"; }, onPlaced);
        f.settle(30s);
        QCOMPARE(f.switcher->arrangementProblemText(), message);
        QCOMPARE(seen, outcome);
    }

    // Asking to restore places that were never saved is a failure the user must hear of, while a
    // plain switch to such a Scene is ordinary. The 1 after "handled" shows that the request
    // brought its own callbacks.
    void noSavedPlacesOnRearrange() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term"});
        bool failed = false;
        f.switcher->requestSwitch(
            a, [&] { failed = true; }, [](int) {});
        f.settle(30s);
        QCOMPARE(f.switcher->arrangementProblemText(),
                 QString("There are no saved window positions to restore. Capture the desk in Settings → Scenes."));
        QVERIFY(failed);
        QCOMPARE(f.switched, QStringList{"A left:- handled:1"});
    }

    // Tiler and strip are never on together, and with saved positions both are off.
    void layoutKindSetsTilerAndStrip_data() {
        QTest::addColumn<DeskScene::LayoutKind>("layout");
        QTest::addColumn<bool>("tiling");
        QTest::addColumn<bool>("stripOn");
        QTest::newRow("saved") << DeskScene::LayoutKind::savedPositions << false << false;
        QTest::newRow("auto-tile") << DeskScene::LayoutKind::autoTile << true << false;
        QTest::newRow("strip") << DeskScene::LayoutKind::strip << false << true;
    }
    void layoutKindSetsTilerAndStrip() {
        QFETCH(DeskScene::LayoutKind, layout);
        QFETCH(bool, tiling);
        QFETCH(bool, stripOn);
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        // Set beforehand, so the test can show that the Scene's layout takes over from the desk's
        // own strip, whichever layout it is.
        f.switcher->setDeskStrip(true);
        DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}}, layout);
        a.onlySceneApps = true;
        // The extras may add applications of their own, and these must join the tiler's filter or
        // it would treat them as strangers to the Scene.
        f.extras.apps = {"org.ex.Browser"};
        f.switchTo(a);
        QCOMPARE(f.tiler.isOn(), tiling);
        QCOMPARE(f.strip.on, stripOn);
        QVERIFY(!f.switcher->deskStrip());
        QCOMPARE(f.tiler.onlyApps(), std::optional(QSet<QString>{"org.ex.Term", "org.ex.Browser"}));
        // Only a saved-positions Scene moves windows itself.
        QCOMPARE(f.frameOf("org.ex.Term") == onScreen(leftHalf), layout == DeskScene::LayoutKind::savedPositions);
        // A strip Scene must not release the strip, which is about to be used; the other two
        // layouts let go of it.
        QCOMPARE(f.strip.calls.contains("release"), layout != DeskScene::LayoutKind::strip);
    }

    // What the application awaits before a switch moves windows (the switch
    // picture's first frame) comes first, whichever way the Scene is laid out.
    void windowsMoveAfterThePicture_data() {
        QTest::addColumn<DeskScene::LayoutKind>("layout");
        QTest::newRow("saved") << DeskScene::LayoutKind::savedPositions;
        QTest::newRow("auto-tile") << DeskScene::LayoutKind::autoTile;
    }
    void windowsMoveAfterThePicture() {
        QFETCH(DeskScene::LayoutKind, layout);
        SwitchFixture f;
        const QRectF before(50, 60, 400, 300);
        f.app("org.ex.Term", {before});
        const DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}}, layout);
        // Serves as a gate: the task returned below sleeps for an hour of simulated time unless
        // this token is cancelled, so the test decides when the picture counts as drawn.
        CancelToken drawn;
        f.switcher->beforeMoving = [&] { return waitOn(f.desk.clock(), drawn); };
        f.switcher->requestSwitch(a);
        f.settle(5s);
        QCOMPARE(f.frameOf("org.ex.Term"), before);
        // The switch must not be announced either while it is held up.
        QVERIFY(f.switched.isEmpty());
        drawn.cancel();
        f.settle(5s);
        // Any change of frame will do, because an auto-tiled window goes where the tiler puts it
        // and not to the saved left half.
        QVERIFY(f.frameOf("org.ex.Term") != before);
        QCOMPARE(f.switched.size(), 1);
    }

    // Going from A to A is a full switch but not a departure: onLeaving stays silent and previous
    // keeps B, so the way back to B isn't lost.
    void switchingToTheCurrentSceneAgain() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        const DeskScene b = f.scene("B", {"org.ex.Term"}, {{"org.ex.Term", rightHalf}});
        QStringList leaving;
        f.switcher->onLeaving = [&](const QUuid &id) { leaving << FakeStrip::name(id); };
        f.switchTo(b);
        f.switchTo(a);
        f.switchTo(a);
        QCOMPARE(leaving, QStringList{FakeStrip::name(b.id)});
        QCOMPARE(f.switcher->previous(), b.id);
        // The announcement does name A as the Scene left, although onLeaving was not called for
        // it.
        QCOMPARE(f.switched.last(), "A left:" + FakeStrip::name(a.id) + " handled:0");
        QCOMPARE(f.strip.calls.last(2).first(), "scene " + FakeStrip::name(a.id) + ">" + FakeStrip::name(a.id));
        // This is the form in which the id is read back when the remembered Scene is adopted at
        // launch.
        QCOMPARE(f.desk.settings()->text("currentScene"), a.id.toString(QUuid::WithoutBraces).toUpper());
    }

    // An application that is running without a window is reopened in the hope of one. If none
    // comes it is remembered, so that later switches don't spend the same wait on it again.
    void reopenedWindowlessAppIsRememberedUntilItShowsAWindow() {
        SwitchFixture f;
        const Pid quiet = f.app("org.ex.Quiet");
        const DeskScene a = f.scene("A", {"org.ex.Quiet"});
        f.switchTo(a);
        QCOMPARE(f.switcher->noWindowOnReopen(), QSet<QString>{"org.ex.Quiet"});
        // Reopening a running application is recorded as a launch, hence one here and two after
        // the next switch.
        QCOMPARE(f.desk.records().launches.size(), 1);
        // Reopened again but not waited for: the switch ends without the 2-second wait.
        const Millis start = f.desk.clock().monotonicNow();
        Millis ended{0};
        // The end is taken from the signal, because switchTo goes on settling after the switch is
        // over and the clock would read too late.
        QObject::connect(f.switcher.get(), &SceneSwitcher::switchingChanged, [&] {
            if (!f.switcher->switching()) ended = f.desk.clock().monotonicNow();
        });
        f.switchTo(a);
        QCOMPARE(f.desk.records().launches.size(), 2);
        QVERIFY(ended - start < 2000ms);
        // Once a window exists, the next switch must forget the application, so that it is waited
        // for again in future.
        f.desk.addWindow(quiet, {.frame = {0, 30, 300, 300}});
        f.switchTo(a);
        QVERIFY(f.switcher->noWindowOnReopen().isEmpty());
    }

    // The wallpapers have to be noted before the extras put up the Scene's own, or an undo would
    // bring back the new picture instead of the old.
    void wallpaperRecordedBeforeTheExtrasRun() {
        SwitchFixture f;
        f.desk.addScreen(Screen{2, "22222222-2222-2222-2222-222222222222", QRectF(1440, 0, 1440, 900),
                                QRectF(1440, 0, 1440, 900), false});
        // Given for the main display and not for the second one, so that wallpaper can't be
        // brought back and the snapshot has to be marked as having lost it.
        f.extras.wallpapers = {{mainUuid, Wallpaper{"/pics/sea.png", {}}}};
        DeskScene a = f.scene("A", {});
        a.wallpaper = "/pics/hill.png";
        f.switchTo(a);
        const SceneSwitcher::Snapshot &s = f.switcher->history().items().last();
        QCOMPARE(s.wallpapers, f.extras.wallpapers);
        QVERIFY(s.wallpaperLost);
    }

    // The late-placement task: a window 30 s late is placed once; one after the limit is not.
    void lateWindowsArePlacedOnceWithinTheLimit() {
        // Slow shows its window about 30 s after opening and Slower about 100 s after. The checks
        // at 10, 35 and 115 s fall before both, between them and after both.
        SwitchFixture f;
        f.installable("org.ex.Slow", {{400, 400, 300, 300}}, 300ms, 30s);
        f.installable("org.ex.Slower", {{400, 400, 300, 300}}, 300ms, 100s);
        const DeskScene a =
            f.scene("A", {"org.ex.Slow", "org.ex.Slower"}, {{"org.ex.Slow", leftHalf}, {"org.ex.Slower", rightHalf}});
        f.switcher->requestSwitch(a);
        f.settle(10s);
        QVERIFY(!f.switcher->switching());
        // One task looks after both applications, not one for each.
        QCOMPARE(f.switcher->latePlacements(), 1);
        f.settle(25s);
        QCOMPARE(f.frameOf("org.ex.Slow"), onScreen(leftHalf));
        QCOMPARE(f.logMessages().filter("late"), QStringList{"Placing org.ex.Slow late"});
        // Placed once: the user's own move afterwards stays.
        f.desk.moveWindow(f.windowsOf("org.ex.Slow").first(), {5, 30, 300, 300});
        f.settle(80s);
        QCOMPARE(f.frameOf("org.ex.Slow"), QRectF(5, 30, 300, 300));
        // The task has ended although Slower was never placed, so its window keeps the frame it
        // opened with.
        QCOMPARE(f.switcher->latePlacements(), 0);
        QCOMPARE(f.frameOf("org.ex.Slower"), QRectF(400, 400, 300, 300));
        QCOMPARE(f.logMessages().filter("late").size(), 1);
    }

    // A late placement cancelled by a newer switch must not run the round its
    // wake-up would start, or it puts the window back at the old Scene's place.
    void cancelledLatePlacementPlacesNothing() {
        SwitchFixture f;
        const Pid term = f.app("org.ex.Term");
        const DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        const DeskScene b = f.scene("B", {"org.ex.Term"}, {{"org.ex.Term", rightHalf}});
        // Term runs without a window, so after 5 s the switch is over and a late placement is
        // waiting for one.
        f.switchTo(a, 5s);
        QCOMPARE(f.switcher->latePlacements(), 1);
        // The window comes just before the next request, so the waiting task would find it on
        // waking unless the new switch really stops it.
        f.desk.addWindow(term, {.frame = {400, 400, 300, 300}});
        f.switcher->requestSwitch(b);
        f.settle(30s);
        QCOMPARE(f.switcher->current(), b.id);
        QCOMPARE(f.frameOf("org.ex.Term"), onScreen(rightHalf));
        QVERIFY(f.logMessages().filter("late").isEmpty());
    }

    // An application that never comes up must not hold the switch (and every
    // later request) for ever: the open is bounded and reported as failed.
    void openThatNeverAnswersIsBounded() {
        SwitchFixture f;
        // Takes an hour to open, far beyond the time the switch is willing to wait.
        f.installable("org.ex.Stuck", {{0, 30, 300, 300}}, std::chrono::hours(1));
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Stuck"});
        const DeskScene b = f.scene("B", {"org.ex.Term"});
        f.switcher->requestSwitch(a);
        f.settle(1s);
        // Asked for while A is still waiting for Stuck, so it is parked and can run only if that
        // wait ends.
        f.switcher->requestSwitch(b);
        // Allows the whole limit for opening and ten seconds more for finishing A and carrying out
        // B.
        f.settle(SceneSwitcher::openWait + 10s);
        // A still counts as switched to, though its one application didn't open, and B then leaves
        // it in the usual way.
        QCOMPARE(f.switched, QStringList({"A left:- handled:0", "B left:" + FakeStrip::name(a.id) + " handled:0"}));
        // Looked up anywhere in the log, since B's own messages come after it.
        QVERIFY(f.logMessages().contains("Switched to A, but Stuck didn't open."));
        QVERIFY(!f.switcher->switching());
    }

    // Starts with another application's full-screen window in front. The Scene's application has
    // to be brought forward, or the user would go on looking at that window.
    void fullScreenWindowIsLeftFirst() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const Pid video = f.app("org.ex.Video", {{0, 0, 1440, 900}}, true);
        f.desk.setFullScreen(f.desk.windowsOf(video).first(), true);
        const DeskScene a = f.scene("A", {"org.ex.Term"});
        f.switchTo(a);
        const auto activations = f.desk.records().writes;
        // Searches the recorded writes for one that makes Term frontmost, as the end state alone
        // wouldn't show that the switch asked for it.
        QVERIFY(std::any_of(activations.cbegin(), activations.cend(), [&](const sim::Records::Write &w) {
            return w.pid == *f.desk.pidOf("org.ex.Term") && w.attribute == ax::frontmost;
        }));
        QCOMPARE(f.desk.frontmost(), f.desk.pidOf("org.ex.Term"));
    }
};

} // namespace tw::test

// A core application is enough here, since no real window is opened.
QTEST_GUILESS_MAIN(tw::test::TestSceneSwitch)
#include "tst_sceneswitch.moc"
