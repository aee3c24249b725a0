// The auto-tiler placing xterms on a private Xvfb + openbox desk, beside two
// plain tools asked for the same frames. Counts of 20, 30, 60 and 200 windows
// (BENCH_X11_COUNTS="20,60" picks others):
//
//  TilerPass/N: the auto-tiler's forced layout pass through the window engine
//    (checked frame settings, one window after another), from the call until
//    the pass is over. The pacing gives it a floor of 50 ms a window.
//  WmctrlScript/N: a shell script of one `wmctrl -e` per window.
//  Xdotool/N:      one xdotool process moving and sizing every window.
//  Idle/N:         the desk left alone for 10 s with the engine watching.
//  PacingSleep/N:  N sleeps of one pacing step through the same clock, one
//    after another: how late the machine wakes a sleeper (its load, not our
//    work), to set beside the pass's overhead.
//
// Counters: wall_ms (the pass), floor_ms (the pacing floor), overhead_pct and
// overhead_ms_per_window (wall above the floor), round_trips_per_window (X
// requests waited for, counted in the desk), away (windows whose frame, once
// the desk settled, is not within the frame tolerance of the target),
// cpu_pct (this process) and server_cpu_pct (the X server) while idle. The
// loop blocks between events; nothing spins.

#include "../../tests/platform/x11/XvfbDesk.h"
#include "../BenchSupport.h"
#include "../ProcessCpu.h"
#include "../X11BenchSupport.h"
#include "engine/WindowEngine.h"
#include "platform/QtClock.h"
#include "platform/x11/X11Desk.h"
#include "tiling/AutoTiler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <unistd.h>

using namespace tw;

namespace {

constexpr double pacePerWindowMs = 50;

// Forwards every call to the X11 elements and remembers the last frame asked
// of each window, so every contender gets the same targets.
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

// Runs the loop, blocked until something happens (at the latest every 10 ms),
// until done() or the time is up.
template <typename F> bool waitUntil(F &&done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Leaves the loop to itself for a while: it sleeps until an event comes.
void sit(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs a program on the desk to its end, however long it takes.
bool runOnDesk(const XvfbDesk &xvfb, const QString &program, const QStringList &arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(xvfb.display()));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double cpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Bench {
    int count = 0;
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

    bool up(int n) {
        count = n;
        if (!xvfb.start(&problem, QStringLiteral("3840x2160x24"))) return false;
        for (int i = 0; i < count; ++i)
            xvfb.xterm(QStringLiteral("bench-%1").arg(i),
                       QStringLiteral("40x10+%1+%2").arg(15 * (i % 100)).arg(10 * (i % 100)));
        desk = std::make_unique<x11::Desk>(xvfb.display());
        desk->fill(platform);
        recording = std::make_unique<RecordingElements>(desk->elements());
        platform.elements = recording.get();
        platform.clock = &clock;
        platform.settings = &settings;
        platform.appDataDir = folder.path();
        engine = std::make_unique<WindowEngine>(platform, nullptr);
        engine->start();
        if (!waitUntil([&] { return engine->windows().size() == count; }, 20000 + 200 * count)) {
            problem = QStringLiteral("the xterms did not all appear");
            return false;
        }
        tiler = std::make_unique<AutoTiler>(platform, nullptr);
        tiler->start(engine.get());
        tiler->setIsOn(true);
        return waitForPass();
    }

    bool waitForPass() {
        return waitUntil([&] { return !tiler->applying() && !tiler->reflowPending(); }, 60000 + 500 * count);
    }

    // Throws every window somewhere else, with the tiler held so it stays put.
    void scatter(int round) {
        tiler->setHeld(true);
        int i = 0;
        for (const AXWindow &w : engine->windows()) {
            const QRectF r(40.0 * ((i * 7 + round) % 40), 30.0 * ((i * 3 + round) % 40), 420, 260);
            engine->setFrameNow(w, r);
            ++i;
        }
        sit(400 + 5 * count); // let the window manager carry it out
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

    void settle() {
        waitUntil([&] { return away() == 0; }, 3000);
    }

    quint64 roundTrips() { return desk->connection().roundTrips(); }
};

std::unique_ptr<Bench> current;
std::map<WindowNumber, QRectF> tilerTargets;

// The desk with n windows, set up once for every benchmark of that count.
Bench *benchFor(int n, benchmark::State &state) {
    if (current && current->count == n) return current.get();
    current.reset();
    auto b = std::make_unique<Bench>();
    if (!b->up(n)) {
        state.SkipWithError(qPrintable(QStringLiteral("no desk: ") + b->problem));
        return nullptr;
    }
    current = std::move(b);
    return current.get();
}

void report(benchmark::State &state, int n, double wallMs, double awaySum, double roundTripSum, bool paced) {
    const double runs = double(state.iterations());
    state.counters["windows"] = n;
    state.counters["wall_ms"] = wallMs / runs;
    if (paced) {
        const double floor = pacePerWindowMs * n;
        state.counters["floor_ms"] = floor;
        state.counters["overhead_pct"] = 100.0 * (wallMs / runs - floor) / floor;
        state.counters["overhead_ms_per_window"] = (wallMs / runs - floor) / n;
        state.counters["round_trips_per_window"] = roundTripSum / runs / n;
    }
    state.counters["away"] = awaySum / runs;
}

void BM_TilerPass(benchmark::State &state) {
    const int n = int(state.range(0));
    Bench *b = benchFor(n, state);
    if (!b) return;
    double wall = 0, awaySum = 0, trips = 0;
    int round = 0;
    for (auto _ : state) {
        b->scatter(++round);
        b->recording->targets.clear();
        const quint64 before = b->roundTrips();
        QElapsedTimer t;
        t.start();
        b->tiler->setHeld(false); // lets go with one forced reflow
        b->waitForPass();
        const double ms = double(t.nsecsElapsed()) * 1e-6;
        state.SetIterationTime(ms * 1e-3);
        wall += ms;
        trips += double(b->roundTrips() - before);
        b->settle();
        awaySum += b->away();
    }
    tilerTargets = b->recording->targets;
    report(state, n, wall, awaySum, trips, true);
}

// Runs a command against the scattered desk and reports how close it came.
template <typename Run> void runTool(benchmark::State &state, const Run &run) {
    const int n = int(state.range(0));
    Bench *b = benchFor(n, state);
    if (!b) return;
    if (tilerTargets.size() < size_t(n)) return state.SkipWithError("run TilerPass first");
    double wall = 0, awaySum = 0;
    int round = 100;
    for (auto _ : state) {
        b->scatter(++round);
        QElapsedTimer t;
        t.start();
        if (!run(*b)) return state.SkipWithError("the tool failed");
        const double ms = double(t.nsecsElapsed()) * 1e-6;
        state.SetIterationTime(ms * 1e-3);
        wall += ms;
        b->recording->targets = tilerTargets;
        b->settle();
        b->engine->refresh();
        awaySum += b->away();
    }
    b->tiler->setHeld(false);
    b->waitForPass();
    report(state, n, wall, awaySum, 0, false);
}

void BM_WmctrlScript(benchmark::State &state) {
    runTool(state, [](Bench &b) {
        const QString script = wmctrlScript(b.desk->connection(), tilerTargets);
        QFile file(b.folder.filePath(QStringLiteral("place.sh")));
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(script.toUtf8());
        file.close();
        return runOnDesk(b.xvfb, QStringLiteral("sh"), {file.fileName()});
    });
}

void BM_Xdotool(benchmark::State &state) {
    runTool(state, [](Bench &b) {
        x11::Connection &conn = b.desk->connection();
        // One process, its commands chained: xdotool sizes the client and
        // moves the client's top left, so both leave the frame out.
        QStringList args;
        for (const auto &[number, t] : tilerTargets) {
            const QMargins m = conn.frameExtents(number);
            const QString id = QString::number(number);
            args << QStringLiteral("windowsize") << id << QString::number(qRound(t.width()) - m.left() - m.right())
                 << QString::number(qRound(t.height()) - m.top() - m.bottom()) << QStringLiteral("windowmove") << id
                 << QString::number(qRound(t.x())) << QString::number(qRound(t.y()));
        }
        return runOnDesk(b.xvfb, QStringLiteral("xdotool"), args);
    });
}

void BM_Idle(benchmark::State &state) {
    const int n = int(state.range(0));
    Bench *b = benchFor(n, state);
    if (!b) return;
    b->waitForPass();
    double cpu = 0, server = 0, wall = 0, trips = 0;
    for (auto _ : state) {
        const double cpu0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double server0 = processCpuSeconds(b->xvfb.serverPid());
        const quint64 trips0 = b->roundTrips();
        QElapsedTimer t;
        t.start();
        sit(10000);
        const double seconds = double(t.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        wall += seconds;
        cpu += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        server += processCpuSeconds(b->xvfb.serverPid()) - server0;
        trips += double(b->roundTrips() - trips0);
    }
    state.counters["windows"] = n;
    state.counters["cpu_pct"] = 100.0 * cpu / wall;
    state.counters["server_cpu_pct"] = 100.0 * server / wall;
    state.counters["round_trips_per_s"] = trips / wall;
}

void BM_PacingSleep(benchmark::State &state) {
    const int n = int(state.range(0));
    QtClock clock;
    double late = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            QEventLoop loop;
            clock.after(Millis(qint64(pacePerWindowMs)), [&loop] { loop.quit(); });
            loop.exec();
        }
        const double ms = double(t.nsecsElapsed()) * 1e-6;
        state.SetIterationTime(ms * 1e-3);
        late += ms - pacePerWindowMs * n;
    }
    state.counters["windows"] = n;
    state.counters["late_ms_per_sleep"] = late / double(state.iterations()) / n;
}

QList<int> counts() {
    QList<int> out;
    for (const QByteArray &c : qgetenv("BENCH_X11_COUNTS").split(','))
        if (const int n = c.trimmed().toInt(); n > 0) out.append(n);
    return out.isEmpty() ? QList<int>{20, 30, 60, 200} : out;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Every benchmark of one count runs before the next count's desk is made.
    for (int n : counts()) {
        benchmark::RegisterBenchmark("TilerPass", BM_TilerPass)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PacingSleep", BM_PacingSleep)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("WmctrlScript", BM_WmctrlScript)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Xdotool", BM_Xdotool)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Idle", BM_Idle)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current.reset();
    return 0;
}
