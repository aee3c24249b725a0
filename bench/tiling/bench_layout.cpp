// One forced layout pass of the auto-tiler over 6, 20 and 60 simulated windows
// on two displays.
//
// The pass waits on the engine's checked frame settings, which the manual clock
// turns into CPU only. To show the tiler's own cost, each run also replays the
// same frame settings straight through the engine and subtracts them:
// "own_us_per_window" is the tiler's deciding, laying out and bookkeeping;
// "ops_per_window" counts the frame settings and raises asked of the desk.

#include "../BenchSupport.h"
#include "engine/WindowEngine.h"
#include "platform/sim/SimDesk.h"
#include "tiling/AutoTiler.h"

#include <benchmark/benchmark.h>

using namespace tw;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> setFrames(WindowEngine &engine, QList<AXWindow> windows, QList<QRectF> frames) {
    for (int i = 0; i < windows.size(); ++i)
        co_await engine.setFrame(windows[i], frames[i]);
}

int windowOperations(const sim::SimDesk &desk) {
    int sizes = 0;
    for (const auto &w : desk.records().writes)
        if (w.attribute == ax::size) ++sizes;
    return sizes / 2 + int(desk.records().actions.size());
}

void BM_LayoutPass(benchmark::State &state) {
    const int count = int(state.range(0));
    sim::SimDesk desk;
    desk.setScreens({Screen{1, "A", QRectF(0, 0, 1920, 1080), QRectF(0, 25, 1920, 1055), false},
                     Screen{2, "B", QRectF(1920, 0, 2560, 1440), QRectF(1920, 25, 2560, 1415), false}});
    desk.settings()->set("autoTile", true);
    QList<AXElement> elements;
    for (int a = 0; elements.size() < count; ++a) {
        const Pid pid = desk.addApp(
            {.bundleID = QStringLiteral("com.example.app%1").arg(a), .name = QStringLiteral("App %1").arg(a)});
        for (int w = 0; w < 10 && elements.size() < count; ++w)
            elements << desk.addWindow(pid, {.title = QStringLiteral("Window %1").arg(w),
                                             .frame = QRectF(elements.size() % 2 ? 2000 : 100, 100, 800, 600)});
    }

    WindowEngine engine(desk.platform(), nullptr);
    AutoTiler tiler(desk.platform());
    tiler.start(&engine);
    const auto settle = [&] { desk.clock().advance(Millis(count * 200 + 2000)); };
    tiler.reflow(true);
    settle();
    if (tiler.tiled().size() != count) {
        state.SkipWithError("not every window was tiled");
        return;
    }

    // The same frame settings, straight through the engine, alternating with
    // the passes so both see the same state of the machine.
    const QList<AXWindow> windows = engine.windows();
    QList<QRectF> frames;
    for (const AXWindow &w : windows)
        frames << desk.frameOf(w.element);

    double passCpu = 0, engineCpu = 0;
    int operations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desk.clearRecords();
        state.ResumeTiming();
        const double start = threadCpuSeconds();
        tiler.reflow(true);
        settle();
        passCpu += threadCpuSeconds() - start;
        state.PauseTiming();
        operations = windowOperations(desk);
        const double replayStart = threadCpuSeconds();
        setFrames(engine, windows, frames);
        settle();
        engineCpu += threadCpuSeconds() - replayStart;
        state.ResumeTiming();
    }
    const qint64 iterations = state.iterations();

    state.counters["windows"] = count;
    state.counters["total_us_per_window"] = passCpu / double(iterations) / count * 1e6;
    state.counters["own_us_per_window"] = (passCpu - engineCpu) / double(iterations) / count * 1e6;
    state.counters["ops_per_window"] = double(operations) / count;
}

} // namespace

BENCHMARK(BM_LayoutPass)->ArgName("windows")->Arg(6)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
