/*
 * Publishes the intents on a message bus started for the test and calls them through a second
 * connection, so requests and answers really cross the bus. The bus is started before the first
 * test and stopped after the last, and its address is shared by all connections. The hooks stand
 * for the rest of the program: with none set a request is refused as not ready, and once set they
 * decide each answer. Service and caller live in one thread, so the event loop has to run while a
 * call waits.
 */
#include "entry/Intents.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;

namespace {

// Gives each Scene a fresh id, so two Scenes never match by accident, and leaves the archived
// field at its default unless asked.
DeskScene scene(const QString &name, bool archived = false) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    if (archived) s.archived = true;
    return s;
}

} // namespace

// The intents on a private session bus, called as another program would.
class TestIntents : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    // Declared after the scratch folder and so destroyed before it: the bus has its socket in that
    // folder.
    QProcess daemon_;
    QString address_;

    // Connecting again under the same name gives back the existing connection, so repeated calls
    // share one caller. BlockWithGui keeps the event loop running during the wait; with a plain
    // block the service in this same thread could not answer, and the call would end at its 5 s
    // timeout.
    QDBusMessage call(const QString &method, const QVariantList &args) {
        QDBusConnection caller = QDBusConnection::connectToBus(address_, QStringLiteral("caller"));
        QDBusMessage m =
            QDBusMessage::createMethodCall(Intents::serviceName, Intents::objectPath, "org.tidewell.Intents", method);
        m.setArguments(args);
        return caller.call(m, QDBus::BlockWithGui, 5000);
    }

private slots:
    void initTestCase() {
        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                                      "--address=unix:path=" + scratch_.filePath("bus")});
        // Skipping here, in the set-up, skips every test of the class.
        if (!daemon_.waitForStarted(5000)) QSKIP("dbus-daemon cannot start here (package dbus-daemon)");
        // The daemon prints its address once it is listening, so a full line means that
        // connections can be made.
        QTRY_VERIFY_WITH_TIMEOUT(daemon_.canReadLine(), 5000);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    void cleanupTestCase() {
        // Named connections stay registered with Qt until they are disconnected by name, so they
        // are let go before their bus is stopped.
        QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
        QDBusConnection::disconnectFromBus(QStringLiteral("ours"));
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }

    // Another program holding the name is said, not left as an empty reason.
    void nameHeldByAnotherProgram() {
        // A bus name belongs to a connection, not to a process, so a second connection is enough
        // to play the other program.
        QDBusConnection other = QDBusConnection::connectToBus(address_, QStringLiteral("other"));
        QVERIFY(other.registerService(Intents::serviceName));
        Intents intents;
        QDBusConnection second = QDBusConnection::connectToBus(address_, QStringLiteral("second"));
        QString why;
        QVERIFY(!intents.publish(second, &why));
        QVERIFY2(why.contains(Intents::serviceName) && why.contains(QLatin1String("another program")), qPrintable(why));
        QDBusConnection::disconnectFromBus(QStringLiteral("second"));
        // The name must be free again, since the next test publishes under it on the same bus.
        other.unregisterService(Intents::serviceName);
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    }

    void answersOverTheBus() {
        Intents intents;
        QDBusConnection ours = QDBusConnection::connectToBus(address_, QStringLiteral("ours"));
        QString why;
        QVERIFY2(intents.publish(ours, &why), qPrintable(why));

        // Before start-up: nothing offered, every request not ready.
        const QUuid someId = QUuid::createUuid();
        // With no hooks set, listing gives an empty list as a normal reply, while switching and
        // sleeping give errors.
        const QDBusMessage offered = call("Scenes", {});
        QVERIFY2(offered.type() == QDBusMessage::ReplyMessage, qPrintable(offered.errorMessage()));
        QCOMPARE(offered.arguments().value(0).toStringList(), QStringList());
        QDBusMessage answer = call("SwitchToScene", {someId.toString()});
        QCOMPARE(answer.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(answer.errorMessage(), QStringLiteral("Tidewell isn't ready yet."));
        QCOMPARE(call("SleepScene", {someId.toString()}).errorMessage(), QStringLiteral("Tidewell isn't ready yet."));

        // After start-up.
        const QList<DeskScene> library{scene("Work"), scene("Old", true)};
        QList<QUuid> switched;
        intents.sceneLookupHook = [&] { return library; };
        intents.sceneSuggestionHook = [&] { return QList<DeskScene>{library.first()}; };
        // A returned text is the problem and reaches the caller as the error message; nullopt
        // means that the switch was made.
        intents.switchHook = [&](const QUuid &id) -> Intents::Answer {
            if (id != library.first().id) return QStringLiteral("That Scene was deleted.");
            switched << id;
            return std::nullopt;
        };
        // Keeps the completion callback, so the test decides when the sleep ends and can look at
        // the call while it is still open.
        std::function<void(Intents::SleepAnswer)> pendingSleep;
        intents.sleepHook = [&](const QUuid &, std::function<void(Intents::SleepAnswer)> done) {
            pendingSleep = std::move(done);
        };

        const QString workId = library.first().id.toString(QUuid::WithoutBraces);
        // The reply is one flat list with id and name in turn. Only the suggested Scene is in it;
        // the archived one is not offered.
        QCOMPARE(call("Scenes", {}).arguments().value(0).toStringList(), (QStringList{workId, "Work"}));
        const QString oldId = library.last().id.toString(QUuid::WithoutBraces);
        // Looking up by id does find an archived Scene. An id given twice is answered once, and an
        // unknown one is left out: three ids asked, one pair returned.
        QCOMPARE(
            call("LookupScenes", {QStringList{oldId, oldId, someId.toString()}}).arguments().value(0).toStringList(),
            (QStringList{oldId, "Old"}));
        QCOMPARE(call("SwitchToScene", {workId}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(switched, QList<QUuid>{library.first().id});
        QCOMPARE(call("SwitchToScene", {someId.toString()}).errorMessage(), QStringLiteral("That Scene was deleted."));

        // A sleep answers when it has ended: a Scene that did not sleep is a
        // Problem; one that did replies with its note.
        QDBusConnection caller = QDBusConnection::connectToBus(address_, QStringLiteral("caller"));
        QDBusMessage m = QDBusMessage::createMethodCall(Intents::serviceName, Intents::objectPath,
                                                        "org.tidewell.Intents", "SleepScene");
        m.setArguments({workId});
        for (const Intents::SleepAnswer &end :
             {Intents::SleepAnswer{QStringLiteral("Editor didn't quit."), {}},
              Intents::SleepAnswer{std::nullopt, QStringLiteral("These tabs won't reopen: about:config.")}}) {
            // Cleared for each round, or the wait below would end at once on the callback of the
            // round before.
            pendingSleep = nullptr;
            // Asynchronous, because the test has to act between the request and its reply: a
            // blocking call would not return until the sleep had ended.
            QDBusPendingCall sleeping = caller.asyncCall(m, 5000);
            QTRY_VERIFY(pendingSleep);
            // The request has reached the hook by now, so an open call shows that the reply waits
            // for the sleep and not just for the request's arrival.
            QVERIFY(!sleeping.isFinished());
            pendingSleep(end);
            QTRY_VERIFY(sleeping.isFinished());
            const QDBusMessage reply = sleeping.reply();
            if (end.problem) {
                QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
                QCOMPARE(reply.errorName(), Intents::problemError);
                QCOMPARE(reply.errorMessage(), *end.problem);
            } else {
                QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
                QCOMPARE(reply.arguments(), QVariantList{end.note});
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestIntents)
#include "tst_intents.moc"
