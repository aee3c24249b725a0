#include "StripFixture.h"

#include <QSignalSpy>

using namespace tw;
using namespace tw::test;

using Doubles = QList<double>;

class TestStripTiler : public QObject {
    Q_OBJECT
private slots:
    void storedSettings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<Doubles>("presets");
        QTest::addColumn<int>("fingers");
        const Doubles defaults = strip::defaultPresets();
        QTest::newRow("nothing stored") << "" << QVariant() << "onOverflow"
                                        << "smooth" << defaults << 0;
        QTest::newRow("centre always") << "stripCentre" << QVariant("always") << "always"
                                       << "smooth" << defaults << 0;
        QTest::newRow("unknown centre") << "stripCentre" << QVariant("middle") << "onOverflow"
                                        << "smooth" << defaults << 0;
        QTest::newRow("speed fast") << "stripSpeed" << QVariant("fast") << "onOverflow"
                                    << "fast" << defaults << 0;
        QTest::newRow("speed instant") << "stripSpeed" << QVariant("instant") << "onOverflow"
                                       << "instant" << defaults << 0;
        QTest::newRow("unknown speed") << "stripSpeed" << QVariant("warp") << "onOverflow"
                                       << "smooth" << defaults << 0;
        QTest::newRow("five fingers, unchecked") << "stripSwipeFingers" << QVariant(qint64(5)) << "onOverflow"
                                                 << "smooth" << defaults << 5;
        QTest::newRow("one preset") << "stripPresets" << QVariant(QByteArray("[0.5]")) << "onOverflow"
                                    << "smooth" << Doubles{0.5} << 0;
        QTest::newRow("presets sorted") << "stripPresets" << QVariant(QByteArray("[0.75,0.25]")) << "onOverflow"
                                        << "smooth" << Doubles{0.25, 0.75} << 0;
        QTest::newRow("empty presets") << "stripPresets" << QVariant(QByteArray("[]")) << "onOverflow"
                                       << "smooth" << defaults << 0;
        QTest::newRow("a text among the presets")
            << "stripPresets" << QVariant(QByteArray("[0.5,\"a\"]")) << "onOverflow"
            << "smooth" << defaults << 0;
        // Widths of 0, below 0 or above the area: never stored by the settings, refused.
        QTest::newRow("a zero preset") << "stripPresets" << QVariant(QByteArray("[0,0.5]")) << "onOverflow"
                                       << "smooth" << defaults << 0;
        QTest::newRow("a negative preset") << "stripPresets" << QVariant(QByteArray("[-0.5]")) << "onOverflow"
                                           << "smooth" << defaults << 0;
        QTest::newRow("a preset above 1") << "stripPresets" << QVariant(QByteArray("[0.5,1.5]")) << "onOverflow"
                                          << "smooth" << defaults << 0;
        QTest::newRow("presets not JSON") << "stripPresets" << QVariant(QByteArray("33, 50")) << "onOverflow"
                                          << "smooth" << defaults << 0;
    }
    void storedSettings() {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, centre);
        QFETCH(QString, speed);
        QFETCH(Doubles, presets);
        QFETCH(int, fingers);
        StripFixture f;
        if (stored.typeId() == QMetaType::QString) f.settings().set(key, stored.toString());
        if (stored.typeId() == QMetaType::LongLong) f.settings().set(key, stored.toLongLong());
        if (stored.typeId() == QMetaType::QByteArray) f.settings().set(key, stored.toByteArray());
        StripTiler strip(f.desk.platform());
        QCOMPARE(rawValue(strip.centre()), centre);
        QCOMPARE(rawValue(strip.speed()), speed);
        QCOMPARE(strip.presets(), presets);
        QCOMPARE(strip.swipeFingers(), fingers);
        QVERIFY(!strip.wheel());
        QVERIFY(!strip.isOn());
    }

    // Every assignment writes its key; observers hear only changes; a new tiler reads them back.
    void settersWriteKeys() {
        StripFixture f;
        StripTiler &strip = f.make();
        QSignalSpy centre(&strip, &StripTiler::centreChanged);
        strip.setCentre(StripCentre::onOverflow);
        QCOMPARE(f.settings().text("stripCentre"), QStringLiteral("onOverflow"));
        QCOMPARE(centre.count(), 0);
        strip.setCentre(StripCentre::always);
        QCOMPARE(centre.count(), 1);
        strip.setSpeed(StripSpeed::instant);
        strip.setWheel(true);
        strip.setPresets(*parseStripPresets(QStringLiteral("25, 50")));
        StripTiler again(f.desk.platform());
        QCOMPARE(again.centre(), StripCentre::always);
        QCOMPARE(again.speed(), StripSpeed::instant);
        QVERIFY(again.wheel());
        QCOMPARE(again.presets(), (Doubles{0.25, 0.5}));
        strip.setPresets({2.0});
        QCOMPARE(strip.presets(), strip::defaultPresets());
    }

    void turningOn() {
        StripFixture f;
        const Pid e = f.app(editor);
        const AXElement a = f.open(e, "a");
        const AXElement b = f.open(e, "b");
        const AXElement c = f.open(e, "c", {200, 150, 700, 500});
        f.desk.focusWindow(b);
        f.settle();
        StripTiler &strip = f.make();
        QSignalSpy on(&strip, &StripTiler::stripOnChanged);
        QVERIFY(strip.strips().isEmpty());
        strip.setOn(true);
        QCOMPARE(on.count(), 1);
        const QList<QStringList> columns = f.columnsOf(mainUuid);
        QCOMPARE(columns.size(), 3);
        QSet<QString> keys;
        for (const QStringList &col : columns)
            keys += QSet<QString>(col.begin(), col.end());
        QCOMPARE(keys, (QSet<QString>{f.key(a), f.key(b), f.key(c)}));
        const Strip s = strip.strips().value(mainUuid);
        QCOMPARE(s.columns[s.focus].windows, QStringList{f.key(b)});
        for (const StripColumn &col : s.columns) {
            QVERIFY(col.automatic);
            QCOMPARE(col.width, 0.5);
        }
        QCOMPARE(strip.focusedID(), std::optional(f.key(b)));
        strip.setOn(true);
        QCOMPARE(on.count(), 1);
        strip.setOn(false);
        QCOMPARE(on.count(), 2);
        QCOMPARE(strip.strips().value(mainUuid).columns, s.columns); // kept while off
    }

    void suspended() {
        StripFixture f;
        const Pid e = f.app(editor);
        f.open(e, "a");
        f.settle();
        StripTiler &strip = f.make();
        strip.setSuspended(true);
        strip.setOn(true);
        QVERIFY(strip.strips().isEmpty());
        strip.setSuspended(true);
        QVERIFY(strip.strips().isEmpty());
        strip.setSuspended(false);
        QCOMPARE(f.columnsOf(mainUuid).size(), 1);
        strip.setSuspended(true);
        f.open(e, "b");
        f.settle();
        QCOMPARE(f.columnsOf(mainUuid).size(), 1);
        strip.setSuspended(false); // resuming always syncs, even with nothing to resume from
        QCOMPARE(f.columnsOf(mainUuid).size(), 2);
    }

    // Scene A, then B, then A: A's strips come back exactly.
    void sceneHandOver() {
        StripFixture f;
        const Pid e = f.app(editor);
        f.open(e, "a");
        f.open(e, "b");
        f.settle();
        StripTiler &strip = f.turnOn();
        const QUuid sceneA = QUuid::createUuid();
        const QUuid sceneB = QUuid::createUuid();
        const StripTiler::Strips stripsOfA = strip.strips();
        QCOMPARE(stripsOfA.value(mainUuid).columns.size(), 2);

        strip.switchScene(std::nullopt, std::nullopt);
        strip.switchScene(sceneA, sceneA);
        QCOMPARE(strip.strips(), stripsOfA);
        QVERIFY(strip.sceneStrips().empty());

        strip.switchScene(sceneA, sceneB);
        QVERIFY(strip.strips().isEmpty());
        f.open(e, "c"); // B builds its own strip from the windows on screen
        f.settle();
        QCOMPARE(f.columnsOf(mainUuid).size(), 3);
        const StripTiler::Strips stripsOfB = strip.strips();

        strip.switchScene(sceneB, sceneA);
        QCOMPARE(strip.strips(), stripsOfA);
        QCOMPARE(strip.sceneStrips().size(), size_t(1));
        QCOMPARE(strip.sceneStrips().at(sceneB), stripsOfB);

        strip.switchScene(sceneA, std::nullopt); // leaving: the desk without a Scene has none kept
        QVERIFY(strip.strips().isEmpty());
        strip.switchScene(std::nullopt, sceneA);
        QCOMPARE(strip.strips(), stripsOfA);
        QVERIFY(strip.sceneStrips().at(std::nullopt).isEmpty());
    }

    // A new strip tiler on the same store rebuilds the strip although ids and titles changed:
    // Draft keeps its id (pass 1), Notes only its title (pass 2), Todo and Inbox neither (pass 3).
    void savedStripSurvives() {
        StripFixture f;
        const Pid e = f.app(editor);
        const Pid m = f.app(mail);
        const AXElement draft = f.open(e, "Draft");
        const AXElement notes = f.open(e, "Notes");
        const AXElement todo = f.open(e, "Todo");
        const AXElement inbox = f.open(m, "Inbox", {300, 120, 700, 600});
        f.desk.focusWindow(notes);
        f.settle();
        f.turnOn();
        const Strip before = f.strip->strips().value(mainUuid);
        QCOMPARE(before.columns.size(), 4);
        QCOMPARE(before.columns[before.focus].windows, QStringList{f.key(notes)});
        QVERIFY(f.strip->loadSaved().contains(mainUuid));
        f.strip.reset(); // the program quits

        QHash<QString, QString> renamed{{f.key(draft), f.key(draft)}};
        const QString notesKey = f.key(notes), todoKey = f.key(todo), inboxKey = f.key(inbox);
        for (const AXElement &w : {notes, todo, inbox})
            f.desk.closeWindow(w);
        const AXElement todoAgain = f.open(e, "Todo, renamed");
        const AXElement notesAgain = f.open(e, "Notes");
        const AXElement inboxAgain = f.open(m, "Inbox (3 unread)");
        f.settle();
        renamed.insert(notesKey, f.key(notesAgain));
        renamed.insert(todoKey, f.key(todoAgain));
        renamed.insert(inboxKey, f.key(inboxAgain));
        // Offered in listing order, the renamed Todo comes before Notes: only the title pass pairs Notes rightly.
        QStringList listed;
        for (const AXWindow &w : f.engine.windows())
            listed << w.id();
        QVERIFY(listed.indexOf(f.key(todoAgain)) < listed.indexOf(f.key(notesAgain)));

        StripTiler &again = f.make();
        again.setOn(true);
        const Strip after = again.strips().value(mainUuid);
        QCOMPARE(after.columns.size(), before.columns.size());
        for (qsizetype i = 0; i < before.columns.size(); ++i)
            QCOMPARE(after.columns[i].windows, QStringList{renamed.value(before.columns[i].windows.first())});
        QCOMPARE(after.focus, before.focus);
        QVERIFY(again.restored().contains(mainUuid));

        // Seen once in this run: a Scene entered afresh is built from the screen, not the store.
        again.switchScene(std::nullopt, QUuid::createUuid());
        again.sync(false);
        QCOMPARE(again.strips().value(mainUuid).columns.size(), 4);
    }

    // One unreadable display entry costs only that entry, and the next save keeps the good ones.
    void unreadableSavedEntry() {
        StripFixture f;
        const QByteArray good =
            R"({"columns":[{"windows":[{"windowID":7,"title":"0011223344556677"}],"width":0.5}],"focus":0})";
        f.settings().set("stripSaved", QByteArray("{\"elsewhere\":" + good + ",\"broken\":{\"columns\":7}}"));
        const Pid e = f.app(editor);
        f.open(e, "a");
        f.settle();
        StripTiler &strip = f.make();
        QCOMPARE(strip.loadSaved().keys(), QStringList{"elsewhere"});
        strip.setOn(true);
        const SavedStrips saved = decodeSavedStrips(*f.settings().data("stripSaved"));
        QCOMPARE(saved.keys(), (QStringList{mainUuid, "elsewhere"}));
        QCOMPARE(saved.value("elsewhere").columns.first().windows.first().windowID, 7u);
    }

    // Unplug and replug: the strip comes back, its windows leave the other strip and stay home for 2 s.
    void displayComesBack() {
        StripFixture f({mainScreen(), sideScreen()});
        const Pid e = f.app(editor);
        const AXElement a = f.open(e, "a");
        const AXElement s1 = f.open(e, "s1", {1600, 100, 600, 500});
        const AXElement s2 = f.open(e, "s2", {1700, 150, 600, 500});
        f.settle();
        StripTiler &strip = f.turnOn();
        const Strip side = strip.strips().value(sideUuid);
        QCOMPARE(f.columnsOf(mainUuid), QList<QStringList>{{f.key(a)}});
        QCOMPARE(side.columns.size(), 2);

        f.desk.removeScreen(2);
        f.desk.moveWindow(s1, {200, 100, 600, 500}); // the system gathers them on the display left
        f.desk.moveWindow(s2, {300, 150, 600, 500});
        f.settle();
        QVERIFY(!strip.strips().contains(sideUuid));
        QCOMPARE(strip.unplugged().value(sideUuid).columns, side.columns);
        QCOMPARE(f.columnsOf(mainUuid).size(), 3);

        f.desk.addScreen(sideScreen());
        f.mouseUp();
        QVERIFY(strip.unplugged().isEmpty());
        QCOMPARE(strip.strips().value(sideUuid).columns, side.columns);
        QCOMPARE(f.columnsOf(mainUuid), QList<QStringList>{{f.key(a)}});
        QCOMPARE(strip.homing(), (QSet<QString>{f.key(s1), f.key(s2)}));

        f.desk.clock().advance(1900ms);
        f.mouseUp(); // still travelling home: kept in their strip, not taken by the other
        QCOMPARE(strip.strips().value(sideUuid).columns, side.columns);
        QCOMPARE(f.columnsOf(mainUuid), QList<QStringList>{{f.key(a)}});
        f.desk.clock().advance(100ms);
        QVERIFY(strip.homing().isEmpty());
    }

    // Parked columns come back inside the display, nudged apart; windows inside stay.
    void releaseWindows() {
        StripFixture f;
        const Pid e = f.app(editor);
        QList<AXElement> windows;
        for (const char *name : {"a", "b", "c", "d"})
            windows << f.open(e, name);
        f.settle();
        StripTiler &strip = f.turnOn();
        f.settle();
        const QRectF visible = mainScreen().visibleFrame;
        QList<QRectF> before;
        for (const AXElement &w : windows)
            before << f.desk.frameOf(w);
        QVERIFY(std::any_of(before.begin(), before.end(),
                            [&](const QRectF &r) { return r.left() < visible.left() || r.right() > visible.right(); }));
        f.desk.clearRecords();
        strip.releaseWindows();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            const QRectF now = f.desk.frameOf(windows[i]);
            QVERIFY(now.left() >= visible.left() && now.right() <= visible.right());
            if (before[i].left() >= visible.left() && before[i].right() <= visible.right()) {
                QCOMPARE(now, before[i]);
                QVERIFY(f.desk.records().frameWrites(windows[i]).isEmpty());
            }
        }
        QVERIFY(strip.isOn());
        QCOMPARE(f.columnsOf(mainUuid).size(), 4);

        strip.setOn(false);
        f.settle();
        f.desk.clearRecords();
        strip.releaseWindows(); // already where they go: nothing is set
        QVERIFY(f.desk.records().writes.isEmpty());
    }

    void missionControl() {
        StripFixture f;
        const Pid e = f.app(editor);
        f.open(e, "a");
        f.settle();
        StripTiler &strip = f.turnOn();
        strip.missionControlChanged(true);
        strip.missionControlChanged(true);
        QCOMPARE(f.logLines("Mission Control opened; strip paused"), 1);
        QVERIFY(strip.missionControl());
        f.open(e, "b");
        f.settle();
        QCOMPARE(f.columnsOf(mainUuid).size(), 1); // paused
        // The next application to become active ends it.
        f.desk.activateApp(f.app(mail));
        f.settle();
        QVERIFY(!strip.missionControl());
        QCOMPARE(f.logLines("Mission Control closed; strip resumed"), 1);
        QCOMPARE(f.columnsOf(mainUuid).size(), 2);
    }

    void leftButtonHeld() {
        StripFixture f;
        const Pid e = f.app(editor);
        f.open(e, "a");
        f.settle();
        f.turnOn();
        f.desk.sendMouseEvent({.kind = MouseEventKind::leftDown, .location = {10, 10}});
        f.open(e, "b");
        f.settle();
        QCOMPARE(f.columnsOf(mainUuid).size(), 1);
        f.mouseUp();
        QCOMPARE(f.columnsOf(mainUuid).size(), 2);
    }

    void swipeTap() {
        StripFixture f;
        StripTiler &strip = f.make();
        strip.setSwipeFingers(3);
        QVERIFY(!f.desk.hasGestureTap()); // off: every swipe stays the desk's
        strip.setOn(true);
        QVERIFY(f.desk.hasGestureTap());
        strip.setSwipeFingers(3);
        strip.setSwipeFingers(5);
        QCOMPARE(f.desk.records().gestureTapsMade, 1);
        strip.setSwipeFingers(2);
        QVERIFY(!f.desk.hasGestureTap());
        strip.setSwipeFingers(0);
        QCOMPARE(f.desk.records().gestureTapsRemoved, 1);

        strip.setSwipeFingers(4);
        strip.setOn(false);
        QVERIFY(!f.desk.hasGestureTap());
        strip.setOn(true);
        QVERIFY(f.desk.hasGestureTap());
        f.desk.disableGestureTap();
        f.settle(10ms);
        QVERIFY(f.desk.gestureTapEnabled()); // switched back on at once

        strip.setSwipeFingers(0);
        f.desk.setGestureTapAvailable(false);
        strip.setSwipeFingers(3);
        QVERIFY(!strip.hasSwipeTap());
        QCOMPARE(f.logLines("Strip swipe: the event tap couldn't be made"), 1);
        f.desk.setGestureTapAvailable(true);
        strip.setSwipeFingers(3);
        QVERIFY(strip.hasSwipeTap());
    }
};

QTEST_GUILESS_MAIN(TestStripTiler)
#include "tst_striptiler.moc"
