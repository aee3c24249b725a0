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

#include "../../tests/platform/x11/XvfbDesk.h"
#include "../X11BenchSupport.h"
#include "engine/DiagnosticsLog.h"
#include "model/Capture.h"
#include "model/DisplayModel.h"
#include "model/SceneLibrary.h"
#include "platform/QtClock.h"
#include "platform/x11/X11Desk.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace tw;

namespace {

constexpr int windowCount = 20;
constexpr int columns = 5;
constexpr double floorMs = 50.0;

struct Bench {
    XvfbDesk xvfb;
    QTemporaryDir folder;
    std::unique_ptr<x11::Desk> desk;
    QtClock clock;
    Settings settings;
    Platform platform;
    std::unique_ptr<WindowEngine> engine;
    std::unique_ptr<AutoTiler> tiler;
    std::unique_ptr<SceneLibrary> library;
    std::unique_ptr<SceneSwitcher> switcher;
    DeskScene scene;
    QString problem;

    bool up() {
        if (!xvfb.start(&problem, QStringLiteral("1920x1080x24"))) return false;
        for (int i = 0; i < windowCount; ++i)
            xvfb.xterm(QStringLiteral("bench-%1").arg(i), QStringLiteral("40x10+%1+%2").arg(30 * i).arg(20 * i));
        desk = std::make_unique<x11::Desk>(xvfb.display());
        desk->fill(platform);
        platform.clock = &clock;
        platform.settings = &settings;
        platform.appDataDir = folder.path();
        engine = std::make_unique<WindowEngine>(platform, nullptr);
        engine->start();
        if (!spinUntil([&] { return engine->windows().size() == windowCount; }, 20000)) {
            problem = QStringLiteral("the xterms did not all appear");
            return false;
        }
        tiler = std::make_unique<AutoTiler>(platform, nullptr);
        tiler->start(engine.get());
        library = std::make_unique<SceneLibrary>(folder.path());
        switcher = std::make_unique<SceneSwitcher>(platform, engine.get(), tiler.get(), nullptr, library.get());

        // One slot per window in a 5 x 4 grid, in the engine's order.
        const QString bundleID = engine->windows().first().bundleID.value_or(QString());
        const QList<tw::Display> displays = WindowEngine::displays(platform);
        const int rows = (windowCount + columns - 1) / columns;
        QList<WindowSlot> places;
        for (int i = 0; i < windowCount; ++i)
            places << WindowSlot{
                bundleID,
                i,
                displays.first().uuid,
                QRectF(double(i % columns) / columns, double(i / columns) / rows, 1.0 / columns, 1.0 / rows),
                std::nullopt,
                std::nullopt};
        scene.id = QUuid::createUuid();
        scene.name = QStringLiteral("Bench");
        scene.apps = {bundleID};
        scene.layouts.insert(displaySetKey(displays), places);
        library->add(scene);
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
        const auto frames = targetFrames(scene, WindowEngine::displays(platform), bundleIDs, numbers);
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

void BM_SceneSwitch(benchmark::State &state) {
    if (!bench) return state.SkipWithError("no desk");
    const auto wanted = bench->targets();
    double awaySum = 0;
    int round = 0;
    for (auto _ : state) {
        bench->scatter(++round);
        QElapsedTimer t;
        t.start();
        QCoro::waitFor(bench->switcher->requestSwitch(bench->scene));
        state.SetIterationTime(double(t.nsecsElapsed()) * 1e-9);
        spinUntil([] { return false; }, 200);
        awaySum += bench->away(wanted);
    }
    state.counters["windows"] = windowCount;
    state.counters["away"] = awaySum / double(state.iterations());
    state.counters["floor_ms"] = floorMs;
}

void BM_WmctrlScript(benchmark::State &state) {
    if (!bench) return state.SkipWithError("no desk");
    const auto wanted = bench->targets();
    x11::Connection &conn = bench->desk->connection();
    const QString script = wmctrlScript(conn, wanted);
    QFile file(bench->folder.filePath(QStringLiteral("place.sh")));
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the script");
    file.write(script.toUtf8());
    file.close();

    double awaySum = 0;
    int round = 100;
    for (auto _ : state) {
        bench->scatter(++round);
        QElapsedTimer t;
        t.start();
        const bool ran = bench->xvfb.run(QStringLiteral("sh"), {file.fileName()});
        state.SetIterationTime(double(t.nsecsElapsed()) * 1e-9);
        if (!ran) return state.SkipWithError("the script failed");
        spinUntil([] { return false; }, 200);
        awaySum += bench->away(wanted);
    }
    state.counters["windows"] = windowCount;
    state.counters["away"] = awaySum / double(state.iterations());
    state.counters["floor_ms"] = 0;
}

} // namespace

BENCHMARK(BM_SceneSwitch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WmctrlScript)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return runDeskBenchmarks(argc, argv, "bench_switch", bench); }
