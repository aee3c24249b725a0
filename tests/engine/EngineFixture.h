#pragma once

#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace tw::test {

using namespace std::chrono_literals;

// One simulated desk with an engine and a diagnostics log on it.
struct EngineFixture {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    WindowEngine engine{desk.platform(), &log};

    ~EngineFixture() {
        // Let every pending task (coalesced refreshes, frame checks) run to its end.
        desk.clock().advance(5s);
    }

    sim::ManualClock &clock() { return desk.clock(); }
    qint64 now() const { return const_cast<EngineFixture *>(this)->desk.clock().monotonicNow().count(); }

    // Diagnostics lines without their time stamps.
    QStringList logMessages() {
        QStringList messages;
        for (const QString &line : log.lines())
            messages << line.mid(21);
        return messages;
    }
};

// The outcome of an awaited task and the monotonic time it arrived at.
template <typename T> struct Outcome {
    std::optional<T> value;
    qint64 at = -1;
};

template <typename T> QCoro::Task<> collect(QCoro::Task<T> task, Clock &clock, Outcome<T> &out) {
    out.value = co_await std::move(task);
    out.at = clock.monotonicNow().count();
}

} // namespace tw::test
