/*
 * Builds cancel tokens, repeating timers and the awaitable sleep on the virtual after and post.
 * Copies of a token share one State. A sleep sets up a timer and a cancel callback that share one
 * flag, so whichever comes first resumes the coroutine and the other does nothing.
 */
#include "Clock.h"

#include <algorithm>
#include <utility>

namespace tw {

struct CancelToken::State {
    bool cancelled = false;
    quint64 nextId = 1;
    std::vector<std::pair<quint64, std::function<void()>>> callbacks;
};

CancelToken::CancelToken() : d(std::make_shared<State>()) {}

void CancelToken::cancel() {
    if (d->cancelled) return;
    d->cancelled = true;
    // Moved out first, so a callback that adds or removes entries does not change the list being
    // walked.
    auto callbacks = std::move(d->callbacks);
    d->callbacks.clear();
    for (auto &[id, fn] : callbacks)
        fn();
}

bool CancelToken::isCancelled() const { return d->cancelled; }

quint64 CancelToken::onCancel(std::function<void()> fn) {
    if (d->cancelled) {
        fn();
        // Ids start at 1, so removing 0 later matches nothing.
        return 0;
    }
    const quint64 id = d->nextId++;
    d->callbacks.emplace_back(id, std::move(fn));
    return id;
}

void CancelToken::removeOnCancel(quint64 id) {
    std::erase_if(d->callbacks, [id](const auto &entry) { return entry.first == id; });
}

TimerHandle Clock::every(Millis interval, std::function<void()> fn) {
    auto alive = std::make_shared<bool>(true);
    auto tick = std::make_shared<std::function<void()>>();
    // The tick reschedules itself; it holds itself only weakly through the handle state.
    *tick = [this, interval, fn = std::move(fn), alive, weakTick = std::weak_ptr(tick)]() {
        if (!*alive) return;
        fn();
        // fn may have cancelled the handle itself. The next delay starts after fn returns, so 100
        // ms with a 30 ms fn ticks about every 130 ms.
        if (!*alive) return;
        if (auto next = weakTick.lock()) after(interval, [next] { (*next)(); });
    };
    after(interval, [tick] { (*tick)(); });
    return TimerHandle(alive);
}

bool Clock::SleepAwaiter::await_ready() const noexcept { return hasToken && token.isCancelled(); }

void Clock::SleepAwaiter::await_suspend(std::coroutine_handle<> h) {
    auto resumed = std::make_shared<bool>(false);
    timer = clock.after(delay, [this, h, resumed] {
        if (*resumed) return;
        *resumed = true;
        completed = true;
        // Must come before the resume, which may destroy this awaiter while the token still held a
        // callback pointing to it.
        if (hasToken) token.removeOnCancel(cancelId);
        h.resume();
    });
    if (hasToken) {
        cancelId = token.onCancel([this, h, resumed] {
            if (*resumed) return;
            *resumed = true;
            timer.cancel();
            // Resume on the next loop turn, never inside whoever called cancel().
            clock.post([h] { h.resume(); });
        });
    }
}

bool Clock::SleepAwaiter::await_resume() noexcept { return completed; }

} // namespace tw
