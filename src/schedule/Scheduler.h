#pragma once

#include "platform/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <QUuid>

#include <functional>
#include <optional>

namespace tw {

class Input;

// One switch time of a Scene, in minutes after local midnight.
struct SwitchTime {
    QUuid scene;
    qint64 minutes = 0;
};

// The clock behind the Scenes' switch times. Every 30 s it looks for a switch
// time that has just passed and hands its Scene to `fire`; it also watches the
// one Scene waiting for a pause in the user's input. It knows Scenes only by
// id: what a due Scene means is the application's business. Main thread only.
class Scheduler {
public:
    using Times = std::function<QList<SwitchTime>()>;
    // pause: the Scene is due because the user paused, not because of its time.
    using Fire = std::function<void(QUuid scene, bool pause)>;

    struct Waiting {
        QUuid scene;
        QDateTime since;
    };

    static constexpr Millis interval{30'000};
    // A tick later than this after the previous one (the machine slept, the
    // loop stalled) skips the times crossed in the gap instead of firing late.
    static constexpr Millis lateTick{120'000};
    static constexpr double pauseSeconds = 60;
    static constexpr Millis waitLimit{1'800'000};

    // input may be null (no pause is ever seen). zone: the user's zone,
    // read afresh at every tick when not given.
    Scheduler(Clock &clock, Input *input, std::optional<QTimeZone> zone = std::nullopt);
    ~Scheduler();
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;

    // Installs both functions and (re)starts the 30 s cadence from now; a
    // time that passed before this never fires.
    void start(Times times, Fire fire);
    bool isStarted() const { return timer_.isPending(); }

    // Set by the application for a Scene that waits for a pause; the
    // scheduler only clears it.
    std::optional<Waiting> waiting;

    static QList<SwitchTime> noTimes() { return {}; }

    // The moment `minutes` after midnight of `day` in the zone: a time the
    // clock skips becomes the first existing moment after it, a time that
    // occurs twice its first occurrence. None outside 0 to 1439.
    static std::optional<QDateTime> timeOnDay(QDate day, qint64 minutes, const QTimeZone &zone);

private:
    void tick();
    QTimeZone zone() const;

    Clock &clock_;
    Input *input_;
    std::optional<QTimeZone> zone_;
    Times times_ = &Scheduler::noTimes;
    Fire fire_ = [](QUuid, bool) {};
    QDateTime last_;
    TimerHandle timer_;
};

} // namespace tw
