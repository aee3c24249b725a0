// Leaving, the desk's toggles, laying out again, tidying, adopting the
// remembered Scene at launch, and the placement helpers.

#include "SwitchFixture.h"

#include "switching/AppOpening.h"

namespace tw::test {

// Tests that need a desk build a SwitchFixture of their own, so no state passes from one to the
// next. Simulated time moves when the fixture settles, which is why the checks before and after a
// settle tell immediate effects from delayed ones.
class TestDeskModes : public QObject {
    Q_OBJECT

private slots:
    // Leaving has to undo all that the Scene set up: the strip, the tiler's application filter,
    // the remembered id and the look. A strip Scene with onlySceneApps is used so that there is
    // something to undo in each of these.
    void leaveEndsTheSceneAndUndoReturnsIt() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        DeskScene a = f.scene("A", {"org.ex.Term"}, {}, DeskScene::LayoutKind::strip);
        a.onlySceneApps = true;
        QStringList leaving;
        f.switcher->onLeaving = [&](const QUuid &id) { leaving << FakeStrip::name(id); };
        f.switchTo(a);
        // Emptied so that the lists compared below hold what leave causes and not the calls of the
        // switch before it.
        f.strip.calls.clear();
        f.extras.calls.clear();
        f.switcher->leave();
        QCOMPARE(leaving, QStringList{FakeStrip::name(a.id)});
        QCOMPARE(f.switcher->current(), std::nullopt);
        QCOMPARE(f.switcher->previous(), a.id);
        QCOMPARE(f.strip.calls, QStringList({"off", "release", "scene " + FakeStrip::name(a.id) + ">-"}));
        QCOMPARE(f.tiler.onlyApps(), std::nullopt);
        QVERIFY(!f.desk.settings()->contains("currentScene"));
        QCOMPARE(f.logMessages().last(), QString("Left the Scene"));
        // The look is checked after settling; everything above must already hold when leave
        // returns.
        f.settle();
        QCOMPARE(f.extras.calls, QStringList{"look -"});
        // Nothing to leave now.
        const qsizetype pushed = f.switcher->history().items().size();
        // A second leave must not push a snapshot, or the undo below would return to the same
        // Scene-less desk instead of to A.
        f.switcher->leave();
        QCOMPARE(f.switcher->history().items().size(), pushed);

        f.switcher->undo({});
        f.settle(10s);
        QCOMPARE(f.switcher->current(), a.id);
        // Previous still reads A, as leave set it, so after this undo current and previous name
        // the same Scene.
        QCOMPARE(f.switcher->previous(), a.id);
        QVERIFY(f.strip.on);
        QVERIFY(f.strip.calls.contains("scene ->" + FakeStrip::name(a.id)));
    }

    // The desk's strip and its auto-tile exclude each other: turning either on turns the other
    // off, and both changes belong to one history entry.
    void deskToggles() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        // On beforehand, so that turning the strip on has a tiler to turn off; that is where the
        // "Auto-tile off" message comes from.
        f.tiler.setIsOn(true);
        f.switcher->toggleDeskStrip(true);
        QVERIFY(!f.tiler.isOn());
        QVERIFY(f.strip.on);
        QVERIFY(f.switcher->deskStrip());
        // The flag is also written to the settings, where adoptRestoresTheDeskStrip shows a later
        // start reading it.
        QCOMPARE(f.desk.settings()->boolValue("deskStrip"), true);
        QCOMPARE(f.logMessages().last(2), QStringList({"Auto-tile off", "Strip on for this desk"}));
        // The same state again records and logs nothing.
        f.switcher->toggleDeskStrip(true);
        QCOMPARE(f.switcher->history().items().size(), 1);

        f.switcher->toggleDeskAutoTile(true);
        QVERIFY(!f.strip.on);
        QCOMPARE(f.strip.calls.last(2), QStringList({"off", "release"}));
        QVERIFY(f.tiler.isOn());
        QVERIFY(!f.switcher->deskStrip());
        QCOMPARE(f.logMessages().last(), QString("Auto-tile on for this desk"));

        // Undo of the auto-tile toggle turns the strip back on but leaves the desk flag off.
        f.switcher->undo({});
        f.settle(5s);
        QVERIFY(f.strip.on);
        QVERIFY(!f.tiler.isOn());
        QVERIFY(!f.switcher->deskStrip());
    }

    // The text changes with the number of windows that refuse: nothing for 0, "1 window" with
    // "its" for one, "2 windows" with "their" from two.
    void layOutAgainMessages_data() {
        QTest::addColumn<int>("refusing");
        QTest::addColumn<QString>("problem");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "Changed A's layout, but 1 window wouldn't move to its saved place.";
        QTest::newRow("two") << 2 << "Changed A's layout, but 2 windows wouldn't move to their saved place.";
    }
    void layOutAgainMessages() {
        QFETCH(int, refusing);
        QFETCH(QString, problem);
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}, {500, 60, 400, 300}});
        DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}, {"org.ex.Term", rightHalf}},
                              DeskScene::LayoutKind::strip);
        f.switchTo(a);
        QVERIFY(f.strip.on);
        const QList<AXElement> windows = f.windowsOf("org.ex.Term");
        // The windows start refusing after the switch to the strip, so the refusals counted are
        // those of laying out again.
        for (int i = 0; i < refusing; ++i)
            f.desk.window(windows[i]).ignoresMoves = true;
        // The layout changes in this copy of the Scene, which is the one handed to layOutAgain.
        a.layout = DeskScene::LayoutKind::savedPositions;
        f.strip.calls.clear();
        f.switcher->layOutAgain(a);
        f.settle(30s);
        // Going from strip to saved positions turns the strip off, releases its windows and turns
        // it off once more, so turning off a strip that is already off must do no harm.
        QCOMPARE(f.strip.calls, QStringList({"off", "release", "off"}));
        QVERIFY(!f.tiler.isOn());
        QCOMPARE(f.switcher->problemText(), problem);
        // The log line is the same whether or not windows refused; the refusals show in the
        // problem text alone.
        QCOMPARE(f.logMessages().last(), QString("Laid out A again: Saved positions"));
        if (!refusing) {
            const QList<QRectF> frames{f.frameOf("org.ex.Term", 0), f.frameOf("org.ex.Term", 1)};
            // Both windows belong to one application, so the test asks that the two halves are
            // filled and not which window fills which.
            QVERIFY(frames.contains(onScreen(leftHalf)) && frames.contains(onScreen(rightHalf)));
        }
    }

    // The Scene exists but was never switched to, so laying it out again must do nothing, not even
    // push a history entry.
    void layOutAgainOnlyForTheCurrentScene() {
        SwitchFixture f;
        const DeskScene a = f.scene("A", {});
        f.switcher->layOutAgain(a);
        f.settle();
        QVERIFY(f.switcher->history().isEmpty());
    }

    // Tidying borrows the tiler: it is on at once, still on after 800 ms and off again by 1000 ms.
    // The tile kind it was given stays behind until an undo puts back the earlier one.
    void tidyTurnsTilingOnForAMoment() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.app("org.ex.Chat", {{600, 100, 300, 300}});
        // Were columns the starting kind, the comparison after the undo would pass without the
        // undo having done anything.
        QVERIFY(f.tiler.kind() != TileKind::columns);
        const TileKind before = f.tiler.kind();
        f.switcher->tidyDesk(TileKind::columns);
        QVERIFY(f.tiler.isOn());
        f.settle(800ms);
        QVERIFY(f.tiler.isOn());
        f.settle(200ms);
        QVERIFY(!f.tiler.isOn());
        // The operation counts as a switch while it runs, so this must be false again or later
        // requests would stay parked.
        QVERIFY(!f.switcher->switching());
        QCOMPARE(f.tiler.kind(), TileKind::columns);
        QCOMPARE(f.logMessages().last(), QString("Tidied the desk"));
        f.switcher->undo({});
        f.settle(10s);
        QCOMPARE(f.tiler.kind(), before);
        QVERIFY(!f.tiler.isOn());
    }

    // A switch or undo asked for while laying out again or tidying runs when
    // that ends, not stale at the user's next switch.
    void requestsParkedDuringInPlaceOperationsRunWhenTheyEnd_data() {
        QTest::addColumn<bool>("tidy");
        QTest::addColumn<bool>("parkUndo");
        QTest::newRow("switch during tidy") << true << false;
        QTest::newRow("undo during tidy") << true << true;
        QTest::newRow("switch during lay-out") << false << false;
        QTest::newRow("undo during lay-out") << false << true;
    }
    // Runs both in-place operations against both kinds of request, four rows in all. The request
    // is made while the operation is still running, so it has to wait and then run without a
    // further call.
    void requestsParkedDuringInPlaceOperationsRunWhenTheyEnd() {
        QFETCH(bool, tidy);
        QFETCH(bool, parkUndo);
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        const DeskScene b = f.scene("B", {"org.ex.Term"}, {{"org.ex.Term", rightHalf}});
        f.switchTo(a);
        // Moves the window off A's saved place, so that the operation has something to change and
        // the undo has a known frame to go back to.
        f.desk.moveWindow(f.windowsOf("org.ex.Term").first(), {50, 60, 400, 300});
        f.settle();
        if (tidy)
            f.switcher->tidyDesk();
        else
            f.switcher->layOutAgain(a);
        // Proves the operation is still under way; otherwise the request below would run directly
        // and nothing would be parked.
        QVERIFY(f.switcher->switching());
        if (parkUndo)
            f.switcher->undo({});
        else
            f.switcher->requestSwitch(b);
        f.settle(30s);
        QVERIFY(!f.switcher->hasParkedSwitch() && !f.switcher->hasParkedUndo());
        if (parkUndo) {
            // The undo undid the operation it waited for, nothing else.
            QCOMPARE(f.switcher->history().items().size(), 1);
            // The switch to A and the operation made two entries, and one is left. The count
            // matters because the window stood at this same frame before A as well, so the frame
            // alone can't show how many steps were undone.
            QCOMPARE(f.frameOf("org.ex.Term"), QRectF(50, 60, 400, 300));
        } else {
            QCOMPARE(f.switcher->current(), b.id);
            QCOMPARE(f.frameOf("org.ex.Term"), onScreen(rightHalf));
        }
    }

    // Unlike a switch or an undo, tidying and the auto-tile toggle are dropped and not parked when
    // a switch is running: they add no history entry and the tiler stays off at the end.
    void inPlaceOperationsAreDroppedDuringASwitch() {
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}}, 1s, 1s);
        const DeskScene a = f.scene("A", {"org.ex.Editor"});
        f.switcher->requestSwitch(a);
        // Well inside the time the Editor needs to open, so the switch is still running when the
        // two calls below arrive.
        f.settle(200ms);
        f.switcher->tidyDesk();
        f.switcher->toggleDeskAutoTile(true);
        f.settle(30s);
        QCOMPARE(f.switcher->history().items().size(), 1);
        QVERIFY(!f.tiler.isOn());
    }

    // A remembered Scene is taken up again if the windows on the desk are all its own, or if it
    // shows only its own applications, in which case a stranger's window doesn't matter. An
    // archived Scene is passed over, since the caller hands in the active Scenes.
    void adoptRememberedScene_data() {
        QTest::addColumn<bool>("onlySceneApps");
        QTest::addColumn<bool>("otherWindow");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<bool>("adopted");
        QTest::newRow("all windows the Scene's") << false << false << false << true;
        QTest::newRow("another app's window") << false << true << false << false;
        QTest::newRow("only Scene apps, another app's window") << true << true << false << true;
        QTest::newRow("archived") << false << false << true << false;
    }
    void adoptRememberedScene() {
        QFETCH(bool, onlySceneApps);
        QFETCH(bool, otherWindow);
        QFETCH(bool, archived);
        QFETCH(bool, adopted);
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        if (otherWindow) f.app("org.ex.Chat", {{600, 100, 300, 300}});
        DeskScene a = f.scene("A", {"org.ex.Term"}, {}, DeskScene::LayoutKind::strip);
        a.onlySceneApps = onlySceneApps;
        a.archived = archived;
        f.library.update(a);
        // The id is stored in upper case without braces, the form that a switch writes.
        f.desk.settings()->set("currentScene", a.id.toString(QUuid::WithoutBraces).toUpper());
        f.switcher->adoptRememberedScene(f.library.activeScenes());
        QCOMPARE(f.switcher->current() == a.id, adopted);
        QCOMPARE(f.strip.on, adopted);
        // The tiler's filter needs both conditions: a Scene that is adopted but open to other
        // applications sets none.
        QCOMPARE(f.tiler.onlyApps().has_value(), adopted && onlySceneApps);
        // Declining to adopt doesn't erase the remembered id; leaving a Scene does.
        QVERIFY(f.desk.settings()->contains("currentScene"));
    }

    // The remembered desk strip comes back unless auto-tile is already on, since the two can't run
    // together.
    void adoptRestoresTheDeskStrip_data() {
        QTest::addColumn<bool>("autoTile");
        QTest::newRow("auto-tile off") << false;
        QTest::newRow("auto-tile on") << true;
    }
    void adoptRestoresTheDeskStrip() {
        QFETCH(bool, autoTile);
        SwitchFixture f;
        f.desk.settings()->set("deskStrip", true);
        // An id that can't be parsed must count as no Scene and must not keep the strip from being
        // restored.
        f.desk.settings()->set("currentScene", QString("not a uuid"));
        f.tiler.setIsOn(autoTile);
        // The fixture's own switcher was built before these settings were written, so a second one
        // plays the part of a fresh launch.
        SceneSwitcher second(f.desk.platform(), &f.engine, &f.tiler, &f.log);
        second.setStrip(&f.strip);
        second.adoptRememberedScene({});
        QCOMPARE(f.strip.on, !autoTile);
        QCOMPARE(second.current(), std::nullopt);
    }

    void reportAddsToTheProblem() {
        SwitchFixture f;
        QSignalSpy changed(f.switcher.get(), &SceneSwitcher::problemChanged);
        // Each a sentence of its own, on a line of its own.
        f.switcher->report("first");
        // This one already ends in a full stop and gets no second one, while "first" is given its
        // stop in the problem text. The log keeps both as they were passed.
        f.switcher->report("second.");
        QCOMPARE(f.switcher->problem(), QString("first.\nsecond."));
        QCOMPARE(f.logMessages().last(2), QStringList({"first", "second."}));
        f.switcher->setCurrent(std::nullopt);
        QSignalSpy current(f.switcher.get(), &SceneSwitcher::currentChanged);
        f.switcher->setCurrent(std::nullopt);
        QCOMPARE(current.count(), 0);
        // One signal for each report; setting the current Scene to none raised no further one.
        QCOMPARE(changed.count(), 2);
    }

    // Decides whether the application now in front escapes hiding. It does if it came forward
    // after the switch began; being in front from the start, being this program itself or being
    // kept by the Scene gives nothing to spare.
    void spareFrontmost_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<bool>("wasFrontAtStart");
        QTest::addColumn<bool>("spared");
        QTest::newRow("brought forward") << "org.ex.Music" << false << true;
        QTest::newRow("frontmost at the start") << "org.ex.Music" << true << false;
        QTest::newRow("this program") << "tidewell" << false << false;
        QTest::newRow("kept by the Scene") << "org.ex.Term" << false << false;
    }
    void spareFrontmost() {
        QFETCH(QString, front);
        QFETCH(bool, wasFrontAtStart);
        QFETCH(bool, spared);
        RunningApp app;
        app.pid = 42;
        app.bundleID = front;
        // The application's pid is 42, so a start value of 42 means it was in front all along and
        // 7 means another one was.
        const auto start = wasFrontAtStart ? std::optional<Pid>(42) : std::optional<Pid>(7);
        QCOMPARE(tw::spareFrontmost(app, start, {"org.ex.Term"}, "tidewell").has_value(), spared);
    }

    // One window for each case: already in place, to be moved, full-screen, and left alone by
    // rule. The recorded frame writes show which windows were touched, which the end positions
    // alone could not.
    void placementCounts() {
        SwitchFixture f;
        f.app("org.ex.Term", {onScreen(leftHalf)});
        f.app("org.ex.Editor", {{50, 60, 400, 300}});
        const Pid video = f.app("org.ex.Video", {{0, 0, 100, 100}});
        f.desk.setFullScreen(f.desk.windowsOf(video).first(), true);
        f.app("org.ex.Alone", {{50, 60, 400, 300}});
        f.tiler.setRule(AppRule::Action::excludeRule(), "org.ex.Alone");
        const DeskScene a = f.scene("A", {"org.ex.Term", "org.ex.Editor", "org.ex.Video", "org.ex.Alone"},
                                    {{"org.ex.Term", leftHalf},
                                     {"org.ex.Editor", rightHalf},
                                     {"org.ex.Video", leftHalf},
                                     {"org.ex.Alone", leftHalf}});
        // The windows were added after the engine was built, so it has to list them before placing
        // can find them.
        f.engine.refresh();
        // Cleared so that the writes counted below come from the placing and not from setting up
        // the desk.
        f.desk.clearRecords();
        auto task = placeSavedWindows(f.desk.platform(), a, &f.engine, f.tiler.rules(), std::nullopt);
        f.settle(10s);
        // Checked first, so that waitFor merely fetches a finished result and doesn't have to wait
        // for one.
        QVERIFY(task.isReady());
        // Three places count (not the left-alone one); Term is in place already, the
        // full-screen and left-alone windows are not touched.
        QCOMPARE(QCoro::waitFor(task), (PlacementCounts{3, 2, 0}));
        QCOMPARE(f.desk.records().frameWrites(f.windowsOf("org.ex.Term").first()).size(), 0);
        QCOMPARE(f.desk.records().frameWrites(f.windowsOf("org.ex.Alone").first()).size(), 0);
        QCOMPARE(f.frameOf("org.ex.Editor"), onScreen(rightHalf));
        // An empty list of applications is not the same as nullopt: it lets no window be placed.
        // The three places still count towards the total, giving 3, 0, 0.
        auto none = placeSavedWindows(f.desk.platform(), a, &f.engine, f.tiler.rules(), QStringList());
        f.settle();
        QCOMPARE(QCoro::waitFor(none), (PlacementCounts{3, 0, 0}));
    }

    // Neither wait gets what it waits for, as the application stays hidden and has no window. Both
    // must still end by themselves, or a switch relying on them would hang.
    void waitsAreBounded() {
        SwitchFixture f;
        const Pid term = f.app("org.ex.Term");
        f.desk.hideApp(term);
        const Millis start = f.desk.clock().monotonicNow();
        bool done = false;
        waitUntilShown(f.desk.platform(), {term}).then([&] { done = true; });
        // The limit for showing is one second: not over at 999 ms, over at 1001 ms.
        f.settle(999ms);
        QVERIFY(!done);
        f.settle(2ms);
        QVERIFY(done);
        done = false;
        waitForWindows(f.desk.platform(), &f.engine, {"org.ex.Term"}, 5s).then([&] { done = true; });
        f.settle(4900ms);
        QVERIFY(!done);
        f.settle(500ms);
        QVERIFY(done);
        // The two waits ran one after the other, 1001 ms and then 5400 ms, so at least their
        // limits of 1 s and 5 s have passed.
        QVERIFY(f.desk.clock().monotonicNow() - start >= 6s);
    }
};

} // namespace tw::test

// Runs the tests with a core application and no GUI, which is enough for a simulated desk.
QTEST_GUILESS_MAIN(tw::test::TestDeskModes)
#include "tst_deskmodes.moc"
