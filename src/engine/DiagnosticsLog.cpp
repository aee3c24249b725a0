#include "DiagnosticsLog.h"

#include "platform/Files.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

DiagnosticsLog::DiagnosticsLog(const Platform &platform)
    : DiagnosticsLog(*platform.clock, platform.displays, platform.appDataDir) {}

DiagnosticsLog::DiagnosticsLog(Clock &clock, Displays *displays, const QString &folder)
    : clock_(clock), displays_(displays), folder_(folder),
      path_(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("diagnostics.log"))) {}

namespace {
qsizetype lineBytes(const QString &line) { return line.toUtf8().size() + 1; }

// At most maxMessageLength units, cut between characters, saying what went.
QString boundedMessage(const QString &message) {
    if (message.size() <= DiagnosticsLog::maxMessageLength) return message;
    qsizetype keep = DiagnosticsLog::maxMessageLength;
    if (message.at(keep - 1).isHighSurrogate()) --keep;
    return message.left(keep) + QStringLiteral("… (%1 more characters left out)").arg(message.size() - keep);
}
} // namespace

void DiagnosticsLog::loadOnce() {
    if (loaded_) return;
    loaded_ = true;
    if (path_.isEmpty()) return;
    const std::optional<QByteArray> bytes = readRegularFile(path_, nullptr);
    if (!bytes) return;
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(*bytes);
    if (decoder.hasError()) return;
    lines_ = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : std::as_const(lines_))
        bytes_ += lineBytes(line);
}

const QStringList &DiagnosticsLog::lines() {
    loadOnce();
    return lines_;
}

void DiagnosticsLog::logDiagnostic(const QString &message) {
    loadOnce();
    const QString stamp = clock_.wallNow().toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    const QString line = stamp + QLatin1Char(' ') + boundedMessage(message);
    lines_.append(line);
    bytes_ += lineBytes(line);
    qsizetype drop = std::max<qsizetype>(0, lines_.size() - maxLines);
    qsizetype dropped = 0;
    for (qsizetype i = 0; i < drop; ++i)
        dropped += lineBytes(lines_.at(i));
    while (bytes_ - dropped > maxBytes && drop < lines_.size() - 1)
        dropped += lineBytes(lines_.at(drop++));
    lines_.remove(0, drop);
    bytes_ -= dropped;
    save((line + QLatin1Char('\n')).toUtf8());
    if (onLine) onLine(lines_.constLast());
}

void DiagnosticsLog::save(const QByteArray &line) {
    if (path_.isEmpty()) return;
    QDir().mkpath(folder_);
    // The file may run to twice the limits before it is cut back to the list.
    if (fileKnown_ && fileLines_ + line.count('\n') <= 2 * maxLines && fileBytes_ + line.size() <= 2 * maxBytes &&
        append(line))
        return;
    rewrite();
}

bool DiagnosticsLog::append(const QByteArray &line) {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    // The file must still be the one this log wrote, at the length it left it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != fileBytes_) {
        ::close(fd);
        return false;
    }
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    if (done == line.size()) {
        ::close(fd);
        fileBytes_ += line.size();
        fileLines_ += line.count('\n');
        saveProblem_.clear();
        return true;
    }
    saveProblem_ =
        QStringLiteral("“%1” couldn't be written: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
    // Half a line is taken back; the whole list is written at the next line.
    [[maybe_unused]] const int cut = ::ftruncate(fd, fileBytes_);
    ::close(fd);
    fileKnown_ = false;
    return true;
}

void DiagnosticsLog::rewrite() {
    // Every line ends in a newline, the last one too, as text files do.
    QByteArray text;
    text.reserve(bytes_);
    for (const QString &line : std::as_const(lines_))
        text += (line + QLatin1Char('\n')).toUtf8();
    saveProblem_ = writeFileAtomically(path_, text).value_or(QString());
    fileKnown_ = saveProblem_.isEmpty();
    fileBytes_ = text.size();
    fileLines_ = text.count('\n');
}

QString DiagnosticsLog::diagnosticsReport() {
    loadOnce();
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty()) version = QStringLiteral("?");
    const qsizetype screens = displays_ ? displays_->screens().size() : 0;
    const QString header = QStringLiteral("Tidewell ") + version + QStringLiteral(", ") +
                           QSysInfo::prettyProductName() + QStringLiteral(", ") + QString::number(screens) +
                           QStringLiteral(" display(s)");
    QStringList all{header};
    all += lines_;
    return all.join(QLatin1Char('\n'));
}

} // namespace tw
