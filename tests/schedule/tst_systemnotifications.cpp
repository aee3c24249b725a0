// Wake, unlock and an active session renew the application's observers:
// on the simulated desk, and through a private bus with a stand-in login
// manager and screen saver.
#include "engine/DiagnosticsLog.h"
#include "platform/linux/SessionSignals.h"
#include "platform/sim/SimDesk.h"
#include "schedule/SystemNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tw;
using namespace std::chrono_literals;

namespace {

const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/c7");

// The login manager's GetSession, noting the id asked for.
class StandInLogin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList asked;

public slots:
    QDBusObjectPath GetSession(const QString &id) {
        asked << id;
        return QDBusObjectPath(sessionPath);
    }
};

void emitSignal(QDBusConnection &bus, const QString &path, const QString &interface, const QString &name,
                const QVariantList &args) {
    QDBusMessage m = QDBusMessage::createSignal(path, interface, name);
    m.setArguments(args);
    QVERIFY(bus.send(m));
}

void sleepAndWake(QDBusConnection &bus) {
    emitSignal(bus, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {true});
    emitSignal(bus, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {false});
}
void unlock(QDBusConnection &bus) { emitSignal(bus, sessionPath, "org.freedesktop.login1.Session", "Unlock", {}); }
void becomeActive(QDBusConnection &bus) {
    emitSignal(bus, sessionPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
               {QStringLiteral("org.freedesktop.login1.Session"), QVariantMap{{"Active", true}}, QStringList()});
}
void screenSaverEnds(QDBusConnection &bus) {
    emitSignal(bus, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {true});
    emitSignal(bus, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {false});
}

QStringList messages(DiagnosticsLog &log) {
    QStringList out;
    for (const QString &line : log.lines())
        out << line.section(QLatin1Char(' '), 1);
    return out;
}

} // namespace

class TestSystemNotifications : public QObject {
    Q_OBJECT

private slots:
    void onTheSimulatedDesk();
    void fromTheLoginManagerOnAPrivateBus();
};

void TestSystemNotifications::onTheSimulatedDesk() {
    sim::SimDesk desk;
    DiagnosticsLog log(desk.platform());
    SystemNotifications notifications(desk.workspace(), &log);
    int calls = 0;
    notifications.observe([&] { ++calls; });
    notifications.observe([&] { calls += 100; }); // start-up again: nothing new
    QVERIFY(notifications.isObserving());

    desk.machineSleeps();
    desk.machineWakes(1h);
    desk.sessionBecomesActive();
    desk.unlockScreen();
    desk.switchSpace();
    desk.clock().runUntilIdle();
    QCOMPARE(calls, 3);
    QCOMPARE(messages(log), (QStringList{"didWake", "sessionDidBecomeActive", "screensDidUnlock"}));
}

void TestSystemNotifications::fromTheLoginManagerOnAPrivateBus() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) QSKIP("dbus-daemon is not installed");
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                 "--address=unix:path=" + scratch.filePath("bus")});
    if (!daemon.waitForStarted(5000)) QSKIP("dbus-daemon did not start");
    QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine(), 5000);
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    int calls = 0;
    {
        QDBusConnection login = QDBusConnection::connectToBus(address, "login");
        QDBusConnection saver = QDBusConnection::connectToBus(address, "saver");
        QDBusConnection other = QDBusConnection::connectToBus(address, "other");
        QDBusConnection ours = QDBusConnection::connectToBus(address, "ours");
        QVERIFY(login.isConnected() && saver.isConnected() && other.isConnected() && ours.isConnected());
        StandInLogin manager;
        QVERIFY(login.registerObject("/org/freedesktop/login1", &manager, QDBusConnection::ExportAllSlots));
        QVERIFY(login.registerService("org.freedesktop.login1"));
        QVERIFY(saver.registerService("org.freedesktop.ScreenSaver"));

        sim::SimDesk desk;
        DiagnosticsLog log(desk.platform());
        // The private bus stands in for both the system and the session bus.
        linux_desk::SessionSignals listener(ours, ours, "c7");
        connect(&listener, &linux_desk::SessionSignals::arrived, desk.workspace(), &Workspace::notified);
        SystemNotifications notifications(desk.workspace(), &log);
        notifications.observe([&] { ++calls; });
        notifications.observe([&] { calls += 100; });
        listener.start();
        listener.start();
        QTRY_COMPARE_WITH_TIMEOUT(listener.sessionPath(), sessionPath, 5000);
        QCOMPARE(manager.asked, QStringList{"c7"});

        // Anyone else saying the same is not listened to.
        sleepAndWake(other);
        unlock(other);
        becomeActive(other);
        screenSaverEnds(other);
        sleepAndWake(login);
        unlock(login);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 2, 5000);
        QTest::qWait(200);
        QCOMPARE(calls, 2);
        QCOMPARE(messages(log), (QStringList{"didWake", "screensDidUnlock"}));

        becomeActive(login);
        screenSaverEnds(saver);
        sleepAndWake(other);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 4, 5000);
        QTest::qWait(200);
        QCOMPARE(calls, 4);
        QCOMPARE(messages(log),
                 (QStringList{"didWake", "screensDidUnlock", "sessionDidBecomeActive", "screensDidUnlock"}));
    }
    for (const char *name : {"login", "saver", "other", "ours"})
        QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
    daemon.terminate();
    if (!daemon.waitForFinished(3000)) daemon.kill(), daemon.waitForFinished(3000);
}

QTEST_GUILESS_MAIN(TestSystemNotifications)
#include "tst_systemnotifications.moc"
