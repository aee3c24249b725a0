// The one-deep queue of switch and undo requests, and undo itself.

#include "SwitchFixture.h"

namespace tw::test {

class TestSwitchQueue : public QObject {
    Q_OBJECT

private slots:
    void threeRequestsDuringOneSwitchRunOnlyTheLast() {
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}}, 1s, 1s);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Editor"});
        const DeskScene b = f.scene("B", {"org.ex.Term"});
        const DeskScene c = f.scene("C", {"org.ex.Term"});
        const DeskScene d = f.scene("D", {"org.ex.Term"});
        f.switcher->requestSwitch(a);
        f.settle(500ms);
        f.switcher->requestSwitch(b);
        f.switcher->requestSwitch(c);
        f.switcher->requestSwitch(d);
        QVERIFY(f.switcher->hasParkedSwitch());
        f.settle(30s);
        QCOMPARE(f.switched, QStringList({"A left:- handled:0", "D left:" + FakeStrip::name(a.id) + " handled:0"}));
        QVERIFY(!f.switcher->hasParkedSwitch());
    }

    void newerRequestReplacesTheParkedOne_data() {
        QTest::addColumn<bool>("undoFirst");
        QTest::newRow("undo, then switch: the switch runs") << true;
        QTest::newRow("switch, then undo: the undo runs") << false;
    }
    void newerRequestReplacesTheParkedOne() {
        QFETCH(bool, undoFirst);
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}}, 1s, 1s);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term"});
        const DeskScene b = f.scene("B", {"org.ex.Editor"});
        const DeskScene c = f.scene("C", {"org.ex.Term"});
        f.switchTo(a);
        f.switcher->requestSwitch(b);
        f.settle(500ms);
        if (undoFirst) {
            f.switcher->undo(f.library.scenes());
            f.switcher->requestSwitch(c);
        } else {
            f.switcher->requestSwitch(c);
            f.switcher->undo(f.library.scenes());
        }
        f.settle(30s);
        if (undoFirst) {
            QCOMPARE(f.switched.last(), "C left:" + FakeStrip::name(b.id) + " handled:0");
            QCOMPARE(f.switcher->history().items().size(), 3);
            QCOMPARE(f.switcher->current(), c.id);
        } else {
            QCOMPARE(f.switched.last(), "B left:" + FakeStrip::name(a.id) + " handled:0");
            QCOMPARE(f.switcher->history().items().size(), 1);
            QCOMPARE(f.switcher->current(), a.id); // the undo undid B
        }
    }

    void parkedRequestForTheSceneJustSwitchedToIsDropped() {
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}}, 1s, 1s);
        const DeskScene a = f.scene("A", {"org.ex.Editor"});
        f.switcher->requestSwitch(a);
        f.settle(200ms);
        f.switcher->requestSwitch(a);
        f.settle(30s);
        QCOMPARE(f.switched.size(), 1);
    }

    // A request parked while its Scene is edited, archived or deleted runs
    // with the Scene as it is when it runs, or not at all.
    void parkedRequestLooksItsSceneUpAgain_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("ran");
        QTest::newRow("renamed") << "rename"
                                 << "Renamed";
        QTest::newRow("archived") << "archive"
                                  << "";
        QTest::newRow("deleted") << "delete"
                                 << "";
    }
    void parkedRequestLooksItsSceneUpAgain() {
        QFETCH(QString, change);
        QFETCH(QString, ran);
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}}, 1s, 1s);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Editor"});
        DeskScene b = f.scene("B", {"org.ex.Term"});
        f.switcher->requestSwitch(a);
        f.settle(200ms);
        f.switcher->requestSwitch(b);
        if (change == "rename") {
            b.name = "Renamed";
            QVERIFY(f.library.update(b));
        } else if (change == "archive") {
            b.archived = true;
            QVERIFY(f.library.update(b));
        } else {
            f.library.remove(b.id);
        }
        f.settle(30s);
        QCOMPARE(f.switched.size(), ran.isEmpty() ? 1 : 2);
        if (!ran.isEmpty()) QVERIFY(f.switched.last().startsWith(ran + " "));
        QCOMPARE(f.switcher->current(), ran.isEmpty() ? a.id : b.id);
    }

    // Between a switch's end and its parked request's turn, another switch
    // can start and a newer request be parked: the older one never replaces it.
    void aRequestParkedWhileTheQueueTurnsIsKept() {
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}}, 1s, 1s);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene x = f.scene("X", {"org.ex.Editor"});
        const DeskScene a = f.scene("A", {"org.ex.Term"});
        const DeskScene b = f.scene("B", {"org.ex.Term", "org.ex.Editor"});
        const DeskScene c = f.scene("C", {"org.ex.Editor"});
        const auto noted = f.switcher->onSwitched;
        f.switcher->onSwitched = [&](const DeskScene &s, std::optional<QUuid> left, bool handled) {
            noted(s, left, handled);
            if (s.id != x.id) return;
            f.desk.clock().post([&] {
                f.switcher->requestSwitch(b);
                f.switcher->requestSwitch(c);
            });
        };
        f.switcher->requestSwitch(x);
        f.settle(200ms);
        f.switcher->requestSwitch(a);
        f.settle(30s);
        QStringList names;
        for (const QString &line : std::as_const(f.switched))
            names << line.section(' ', 0, 0);
        QCOMPARE(names, QStringList({"X", "B", "C"}));
        QCOMPARE(f.switcher->current(), c.id);
    }

    // A Scene archived or deleted during its own switch is not made current:
    // the switch ends as leaving does, and can still be undone.
    void aSceneRemovedDuringItsSwitchIsNotCurrent_data() {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archived") << true;
        QTest::newRow("deleted") << false;
    }
    void aSceneRemovedDuringItsSwitchIsNotCurrent() {
        QFETCH(bool, archive);
        SwitchFixture f;
        f.installable("org.ex.Editor", {{300, 300, 500, 400}}, 1s, 1s);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term"});
        DeskScene b = f.scene("B", {"org.ex.Editor"}, {}, DeskScene::LayoutKind::autoTile);
        f.switchTo(a);
        f.switcher->requestSwitch(b);
        f.settle(200ms);
        if (archive) {
            b.archived = true;
            QVERIFY(f.library.update(b));
        } else {
            f.library.remove(b.id);
        }
        f.settle(30s);
        QCOMPARE(f.switcher->current(), std::nullopt);
        QCOMPARE(f.switcher->previous(), a.id);
        QCOMPARE(f.switched.size(), 1);
        QVERIFY(!f.tiler.isOn());
        QCOMPARE(f.desk.settings()->text("currentScene"), std::nullopt);
        QCOMPARE(f.extras.calls.last(), QString("look -"));
        QVERIFY(f.switcher->canUndo());
    }

    void undoPutsTheDeskBack() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.app("org.ex.Chat", {{600, 100, 300, 300}});
        const Pid editor = f.app("org.ex.Editor", {{200, 200, 300, 300}});
        f.desk.hideApp(editor);
        const DeskScene a = f.scene("A", {"org.ex.Term", "org.ex.Chat"}, {}, DeskScene::LayoutKind::strip);
        const DeskScene b = f.scene("B", {"org.ex.Term", "org.ex.Editor"}, {}, DeskScene::LayoutKind::autoTile);
        f.switchTo(a);
        const QRectF termBefore = f.frameOf("org.ex.Term");
        f.switchTo(b);
        QVERIFY(f.tiler.isOn());
        QVERIFY(!f.strip.on);
        QVERIFY(f.hidden("org.ex.Chat"));
        QVERIFY(!f.hidden("org.ex.Editor"));
        QVERIFY(f.frameOf("org.ex.Term") != termBefore);
        f.extras.calls.clear();

        f.switcher->undo(f.library.scenes());
        f.settle(30s);
        QCOMPARE(f.switcher->current(), a.id);
        QCOMPARE(f.switcher->previous(), a.id); // undo leaves it alone
        QVERIFY(!f.tiler.isOn());
        QVERIFY(f.strip.on);
        QVERIFY(!f.hidden("org.ex.Chat"));
        QVERIFY(f.hidden("org.ex.Editor"));
        QCOMPARE(f.frameOf("org.ex.Term"), termBefore);
        QCOMPARE(f.switcher->problem(), std::nullopt);
        QCOMPARE(f.extras.calls, QStringList({"wallpapers 0", "look A"}));
        // Off first, the strips handed back, then the recorded state.
        QCOMPARE(f.strip.calls.mid(f.strip.calls.lastIndexOf("off")),
                 QStringList({"off", "scene " + FakeStrip::name(b.id) + ">" + FakeStrip::name(a.id), "on"}));
        QCOMPARE(f.desk.settings()->text("currentScene"), a.id.toString(QUuid::WithoutBraces).toUpper());
    }

    void tenUndoStepsAndNoMore() {
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        for (int i = 0; i < 11; ++i)
            f.switcher->toggleDeskAutoTile(i % 2 == 0);
        f.settle();
        QCOMPARE(f.switcher->history().items().size(), 10);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(f.switcher->canUndo());
            f.switcher->undo({});
            f.settle(5s);
        }
        // The tenth undo put back the state before the second toggle: auto-tiling on.
        QVERIFY(f.tiler.isOn());
        QVERIFY(!f.switcher->canUndo());
        QSignalSpy switching(f.switcher.get(), &SceneSwitcher::switchingChanged);
        f.switcher->report("kept");
        f.switcher->undo({});
        f.settle(5s);
        QCOMPARE(switching.count(), 0);
        QVERIFY(f.tiler.isOn());
        QCOMPARE(f.switcher->problem(), QString("kept."));
    }

    void undoMessages_data() {
        QTest::addColumn<int>("refusing");
        QTest::addColumn<bool>("wallpaperFails");
        QTest::addColumn<QString>("problem");
        QTest::newRow("one window") << 1 << false << "Undid the layout, but 1 window didn't move back.";
        QTest::newRow("two windows win over the wallpaper")
            << 2 << true << "Undid the layout, but 2 windows didn't move back.";
        QTest::newRow("wallpaper") << 0 << true << "Undid the layout, but the wallpaper didn't go back.";
    }
    void undoMessages() {
        QFETCH(int, refusing);
        QFETCH(bool, wallpaperFails);
        QFETCH(QString, problem);
        SwitchFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}, {500, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}, {"org.ex.Term", rightHalf}});
        f.switchTo(a);
        const QList<AXElement> windows = f.windowsOf("org.ex.Term");
        for (int i = 0; i < refusing; ++i)
            f.desk.window(windows[i]).ignoresMoves = true;
        f.extras.wallpapersSet = !wallpaperFails;
        f.switcher->undo({});
        f.settle(30s);
        QCOMPARE(f.switcher->problemText(), problem);
    }

    // An application that does not answer is listed from its last listing: a
    // window it moved since still looks in place there, and is not skipped as
    // back but counted as not moved back.
    void undoCountsAHungApplicationsWindow() {
        SwitchFixture f;
        f.app("org.ex.Chat", {{600, 100, 300, 300}}); // moved back first: the loop turns before the next
        const Pid term = f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term", "org.ex.Chat"}, {{"org.ex.Chat", rightHalf}});
        f.switchTo(a);
        QCOMPARE(f.frameOf("org.ex.Term"), QRectF(50, 60, 400, 300)); // no place of its own: left alone
        f.desk.app(term).hung = true;
        f.desk.moveWindow(f.windowsOf("org.ex.Term").first(), QRectF(300, 300, 400, 300));
        f.switcher->undo(f.library.scenes());
        f.settle(30s);
        QCOMPARE(f.switcher->problemText(), QString("Undid the layout, but 1 window didn't move back."));
    }
};

} // namespace tw::test

QTEST_GUILESS_MAIN(tw::test::TestSwitchQueue)
#include "tst_switchqueue.moc"
