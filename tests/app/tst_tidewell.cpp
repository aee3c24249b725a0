// The tidewell executable as a user meets it: its command line, its words
// when there is no desk to manage, a restart with auto-tiling stored on, and
// requests from later copies (a Scene switch, the settings window).

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "app/QuitWatch.h"
#include "app/Startup.h"
#include "engine/Shortcut.h"
#include "input/Controls.h"
#include "input/ShortcutModel.h"
#include "model/DisplayModel.h"
#include "model/SceneLibrary.h"
#include "platform/Settings.h"
#include "platform/x11/X11Desk.h"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <thread>

using namespace tw;

namespace {
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// Runs tidewell to its end (it is expected to end by itself).
Outcome runToEnd(const QStringList &arguments, const QProcessEnvironment &env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TIDEWELL_EXECUTABLE), arguments);
    Outcome o;
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished();
        return o;
    }
    o.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    o.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    o.err = QString::fromLocal8Bit(p.readAllStandardError());
    return o;
}

// Starts tidewell, what it says on standard error gathered into `said` as it comes.
bool startSaying(QProcess &p, const QProcessEnvironment &env, QString &said, const QStringList &arguments = {}) {
    QObject::connect(&p, &QProcess::readyReadStandardError, &p,
                     [&p, &said] { said += QString::fromLocal8Bit(p.readAllStandardError()); });
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TIDEWELL_EXECUTABLE), arguments);
    return p.waitForStarted(5000);
}

// tidewell running on a desk of its own, set up, its data under a scratch
// home; what it says on standard error gathers in `said`. start() skips the
// test where no desk comes up and fails it where tidewell does not start; a
// test goes on only when `started`.
struct TidewellOnDesk {
    XvfbDesk xvfb;
    std::unique_ptr<x11::Desk> desk;
    QTemporaryDir home;
    QProcessEnvironment env;
    QProcess running;
    QString said;
    bool started = false;
    QProcessEnvironment extra; // set in tidewell's environment too

    void start() {
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        desk = std::make_unique<x11::Desk>(xvfb.display());
        QVERIFY(desk->isValid());
        env = tidewellEnvironment(home.path(), xvfb.display());
        QVERIFY(!env.isEmpty());
        env.insert(extra);
        QVERIFY(startSaying(running, env, said));
        QTRY_VERIFY_WITH_TIMEOUT(said.contains(QStringLiteral("Started Tidewell")), startMs);
        started = true;
    }
};

// Presses the keys together through XTest and lets them go.
constexpr quint32 controlL = 0xffe3, altL = 0xffe9;

// The settings windows among the managed clients.
QList<xcb_window_t> settingsWindowsOf(x11::Connection &c) {
    QList<xcb_window_t> found;
    for (xcb_window_t w : c.clients())
        if (c.title(w) == QStringLiteral("Tidewell Settings")) found << w;
    return found;
}

// Whether a window of the root with this title is mapped now; tidewell's
// panels are override-redirect, so they are the root's own children.
bool shows(x11::Connection &c, const QString &title) {
    xcb_connection_t *x = c.xcb();
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(x, xcb_query_tree(x, c.root()), nullptr);
    if (!tree) return false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    bool found = false;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
        found = a && a->map_state == XCB_MAP_STATE_VIEWABLE && c.title(children[i]) == title;
        free(a);
    }
    free(tree);
    return found;
}

std::atomic<int> watchVerdict = -1;

// The child's leak check on whole stacks and without the suppressions kept
// for in-process view tests (Qt Quick's pictures), so a picture's texture
// left at quit is reported whatever the stack unwinder gets to see. The
// filtered copy goes into the folder.
QProcessEnvironment strictLeakCheck(QProcessEnvironment env, const QString &folder) {
    if (env.isEmpty()) return env;
    QStringList options = env.value(QStringLiteral("LSAN_OPTIONS")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (QString &option : options) {
        if (!option.startsWith(QLatin1String("suppressions="))) continue;
        QFile given(option.mid(int(qstrlen("suppressions="))));
        if (!given.open(QIODevice::ReadOnly)) continue;
        QByteArray kept;
        for (const QByteArray &line : given.readAll().split('\n'))
            if (!line.contains("QQuickPixmap") && !line.contains("textureForFactory")) kept += line + '\n';
        QFile copy(folder + QStringLiteral("/lsan.supp"));
        if (!copy.open(QIODevice::WriteOnly) || copy.write(kept) != kept.size()) return {};
        option = QStringLiteral("suppressions=") + copy.fileName();
    }
    env.insert(QStringLiteral("LSAN_OPTIONS"), options.join(QLatin1Char(':')));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":fast_unwind_on_malloc=0"));
    return env;
}
} // namespace

class TestTidewell : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

private slots:
    // GL drawn by the processor is left for Qt Quick's own software renderer;
    // a graphics processor's driver built with LLVM is not a software one.
    void softwareGlKnownByItsName_data() {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("swrast") << QByteArray("Mesa DRI swrast") << true;
        QTest::newRow("Microsoft's") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("radeonsi") << QByteArray("AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)")
                                  << false;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1060/PCIe/SSE2") << false;
        QTest::newRow("nothing said") << QByteArray() << false;
    }
    void softwareGlKnownByItsName() {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(tw::drawnByProcessor(renderer), software);
    }

    // Without any display: help and version answer, everything else is
    // refused with one line of tidewell's own, and never a Qt abort.
    void withoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said"); // on standard output when code is 0, else standard error
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--display <name>";
        QTest::newRow("help, links and files") << QStringList{"--help"} << 0 << "tidewell [options] [LINK-OR-FILE…]";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tidewell " TIDEWELL_VERSION_TEXT;
        QTest::newRow("no display") << QStringList{} << 1 << "tidewell: No X display: set DISPLAY or pass --display.";
        QTest::newRow("empty display") << QStringList{"--display", ""} << 1
                                       << "tidewell: No X display: set DISPLAY or pass --display.";
        QTest::newRow("unreachable display")
            << QStringList{"--display", ":999"} << 1 << "tidewell: Cannot connect to the X display \":999\".";
        QTest::newRow("unreachable display, = form") << QStringList{"--display=:999", "--auto-tile"} << 1
                                                     << "tidewell: Cannot connect to the X display \":999\".";
        // Named as typed, dashes and all.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "tidewell: Unknown option '--bogus'.";
        QTest::newRow("unknown option, = form")
            << QStringList{"--bogus=1"} << 1 << "tidewell: Unknown option '--bogus'.";
        QTest::newRow("unknown short option") << QStringList{"-q"} << 1 << "tidewell: Unknown option '-q'.";
        QTest::newRow("stray argument") << QStringList{"now"} << 1 << "tidewell: Unknown argument 'now'.";
        QTest::newRow("on and off") << QStringList{"--auto-tile", "--no-auto-tile"} << 1
                                    << "tidewell: --auto-tile and --no-auto-tile cannot both be given.";
    }
    void withoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, said);
        const QProcessEnvironment env = tidewellEnvironment(home_.path(), {});
        QVERIFY(!env.isEmpty());
        const Outcome o = runToEnd(arguments, env);
        QCOMPARE(o.code, code);
        if (code == 0) {
            QVERIFY2(o.out.contains(said), qPrintable(o.out));
            QVERIFY(o.err.isEmpty());
        } else {
            // One line, and it starts with what is wrong.
            QCOMPARE(o.err.count(QLatin1Char('\n')), 1);
            QVERIFY2(o.err.startsWith(said), qPrintable(o.err));
            QVERIFY(o.out.isEmpty());
        }
    }

    // A quit ends early only when the X server stops answering or goes,
    // never because it takes long without turning the loop (a teardown in a
    // sanitizer build on a loaded machine), unless it passes the whole bound.
    void quitWatch_data() {
        QTest::addColumn<QString>("server"); // what the server does once the quit begins
        QTest::addColumn<int>("totalMs");
        QTest::addColumn<int>("verdict"); // -1: the quit ends by itself
        using V = QuitWatch::Verdict;
        QTest::newRow("answers, quit busy 5 s") << "answers" << 30000 << -1;
        QTest::newRow("answers, past the bound") << "answers" << 1500 << int(V::tooLong);
        QTest::newRow("stopped") << "stopped" << 30000 << int(V::silent);
        QTest::newRow("killed") << "killed" << 30000 << int(V::gone);
    }
    void quitWatch() {
        QFETCH(QString, server);
        QFETCH(int, totalMs);
        QFETCH(int, verdict);
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        const pid_t serverPid = pid_t(xvfb.serverPid());
        watchVerdict = -1;
        {
            QuitWatch watch(
                xvfb.display(), [](QuitWatch::Verdict v) { watchVerdict = int(v); },
                {std::chrono::milliseconds(3000), std::chrono::milliseconds(500), std::chrono::milliseconds(totalMs)});
            QVERIFY(watch.isValid());
            watch.start();
            if (server == QLatin1String("stopped")) ::kill(serverPid, SIGSTOP);
            if (server == QLatin1String("killed")) ::kill(serverPid, SIGKILL);
            if (verdict < 0)
                // Busy the way a long teardown is: the loop does not turn.
                std::this_thread::sleep_for(std::chrono::seconds(5));
            else
                (void)QTest::qWaitFor([] { return watchVerdict >= 0; }, waitMs);
            if (server == QLatin1String("stopped")) ::kill(serverPid, SIGCONT);
        }
        QCOMPARE(watchVerdict.load(), verdict);
    }

    // A display with no window manager on it is no desk to manage.
    void withoutAWindowManager() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        xvfb.stopWindowManager();
        const QProcessEnvironment env = tidewellEnvironment(home_.path(), {});
        QVERIFY(!env.isEmpty());
        const Outcome o = runToEnd({QStringLiteral("--display=") + QString::fromLatin1(xvfb.display())}, env);
        QCOMPARE(o.code, 1);
        QVERIFY2(o.err.startsWith(QStringLiteral("tidewell: No EWMH window manager runs on the X display \"%1\"")
                                      .arg(QString::fromLatin1(xvfb.display()))),
                 qPrintable(o.err));
        QCOMPARE(o.err.count(QLatin1Char('\n')), 1);
    }

    // Auto-tiling turned on once stays on: after a restart without the option
    // the first layout takes every window, also those opened while tidewell
    // was away. Start-up and quitting reach the log and standard error.
    void restartWithTilingStoredOn() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        x11::Desk desk(xvfb.display());
        QVERIFY(desk.isValid());
        auto tiled = [&desk](int expected) {
            x11::Connection &c = desk.connection();
            const QRect screen(0, 0, 1280, 800);
            QList<QRect> frames;
            for (xcb_window_t w : c.clients())
                if (auto f = c.outerFrame(w)) frames.append(*f);
            if (frames.size() != expected) return false;
            // Laid out: inside the screen, apart, and together covering most of it.
            qint64 covered = 0;
            for (const QRect &a : frames) {
                covered += qint64(a.width()) * a.height();
                if (!screen.contains(a)) return false;
                for (const QRect &b : frames)
                    if (&a != &b && a.intersected(b).width() > 2 && a.intersected(b).height() > 2) return false;
            }
            return covered > qint64(screen.width()) * screen.height() * 8 / 10;
        };
        const QProcessEnvironment env = tidewellEnvironment(home_.path(), xvfb.display());
        QVERIFY(!env.isEmpty());
        // Qt must be on the display named, not on $DISPLAY.
        QProcessEnvironment elsewhere = env;
        elsewhere.insert(QStringLiteral("DISPLAY"), QStringLiteral(":999"));
        auto startTidewell = [&](QProcess &p, const QStringList &arguments) {
            p.setProcessEnvironment(elsewhere);
            p.start(QStringLiteral(TIDEWELL_EXECUTABLE),
                    QStringList{QStringLiteral("--display=") + QString::fromLatin1(xvfb.display())} + arguments);
            return p.waitForStarted(5000);
        };
        auto stopTidewell = [](QProcess &p) {
            p.terminate();
            const bool ended = p.waitForFinished(waitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            if (!ended) qWarning("tidewell: %s", p.readAllStandardError().right(3000).constData());
            return ended;
        };

        xvfb.xterm(QStringLiteral("one"), QStringLiteral("60x20+100+100"));
        QVERIFY(QTest::qWaitFor([&] { return desk.connection().clients().size() == 1; }, waitMs));
        {
            QProcess first;
            QVERIFY(startTidewell(first, {QStringLiteral("--auto-tile")}));
            QTRY_VERIFY_WITH_TIMEOUT(tiled(1), startMs);
            QVERIFY(stopTidewell(first));
            const QString said = QString::fromLocal8Bit(first.readAllStandardError());
            QVERIFY2(said.contains(QStringLiteral("Started Tidewell")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("Auto-tile on")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("Quitting")), qPrintable(said));
        }

        // Two more windows open on top of each other while tidewell is away.
        xvfb.xterm(QStringLiteral("two"), QStringLiteral("60x20+120+120"));
        xvfb.xterm(QStringLiteral("three"), QStringLiteral("60x20+140+140"));
        QVERIFY(QTest::qWaitFor([&] { return desk.connection().clients().size() == 3; }, waitMs));
        QVERIFY(!tiled(3));

        QProcess second;
        QVERIFY(startTidewell(second, {}));
        QTRY_VERIFY_WITH_TIMEOUT(tiled(3), waitMs);
        QVERIFY(stopTidewell(second));

        QFile log(home_.filePath(QStringLiteral("data/Tidewell/diagnostics.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.endsWith('\n'));
        QCOMPARE(text.count("Started Tidewell"), 2);
        QCOMPARE(text.count("Quitting"), 2);
    }

    // tidewell://settings opens one "Tidewell Settings" window in the running
    // copy; asking again brings that window forward and opens no other.
    void settingsLinkOpensOneWindow() {
        TidewellOnDesk t;
        t.start();
        if (!t.started) return;
        x11::Connection &c = t.desk->connection();
        const auto settingsWindows = [&] { return settingsWindowsOf(c); };
        const auto ask = [&] {
            const Outcome o = runToEnd({QStringLiteral("tidewell://settings")}, t.env);
            return o.code == 0;
        };
        QVERIFY(ask());
        QTRY_COMPARE_WITH_TIMEOUT(settingsWindows().size(), 1, waitMs);
        const xcb_window_t settings = settingsWindows().first();
        QTRY_COMPARE_WITH_TIMEOUT(c.activeWindow(), settings, waitMs);
        // Task lists show its icon, not a blank one.
        QByteArray icon;
        QVERIFY(t.xvfb.run(QStringLiteral("xprop"),
                           {QStringLiteral("-id"), QString::number(settings), QStringLiteral("_NET_WM_ICON")}, &icon));
        QVERIFY2(icon.contains("Icon (16 x 16)"), icon.left(300).constData());

        // Another window comes forward; the second request brings the settings back.
        t.xvfb.xterm(QStringLiteral("other"), QStringLiteral("60x20+100+100"));
        QTRY_VERIFY_WITH_TIMEOUT(c.activeWindow() != settings && c.activeWindow() != 0, waitMs);
        QVERIFY(ask());
        QTRY_COMPARE_WITH_TIMEOUT(c.activeWindow(), settings, waitMs);
        QCOMPARE(settingsWindows(), QList<xcb_window_t>{settings});

        t.running.terminate();
        QVERIFY(t.running.waitForFinished(waitMs));
        t.said += QString::fromLocal8Bit(t.running.readAllStandardError());
        QVERIFY2(t.running.exitStatus() == QProcess::NormalExit && t.running.exitCode() == 0,
                 qPrintable(t.said.right(3000)));
        QVERIFY2(!t.said.contains(QStringLiteral("qrc:")), qPrintable(t.said.right(3000)));
    }

    // With "Show in taskbar" off (as it starts), the settings and New Scene
    // windows are off the task list and the pager at every opening, also
    // after being closed, when the window manager dropped their states and Qt
    // wrote its own as it mapped them again. Read as a task list reads them.
    void ownWindowsOffTheTaskbarAtEveryOpening_data() {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("openbox") << "openbox" << QStringList{"--sm-disable"};
        QTest::newRow("fluxbox") << "fluxbox" << QStringList();
    }
    void ownWindowsOffTheTaskbarAtEveryOpening() {
        QFETCH(QString, manager);
        QFETCH(QStringList, arguments);
        if (QStandardPaths::findExecutable(manager).isEmpty())
            QFAIL(qPrintable(manager + QStringLiteral(" is not installed (scripts/setup installs it)")));
        TidewellOnDesk t;
        t.xvfb.useWindowManager(manager, arguments);
        t.start();
        if (!t.started) return;
        x11::Connection &c = t.desk->connection();
        const auto shown = [&](const QString &title) -> xcb_window_t {
            for (xcb_window_t w : c.clients())
                if (c.title(w) == title && c.isViewable(w)) return w;
            return 0;
        };
        const auto states = [&](xcb_window_t w) {
            QByteArray out;
            t.xvfb.run(QStringLiteral("xprop"),
                       {QStringLiteral("-id"), QString::number(w), QStringLiteral("_NET_WM_STATE")}, &out);
            return out;
        };
        const auto offTheLists = [&](xcb_window_t w) {
            const QByteArray said = states(w);
            return said.contains("_NET_WM_STATE_SKIP_TASKBAR") && said.contains("_NET_WM_STATE_SKIP_PAGER");
        };
        const QList<std::pair<QString, QString>> windows{
            {QStringLiteral("Tidewell Settings"), QStringLiteral("tidewell://settings")},
            {QStringLiteral("New Scene"), QStringLiteral("--new-scene")}};
        for (const auto &[title, request] : windows)
            for (int opening = 1; opening <= 2; ++opening) {
                const QString which = QStringLiteral("%1, opening %2").arg(title).arg(opening);
                QVERIFY2(runToEnd({request}, t.env).code == 0, qPrintable(which));
                QTRY_VERIFY2_WITH_TIMEOUT(shown(title), qPrintable(which), waitMs);
                const xcb_window_t w = shown(title);
                QVERIFY2(QTest::qWaitFor([&] { return offTheLists(w); }, waitMs),
                         qPrintable(which + QStringLiteral(": ") + QString::fromLatin1(states(w))));
                // Closed as its close button closes it.
                QVERIFY(t.xvfb.run(QStringLiteral("wmctrl"),
                                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(w)}));
                QTRY_VERIFY2_WITH_TIMEOUT(!shown(title), qPrintable(which), waitMs);
            }

        t.running.terminate();
        QVERIFY(t.running.waitForFinished(waitMs));
        t.said += QString::fromLocal8Bit(t.running.readAllStandardError());
        QVERIFY2(t.running.exitStatus() == QProcess::NormalExit && t.running.exitCode() == 0,
                 qPrintable(t.said.right(3000)));
    }

    // On a desk with no tray, tidewell says so and how to reach it; starting
    // it again says that it runs already and opens its settings window.
    void withoutATray() {
        TidewellOnDesk t;
        t.start();
        if (!t.started) return;
        x11::Connection &c = t.desk->connection();
        QTRY_VERIFY2_WITH_TIMEOUT(t.said.contains(QStringLiteral("No system tray found")), qPrintable(t.said), waitMs);
        QVERIFY(t.said.contains(QStringLiteral("tidewell tidewell://settings")));

        const Outcome again = runToEnd({}, t.env);
        QCOMPARE(again.code, 0);
        QVERIFY2(again.err.contains(QStringLiteral("Tidewell already runs on display ") + t.xvfb.display()),
                 qPrintable(again.err));
        QTRY_COMPARE_WITH_TIMEOUT(settingsWindowsOf(c).size(), 1, waitMs);

        t.running.terminate();
        QVERIFY(t.running.waitForFinished(waitMs));
        QCOMPARE(t.running.exitCode(), 0);
        QFile log(t.home.filePath(QStringLiteral("data/Tidewell/diagnostics.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("No system tray found"));
    }

    // Started in a Wayland session it runs on XWayland and says what it cannot see.
    void inAWaylandSession() {
        TidewellOnDesk t;
        t.extra.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        t.extra.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-tidewell-test"));
        t.start();
        if (!t.started) return;
        const QString sentence = QStringLiteral("only programs running through XWayland");
        QTRY_VERIFY2_WITH_TIMEOUT(t.said.contains(sentence), qPrintable(t.said), waitMs);
        t.running.terminate();
        QVERIFY(t.running.waitForFinished(waitMs));
        QFile log(t.home.filePath(QStringLiteral("data/Tidewell/diagnostics.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains(sentence.toUtf8()));
    }

    // A link given to the starting copy waits for the Scenes, which load on a
    // thread of their own: it switches to the Scene it names.
    void aLinkAtStartWaitsForTheScenes() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        QTemporaryDir home;
        const QProcessEnvironment env = tidewellEnvironment(home.path(), xvfb.display());
        QVERIFY(!env.isEmpty());
        {
            QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data/Tidewell"))));
            SceneLibrary library(home.filePath(QStringLiteral("data/Tidewell")));
            DeskScene s;
            s.id = QUuid::createUuid();
            s.name = QStringLiteral("Home");
            QVERIFY(library.add(s));
        }
        QProcess running;
        QString said;
        QVERIFY(startSaying(running, env, said, {QStringLiteral("tidewell://switch/Home")}));
        QTRY_VERIFY2_WITH_TIMEOUT(said.contains(QStringLiteral("Switched to Home")), qPrintable(said), startMs);
        running.terminate();
        QVERIFY(running.waitForFinished(waitMs));
        QCOMPARE(running.exitCode(), 0);
    }

    // A tray watcher that owns its name on the session bus but never answers
    // (a hung or stopped panel) holds nothing up: tidewell answers a later
    // copy at once, says the watcher is silent, and makes its icon in the
    // older tray once Qt gives up on the watcher (here there is none).
    void silentTrayWatcher() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        const auto ownedHere = [](QProcess &p) {
            p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        };
        QProcess bus;
        ownedHere(bus);
        bus.setStandardErrorFile(QProcess::nullDevice());
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!bus.waitForStarted(5000)) QSKIP("dbus-daemon could not be started");
        QByteArray address;
        QTRY_VERIFY_WITH_TIMEOUT((address += bus.readAllStandardOutput()).contains('\n'), waitMs);
        QTemporaryDir home;
        QProcessEnvironment env = tidewellEnvironment(home.path(), xvfb.display());
        QVERIFY(!env.isEmpty());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
        QProcess watcher;
        ownedHere(watcher);
        watcher.setProcessEnvironment(env);
        watcher.start(QStringLiteral(SILENT_OWNER), {QStringLiteral("org.kde.StatusNotifierWatcher")});
        QByteArray owned;
        QTRY_VERIFY_WITH_TIMEOUT((owned += watcher.readAllStandardOutput()).contains("owned"), waitMs);

        QProcess running;
        QString said;
        QVERIFY(startSaying(running, env, said));
        QTRY_VERIFY_WITH_TIMEOUT(said.contains(QStringLiteral("Started Tidewell")), startMs);
        const Outcome again = runToEnd({QStringLiteral("tidewell://settings")}, env);
        QVERIFY2(again.code == 0, qPrintable(again.err));
        QTRY_VERIFY2_WITH_TIMEOUT(said.contains(QStringLiteral("tray watcher")), qPrintable(said), waitMs);
        // Qt's own bound on the watcher is 25 s.
        QTRY_VERIFY2_WITH_TIMEOUT(said.contains(QStringLiteral("No system tray found")), qPrintable(said), 60000);

        running.terminate();
        QVERIFY(running.waitForFinished(waitMs));
        QCOMPARE(running.exitCode(), 0);
        watcher.kill();
        watcher.waitForFinished();
        bus.terminate();
        bus.waitForFinished();
    }

    // On a 1024x600 screen with a tray along its bottom, the setup window, the settings
    // window and the New Scene window open inside the work area, frame and all; on two
    // such monitors, inside the work area of one; and so with Qt scaled 2x on
    // monitors twice as large. The screen goes to
    // <build>/gallery/tidewell-1024x600*.png.
    void windowsFitASmallScreen_data() {
        QTest::addColumn<bool>("twoMonitors");
        QTest::addColumn<int>("scale");
        QTest::newRow("one screen") << false << 1;
        QTest::newRow("two monitors") << true << 1;
        QTest::newRow("two monitors at scale 2") << true << 2;
    }
    void windowsFitASmallScreen() {
        QFETCH(bool, twoMonitors);
        QFETCH(int, scale);
        XvfbDesk xvfb;
        QString why;
        const int w = 1024 * scale, h = 600 * scale;
        if (!xvfb.start(&why, QStringLiteral("%1x%2x24").arg(twoMonitors ? 2 * w : w).arg(h))) QSKIP(qPrintable(why));
        const QList<QRect> monitors =
            twoMonitors ? QList<QRect>{QRect(0, 0, w, h), QRect(w, 0, w, h)} : QList<QRect>{QRect(0, 0, w, h)};
        if (twoMonitors) {
            QVERIFY(xvfb.run(QStringLiteral("xrandr"),
                             {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                              QStringLiteral("%1/270x%2/160+0+0").arg(w).arg(h), QStringLiteral("screen")}));
            QVERIFY(xvfb.run(QStringLiteral("xrandr"),
                             {QStringLiteral("--setmonitor"), QStringLiteral("right"),
                              QStringLiteral("%1/270x%2/160+%1+0").arg(w).arg(h), QStringLiteral("none")}));
            // The windows open where the pointer is.
            QVERIFY(xvfb.run(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(w + w / 2), QString::number(h / 2)}));
        }
        x11::Desk desk(xvfb.display());
        QVERIFY(desk.isValid());
        x11::Connection &c = desk.connection();
        // A tray 30 pixels tall along the bottom, keeping its room free.
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) QSKIP("trayer is not installed");
        // On two monitors, along the right one's bottom, where the windows open.
        QStringList tray{QStringLiteral("--edge"),
                         QStringLiteral("bottom"),
                         QStringLiteral("--widthtype"),
                         QStringLiteral("percent"),
                         QStringLiteral("--width"),
                         QStringLiteral("100"),
                         QStringLiteral("--height"),
                         QStringLiteral("30"),
                         QStringLiteral("--SetDockType"),
                         QStringLiteral("true"),
                         QStringLiteral("--SetPartialStrut"),
                         QStringLiteral("true")};
        if (twoMonitors) tray << QStringLiteral("--monitor") << QStringLiteral("1");
        xvfb.launch(QStringLiteral("trayer"), tray);
        const auto workArea = [&] {
            QByteArray out;
            if (!xvfb.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}, &out))
                return QRect();
            const QList<QByteArray> n = out.mid(out.indexOf('=') + 1).split(',');
            return n.size() < 4 ? QRect()
                                : QRect(n[0].trimmed().toInt(), n[1].trimmed().toInt(), n[2].trimmed().toInt(),
                                        n[3].trimmed().toInt());
        };
        QTRY_COMPARE_WITH_TIMEOUT(workArea(), QRect(0, 0, twoMonitors ? 2 * w : w, h - 30), waitMs);
        QTemporaryDir home;
        QProcessEnvironment env = firstStartEnvironment(home.path(), xvfb.display());
        if (scale != 1) env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        QProcess running;
        QString said;
        QVERIFY(startSaying(running, env, said, {QStringLiteral("--new-scene")}));
        const QStringList titles{QStringLiteral("Welcome to Tidewell"), QStringLiteral("New Scene"),
                                 QStringLiteral("Tidewell Settings")};
        const auto window = [&](const QString &title) -> xcb_window_t {
            for (xcb_window_t w : c.clients())
                if (c.title(w) == title && c.isViewable(w)) return w;
            return 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(window(titles[0]) && window(titles[1]), startMs);
        QVERIFY(runToEnd({QStringLiteral("tidewell://settings")}, env).code == 0);
        QTRY_VERIFY_WITH_TIMEOUT(window(titles[2]), waitMs);
        const QRect screen = workArea();
        const auto frames = [&] {
            QList<QRect> all;
            for (const QString &title : titles)
                all << c.outerFrame(window(title)).value_or(QRect());
            return all;
        };
        QVERIFY(heldStill(frames, 1000, waitMs));
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        xvfb.screenshot().save(QStringLiteral(GALLERY_DIR "/tidewell-1024x600%1%2.png")
                                   .arg(twoMonitors ? QStringLiteral("-twice") : QString())
                                   .arg(scale != 1 ? QStringLiteral("-scale%1").arg(scale) : QString()));
        for (int i = 0; i < titles.size(); ++i) {
            const QRect frame = frames().at(i);
            const bool onOne = std::any_of(monitors.begin(), monitors.end(),
                                           [&](const QRect &m) { return m.intersected(screen).contains(frame); });
            QVERIFY2(onOne, qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                           .arg(titles[i])
                                           .arg(frame.x())
                                           .arg(frame.y())
                                           .arg(frame.width())
                                           .arg(frame.height())));
        }
        running.terminate();
        QVERIFY(running.waitForFinished(waitMs));
        said += QString::fromLocal8Bit(running.readAllStandardError());
        QVERIFY2(running.exitStatus() == QProcess::NormalExit && running.exitCode() == 0, qPrintable(said.right(3000)));
    }

    // With Qt scaled 2x on a 2560x1440 desk, as users of 4K monitors set it,
    // and on two monitors of scales 2 and 1, as a desk sets them per monitor:
    // the borders of two tiled terminals stand around them, each as far from
    // its window on every side, not twice as large at twice the place. The
    // screen goes to <build>/gallery/tidewell-borders-*.png.
    void bordersLineUpWhenScaled_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("twoMonitors");
        QTest::newRow("scale2") << "QT_SCALE_FACTOR"
                                << "2" << false;
        QTest::newRow("scales2and1") << "QT_SCREEN_SCALE_FACTORS"
                                     << "2;1" << true;
    }
    void bordersLineUpWhenScaled() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, twoMonitors);
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why, QStringLiteral("2560x1440x24"))) QSKIP(qPrintable(why));
        if (twoMonitors) {
            QVERIFY(xvfb.run(QStringLiteral("xrandr"),
                             {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                              QStringLiteral("1280/340x1440/380+0+0"), QStringLiteral("screen")}));
            QVERIFY(xvfb.run(QStringLiteral("xrandr"),
                             {QStringLiteral("--setmonitor"), QStringLiteral("right"),
                              QStringLiteral("1280/340x1440/380+1280+0"), QStringLiteral("none")}));
        }
        x11::Desk desk(xvfb.display());
        QVERIFY(desk.isValid());
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("config/Tidewell"));
        QVERIFY(QDir().mkpath(folder));
        QFile settings(folder + QStringLiteral("/settings.json"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"values": {"onboarded": {"bool": true}, "arranged": {"bool": true},)"
                       R"( "borderStyle": {"text": "all"}}, "version": 1})");
        settings.close();
        QProcessEnvironment env = firstStartEnvironment(home.path(), xvfb.display());
        env.insert(variable, value);
        QProcess running;
        QString said;
        QVERIFY(startSaying(running, env, said, {QStringLiteral("--auto-tile")}));
        QTRY_VERIFY_WITH_TIMEOUT(said.contains(QStringLiteral("Started Tidewell")), startMs);
        xvfb.xterm(QStringLiteral("term-1"), QStringLiteral("60x20+80+80"), QColor(0x20, 0x20, 0x20));
        // On two monitors, one terminal on each.
        xvfb.xterm(QStringLiteral("term-2"),
                   twoMonitors ? QStringLiteral("60x20+1600+400") : QStringLiteral("60x20+400+400"),
                   QColor(0x20, 0x20, 0x20));
        x11::Connection &c = desk.connection();
        const auto terminals = [&] {
            QList<QRect> all;
            for (xcb_window_t w : c.clients())
                if (auto f = c.outerFrame(w)) all << *f;
            std::sort(all.begin(), all.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
            return all;
        };
        // Tiled side by side (the two halves, or a monitor each).
        QTRY_VERIFY_WITH_TIMEOUT(terminals().size() == 2 && terminals()[0].width() > 500 &&
                                     !terminals()[0].intersects(terminals()[1]),
                                 startMs);
        QVERIFY(heldStill(terminals, 1000, waitMs));
        const auto borders = [&] { return shownWindows(xvfb.display(), "tidewell"); };
        const auto around = [&](const QRect &frame) {
            for (const QRect &b : borders()) {
                const int pad = frame.left() - b.left();
                if (pad >= 1 && pad <= 40 && b == frame.adjusted(-pad, -pad, pad, pad)) return true;
            }
            return false;
        };
        const QList<QRect> tiled = terminals();
        const auto lined = [&] { return around(tiled[0]) && around(tiled[1]); };
        const bool ok = QTest::qWaitFor(lined, waitMs);
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        xvfb.screenshot().save(
            QStringLiteral(GALLERY_DIR "/tidewell-borders-%1.png").arg(QLatin1String(QTest::currentDataTag())));
        QString where;
        for (const QRect &r : tiled)
            where += QStringLiteral("window %1,%2 %3x%4; ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        for (const QRect &r : borders())
            where += QStringLiteral("tidewell %1,%2 %3x%4; ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        QVERIFY2(ok, qPrintable(where));

        running.terminate();
        QVERIFY(running.waitForFinished(waitMs));
        said += QString::fromLocal8Bit(running.readAllStandardError());
        QVERIFY2(running.exitStatus() == QProcess::NormalExit && running.exitCode() == 0, qPrintable(said.right(3000)));
    }

    // Quitting with the New Scene window open, an application's icon drawn in
    // it (the Developer starter shows the terminal's): the quit is clean, with
    // no leak report.
    void quitWithTheNewSceneWindowOpen() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        x11::Desk desk(xvfb.display());
        QVERIFY(desk.isValid());
        x11::Connection &c = desk.connection();
        // Whole stacks make every allocation slower: more time on a busy machine.
        const int slowMs = 3 * waitMs;
        QTemporaryDir home;
        const QProcessEnvironment env = strictLeakCheck(tidewellEnvironment(home.path(), xvfb.display()), home.path());
        QVERIFY(!env.isEmpty());
        QProcess running;
        QString said;
        QVERIFY(startSaying(running, env, said, {QStringLiteral("--new-scene")}));
        xcb_window_t window = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (xcb_window_t w : c.clients())
                    if (c.title(w) == QLatin1String("New Scene")) window = w;
                return window != 0;
            }(),
            slowMs);
        // Its first frame is on the screen: the icons' textures are made.
        const auto drawn = [&] {
            const std::optional<QRect> frame = c.outerFrame(window);
            if (!frame) return false;
            // Its middle, well away from the window manager's decorations.
            const int w = frame->width() / 4, h = frame->height() / 4;
            const QImage shot = xvfb.screenshot(frame->adjusted(w, h, -w, -h));
            QSet<QRgb> colours;
            for (int y = 0; y < shot.height() && colours.size() < 16; y += 4)
                for (int x = 0; x < shot.width(); x += 4)
                    colours.insert(shot.pixel(x, y));
            return colours.size() >= 16;
        };
        QTRY_VERIFY_WITH_TIMEOUT(drawn(), slowMs);

        running.terminate();
        QVERIFY(running.waitForFinished(slowMs));
        said += QString::fromLocal8Bit(running.readAllStandardError());
        QVERIFY2(running.exitStatus() == QProcess::NormalExit && running.exitCode() == 0, qPrintable(said.right(3000)));
        QVERIFY2(!said.contains(QStringLiteral("LeakSanitizer")), qPrintable(said.right(3000)));
    }

    // Two Scenes of xterms from desktop entries in a scratch data folder: a
    // Scene's key switches to it with its window at its slot, the undo key
    // brings the earlier desk back, and SIGTERM ends it cleanly.
    void sceneKeysSwitchAndUndo() {
        // The keys sent below are the defaults.
        const ShortcutSet defaults;
        QCOMPARE(defaults.shortcut(ShortcutAction::scene1), Shortcut({18, carbon::controlKey | carbon::optionKey}));
        QCOMPARE(defaults.shortcut(ShortcutAction::scene2), Shortcut({19, carbon::controlKey | carbon::optionKey}));
        QCOMPARE(defaults.shortcut(ShortcutAction::undo), Shortcut({6, carbon::controlKey | carbon::optionKey}));

        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        QTemporaryDir home;
        struct App {
            QString id;
            QRectF unit;
        };
        const App a{QStringLiteral("tw-shell-a"), {0, 0, 0.5, 1}};
        const App b{QStringLiteral("tw-shell-b"), {0.5, 0, 0.5, 1}};
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("share/applications"))));
        for (const App &app : {a, b}) {
            QFile entry(home.filePath("share/applications/" + app.id + ".desktop"));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            const QString cls = "TwShell" + app.id.right(1).toUpper();
            entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nStartupWMClass=%2\n"
                                       "Exec=xterm -class %2 -T %1 -geometry 40x10+300+300 -e sleep 600\n")
                            .arg(app.id, cls)
                            .toUtf8());
        }
        // This process names the windows by the same entries.
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", (home.filePath(QStringLiteral("share")) + ":/usr/share").toLocal8Bit());
        X11EngineRig rig;
        QVERIFY(rig.start(xvfb.display()));
        const QList<tw::Display> displays = WindowEngine::displays(rig.platform);
        QVERIFY(!displays.isEmpty());
        const QRectF visible = displays.first().visible;
        auto target = [&](const App &app) {
            return QRectF(visible.x() + app.unit.x() * visible.width(), visible.y() + app.unit.y() * visible.height(),
                          app.unit.width() * visible.width(), app.unit.height() * visible.height());
        };
        {
            QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data/Tidewell"))));
            SceneLibrary library(home.filePath(QStringLiteral("data/Tidewell")));
            for (const auto &[name, app] : {std::pair{QStringLiteral("A"), a}, std::pair{QStringLiteral("B"), b}}) {
                DeskScene s;
                s.id = QUuid::createUuid();
                s.name = name;
                s.apps = {app.id};
                s.layouts.insert(displaySetKey(displays),
                                 {WindowSlot{app.id, 0, displays.first().uuid, app.unit, std::nullopt, std::nullopt}});
                QVERIFY(library.add(s));
            }
        }
        auto windowOf = [&rig](const QString &id) -> std::optional<AXWindow> {
            for (const AXWindow &w : rig.engine->windows())
                if (w.bundleID == id) return w;
            return std::nullopt;
        };
        auto placed = [&](const App &app) {
            const auto w = windowOf(app.id);
            return w && !w->minimized && WindowEngine::framesMatch(w->frame, target(app));
        };

        QProcessEnvironment env = tidewellEnvironment(home.path(), xvfb.display());
        QVERIFY(!env.isEmpty());
        env.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("share")) + ":/usr/share");
        QProcess p;
        QString said;
        QVERIFY(startSaying(p, env, said));
        x11::Connection &c = rig.desk->connection();
        // The keys are grabbed once start-up has run; until then a press is lost.
        auto explain = [&] {
            QString text = said.right(3000);
            for (const AXWindow &w : rig.engine->windows())
                text += QStringLiteral("\n%1 %2,%3 %4x%5 min %6")
                            .arg(w.bundleID.value_or("?"))
                            .arg(w.frame.x())
                            .arg(w.frame.y())
                            .arg(w.frame.width())
                            .arg(w.frame.height())
                            .arg(w.minimized);
            return text;
        };
        QElapsedTimer sinceKey;
        const bool first = QTest::qWaitFor(
            [&] {
                if (!windowOf(a.id) && (!sinceKey.isValid() || sinceKey.elapsed() > 2000)) {
                    pressKeys(c.xcb(), {controlL, altL, '1'});
                    sinceKey.start();
                }
                return placed(a);
            },
            startMs);
        QVERIFY2(first, qPrintable(explain()));
        pressKeys(c.xcb(), {controlL, altL, '2'});
        QTRY_VERIFY_WITH_TIMEOUT(placed(b), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(a.id)->minimized, waitMs);
        pressKeys(c.xcb(), {controlL, altL, 'z'});
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(a.id) && !windowOf(a.id)->minimized, waitMs);

        // A second copy hands its link to the running one and ends.
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(TIDEWELL_EXECUTABLE), {QStringLiteral("tidewell://switch/2")});
        QVERIFY(second.waitForFinished(waitMs));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(placed(b), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(a.id)->minimized, waitMs);

        p.terminate();
        QVERIFY(p.waitForFinished(waitMs));
        qputenv("XDG_DATA_DIRS", dataDirs);
        said += QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(said.right(6000)));
        QCOMPARE(p.exitCode(), 0);
        said += QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("Switched to A")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Switched to B")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Releasing the desk")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Quitting")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("ERROR")), qPrintable(said));
    }

    // The cheat sheet's key shows the sheet and again hides it; a tap of the
    // switcher key switches with the arrival card after; held, it opens the
    // Scene picker and letting go switches. Quitting afterwards is clean.
    void pickersOnTheDesk() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        QTemporaryDir home;
        {
            // The default keys: none is one openbox holds.
            QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/Tidewell"))));
            Settings settings(home.filePath(QStringLiteral("config/Tidewell/settings.json")));
            // Setup done, as writeSetUpSettings would, since this file is written first.
            settings.set(QStringLiteral("onboarded"), true);
            settings.set(QStringLiteral("arranged"), true);
            QVERIFY(settings.saveProblem().isEmpty());
            QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data/Tidewell"))));
            SceneLibrary library(home.filePath(QStringLiteral("data/Tidewell")));
            for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
                DeskScene s;
                s.id = QUuid::createUuid();
                s.name = name;
                s.note = QStringLiteral("Notes for ") + name; // a card with a note shows beside the switch picture
                QVERIFY(library.add(s));
            }
        }
        x11::Desk desk(xvfb.display());
        QVERIFY(desk.isValid());
        x11::Connection &c = desk.connection();
        // Another client holds the default Undo key, Ctrl+Alt+Z, on purpose.
        xcb_connection_t *holder = xcb_connect(xvfb.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(holder));
        auto closeHolder = qScopeGuard([holder] { xcb_disconnect(holder); });
        {
            xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(holder);
            xcb_keycode_t *z = xcb_key_symbols_get_keycode(symbols, 'z');
            QVERIFY(z && z[0]);
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(holder)).data->root;
            QVERIFY(
                !xcb_request_check(holder, xcb_grab_key_checked(holder, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                                                z[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
            free(z);
            xcb_key_symbols_free(symbols);
        }

        QProcess p;
        QString said;
        const QProcessEnvironment env = tidewellEnvironment(home.path(), xvfb.display());
        QVERIFY(!env.isEmpty());
        QVERIFY(startSaying(p, env, said));
        const QString picker = QStringLiteral("Scene picker"), sheet = QStringLiteral("Keyboard shortcuts");

        // The held key is known as taken (and so shown in the panel); that is
        // said once every key has been asked for, so the sheet's key is held
        // from then on. The sheet's key toggles it: it is pressed once.
        QTRY_VERIFY2_WITH_TIMEOUT(
            said.contains(QStringLiteral("Shortcut undo is taken by another program: Ctrl+Alt+Z")),
            qPrintable(said.right(3000)), startMs);
        pressKeys(c.xcb(), {controlL, altL, '/'});
        QTRY_VERIFY2_WITH_TIMEOUT(shows(c, sheet), qPrintable(said.right(3000)), waitMs);
        pressKeys(c.xcb(), {controlL, altL, '/'});
        QTRY_VERIFY_WITH_TIMEOUT(!shows(c, sheet), waitMs);

        // A tap of the default switcher key, Ctrl+Alt+`, goes to the first
        // Scene (none is current yet), whether the modifiers are up before
        // tidewell reads them or the picker opens and closes at once.
        sendKey(c.xcb(), controlL, true);
        sendKey(c.xcb(), altL, true);
        pressKeys(c.xcb(), {'`'});
        sendKey(c.xcb(), altL, false);
        sendKey(c.xcb(), controlL, false);
        QTRY_VERIFY2_WITH_TIMEOUT(said.contains(QStringLiteral("Switched to A")), qPrintable(said.right(3000)), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(shows(c, QStringLiteral("Scene arrival")), waitMs);

        // Held: the picker opens on the Scene after the current one and stays
        // while the modifiers are down; letting go switches to it.
        sendKey(c.xcb(), controlL, true);
        sendKey(c.xcb(), altL, true);
        pressKeys(c.xcb(), {'`'});
        QTRY_VERIFY_WITH_TIMEOUT(shows(c, picker), waitMs);
        QVERIFY(!said.contains(QStringLiteral("Switched to B")));
        sendKey(c.xcb(), altL, false);
        sendKey(c.xcb(), controlL, false);
        QTRY_VERIFY2_WITH_TIMEOUT(said.contains(QStringLiteral("Switched to B")), qPrintable(said.right(3000)), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shows(c, picker), waitMs);
        QCOMPARE(said.count(QStringLiteral("Switched to")), 2);

        // Held, with the modifiers let go before the key: the key's coming up
        // picks, and the picker does not stay open.
        sendKey(c.xcb(), controlL, true);
        sendKey(c.xcb(), altL, true);
        sendKey(c.xcb(), '`', true);
        QTRY_VERIFY_WITH_TIMEOUT(shows(c, picker), waitMs);
        sendKey(c.xcb(), altL, false);
        sendKey(c.xcb(), controlL, false);
        sendKey(c.xcb(), '`', false);
        QTRY_VERIFY2_WITH_TIMEOUT(said.count(QStringLiteral("Switched to")) == 3, qPrintable(said.right(3000)), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shows(c, picker), waitMs);

        p.terminate();
        QVERIFY(p.waitForFinished(waitMs));
        said += QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(said.right(6000)));
    }
};

QTEST_MAIN(TestTidewell)
#include "tst_tidewell.moc"
