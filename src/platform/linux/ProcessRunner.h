#pragma once

#include "platform/ExtrasServices.h"

#include <QProcessEnvironment>

namespace tw::linux_desk {

// Child processes through QProcess: the program and its arguments as given
// (no shell), standard error dropped, standard output kept whole; a child
// still running at the limit is killed and the run counts as failed.
class ProcessRunner : public ChildProcesses {
public:
    explicit ProcessRunner(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
        : environment_(std::move(environment)) {}
    QCoro::Task<ProcessRun> run(QString program, QStringList arguments, Millis limit) override;

private:
    QProcessEnvironment environment_;
};

} // namespace tw::linux_desk
