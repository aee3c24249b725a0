#include "Scheduler.h"

#include "platform/Input.h"

#include <algorithm>

namespace tw {

namespace {

constexpr qint64 dayMs = 86'400'000;

qint64 offsetMsAt(const QTimeZone &zone, qint64 utcMs) {
    return qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()))) * 1000;
}

} // namespace

Scheduler::Scheduler(Clock &clock, Input *input, std::optional<QTimeZone> zone)
    : clock_(clock), input_(input), zone_(std::move(zone)), last_(clock.wallNow()) {}

Scheduler::~Scheduler() { timer_.cancel(); }

void Scheduler::start(Times times, Fire fire) {
    times_ = times ? std::move(times) : Times(&Scheduler::noTimes);
    fire_ = fire ? std::move(fire) : Fire([](QUuid, bool) {});
    timer_.cancel();
    last_ = clock_.wallNow();
    timer_ = clock_.every(interval, [this] { tick(); });
}

QTimeZone Scheduler::zone() const { return zone_ ? *zone_ : QTimeZone::systemTimeZone(); }

std::optional<QDateTime> Scheduler::timeOnDay(QDate day, qint64 minutes, const QTimeZone &zone) {
    if (minutes < 0 || minutes > 1439 || !day.isValid() || !zone.isValid()) return std::nullopt;
    // The wall time read as if it were UTC; each offset in force around it
    // that maps back onto it gives one occurrence.
    const qint64 naive =
        QDateTime(day, QTime(int(minutes / 60), int(minutes % 60)), QTimeZone::utc()).toMSecsSinceEpoch();
    const qint64 before = offsetMsAt(zone, naive - 2 * dayMs);
    const qint64 after = offsetMsAt(zone, naive + 2 * dayMs);
    std::optional<qint64> first;
    for (qint64 offset : {before, after, offsetMsAt(zone, naive)}) {
        const qint64 instant = naive - offset;
        if (offsetMsAt(zone, instant) == offset && (!first || instant < *first)) first = instant;
    }
    if (first) return QDateTime::fromMSecsSinceEpoch(*first, QTimeZone::utc()).toTimeZone(zone);
    // Skipped by the clock: the moment the clock jumped, the first that exists after it.
    const QTimeZone::OffsetData jump =
        zone.previousTransition(QDateTime::fromMSecsSinceEpoch(naive - before + 1, QTimeZone::utc()));
    if (!jump.atUtc.isValid()) return std::nullopt;
    return jump.atUtc.toTimeZone(zone);
}

void Scheduler::tick() {
    const QDateTime now = clock_.wallNow();

    if (waiting) {
        const Waiting w = *waiting;
        const double idle = input_ ? input_->idleSeconds() : 0;
        if (idle >= pauseSeconds) {
            waiting.reset();
            fire_(w.scene, true);
        } else if (!(w.since.msecsTo(now) < waitLimit.count())) {
            waiting.reset();
        }
    }

    const qint64 gap = last_.msecsTo(now);
    if (gap < lateTick.count()) {
        const QList<SwitchTime> entries = times_();
        if (gap > 0 && gap < dayMs) {
            const QTimeZone tz = zone();
            const QDate days[] = {now.toTimeZone(tz).date(), last_.toTimeZone(tz).date()};
            std::optional<std::pair<QUuid, QDateTime>> best;
            for (const SwitchTime &entry : entries)
                for (const QDate &day : days) {
                    const std::optional<QDateTime> t = timeOnDay(day, entry.minutes, tz);
                    if (!t || !(last_ < *t && *t <= now)) continue;
                    if (!best || best->second < *t) best = std::pair(entry.scene, *t);
                }
            if (best) fire_(best->first, false);
        }
    }

    last_ = now;
}

} // namespace tw
