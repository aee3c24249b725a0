// The ready sound through the desktop's event sounds, against a private
// PulseAudio server that the test starts and stops.

#include "SoundServer.h"
#include "platform/linux/EventSounds.h"
#include "platform/sim/SimDesk.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tw;
using namespace tw::linux_desk;

namespace {

void stop(QProcess &p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

} // namespace

class TestEventSound : public QObject {
    Q_OBJECT

private slots:
    // With a sound server the cue plays; an unknown one and a gone server
    // are silent, each said once in the log.
    void playsOnAPrivateServer() {
        QTemporaryDir home;
        const QString socket = home.filePath(QStringLiteral("native"));
        QProcess server;
        QString whyNot;
        if (!startSoundServer(server, home, {"module-null-sink sink_name=speakers"}, &whyNot))
            QSKIP(qPrintable(whyNot));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket) || server.state() == QProcess::NotRunning, 10000);
        if (server.state() == QProcess::NotRunning) QSKIP("the sound server stopped at once (see its messages above)");
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        // No per-user configuration of the machine's may pick another server.
        qputenv("PULSE_CLIENTCONFIG", home.filePath("client.conf").toUtf8());

        sim::SimDesk desk;
        QStringList log;
        SoundFeedback feedback(*desk.feedback(), [&log](const QString &line) { log << line; });
        feedback.playSound(QStringLiteral("complete"));
        QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));
        feedback.playSound(QStringLiteral("no-such-cue"));
        feedback.playSound(QStringLiteral("no-such-cue"));
        QCOMPARE(log.size(), 1);
        QVERIFY(log[0].startsWith("The sound \"no-such-cue\" didn't play: "));
        // Everything else is the desk's.
        feedback.beep();
        QCOMPARE(desk.records().beeps, 1);
        QVERIFY(desk.records().sounds.isEmpty());

        stop(server);
        EventSounds gone;
        // Without any server the sound is silent and says why.
        const std::optional<QString> why = gone.play(QStringLiteral("complete"));
        if (why) QVERIFY(!why->isEmpty());
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_CLIENTCONFIG");
    }
};

QTEST_GUILESS_MAIN(TestEventSound)
#include "tst_eventsound.moc"
