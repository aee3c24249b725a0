// The strip's own CPU: one sync plus settle (every window placed afresh) over
// 10, 50 and 200 simulated windows, and one animation tick over a strip of 20.
//
// Every call into the desk (window writes and reads, the window list, the
// screens) is timed on its own and taken off, so "own_us_per_window" is the
// strip's deciding, geometry and bookkeeping. Goal: a tick's own work for 20
// windows under 5 % of a 120 Hz frame, 42 microseconds.

#include "../BenchSupport.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"

#include <benchmark/benchmark.h>

using namespace tw;
using namespace std::chrono_literals;

namespace {

// Thread CPU spent inside the desk's services.
double deskCpu = 0;

struct Timed {
    double start = threadCpuSeconds();
    ~Timed() { deskCpu += threadCpuSeconds() - start; }
};

class TimedElements : public ForwardingElements {
public:
    using ForwardingElements::ForwardingElements;
    AXResult copyAttribute(const AXElement &e, const QString &a) override {
        Timed t;
        return inner_.copyAttribute(e, a);
    }
    AXError setAttribute(const AXElement &e, const QString &a, const AXValue &v) override {
        Timed t;
        return inner_.setAttribute(e, a, v);
    }
    AXError performAction(const AXElement &e, const QString &a) override {
        Timed t;
        return inner_.performAction(e, a);
    }
    WindowNumber windowNumber(const AXElement &e) override {
        Timed t;
        return inner_.windowNumber(e);
    }
};

class TimedServer : public WindowServer {
public:
    explicit TimedServer(WindowServer &inner) : inner_(inner) {}
    std::optional<QList<WindowServerEntry>> windowList(int options, WindowNumber relativeTo) override {
        Timed t;
        return inner_.windowList(options, relativeTo);
    }

private:
    WindowServer &inner_;
};

class TimedDisplays : public Displays {
public:
    explicit TimedDisplays(Displays &inner) : inner_(inner) {}
    QList<Screen> screens() override {
        Timed t;
        return inner_.screens();
    }

private:
    Displays &inner_;
};

// A desk with `count` windows of ten applications, an engine, a tiler left
// off and the strip on, every call to the desk timed.
struct Rig {
    sim::SimDesk desk;
    TimedElements elements{*desk.elements()};
    TimedServer server{*desk.windowServer()};
    TimedDisplays displays{*desk.displays()};
    Platform platform;
    std::unique_ptr<WindowEngine> engine;
    std::unique_ptr<AutoTiler> tiler;
    std::unique_ptr<StripTiler> strip;

    explicit Rig(int count) {
        desk.setScreens({Screen{1, "A", QRectF(0, 0, 1920, 1080), QRectF(0, 25, 1920, 1055), false}});
        for (int a = 0, made = 0; made < count; ++a) {
            const Pid pid = desk.addApp(
                {.bundleID = QStringLiteral("com.example.app%1").arg(a), .name = QStringLiteral("App %1").arg(a)});
            for (int w = 0; w < 10 && made < count; ++w, ++made)
                desk.addWindow(pid, {.title = QStringLiteral("Window %1").arg(w),
                                     .frame = QRectF(100 + 10 * w, 100 + 10 * w, 800, 600)});
        }
        platform = desk.platform();
        platform.elements = &elements;
        platform.windowServer = &server;
        platform.displays = &displays;
        engine = std::make_unique<WindowEngine>(platform, nullptr);
        tiler = std::make_unique<AutoTiler>(platform);
        tiler->start(engine.get());
        engine->refresh();
        strip = std::make_unique<StripTiler>(platform);
        strip->setSpeed(StripSpeed::instant);
        strip->attach(engine.get(), tiler.get());
        strip->setOn(true);
        desk.clock().advance(5s);
    }
};

void BM_SyncAndSettle(benchmark::State &state) {
    const int count = int(state.range(0));
    Rig rig(count);
    if (rig.strip->strips().value("A").windowKeys().size() != count) {
        state.SkipWithError("not every window joined the strip");
        return;
    }
    double total = 0, desk = 0;
    for (auto _ : state) {
        deskCpu = 0;
        const double start = threadCpuSeconds();
        rig.strip->resync(); // every window placed again
        total += threadCpuSeconds() - start;
        desk += deskCpu;
        state.PauseTiming();
        rig.desk.clock().advance(2s); // landing checks
        state.ResumeTiming();
    }
    const double n = double(state.iterations()) * count;
    state.counters["windows"] = count;
    state.counters["total_us_per_window"] = total / n * 1e6;
    state.counters["own_us_per_window"] = (total - desk) / n * 1e6;
}

void BM_Tick(benchmark::State &state) {
    const int count = int(state.range(0));
    Rig rig(count);
    rig.strip->setSpeed(StripSpeed::smooth);
    int direction = 1;
    double total = 0, desk = 0;
    qint64 ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!rig.strip->isTicking()) {
            // Off to the other end, so every tick moves the whole strip.
            rig.strip->focusLast(direction < 0);
            direction = -direction;
        }
        rig.desk.clock().advance(8ms);
        state.ResumeTiming();
        deskCpu = 0;
        const double start = threadCpuSeconds();
        rig.strip->tick();
        total += threadCpuSeconds() - start;
        desk += deskCpu;
        ++ticks;
    }
    state.counters["windows"] = count;
    state.counters["tick_total_us"] = total / double(ticks) * 1e6;
    state.counters["tick_own_us"] = (total - desk) / double(ticks) * 1e6;
    state.counters["own_us_per_window"] = (total - desk) / double(ticks) / count * 1e6;
}

} // namespace

BENCHMARK(BM_SyncAndSettle)->ArgName("windows")->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->ArgName("windows")->Arg(20)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
