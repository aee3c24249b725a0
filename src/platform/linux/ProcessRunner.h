#pragma once

#include "platform/ExtrasServices.h"

#include <QProcessEnvironment>

namespace tw::linux_desk {

// Child processes through QProcess: the program and its arguments as given
// (no shell), standard error dropped, standard output kept up to its first
// keptHead and last keptTail bytes. Each child leads a process group of its
// own; at the limit the group is sent SIGTERM, and SIGKILL after the grace,
// and the run counts as failed. A child that ends in time may leave children
// running (xdg-open starting a browser).
class ProcessRunner : public ChildProcesses {
public:
    static constexpr qsizetype keptHead = 32 * 1024;
    static constexpr qsizetype keptTail = 8 * 1024;
    static constexpr Millis grace{2000};

    explicit ProcessRunner(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
        : environment_(std::move(environment)) {}
    QCoro::Task<ProcessRun> run(QString program, QStringList arguments, Millis limit) override;

private:
    QProcessEnvironment environment_;
};

} // namespace tw::linux_desk
