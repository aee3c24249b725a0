// The tidewell executable on a private desk: with auto-tiling on it tiles the
// windows there, a window opened later too, and it shuts down cleanly.

#include "XvfbDesk.h"
#include "platform/x11/X11Desk.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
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

    bool settled() {
        QList<QRect> last;
        QElapsedTimer still;
        still.start();
        return QTest::qWaitFor(
            [&] {
                QList<QRect> now;
                for (xcb_window_t w : desk_->connection().clients())
                    now.append(desk_->connection().outerFrame(w).value_or(QRect()));
                if (now != last) {
                    last = now;
                    still.restart();
                }
                return still.elapsed() > 1500;
            },
            waitMs);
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
        QTRY_VERIFY_WITH_TIMEOUT(tiled(2), waitMs);
        // A window opened while a pass still checks its frames waits for the
        // next change; a pass is over when nothing has moved for a while.
        QVERIFY(settled());

        xvfb_.xterm(QStringLiteral("app-3"), QStringLiteral("30x8+900+600"));
        QTRY_VERIFY_WITH_TIMEOUT(tiled(3), waitMs);

        // A monitor added, then removed: each change is logged once, however
        // many events it arrives as.
        const auto logged = [&] {
            QFile log(home_.filePath(QStringLiteral("data/Tidewell/diagnostics.log")));
            return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("Displays changed")) : -1;
        };
        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("half"),
                                                     QStringLiteral("640/170x800/210+640+0"), QStringLiteral("none")}));
        QTRY_COMPARE_WITH_TIMEOUT(logged(), 1, waitMs);
        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("half")}));
        QTRY_COMPARE_WITH_TIMEOUT(logged(), 2, waitMs);
        QVERIFY(settled());
        QCOMPARE(logged(), 2);

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0); // a leak or sanitizer report would make it non-zero
        QVERIFY(QFile::exists(home_.filePath(QStringLiteral("config/Tidewell/settings.json"))));
    }

    void cleanupTestCase() {
        desk_.reset();
        xvfb_.stop();
    }
};

QTEST_MAIN(TestX11App)
#include "tst_x11_app.moc"
