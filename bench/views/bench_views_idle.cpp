// What Tidewell's windows cost while nothing changes: the tidewell executable
// on a private Xvfb + openbox desk with Qt Quick's software renderer (the
// case of a desk with no GPU). Each benchmark opens one window the way a user
// does, lets it settle (its pictures go round, then hold still: the
// introduction's in 8.4 s, the panel's cards in 8 s, a feature's demo in
// 10.8 s), then reads the process's CPU time (every thread) over ten seconds
// in which nothing happens.
//
//  SetupWindow:    the first start, which opens the setup window.
//  SettingsWindow: `tidewell tidewell://settings` handed to the running copy.
//  Panel:          a click on the tray icon (trayer as the tray).
//  FeatureTour:    the settings window's feature browser with a feature's
//                  page open (a click on its first card) and its demo.
//
// Counter: core_percent, 100 being one core busy the whole time.
//
//  PanelOpening: on a 3840x2160 desk whose root shows a detailed picture
//    (noise, set as desk setters do: the root's pixmap in _XROOTPMAP_ID),
//    the time from a click on the tray icon until the panel shows, the panel
//    opened and closed (a click on the icon again) ten times. Counters: first_ms (the first
//    opening, when the picture is read), median_ms and max_ms of the later
//    ones (the goal is under 150 ms), picture_changed_ms (the first opening
//    after the picture changed).

#include "../ProcessCpu.h"
#include "XvfbDesk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

constexpr int settleMs = 12000;
constexpr int measureMs = 10000;

struct Desk {
    XvfbDesk xvfb;
    QTemporaryDir home;
    QProcess app;
    QString problem;

    ~Desk() {
        app.terminate();
        app.waitForFinished(10000);
    }

    // The tests' environment for tidewell on this desk, with the renderer it
    // picks there, as a user gets it; empty when the settings cannot be written.
    QProcessEnvironment environment(bool setUp) {
        QProcessEnvironment env = setUp ? tidewellEnvironment(home.path(), xvfb.display())
                                        : firstStartEnvironment(home.path(), xvfb.display());
        if (env.isEmpty()) return env;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        // The XEmbed tray, not a StatusNotifierItem watcher.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return env;
    }

    // before runs once the server is up, before the tray and tidewell.
    bool start(bool setUp, bool tray = false, const QString &screen = QStringLiteral("1280x800x24"),
               const std::function<bool()> &before = {}) {
        if (!xvfb.start(&problem, screen)) return false;
        if (before && !before()) {
            problem = QStringLiteral("the desk could not be prepared");
            return false;
        }
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (tray) {
            xvfb.launch(QStringLiteral("trayer"),
                        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                         QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                         QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                         QStringLiteral("true")});
            QTest::qWait(1000);
        }
        const QProcessEnvironment env = environment(setUp);
        if (env.isEmpty()) {
            problem = QStringLiteral("the settings could not be written");
            return false;
        }
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE), {});
        if (!app.waitForStarted(5000)) {
            problem = QStringLiteral("tidewell did not start");
            return false;
        }
        return true;
    }

    bool waitFor(const std::function<bool()> &done) {
        if (QTest::qWaitFor(done, 30000)) return true;
        problem = QStringLiteral("the window did not show");
        return false;
    }

    QList<QRect> windows() { return shownWindows(xvfb.display(), "tidewell"); }

    // Lets the window settle, then the share of a core it used over the measure.
    void measure(benchmark::State &state) {
        QTest::qWait(settleMs);
        const double before = tw::processCpuSeconds(app.processId());
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(measureMs);
        const double used = tw::processCpuSeconds(app.processId()) - before;
        state.counters["core_percent"] = 100.0 * used / (double(wall.elapsed()) / 1000.0);
    }
};

void report(benchmark::State &state, const QString &problem) {
    state.SkipWithError(qPrintable(problem));
    for (auto _ : state) {
    }
}

void SetupWindow(benchmark::State &state) {
    Desk d;
    if (!d.start(false) || !d.waitFor([&] { return !d.windows().isEmpty(); })) return report(state, d.problem);
    for (auto _ : state)
        d.measure(state);
}

// Opens the settings window through its link; its frame, or none.
std::optional<QRect> openSettings(Desk &d) {
    if (!d.start(true)) return std::nullopt;
    QTest::qWait(3000);
    const QList<QRect> before = d.windows();
    QProcess link;
    link.setProcessEnvironment(d.environment(true));
    link.start(QStringLiteral(TIDEWELL_EXECUTABLE), {QStringLiteral("tidewell://settings")});
    link.waitForFinished(30000);
    std::optional<QRect> window;
    if (!d.waitFor([&] {
            for (const QRect &r : d.windows())
                if (!before.contains(r)) window = r;
            return window.has_value();
        }))
        return std::nullopt;
    return window;
}

void SettingsWindow(benchmark::State &state) {
    Desk d;
    if (!openSettings(d)) return report(state, d.problem);
    for (auto _ : state)
        d.measure(state);
}

void FeatureTour(benchmark::State &state) {
    Desk d;
    const std::optional<QRect> window = openSettings(d);
    if (!window) return report(state, d.problem);
    // It opens on the feature browser; with the default texts its first card
    // sits below the page's title and the suggestion, which the feature's
    // page replaces (the card under the pointer lights up either way).
    QTest::qWait(3000);
    const QRect suggestion(window->topLeft() + QPoint(200, 92), QSize(780, 84));
    const QImage browser = d.xvfb.screenshot(suggestion);
    if (!d.xvfb.click(window->topLeft() + QPoint(330, 294)) ||
        !QTest::qWaitFor([&] { return d.xvfb.screenshot(suggestion) != browser; }, 30000))
        return report(state, QStringLiteral("the feature's page did not open"));
    for (auto _ : state)
        d.measure(state);
}

void Panel(benchmark::State &state) {
    Desk d;
    if (!d.start(true, true)) return report(state, d.problem);
    std::optional<QRect> icon;
    if (!d.waitFor([&] {
            for (const QRect &r : d.windows())
                if (r.width() <= 64 && r.height() <= 64) icon = r;
            return icon.has_value();
        }))
        return report(state, QStringLiteral("no tray icon"));
    d.xvfb.run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(icon->center().x()), QString::number(icon->center().y()),
                QStringLiteral("click"), QStringLiteral("1")});
    if (!d.waitFor([&] {
            for (const QRect &r : d.windows())
                if (r.width() > 64) return true;
            return false;
        }))
        return report(state, d.problem);
    for (auto _ : state)
        d.measure(state);
}

// Puts a picture on the root as desk setters do: a pixmap of the root's size
// named in _XROOTPMAP_ID and ESETROOT_PMAP_ID.
bool setRootPicture(const QByteArray &display, const QImage &picture) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QImage image =
        picture.convertToFormat(QImage::Format_RGB32).scaled(screen->width_in_pixels, screen->height_in_pixels);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, 24, pixmap, screen->root, screen->width_in_pixels, screen->height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    const int rows = std::max(1, int(xcb_get_maximum_request_length(c)) * 4 / int(image.bytesPerLine()) - 1);
    for (int y = 0; y < image.height(); y += rows) {
        const int n = std::min(rows, image.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(image.width()), uint16_t(n), 0, int16_t(y), 0,
                      24, uint32_t(image.bytesPerLine() * n), image.constScanLine(y));
    }
    xcb_free_gc(c, gc);
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    for (const char *name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        xcb_intern_atom_reply_t *a =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
        if (a) xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, a->atom, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
        std::free(a);
    }
    // The pixmap outlives this connection, as a setter's does.
    xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return ok;
}

QImage noise(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    return image;
}

void PanelOpening(benchmark::State &state) {
    Desk d;
    const QSize size(3840, 2160);
    if (!d.start(true, true, QStringLiteral("3840x2160x24"),
                 [&] { return setRootPicture(d.xvfb.display(), noise(size, 1)); }))
        return report(state, d.problem);
    std::optional<QRect> icon;
    if (!d.waitFor([&] {
            for (const QRect &r : d.windows())
                if (r.width() <= 64 && r.height() <= 64) icon = r;
            return icon.has_value();
        }))
        return report(state, QStringLiteral("no tray icon"));
    const auto panelShows = [&] {
        for (const QRect &r : d.windows())
            if (r.width() > 64) return true;
        return false;
    };
    // Click to shown, and the click again that closes it; none when it did
    // not. Two clicks on the icon within the double-click interval are one
    // double click, which leaves the panel as the first left it: each click
    // comes after that interval.
    const int doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    const auto openAndClose = [&]() -> std::optional<double> {
        QElapsedTimer t;
        t.start();
        if (!d.xvfb.click(icon->center()) || !QTest::qWaitFor(panelShows, 30000)) return std::nullopt;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        QTest::qWait(std::max(0, doubleClickMs - int(ms)));
        if (!d.xvfb.click(icon->center()) || !QTest::qWaitFor([&] { return !panelShows(); }, 30000))
            return std::nullopt;
        QTest::qWait(doubleClickMs);
        return ms;
    };
    for (auto _ : state) {
        const std::optional<double> first = openAndClose();
        std::vector<double> later;
        for (int i = 0; i < 10; ++i)
            if (const auto ms = openAndClose()) later.push_back(*ms);
        if (!first || later.size() != 10) return state.SkipWithError("the panel did not open and close");
        std::sort(later.begin(), later.end());
        state.counters["first_ms"] = *first;
        state.counters["median_ms"] = (later[4] + later[5]) / 2;
        state.counters["max_ms"] = later.back();
        if (!setRootPicture(d.xvfb.display(), noise(size, 2))) return state.SkipWithError("no second picture");
        // Time for the desk to see the change; the picture is made after it.
        QTest::qWait(3000);
        if (const auto ms = openAndClose()) state.counters["picture_changed_ms"] = *ms;
    }
}

} // namespace

BENCHMARK(SetupWindow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SettingsWindow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Panel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FeatureTour)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PanelOpening)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv) {
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
