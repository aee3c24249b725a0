#pragma once

#include "platform/Clock.h"

#include <deque>
#include <map>

namespace tw::sim {

// A clock that moves only when the test says so. advance() runs everything
// that falls due, in order of time, setting "now" to each callback's due time.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime wallStart = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC));

    Millis monotonicNow() const override { return now_; }
    Millis continuousNow() const override { return now_ + asleep_; }
    QDateTime wallNow() const override { return wallStart_.addMSecs((now_ + asleep_).count()); }
    TimerHandle after(Millis delay, std::function<void()> fn) override;
    void post(std::function<void()> fn) override;

    // Runs all posted work and due timers, moving time forward by delay.
    void advance(Millis delay);
    // Runs posted work and timers due now, without moving time.
    void runUntilIdle();
    // As advance(), but runs at most `turns` callbacks, so work that keeps
    // posting more (a loop that never settles) ends a test instead of hanging
    // it. False when work was still due.
    bool advanceAtMost(Millis delay, quint64 turns);
    // Moves time without running anything: a blocking call that took this long.
    void elapse(Millis delay) { now_ += delay; }
    // Time spent asleep: continuous and wall time move, monotonic does not.
    void sleepMachine(Millis duration) { asleep_ += duration; }
    // Number of timers still pending.
    int pendingTimers() const;
    // Callbacks run so far: a stall is charged to the turn it happened in.
    quint64 turns() const { return turns_; }

private:
    struct Entry {
        std::function<void()> fn;
        std::shared_ptr<bool> alive;
    };
    bool runOne(Millis limit);

    QDateTime wallStart_;
    Millis now_{0};
    Millis asleep_{0};
    quint64 sequence_ = 0;
    quint64 turns_ = 0;
    std::map<std::pair<Millis, quint64>, Entry> timers_;
    std::deque<std::function<void()>> posted_;
};

} // namespace tw::sim
