// `tidewell` from a fresh settings folder on a private desk with three
// xterms (Debian's xterm entry installed, Tidewell's not): it opens the setup window on the introduction; Return pages
// through it, then through the steps captures the xterms as a Scene, switches
// to it and finishes, and the next start opens no setup window.

#include "XvfbDesk.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>

namespace {
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;

// Whether the window is mapped and viewable, read from it alone.
bool viewable(const QByteArray &display, const QByteArray &window) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    bool shown = false;
    if (!xcb_connection_has_error(c)) {
        auto *a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window.toUInt()), nullptr);
        shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
    }
    xcb_disconnect(c);
    return shown;
}

} // namespace

class TestOnboardingX11 : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    QTemporaryDir home_;

    QByteArray setupWindow() { return xvfb_.shownWindow("^Welcome to Tidewell$"); }
    QByteArray file(const QString &path) {
        QFile f(home_.filePath(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool start(QProcess &app) {
        app.setProcessEnvironment(firstStartEnvironment(home_.path(), xvfb_.display()));
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TIDEWELL_EXECUTABLE, {"--display", QString::fromLatin1(xvfb_.display())});
        return app.waitForStarted(5000);
    }
    bool stop(QProcess &app) {
        app.terminate();
        return app.waitForFinished(waitMs) && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
    }
    // A window's rectangle on the screen, as xdotool tells it.
    QRect geometryOf(const QByteArray &window) {
        QByteArray out;
        if (!xvfb_.run("xdotool", {"getwindowgeometry", QString::fromLatin1(window)}, &out)) return {};
        const QRegularExpressionMatch m = QRegularExpression(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))",
                                                             QRegularExpression::DotMatchesEverythingOption)
                                              .match(QString::fromLatin1(out));
        return m.hasMatch()
                   ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt())
                   : QRect();
    }
    QByteArray activeWindow() {
        QByteArray active;
        return xvfb_.run("xdotool", {"getactivewindow"}, &active) ? active.trimmed() : QByteArray();
    }
    void activate(const QByteArray &window) { QVERIFY(xvfb_.activate(window, waitMs)); }
    // Waits until the focus has stayed put for a while, so the raises a
    // switch sets off (and their second try) are over.
    void settle() {
        QVERIFY(heldStill([this] { return activeWindow(); }, 1500, waitMs));
    }
    // Presses Return on the window `times` times, each once the program has
    // read the press before (it answers a ping sent after it), so every press
    // meets the page or step the one before left.
    bool pressReturn(const QByteArray &window, int times = 1) {
        for (int i = 0; i < times; ++i) {
            activate(window);
            if (QTest::currentTestFailed() || !xvfb_.run("xdotool", {"key", "Return"})) return false;
            if (!answersPing(xvfb_.display(), window, waitMs)) return false;
        }
        return true;
    }
    bool onboarded() {
        const QJsonObject values =
            QJsonDocument::fromJson(file("config/Tidewell/settings.json")).object().value("values").toObject();
        return values.value("onboarded").toObject().value("bool").toBool();
    }

private slots:
    void firstStart() {
        QString why;
        // A small screen with a tray at the bottom right, where the hint
        // under its icon stands by the setup window's buttons.
        if (!xvfb_.start(&why, QStringLiteral("1024x600x24"))) QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) QSKIP("trayer is not installed");
        xvfb_.launch(QStringLiteral("trayer"),
                     {"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "30",
                      "--SetDockType", "true", "--SetPartialStrut", "true"});
        xvfb_.xterm("one", "60x20+10+10");
        xvfb_.xterm("two", "60x20+500+10");
        xvfb_.xterm("three", "60x20+10+400");
        // All shown before tidewell starts: one mapped later would take the
        // focus from the window the keys are typed into.
        QVERIFY(xvfb_.waitShown({"one", "two", "three"}, waitMs));

        QProcess app;
        QVERIFY(start(app));
        QByteArray window;
        QVERIFY(QTest::qWaitFor([&] { return !(window = setupWindow()).isEmpty(); }, startMs));

        // The introduction comes first: its Return turns a page and captures
        // nothing.
        QVERIFY(pressReturn(window));
        QVERIFY(!file("data/Tidewell/scenes.json").contains("\"Work\""));
        // Through its other two pages and "Set Up Tidewell" to the wizard,
        // trusted at once on X11: it opens on "Make your first Scene", where
        // Return captures the desk.
        QVERIFY(pressReturn(window, 4));
        QJsonObject scene;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QJsonArray scenes =
                    QJsonDocument::fromJson(file("data/Tidewell/scenes.json")).object().value("scenes").toArray();
                if (scenes.isEmpty()) return false;
                scene = scenes.first().toObject();
                return true;
            },
            waitMs));
        QCOMPARE(scene.value("name").toString(), "Work");
        const QJsonObject layouts = scene.value("layouts").toObject();
        QCOMPARE(layouts.size(), 1);
        QCOMPARE(layouts.begin().value().toArray().size(), 3);

        // Continue, then "Switch to Work" on Try it, which finishes setup
        // at once and switches on its own time.
        QVERIFY(pressReturn(window, 2));
        QVERIFY(
            QTest::qWaitFor([&] { return file("data/Tidewell/diagnostics.log").contains("Setup finished"); }, waitMs));
        QVERIFY(QTest::qWaitFor([&] { return file("data/Tidewell/diagnostics.log").contains("Switched to Work"); },
                                startMs));
        // The switch hides what is not in the Scene, never the setup window
        // (Tidewell's entry is not installed here, so the desk knows it only
        // by its window class), and brings the Scene forward.
        settle();
        QVERIFY(viewable(xvfb_.display(), window));
        // Back to the wizard, on through its last four steps to "Start Using
        // Tidewell", which closes the window.
        QVERIFY(pressReturn(window, 4));
        QVERIFY(viewable(xvfb_.display(), window));
        // The last step shows where Tidewell lives; the hint leaves the
        // window's buttons (its footer row) uncovered.
        QByteArray hint;
        QVERIFY(
            QTest::qWaitFor([&] { return !(hint = xvfb_.shownWindow("^Tidewell lives here$")).isEmpty(); }, waitMs));
        QVERIFY(heldStill([&] { return QList<QRect>{geometryOf(window), geometryOf(hint)}; }, 500, waitMs));
        const QRect setup = geometryOf(window), bubble = geometryOf(hint);
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        xvfb_.screenshot().save(QStringLiteral(GALLERY_DIR "/onboarding-hint-1024x600.png"));
        const QRect footer(setup.x() + 30, setup.bottom() - 24 - 40, setup.width() - 60, 40);
        QVERIFY2(!bubble.intersects(footer), qPrintable(QStringLiteral("hint %1,%2 %3x%4 over buttons %5,%6 %7x%8")
                                                            .arg(bubble.x())
                                                            .arg(bubble.y())
                                                            .arg(bubble.width())
                                                            .arg(bubble.height())
                                                            .arg(footer.x())
                                                            .arg(footer.y())
                                                            .arg(footer.width())
                                                            .arg(footer.height())));
        activate(window);
        QVERIFY(xvfb_.run("xdotool", {"key", "Return"}));
        QVERIFY(QTest::qWaitFor([&] { return !viewable(xvfb_.display(), window); }, waitMs));
        QVERIFY(QTest::qWaitFor([&] { return onboarded(); }, waitMs));
        QVERIFY(setupWindow().isEmpty());
        QVERIFY(stop(app));

        // The next start shows no setup window: once it has started (its
        // tray icon's panel is ready and its log says so), none is shown.
        QProcess again;
        QVERIFY(start(again));
        QVERIFY(QTest::qWaitFor([&] { return file("data/Tidewell/diagnostics.log").count("Started Tidewell") == 2; },
                                waitMs));
        // On purpose: a setup window shown after all would show within this time.
        QTest::qWait(3000);
        QVERIFY(setupWindow().isEmpty());
        QVERIFY(stop(again));
    }

    // Mended: a first start on a desk with no tray says where Tidewell is reached
    // (starting it again, tidewell://settings) and that its keys wait for setup,
    // never "from the tray"; the last step and the end of setup show no hint bubble,
    // which had nothing to point at but the pointer. The last step goes to
    // <build>/gallery/onboarding-notray-1024x600.png.
    void firstStartWithoutATray() {
        XvfbDesk desk;
        QString why;
        if (!desk.start(&why, QStringLiteral("1024x600x24"))) QSKIP(qPrintable(why));
        QTemporaryDir home;
        const auto log = [&] {
            QFile f(home.filePath("data/Tidewell/diagnostics.log"));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        desk.xterm("one", "60x20+10+10");
        desk.xterm("two", "60x20+500+10");
        QVERIFY(desk.waitShown({"one", "two"}, waitMs));
        QProcess app;
        app.setProcessEnvironment(firstStartEnvironment(home.path(), desk.display()));
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TIDEWELL_EXECUTABLE, {"--display", QString::fromLatin1(desk.display())});
        QVERIFY(app.waitForStarted(5000));
        QByteArray window;
        QVERIFY(
            QTest::qWaitFor([&] { return !(window = desk.shownWindow("^Welcome to Tidewell$")).isEmpty(); }, startMs));
        QVERIFY(QTest::qWaitFor([&] { return log().contains("No system tray found"); }, waitMs));
        const QString said = log();
        QVERIFY2(said.contains("tidewell tidewell://settings") && said.contains("starting tidewell again"),
                 qPrintable(said));
        QVERIFY2(said.contains("work once setup in its setup window is finished or skipped"), qPrintable(said));
        QVERIFY2(!said.contains("from the tray") && !said.contains("work as usual"), qPrintable(said));

        const auto press = [&](int times) {
            for (int i = 0; i < times; ++i) {
                if (!desk.activate(window, waitMs) || !desk.run("xdotool", {"key", "Return"}) ||
                    !answersPing(desk.display(), window, waitMs))
                    return false;
            }
            return true;
        };
        const auto noHint = [&] { return desk.shownWindow("^Tidewell lives here$").isEmpty(); };
        const auto activeName = [&] {
            QByteArray name;
            desk.run("xdotool", {"getactivewindow", "getwindowname"}, &name);
            return name.trimmed();
        };
        // Through the introduction to the first step, where Return captures the
        // xterms as the first Scene.
        QVERIFY(press(5));
        QVERIFY(QTest::qWaitFor(
            [&] {
                QFile f(home.filePath("data/Tidewell/scenes.json"));
                return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"Work\"");
            },
            waitMs));
        // Continue, then the switch on Try it, which finishes setup.
        QVERIFY(press(2));
        QVERIFY(QTest::qWaitFor([&] { return log().contains("Setup finished"); }, waitMs));
        QVERIFY(QTest::qWaitFor([&] { return log().contains("Switched to"); }, startMs));
        // The raises the switch set off are over.
        QVERIFY(heldStill(
            [&] {
                QByteArray active;
                return desk.run("xdotool", {"getactivewindow"}, &active) ? active.trimmed() : QByteArray();
            },
            1500, waitMs));
        // On to the last step, which would show the hint as it comes.
        QVERIFY(press(4));
        QVERIFY(noHint());
        // Once the last step has come in and stands still.
        QImage shot;
        QVERIFY(heldStill([&] { return shot = desk.screenshot(); }, 700, waitMs));
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        shot.save(QStringLiteral(GALLERY_DIR "/onboarding-notray-1024x600.png"));
        QVERIFY(noHint());
        // "Start Using Tidewell" ends setup: the window goes, and no hint comes.
        QVERIFY2(desk.activate(window, waitMs), qPrintable(QStringLiteral("viewable %1, active %2")
                                                               .arg(viewable(desk.display(), window))
                                                               .arg(QString::fromLatin1(activeName()))));
        QVERIFY(desk.run("xdotool", {"key", "Return"}));
        QVERIFY(QTest::qWaitFor([&] { return !viewable(desk.display(), window); }, waitMs));
        QVERIFY(answersPing(desk.display(), window, waitMs));
        QVERIFY(noHint());
        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitCode(), 0);
        desk.stop();
    }

    // Another language reopens Tidewell as it was started: the new copy
    // gets the options (Qt is handed none of them). Driven from the keyboard
    // as a user may: Tab to the language button, Space opens its menu, Down
    // goes to the next language, Return picks it and Return again answers
    // Reopen.
    void relaunchKeepsTheOptions() {
        QString why;
        if (xvfb_.display().isEmpty() && !xvfb_.start(&why)) QSKIP(qPrintable(why));
        QTemporaryDir home;
        QProcess app;
        app.setProcessEnvironment(firstStartEnvironment(home.path(), xvfb_.display()));
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        const QString display = QString::fromLatin1(xvfb_.display());
        app.start(TIDEWELL_EXECUTABLE, {"--display", display, "--strip"});
        QVERIFY(app.waitForStarted(5000));
        const qint64 first = app.processId();
        QByteArray window;
        QVERIFY(QTest::qWaitFor([&] { return !(window = setupWindow()).isEmpty(); }, startMs));
        // Each key once the one before is read (the program answers a ping
        // sent after it); the last closes the window, which answers no more.
        for (const char *key : {"Tab", "space", "Down", "Return"}) {
            activate(window);
            QVERIFY(xvfb_.run("xdotool", {"key", key}));
            QVERIFY(answersPing(xvfb_.display(), window, waitMs));
        }
        activate(window);
        QVERIFY(xvfb_.run("xdotool", {"key", "Return"}));
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitCode(), 0);

        // The new copy shows the setup window again, in the language picked:
        // its title is no longer the English one.
        qint64 pid = 0;
        QByteArray title;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QByteArray found;
                if (!xvfb_.run("xdotool", {"search", "--onlyvisible", "--class", "^tidewell$"}, &found)) return false;
                for (const QByteArray &again : found.split('\n')) {
                    QByteArray said;
                    if (again.trimmed().isEmpty() ||
                        !xvfb_.run("xdotool", {"getwindowpid", QString::fromLatin1(again.trimmed())}, &said) ||
                        said.trimmed().toLongLong() == first ||
                        !xvfb_.run("xdotool", {"getwindowname", QString::fromLatin1(again.trimmed())}, &title))
                        continue;
                    pid = said.trimmed().toLongLong();
                    return pid > 0 && !title.trimmed().isEmpty();
                }
                return false;
            },
            startMs));
        QVERIFY2(title.trimmed() != "Welcome to Tidewell", title.constData());
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QVERIFY(command.open(QIODevice::ReadOnly));
        QList<QByteArray> arguments = command.readAll().split('\0');
        arguments.removeFirst(); // the program
        arguments.removeAll(QByteArray());
        QCOMPARE(arguments,
                 (QList<QByteArray>{"--after", QByteArray::number(first), "--display", display.toLatin1(), "--strip"}));
        // Not a child of the test's: it is asked to end, and waited for.
        QVERIFY(::kill(pid_t(pid), SIGTERM) == 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
                return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
            },
            waitMs));
    }

    void cleanupTestCase() { xvfb_.stop(); }
};

QTEST_MAIN(TestOnboardingX11)
#include "tst_onboarding_x11.moc"
