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
// Bounded in bytes as well as lines: a long message is cut (saying how much
// went), and the oldest lines go once the list passes maxBytes. Each line is
// appended to the file; the file is rewritten from the list only at the first
// line of a run, after a failed write, and when it passes twice the limits.
class DiagnosticsLog {
public:
    static constexpr int maxLines = 500;
    // UTF-16 units of one message; the rest is left out and counted.
    static constexpr qsizetype maxMessageLength = 2000;
    // UTF-8 bytes of all lines, line feeds included.
    static constexpr qsizetype maxBytes = 256 * 1024;

    // Uses the platform's clock, displays and application folder.
    explicit DiagnosticsLog(const Platform &platform);
    DiagnosticsLog(Clock &clock, Displays *displays, const QString &folder);

    // Appends "<UTC stamp> <message>" to the list and the file. Never fails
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
    void save(const QByteArray &line);
    bool append(const QByteArray &line);
    void rewrite();

    Clock &clock_;
    Displays *displays_;
    QString folder_;
    QString path_;
    bool loaded_ = false;
    QStringList lines_;
    qsizetype bytes_ = 0; // of lines_, one line feed each
    // What the file holds as this log wrote it; unknown until the first write.
    bool fileKnown_ = false;
    qsizetype fileLines_ = 0;
    qint64 fileBytes_ = 0;
    QString saveProblem_;
};

} // namespace tw
