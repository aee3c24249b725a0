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

#include "../ProcessCpu.h"
#include "XvfbDesk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <optional>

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

    bool start(bool setUp, bool tray = false) {
        if (!xvfb.start(&problem)) return false;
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

} // namespace

BENCHMARK(SetupWindow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SettingsWindow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Panel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FeatureTour)->Iterations(1)->Unit(benchmark::kSecond);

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
