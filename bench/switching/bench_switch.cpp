// A switch to a saved-positions Scene of 20 xterms on a private Xvfb + openbox
// desk, beside a shell script that places the same windows with wmctrl:
//
//  SceneSwitch:  the whole switch (SceneSwitcher::requestSwitch) from the call
//    until it returns: the focus check, the Scene's applications, placement
//    through the window engine's checked frame settings, showing and hiding.
//  WmctrlScript: one `wmctrl -e` per window asking for the same frames, from
//    start until the script exits.
//
// Before each run the windows are thrown about. Counters: "away" = windows
// whose frame, once the desk settled, is not within the frame tolerance of
// its target; "floor_ms" = the waits the switch itself prescribes for this
// desk (each application's first frame check comes 50 pace steps of 1 ms
// after its write; the applications are placed side by side, and nothing is
// launched, reopened, shown or hidden), so what lies above it is overhead.

#include "../X11BenchSupport.h"
#include "X11SwitchRig.h"
#include "XvfbDesk.h"
#include "model/Capture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>

using namespace tw;

namespace {

constexpr int windowCount = 20;
constexpr int columns = 5;
constexpr double floorMs = 50.0;

struct Bench {
    XvfbDesk xvfb;
    X11SwitchRig rig;
    WindowEngine *engine = nullptr;
    DeskScene scene;
    QString problem;

    bool up() {
        if (!xvfb.start(&problem, QStringLiteral("1920x1080x24"))) return false;
        for (int i = 0; i < windowCount; ++i)
            xvfb.xterm(QStringLiteral("bench-%1").arg(i), QStringLiteral("40x10+%1+%2").arg(30 * i).arg(20 * i));
        if (!rig.start(xvfb.display())) {
            problem = QStringLiteral("cannot connect to the desk");
            return false;
        }
        engine = rig.engine.get();
        if (!spinUntil([&] { return engine->windows().size() == windowCount; }, 20000)) {
            problem = QStringLiteral("the xterms did not all appear");
            return false;
        }
        // One slot per window in a 5 x 4 grid, in the engine's order.
        const QString bundleID = engine->windows().first().bundleID.value_or(QString());
        const int rows = (windowCount + columns - 1) / columns;
        QList<WindowSlot> places;
        for (int i = 0; i < windowCount; ++i)
            places << WindowSlot{
                bundleID,
                i,
                rig.mainDisplay(),
                QRectF(double(i % columns) / columns, double(i / columns) / rows, 1.0 / columns, 1.0 / rows),
                std::nullopt,
                std::nullopt};
        scene = rig.addScene(QStringLiteral("Bench"), {bundleID}, places);
        return true;
    }

    // The frame each listed window should take, by window number.
    std::map<WindowNumber, QRectF> targets() {
        engine->refresh();
        QStringList bundleIDs;
        QList<quint32> numbers;
        for (const AXWindow &w : engine->windows()) {
            bundleIDs << w.bundleID.value_or(QString());
            numbers << w.windowID;
        }
        const auto frames = targetFrames(scene, WindowEngine::displays(rig.platform), bundleIDs, numbers);
        std::map<WindowNumber, QRectF> out;
        for (qsizetype i = 0; i < frames.size(); ++i)
            if (frames[i]) out[numbers[i]] = *frames[i];
        return out;
    }

    void scatter(int round) {
        int i = 0;
        for (const AXWindow &w : engine->windows()) {
            engine->setFrameNow(w, QRectF(40.0 * ((i * 7 + round) % 20), 30.0 * ((i * 3 + round) % 20), 420, 260));
            ++i;
        }
        spinUntil([] { return false; }, 400); // let the window manager carry it out
        engine->refresh();
    }

    int away(const std::map<WindowNumber, QRectF> &wanted) {
        engine->refresh();
        int n = 0;
        for (const AXWindow &w : engine->windows()) {
            const auto t = wanted.find(w.windowID);
            const std::optional<QRectF> f = engine->frame(w);
            if (t == wanted.end() || !f || !WindowEngine::framesMatch(*f, t->second)) ++n;
        }
        return n;
    }
};

Bench *bench = nullptr;

// Throws the windows about, times one placing, and counts the windows off target once the desk settled.
void measure(benchmark::State &state, int round, double floor, const std::function<bool()> &place) {
    const auto wanted = bench->targets();
    double awaySum = 0;
    for (auto _ : state) {
        bench->scatter(++round);
        QElapsedTimer t;
        t.start();
        const bool placed = place();
        state.SetIterationTime(double(t.nsecsElapsed()) * 1e-9);
        if (!placed) return state.SkipWithError("placing failed");
        spinUntil([] { return false; }, 200);
        awaySum += bench->away(wanted);
    }
    state.counters["windows"] = windowCount;
    state.counters["away"] = awaySum / double(state.iterations());
    state.counters["floor_ms"] = floor;
}

void BM_SceneSwitch(benchmark::State &state) {
    if (!bench) return state.SkipWithError("no desk");
    measure(state, 0, floorMs, [] {
        QCoro::waitFor(bench->rig.switcher->requestSwitch(bench->scene));
        return true;
    });
}

void BM_WmctrlScript(benchmark::State &state) {
    if (!bench) return state.SkipWithError("no desk");
    const QString script = wmctrlScript(bench->rig.desk->connection(), bench->targets());
    QFile file(bench->rig.folder.filePath(QStringLiteral("place.sh")));
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the script");
    file.write(script.toUtf8());
    file.close();
    measure(state, 100, 0, [&] { return bench->xvfb.run(QStringLiteral("sh"), {file.fileName()}); });
}

} // namespace

BENCHMARK(BM_SceneSwitch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WmctrlScript)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return runDeskBenchmarks(argc, argv, "bench_switch", bench); }
