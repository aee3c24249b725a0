// The setup wizard's rules on the simulated desk: where it resumes, when
// Continue goes on, the ways out, the first Scene's capture, the first
// choices, the key check, the hint under the tray icon and the language menu.

#include "WizardRig.h"
#include "onboarding/LanguageMenu.h"
#include "onboarding/MenuBarHint.h"
#include "platform/sim/SimPanels.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Declared before any use: a later declaration clashes with the one a use made.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<tw::DeskScene::LayoutKind>)

using namespace std::chrono_literals;

namespace tw {

// Each slot sets up its own rig, desk or files, so no test leans on another. A slot ending in
// _data supplies the rows for the slot of the same name. Waiting is done on the simulated clock,
// except where a real process is started.
class TestOnboarding : public QObject {
    Q_OBJECT

private slots:
    void resume_data() {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("hasScene");
        QTest::addColumn<bool>("arranged");
        QTest::addColumn<int>("step");
        // Missing trust wins over everything and gives step 0. With trust, no Scene gives 1 even
        // if the desk counts as arranged; with a Scene it is 6 when arranged and 2 when not.
        for (bool scene : {false, true})
            for (bool arranged : {false, true}) {
                const QByteArray tail = QByteArray(scene ? " scene" : " none") + (arranged ? " arranged" : "");
                QTest::newRow("untrusted" + tail) << false << scene << arranged << 0;
                QTest::newRow("trusted" + tail) << true << scene << arranged << (!scene ? 1 : arranged ? 6 : 2);
            }
    }
    void resume() {
        QFETCH(bool, trusted);
        QFETCH(bool, hasScene);
        QFETCH(bool, arranged);
        QFETCH(int, step);
        WizardRig rig;
        // The stored state is complete before the view is made, as it would be when the
        // application starts again.
        rig.platform.settings->set(OnboardingView::arrangedKey, arranged);
        if (hasScene) QVERIFY(rig.library.add(rig.scene("Focus")));
        OnboardingView &view = trusted ? rig.make() : rig.makeUntrusted();
        view.resumeSetupStep();
        QCOMPARE(view.step(), step);
        // Resuming counts as moving forward, even when it stays on step 0.
        QVERIFY(view.forward());
    }

    // The introduction first while not onboarded; seen again from the wizard,
    // it leaves the wizard on its step.
    void introduction_data() {
        QTest::addColumn<bool>("onboarded");
        QTest::newRow("first run") << false;
        QTest::newRow("onboarded") << true;
    }
    // On a first run the introduction closes, opens and closes again: three changes. When
    // onboarded it starts closed, so the first finishIntro() changes nothing and two are left.
    void introduction() {
        QFETCH(bool, onboarded);
        WizardRig rig;
        if (onboarded) rig.platform.settings->set(OnboardingView::onboardedKey, true);
        OnboardingView &view = rig.make();
        QCOMPARE(view.intro(), !onboarded);
        QSignalSpy changes(&view, &OnboardingView::introChanged);
        view.finishIntro();
        QVERIFY(!view.intro());
        view.resumeSetupStep();
        // goToStep() takes a distance, not a step number: resuming without a Scene gives 1, and 1
        // + 2 = 3.
        view.goToStep(2);
        QCOMPARE(view.step(), 3);
        view.showIntro();
        QVERIFY(view.intro());
        // Showing what already shows must not signal again, or the count below would be one
        // higher.
        view.showIntro();
        view.finishIntro();
        QCOMPARE(changes.size(), onboarded ? 2 : 3);
        QCOMPARE(view.step(), 3);
    }

    // Continue per step, and the accent: orange until the wizard has a Scene.
    void continueRule() {
        WizardRig rig;
        OnboardingView &view = rig.makeUntrusted();
        QCOMPARE(view.step(), 0);
        QVERIFY(!view.canContinueStep());
        // continueStep() has to keep the rule itself; a refused call leaves the step where it was.
        view.continueStep();
        QCOMPARE(view.step(), 0);
        rig.desk.setTrusted(true);
        rig.desk.clock().advance(1500ms); // the trust poll
        QVERIFY(view.canContinueStep());

        view.continueStep();
        QCOMPARE(view.step(), 1);
        QVERIFY(!view.canContinueStep());
        QCOMPARE(view.accent(), QColor("#D9663A"));
        // The Scene goes straight into the library, not through the wizard's capture, and the view
        // must still take it as its own and use its colour.
        QVERIFY(rig.library.add(rig.scene("Focus", "#8B5CF6")));
        QVERIFY(view.canContinueStep());
        QCOMPARE(view.accent(), QColor("#8B5CF6"));

        view.continueStep();
        QCOMPARE(view.step(), 2);
        QVERIFY(!view.canContinueStep());
        // Step 2 opens once a switch has been tried. The same call stores that the desk is
        // arranged, which a later resume reads.
        view.tryIt()->trySwitch();
        QVERIFY(view.tryIt()->switched());
        QVERIFY(view.canContinueStep());
        QVERIFY(rig.platform.settings->boolValue(OnboardingView::arrangedKey).value_or(false));

        // The remaining steps ask for nothing. Step 6 is the last and can still be continued,
        // which is how setup is finished in waysOut().
        for (int step = 3; step <= 6; ++step) {
            view.continueStep();
            QCOMPARE(view.step(), step);
            QVERIFY(view.canContinueStep());
        }
        // Back from the list: several steps at once, sliding back.
        view.features()->setOpenFeature("strip");
        // A negative distance goes back: 1 - 6 = -5 leads from step 6 to step 1. Moving away also
        // closes the feature left open.
        view.goToStep(1 - view.step());
        QCOMPARE(view.step(), 1);
        QVERIFY(!view.forward());
        QVERIFY(view.features()->openFeature().isEmpty());
    }

    // Skipping finishes setup (stored, unpaused, logged) and leaves the guide
    // alone; only "Start Using Tidewell" turns a never-stored guide on.
    void waysOut_data() {
        // An empty optional stands for a key that is not stored, which is different from one
        // stored as off. The last column counts the calls of onDone.
        QTest::addColumn<QString>("way");
        QTest::addColumn<std::optional<bool>>("guideBefore");
        QTest::addColumn<std::optional<bool>>("guideAfter");
        QTest::addColumn<int>("done");
        QTest::newRow("skip step") << "skipStep" << std::optional<bool>() << std::optional<bool>() << 0;
        QTest::newRow("skip setup") << "skipSetup" << std::optional<bool>() << std::optional<bool>() << 1;
        QTest::newRow("finish, guide never stored") << "finish" << std::optional<bool>() << std::optional(true) << 1;
        QTest::newRow("finish, guide stored off") << "finish" << std::optional(false) << std::optional(false) << 1;
    }
    void waysOut() {
        QFETCH(QString, way);
        QFETCH(std::optional<bool>, guideBefore);
        QFETCH(std::optional<bool>, guideAfter);
        QFETCH(int, done);
        WizardRig rig;
        Settings &settings = *rig.platform.settings;
        // Stored for rows that have a value, so that "never stored" really is a missing key.
        if (guideBefore) settings.set("guideOn", *guideBefore);
        // Paused beforehand, so that the check further down can see the pause lifted.
        rig.controls.setPaused(true);
        OnboardingView &view = rig.make();
        // With a Scene in the library and nothing arranged, resuming lands on step 2, the step
        // that skipStep() then skips.
        QVERIFY(rig.library.add(rig.scene("Focus")));
        view.resumeSetupStep();
        QCOMPARE(view.step(), 2);
        if (way == "skipStep") {
            // Skipping step 2 already stores the desk as arranged, lifts the pause and writes the
            // log line, but it does not call onDone: the wizard goes on to step 3.
            view.skipStep();
            QCOMPARE(view.step(), 3);
        } else if (way == "skipSetup") {
            view.skipSetup();
        } else {
            // finishSetup() marks the desk as arranged, so resuming now gives 6. Continuing from
            // that last step is "Start Using Tidewell", and the two calls together must report
            // done once.
            view.finishSetup();
            view.resumeSetupStep();
            QCOMPARE(view.step(), 6);
            view.continueStep();
        }
        QCOMPARE(rig.dones, done);
        QVERIFY(settings.boolValue(OnboardingView::arrangedKey).value_or(false));
        QVERIFY(!rig.controls.paused());
        QCOMPARE(settings.boolValue("guideOn"), guideAfter);
        // guideDone is written together with turning the guide on. That holds for the third row
        // alone: skipping leaves the guide without a value, and the fourth row had one before.
        QCOMPARE(settings.contains("guideDone"), guideAfter.has_value() && !guideBefore.has_value());
        QFile log(rig.platform.appDataDir + "/diagnostics.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Setup finished"));
    }

    // The first capture adds the wizard's Scene; the second updates it,
    // keeping its id, icon, colour and the places of other display sets.
    void captureAddsThenUpdates() {
        WizardRig rig;
        OnboardingView &view = rig.make();
        view.firstScene()->setName("  ");
        QVERIFY(!view.firstScene()->canCapture());
        // One window is enough for a preview, even while the name is blank; the saved Scene stays
        // empty until a capture.
        rig.openWindow("org.example.editor", QRectF(0, 25, 720, 875));
        QVERIFY(view.firstScene()->shownSceneValue().isValid());
        QVERIFY(!view.firstScene()->savedSceneValue().isValid());

        // Space and tab around the name are cut off, the space inside it stays.
        view.firstScene()->setName(" Deep work\t");
        view.firstScene()->setLayout("strip");
        view.firstScene()->captureFirstScene();
        QVERIFY(view.firstScene()->problem().isEmpty());
        QCOMPARE(rig.library.scenes().size(), 1);
        // A copy: changing it below does nothing to the library until update() is called.
        DeskScene first = rig.library.scenes().first();
        QCOMPARE(view.made(), first.id);
        QCOMPARE(first.name, "Deep work");
        QCOMPARE(first.icon, "briefcase");
        QCOMPARE(first.colour, "#3B82F6");
        QCOMPARE(first.layout, DeskScene::LayoutKind::strip);
        QCOMPARE(first.apps, QStringList{"org.example.editor"});
        // Places are kept per display set, and with a single screen the key is that screen's id.
        QCOMPARE(first.layouts.keys(), QStringList{WizardRig::mainUuid});
        QCOMPARE(rig.tabReads, QList<QUuid>{first.id});

        // The user gives it a colour and another display set meanwhile.
        first.colour = "#F59E0B";
        // The other set starts as a copy with one window. The second capture must bring the
        // current set to two and leave this one at one.
        first.layouts.insert("OTHER", first.layouts.value(WizardRig::mainUuid));
        QVERIFY(rig.library.update(first));
        // The second window takes the right half, from 720 to 1440, so both are on screen at the
        // next capture.
        rig.openWindow("org.example.browser", QRectF(720, 25, 720, 875));
        view.firstScene()->captureFirstScene();
        QCOMPARE(rig.library.scenes().size(), 1);
        const DeskScene second = rig.library.scenes().first();
        QCOMPARE(second.id, first.id);
        QCOMPARE(second.colour, "#F59E0B");
        QCOMPARE(second.apps, (QStringList{"org.example.editor", "org.example.browser"}));
        QCOMPARE(second.layouts.value(WizardRig::mainUuid).size(), 2);
        QCOMPARE(second.layouts.value("OTHER").size(), 1);
        // Tabs are asked for at each capture, the update included.
        QCOMPARE(rig.tabReads.size(), 2);
        QCOMPARE(view.firstScene()->savedAppCount(), 2);
    }

    // Capturing an empty desk gives a message to the user and must leave neither a Scene in the
    // library nor an id in made().
    void captureWithoutWindows() {
        WizardRig rig;
        OnboardingView &view = rig.make();
        QVERIFY(!view.firstScene()->shownSceneValue().isValid());
        view.firstScene()->captureFirstScene();
        QCOMPARE(view.firstScene()->problem(), "No windows on screen yet. Open a few apps, then capture.");
        QVERIFY(rig.library.scenes().isEmpty());
        QVERIFY(!view.made());
    }

    // The wizard's Scene deleted elsewhere: the next capture makes a new one
    // and follows it, instead of being refused as "read-only".
    void captureAfterItsSceneWasDeleted() {
        WizardRig rig;
        OnboardingView &view = rig.make();
        rig.openWindow("org.example.editor", QRectF(0, 25, 720, 875));
        view.firstScene()->captureFirstScene();
        // The id is copied out before the removal, to compare with later.
        const QUuid old = *view.made();
        rig.library.remove(old);
        view.firstScene()->captureFirstScene();
        QVERIFY2(view.firstScene()->problem().isEmpty(), qPrintable(view.firstScene()->problem()));
        QCOMPARE(rig.library.scenes().size(), 1);
        const QUuid now = rig.library.scenes().first().id;
        QVERIFY(now != old);
        QCOMPARE(view.made(), now);
        // One more capture shows that the wizard follows the new Scene: it is updated, and no
        // second one appears.
        view.firstScene()->captureFirstScene();
        QCOMPARE(rig.library.scenes().size(), 1);
        QCOMPARE(rig.library.scenes().first().id, now);
    }

    // A library of a newer version refuses every change: capture is off and
    // the only text is the library's own.
    void readOnlyLibrary() {
        // This desk serves for its data folder alone. The file has to be there before the library
        // is built on that folder.
        sim::SimDesk scratch;
        QFile file(scratch.appDataDir() + "/scenes.json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"scenes": [], "version": 99})");
        file.close();
        SceneLibrary library(scratch.appDataDir());
        QVERIFY(library.readOnly());
        WizardRig rig;
        OnboardingView::Actions none;
        // Built by hand because make() passes the rig's own library. The view is declared after
        // the library it points to, so it is destroyed first.
        OnboardingView view(rig.platform, {&rig.access, &library, &rig.engine, &rig.controls, &rig.tiler, &rig.borders},
                            none);
        // With a window open, an empty desk cannot be the reason for the refusal.
        rig.openWindow("org.example.editor", QRectF(0, 25, 720, 875));
        QVERIFY(!view.firstScene()->canCapture());
        DeskScene scene = rig.scene("Work");
        // Saving is called directly, past canCapture(), and must refuse on its own without taking
        // the Scene as made.
        QVERIFY(!view.firstScene()->saveFirstScene(scene));
        QVERIFY(!view.made());
    }

    // Tidying may be asked for again and is passed on each time. The controls start paused, to
    // show that these actions lift the pause.
    void tidyAndUndo() {
        WizardRig rig;
        rig.controls.setPaused(true);
        OnboardingView &view = rig.make();
        view.firstScene()->tidyMyDesk();
        view.firstScene()->tidyMyDesk();
        view.undo();
        QCOMPARE(rig.tidies, 2);
        QCOMPARE(rig.undos, 1);
        QVERIFY(view.firstScene()->tidied());
        QVERIFY(!rig.controls.paused());
    }

    // Three keys are the common set. A strip Scene adds three more, ending with the strip's width;
    // the other layouts add none.
    void finishKeyActions_data() {
        QTest::addColumn<std::optional<DeskScene::LayoutKind>>("layout");
        QTest::addColumn<int>("keys");
        QTest::newRow("no Scene") << std::optional<DeskScene::LayoutKind>() << 3;
        QTest::newRow("saved positions") << std::optional(DeskScene::LayoutKind::savedPositions) << 3;
        QTest::newRow("auto-tile") << std::optional(DeskScene::LayoutKind::autoTile) << 3;
        QTest::newRow("strip") << std::optional(DeskScene::LayoutKind::strip) << 6;
    }
    void finishKeyActions() {
        QFETCH(std::optional<DeskScene::LayoutKind>, layout);
        QFETCH(int, keys);
        WizardRig rig;
        if (layout) {
            DeskScene s = rig.scene("Work");
            s.layout = *layout;
            QVERIFY(rig.library.add(s));
        }
        // A key switched off keeps its place in the list and is shown as "Off", so the first three
        // entries are the same for each row.
        rig.controls.setShortcut(std::nullopt, ShortcutAction::undo);
        OnboardingView &view = rig.make();
        const QList<ShortcutAction> actions = view.finish()->finishKeyActions();
        QCOMPARE(actions.size(), keys);
        QCOMPARE(actions.mid(0, 3),
                 (QList<ShortcutAction>{ShortcutAction::scene1, ShortcutAction::switcher, ShortcutAction::undo}));
        if (keys == 6) QCOMPARE(actions.last(), ShortcutAction::stripWidth);
        const QVariantList shown = view.finish()->finishKeys();
        QCOMPARE(shown.at(0).toMap().value("key").toString(), "Ctrl+Alt+1");
        QCOMPARE(shown.at(2).toMap().value("key").toString(), "Off");
    }

    // The check line: a clash beats a heard key, which beats a missing key.
    void keyCheck_data() {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<bool>("noKey");
        QTest::addColumn<QString>("check");
        QTest::newRow("prompt") << false << false << false << "prompt";
        QTest::newRow("heard") << false << true << false << "heard";
        QTest::newRow("taken beats heard") << true << true << false << "taken";
        QTest::newRow("no key") << false << false << true << "none";
    }
    void keyCheck() {
        QFETCH(bool, held);
        QFETCH(bool, heard);
        QFETCH(bool, noKey);
        QFETCH(QString, check);
        WizardRig rig;
        // This has to be the cheat sheet's own key, shown as "Ctrl+Alt+/" at the end, or holding
        // it elsewhere would not clash with it.
        const Shortcut slash{44, carbon::controlKey | carbon::optionKey};
        if (noKey) rig.controls.setShortcut(std::nullopt, ShortcutAction::cheatSheet);
        // Registers the keys on the desk, so that the press below has something to fire.
        rig.controls.apply();
        OnboardingView &view = rig.make();
        // From here the step listens for the key. Showing it also asks for the hint, once.
        view.finishShown(true);
        QCOMPARE(rig.hints, 1);
        if (heard) QVERIFY(rig.desk.pressHotKey(hotKeyId(ShortcutAction::cheatSheet)));
        rig.desk.clock().runUntilIdle();
        if (held) {
            // The key is taken after it was heard, so that "taken beats heard" has both at the
            // same time. The second apply() registers again and runs into the clash.
            rig.desk.holdElsewhere(quint32(slash.keyCode), quint32(slash.modifiers));
            rig.controls.apply();
        }
        QCOMPARE(view.finish()->keyCheck(), check);
        QCOMPARE(view.finish()->cheatSheetKey(), noKey ? QString() : QString("Ctrl+Alt+/"));
    }

    // The cheat sheet fired last before the step showed: pressing it again on
    // the step still counts.
    void keyCheckHearsTheSameKeyAgain() {
        // Both presses leave the same value in lastFired(), so a check that waits for that value
        // to change would miss the second one.
        WizardRig rig;
        rig.controls.apply();
        OnboardingView &view = rig.make();
        QVERIFY(rig.desk.pressHotKey(hotKeyId(ShortcutAction::cheatSheet)));
        rig.desk.clock().runUntilIdle();
        QCOMPARE(rig.controls.lastFired(), ShortcutAction::cheatSheet);
        QCOMPARE(view.finish()->keyCheck(), "prompt"); // not heard while the step was not shown
        view.finishShown(true);
        QVERIFY(rig.desk.pressHotKey(hotKeyId(ShortcutAction::cheatSheet)));
        rig.desk.clock().runUntilIdle();
        QCOMPARE(view.finish()->keyCheck(), "heard");
    }

    // The choices write the controllers; values the wizard does not offer
    // select nothing; a limit below one is "All".
    void choices() {
        // Each choice is tried in both directions: an index set in the wizard must reach the
        // controller, and a value set on the controller must show as the right index, or as -1
        // when it is not offered.
        WizardRig rig;
        OnboardingView &view = rig.make();
        view.makeItYours()->setPrefixIndex(1);
        QCOMPARE(rig.controls.prefix(), ShortcutPrefix::optionCommand);
        rig.borders.setStyle(Borders::Style::all);
        QCOMPARE(view.makeItYours()->borderIndex(), -1);
        view.makeItYours()->setBorderIndex(2);
        QCOMPARE(rig.borders.style(), Borders::Style::glow);
        rig.tiler.setKind(TileKind::threeColumns);
        QCOMPARE(view.makeItYours()->tileKindIndex(), -1);
        view.makeItYours()->setTileKindIndex(3);
        QCOMPARE(rig.tiler.kind(), TileKind::mainSide);
        view.makeItYours()->setPerScreenIndex(0);
        QCOMPARE(rig.tiler.windowsPerScreen(), 0);
        QCOMPARE(view.makeItYours()->perScreenIndex(), 0);
        // Seven windows is a valid limit for the tiler but not one of the wizard's choices, so the
        // index is -1 and not the nearest choice.
        rig.tiler.setWindowsPerScreen(7);
        QCOMPARE(view.makeItYours()->perScreenIndex(), -1);
        view.makeItYours()->setPerScreenIndex(2);
        QCOMPARE(view.makeItYours()->perScreenLimit(), 2);
    }

    // The hint is 270 by 74, centred on the icon with a gap of 2. For the first row the icon's
    // centre is 720, so x is 720 - 135 = 585, y is 24 + 2 = 26, and the tip, counted from the
    // hint's left edge, is at 720 - 585 = 135.
    void hintPlacement_data() {
        QTest::addColumn<QRectF>("icon");
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<double>("tipX");
        QTest::addColumn<bool>("below");
        QTest::addColumn<QRectF>("clear");
        const QRectF screen(0, 0, 1440, 900);
        QTest::newRow("middle") << QRectF(700, 0, 40, 24) << screen << QRectF(585, 26, 270, 74) << 135.0 << true
                                << QRectF();
        // Centred it would end at 1420 + 135 = 1555. The margin of 8 holds it at 1440 - 8 - 270 =
        // 1162, and the tip moves to 1420 - 1162 = 258 to stay on the icon.
        QTest::newRow("right end") << QRectF(1400, 0, 40, 24) << screen << QRectF(1162, 26, 270, 74) << 258.0 << true
                                   << QRectF();
        // The same at the other side: x would be 20 - 135 = -115, so it becomes 8 and the tip 20 -
        // 8 = 12.
        QTest::newRow("left end") << QRectF(0, 0, 40, 24) << screen << QRectF(8, 26, 270, 74) << 12.0 << true
                                  << QRectF();
        // 270 and two margins of 8 do not fit into 280. The right one is kept, so x is 280 - 8 -
        // 270 = 2 and the tip 120 - 2 = 118.
        QTest::newRow("too narrow: the right margin wins")
            << QRectF(100, 0, 40, 24) << QRectF(0, 0, 280, 600) << QRectF(2, 26, 270, 74) << 118.0 << true << QRectF();
        // Above an icon at the bottom, y is 876 - 2 - 74 = 800 and below is false.
        QTest::newRow("tray at the bottom")
            << QRectF(700, 876, 40, 24) << screen << QRectF(585, 800, 270, 74) << 135.0 << false << QRectF();
        // Mended: beside a window's buttons (a small screen, a bottom tray),
        // it slides off them, into its margin if need be, its arrow still
        // on the icon; where it cannot, it covers them as little as it can.
        const QRectF small(0, 0, 1024, 570), icon(1000, 572, 24, 24);
        // The margin alone would give x = 1024 - 8 - 270 = 746, but the buttons reach to 30 + 720
        // = 750 and overlap in height. It slides to 750, 4 into the margin, and the tip becomes
        // 1012 - 750 = 262.
        QTest::newRow("off the buttons") << icon << small << QRectF(750, 496, 270, 74) << 262.0 << false
                                         << QRectF(30, 474, 720, 34);
        // Clearing these buttons would take x = 920. It stops at 754, where 754 + 270 = 1024
        // touches the screen's edge.
        QTest::newRow("as little over them as it can")
            << icon << small << QRectF(754, 496, 270, 74) << 258.0 << false << QRectF(100, 474, 820, 34);
        // These end at a height of 300, well above the hint at 496, so the usual 746 stands.
        QTest::newRow("buttons elsewhere")
            << icon << small << QRectF(746, 496, 270, 74) << 266.0 << false << QRectF(0, 0, 500, 300);
    }

    void hintPlacement() {
        QFETCH(QRectF, icon);
        QFETCH(QRectF, visible);
        QFETCH(QRectF, frame);
        QFETCH(double, tipX);
        QFETCH(bool, below);
        QFETCH(QRectF, clear);
        // An empty rectangle in a row means there are no buttons to keep clear of, and is passed
        // on as no value.
        const HintPlacement at =
            MenuBarHint::placement(icon, visible, clear.isNull() ? std::nullopt : std::optional<QRectF>(clear));
        QCOMPARE(at.frame, frame);
        QCOMPARE(at.tipX, tipX);
        QCOMPARE(at.below, below);
    }

    // One hint at a time, gone 7 s after it showed; with a tray that does
    // not tell where its icon is, it points where the panel drops (under the
    // pointer); with no tray, there is none.
    void hintExpires() {
        sim::SimDesk desk;
        desk.setScreens({Screen{1, "MAIN", QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 900), false}});
        MenuBarHint hint(desk.platform());
        std::optional<QRect> icon = QRect(700, 0, 40, 24);
        // Taken by reference, so that clearing the icon later changes what the tray tells.
        hint.iconGeometry = [&icon] { return icon; };
        hint.show();
        QVERIFY(hint.showing());
        Panel *first = hint.panel();
        QCOMPARE(first->frame(), QRectF(585, 26, 270, 74));
        QCOMPARE(first->level(), panellevel::statusBar);
        QVERIFY(first->isShown());
        // 5 s here and 2 s below make 7 s from the first show(). Had the second show() renewed the
        // hint, it would last until 12 s and the check would fail.
        desk.clock().advance(5s);
        hint.show(); // not renewed
        QCOMPARE(hint.panel(), first);
        desk.clock().advance(2s);
        QVERIFY(!hint.showing());

        icon.reset();
        // Without an icon the hint hangs from the pointer as from an icon of 1 by 1: its centre is
        // 300.5, so x is 165.5, and y is 400 + 1 + 2 = 403.
        desk.setPointer(QPointF(300, 400));
        hint.show();
        QVERIFY(hint.showing());
        QCOMPARE(hint.panel()->frame().topLeft(), QPointF(300 - 135 + 0.5, 403));
        QCOMPARE(hint.panel()->contentUrl(), QUrl("qrc:/tidewell/onboarding/MenuBarHint.qml"));
        desk.clock().advance(7s);
        QVERIFY(!hint.showing());

        // Mended: with no tray there is nothing to point at.
        hint.trayShown = [] { return false; };
        // The last hint has expired by now, so this call would have to open a new one.
        hint.show();
        QVERIFY(!hint.showing());
    }

    // The new copy runs as this one was told to; what this one was asked to
    // do once is not asked again.
    void relaunchArguments_data() {
        // The new copy's arguments start with "--after" and the number handed in; the options that
        // are kept follow in their old order.
        QTest::addColumn<QStringList>("original");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QStringList{} << QStringList{"--after", "77"};
        QTest::newRow("how it runs goes on")
            << QStringList{"--display", ":3", "--auto-tile", "--strip"}
            << QStringList{"--after", "77", "--display", ":3", "--auto-tile", "--strip"};
        // Both spellings go: "--after 12" together with its value, and "--after=13" as one
        // argument. "--display" is kept in either spelling.
        QTest::newRow("an earlier relaunch's wait is dropped")
            << QStringList{"--after", "12", "--no-auto-tile", "--after=13", "--display=:4"}
            << QStringList{"--after", "77", "--no-auto-tile", "--display=:4"};
        // What follows "--" is not an option any more, so this "--auto-tile" is dropped although
        // the same word before it would be kept.
        QTest::newRow("once-only requests are dropped")
            << QStringList{"--new-scene", "/home/me/Work.tidewell", "tidewell://switch?name=Work", "--strip", "--",
                           "--auto-tile"}
            << QStringList{"--after", "77", "--strip"};
    }
    void relaunchArguments() {
        QFETCH(QStringList, original);
        QFETCH(QStringList, expected);
        QCOMPARE(tw::relaunchArguments(77, original), expected);
    }

    // The new copy is a process of its own that gets them: a stand-in
    // program writes down what it was started with.
    void relaunchPassesTheArgumentsOn() {
        QTemporaryDir dir;
        const QString program = dir.filePath("tidewell");
        const QString written = dir.filePath("arguments");
        {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Writes one argument per line to a temporary file and then renames it, so the test
            // below sees either no file or the whole list.
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" " +
                         QFile::encodeName(written) + "\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        int quits = 0;
        // The start function is the real one here and returns without waiting for the program to
        // end; quitting is only counted, or the test would end itself.
        const Relauncher relauncher{
            program, 4242, [](const QString &p, const QStringList &a) { return QProcess::startDetached(p, a); },
            [&] { ++quits; }, QStringList{"--display", ":5", "--auto-tile", "--strip"}};
        // An empty text means the start worked, and this copy is then told to quit once.
        QCOMPARE(relauncher.relaunch(), QString());
        QCOMPARE(quits, 1);
        QByteArray got;
        // The script runs in real time, which the simulated clock cannot move, so the file is
        // looked for again and again for up to 10 s.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QFile f(written);
                return f.open(QIODevice::ReadOnly) && !(got = f.readAll()).isEmpty();
            },
            10000));
        QCOMPARE(QString::fromUtf8(got).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"--after", "4242", "--display", ":5", "--auto-tile", "--strip"}));
    }

    // A choice is stored at once and asked about; "Reopen" ends this copy only
    // once the new one started.
    void languageMenu() {
        WizardRig rig;
        Settings &settings = *rig.platform.settings;
        // A language list by itself is not a choice made in the menu; that needs languageChosen as
        // well, which is not stored here.
        settings.set("AppleLanguages", SettingValue(QStringList{"fr-FR"})); // the desk's own list
        int quits = 0;
        // Taken by reference by the start function: starting fails until this is set to true
        // further down.
        bool starts = false;
        Relauncher relauncher{"/usr/bin/tidewell", 77, [&](const QString &, const QStringList &) { return starts; },
                              [&] { ++quits; }};
        LanguageMenu menu(settings, relauncher);
        QCOMPARE(menu.chosen(), QString()); // "Same as the desk", not "Français"
        QVERIFY(!menu.asking());
        QCOMPARE(menu.languages().size(), 5);

        menu.choose("en");
        QCOMPARE(settings.textList("AppleLanguages"), QStringList{"en"});
        QCOMPARE(settings.boolValue("languageChosen"), true);
        QVERIFY(menu.asking());
        QCOMPARE(menu.question(), "Reopen Tidewell in English?");
        // The start fails, so this copy must keep running. The question goes away, a note takes
        // its place, and the choice stays stored, as a second menu on the same settings shows.
        menu.reopen();
        QVERIFY(!menu.asking());
        QCOMPARE(quits, 0);
        QVERIFY(menu.note().contains("next time"));
        QCOMPARE(LanguageMenu(settings, relauncher).chosen(), "en");

        // An empty choice removes both keys instead of storing an empty list, so nothing of the
        // menu's own stands over the desk's language.
        menu.choose("");
        QVERIFY(!settings.contains("AppleLanguages"));
        QVERIFY(!settings.contains("languageChosen"));
        QCOMPARE(menu.question(), "Reopen Tidewell in the desk's language?");
        starts = true;
        // A new menu has no note from the failed attempt, so the empty note at the end belongs to
        // this reopening.
        LanguageMenu again(settings, relauncher);
        again.choose("de");
        again.reopen();
        QCOMPARE(quits, 1);
        QVERIFY(again.note().isEmpty());
    }
};

} // namespace tw

QTEST_MAIN(tw::TestOnboarding)
#include "tst_onboarding.moc"
