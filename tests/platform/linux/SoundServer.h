#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private PulseAudio server with its socket ("native") and state in `home`,
// loading `modules` beside the socket's own. False with a reason when it
// cannot start.
inline bool startSoundServer(QProcess &server, const QTemporaryDir &home, const QStringList &modules, QString *why) {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
        *why = QStringLiteral("pulseaudio is not installed");
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{"--daemonize=no",
                     "--exit-idle-time=-1",
                     "--use-pid-file=no",
                     "--disable-shm=yes",
                     "-n",
                     "--system=no",
                     "--log-target=stderr",
                     "--log-level=error",
                     "--load=module-native-protocol-unix socket=" + home.filePath("native") + " auth-anonymous=1"};
    for (const QString &module : modules)
        args << "--load=" + module;
    server.start(QStringLiteral("pulseaudio"), args);
    if (!server.waitForStarted(5000)) {
        *why = QStringLiteral("pulseaudio did not start: ") + server.errorString();
        return false;
    }
    return true;
}
