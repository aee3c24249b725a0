// The panel's view model on the simulated desk: what is on, the page, the
// tint, the now card, the notices, the digit keys, the pages' rows and the
// getting-started texts.

#include "../platform/NewerSettings.h"
#include "PanelFixture.h"
#include "input/ShortcutModel.h"
#include "platform/HotKeys.h"
#include "platform/sim/SimPanels.h"
#include "tiling/AppRule.h"
#include "ui/design/Colour.h"

using namespace tw;
using namespace tw::test;

Q_DECLARE_METATYPE(tw::Shortcut)

namespace {

const Shortcut commandU{32, 0x100};

QStringList sceneNames(const QVariantList &list) {
    QStringList names;
    for (const QVariant &v : list)
        names << v.toMap().value("name").toString();
    return names;
}

QStringList noticeKinds(const QVariantList &list) {
    QStringList kinds;
    for (const QVariant &v : list)
        kinds << v.toMap().value("kind").toString();
    return kinds;
}

} // namespace

class TestPanelModel : public QObject {
    Q_OBJECT

private slots:
    // What is on, the page chosen when the panel opens, and the tint.
    // A settings change that cannot be written shows as a Scenes problem does.
    void settingsThatCannotBeSavedAreShown() {
        PanelFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        QVERIFY(test::writeNewerSettings(path));
        Settings stored(path);
        PanelModel panel(PanelControllers{&f.accessibility, &f.library, f.switcher.get(), f.controls.get(), &f.engine,
                                          &f.tiler, &f.stripTiler, &f.modes, &f.dimmer, &stored, &f.updater},
                         {});
        QVERIFY(!noticeKinds(panel.notices()).contains("settings"));
        QSignalSpy changed(&panel, &PanelModel::changed);
        stored.set("autoTile", true);
        QVERIFY(!changed.isEmpty());
        const QStringList kinds = noticeKinds(panel.notices());
        QVERIFY(kinds.contains("settings"));
        QCOMPARE(panel.notices()[kinds.indexOf("settings")].toMap().value("detail").toString(),
                 QString("Settings are not saved: the file was saved by a newer version of Tidewell."));
    }

    void whatIsOn_data() {
        QTest::addColumn<bool>("scene");
        QTest::addColumn<bool>("deleteScene");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<bool>("autoTile");
        QTest::addColumn<int>("screenMode"); // -1 none, 0 focus mode, 1 clean space
        QTest::addColumn<bool>("dimmer");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("tint");
        QTest::newRow("Scene and strip: the Scene") << true << false << true << false << -1 << true << "scene"
                                                    << ""
                                                    << "scenes"
                                                    << "#3366CC";
        QTest::newRow("strip and auto-tile: the strip") << false << false << true << true << -1 << false << "strip"
                                                        << ""
                                                        << "strip"
                                                        << "#EC4899";
        QTest::newRow("auto-tile") << false << false << false << true << -1 << false << "autoTile"
                                   << ""
                                   << "autoTile"
                                   << "#10B981";
        QTest::newRow("clean space and dimmer: clean space") << false << false << false << false << 1 << true << ""
                                                             << "cleanSpace"
                                                             << "focus"
                                                             << "#8B5CF6";
        QTest::newRow("focus mode") << false << false << false << false << 0 << false << ""
                                    << "focusMode"
                                    << "focus"
                                    << "#8B5CF6";
        QTest::newRow("dimmer alone: No peek") << false << false << false << false << -1 << true << ""
                                               << "noPeek"
                                               << "focus"
                                               << "#8B5CF6";
        QTest::newRow("deleted current Scene falls through to the strip")
            << true << true << true << false << -1 << false << "strip"
            << ""
            << "strip"
            << "#EC4899";
        QTest::newRow("nothing") << false << false << false << false << -1 << false << ""
                                 << ""
                                 << ""
                                 << "#D9663A";
    }
    void whatIsOn() {
        QFETCH(bool, scene);
        QFETCH(bool, deleteScene);
        QFETCH(bool, strip);
        QFETCH(bool, autoTile);
        QFETCH(int, screenMode);
        QFETCH(bool, dimmer);
        PanelFixture f;
        if (scene) {
            f.app("org.ex.Term", {{50, 60, 400, 300}});
            DeskScene s = f.scene("Work", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
            s.colour = "#3366CC";
            f.library.update(s);
            f.makeCurrent(s);
            if (deleteScene) f.library.remove(s.id);
        }
        if (strip) f.stripTiler.setOn(true);
        if (autoTile) f.tiler.setIsOn(true);
        if (screenMode >= 0) {
            f.focusedWindow();
            f.modes.toggle(screenMode == 1);
        }
        if (dimmer) f.dimmer.setIsOn(true);
        f.settle();
        QTEST(f.panel->activeModeText(), "mode");
        QTEST(f.panel->focusModeText(), "focus");
        f.panel->setPage("focus");
        f.panel->choosePage();
        QTEST(f.panel->page(), "page");
        QTEST(f.panel->tint().name().toUpper(), "tint");
        QCOMPARE(f.panel->home(), f.panel->activeModeText().isEmpty() && f.panel->focusModeText().isEmpty());
    }

    // Title, Stop label and Stop's action by what is on; Stop goes home.
    void nowCard_data() {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stopLabel");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Scene") << "scene"
                               << "Now"
                               << "Work"
                               << "Leave Work" << QStringList{"leave"};
        QTest::newRow("strip") << "strip"
                               << "Tidewell"
                               << "Strip is on"
                               << "Stop the strip" << QStringList{"stripDesk 0"};
        QTest::newRow("auto-tile") << "autoTile"
                                   << "Tidewell"
                                   << "Auto-tile is on"
                                   << "Stop auto-tile" << QStringList{"autoTile 0"};
        QTest::newRow("focus mode") << "focusMode"
                                    << "Tidewell"
                                    << "Focus mode is on"
                                    << "Stop Focus mode" << QStringList{"screenMode 0"};
        QTest::newRow("clean space") << "cleanSpace"
                                     << "Tidewell"
                                     << "Clean Space is on"
                                     << "Stop Clean Space" << QStringList{"screenMode 1"};
        QTest::newRow("No peek: the dimmer goes off, no closure") << "noPeek"
                                                                  << "Tidewell"
                                                                  << "No peek is on"
                                                                  << "Stop No peek" << QStringList{};
        QTest::newRow("nothing") << ""
                                 << "Tidewell"
                                 << "Nothing on"
                                 << "" << QStringList{};
    }
    void nowCard() {
        QFETCH(QString, on);
        PanelFixture f;
        if (on == "scene") {
            f.app("org.ex.Term", {{50, 60, 400, 300}});
            f.makeCurrent(f.scene("Work", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}}));
        } else if (on == "strip") {
            f.stripTiler.setOn(true);
        } else if (on == "autoTile") {
            f.tiler.setIsOn(true);
        } else if (on == "focusMode" || on == "cleanSpace") {
            f.focusedWindow();
            f.modes.toggle(on == "cleanSpace");
        } else if (on == "noPeek") {
            f.dimmer.setIsOn(true);
        }
        f.settle();
        QTEST(f.panel->caption(), "caption");
        QTEST(f.panel->statusTitle(), "title");
        QTEST(f.panel->stopLabel(), "stopLabel");
        f.panel->showPage("strip");
        f.calls.clear();
        f.panel->stopActive();
        QTEST(f.calls, "calls");
        QCOMPARE(f.panel->page(), QString());
        if (on == "noPeek") QVERIFY(!f.dimmer.isOn());
    }

    void pauseFlipsTheSwitchAndTheCaption() {
        PanelFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.makeCurrent(f.scene("Work", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}}));
        f.panel->togglePause();
        QVERIFY(f.controls->paused());
        QCOMPARE(f.desk.settings()->boolValue("paused"), std::optional<bool>(true));
        QCOMPARE(f.panel->caption(), QString("Paused"));
        QCOMPARE(f.panel->statusTitle(), QString("Work"));
        QVERIFY(!f.panel->pageEnabled());
        f.panel->togglePause();
        QVERIFY(!f.controls->paused());
        QCOMPARE(f.panel->caption(), QString("Now"));
    }

    // Every notice at once, in order; each needs its condition.
    void noticeOrderAndConditions() {
        PanelFixture f({"com.knollsoft.Rectangle", "com.crowdcafe.windowmagnet"});
        QCOMPARE(noticeKinds(f.panel->notices()), QStringList{"rivals"});
        QCOMPARE(f.panel->notices().first().toMap().value("detail").toString(),
                 QString("Rectangle and Magnet is also arranging windows"));

        f.desk.settings()->set("arranged", false);
        // A Scene whose window refuses to move: the arrangement fails.
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.desk.window(f.windowsOf("org.ex.Term").first()).ignoresMoves = true;
        const DeskScene s = f.scene("Work", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        f.makeCurrent(s);
        QVERIFY(f.switcher->arrangementProblem());
        f.switcher->report("Couldn't open Mail.");
        f.panel->setMemoryProblem(QString("2 windows couldn't go back."));
        f.panel->setLayoutPaused(QString("Tidewell is paused."));
        f.updater.noteUpdate(false, "2.1");
        QCOMPARE(noticeKinds(f.panel->notices()),
                 (QStringList{"setup", "rivals", "arrangement", "switch", "memory", "paused", "update"}));
        const QVariantMap arrangement = f.panel->notices()[2].toMap();
        QCOMPARE(arrangement.value("title").toString(), QString("Window arrangement failed"));
        QCOMPARE(arrangement.value("actionTitle").toString(), QString("Retry"));
        QVERIFY(arrangement.value("closable").toBool());
        QCOMPARE(f.panel->notices().last().toMap().value("detail").toString(),
                 QString("Tidewell 2.1 is ready to install."));

        // Retry re-arranges the current Scene; closing clears the problem.
        f.calls.clear();
        f.panel->noticeAction("arrangement");
        QCOMPARE(f.calls, QStringList{"restore Work"});
        // While paused the row is disabled and does nothing.
        f.controls->setPaused(true);
        QVERIFY(!f.panel->notices()[2].toMap().value("enabled").toBool());
        f.calls.clear();
        f.panel->noticeAction("arrangement");
        QVERIFY(f.calls.isEmpty());
        f.controls->setPaused(false);
        f.panel->noticeDismiss("arrangement");
        QVERIFY(!f.switcher->arrangementProblem());
        f.panel->noticeDismiss("update");
        QVERIFY(!f.updater.availableVersion());
        // Setup's button closes the panel first.
        f.calls.clear();
        f.panel->noticeAction("setup");
        QCOMPARE(f.calls, (QStringList{"dismiss", "showWelcome"}));
    }

    // A key the desk refused at start shows in the panel, naming the window
    // manager where the running desk is known to hold it.
    void takenKeysNotice_data() {
        QTest::addColumn<QStringList>("desk");
        QTest::addColumn<QList<Shortcut>>("held");
        QTest::addColumn<QString>("detail");
        const qint64 ctlAlt = carbon::controlKey | carbon::optionKey;
        QTest::newRow("none") << QStringList{} << QList<Shortcut>{} << QString();
        QTest::newRow("one, by an unknown client") << QStringList{"openbox"} << QList<Shortcut>{{6, ctlAlt}}
                                                   << "Ctrl+Alt+Z is taken by another app; pick another key.";
        QTest::newRow("one the window manager holds, chosen for Undo")
            << QStringList{"XFCE"} << QList<Shortcut>{{37, ctlAlt}}
            << "Ctrl+Alt+L is taken by the window manager; pick another key.";
        QTest::newRow("two") << QStringList{} << QList<Shortcut>{{6, ctlAlt}, {44, ctlAlt}}
                             << "Ctrl+Alt+Z and Ctrl+Alt+/ are taken by other apps; pick other keys.";
    }
    void takenKeysNotice() {
        QFETCH(QStringList, desk);
        QFETCH(QList<Shortcut>, held);
        QFETCH(QString, detail);
        PanelFixture f;
        f.controls->desk = desk;
        for (const Shortcut &key : held)
            f.desk.holdElsewhere(key.keyCode, key.modifiers);
        if (!held.isEmpty() && held[0].keyCode == 37) f.controls->setShortcut(held[0], ShortcutAction::undo);
        for (ShortcutAction a : allShortcutActions())
            f.controls->actions[a] = [] {};
        f.controls->apply();
        const QStringList kinds = noticeKinds(f.panel->notices());
        QCOMPARE(kinds.contains("keys"), !detail.isEmpty());
        if (detail.isEmpty()) return;
        const QVariantMap row = f.panel->notices()[kinds.indexOf("keys")].toMap();
        QCOMPARE(row.value("detail").toString(), detail);
        QCOMPARE(row.value("actionTitle").toString(), QString("Open Shortcuts…"));
        f.panel->noticeAction("keys");
        QCOMPARE(f.calls, (QStringList{"dismiss", "openShortcuts"}));
    }

    // Digits 1-9 go to the first nine active Scenes; archived ones never count.
    void digitKeys() {
        PanelFixture f;
        DeskScene archived = f.scene("Archived", {});
        archived.archived = true;
        f.library.update(archived);
        for (int i = 1; i <= 12; ++i)
            f.scene(QString("S%1").arg(i), {});
        QVERIFY(f.panel->pressDigit(1));
        QCOMPARE(f.calls, (QStringList{"dismiss", "switchTo S1"}));
        f.calls.clear();
        QVERIFY(f.panel->pressDigit(9));
        QCOMPARE(f.calls.last(), QString("switchTo S9"));
        QVERIFY(!f.panel->pressDigit(10));
        // Paused or switching: the whole page area and the digits are off.
        f.calls.clear();
        f.controls->setPaused(true);
        QVERIFY(!f.panel->pressDigit(1));
        f.controls->setPaused(false);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.switcher->requestSwitch(f.scene("Slow", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}}));
        QVERIFY(f.switcher->switching());
        QVERIFY(!f.panel->pageEnabled());
        QVERIFY(!f.panel->pressDigit(1));
        QVERIFY(f.calls.isEmpty());
        f.settle(30s);
        QVERIFY(f.panel->pageEnabled());
    }

    void digitWithTooFewScenes() {
        PanelFixture f;
        for (int i = 1; i <= 3; ++i)
            f.scene(QString("S%1").arg(i), {});
        QVERIFY(!f.panel->pressDigit(4));
        QVERIFY(f.calls.isEmpty());
    }

    // The list leaves the current Scene out; labels keep their positions.
    void scenesPageList() {
        PanelFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        QList<DeskScene> scenes;
        for (int i = 1; i <= 10; ++i)
            scenes << f.scene(QString("S%1").arg(i), {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        QCOMPARE(f.panel->listedScenes().size(), 10);
        QCOMPARE(f.panel->listCap(), 7);
        QCOMPARE(f.panel->listedScenes()[0].toMap().value("shortcut").toString(), QString("Ctrl+Alt+1"));
        QCOMPARE(f.panel->listedScenes()[9].toMap().value("shortcut").toString(), QString());
        f.makeCurrent(scenes[2]);
        QCOMPARE(f.panel->listCap(), 4);
        QCOMPARE(f.panel->currentSceneValue().toMap().value("shortcut").toString(), QString("Ctrl+Alt+3"));
        const QVariantList listed = f.panel->listedScenes();
        QCOMPARE(listed.size(), 9);
        QCOMPARE(listed[2].toMap().value("name").toString(), QString("S4"));
        QCOMPARE(listed[2].toMap().value("shortcut").toString(), QString("Ctrl+Alt+4"));
        QCOMPARE(listed[2].toMap().value("summary").toString(), QString("Saved positions · 1 app"));
        f.panel->switchAndDismiss(listed[0].toMap().value("id").toString());
        QCOMPARE(f.calls.mid(f.calls.size() - 2), (QStringList{"dismiss", "switchTo S1"}));
        f.calls.clear();
        f.panel->rearrange();
        QCOMPARE(f.calls, QStringList{"restore S3"});
    }

    // The home card previews two Scenes with saved places, else two templates.
    void previewScenes() {
        PanelFixture f;
        const QString firstTemplate = DeskScene::templates()[0].name;
        QCOMPARE(sceneNames(f.panel->previewScenes()).value(0), firstTemplate);
        for (const char *name : {"A", "B"}) {
            DeskScene s = f.scene(name, {});
            s.layouts.clear();
            f.library.update(s);
        }
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.scene("C", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        QCOMPARE(sceneNames(f.panel->previewScenes()).value(0), firstTemplate);
        f.scene("D", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        QCOMPARE(sceneNames(f.panel->previewScenes()), (QStringList{"C", "D"}));
    }

    // Undo: enabled once there is a step and no switch runs; its help text
    // names the user's key.
    void undoButton_data() {
        QTest::addColumn<int>("key"); // 0 default, 1 custom, 2 cleared
        QTest::addColumn<QString>("help");
        QTest::newRow("default") << 0 << "Undo Layout (Ctrl+Alt+Z)";
        QTest::newRow("custom") << 1 << "Undo Layout (Super+U)";
        QTest::newRow("cleared") << 2 << "Undo Layout";
    }
    void undoButton() {
        QFETCH(int, key);
        PanelFixture f;
        if (key == 1) f.controls->setShortcut(commandU, ShortcutAction::undo);
        if (key == 2) f.controls->setShortcut(std::nullopt, ShortcutAction::undo);
        QTEST(f.panel->undoHelp(), "help");
        QVERIFY(!f.panel->undoEnabled());
        f.panel->undo();
        QVERIFY(f.calls.isEmpty());
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.makeCurrent(f.scene("Work", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}}));
        QVERIFY(f.panel->undoEnabled());
        f.panel->undo();
        QCOMPARE(f.calls.last(), QString("undo"));
    }

    // The guide's texts follow the user's keys and prefix.
    void guideTexts_data() {
        QTest::addColumn<int>("change"); // 0 none, 1 scene1 custom, 2 scene1 cleared, 3 prefix, 4 undo cleared
        QTest::addColumn<QString>("switchDetail");
        QTest::addColumn<QString>("undoDetail");
        QTest::newRow("default keys") << 0 << "Press Ctrl+Alt+1, or open Scenes below and choose one."
                                      << "Press Ctrl+Alt+Z right after a switch and every window goes back.";
        QTest::newRow("a recorded key") << 1 << "Press Super+U, or open Scenes below and choose one."
                                        << "Press Ctrl+Alt+Z right after a switch and every window goes back.";
        QTest::newRow("scene1 cleared") << 2 << "Open Scenes below and choose one."
                                        << "Press Ctrl+Alt+Z right after a switch and every window goes back.";
        QTest::newRow("another prefix") << 3 << "Press Alt+Super+1, or open Scenes below and choose one."
                                        << "Press Alt+Super+Z right after a switch and every window goes back.";
        QTest::newRow("undo cleared") << 4 << "Press Ctrl+Alt+1, or open Scenes below and choose one."
                                      << "Choose Undo in this panel right after a switch and every window goes back.";
    }
    void guideTexts() {
        QFETCH(int, change);
        PanelFixture f;
        if (change == 1) f.controls->setShortcut(commandU, ShortcutAction::scene1);
        if (change == 2) f.controls->setShortcut(std::nullopt, ShortcutAction::scene1);
        if (change == 3) f.controls->setPrefix(ShortcutPrefix::optionCommand);
        if (change == 4) f.controls->setShortcut(std::nullopt, ShortcutAction::undo);
        QTEST(f.panel->guideStepText(GuideStep::switchScene).second, "switchDetail");
        QTEST(f.panel->guideStepText(GuideStep::undo).second, "undoDetail");
    }

    // The card reads the stored steps, ignoring empty, unknown and repeated names.
    void guideFromStoredSteps_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariantList>("dots");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("step");
        QTest::newRow("nothing done") << "" << QVariantList{false, false, false, false, false} << "0 of 5 done"
                                      << "secondScene";
        QTest::newRow("empty and unknown pieces")
            << "secondScene,,sideways,undo" << QVariantList{true, false, false, true, false} << "2 of 5 done"
            << "switchScene";
        QTest::newRow("names are exact") << "SecondScene, switchScene"
                                         << QVariantList{false, false, false, false, false} << "0 of 5 done"
                                         << "secondScene";
        QTest::newRow("repeats count once")
            << "remember,remember,secondScene" << QVariantList{true, false, true, false, false} << "2 of 5 done"
            << "switchScene";
        QTest::newRow("all five in any order") << "monitor,undo,remember,switchScene,secondScene"
                                               << QVariantList{true, true, true, true, true} << "5 of 5 done"
                                               << "";
    }
    void guideFromStoredSteps() {
        QFETCH(QString, stored);
        PanelFixture f;
        resetGuide(*f.desk.settings());
        f.desk.settings()->set("guideDone", stored);
        const QVariantMap guide = f.panel->guide();
        QTEST(guide.value("dots").toList(), "dots");
        QTEST(guide.value("doneLabel").toString(), "label");
        QTEST(guide.value("step").toString(), "step");
    }

    // Skip walks the steps; two active Scenes mark the first; Hide keeps progress.
    void guideProgress() {
        PanelFixture f;
        resetGuide(*f.desk.settings());
        QVERIFY(f.panel->guideOn());
        QCOMPARE(f.panel->guide().value("step").toString(), QString("secondScene"));
        f.scene("A", {});
        f.panel->guideSceneCount();
        QCOMPARE(f.panel->guide().value("step").toString(), QString("secondScene"));
        f.scene("B", {});
        f.panel->guideSceneCount();
        QCOMPARE(f.panel->guide().value("step").toString(), QString("switchScene"));
        QCOMPARE(f.panel->guide().value("doneLabel").toString(), QString("1 of 5 done"));
        for (int i = 0; i < 4; ++i)
            f.panel->guideSkip();
        QVERIFY(f.panel->guide().value("allDone").toBool());
        QCOMPARE(f.panel->guide().value("header").toString(), QString("All done"));
        QCOMPARE(f.panel->guide().value("dots").toList(), (QVariantList{true, true, true, true, true}));
        f.panel->guideHide();
        QVERIFY(!f.panel->guideOn());
        QCOMPARE(f.desk.settings()->text("guideDone").value_or(""),
                 QString("secondScene,switchScene,remember,undo,monitor"));
    }

    // The strip and auto-tile switches leave a current Scene first; the
    // switches read on only for the desk without a Scene.
    void modeSwitchesLeaveTheScene() {
        PanelFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.makeCurrent(f.scene("Work", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}}));
        f.stripTiler.setOn(true);
        f.tiler.setIsOn(true);
        QVERIFY(!f.panel->stripSwitch());
        QVERIFY(!f.panel->keepTiled());
        f.calls.clear();
        f.panel->setStrip(true);
        f.panel->setAutoTile(true);
        f.panel->lineUpDesk("rows");
        QCOMPARE(f.calls, (QStringList{"leave", "stripDesk 1", "leave", "autoTile 1", "leave", "tidy rows"}));
        f.switcher->leave();
        QVERIFY(f.panel->stripSwitch());
        f.calls.clear();
        f.panel->setStrip(false);
        QCOMPARE(f.calls, QStringList{"stripDesk 0"});
    }

    void layoutTileSelection() {
        PanelFixture f;
        f.tiler.setKind(TileKind::columns);
        QCOMPARE(f.panel->selectedKind(), QString());
        f.tiler.setIsOn(true);
        QCOMPARE(f.panel->selectedKind(), QString("columns"));
        f.tiler.setKind(TileKind::mainTop);
        QCOMPARE(f.panel->selectedKind(), QString());
    }

    // "Don't tile" names the app the user was in; it reads on only for exclude.
    void dontTileRow() {
        PanelFixture f;
        QVERIFY(!f.panel->dontTile().isValid());
        f.panel->setFrontmost(RunningApp{.pid = 1, .bundleID = QString("tidewell")});
        QVERIFY(!f.panel->dontTile().isValid());
        f.panel->setFrontmost(
            RunningApp{.pid = 2, .bundleID = QString("org.ex.Mail"), .localizedName = QString("Mail")});
        f.tiler.setRule(AppRule::Action::floatRule(), "org.ex.Mail");
        QVariantMap row = f.panel->dontTile().toMap();
        QCOMPARE(row.value("title").toString(), QString("Don't tile Mail"));
        QVERIFY(!row.value("on").toBool());
        f.panel->setDontTile(true);
        QCOMPARE(f.tiler.rules().value("org.ex.Mail").kind, AppRule::Action::Kind::exclude);
        QVERIFY(f.panel->dontTile().toMap().value("on").toBool());
        f.panel->setDontTile(false);
        QVERIFY(!f.tiler.rules().contains("org.ex.Mail"));
        f.panel->setFrontmost(RunningApp{.pid = 3, .bundleID = QString("org.ex.Nameless")});
        QCOMPARE(f.panel->dontTile().toMap().value("title").toString(), QString("Don't tile org.ex.Nameless"));
    }

    void stripKeysFollowTheShortcuts() {
        PanelFixture f;
        QCOMPARE(f.panel->stripKeys().size(), 6);
        for (ShortcutAction a : {ShortcutAction::stripLeft, ShortcutAction::stripRight, ShortcutAction::stripStack,
                                 ShortcutAction::stripFull})
            f.controls->setShortcut(std::nullopt, a);
        QStringList titles;
        for (const QVariant &v : f.panel->stripKeys())
            titles << v.toMap().value("title").toString();
        QCOMPARE(titles, (QStringList{"Width", "Centre"}));
        f.panel->setSwipeFingers(4);
        QCOMPARE(f.desk.settings()->intValue("stripSwipeFingers"), std::optional<qint64>(4));
        QCOMPARE(f.panel->swipeFingers(), 4);
    }

    // Focus page: a row that is on stays open when clicked; one that is off
    // closes the panel first. No peek flips the dimmer.
    void focusRows() {
        PanelFixture f;
        f.focusedWindow();
        f.modes.toggle(false);
        QVariantList rows = f.panel->focusRows();
        QVERIFY(rows[0].toMap().value("on").toBool());
        QCOMPARE(rows[0].toMap().value("explanation").toString(), QString("On. Click to put the window back."));
        QVERIFY(!rows[1].toMap().value("on").toBool());
        f.calls.clear();
        f.panel->pressFocusRow(0);
        QCOMPARE(f.calls, QStringList{"screenMode 0"});
        f.calls.clear();
        f.panel->pressFocusRow(1);
        QCOMPARE(f.calls, (QStringList{"dismiss", "screenMode 1"}));
        f.panel->pressFocusRow(2);
        QVERIFY(f.dimmer.isOn());
        QVERIFY(f.panel->focusRows()[2].toMap().value("on").toBool());
        f.controls->setShortcut(commandU, ShortcutAction::focus);
        QCOMPARE(f.panel->focusRows()[0].toMap().value("key").toString(), QString("Super+U"));
    }

    // Mended: without a compositor No peek shows nothing, and its row says so
    // where the user turns it on; with one the row promises no blur.
    void noPeekRowSaysWhatTheDeskGives_data() {
        QTest::addColumn<bool>("compositing");
        QTest::newRow("with a compositor") << true;
        QTest::newRow("without a compositor") << false;
    }
    void noPeekRowSaysWhatTheDeskGives() {
        QFETCH(bool, compositing);
        PanelFixture f;
        f.desk.panels()->setCompositing(compositing);
        const QString said = f.panel->focusRows()[2].toMap().value("explanation").toString();
        QVERIFY(!said.contains(QLatin1String("blur")));
        QCOMPARE(said == f.dimmer.explanation(), !compositing);
    }
};

QTEST_MAIN(TestPanelModel)
#include "tst_panelmodel.moc"
