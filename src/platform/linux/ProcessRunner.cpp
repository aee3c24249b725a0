#include "ProcessRunner.h"

#include <QCoroProcess>
#include <QElapsedTimer>
#include <QProcess>

namespace tw::linux_desk {

QCoro::Task<ProcessRun> ProcessRunner::run(QString program, QStringList arguments, Millis limit) {
    ProcessRun result;
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer elapsed;
    elapsed.start();
    const bool started = co_await qCoro(process).start(program, arguments, QIODevice::ReadOnly, limit);
    if (!started) {
        result.error = process.errorString();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        }
        co_return result;
    }
    result.started = true;
    const Millis left = std::max(Millis(0), limit - Millis(elapsed.elapsed()));
    const bool finished = co_await qCoro(process).waitForFinished(left);
    if (!finished && process.state() != QProcess::NotRunning) {
        process.kill();
        co_await qCoro(process).waitForFinished(Millis(2000));
        result.timedOut = true;
        result.error = QStringLiteral("%1 was stopped after %2 ms").arg(program).arg(limit.count());
        result.output = process.readAllStandardOutput();
        co_return result;
    }
    result.output = process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::CrashExit) {
        result.error = process.errorString();
        co_return result;
    }
    result.exitCode = process.exitCode();
    co_return result;
}

} // namespace tw::linux_desk
