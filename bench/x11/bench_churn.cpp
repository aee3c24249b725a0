// The desk's X connection while one client rewrites its window's properties
// (title, class, role, hints, size hints, protocols) every millisecond for
// 10 s, on a private Xvfb + openbox desk:
//
//  PropertyChurn: counters longest_turn_ms (the longest gap between ticks of
//    a 10 ms timer on the connection's thread, less the time this thread and
//    the X server waited for a processor: a loaded machine's share; the goal
//    is under 100), round_trips (requests waited for over the run) and
//    changes (property changes sent).

#include "../../tests/platform/x11/PropertyChurn.h"
#include "../../tests/platform/x11/XvfbDesk.h"
#include "../BenchSupport.h"
#include "../X11BenchSupport.h"
#include "platform/x11/X11Desk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <xcb/xcb.h>

using namespace tw;

namespace {

qint64 runQueueWaitNs(const QString &schedstat = QStringLiteral("/proc/thread-self/schedstat")) {
    QFile f(schedstat);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

void BM_PropertyChurn(benchmark::State &state) {
    XvfbDesk xvfb;
    QString problem;
    if (!xvfb.start(&problem)) {
        state.SkipWithError(qPrintable(QStringLiteral("no desk: ") + problem));
        return;
    }
    x11::Desk desk(xvfb.display());
    x11::Connection &conn = desk.connection();
    // An xterm first: once it is managed, the window manager is up.
    xvfb.xterm(QStringLiteral("churn-ready"), QStringLiteral("20x5+0+0"));
    if (!spinUntil([&] { return !conn.clients().empty(); }, 30000)) {
        state.SkipWithError("the window manager took no window");
        return;
    }
    xcb_connection_t *c = xcb_connect(xvfb.display().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        state.SkipWithError("no client connection");
        xcb_disconnect(c);
        return;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 60, 60, 200, 120, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, 12, "churn\0Churn\0");
    xcb_map_window(c, w);
    xcb_flush(c);
    if (!spinUntil([&] { return conn.isClient(w); }, 20000)) {
        state.SkipWithError("the window manager did not take the window");
        xcb_disconnect(c);
        return;
    }
    const QString serverStat = QStringLiteral("/proc/%1/schedstat").arg(xvfb.serverPid());
    const auto waits = [&] { return runQueueWaitNs() + runQueueWaitNs(serverStat); };

    for (auto _ : state) {
        std::atomic<bool> done = false;
        std::atomic<int> changes = 0;
        std::thread churner([&] {
            changes = tw::test::churnProperties(c, w, 10000);
            done = true;
        });
        qint64 longestMs = 0;
        qint64 lastTick = 0, lastWait = waits();
        QElapsedTimer wall;
        wall.start();
        QTimer monitor;
        monitor.setTimerType(Qt::PreciseTimer);
        monitor.setInterval(10);
        QEventLoop loop;
        QObject::connect(&monitor, &QTimer::timeout, &loop, [&] {
            const qint64 now = wall.elapsed(), wait = waits();
            longestMs = std::max(longestMs, now - lastTick - (wait - lastWait) / 1000000);
            lastTick = now;
            lastWait = wait;
            if (done) loop.quit();
        });
        const quint64 roundTripsBefore = conn.roundTrips();
        monitor.start();
        loop.exec();
        churner.join();
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
        state.counters["longest_turn_ms"] = double(longestMs);
        state.counters["round_trips"] = double(conn.roundTrips() - roundTripsBefore);
        state.counters["changes"] = double(changes.load());
    }
    xcb_destroy_window(c, w);
    xcb_disconnect(c);
}

} // namespace

BENCHMARK(BM_PropertyChurn)->Name("PropertyChurn")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return tw::runBenchmarks(argc, argv); }
