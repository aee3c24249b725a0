#include "StripTiler.h"

namespace tw {

void StripTiler::followFocus(int attempt) {
    if (!isOn_ || suspended_ || missionControl_ || !engine_) return;
    if (attempt == 0 && focusedID_) {
        // A focused window that no longer answers has just gone: sync drops it.
        if (const auto w = engine_->window(*focusedID_); w && !engine_->frame(*w)) {
            engine_->refresh();
            sync(true);
            return;
        }
    }
    if (p_.clock->monotonicNow() < ownFocusUntil_) return;
    const int request = ++followRequests_;
    const auto focused = engine_->knownFocusedWindow();
    if (!focused) {
        const std::optional<Pid> front = p_.workspace ? p_.workspace->frontmostApplication() : std::nullopt;
        if (attempt > 5) return;
        p_.clock->after(followRetry, [this, alive = alive_, request, front, attempt] {
            if (!*alive || followRequests_ != request) return;
            const std::optional<Pid> now = p_.workspace ? p_.workspace->frontmostApplication() : std::nullopt;
            if (now == front) followFocus(attempt + 1);
        });
        return;
    }
    const QString key = focused->id();
    const auto found = locate(key);
    if (!found) return;
    const QList<Display> displays = WindowEngine::displays(p_);
    const auto display =
        std::find_if(displays.begin(), displays.end(), [&](const Display &d) { return d.uuid == found->first; });
    if (display == displays.end()) return;
    Strip &s = strips_[found->first];
    if (s.tabs.contains(key)) promoteTab(key, s);
    focusedID_ = key;
    s.focus = found->second;
    settle(found->first, *display, true);
}

std::optional<std::pair<QString, int>> StripTiler::locate(const QString &key) const {
    for (auto it = strips_.cbegin(); it != strips_.cend(); ++it) {
        const QString shown = it->tabs.value(key, key);
        for (int i = 0; i < it->columns.size(); ++i)
            if (it->columns[i].windows.contains(shown)) return std::pair(it.key(), i);
    }
    return std::nullopt;
}

void StripTiler::wheelStep(bool chordHeld, double delta) {
    if (!chordHeld || !wheel_ || !isOn_ || suspended_) {
        wheelTravel_ = 0;
        return;
    }
    wheelTravel_ += delta;
    if (std::abs(wheelTravel_) < 3) return;
    const int step = wheelTravel_ > 0 ? 1 : -1;
    wheelTravel_ = 0;
    focusBy(step);
}

} // namespace tw
