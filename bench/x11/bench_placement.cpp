// Placing 20 xterms on a private Xvfb + openbox desk, two ways, side by side:
//
//  TilerForcedPass: the auto-tiler's one forced layout pass through the window
//    engine (checked frame settings), from the call until the pass is over.
//  WmctrlScript:    a shell script of one `wmctrl -e` per window that asks for
//    the same frames the tiler asked for, from start until the script exits.
//
// Before each run the windows are thrown about. Counters: "away" = windows
// whose frame, once the desk settled, is not within the frame tolerance of
// its target; "settled_ms" = time until every window was in place (or 3 s).

#include "../../tests/platform/x11/XvfbDesk.h"
#include "../BenchSupport.h"
#include "engine/WindowEngine.h"
#include "platform/QtClock.h"
#include "platform/x11/X11Desk.h"
#include "tiling/AutoTiler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace tw;

namespace {

constexpr int windowCount = 20;

// Forwards every call to the X11 elements and remembers the last frame asked
// of each window, so both contenders get the same targets.
class RecordingElements : public ForwardingElements {
public:
    using ForwardingElements::ForwardingElements;
    std::map<WindowNumber, QRectF> targets;

    AXError setAttribute(const AXElement &e, const QString &a, const AXValue &v) override {
        QRectF &t = targets[inner_.windowNumber(e)];
        if (const QPointF *p = std::get_if<QPointF>(&v); p && a == ax::position) t.moveTopLeft(*p);
        if (const QSizeF *s = std::get_if<QSizeF>(&v); s && a == ax::size) t.setSize(*s);
        return inner_.setAttribute(e, a, v);
    }
};

template <typename F> bool spinUntil(F &&done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Bench {
    XvfbDesk xvfb;
    QTemporaryDir folder;
    std::unique_ptr<x11::Desk> desk;
    std::unique_ptr<RecordingElements> recording;
    QtClock clock;
    Settings settings;
    Platform platform;
    std::unique_ptr<WindowEngine> engine;
    std::unique_ptr<AutoTiler> tiler;
    QString problem;

    bool up() {
        if (!xvfb.start(&problem, QStringLiteral("1920x1080x24"))) return false;
        for (int i = 0; i < windowCount; ++i)
            xvfb.xterm(QStringLiteral("bench-%1").arg(i), QStringLiteral("40x10+%1+%2").arg(30 * i).arg(20 * i));
        desk = std::make_unique<x11::Desk>(xvfb.display());
        desk->fill(platform);
        recording = std::make_unique<RecordingElements>(desk->elements());
        platform.elements = recording.get();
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
        tiler->setIsOn(true);
        return waitForPass();
    }

    bool waitForPass() {
        return spinUntil([&] { return !tiler->applying() && !tiler->reflowPending(); }, 60000);
    }

    // Throws every window somewhere else, with the tiler held so it stays put.
    void scatter(int round) {
        tiler->setHeld(true);
        int i = 0;
        for (const AXWindow &w : engine->windows()) {
            const QRectF r(40.0 * ((i * 7 + round) % 20), 30.0 * ((i * 3 + round) % 20), 420, 260);
            engine->setFrameNow(w, r);
            ++i;
        }
        spinUntil([] { return false; }, 400); // let the window manager carry it out
        engine->refresh();
    }

    int away() {
        int n = 0;
        for (const AXWindow &w : engine->windows()) {
            auto t = recording->targets.find(w.windowID);
            const std::optional<QRectF> f = engine->frame(w);
            if (t == recording->targets.end() || !f || !WindowEngine::framesMatch(*f, t->second)) ++n;
        }
        return n;
    }

    double settleMs() {
        QElapsedTimer t;
        t.start();
        spinUntil([&] { return away() == 0; }, 3000);
        return double(t.elapsed());
    }
};

Bench *bench = nullptr;

void BM_TilerForcedPass(benchmark::State &state) {
    if (!bench) return state.SkipWithError("no desk");
    double awaySum = 0, settleSum = 0;
    int round = 0;
    for (auto _ : state) {
        bench->scatter(++round);
        bench->recording->targets.clear();
        QElapsedTimer t;
        t.start();
        bench->tiler->setHeld(false); // lets go with one forced reflow
        bench->waitForPass();
        state.SetIterationTime(double(t.nsecsElapsed()) * 1e-9);
        settleSum += bench->settleMs();
        awaySum += bench->away();
    }
    state.counters["windows"] = windowCount;
    state.counters["away"] = awaySum / double(state.iterations());
    state.counters["settled_ms"] = settleSum / double(state.iterations());
}

void BM_WmctrlScript(benchmark::State &state) {
    if (!bench) return state.SkipWithError("no desk");
    // The tiler's own targets of the last pass.
    std::map<WindowNumber, QRectF> targets = bench->recording->targets;
    if (targets.size() < windowCount) return state.SkipWithError("run TilerForcedPass first");
    x11::Connection &conn = bench->desk->connection();
    QString script;
    for (const auto &[number, t] : targets) {
        // wmctrl's gravity 0 means the window's own (north-west for xterm):
        // x and y place the frame, width and height are the client's.
        const QMargins m = conn.frameExtents(number);
        script += QStringLiteral("wmctrl -i -r 0x%1 -e 0,%2,%3,%4,%5\n")
                      .arg(number, 0, 16)
                      .arg(qRound(t.x()))
                      .arg(qRound(t.y()))
                      .arg(qRound(t.width()) - m.left() - m.right())
                      .arg(qRound(t.height()) - m.top() - m.bottom());
    }
    QFile file(bench->folder.filePath(QStringLiteral("place.sh")));
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the script");
    file.write(script.toUtf8());
    file.close();

    double awaySum = 0, settleSum = 0;
    int round = 100;
    for (auto _ : state) {
        bench->scatter(++round);
        QElapsedTimer t;
        t.start();
        const bool ran = bench->xvfb.run(QStringLiteral("sh"), {file.fileName()});
        state.SetIterationTime(double(t.nsecsElapsed()) * 1e-9);
        if (!ran) return state.SkipWithError("the script failed");
        bench->recording->targets = targets;
        settleSum += bench->settleMs();
        bench->engine->refresh();
        awaySum += bench->away();
    }
    bench->tiler->setHeld(false);
    state.counters["windows"] = windowCount;
    state.counters["away"] = awaySum / double(state.iterations());
    state.counters["settled_ms"] = settleSum / double(state.iterations());
}

} // namespace

BENCHMARK(BM_TilerForcedPass)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WmctrlScript)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Bench b;
    if (b.up())
        bench = &b;
    else
        std::fprintf(stderr, "bench_x11: %s\n", qPrintable(b.problem));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench = nullptr;
    return 0;
}
