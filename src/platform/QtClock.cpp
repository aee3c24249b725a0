#include "QtClock.h"

#include <QCoreApplication>
#include <QTimer>

#include <ctime>

namespace tw {

QtClock::QtClock() { monotonic_.start(); }

Millis QtClock::monotonicNow() const { return Millis(monotonic_.elapsed()); }

Millis QtClock::continuousNow() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return Millis(qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000);
}

QDateTime QtClock::wallNow() const { return QDateTime::currentDateTimeUtc(); }

TimerHandle QtClock::after(Millis delay, std::function<void()> fn) {
    auto alive = std::make_shared<bool>(true);
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, alive, fn = std::move(fn)] {
        timer->deleteLater();
        if (!*alive) return;
        *alive = false;
        fn();
    });
    timer->start(int(std::max<qint64>(0, delay.count())));
    return TimerHandle(alive);
}

void QtClock::post(std::function<void()> fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

} // namespace tw
