// The scheduler on a virtual wall clock in a zone with daylight saving, and
// the application's side of a due Scene.
#include "engine/DiagnosticsLog.h"
#include "model/SceneLibrary.h"
#include "platform/sim/ManualClock.h"
#include "platform/sim/SimDesk.h"
#include "schedule/ScheduledSwitches.h"
#include "schedule/Scheduler.h"

#include <QtTest>

using namespace tw;
using namespace std::chrono_literals;

namespace {

// One hour ahead of UTC in winter and two in summer. In 2026 the clock skips from 02:00 to 03:00
// on 29 March and goes back from 03:00 to 02:00 on 25 October, which the rows below rely on.
const QTimeZone berlin("Europe/Berlin");

// The number fills the last group of the id, padded with zeros: 7 ends in 000000000007. The same
// number gives the same id, so tests can compare ids without keeping them.
QUuid sceneId(int n) { return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0'))); }

// A local time, or a UTC one (ending in Z) where the local time is ambiguous.
QDateTime inBerlin(const QString &local) {
    // An instant in UTC has just one local time. 2026-10-25T00:29:20Z is the first of that night's
    // two 02:29:20.
    if (local.endsWith(QLatin1Char('Z'))) return QDateTime::fromString(local, Qt::ISODate).toTimeZone(berlin);
    // Only the date and clock time of the parsed value are used, and the zone is then set to
    // Berlin.
    const QDateTime naive = QDateTime::fromString(local, Qt::ISODate);
    return QDateTime(naive.date(), naive.time(), berlin);
}

} // namespace

// None of these tests waits for real time: the clock is moved by hand, mostly by
// Scheduler::interval, which is 30 s.
class TestScheduler : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots, and a failure here stops the rest, whose expected
    // times depend on the zone.
    void initTestCase() { QVERIFY2(berlin.isValid(), "the time zone data (tzdata) is missing"); }

    void timeOnDay_data();
    void timeOnDay();
    void ticks_data();
    void ticks();
    void startRestartsTheCadence();
    void waitingForAPause();
    void dueScenes_data();
    void dueScenes();
    void scheduleSwitchesWaitsAndAsks();
};

void TestScheduler::timeOnDay_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("expected"); // UTC, empty: none

    // 540 minutes are 09:00 on the clock, and the winter offset of one hour makes that 08:00 UTC.
    // The summer row has the same minutes and comes out an hour earlier.
    QTest::newRow("winter") << QDate(2026, 1, 5) << qint64(540) << "2026-01-05T08:00:00Z";
    QTest::newRow("summer") << QDate(2026, 7, 5) << qint64(540) << "2026-07-05T07:00:00Z";
    // Midnight is the start of the given day, which in UTC still falls on the day before.
    QTest::newRow("midnight") << QDate(2026, 1, 6) << qint64(0) << "2026-01-05T23:00:00Z";
    // 150 minutes are 02:30, which this day does not have. The next time that exists is 03:00, or
    // 01:00 UTC.
    QTest::newRow("skipped: the next existing time") << QDate(2026, 3, 29) << qint64(150) << "2026-03-29T01:00:00Z";
    // Minutes stand for the time on the clock and not the time elapsed since midnight: 180 is
    // 03:00, though only two hours have passed.
    QTest::newRow("just after the jump") << QDate(2026, 3, 29) << qint64(180) << "2026-03-29T01:00:00Z";
    // 02:30 comes at 00:30 UTC and again at 01:30 UTC, and the earlier one is meant.
    QTest::newRow("repeated: the first") << QDate(2026, 10, 25) << qint64(150) << "2026-10-25T00:30:00Z";
    QTest::newRow("last minute") << QDate(2026, 1, 5) << qint64(1439) << "2026-01-05T22:59:00Z";
    // Valid minutes run from 0 to 1439. 1440 is not carried over into the next day.
    QTest::newRow("a day's length") << QDate(2026, 1, 5) << qint64(1440) << "";
    QTest::newRow("negative") << QDate(2026, 1, 5) << qint64(-1) << "";
}

void TestScheduler::timeOnDay() {
    QFETCH(QDate, day);
    QFETCH(qint64, minutes);
    QFETCH(QString, expected);
    const std::optional<QDateTime> t = Scheduler::timeOnDay(day, minutes, berlin);
    if (expected.isEmpty()) {
        QVERIFY(!t);
        return;
    }
    QVERIFY(t);
    QCOMPARE(t->toUTC(), QDateTime::fromString(expected, Qt::ISODate));
}

// Without sleep, tick n comes 30 s times n after the start, and "2:0" means that Scene 0 fired at
// tick 2.
void TestScheduler::ticks_data() {
    QTest::addColumn<QString>("start");       // Berlin time of Scheduler::start
    QTest::addColumn<QList<qint64>>("times"); // Scene n at times[n]
    QTest::addColumn<QList<int>>("sleeps");   // seconds the machine sleeps before tick n+1
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("fired"); // "<tick>:<scene>"

    // The ticks come at 08:59:50, 09:00:20 and 09:00:50. The second is the first one past 09:00,
    // and the third must not fire it again.
    QTest::newRow("fires once across 09:00")
        << "2026-01-05T08:59:20" << QList<qint64>{540} << QList<int>{} << 3 << QStringList{"2:0"};
    // After 60 s of sleep the first tick comes at 09:01:10 with both times passed. Only the later
    // Scene fires, as the earlier one would be replaced at once.
    QTest::newRow("09:00 and 09:01 in one tick: only 09:01")
        << "2026-01-05T08:59:40" << QList<qint64>{540, 541} << QList<int>{60} << 4 << QStringList{"1:1"};
    // For equal times the order of the list decides.
    QTest::newRow("one time for two Scenes: the first")
        << "2026-01-05T08:59:20" << QList<qint64>{540, 540} << QList<int>{} << 3 << QStringList{"2:0"};
    // The second tick, at 00:00:15, is on another date than the one before it, so the time has to
    // be found on the new day.
    QTest::newRow("midnight") << "2026-01-05T23:59:15" << QList<qint64>{0} << QList<int>{} << 3 << QStringList{"2:0"};
    // The first tick comes at 09:02:50, too long after the start for 09:00 to be made up. The
    // second, at 09:03:20, must again fire what lies between it and the tick before.
    QTest::newRow("five-minute gap fires nothing, the next tick works")
        << "2026-01-05T08:57:20" << QList<qint64>{540, 543} << QList<int>{300} << 3 << QStringList{"2:1"};
    // Forty seconds after 01:59:20 the clock shows 03:00. The missing 02:30 counts as that moment,
    // and the second tick is at 03:00:20.
    QTest::newRow("skipped by the clock change: at the next existing time")
        << "2026-03-29T01:59:20" << QList<qint64>{150} << QList<int>{} << 3 << QStringList{"2:0"};
    // 130 ticks are 65 minutes, enough to pass 02:30 a second time at 01:30 UTC. It still fires
    // only at the second tick.
    QTest::newRow("repeated by the clock change: once")
        << "2026-10-25T00:29:20Z" << QList<qint64>{150} << QList<int>{} << 130 << QStringList{"2:0"};
    QTest::newRow("passed before the start")
        << "2026-01-05T09:00:10" << QList<qint64>{540} << QList<int>{} << 3 << QStringList{};
    // The run crosses midnight, so 1440 would fire if it were taken for the next day's 00:00.
    QTest::newRow("not a clock time") << "2026-01-05T23:59:20" << QList<qint64>{1440, -1} << QList<int>{} << 4
                                      << QStringList{};
}

void TestScheduler::ticks() {
    QFETCH(QString, start);
    QFETCH(QList<qint64>, times);
    QFETCH(QList<int>, sleeps);
    QFETCH(int, ticks);
    QFETCH(QStringList, fired);

    sim::ManualClock clock(inBerlin(start));
    Scheduler scheduler(clock, nullptr, berlin);
    // Declared outside the loop because the fire callback reads it by reference to note the tick
    // it was called in.
    int tick = 0;
    QStringList seen;
    int asked = 0;
    scheduler.start(
        [&] {
            ++asked;
            QList<SwitchTime> entries;
            for (int i = 0; i < times.size(); ++i)
                entries.append({sceneId(i), times[i]});
            return entries;
        },
        [&](QUuid scene, bool pause) {
            QVERIFY(!pause);
            for (int i = 0; i < times.size(); ++i)
                if (sceneId(i) == scene) seen << QStringLiteral("%1:%2").arg(tick).arg(i);
        });
    for (tick = 1; tick <= ticks; ++tick) {
        // The sleep comes before the step, so the tick that follows is the one to see the gap.
        if (tick - 1 < sleeps.size()) clock.sleepMachine(std::chrono::seconds(sleeps[tick - 1]));
        clock.advance(Scheduler::interval);
    }
    QCOMPARE(seen, fired);
    // Keeps the rows that expect no firing from passing merely because the scheduler did not ask
    // for its times.
    QVERIFY(asked > 0);
}

// A second start has to replace the first timer. The old one would tick at 08:59:30 and at
// 09:00:00, when the Scene is due; the new one ticks at 08:59:50 and 09:00:20. No firing by
// 09:00:01 therefore shows that the old timer is gone.
void TestScheduler::startRestartsTheCadence() {
    sim::ManualClock clock(inBerlin("2026-01-05T08:59:00"));
    Scheduler scheduler(clock, nullptr, berlin);
    int fired = 0;
    auto times = [] { return QList<SwitchTime>{{sceneId(0), 540}}; };
    auto fire = [&](QUuid, bool) { ++fired; };
    QVERIFY(!scheduler.isStarted());
    scheduler.start(times, fire);
    clock.advance(20s);
    scheduler.start(times, fire); // at 08:59:20: one timer, due 30 s from now
    QVERIFY(scheduler.isStarted());
    clock.advance(29s);
    QCOMPARE(fired, 0);
    clock.advance(12s); // 09:00:01 is not a tick; 08:59:50 was
    QCOMPARE(fired, 0);
    clock.advance(19s); // 09:00:20
    QCOMPARE(fired, 1);
}

void TestScheduler::waitingForAPause() {
    sim::SimDesk desk;
    Scheduler scheduler(desk.clock(), desk.input(), QTimeZone::utc());
    QList<QPair<QUuid, bool>> fired;
    // There are no times of its own, so whatever fires comes from the waiting Scene that the test
    // sets directly.
    scheduler.start(&Scheduler::noTimes, [&](QUuid scene, bool pause) { fired.append({scene, pause}); });

    // Input keeps coming: waiting ends silently at 30 minutes.
    scheduler.waiting = Scheduler::Waiting{sceneId(1), desk.clock().wallNow()};
    // Each tick sees 10 + 30 = 40 s without input, short of the 60 s that make a pause.
    for (int i = 0; i < 59; ++i) {
        desk.setIdle(10s);
        desk.clock().advance(Scheduler::interval);
    }
    QVERIFY(scheduler.waiting); // 29:30 after it began
    // The idle time reaches 59 s at this tick, one less than a pause, so only the limit of 30
    // minutes can end the waiting.
    desk.setIdle(29s);
    desk.clock().advance(Scheduler::interval); // 30:00, idle 59 s
    QVERIFY(!scheduler.waiting);
    QVERIFY(fired.isEmpty());

    // A pause of 60 s fires the waiting Scene once, as a pause.
    scheduler.waiting = Scheduler::Waiting{sceneId(2), desk.clock().wallNow()};
    desk.setIdle(0s);
    desk.clock().advance(Scheduler::interval); // idle 30 s
    QVERIFY(fired.isEmpty());
    desk.clock().advance(Scheduler::interval); // idle 60 s
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    QCOMPARE(fired, (QList<QPair<QUuid, bool>>{{sceneId(2), true}}));
    QVERIFY(!scheduler.waiting);
    // The idle time is now 90 s, still a pause, but nothing is waiting any more.
    desk.clock().advance(Scheduler::interval);
    QCOMPARE(fired.size(), 1);
}

void TestScheduler::dueScenes_data() {
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("mode"); // -1: none
    QTest::addColumn<bool>("pause");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("action");

    using M = DeskScene::ScheduleMode;
    const int none = -1;
    // A Scene without a mode behaves like one set to switchNow.
    QTest::newRow("no mode: switch") << true << none << false << false << false << int(DueAction::switchNow);
    QTest::newRow("switchNow") << true << int(M::switchNow) << false << false << false << int(DueAction::switchNow);
    QTest::newRow("waitForPause") << true << int(M::waitForPause) << false << false << false
                                  << int(DueAction::waitForPause);
    QTest::newRow("ask") << true << int(M::ask) << false << false << false << int(DueAction::ask);
    // The pause this Scene waited for has come, so its mode must not send it back to waiting.
    QTest::newRow("pause came: switch") << true << int(M::waitForPause) << true << false << false
                                        << int(DueAction::switchNow);
    // Being paused outweighs the mode, and so does being current in the next row, where there is
    // nothing left to ask about.
    QTest::newRow("paused") << true << int(M::switchNow) << false << true << false << int(DueAction::none);
    QTest::newRow("already current") << true << int(M::ask) << false << false << true << int(DueAction::none);
    // A Scene can be removed while it waits, so a pause may arrive for an id that is no longer
    // found.
    QTest::newRow("deleted") << false << int(M::switchNow) << true << false << false << int(DueAction::none);
}

void TestScheduler::dueScenes() {
    QFETCH(bool, known);
    QFETCH(int, mode);
    QFETCH(bool, pause);
    QFETCH(bool, paused);
    QFETCH(bool, current);
    QFETCH(int, action);
    DeskScene scene;
    scene.id = sceneId(7);
    // -1 leaves the mode unset, which the first row needs.
    if (mode >= 0) scene.scheduleMode = DeskScene::ScheduleMode(mode);
    const std::optional<DeskScene> found = known ? std::optional(scene) : std::nullopt;
    // When the Scene is not the current one, another id is, so the comparison runs against a real
    // id in every row.
    const std::optional<QUuid> currentId = current ? std::optional(scene.id) : std::optional(sceneId(8));
    QCOMPARE(int(dueAction(found, pause, paused, currentId)), action);
}

void TestScheduler::scheduleSwitchesWaitsAndAsks() {
    sim::SimDesk desk; // 2026-01-05 09:00 UTC
    SceneLibrary library(desk.appDataDir());
    auto scene = [](int n, qint64 minutes, std::optional<DeskScene::ScheduleMode> mode) {
        DeskScene s;
        s.id = sceneId(n);
        s.name = QStringLiteral("Scene %1").arg(n);
        s.switchAt = QList<qint64>{minutes};
        s.scheduleMode = mode;
        return s;
    };
    // It has the same time as Scene 1, 541 minutes or 09:01. If archived Scenes were not left out,
    // it would be among the times counted below.
    DeskScene archived = scene(4, 541, std::nullopt);
    archived.archived = true;
    for (const DeskScene &s : {scene(1, 541, DeskScene::ScheduleMode::waitForPause), archived,
                               scene(2, 542, DeskScene::ScheduleMode::ask), scene(3, 543, std::nullopt)})
        QVERIFY(library.add(s));
    QCOMPARE(switchTimes(library.activeScenes()).size(), 3);

    QStringList calls;
    Scheduler scheduler(desk.clock(), desk.input(), QTimeZone::utc());
    // The times are taken from the library whenever the scheduler asks, not copied once at the
    // start.
    scheduler.start([&] { return switchTimes(library.activeScenes()); },
                    [&](QUuid id, bool pause) {
                        const auto it = std::find_if(library.scenes().begin(), library.scenes().end(),
                                                     [&](const DeskScene &d) { return d.id == id; });
                        QVERIFY(it != library.scenes().end());
                        const DeskScene s = *it;
                        calls << s.name + (pause ? " after a pause" : "");
                        // What the application does with a Scene that waits for a pause.
                        if (!pause && s.scheduleMode == DeskScene::ScheduleMode::waitForPause)
                            scheduler.waiting = Scheduler::Waiting{id, desk.clock().wallNow()};
                    });
    // The input is renewed after every tick, so each one sees 30 s of idle time and no pause
    // arises before 09:02.
    desk.setIdle(0s);
    for (int i = 0; i < 4; ++i) { // to 09:02, input all along
        desk.clock().advance(Scheduler::interval);
        desk.setIdle(0s);
    }
    QCOMPARE(calls, (QStringList{"Scene 1", "Scene 2"}));
    // Scene 2 came due in the meantime, and its firing must not end the waiting of Scene 1.
    QVERIFY(scheduler.waiting && scheduler.waiting->scene == sceneId(1));
    // The idle time is 30 s at the first of these ticks and 60 s at the second. In that second
    // tick the pause fires Scene 1 before the time of 09:03 fires Scene 3, and the list checks
    // this order.
    desk.clock().advance(2 * Scheduler::interval); // 09:03, a pause of 60 s
    QCOMPARE(calls, (QStringList{"Scene 1", "Scene 2", "Scene 1 after a pause", "Scene 3"}));
}

// The tests need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
