// The tidewell executable on a private Xvfb + openbox desk holding many
// xterm-like windows (2,000; BENCH_IDLE_WINDOWS picks another count), started
// with auto-tiling on:
//
//  Idle/N: once its first passes are over (nothing has moved for 5 s), its
//    CPU over 30 s with nothing changing on the desk.
//
// Counters: managed_s (until the window manager had taken every window in;
// tidewell starts after that), settle_s (start until the desk stood still), idle_cpu_pct (its
// user and system time over the 30 s, in percent of one core; the goal is
// under 1), server_cpu_pct (the X server's meanwhile) and quit_ms (SIGTERM
// until it ended). The windows come from one connection of this process,
// each with what xterm sets: class, title, pid, size steps and input hint.
// TIDEWELL_BENCH_EXECUTABLE runs another build of tidewell (a sanitizer
// build, to look at where the time goes).

#include "../../tests/platform/x11/XvfbDesk.h"
#include "../ProcessCpu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using tw::processCpuSeconds;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

// Every window's corner on the root and its size, as one string; changes
// when anything moved. (A managed window's own geometry is within the
// manager's frame: a move leaves it as it was.)
QByteArray frames(xcb_connection_t *c, xcb_window_t root, const std::vector<xcb_window_t> &windows) {
    std::vector<std::pair<xcb_get_geometry_cookie_t, xcb_translate_coordinates_cookie_t>> asked;
    asked.reserve(windows.size());
    for (xcb_window_t w : windows)
        asked.emplace_back(xcb_get_geometry(c, w), xcb_translate_coordinates(c, w, root, 0, 0));
    QByteArray out;
    for (auto [geometry, corner] : asked) {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, geometry, nullptr);
        xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(c, corner, nullptr);
        if (g && t)
            out += QByteArray::number(t->dst_x) + ',' + QByteArray::number(t->dst_y) + ',' +
                   QByteArray::number(g->width) + ',' + QByteArray::number(g->height) + ';';
        free(g);
        free(t);
    }
    return out;
}

void Idle(benchmark::State &state) {
    const int count = int(state.range(0));
    XvfbDesk xvfb;
    QString why;
    if (!xvfb.start(&why, QStringLiteral("2560x1600x24"))) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    xcb_connection_t *c = xcb_connect(xvfb.display().constData(), nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t netName = internAtom(c, "_NET_WM_NAME"), utf8 = internAtom(c, "UTF8_STRING"),
                     netPid = internAtom(c, "_NET_WM_PID");
    const quint32 pid = quint32(getpid());
    std::vector<xcb_window_t> windows;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 20 + (i * 7) % 1800, 20 + (i * 5) % 1100, 484, 316,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const QByteArray title = "xterm " + QByteArray::number(i);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, 12, "xterm\0XTerm\0");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, quint32(title.size()),
                            title.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netName, utf8, 8, quint32(title.size()), title.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
        // xterm's with -geometry: a position of the user's (the window
        // manager then places nothing, which for 2,000 windows takes it
        // minutes), minimum and base size, and steps of one character cell.
        const quint32 normal[18] = {1 | 16 | 64 | 256, 0, 0, 0, 0, 25, 17, 0, 0, 6, 13, 0, 0, 0, 0, 19, 4, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                            normal);
        const quint32 hints[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
        xcb_map_window(c, w);
        windows.push_back(w);
        if (i % 100 == 99) free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    xcb_flush(c);
    // Managed: all of them in the window manager's client list (at most 10
    // minutes). A desk still taking windows in is no idle desk.
    const xcb_atom_t clientList = internAtom(c, "_NET_CLIENT_LIST");
    QElapsedTimer managing;
    managing.start();
    for (;;) {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, screen->root, clientList, XCB_ATOM_WINDOW, 0, quint32(count) + 64), nullptr);
        const int managed = r ? xcb_get_property_value_length(r) / 4 : 0;
        free(r);
        if (managed >= count) break;
        if (managing.elapsed() > 600000) {
            state.SkipWithError("the window manager did not take every window in within 10 minutes");
            xcb_disconnect(c);
            return;
        }
        // openbox can sleep with map requests already read; an event on the root wakes it.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, internAtom(c, "TW_BENCH_NUDGE"), XCB_ATOM_CARDINAL,
                            32, 1, &pid);
        xcb_flush(c);
        QThread::msleep(200);
    }

    state.counters["managed_s"] = double(managing.elapsed()) / 1000.0;

    QTemporaryDir home;
    QProcess app;
    app.setProcessEnvironment(tidewellEnvironment(home.path(), xvfb.display()));
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(home.filePath(QStringLiteral("stderr")));
    const QString program = qEnvironmentVariableIsSet("TIDEWELL_BENCH_EXECUTABLE")
                                ? qEnvironmentVariable("TIDEWELL_BENCH_EXECUTABLE")
                                : QStringLiteral(TIDEWELL_EXECUTABLE);
    QElapsedTimer sinceStart;
    sinceStart.start();
    app.start(program,
              {QStringLiteral("--display"), QString::fromLatin1(xvfb.display()), QStringLiteral("--auto-tile")});
    if (!app.waitForStarted(10000)) {
        state.SkipWithError("tidewell did not start");
        return;
    }
    // Its first passes are over when, once it has begun to move windows,
    // nothing has moved for 5 s (at most 10 minutes).
    QByteArray last = frames(c, screen->root, windows);
    const QByteArray before = last;
    QElapsedTimer still;
    still.start();
    while ((last == before || still.elapsed() < 5000) && sinceStart.elapsed() < 600000 &&
           app.state() == QProcess::Running) {
        QThread::msleep(500);
        const QByteArray now = frames(c, screen->root, windows);
        if (now != last) {
            last = now;
            still.restart();
        }
    }
    const double settle = double(sinceStart.elapsed() - still.elapsed()) / 1000.0;
    const qint64 tidewellPid = app.processId();
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds(tidewellPid), server0 = processCpuSeconds(xvfb.serverPid());
        QElapsedTimer wall;
        wall.start();
        QThread::sleep(30);
        const double seconds = double(wall.elapsed()) / 1000.0;
        state.SetIterationTime(seconds);
        state.counters["idle_cpu_pct"] = 100.0 * (processCpuSeconds(tidewellPid) - cpu0) / seconds;
        state.counters["server_cpu_pct"] = 100.0 * (processCpuSeconds(xvfb.serverPid()) - server0) / seconds;
    }
    state.counters["settle_s"] = settle;
    QElapsedTimer quitting;
    quitting.start();
    app.terminate();
    if (!app.waitForFinished(60000)) app.kill();
    state.counters["quit_ms"] = double(quitting.elapsed());
    xcb_disconnect(c);
}

int windowCount() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BENCH_IDLE_WINDOWS", &ok);
    return ok && n > 0 ? n : 2000;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("Idle", Idle)
        ->Arg(windowCount())
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
