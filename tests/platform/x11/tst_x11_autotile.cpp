// Auto-tiling by the tidewell executable on real clients: clients that never
// take the focus, clients without a pid property, and windows opened or
// closed in a burst. The grid has six tiles on this screen; windows beyond
// them are stacked over the last one.

#include "XvfbDesk.h"
#include "platform/x11/X11Desk.h"

#include <QRegion>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tw;

namespace {
// How long the layout takes is for the benchmarks; here only that it ends
// laid out.
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;
const QRect screenRect(0, 0, 2560, 1440);
} // namespace

class TestX11AutoTile : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<XvfbDesk> xvfb_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<x11::Desk> desk_;
    std::unique_ptr<QProcess> app_;
    std::unique_ptr<QProcess> remote_; // a client over TCP
    QProcess *first_ = nullptr;        // the desk's, opened before each test

    QList<QRect> frames() {
        x11::Connection &c = desk_->connection();
        QList<QRect> out;
        for (xcb_window_t w : c.clients())
            if (auto f = c.outerFrame(w)) out.append(*f);
        return out;
    }

    // Every client inside the screen and none overlapping another by more than 2 px.
    bool tiled(int expected) {
        const QList<QRect> all = frames();
        if (all.size() != expected) return false;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (!screenRect.contains(all[i])) return false;
            for (qsizetype j = i + 1; j < all.size(); ++j) {
                const QRect both = all[i].intersected(all[j]);
                if (both.width() > 2 && both.height() > 2) return false;
            }
        }
        return true;
    }

    // The share of the screen the clients cover together.
    double coverage() {
        QRegion covered;
        for (const QRect &f : frames())
            covered += f.intersected(screenRect);
        double area = 0;
        for (const QRect &r : covered)
            area += double(r.width()) * r.height();
        return area / (double(screenRect.width()) * screenRect.height());
    }

    // Nothing has moved for a second: the layout pass in flight is over.
    bool settled() {
        return heldStill([this] { return frames(); }, 1000, waitMs);
    }

    // The frames, for a failure's message.
    QByteArray described() {
        QByteArray out;
        for (const QRect &f : frames())
            out += QByteArray::number(f.x()) + ',' + QByteArray::number(f.y()) + ' ' + QByteArray::number(f.width()) +
                   'x' + QByteArray::number(f.height()) + "; ";
        return out + "coverage " + QByteArray::number(coverage(), 'f', 2);
    }

    // Starts the program over TCP, where the server knows no pid for it.
    void launchRemote(const QString &program) {
        remote_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral("127.0.0.1") + QString::fromLatin1(xvfb_->display()));
        env.remove(QStringLiteral("XAUTHORITY"));
        remote_->setProcessEnvironment(env);
        remote_->setStandardOutputFile(QProcess::nullDevice());
        remote_->setStandardErrorFile(QProcess::nullDevice());
        remote_->start(program, {});
        QVERIFY(remote_->waitForStarted(5000));
    }

    QProcess *xterm(int n) {
        return xvfb_->xterm(QStringLiteral("term-%1").arg(n), QStringLiteral("60x20+%1+%1").arg(80 + 20 * n));
    }

private slots:
    void init() {
        xvfb_ = std::make_unique<XvfbDesk>();
        home_ = std::make_unique<QTemporaryDir>();
        // Set up, and xclock and xcalc tiled although clocks and calculators
        // float unless the user says otherwise.
        const QString folder = home_->filePath(QStringLiteral("config/Tidewell"));
        QVERIFY(QDir().mkpath(folder));
        QFile settings(folder + QStringLiteral("/settings.json"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"values": {"onboarded": {"bool": true}, "arranged": {"bool": true},)"
                       R"( "tileAnyway": {"list": ["XClock", "xclock", "XCalc", "xcalc"]}}, "version": 1})");
        settings.close();
        QString why;
        if (!xvfb_->start(&why, QStringLiteral("2560x1440x24"), true)) QSKIP(qPrintable(why));
        desk_ = std::make_unique<x11::Desk>(xvfb_->display());
        app_ = std::make_unique<QProcess>();
        const QProcessEnvironment env = tidewellEnvironment(home_->path(), xvfb_->display());
        QVERIFY(!env.isEmpty());
        app_->setProcessEnvironment(env);
        app_->setProcessChannelMode(QProcess::ForwardedChannels);
        app_->start(
            QStringLiteral(TIDEWELL_EXECUTABLE),
            {QStringLiteral("--display"), QString::fromLatin1(xvfb_->display()), QStringLiteral("--auto-tile")});
        QVERIFY(app_->waitForStarted(5000));
        // Tidewell is up once its first window would be tiled.
        first_ = xterm(0);
        QTRY_VERIFY_WITH_TIMEOUT(tiled(1) && frames().value(0).width() > 2000, startMs);
    }

    void cleanup() {
        if (app_ && app_->state() != QProcess::NotRunning) {
            app_->terminate();
            QVERIFY(app_->waitForFinished(waitMs));
            QCOMPARE(app_->exitCode(), 0); // a sanitizer report would make it non-zero
        }
        app_.reset();
        if (remote_ && remote_->state() != QProcess::NotRunning) {
            remote_->terminate();
            remote_->waitForFinished(waitMs);
        }
        remote_.reset();
        desk_.reset();
        xvfb_.reset();
        home_.reset();
    }

    // Clients that never take the focus (xclock, xeyes) and clients without a
    // pid property (xlogo, xcalc, xeyes), among others and opened late on
    // their own.
    void clientsOfEveryKindAreTiled_data() {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("remote"); // started over TCP: no pid from anyone
        const QStringList clock{QStringLiteral("xclock")};
        const QString local;
        QTest::newRow("xclock among others") << clock << false << local;
        QTest::newRow("xclock late") << clock << true << local;
        QTest::newRow("xeyes late") << QStringList{QStringLiteral("xeyes")} << true << local;
        QTest::newRow("xlogo and xcalc") << QStringList{QStringLiteral("xlogo"), QStringLiteral("xcalc")} << false
                                         << local;
        QTest::newRow("xeyes and xlogo late")
            << QStringList{QStringLiteral("xeyes"), QStringLiteral("xlogo")} << true << local;
        QTest::newRow("xlogo without any pid") << QStringList{} << false << QStringLiteral("xlogo");
    }
    void clientsOfEveryKindAreTiled() {
        QFETCH(QStringList, programs);
        QFETCH(bool, late);
        QFETCH(QString, remote);
        const int terms = late ? 1 : 3;
        for (int i = 1; i <= terms; ++i)
            xterm(i);
        if (late) {
            QTRY_VERIFY_WITH_TIMEOUT(tiled(1 + terms), waitMs);
            QVERIFY(settled());
        }
        for (const QString &program : programs)
            xvfb_->launch(program, {});
        int count = 1 + terms + int(programs.size());
        if (!remote.isEmpty()) {
            launchRemote(remote);
            ++count;
            x11::Connection &c = desk_->connection();
            const auto remoteClient = [&]() -> const x11::ClientInfo * {
                for (xcb_window_t w : c.clients())
                    if (c.client(w)->windowClass.instance == remote) return c.client(w);
                return nullptr;
            };
            QTRY_VERIFY_WITH_TIMEOUT(remoteClient(), waitMs);
            QVERIFY(!remoteClient()->pidConfirmed);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(tiled(count), described(), waitMs);
    }

    // Three of eight tiled windows closed 0.1 s apart: the rest close the hole.
    void closingInABurst() {
        QList<QProcess *> terms{first_};
        for (int i = 1; i <= 7; ++i) {
            terms << xterm(i);
            // The seventh and eighth are stacked over the sixth.
            QTRY_VERIFY_WITH_TIMEOUT(frames().size() == 1 + i && (i >= 6 || tiled(1 + i)) && coverage() >= 0.9, waitMs);
        }
        QVERIFY(settled());
        // The first window among them: every other one moves.
        for (int i = 0; i < 3; ++i) {
            terms[i * 2]->terminate();
            QTest::qWait(100); // on purpose: the burst's pace
        }
        QTRY_VERIFY2_WITH_TIMEOUT(frames().size() == 5 && tiled(5) && coverage() >= 0.9, described(), waitMs);
    }

    // Five windows started at once all end tiled, also when one of them is
    // killed while they are laid out.
    void openingInABurst_data() {
        QTest::addColumn<bool>("killOne");
        QTest::newRow("all stay") << false;
        QTest::newRow("one killed") << true;
    }
    void openingInABurst() {
        QFETCH(bool, killOne);
        QList<QProcess *> terms;
        for (int i = 1; i <= 5; ++i)
            terms << xterm(i);
        if (killOne) {
            QTRY_VERIFY_WITH_TIMEOUT(frames().size() == 6, waitMs);
            // Killed mid-layout: once the layout has moved a window (or, on a
            // quick desk, is done already).
            const QList<QRect> opened = frames();
            QTRY_VERIFY_WITH_TIMEOUT(frames() != opened || tiled(6), waitMs);
            ::kill(pid_t(terms[2]->processId()), SIGKILL);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(tiled(killOne ? 5 : 6), described(), waitMs);
    }

    // A terminal sizes in character cells: it is asked for the frame its
    // cells allow, centred in its tile, so the window manager places it once.
    // Every move of its frame in the pass is to where it ends (a retry
    // repeats it), none to the tile's corner first.
    void aTerminalIsPlacedByOneRequest() {
        QVERIFY(settled());
        x11::Connection &c = desk_->connection();
        xcb_window_t frame = XCB_NONE;
        for (xcb_window_t w : c.clients()) {
            if (c.client(w)->title != QStringLiteral("term-0")) continue;
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c.xcb(), xcb_query_tree(c.xcb(), w), nullptr);
            if (tree) frame = tree->parent;
            free(tree);
        }
        QVERIFY(frame != XCB_NONE && frame != c.root());
        QList<QRect> moves;
        QObject watching;
        connect(&c, &x11::Connection::event, &watching, [&](const xcb_generic_event_t *e) {
            if ((e->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return;
            const auto *ev = reinterpret_cast<const xcb_configure_notify_event_t *>(e);
            if (ev->window == frame && ev->event == frame) moves << QRect(ev->x, ev->y, ev->width, ev->height);
        });
        xterm(1);
        QTRY_VERIFY2_WITH_TIMEOUT(tiled(2), described(), waitMs);
        QVERIFY(settled());
        QVERIFY(!moves.isEmpty());
        for (const QRect &m : std::as_const(moves))
            QCOMPARE(m, moves.last());
    }
};

QTEST_MAIN(TestX11AutoTile)
#include "tst_x11_autotile.moc"
