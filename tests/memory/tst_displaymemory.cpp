#include "MemoryFixture.h"

#include "engine/GuideProgress.h"
#include "model/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

using namespace tw;
using namespace tw::test;

namespace {

QStringList uuidsOf(const QList<Screen> &screens) {
    QStringList uuids;
    for (const Screen &s : screens)
        uuids << s.uuid;
    return uuids;
}

QString keyOf(const QList<Screen> &screens) { return displaySetKey(uuidsOf(screens)); }

QStringList memoryLines(MemoryFixture &f) {
    QStringList out;
    for (const QString &m : f.logMessages())
        if (m.startsWith(QStringLiteral("Displays changed")) || m.startsWith(QStringLiteral("A restored window")))
            out << m;
    return out;
}

} // namespace

class TestDisplayMemory : public QObject {
    Q_OBJECT

private slots:
    // ----- The restore sequence's timetable -----

    void sequenceTimetable_data() {
        QTest::addColumn<QList<qint64>>("callbacks"); // ms after the first
        QTest::addColumn<QList<qint64>>("pushes");    // the user moves the window off its place
        QTest::addColumn<QList<qint64>>("settings");  // frame settings made to the window
        const qint64 rb = readBack.count();
        QTest::newRow("five callbacks within 0.3 s: one quick pass, one final pass")
            << QList<qint64>{0, 75, 150, 225, 300} << QList<qint64>{1000} << QList<qint64>{700, 700 + rb + 1100};
        QTest::newRow("a callback 1 s after the first starts over")
            << QList<qint64>{0, 1000} << QList<qint64>{600, 1500} << QList<qint64>{400, 1400, 1400 + rb + 1100};
    }
    void sequenceTimetable() {
        QFETCH(QList<qint64>, callbacks);
        QFETCH(QList<qint64>, pushes);
        QFETCH(QList<qint64>, settings);
        MemoryFixture f({screenA()});
        const AXElement w = f.open(strandedOnA);
        f.remember({{keyOf({screenA(), screenB()}), {f.slotOnB(w, placeOnB)}}});
        DisplayMemory &memory = f.start();

        const qint64 t0 = f.now();
        QMap<qint64, bool> timeline; // time -> is a callback
        for (qint64 t : pushes)
            timeline.insert(t, false);
        for (qint64 t : callbacks)
            timeline.insert(t, true);
        bool first = true;
        for (auto it = timeline.begin(); it != timeline.end(); ++it) {
            f.clock().advance(Millis(t0 + it.key() - f.now()));
            if (!it.value()) {
                f.desk.moveWindow(w, strandedOnA);
            } else if (first) {
                f.desk.addScreen(screenB());
                f.clock().runUntilIdle();
                first = false;
            } else {
                emit f.desk.displays()->arrangementChanged();
            }
        }
        f.clock().advance(20s);

        QCOMPARE(f.settingsAt(w, t0), settings);
        QVERIFY(near(f.desk.frameOf(w), placeOnB));
        QVERIFY(!memory.settling());
        QCOMPARE(f.connects, QList<QStringList>{{uuidB}});
        QCOMPARE(memoryLines(f), QStringList{QStringLiteral("Displays changed; windows put back on 2 displays")});
    }

    void wakeWaitsForDisplays_data() {
        QTest::addColumn<QString>("comesBack"); // told, untold or never
        QTest::addColumn<qint64>("backAt");
        QTest::addColumn<qint64>("finalAt");
        QTest::addColumn<QRectF>("place");
        QTest::newRow("back at 3.2 s before its callback: the first poll after it")
            << QStringLiteral("untold") << qint64(3200) << qint64(3500) << placeOnB;
        QTest::newRow("back at 3 s with its callback: the sequence starts over")
            << QStringLiteral("told") << qint64(3000) << qint64(4500) << placeOnB;
        // The slot of B lands on the one display left.
        QTest::newRow("never back: the final pass at the limit")
            << QStringLiteral("never") << qint64(-1) << qint64(11500) << QRectF(80, 100, 800, 600);
    }
    void wakeWaitsForDisplays() {
        QFETCH(QString, comesBack);
        QFETCH(qint64, backAt);
        QFETCH(qint64, finalAt);
        QFETCH(QRectF, place);
        MemoryFixture f;
        const AXElement w = f.open(placeOnB);
        f.remember({{keyOf({screenA(), screenB()}), {f.slotOnB(w, placeOnB)}}});
        DisplayMemory &memory = f.start();

        f.desk.machineSleeps();
        f.clock().runUntilIdle();
        QCOMPARE(memory.beforeSleep(), (QStringList{uuidA, uuidB}));
        f.desk.setScreens({screenA()});
        f.desk.moveWindow(w, strandedOnA);
        f.desk.machineWakes(std::chrono::hours(8));
        const qint64 t0 = f.now();
        f.clock().runUntilIdle();
        if (backAt >= 0) {
            f.clock().advance(Millis(backAt));
            if (comesBack == QStringLiteral("told"))
                f.desk.setScreens({screenA(), screenB()});
            else
                f.desk.setScreensUntold({screenA(), screenB()});
        }
        f.clock().advance(20s);

        QCOMPARE(f.settingsAt(w, t0), QList<qint64>{finalAt});
        QVERIFY(near(f.desk.frameOf(w), place));
        QVERIFY(memory.beforeSleep().isEmpty());
        QVERIFY(!memory.settling());
    }

    // Minimised again within the re-check's wait, it is not moved then, but
    // once it shows again.
    void minimisedWindowGoesBackOnceShown_data() {
        QTest::addColumn<bool>("hiddenAgain");
        QTest::newRow("shown") << false;
        QTest::newRow("minimised again during the wait") << true;
    }
    void minimisedWindowGoesBackOnceShown() {
        QFETCH(bool, hiddenAgain);
        MemoryFixture f({screenA()});
        const AXElement w = f.open(strandedOnA);
        f.desk.setMinimized(w, true);
        f.remember({{keyOf({screenA(), screenB()}), {f.slotOnB(w, placeOnB)}}});
        DisplayMemory &memory = f.start();
        f.desk.addScreen(screenB());
        f.clock().advance(5s);
        QVERIFY(!memory.settling());
        QVERIFY(f.desk.records().frameWrites(w).isEmpty());
        QCOMPARE(memory.whenRestored().size(), 1);

        if (hiddenAgain) {
            f.desk.setMinimized(w, false);
            f.clock().advance(DisplayMemory::recheckDelay / 2);
            f.desk.setMinimized(w, true);
            f.clock().advance(5s);
            QVERIFY(f.desk.records().frameWrites(w).isEmpty());
            QCOMPARE(memory.whenRestored().size(), 1);
        }

        qint64 listChanged = -1;
        QObject::connect(&f.engine, &WindowEngine::windowsChanged, &f.engine, [&] {
            if (listChanged < 0) listChanged = f.now();
        });
        f.desk.setMinimized(w, false);
        f.clock().advance(5s);
        QVERIFY(listChanged >= 0);
        QCOMPARE(f.settingsAt(w, listChanged), QList<qint64>{600});
        QVERIFY(near(f.desk.frameOf(w), placeOnB));
        QVERIFY(memory.whenRestored().isEmpty());
        QCOMPARE(memoryLines(f).last(), QStringLiteral("A restored window went back to its place"));
    }

    // ----- What a final pass reports -----

    void problemSentences_data() {
        QTest::addColumn<QList<Screen>>("after");
        QTest::addColumn<int>("good");
        QTest::addColumn<int>("stuck");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("line");
        const QString back = QStringLiteral("Displays changed; windows put back on %1");
        QTest::newRow("all back on one display")
            << QList<Screen>{screenA()} << 1 << 0 << false << QString() << back.arg(QStringLiteral("1 display"));
        QTest::newRow("nothing to move on two displays") << QList<Screen>{screenA(), screenB()} << 1 << 0 << true
                                                         << QString() << back.arg(QStringLiteral("2 displays"));
        const QString one = QStringLiteral("Displays changed, but 1 window didn't go back.");
        QTest::newRow("one window stuck") << QList<Screen>{screenA(), screenB()} << 1 << 1 << false << one << one;
        const QString two = QStringLiteral("Displays changed, but 2 windows didn't go back.");
        QTest::newRow("two windows stuck") << QList<Screen>{screenA(), screenB()} << 0 << 2 << false << two << two;
    }
    void problemSentences() {
        QFETCH(QList<Screen>, after);
        QFETCH(int, good);
        QFETCH(int, stuck);
        QFETCH(bool, inPlace);
        QFETCH(QString, problem);
        QFETCH(QString, line);
        MemoryFixture f({screenA()});
        const Screen &target = after.last();
        QList<WindowSlot> places;
        for (int i = 0; i < good + stuck; ++i) {
            const QRectF place(target.visibleFrame.x() + 100 + 150 * i, 100 + 50 * i, 600, 400);
            const AXElement w = f.open(inPlace ? place : QRectF(300 + 40 * i, 100, 600, 400));
            if (i >= good) f.desk.window(w).ignoresMoves = true;
            WindowSlot slot = f.slotOn(w, place, target, after.size() == 1 ? DisplayRole::main : DisplayRole::second);
            slot.index = i;
            places << slot;
        }
        f.remember({{keyOf(after), places}});
        DisplayMemory &memory = f.start();
        QSignalSpy problemChanged(&memory, &DisplayMemory::problemChanged);
        f.desk.setScreens(after);
        f.clock().advance(30s);

        QCOMPARE(memory.problemText(), problem);
        QCOMPARE(problemChanged.count(), problem.isEmpty() ? 0 : 1);
        QCOMPARE(memoryLines(f), QStringList{line});
    }

    void onConnectGetsNewDisplays_data() {
        QTest::addColumn<QList<Screen>>("before");
        QTest::addColumn<QList<Screen>>("after");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("guideMarked");
        QTest::addColumn<bool>("monitoring");
        QTest::newRow("a new display") << QList<Screen>{screenA()} << QList<Screen>{screenA(), screenC()}
                                       << QStringList{uuidC} << true << true;
        QTest::newRow("the same displays in another order")
            << QList<Screen>{screenA(), screenB()} << QList<Screen>{screenB(), screenA()} << QStringList{} << false
            << true;
        QTest::newRow("memory off: nothing moves, the display is still told")
            << QList<Screen>{screenA()} << QList<Screen>{screenA(), screenB()} << QStringList{uuidB} << true << false;
    }
    void onConnectGetsNewDisplays() {
        QFETCH(QList<Screen>, before);
        QFETCH(QList<Screen>, after);
        QFETCH(QStringList, added);
        QFETCH(bool, guideMarked);
        QFETCH(bool, monitoring);
        MemoryFixture f(before);
        f.settings().set(QStringLiteral("guideOn"), true);
        f.settings().set(DisplayMemory::monitoringKey, monitoring);
        const AXElement w = f.open(strandedOnA);
        f.remember({{keyOf({screenA(), screenB()}), {f.slotOnB(w, placeOnB)}}});
        DisplayMemory &memory = f.start();
        f.desk.setScreens(after);
        f.clock().advance(30s);

        QCOMPARE(f.connects, QList<QStringList>{added});
        QCOMPARE(memory.displayUUIDs(), uuidsOf(after));
        QCOMPARE(decodeGuideSteps(f.settings().text(QStringLiteral("guideDone")).value_or(QString()))
                     .contains(GuideStep::monitor),
                 guideMarked);
        QVERIFY(!memory.settling());
        if (!monitoring) {
            QVERIFY(f.desk.records().frameWrites(w).isEmpty());
            QVERIFY(memoryLines(f).isEmpty());
        }
    }

    void whichWindowsGoBack_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("stripOn");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("goesBack");
        QTest::newRow("no rule") << QString() << false << false << true;
        QTest::newRow("float rule") << QStringLiteral("float") << false << false << true;
        QTest::newRow("fixed rule") << QStringLiteral("fixed") << false << false << false;
        QTest::newRow("exclude rule") << QStringLiteral("exclude") << false << false << false;
        QTest::newRow("strip on: a shown window is the strip's") << QString() << true << false << false;
        QTest::newRow("strip on: a hidden application's window") << QString() << true << true << true;
    }
    void whichWindowsGoBack() {
        QFETCH(QString, rule);
        QFETCH(bool, stripOn);
        QFETCH(bool, hidden);
        QFETCH(bool, goesBack);
        MemoryFixture f({screenA()});
        const AXElement w = f.open(strandedOnA);
        f.remember({{keyOf({screenA(), screenB()}), {f.slotOnB(w, placeOnB)}}});
        DisplayMemory &memory = f.start();
        if (rule == QStringLiteral("float"))
            f.tiler->setRules({{editor, AppRule::Action::floatRule()}});
        else if (rule == QStringLiteral("exclude"))
            f.tiler->setRules({{editor, AppRule::Action::excludeRule()}});
        else if (rule == QStringLiteral("fixed"))
            f.tiler->setRules({{editor, AppRule::Action::fixedIn(f.slotOn(w, strandedOnA, screenA()))}});
        int resyncs = 0;
        if (stripOn) {
            memory.stripIsOn = [] { return true; };
            memory.resyncStrip = [&resyncs] { ++resyncs; };
        }
        if (hidden) f.desk.hideApp(f.editorPid);
        f.clock().advance(1s);
        f.desk.addScreen(screenB());
        f.clock().advance(30s);

        QCOMPARE(near(f.desk.frameOf(w), placeOnB), goesBack);
        QCOMPARE(resyncs, stripOn ? 2 : 0);
    }

    // ----- Faults mended -----

    void overtakenFinalPassReportsNothing() {
        MemoryFixture f({screenA()});
        const AXElement w = f.open(strandedOnA);
        f.desk.window(w).ignoresMoves = true; // each setting takes 1.35 s and fails
        f.remember({{keyOf({screenA(), screenB()}), {f.slotOnB(w, placeOnB)}}});
        DisplayMemory &memory = f.start();
        const qint64 t0 = f.now();
        f.desk.addScreen(screenB());
        // Quick pass 0.4-1.75 s, final pass from 2.85 s; C arrives while it runs.
        f.clock().advance(3000ms);
        f.desk.addScreen(screenC());
        f.clock().advance(Millis(t0 + 4300 - f.now()));
        QCOMPARE(f.settingsAt(w, t0).first(), 400);
        QVERIFY(f.settingsAt(w, t0).contains(2850));
        QVERIFY(memory.settling());
        QVERIFY(!memory.problem());
        QVERIFY(f.connects.isEmpty());
        QVERIFY(memoryLines(f).isEmpty());

        f.clock().advance(30s);
        QVERIFY(!memory.settling());
        QCOMPARE(memory.problemText(), QStringLiteral("Displays changed, but 1 window didn't go back."));
        QCOMPARE(f.connects, (QList<QStringList>{{uuidB, uuidC}}));
        QCOMPARE(memoryLines(f).size(), 1);
    }

    void pauseStopsPasses_data() {
        QTest::addColumn<qint64>("pauseAt");
        QTest::addColumn<bool>("firstTouched");
        QTest::newRow("paused before the quick pass") << qint64(200) << false;
        QTest::newRow("paused while the quick pass moves a window") << qint64(500) << true;
    }
    void pauseStopsPasses() {
        QFETCH(qint64, pauseAt);
        QFETCH(bool, firstTouched);
        MemoryFixture f({screenA()});
        const AXElement slow = f.open(strandedOnA);
        f.desk.window(slow).ignoresMoves = true;
        const AXElement other = f.open(QRectF(400, 200, 700, 500));
        WindowSlot second = f.slotOnB(other, placeOnB2);
        second.index = 1;
        f.remember({{keyOf({screenA(), screenB()}), {f.slotOnB(slow, placeOnB), second}}});
        DisplayMemory &memory = f.start();
        const qint64 t0 = f.now();
        f.desk.addScreen(screenB());
        f.clock().advance(Millis(pauseAt));
        memory.setSuspended(true);
        f.clock().advance(30s);

        QCOMPARE(!f.settingsAt(slow, t0).isEmpty(), firstTouched);
        QVERIFY(f.settingsAt(other, t0).isEmpty());
        QVERIFY(!memory.settling());
        QVERIFY(f.connects.isEmpty());
        QCOMPARE(memory.displayUUIDs(), (QStringList{uuidA, uuidB}));
        QVERIFY(memoryLines(f).isEmpty());

        // Resuming starts nothing by itself.
        memory.setSuspended(false);
        f.clock().advance(10s);
        QVERIFY(f.settingsAt(other, t0).isEmpty());
    }

    void pausedDisplayChangeOnlyNotes() {
        MemoryFixture f({screenA()});
        DisplayMemory &memory = f.start();
        memory.setSuspended(true);
        f.desk.addScreen(screenB());
        f.clock().advance(1s);
        QCOMPARE(memory.displayUUIDs(), (QStringList{uuidA, uuidB}));
        QVERIFY(!memory.settling());
        f.clock().advance(30s);
        QVERIFY(f.connects.isEmpty());
    }

    void badSlotCostsOnlyItself() {
        MemoryFixture f({screenA()});
        const AXElement w = f.open(strandedOnA);
        const QJsonObject good = toJson(f.slotOnB(w, placeOnB));
        QJsonObject other = good;
        other[QStringLiteral("bundleID")] = QStringLiteral("com.example.other");
        QJsonObject stored;
        stored[keyOf({screenA(), screenB()})] = QJsonArray{good, QJsonObject{{QStringLiteral("bundleID"), 5}}};
        stored[keyOf({screenB(), screenC()})] = QJsonArray{other};
        stored[QStringLiteral("not a set")] = 5;
        f.settings().set(DisplayMemory::layoutsKey, QJsonDocument(stored).toJson());

        DisplayMemory &memory = f.start();
        QCOMPARE(memory.layouts().value(keyOf({screenA(), screenB()})).size(), 1);
        QVERIFY(memory.layouts().contains(keyOf({screenB(), screenC()})));

        f.desk.moveWindow(w, QRectF(200, 100, 800, 600));
        f.clock().advance(5s);
        const DisplayLayouts saved = decodeLayouts(*f.settings().data(DisplayMemory::layoutsKey));
        QCOMPARE(saved.keys(), (QStringList{uuidA, keyOf({screenA(), screenB()}), keyOf({screenB(), screenC()})}));
        QCOMPARE(saved.value(keyOf({screenB(), screenC()})).value(0).bundleID, QStringLiteral("com.example.other"));
    }

    void unusableSlotsAreNeverWritten_data() {
        QTest::addColumn<QRectF>("unit");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << QRectF(std::nan(""), 0.1, 0.5, 0.5);
        QTest::newRow("infinite width") << QRectF(0.1, 0.1, inf, 0.5);
        QTest::newRow("empty") << QRectF(0.1, 0.1, 0, 0);
    }
    void unusableSlotsAreNeverWritten() {
        QFETCH(QRectF, unit);
        const WindowSlot good{editor, 0, uuidA, QRectF(0.1, 0.1, 0.5, 0.5), DisplayRole::main, 7};
        WindowSlot bad = good;
        bad.unitFrame = unit;
        bad.windowID = 8;
        const DisplayLayouts layouts{{uuidA, {good, bad}}, {uuidB, {bad}}};
        const QByteArray bytes = encodeLayouts(layouts);
        QJsonParseError error;
        QVERIFY(QJsonDocument::fromJson(bytes, &error).isObject());
        QCOMPARE(error.error, QJsonParseError::NoError);
        const DisplayLayouts back = decodeLayouts(bytes);
        QCOMPARE(back.value(uuidA), QList<WindowSlot>{good});
        QVERIFY(back.value(uuidB).isEmpty());
    }

    // ----- Saving -----

    void savesOnceTheDeskIsQuiet() {
        MemoryFixture f({screenA()});
        const AXElement w = f.open(QRectF(100, 100, 800, 600));
        const AXElement aside = f.open(QRectF(1000, 300, 600, 400));
        DisplayMemory &memory = f.start();
        QList<qint64> saves, changes;
        QObject::connect(f.desk.settings(), &Settings::changed, f.desk.settings(), [&](const QString &key) {
            if (key == DisplayMemory::layoutsKey) saves << f.now();
        });
        QObject::connect(&f.engine, &WindowEngine::windowsChanged, &f.engine, [&] { changes << f.now(); });
        for (int i = 0; i < 3; ++i) {
            f.desk.moveWindow(w, QRectF(100 + 50 * i, 100, 800, 600));
            f.clock().advance(1s);
        }
        f.clock().advance(5s);
        QCOMPARE(saves, QList<qint64>{changes.last() + 2000});
        QCOMPARE(memory.layouts().value(uuidA).size(), 2);

        // A minimised window keeps its place while it exists; a closed one loses it.
        f.desk.setMinimized(aside, true);
        f.desk.moveWindow(w, QRectF(500, 100, 800, 600));
        f.clock().advance(5s);
        QCOMPARE(memory.layouts().value(uuidA).size(), 2);
        f.desk.closeWindow(aside);
        f.desk.moveWindow(w, QRectF(600, 100, 800, 600));
        f.clock().advance(5s);
        QCOMPARE(memory.layouts().value(uuidA).size(), 1);
        QCOMPARE(decodeLayouts(*f.settings().data(DisplayMemory::layoutsKey)), memory.layouts());
    }

    void nothingSaved_data() {
        QTest::addColumn<QString>("condition");
        QTest::newRow("strip on") << QStringLiteral("strip");
        QTest::newRow("displays disagree") << QStringLiteral("untold");
        QTest::newRow("memory off") << QStringLiteral("off");
        QTest::newRow("paused") << QStringLiteral("paused");
    }
    void nothingSaved() {
        QFETCH(QString, condition);
        MemoryFixture f({screenA()});
        const AXElement w = f.open(QRectF(100, 100, 800, 600));
        DisplayMemory &memory = f.start();
        if (condition == QStringLiteral("strip")) memory.stripIsOn = [] { return true; };
        if (condition == QStringLiteral("untold")) f.desk.setScreensUntold({screenA(), screenB()});
        if (condition == QStringLiteral("off")) f.settings().set(DisplayMemory::monitoringKey, false);
        if (condition == QStringLiteral("paused")) memory.setSuspended(true);
        const auto before = f.settings().data(DisplayMemory::layoutsKey);
        f.desk.moveWindow(w, QRectF(300, 100, 800, 600));
        f.clock().advance(10s);
        QCOMPARE(f.settings().data(DisplayMemory::layoutsKey), before);
    }

    void isMonitoring_data() {
        QTest::addColumn<QString>("stored"); // what "monitorMemory" holds
        QTest::addColumn<bool>("monitoring");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("a number") << QStringLiteral("number") << true;
        QTest::newRow("a text") << QStringLiteral("text") << true;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("true") << QStringLiteral("true") << true;
    }
    void isMonitoring() {
        QFETCH(QString, stored);
        QFETCH(bool, monitoring);
        sim::SimDesk desk;
        Settings &settings = *desk.settings();
        if (stored == QStringLiteral("number")) settings.set(DisplayMemory::monitoringKey, qint64(0));
        if (stored == QStringLiteral("text")) settings.set(DisplayMemory::monitoringKey, QStringLiteral("false"));
        if (stored == QStringLiteral("false")) settings.set(DisplayMemory::monitoringKey, false);
        if (stored == QStringLiteral("true")) settings.set(DisplayMemory::monitoringKey, true);
        QCOMPARE(DisplayMemory(desk.platform()).isMonitoring(), monitoring);
    }
};

QTEST_GUILESS_MAIN(TestDisplayMemory)
#include "tst_displaymemory.moc"
