// The shortcut controller on the simulated desk: what it registers when, what
// it stores, what the desk refused, and what fired.

#include "engine/ActivityLog.h"
#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "platform/sim/SimDesk.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tw;

namespace {

constexpr qint64 cmd = 0x100, shift = 0x200, option = 0x800, control = 0x1000;
using A = ShortcutAction;
using Keys = QMap<quint32, QPair<quint32, quint32>>;

// The keys every action holds under `set`, as the desk should have them.
Keys keysOf(const ShortcutSet &set) {
    Keys keys;
    for (A a : allShortcutActions())
        if (auto s = set.shortcut(a)) keys.insert(hotKeyId(a), {quint32(s->keyCode), quint32(s->modifiers)});
    return keys;
}

// A desk, its registry and a controller whose every action counts its presses.
struct Rig {
    sim::SimDesk desk;
    HotKeyRegistry registry{*desk.hotKeys()};
    std::unique_ptr<Controls> controls;
    QMap<A, int> fired;

    Rig() { make(); }
    void make() {
        controls.reset();
        controls = std::make_unique<Controls>(desk.platform(), registry);
        for (A a : allShortcutActions())
            controls->actions[a] = [this, a] { ++fired[a]; };
    }
    Settings &settings() { return *desk.settings(); }
    Keys registered() const { return desk.registeredHotKeys(); }
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void applyBeforeActionsOnlyTellsOnPause() {
        sim::SimDesk desk;
        HotKeyRegistry registry(*desk.hotKeys());
        desk.settings()->set(Controls::pausedKey, true);
        Controls controls(desk.platform(), registry);
        QList<bool> told;
        controls.onPause = [&](bool paused) { told << paused; };
        controls.apply();
        QCOMPARE(told, QList<bool>{true});
        QVERIFY(desk.records().hotKeyRegistrations.isEmpty());
        QVERIFY(desk.registeredHotKeys().isEmpty());
    }

    void applyRegistersEveryBoundAction() {
        Rig rig;
        QVERIFY(rig.registered().isEmpty()); // creation registers nothing
        rig.controls->apply();
        QCOMPARE(rig.registered(), keysOf(ShortcutSet{}));
        QCOMPARE(rig.registered().size(), 18);
        QCOMPARE(rig.registered().value(2), qMakePair(quint32(6), quint32(control | option)));
        QVERIFY(rig.controls->taken().isEmpty());

        // A change re-registers under the action's id.
        rig.controls->setShortcut(Shortcut{14, control | option}, A::stash);
        QCOMPARE(rig.registered().value(19), qMakePair(quint32(14), quint32(control | option)));
        // An unbound action in `actions` registers nothing and is not taken.
        QVERIFY(!rig.registered().contains(hotKeyId(A::focus)));
        QVERIFY(!rig.controls->taken().contains(A::focus));
    }

    void pressRunsItsActionOnce() {
        Rig rig;
        rig.controls->apply();
        QSignalSpy lastFired(rig.controls.get(), &Controls::lastFiredChanged);
        QVERIFY(rig.desk.pressCombination(6, control | option));
        rig.desk.clock().runUntilIdle();
        QCOMPARE(rig.fired, (QMap<A, int>{{A::undo, 1}}));
        QCOMPARE(rig.controls->lastFired(), A::undo);
        QCOMPARE(lastFired.count(), 1);
        const ActivityLog log = ActivityLog::load(rig.settings());
        QVERIFY(log.used.contains(QStringLiteral("undo")));
        QCOMPARE(ActivityLog::totals(rig.settings()).shortcuts, 1);
    }

    void actionWithoutClosureStillCounts() {
        Rig rig;
        rig.controls->actions.erase(A::cheatSheet);
        rig.controls->apply();
        QVERIFY(rig.desk.pressHotKey(hotKeyId(A::cheatSheet)));
        rig.desk.clock().runUntilIdle();
        QVERIFY(rig.fired.isEmpty());
        QCOMPARE(rig.controls->lastFired(), A::cheatSheet);
        QCOMPARE(ActivityLog::totals(rig.settings()).shortcuts, 1);
    }

    void pausedHoldsOnlyThePauseKey_data() {
        QTest::addColumn<bool>("pauseKeyBound");
        QTest::newRow("pause key unbound") << false;
        QTest::newRow("pause key bound") << true;
    }
    void pausedHoldsOnlyThePauseKey() {
        QFETCH(bool, pauseKeyBound);
        Rig rig;
        QList<bool> told;
        rig.controls->onPause = [&](bool paused) { told << paused; };
        if (pauseKeyBound) rig.controls->setShortcut(Shortcut{35, control | option}, A::toggleTidewell);
        rig.controls->setPaused(true);
        QCOMPARE(told.last(), true);
        QCOMPARE(rig.settings().boolValue(Controls::pausedKey), true);
        const Keys expected = pauseKeyBound ? Keys{{27, {35, control | option}}} : Keys{};
        QCOMPARE(rig.registered(), expected);

        // The same value again still writes and registers again.
        rig.settings().remove(Controls::pausedKey);
        rig.desk.clearRecords();
        QSignalSpy changed(rig.controls.get(), &Controls::pausedChanged);
        rig.controls->setPaused(true);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rig.settings().boolValue(Controls::pausedKey), true);
        QCOMPARE(rig.desk.records().hotKeyRegistrations.size(), pauseKeyBound ? 1 : 0);
        QCOMPARE(rig.registered(), expected);

        rig.controls->setPaused(false);
        QCOMPARE(told.last(), false);
        QCOMPARE(rig.registered().size(), pauseKeyBound ? 19 : 18);
    }

    void refusalsShowInTaken() {
        Rig rig;
        rig.desk.holdElsewhere(6, control | option);
        rig.controls->apply();
        QCOMPARE(rig.controls->taken(), QSet<A>{A::undo});
        QVERIFY(!rig.registered().contains(hotKeyId(A::undo)));
        // A key freed elsewhere clears itself at the next apply.
        rig.desk.releaseElsewhere(6, control | option);
        QSignalSpy taken(rig.controls.get(), &Controls::takenChanged);
        rig.controls->apply();
        QVERIFY(rig.controls->taken().isEmpty());
        QCOMPARE(taken.count(), 1);
    }

    void recordingHoldsNoKeyAndFreezesTaken() {
        Rig rig;
        rig.desk.holdElsewhere(6, control | option);
        rig.controls->apply();
        rig.controls->setRecording(true);
        QVERIFY(rig.registered().isEmpty());
        QCOMPARE(rig.controls->taken(), QSet<A>{A::undo});
        // Nothing is registered, so nothing fails: taken keeps its value.
        rig.desk.releaseElsewhere(6, control | option);
        rig.desk.holdElsewhere(1, control | option);
        rig.controls->apply();
        QCOMPARE(rig.controls->taken(), QSet<A>{A::undo});
        rig.controls->setRecording(false);
        QCOMPARE(rig.controls->taken(), QSet<A>{A::stripStack});
        QCOMPARE(rig.registered().size(), 17);
    }

    void setPrefixRewritesAndStores() {
        Rig rig;
        rig.controls->apply();
        QSignalSpy prefixChanged(rig.controls.get(), &Controls::prefixChanged);
        rig.controls->setPrefix(ShortcutPrefix::optionCommand);
        QCOMPARE(rig.controls->prefix(), ShortcutPrefix::optionCommand);
        QCOMPARE(prefixChanged.count(), 1);
        QCOMPARE(rig.settings().text(Controls::prefixKey), QStringLiteral("optionCommand"));
        QCOMPARE(rig.registered().value(2), qMakePair(quint32(6), quint32(option | cmd)));
        // The hold-to-pick key stays.
        QCOMPARE(rig.registered().value(1), qMakePair(quint32(50), quint32(control | option)));
        QCOMPARE(rig.registered(), keysOf(rig.controls->shortcuts()));

        // The same prefix again writes nothing and registers nothing.
        rig.settings().remove(Controls::prefixKey);
        rig.desk.clearRecords();
        rig.controls->setPrefix(ShortcutPrefix::optionCommand);
        QVERIFY(!rig.settings().contains(Controls::prefixKey));
        QVERIFY(rig.desk.records().hotKeyRegistrations.isEmpty());
        QCOMPARE(prefixChanged.count(), 1);
    }

    void resetRemovesTheStoredKeys() {
        Rig rig;
        rig.controls->setPrefix(ShortcutPrefix::optionCommand);
        rig.controls->setShortcut(Shortcut{14, option | cmd}, A::stash);
        rig.controls->apply();
        QVERIFY(rig.settings().contains(Controls::shortcutsKey));
        QVERIFY(rig.settings().contains(Controls::prefixKey));
        rig.controls->resetShortcuts();
        QVERIFY(!rig.settings().contains(Controls::shortcutsKey));
        QVERIFY(!rig.settings().contains(Controls::prefixKey));
        QCOMPARE(rig.controls->prefix(), ShortcutPrefix::controlOption);
        QCOMPARE(rig.controls->shortcuts(), ShortcutSet{});
        QCOMPARE(rig.registered(), keysOf(ShortcutSet{}));
    }

    void survivesANewController() {
        Rig rig;
        rig.controls->setShortcut(Shortcut{14, control | option}, A::stash);
        rig.controls->setShortcut(std::nullopt, A::undo);
        rig.controls->setPrefix(ShortcutPrefix::controlShift);
        rig.controls->setSwitchOnAppFocus(true);
        rig.controls->setPaused(true);
        const ShortcutSet set = rig.controls->shortcuts();
        QCOMPARE(set.shortcut(A::stash), Shortcut(14, control | shift));

        rig.make();
        QCOMPARE(rig.controls->shortcuts(), set);
        QCOMPARE(rig.controls->prefix(), ShortcutPrefix::controlShift);
        QVERIFY(rig.controls->paused());
        QVERIFY(rig.controls->switchOnAppFocus());
        rig.controls->setPaused(false);
        QCOMPARE(rig.registered(), keysOf(set));
        QVERIFY(!rig.registered().contains(hotKeyId(A::undo)));
    }

    void unreadableStoreStartsFromNoChanges() {
        sim::SimDesk desk;
        HotKeyRegistry registry(*desk.hotKeys());
        desk.settings()->set(Controls::shortcutsKey, QByteArray("{\"changed\":"));
        desk.settings()->set(Controls::prefixKey, QStringLiteral("hyper"));
        Controls controls(desk.platform(), registry);
        QCOMPARE(controls.shortcuts(), ShortcutSet{});
        QCOMPARE(controls.prefix(), ShortcutPrefix::controlOption);
    }

    void rivalsFollowTheRunningApplications() {
        sim::SimDesk desk;
        HotKeyRegistry registry(*desk.hotKeys());
        desk.addApp({.bundleID = QStringLiteral("bobko.aerospace"), .name = QStringLiteral("AeroSpace")});
        Controls controls(desk.platform(), registry);
        QCOMPARE(controls.rivals(), QStringList{QStringLiteral("AeroSpace")});
        QSignalSpy changed(&controls, &Controls::rivalsChanged);
        const Pid rectangle = desk.launchApp({.bundleID = QStringLiteral("com.knollsoft.Rectangle")});
        desk.launchApp({.bundleID = QStringLiteral("org.example.editor")});
        desk.clock().runUntilIdle();
        QCOMPARE(controls.rivals(), (QStringList{QStringLiteral("Rectangle"), QStringLiteral("AeroSpace")}));
        QCOMPARE(changed.count(), 1);
        desk.quitApp(rectangle);
        desk.clock().runUntilIdle();
        QCOMPARE(controls.rivals(), QStringList{QStringLiteral("AeroSpace")});
    }

    // A prefix change that puts two actions on one key must not report the
    // loser as taken by another program.
    void prefixCollisionIsNotTaken() {
        Rig rig;
        rig.controls->setShortcut(Shortcut{6, option | cmd}, A::stash);
        rig.controls->apply();
        QVERIFY(rig.controls->taken().isEmpty());
        rig.controls->setPrefix(ShortcutPrefix::optionCommand);
        QVERIFY(rig.controls->taken().isEmpty());
        QCOMPARE(rig.controls->shortcuts().shortcut(A::undo), Shortcut(6, option | cmd));
        QCOMPARE(rig.controls->shortcuts().shortcut(A::stash), std::nullopt);
    }

    // A key moving to an action of a lower id: the id that held it must let
    // go before the new one asks for it.
    void keyMovingToAnEarlierActionIsNotTaken() {
        Rig rig;
        rig.controls->apply();
        rig.controls->setShortcut(Shortcut{44, control | option}, A::undo);
        QVERIFY(rig.controls->taken().isEmpty());
        QCOMPARE(rig.registered().value(hotKeyId(A::undo)), qMakePair(quint32(44), quint32(control | option)));
        QVERIFY(!rig.registered().contains(hotKeyId(A::cheatSheet)));
    }

    // Stored keys without Control, Alt or Super hold nothing on the desk; the
    // load problem names them, and they stay stored through other changes.
    void keysWithoutCommandModifierAreSetAside() {
        Rig rig;
        const QByteArray stored(
            R"({"changed":{"undo":{"keyCode":0,"modifiers":0},"stash":{"keyCode":49,"modifiers":0},)"
            R"("focus":{"keyCode":36,"modifiers":512},"bigger":{"keyCode":1,"modifiers":0}}})");
        rig.settings().set(Controls::shortcutsKey, stored);
        rig.make();
        rig.controls->apply();
        for (const auto &[keyCode, modifiers] : rig.registered())
            QVERIFY2(modifiers & (control | option | cmd), qPrintable(QString::number(keyCode)));
        for (A a : {A::undo, A::stash, A::focus, A::bigger})
            QVERIFY(!rig.registered().contains(hotKeyId(a)));
        const QString problem = rig.controls->loadProblem();
        for (const char *named : {"Undo Layout (A)", "(Space)", "(Shift+Enter)", "(S)"})
            QVERIFY2(problem.contains(QString::fromUtf8(named)), qPrintable(problem));

        rig.controls->setShortcut(Shortcut{3, control | option | cmd}, A::cheatSheet);
        rig.controls->setPrefix(ShortcutPrefix::optionCommand);
        const auto kept = ShortcutSet::fromJson(rig.settings().data(Controls::shortcutsKey).value_or(QByteArray()));
        QVERIFY(kept);
        QCOMPARE(kept->setAside, ShortcutSet::fromJson(stored)->setAside);
        QVERIFY(!rig.registered().contains(hotKeyId(A::undo)));
    }

    // One bad stored entry costs only itself, now and at the next change.
    void malformedStoredEntryKeepsTheOthers() {
        Rig rig;
        rig.settings().set(
            Controls::shortcutsKey,
            QByteArray(R"({"changed":{"stash":{"keyCode":14,"modifiers":6144},"focus":{"keyCode":3},)"
                       R"("noPeek":{"keyCode":2,"modifiers":71680},"bigger":{"keyCode":24.5,"modifiers":6144}}})"));
        rig.make();
        QCOMPARE(rig.controls->shortcuts().changed,
                 (ShortcutSet::Changes{{QStringLiteral("stash"), Shortcut{14, control | option}}}));
        rig.controls->setShortcut(Shortcut{3, control | option | cmd}, A::focus);
        const auto stored = ShortcutSet::fromJson(rig.settings().data(Controls::shortcutsKey).value_or(QByteArray()));
        QVERIFY(stored);
        QCOMPARE(stored->shortcut(A::stash), Shortcut(14, control | option));
        QCOMPARE(stored->shortcut(A::focus), Shortcut(3, control | option | cmd));
        QCOMPARE(stored->shortcut(A::noPeek), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestControls)
#include "tst_controls.moc"
