#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tw {

class Clock;
class Displays;
struct Platform;

// A short rolling record of noteworthy events, mirrored to "diagnostics.log"
// in the application's folder after every line. The application makes one and
// hands it to whoever writes lines; there is no global instance.
class DiagnosticsLog {
public:
    static constexpr int maxLines = 500;

    // Uses the platform's clock, displays and application folder.
    explicit DiagnosticsLog(const Platform &platform);
    DiagnosticsLog(Clock &clock, Displays *displays, const QString &folder);

    // Appends "<UTC stamp> <message>" and rewrites the file. Never fails
    // towards the caller: a file that cannot be written is written whole at
    // the next append.
    void logDiagnostic(const QString &message);

    // A header line, then every line of the log.
    QString diagnosticsReport();

    // Empty when the application has no folder (the log then lives in memory).
    QString diagnosticsLogPath() const { return path_; }

    const QStringList &lines();

    // Why the last write of the file failed; empty after one that succeeded.
    QString saveProblem() const { return saveProblem_; }
    // Receives every line as it is appended (the application echoes them to
    // standard error while nothing else shows them).
    std::function<void(const QString &line)> onLine;

private:
    void loadOnce();
    void save();

    Clock &clock_;
    Displays *displays_;
    QString folder_;
    QString path_;
    bool loaded_ = false;
    QStringList lines_;
    QString saveProblem_;
};

} // namespace tw
