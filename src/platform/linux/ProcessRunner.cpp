#include "ProcessRunner.h"

#include <QCoroProcess>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <limits>
#include <signal.h>
#include <unistd.h>

namespace tw::linux_desk {

namespace {

// The output's beginning and its last bytes; what lies between is only counted.
struct KeptOutput {
    QByteArray head, tail;
    qint64 leftOut = 0;

    void add(QByteArray chunk) {
        const qsizetype toHead = std::min(chunk.size(), ProcessRunner::keptHead - head.size());
        head += chunk.first(toHead);
        chunk.remove(0, toHead);
        if (chunk.isEmpty()) return;
        tail += chunk;
        if (tail.size() > ProcessRunner::keptTail) {
            const qsizetype drop = tail.size() - ProcessRunner::keptTail;
            leftOut += drop;
            tail.remove(0, drop);
        }
    }
};

bool groupGone(pid_t group) { return ::kill(-group, 0) != 0 && errno == ESRCH; }

} // namespace

QCoro::Task<ProcessRun> ProcessRunner::run(QString program, QStringList arguments, Millis limit) {
    ProcessRun result;
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    // Its own group, so that at the limit its children end with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    // Read as it comes, so a flood never piles up in the process's buffer.
    KeptOutput kept;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { kept.add(process.readAllStandardOutput()); });
    bool started = false;
    // Wakes the wait below when the program starts or its exec fails, so a
    // program that cannot be run is told then, not at the limit.
    QTimer wake;
    wake.setSingleShot(true);
    QObject::connect(&process, &QProcess::started, &wake, [&] {
        started = true;
        wake.start(0);
    });
    QObject::connect(&process, &QProcess::errorOccurred, &wake, [&](QProcess::ProcessError) { wake.start(0); });
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments, QIODevice::ReadOnly);
    if (process.state() == QProcess::Starting && !started) {
        wake.start(int(std::min<qint64>(limit.count(), std::numeric_limits<int>::max())));
        co_await qCoro(wake).waitForTimeout();
    }
    if (!started) {
        result.error = process.errorString();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        }
        co_return result;
    }
    result.started = true;
    const pid_t group = pid_t(process.processId());
    const Millis left = std::max(Millis(0), limit - Millis(elapsed.elapsed()));
    const bool finished = co_await qCoro(process).waitForFinished(left);
    if (!finished && process.state() != QProcess::NotRunning) {
        result.timedOut = true;
        result.error = QStringLiteral("%1 was stopped after %2 ms").arg(program).arg(limit.count());
        if (group > 1) ::kill(-group, SIGTERM);
        process.terminate(); // in case the group could not be made
        QElapsedTimer graceTimer;
        graceTimer.start();
        if (process.state() != QProcess::NotRunning) co_await qCoro(process).waitForFinished(grace);
        while (group > 1 && !groupGone(group) && graceTimer.elapsed() < grace.count())
            co_await QCoro::sleepFor(Millis(20));
        if (group > 1 && !groupGone(group)) ::kill(-group, SIGKILL);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            co_await qCoro(process).waitForFinished(Millis(2000));
        }
    }
    kept.add(process.readAllStandardOutput());
    result.output = kept.head + kept.tail;
    result.outputLeftOut = kept.leftOut;
    if (result.timedOut) co_return result;
    if (process.exitStatus() == QProcess::CrashExit) {
        result.error = process.errorString();
        co_return result;
    }
    result.exitCode = process.exitCode();
    co_return result;
}

} // namespace tw::linux_desk
