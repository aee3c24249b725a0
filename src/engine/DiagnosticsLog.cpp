#include "DiagnosticsLog.h"

#include "platform/Files.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QSysInfo>

namespace tw {

DiagnosticsLog::DiagnosticsLog(const Platform &platform)
    : DiagnosticsLog(*platform.clock, platform.displays, platform.appDataDir) {}

DiagnosticsLog::DiagnosticsLog(Clock &clock, Displays *displays, const QString &folder)
    : clock_(clock), displays_(displays), folder_(folder),
      path_(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("diagnostics.log"))) {}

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
}

const QStringList &DiagnosticsLog::lines() {
    loadOnce();
    return lines_;
}

void DiagnosticsLog::logDiagnostic(const QString &message) {
    loadOnce();
    const QString stamp = clock_.wallNow().toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    lines_.append(stamp + QLatin1Char(' ') + message);
    if (lines_.size() > maxLines) lines_.remove(0, lines_.size() - maxLines);
    save();
    if (onLine) onLine(lines_.constLast());
}

void DiagnosticsLog::save() {
    if (path_.isEmpty()) return;
    QDir().mkpath(folder_);
    // Every line ends in a newline, the last one too, as text files do.
    QByteArray text;
    for (const QString &line : std::as_const(lines_))
        text += (line + QLatin1Char('\n')).toUtf8();
    saveProblem_ = writeFileAtomically(path_, text).value_or(QString());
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
