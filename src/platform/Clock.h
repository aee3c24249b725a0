#pragma once

#include <QDateTime>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace tw {

using Millis = std::chrono::milliseconds;

// A cancel token shared between whoever starts a task and the task itself.
// Cancelling resumes every pending sleep of the task at once.
class CancelToken {
public:
    CancelToken();
    void cancel();
    bool isCancelled() const;
    // Runs when cancel() is called (at once when already cancelled).
    // Returns an id for removeOnCancel.
    quint64 onCancel(std::function<void()> fn);
    void removeOnCancel(quint64 id);

private:
    struct State;
    std::shared_ptr<State> d;
};

// Handle of a pending callback; cancel() is safe after it has run.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    void cancel() {
        if (alive_) *alive_ = false;
    }
    bool isPending() const { return alive_ && *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

// All time goes through here so tests can drive it by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic time since an arbitrary origin; never goes back, stops while asleep.
    virtual Millis monotonicNow() const = 0;
    // Like monotonic, but keeps counting while the machine sleeps.
    virtual Millis continuousNow() const = 0;
    virtual QDateTime wallNow() const = 0;

    // Runs fn once after the delay, on the main loop.
    virtual TimerHandle after(Millis delay, std::function<void()> fn) = 0;
    // Runs fn on the next turn of the main loop.
    virtual void post(std::function<void()> fn) = 0;
    // Runs fn every interval until the handle is cancelled.
    TimerHandle every(Millis interval, std::function<void()> fn);

    // co_await clock.sleep(d, token): true when the full time passed,
    // false when the token was (or already is) cancelled.
    struct SleepAwaiter {
        Clock &clock;
        Millis delay;
        CancelToken token;
        bool completed = false;
        TimerHandle timer;
        quint64 cancelId = 0;
        bool hasToken = false;

        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> h);
        bool await_resume() noexcept;
    };
    SleepAwaiter sleep(Millis delay) { return SleepAwaiter{*this, delay, CancelToken{}, false, {}, 0, false}; }
    SleepAwaiter sleep(Millis delay, const CancelToken &token) {
        return SleepAwaiter{*this, delay, token, false, {}, 0, true};
    }
};

} // namespace tw
