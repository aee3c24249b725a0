#include "ManualClock.h"

namespace tw::sim {

ManualClock::ManualClock(QDateTime wallStart) : wallStart_(std::move(wallStart)) {}

TimerHandle ManualClock::after(Millis delay, std::function<void()> fn) {
    auto alive = std::make_shared<bool>(true);
    const Millis due = now_ + std::max(Millis(0), delay);
    timers_.emplace(std::make_pair(due, sequence_++), Entry{std::move(fn), alive});
    return TimerHandle(alive);
}

void ManualClock::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

bool ManualClock::runOne(Millis limit) {
    if (!posted_.empty()) {
        auto fn = std::move(posted_.front());
        posted_.pop_front();
        ++turns_;
        fn();
        return true;
    }
    while (!timers_.empty()) {
        auto it = timers_.begin();
        if (it->first.first > limit) return false;
        Entry entry = std::move(it->second);
        const Millis due = it->first.first;
        timers_.erase(it);
        if (!*entry.alive) continue;
        *entry.alive = false;
        if (due > now_) now_ = due;
        ++turns_;
        entry.fn();
        return true;
    }
    return false;
}

void ManualClock::advance(Millis delay) {
    const Millis target = now_ + delay;
    while (runOne(target)) {
    }
    if (now_ < target) now_ = target;
    runUntilIdle();
}

bool ManualClock::advanceAtMost(Millis delay, quint64 turns) {
    const Millis target = now_ + delay;
    for (quint64 n = 0; n < turns; ++n) {
        if (runOne(target)) continue;
        if (now_ < target) now_ = target;
        return true;
    }
    return !runOne(target);
}

void ManualClock::runUntilIdle() {
    while (runOne(now_)) {
    }
}

int ManualClock::pendingTimers() const {
    int n = 0;
    for (const auto &[key, entry] : timers_)
        if (*entry.alive) ++n;
    return n;
}

} // namespace tw::sim
