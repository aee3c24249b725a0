// The tidewell executable on a private desk: with auto-tiling on it tiles the
// windows there, a window opened later too, and it shuts down cleanly.

#include "XvfbDesk.h"
#include "platform/x11/X11Desk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <xcb/res.h>

using namespace tw;

namespace {
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The resource bases of the display's clients that the server knows as pid's, in connection order.
std::vector<quint32> clientsOf(const QByteArray &display, Pid pid) {
    std::vector<quint32> out;
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return out;
    }
    xcb_res_query_clients_reply_t *clients = xcb_res_query_clients_reply(c, xcb_res_query_clients(c), nullptr);
    std::vector<quint32> bases;
    if (clients)
        for (auto it = xcb_res_query_clients_clients_iterator(clients); it.rem; xcb_res_client_next(&it))
            bases.push_back(it.data->resource_base);
    free(clients);
    for (quint32 base : bases) {
        xcb_res_client_id_spec_t spec{base, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        xcb_res_query_client_ids_reply_t *ids =
            xcb_res_query_client_ids_reply(c, xcb_res_query_client_ids(c, 1, &spec), nullptr);
        if (ids)
            for (auto it = xcb_res_query_client_ids_ids_iterator(ids); it.rem; xcb_res_client_id_value_next(&it))
                if (it.data->length >= 4 && Pid(*xcb_res_client_id_value_value(it.data)) == pid) out.push_back(base);
        free(ids);
    }
    xcb_disconnect(c);
    return out;
}

// A top-level window the client of this resource base made; none when it has none.
xcb_window_t windowOf(xcb_connection_t *c, quint32 base) {
    const quint32 mask = xcb_get_setup(c)->resource_id_mask;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    xcb_window_t found = XCB_NONE;
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
            if ((children[i] & ~mask) == base) found = children[i];
    }
    free(tree);
    return found;
}
} // namespace

class TestX11App : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    QTemporaryDir home_;
    std::unique_ptr<x11::Desk> desk_;

    // Every client inside the screen and none overlapping another.
    bool tiled(int expected) {
        x11::Connection &c = desk_->connection();
        const QRect screen(0, 0, 1280, 800);
        QList<QRect> frames;
        for (xcb_window_t w : c.clients())
            if (auto f = c.outerFrame(w)) frames.append(*f);
        if (frames.size() != expected) return false;
        for (const QRect &a : frames) {
            if (!screen.contains(a)) return false;
            for (const QRect &b : frames)
                if (&a != &b && a.intersected(b).width() > 2 && a.intersected(b).height() > 2) return false;
        }
        return true;
    }

    // Nothing has moved for 1.5 s.
    bool settled() {
        return heldStill(
            [this] {
                QList<QRect> now;
                for (xcb_window_t w : desk_->connection().clients())
                    now.append(desk_->connection().outerFrame(w).value_or(QRect()));
                return now;
            },
            1500, waitMs);
    }

private slots:
    void tilesAndQuitsCleanly() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        // Two windows on top of each other to begin with.
        xvfb_.xterm(QStringLiteral("app-1"), QStringLiteral("60x20+100+100"));
        xvfb_.xterm(QStringLiteral("app-2"), QStringLiteral("60x20+120+120"));
        desk_ = std::make_unique<x11::Desk>(xvfb_.display());
        QVERIFY(QTest::qWaitFor([&] { return desk_->connection().clients().size() == 2; }, waitMs));
        QVERIFY(!tiled(2));

        QProcess app;
        const QProcessEnvironment env = tidewellEnvironment(home_.path(), xvfb_.display());
        QVERIFY(!env.isEmpty());
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE),
                  {QStringLiteral("--display"), QString::fromLatin1(xvfb_.display()), QStringLiteral("--auto-tile")});
        QVERIFY(app.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(tiled(2), startMs);

        // Opened while a pass may still check its frames: the reflow after it takes it.
        xvfb_.xterm(QStringLiteral("app-3"), QStringLiteral("30x8+900+600"));
        QTRY_VERIFY_WITH_TIMEOUT(tiled(3), waitMs);

        // A monitor added, then removed: each change is logged once, however
        // many events it arrives as.
        const auto logged = [&] {
            QFile log(home_.filePath(QStringLiteral("data/Tidewell/diagnostics.log")));
            return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("Displays changed: ")) : -1;
        };
        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("half"),
                                                     QStringLiteral("640/170x800/210+640+0"), QStringLiteral("none")}));
        QTRY_COMPARE_WITH_TIMEOUT(logged(), 1, waitMs);
        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("half")}));
        QTRY_COMPARE_WITH_TIMEOUT(logged(), 2, waitMs);
        // On purpose: a change logged twice would show while the layout the
        // changes set off runs out.
        QVERIFY(settled());
        QCOMPARE(logged(), 2);

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0); // a leak or sanitizer report would make it non-zero
        QVERIFY(QFile::exists(home_.filePath(QStringLiteral("config/Tidewell/settings.json"))));
    }

    // Stored keys without Control, Alt or Super ("a", Space, Shift+Return,
    // "s") are grabbed from no one: typed into an xterm they arrive as typed,
    // and the load problem names them.
    void storedKeysWithoutModifierAreNotGrabbed() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        QTemporaryDir home;
        const QString settings = home.filePath(QStringLiteral("config/Tidewell/settings.json"));
        QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
        const QByteArray keys(R"({"changed":{"undo":{"keyCode":0,"modifiers":0},"stash":{"keyCode":49,"modifiers":0},)"
                              R"("focus":{"keyCode":36,"modifiers":512},"bigger":{"keyCode":1,"modifiers":0}}})");
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"values": {"onboarded": {"bool": true}, "arranged": {"bool": true}, "shortcuts": {"data": ")" +
                   keys.toBase64() + R"("}}, "version": 1})");
        file.close();

        const QString typed = home.filePath(QStringLiteral("typed"));
        xvfb.launch(QStringLiteral("xterm"),
                    {"-T", "typing", "-e", "sh", "-c", QStringLiteral("cat > '%1'").arg(typed)});
        QProcess app;
        app.setProcessEnvironment(tidewellEnvironment(home.path(), xvfb.display()));
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE),
                  {QStringLiteral("--display"), QString::fromLatin1(xvfb.display())});
        QVERIFY(app.waitForStarted(5000));
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += app.readAllStandardError();
                return said.contains("Shortcuts without Control, Alt or Super");
            },
            startMs));
        const QString problem = QString::fromUtf8(said);
        for (const char *named : {"Undo Layout (A)", "(Space)", "(Shift+Enter)", "(S)"})
            QVERIFY2(problem.contains(QString::fromUtf8(named)), qPrintable(problem));
        // Its keys are registered by the time the tray shows; any key it holds
        // would be taken from the xterm from then on.
        QVERIFY(QTest::qWaitFor([&] { return !xvfb.shownWindow(QStringLiteral("^typing$")).isEmpty(); }, waitMs));
        xcb_connection_t *c = xcb_connect(xvfb.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        // Typed again while nothing arrives: a window of its own may take the
        // focus while it starts. Every line that arrives must be whole.
        for (int attempt = 0; attempt < 5 && readAll(typed).isEmpty(); ++attempt) {
            QVERIFY(xvfb.activate(xvfb.shownWindow(QStringLiteral("^typing$")), waitMs));
            for (char ch : QByteArray("banana bread"))
                pressKeys(c, {quint32(ch)});
            pressKeys(c, {0xff0d}); // Return
            (void)QTest::qWaitFor([&] { return !readAll(typed).isEmpty(); }, 3000);
        }
        xcb_disconnect(c);
        const QList<QByteArray> lines = readAll(typed).split('\n');
        QVERIFY(lines.size() >= 2 && lines.last().isEmpty());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QCOMPARE(lines.at(i), QByteArray("banana bread"));
        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitCode(), 0);
    }

    // The X server goes, closes one of its connections, or stops answering:
    // tidewell ends with status 1, saying so in one line (a stopped server
    // is given 3 s to answer; a loaded machine may take longer to get there).
    void endsWhenTheDisplayGoes_data() {
        QTest::addColumn<QString>("how");
        for (const char *how : {"server killed", "connection closed", "server stopped"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void endsWhenTheDisplayGoes() {
        QFETCH(QString, how);
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        xvfb.xterm(QStringLiteral("app-1"), QStringLiteral("60x20+100+100"));
        QTemporaryDir home;
        QProcess app;
        app.setProcessEnvironment(tidewellEnvironment(home.path(), xvfb.display()));
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE),
                  {QStringLiteral("--display"), QString::fromLatin1(xvfb.display())});
        QVERIFY(app.waitForStarted(5000));
        // Up: it said so, and the server knows its connections.
        std::vector<quint32> clients;
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += app.readAllStandardError();
                clients = clientsOf(xvfb.display(), Pid(app.processId()));
                return !clients.empty() && said.contains("Started Tidewell");
            },
            startMs));
        // Start-up is over once its views have drawn (it names their
        // renderer) and it has said nothing for 2 s.
        QElapsedTimer quiet;
        quiet.start();
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (const QByteArray more = app.readAllStandardError(); !more.isEmpty()) {
                    said += more;
                    quiet.restart();
                }
                return said.contains("Renderer: ") && quiet.elapsed() > 2000;
            },
            waitMs));

        const pid_t server = pid_t(xvfb.serverPid());
        if (how == QLatin1String("server killed")) {
            ::kill(server, SIGKILL);
        } else if (how == QLatin1String("server stopped")) {
            ::kill(server, SIGSTOP);
            app.terminate();
        } else {
            // As xkill does, by a window: Qt's connection has them (the
            // desk's own has none; tst_x11_desk closes one of those).
            xcb_connection_t *c = xcb_connect(xvfb.display().constData(), nullptr);
            xcb_window_t victim = XCB_NONE;
            for (quint32 base : clients)
                if (!victim) victim = windowOf(c, base);
            QVERIFY(victim != XCB_NONE);
            xcb_kill_client(c, victim);
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // done once answered
            xcb_disconnect(c);
        }
        const bool ended = app.waitForFinished(waitMs);
        if (how == QLatin1String("server stopped")) ::kill(server, SIGCONT);
        if (!ended) {
            app.kill();
            app.waitForFinished();
        }
        QVERIFY2(ended, "still running a minute later");
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 1);
        QStringList lines = QString::fromUtf8(app.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        // A quit asked for says what it does first, as always.
        if (how == QLatin1String("server stopped"))
            lines.removeIf([](const QString &line) {
                return line.endsWith(QLatin1String(" Quitting")) || line.endsWith(QLatin1String(" Releasing the desk"));
            });
        QVERIFY2(lines.size() == 1 && lines.front().startsWith("tidewell: "), qPrintable(lines.join('\n')));
    }

    void cleanupTestCase() {
        desk_.reset();
        xvfb_.stop();
    }
};

QTEST_MAIN(TestX11App)
#include "tst_x11_app.moc"
