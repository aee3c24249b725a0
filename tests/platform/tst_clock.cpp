#include "platform/sim/ManualClock.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using namespace tw;
using namespace std::chrono_literals;

namespace {
QCoro::Task<void> sleeper(Clock &clock, Millis d, CancelToken token, QList<QString> &log, QString name) {
    const bool full = co_await clock.sleep(d, token);
    log << QStringLiteral("%1:%2@%3").arg(name).arg(full).arg(clock.monotonicNow().count());
}
} // namespace

class TestClock : public QObject {
    Q_OBJECT
private slots:
    void timersRunInOrderOfTime() {
        sim::ManualClock clock;
        QStringList order;
        clock.after(30ms, [&] { order << "b@" + QString::number(clock.monotonicNow().count()); });
        clock.after(10ms, [&] {
            order << "a@" + QString::number(clock.monotonicNow().count());
            clock.after(5ms, [&] { order << "a2@" + QString::number(clock.monotonicNow().count()); });
        });
        auto cancelled = clock.after(20ms, [&] { order << "never"; });
        cancelled.cancel();
        clock.advance(29ms);
        QCOMPARE(order, QStringList({"a@10", "a2@15"}));
        clock.advance(1ms);
        QCOMPARE(order, QStringList({"a@10", "a2@15", "b@30"}));
        QCOMPARE(clock.monotonicNow(), 30ms);
    }

    void repeatingTimerStopsWhenCancelled() {
        sim::ManualClock clock;
        int ticks = 0;
        auto handle = clock.every(1000ms, [&] { ++ticks; });
        clock.advance(3500ms);
        QCOMPARE(ticks, 3);
        handle.cancel();
        clock.advance(5000ms);
        QCOMPARE(ticks, 3);
    }

    void sleepCompletesOrIsCancelled() {
        sim::ManualClock clock;
        QList<QString> log;
        CancelToken token;
        sleeper(clock, 100ms, token, log, "full");
        CancelToken other;
        sleeper(clock, 100ms, other, log, "cut");
        clock.advance(40ms);
        other.cancel();
        QVERIFY(log.isEmpty()); // a cancelled sleep resumes on the next loop turn
        clock.runUntilIdle();
        QCOMPARE(log, QList<QString>({"cut:0@40"}));
        clock.advance(60ms);
        QCOMPARE(log, QList<QString>({"cut:0@40", "full:1@100"}));

        CancelToken already;
        already.cancel();
        sleeper(clock, 100ms, already, log, "pre");
        QCOMPARE(log.last(), QString("pre:0@100"));
    }

    void machineSleepMovesOnlyContinuousAndWallTime() {
        sim::ManualClock clock;
        const auto wall = clock.wallNow();
        clock.sleepMachine(60s);
        QCOMPARE(clock.monotonicNow(), 0ms);
        QCOMPARE(clock.continuousNow(), 60000ms);
        QCOMPARE(wall.secsTo(clock.wallNow()), 60);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
