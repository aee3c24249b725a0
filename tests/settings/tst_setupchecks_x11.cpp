// The setup checks' facts read from a real X server: Xvfb with openbox, then
// a compositing manager and a system tray started and the window manager
// stopped, each seen by the next gather.

#include "XvfbDesk.h"
#include "platform/Settings.h"
#include "settings/X11DeskFacts.h"
#include "tiling/SystemHints.h"

#include <QDBusConnection>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

using namespace tw;

class TestSetupChecksX11 : public QObject {
    Q_OBJECT

    static constexpr int waitMs = 20000;

private slots:
    void factsFollowTheDesk() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(QStringLiteral("no X server: ") + why));
        Settings settings;
        X11DeskFacts reader(xvfb.display(), &settings);

        DeskFacts facts = reader.gather();
        QVERIFY(facts.windowManager);
        QVERIFY(!facts.compositing);
        QVERIFY(!facts.trayHost);
        QVERIFY(!facts.edgeTiling);

        QProcess *compositor = xvfb.launch(QStringLiteral("xcompmgr"), {});
        if (!compositor->waitForStarted()) QSKIP("xcompmgr cannot start");
        QTRY_VERIFY_WITH_TIMEOUT(reader.gather().compositing, waitMs);

        QProcess *tray = xvfb.launch(QStringLiteral("trayer"), {});
        if (!tray->waitForStarted()) QSKIP("trayer cannot start");
        QTRY_VERIFY_WITH_TIMEOUT(reader.gather().trayHost, waitMs);

        storeDesktopEdgeTiling(settings, true);
        QVERIFY(reader.gather().edgeTiling);

        xvfb.stopWindowManager();
        QTRY_VERIFY_WITH_TIMEOUT(!reader.gather().windowManager, waitMs);
        const QList<SetupCheck> checks = setupChecks(reader.gather());
        QCOMPARE(checksToChange(checks), 2);
    }

    // A status-notifier watcher on the bus counts as a tray, followed as it
    // comes and goes; a bus that stops answering holds no gather up.
    void trayWatcherOnTheBus() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(QStringLiteral("no X server: ") + why));
        QTemporaryDir scratch;
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                                     "--address=unix:path=" + scratch.filePath("bus")});
        if (!daemon.waitForStarted(5000)) QSKIP("dbus-daemon cannot start here (package dbus-daemon)");
        QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine(), waitMs);
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        const QString name = QStringLiteral("org.kde.StatusNotifierWatcher");
        {
            QDBusConnection tray = QDBusConnection::connectToBus(address, QStringLiteral("tray"));
            QVERIFY(tray.registerService(name));
            Settings settings;
            X11DeskFacts reader(xvfb.display(), &settings);
            reader.watchBus(QDBusConnection::connectToBus(address, QStringLiteral("facts")));
            QTRY_VERIFY_WITH_TIMEOUT(reader.gather().trayHost, waitMs);
            QVERIFY(tray.unregisterService(name));
            QTRY_VERIFY_WITH_TIMEOUT(!reader.gather().trayHost, waitMs);

            // The bus stays stopped until the gather is back, or until well
            // before a blocking call would give up on it (25 s): a gather
            // that asked it anything comes back only after that.
            const pid_t bus = pid_t(daemon.processId());
            ::kill(bus, SIGSTOP);
            std::mutex m;
            std::condition_variable back;
            bool gathered = false, letGo = false;
            std::thread watchdog([&] {
                std::unique_lock lock(m);
                letGo = !back.wait_for(lock, std::chrono::seconds(20), [&] { return gathered; });
                ::kill(bus, SIGCONT);
            });
            const bool windowManager = reader.gather().windowManager;
            {
                const std::lock_guard lock(m);
                gathered = true;
            }
            back.notify_one();
            watchdog.join();
            QVERIFY(windowManager);
            QVERIFY2(!letGo, "the gather waited for the bus");

            QVERIFY(tray.registerService(name));
            QTRY_VERIFY_WITH_TIMEOUT(reader.gather().trayHost, waitMs);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("tray"));
        QDBusConnection::disconnectFromBus(QStringLiteral("facts"));
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestSetupChecksX11)
#include "tst_setupchecks_x11.moc"
