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
//
//  FirstPass/N: on a fresh desk of N windows (BENCH_PASS_WINDOWS, 20, 200 and
//    2,000 by default), its first auto-tile pass, from the first frame the
//    window manager moved until the last, plus the check that follows it.
//
// Counters: moved (windows whose frame moved), pass_ms, floor_ms (one pacing
// wait of the engine per moved window, slept one after another in the same
// run, after the pass) and ratio (pass over floor; the goal is within 1.05);
// the CPU time per moved window over the pass of tidewell (tidewell_ms, its
// start included), the X server (server_ms) and the window manager (wm_ms):
// what a write costs each at that depth of stacking.
//
//  Churn/N: once the first passes on a desk of N windows are over
//    (BENCH_CHURN_WINDOWS, 20, 200, 1,000 and 2,000 by default), its CPU over
//    20 s with nothing changing, then over 20 s while one window moves once a
//    second (asked by the window itself, as a program moving its window).
//
// Counters: idle_cpu_pct, churn_cpu_pct (the goal is under 1 at 2,000),
// moves_seen (moves of that window's frame the window manager made) and
// change_ms (tidewell's CPU time per change beyond idle; 10 ms is 1 % of a
// core at one change a second).
//  SavedSwitch/N: on a fresh desk of N windows (BENCH_SWITCH_WINDOWS, 20 by
//    default) and no compositor, with auto-tiling off, a switch to a Scene
//    that keeps a place for each of them (a 5-column grid), asked for by a
//    link: from the first frame the window manager moved until the last, plus
//    the check that follows it. The switch picture shows meanwhile.
//
// Counters: moved, pass_ms, floor_ms and ratio as for FirstPass (the goal is
// within 1.05).
// TIDEWELL_BENCH_EXECUTABLE runs another build of tidewell (a sanitizer
// build, to look at where the time goes).

#include "../../tests/platform/x11/XvfbDesk.h"
#include "../ProcessCpu.h"

#include "engine/WindowEngine.h"
#include "platform/x11/X11Desk.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <poll.h>
#include <unistd.h>
#include <unordered_set>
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

// A private desk holding `count` xterm-like windows, all taken in by the
// window manager.
struct WindowDesk {
    XvfbDesk xvfb;
    xcb_connection_t *c = nullptr;
    const xcb_screen_t *screen = nullptr;
    std::vector<xcb_window_t> windows;
    double managedSeconds = 0;

    ~WindowDesk() {
        if (c) xcb_disconnect(c);
    }

    // False with the reason given to the state.
    bool up(int count, benchmark::State &state) {
        QString why;
        if (!xvfb.start(&why, QStringLiteral("2560x1600x24"))) {
            state.SkipWithError(qPrintable(why));
            return false;
        }
        c = xcb_connect(xvfb.display().constData(), nullptr);
        screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_atom_t netName = internAtom(c, "_NET_WM_NAME"), utf8 = internAtom(c, "UTF8_STRING"),
                         netPid = internAtom(c, "_NET_WM_PID");
        const quint32 pid = quint32(getpid());
        for (int i = 0; i < count; ++i) {
            const xcb_window_t w = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 20 + (i * 7) % 1800, 20 + (i * 5) % 1100, 484,
                              316, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            const QByteArray title = "xterm " + QByteArray::number(i);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, 12,
                                "xterm\0XTerm\0");
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                quint32(title.size()), title.constData());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netName, utf8, 8, quint32(title.size()),
                                title.constData());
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
                return false;
            }
            // openbox can sleep with map requests already read; an event on the root wakes it.
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, internAtom(c, "TW_BENCH_NUDGE"),
                                XCB_ATOM_CARDINAL, 32, 1, &pid);
            xcb_flush(c);
            QThread::msleep(200);
        }
        managedSeconds = double(managing.elapsed()) / 1000.0;
        return true;
    }
};

// Starts tidewell on the desk with auto-tiling on; false with the reason
// given to the state.
bool startTidewell(QProcess &app, const QTemporaryDir &home, const XvfbDesk &xvfb, benchmark::State &state,
                   bool autoTile = true) {
    app.setProcessEnvironment(tidewellEnvironment(home.path(), xvfb.display()));
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(home.filePath(QStringLiteral("stderr")));
    const QString program = qEnvironmentVariableIsSet("TIDEWELL_BENCH_EXECUTABLE")
                                ? qEnvironmentVariable("TIDEWELL_BENCH_EXECUTABLE")
                                : QStringLiteral(TIDEWELL_EXECUTABLE);
    app.start(program, {QStringLiteral("--display"), QString::fromLatin1(xvfb.display()),
                        autoTile ? QStringLiteral("--auto-tile") : QStringLiteral("--no-auto-tile")});
    if (app.waitForStarted(10000)) return true;
    state.SkipWithError("tidewell did not start");
    return false;
}

// Seconds from the start until tidewell's first passes were over: once it
// has begun to move windows, nothing has moved for 5 s. Nothing when they
// were not over within 30 minutes (2,000 windows take 10 on a loaded machine)
// or tidewell ended: what is weighed then is no settled desk.
std::optional<double> settle(const WindowDesk &d, const QProcess &app, const QElapsedTimer &sinceStart) {
    QByteArray last = frames(d.c, d.screen->root, d.windows);
    const QByteArray before = last;
    QElapsedTimer still;
    still.start();
    while (last == before || still.elapsed() < 5000) {
        if (sinceStart.elapsed() > 1800000 || app.state() != QProcess::Running) return std::nullopt;
        QThread::msleep(500);
        const QByteArray now = frames(d.c, d.screen->root, d.windows);
        if (now != last) {
            last = now;
            still.restart();
        }
    }
    return double(sinceStart.elapsed() - still.elapsed()) / 1000.0;
}

void Idle(benchmark::State &state) {
    const int count = int(state.range(0));
    WindowDesk d;
    if (!d.up(count, state)) return;
    XvfbDesk &xvfb = d.xvfb;
    state.counters["managed_s"] = d.managedSeconds;

    QTemporaryDir home;
    QProcess app;
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!startTidewell(app, home, xvfb, state)) return;
    const std::optional<double> settled = settle(d, app, sinceStart);
    if (!settled) {
        state.SkipWithError("tidewell's first passes did not end");
        return;
    }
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
    state.counters["settle_s"] = *settled;
    QElapsedTimer quitting;
    quitting.start();
    app.terminate();
    if (!app.waitForFinished(60000)) app.kill();
    state.counters["quit_ms"] = double(quitting.elapsed());
}

// A process this one started, by its command name; 0 when none.
qint64 childNamed(const QByteArray &name) {
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray s = stat.readAll();
        const qsizetype open = s.indexOf('('), close = s.lastIndexOf(')');
        if (open < 0 || close < open) continue;
        const QList<QByteArray> fields = s.mid(close + 2).split(' ');
        if (s.mid(open + 1, close - open - 1) == name && fields.size() > 1 && fields[1] == self.toLatin1())
            return entry.toLongLong();
    }
    return 0;
}

// The window manager's frame around each window.
std::unordered_set<xcb_window_t> framesOf(xcb_connection_t *c, const std::vector<xcb_window_t> &windows) {
    std::vector<xcb_query_tree_cookie_t> asked;
    asked.reserve(windows.size());
    for (xcb_window_t w : windows)
        asked.push_back(xcb_query_tree(c, w));
    std::unordered_set<xcb_window_t> out;
    for (xcb_query_tree_cookie_t cookie : asked) {
        xcb_query_tree_reply_t *r = xcb_query_tree_reply(c, cookie, nullptr);
        if (r) out.insert(r->parent);
        free(r);
    }
    return out;
}

// A pass of moves seen on the root: the first and last ConfigureNotify of
// the frames watched (ms on the pass's clock) and the frames that moved.
struct Pass {
    qint64 first = 0;
    qint64 last = 0;
    std::unordered_set<xcb_window_t> moved;
};

// Watches the frames until nothing has moved for 5 s after a first move (at
// most 15 minutes); none when nothing moved. The root's substructure events
// must be selected before what moves them starts.
std::optional<Pass> watchPass(WindowDesk &d, QProcess &app, const std::unordered_set<xcb_window_t> &frames) {
    QElapsedTimer clock;
    clock.start();
    std::optional<qint64> first;
    Pass pass;
    pollfd fd{xcb_get_file_descriptor(d.c), POLLIN, 0};
    while (clock.elapsed() < 900000 && app.state() == QProcess::Running && !xcb_connection_has_error(d.c)) {
        if (first && clock.elapsed() - pass.last > 5000) break;
        while (xcb_generic_event_t *e = xcb_poll_for_event(d.c)) {
            if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
                const auto *ev = reinterpret_cast<const xcb_configure_notify_event_t *>(e);
                if (frames.contains(ev->window)) {
                    pass.last = clock.elapsed();
                    if (!first) first = pass.last;
                    pass.moved.insert(ev->window);
                }
            }
            free(e);
        }
        app.waitForReadyRead(0); // lets QProcess see an early end
        poll(&fd, 1, 100);
    }
    if (!first) return std::nullopt;
    pass.first = *first;
    return pass;
}

// The pass against its floor: each moved window is checked one pacing wait
// after its write, the last one's check ending the pass; the floor, in the
// same run on the same loaded machine, is one pacing wait per moved window,
// one after another, through a timer as the engine's.
void reportPass(benchmark::State &state, const Pass &pass, int count) {
    const qint64 wait = tw::WindowEngine::firstCheckWait.count();
    const double passMs = double(pass.last - pass.first + wait);
    double floorMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (size_t i = 0; i < pass.moved.size(); ++i) {
            QEventLoop loop;
            QTimer::singleShot(std::chrono::milliseconds(wait), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
        floorMs = double(t.nsecsElapsed()) * 1e-6;
        state.SetIterationTime(passMs / 1000.0);
    }
    state.counters["windows"] = count;
    state.counters["moved"] = double(pass.moved.size());
    state.counters["pass_ms"] = passMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = passMs / floorMs;
    state.counters["pass_ms_per_window"] = passMs / double(std::max<size_t>(1, pass.moved.size()));
}

void FirstPass(benchmark::State &state) {
    const int count = int(state.range(0));
    WindowDesk d;
    if (!d.up(count, state)) return;
    const std::unordered_set<xcb_window_t> frames = framesOf(d.c, d.windows);
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.c, d.screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(d.c, xcb_get_input_focus(d.c), nullptr));

    QTemporaryDir home;
    QProcess app;
    const qint64 serverPid = d.xvfb.serverPid(), wmPid = childNamed("openbox");
    const double server0 = processCpuSeconds(serverPid), wm0 = processCpuSeconds(wmPid);
    if (!startTidewell(app, home, d.xvfb, state)) return;
    const double tidewell0 = processCpuSeconds(app.processId());
    const std::optional<Pass> pass = watchPass(d, app, frames);
    if (!pass) {
        state.SkipWithError("tidewell moved no window");
        return;
    }
    const std::unordered_set<xcb_window_t> &moved = pass->moved;
    // Over the pass and the quiet 5 s after it; all three idle meanwhile.
    const double perWindow = 1000.0 / double(std::max<size_t>(1, moved.size()));
    state.counters["tidewell_ms"] = (processCpuSeconds(app.processId()) - tidewell0) * perWindow;
    state.counters["server_ms"] = (processCpuSeconds(serverPid) - server0) * perWindow;
    state.counters["wm_ms"] = (processCpuSeconds(wmPid) - wm0) * perWindow;
    // Each moved window is checked one pacing wait after its write; the last
    // one's check ends the pass.
    reportPass(state, *pass, count);
    app.terminate();
    if (!app.waitForFinished(60000)) app.kill();
}

void SavedSwitch(benchmark::State &state) {
    const int count = int(state.range(0));
    WindowDesk d;
    if (!d.up(count, state)) return;
    // The desk's own names for its display and for the windows' application.
    tw::x11::Desk desk(d.xvfb.display());
    tw::Platform platform;
    desk.fill(platform);
    const QList<tw::Screen> screens = desk.displays().screens();
    const std::optional<tw::RunningApp> owner = platform.workspace->application(tw::Pid(getpid()));
    if (screens.isEmpty() || !owner || !owner->bundleID) {
        state.SkipWithError("the desk names no display or no application for the windows");
        return;
    }
    QJsonArray places;
    for (int i = 0; i < count; ++i) {
        const int rows = (count + 4) / 5;
        const double w = 0.2, h = 1.0 / rows;
        places.append(QJsonObject{{"bundleID", *owner->bundleID},
                                  {"displayUUID", screens.first().uuid},
                                  {"index", i},
                                  {"unitFrame", QJsonArray{QJsonArray{(i % 5) * w, (i / 5) * h}, QJsonArray{w, h}}}});
    }
    const QJsonObject scene{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                            {"name", "Bench"},
                            {"icon", "book"},
                            {"colour", "#10B981"},
                            {"apps", QJsonArray{*owner->bundleID}},
                            {"layout", "savedPositions"},
                            {"layouts", QJsonObject{{screens.first().uuid, places}}}};
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data/Tidewell"));
    QFile file(data + QStringLiteral("/scenes.json"));
    if (!QDir().mkpath(data) || !file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"scenes", QJsonArray{scene}}, {"version", 1}}).toJson()) < 0 ||
        !file.flush()) {
        state.SkipWithError("the Scenes file could not be written");
        return;
    }
    file.close();

    QProcess app;
    if (!startTidewell(app, home, d.xvfb, state, false)) return;
    // Serving once it has started: a link handed over before would start a copy of its own.
    const auto said = [&] {
        QFile f(home.filePath(QStringLiteral("stderr")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const bool started = QTest::qWaitFor([&] { return said().contains("Started"); }, 120000);
    if (!started) {
        state.SkipWithError("tidewell did not start");
        app.kill();
        app.waitForFinished();
        return;
    }
    // Its start-up (nothing to move with auto-tiling off) over.
    QThread::sleep(3);
    const std::unordered_set<xcb_window_t> frames = framesOf(d.c, d.windows);
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.c, d.screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(d.c, xcb_get_input_focus(d.c), nullptr));
    QProcess link;
    link.setProcessEnvironment(app.processEnvironment());
    link.start(app.program(), {QStringLiteral("--display"), QString::fromLatin1(d.xvfb.display()),
                               QStringLiteral("tidewell://switch/Bench")});
    const std::optional<Pass> pass = watchPass(d, app, frames);
    link.waitForFinished(10000);
    if (!pass) {
        state.SkipWithError("the switch moved no window");
        return;
    }
    reportPass(state, *pass, count);
    app.terminate();
    if (!app.waitForFinished(60000)) app.kill();
}

// Tidewell's CPU over `seconds`, in percent of one core; `each` runs once a
// second meanwhile.
double cpuPercent(qint64 pid, int seconds, const std::function<void(int)> &each) {
    const double cpu0 = processCpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < seconds; ++i) {
        each(i);
        const qint64 due = qint64(i + 1) * 1000 - wall.elapsed();
        if (due > 0) QThread::msleep(quint64(due));
    }
    return 100.0 * (processCpuSeconds(pid) - cpu0) / (double(wall.elapsed()) / 1000.0);
}

void Churn(benchmark::State &state) {
    const int count = int(state.range(0));
    WindowDesk d;
    if (!d.up(count, state)) return;
    QTemporaryDir home;
    QProcess app;
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!startTidewell(app, home, d.xvfb, state)) return;
    const std::optional<double> settled = settle(d, app, sinceStart);
    if (!settled) {
        state.SkipWithError("tidewell's first passes did not end");
        return;
    }
    state.counters["settle_s"] = *settled;
    const qint64 pid = app.processId();
    const xcb_window_t moving = d.windows.front();
    // What the window manager did with the requests: ConfigureNotify of the
    // moving window's frame, on the root.
    const std::unordered_set<xcb_window_t> frame = framesOf(d.c, {moving});
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.c, d.screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(d.c, xcb_get_input_focus(d.c), nullptr));
    for (auto _ : state) {
        const double idle = cpuPercent(pid, 20, [](int) {});
        // The window asks to move, 40 pixels one way then back, once a second.
        const double churn = cpuPercent(pid, 20, [&](int i) {
            const quint32 at[2] = {quint32(200 + 40 * (i % 2)), quint32(200 + 40 * (i % 2))};
            xcb_configure_window(d.c, moving, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
            xcb_flush(d.c);
        });
        int moved = 0;
        while (xcb_generic_event_t *e = xcb_poll_for_event(d.c)) {
            if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY &&
                frame.contains(reinterpret_cast<const xcb_configure_notify_event_t *>(e)->window))
                ++moved;
            free(e);
        }
        state.SetIterationTime(20);
        state.counters["idle_cpu_pct"] = idle;
        state.counters["churn_cpu_pct"] = churn;
        state.counters["moves_seen"] = moved;
        // 20 changes in 20 s: a percent of a core is 10 ms a change.
        state.counters["change_ms"] = (churn - idle) * 10.0;
    }
    app.terminate();
    if (!app.waitForFinished(60000)) app.kill();
}

int windowCount() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BENCH_IDLE_WINDOWS", &ok);
    return ok && n > 0 ? n : 2000;
}

QList<int> counts(const char *variable, const QList<int> &otherwise) {
    QList<int> out;
    for (const QByteArray &c : qgetenv(variable).split(','))
        if (const int n = c.trimmed().toInt(); n > 0) out.append(n);
    return out.isEmpty() ? otherwise : out;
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
    for (int n : counts("BENCH_PASS_WINDOWS", {20, 200, 2000}))
        benchmark::RegisterBenchmark("FirstPass", FirstPass)
            ->Arg(n)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (int n : counts("BENCH_SWITCH_WINDOWS", {20}))
        benchmark::RegisterBenchmark("SavedSwitch", SavedSwitch)
            ->Arg(n)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (int n : counts("BENCH_CHURN_WINDOWS", {20, 200, 1000, 2000}))
        benchmark::RegisterBenchmark("Churn", Churn)->Arg(n)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
