// WindowEngine::refresh over many simulated windows.
//
// Goal: at most 2 microseconds of the engine's own CPU time per listed window,
// growing linearly with the number of windows. The desk's time is not ours, so
// each run also replays the exact calls one refresh makes on the desk and
// subtracts their cost: "own_us_per_window" is the figure to hold to the goal.

#include "../BenchSupport.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"

#include <benchmark/benchmark.h>

using namespace tw;
using namespace std::chrono_literals;

namespace {

// One call the engine made on the window elements.
struct Call {
    enum Kind { appElement, read, settable, number } kind;
    AXElement element;
    QString attribute;
    Pid pid = 0;
};

// Forwards to the desk and notes every call, so the desk's share can be replayed.
class TracingElements : public ForwardingElements {
public:
    TracingElements(WindowElements &inner, std::vector<Call> &trace) : ForwardingElements(inner), trace_(trace) {}
    AXElement applicationElement(Pid pid) override {
        trace_.push_back({Call::appElement, {}, {}, pid});
        return inner_.applicationElement(pid);
    }
    AXResult copyAttribute(const AXElement &e, const QString &a) override {
        trace_.push_back({Call::read, e, a, 0});
        return inner_.copyAttribute(e, a);
    }
    std::variant<bool, AXError> isSettable(const AXElement &e, const QString &a) override {
        trace_.push_back({Call::settable, e, a, 0});
        return inner_.isSettable(e, a);
    }
    WindowNumber windowNumber(const AXElement &e) override {
        trace_.push_back({Call::number, e, {}, 0});
        return inner_.windowNumber(e);
    }

private:
    std::vector<Call> &trace_;
};

// What one refresh costs the desk itself.
void replay(sim::SimDesk &desk, const std::vector<Call> &trace) {
    WindowElements &ax = *desk.elements();
    benchmark::DoNotOptimize(desk.workspace()->runningApplications());
    for (const Call &c : trace) {
        switch (c.kind) {
        case Call::appElement:
            benchmark::DoNotOptimize(ax.applicationElement(c.pid));
            break;
        case Call::read:
            benchmark::DoNotOptimize(ax.copyAttribute(c.element, c.attribute));
            break;
        case Call::settable:
            benchmark::DoNotOptimize(ax.isSettable(c.element, c.attribute));
            break;
        case Call::number:
            benchmark::DoNotOptimize(ax.windowNumber(c.element));
            break;
        }
    }
}

// windows spread over apps of ten windows each, every third window titled
// differently each run when the listing is to change.
void BM_Refresh(benchmark::State &state) {
    const int windowCount = int(state.range(0));
    const bool changes = state.range(1) != 0;

    sim::SimDesk desk;
    QList<AXElement> windows;
    for (int a = 0; a < (windowCount + 9) / 10; ++a) {
        const Pid pid = desk.addApp(
            {.bundleID = QStringLiteral("com.example.app%1").arg(a), .name = QStringLiteral("App %1").arg(a)});
        for (int w = 0; w < 10 && windows.size() < windowCount; ++w)
            windows << desk.addWindow(
                pid, {.title = QStringLiteral("Window %1").arg(w), .frame = QRectF(20 * w, 30 * a, 800, 600)});
    }

    WindowEngine engine(desk.platform(), nullptr);
    engine.refresh();
    if (engine.windows().size() != windowCount) {
        state.SkipWithError("not every window was listed");
        return;
    }

    std::vector<Call> trace;
    TracingElements tracing(*desk.elements(), trace);
    Platform traced = desk.platform();
    traced.elements = &tracing;
    WindowEngine tracer(traced, nullptr);
    tracer.refresh();

    qint64 run = 0;
    double engineCpu = 0;
    for (auto _ : state) {
        if (changes) {
            state.PauseTiming();
            ++run;
            desk.window(windows[int(run % windows.size())]).title = QStringLiteral("Changed %1").arg(run);
            state.ResumeTiming();
        }
        const double start = threadCpuSeconds();
        engine.refresh();
        engineCpu += threadCpuSeconds() - start;
    }

    const qint64 iterations = state.iterations();
    const double replayStart = threadCpuSeconds();
    for (qint64 i = 0; i < iterations; ++i)
        replay(desk, trace);
    const double deskCpu = threadCpuSeconds() - replayStart;

    const double perRefreshOwn = (engineCpu - deskCpu) / double(iterations);
    state.counters["windows"] = windowCount;
    state.counters["desk_calls_per_refresh"] = double(trace.size());
    state.counters["total_us_per_window"] = engineCpu / double(iterations) / windowCount * 1e6;
    state.counters["own_us_per_window"] = perRefreshOwn / windowCount * 1e6;
    state.counters["goal_us_per_window"] = 2.0;
    state.SetComplexityN(windowCount);
}

} // namespace

BENCHMARK(BM_Refresh)
    ->ArgNames({"windows", "changes"})
    ->Args({50, 0})
    ->Args({500, 0})
    ->Args({50, 1})
    ->Args({500, 1})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
