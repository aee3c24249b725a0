#pragma once

#include "platform/Clock.h"
#include "platform/WindowCover.h"

#include <QHash>
#include <QSet>

namespace tw::sim {

// Which windows the simulated desk covers: a test covers them, and a
// followed window hears of it on the clock.
class SimWindowCover : public WindowCover {
    Q_OBJECT
public:
    explicit SimWindowCover(Clock &clock) : clock_(clock) {}

    void follow(quint64 window) override { ++follows_[window]; }
    void unfollow(quint64 window) override {
        auto it = follows_.find(window);
        if (it != follows_.end() && --*it <= 0) follows_.erase(it);
    }
    bool covered(quint64 window) const override { return follows_.contains(window) && covered_.contains(window); }

    void setCovered(quint64 window, bool on) {
        if (covered_.contains(window) == on) return;
        if (on)
            covered_.insert(window);
        else
            covered_.remove(window);
        clock_.post([this, window] {
            if (follows_.contains(window)) emit coveredChanged(window, covered(window));
        });
    }
    // How many follow the window now.
    int follows(quint64 window) const { return follows_.value(window); }

private:
    Clock &clock_;
    QHash<quint64, int> follows_;
    QSet<quint64> covered_;
};

} // namespace tw::sim
