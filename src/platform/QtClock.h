#pragma once

#include "Clock.h"

#include <QElapsedTimer>

namespace tw {

// The real clock: QTimer for callbacks, the system clocks for time.
class QtClock : public Clock {
public:
    QtClock();
    Millis monotonicNow() const override;
    Millis continuousNow() const override;
    QDateTime wallNow() const override;
    TimerHandle after(Millis delay, std::function<void()> fn) override;
    void post(std::function<void()> fn) override;

private:
    QElapsedTimer monotonic_;
};

} // namespace tw
