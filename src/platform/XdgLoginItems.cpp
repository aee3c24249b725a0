#include "platform/XdgLoginItems.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>

namespace tw {

XdgLoginItems::XdgLoginItems(QString folder, QString executable, QString fileName)
    : folder_(std::move(folder)), executable_(std::move(executable)), fileName_(std::move(fileName)) {}

QString XdgLoginItems::entryPath() const { return QDir(folder_).filePath(fileName_); }

QString XdgLoginItems::defaultFolder() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(config) ? config : QDir::homePath() + QStringLiteral("/.config");
    return QDir(base).filePath(QStringLiteral("autostart"));
}

std::optional<QString> XdgLoginItems::execValue(const QString &executable) {
    QString quoted;
    for (const QChar c : executable) {
        // A line break or other control character has no place in a one-line value.
        if (c.category() == QChar::Other_Control) return std::nullopt;
        // Inside double quotes, these four are escaped with a backslash.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted.append(QLatin1Char('\\'));
        quoted.append(c);
    }
    QString value = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The string escape rule applies before the quoting rule, so every backslash
    // is doubled once more; "%" starts a field code and is written "%%".
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return value;
}

std::optional<QByteArray> XdgLoginItems::desktopEntry(const QString &executable) {
    const std::optional<QString> exec = execValue(executable);
    if (!exec) return std::nullopt;
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tidewell\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(*exec)
        .toUtf8();
}

std::optional<QString> XdgLoginItems::setEnabled(bool enabled) {
    if (!enabled) {
        QFile entry(entryPath());
        if (entry.exists() && !entry.remove()) return entry.errorString();
        return std::nullopt;
    }
    const std::optional<QByteArray> contents = desktopEntry(executable_);
    if (!contents) return QStringLiteral("The program's path cannot be written in a desktop entry.");
    if (!QDir().mkpath(folder_)) return QStringLiteral("The folder %1 couldn't be made.").arg(folder_);
    return writeFileAtomically(entryPath(), *contents);
}

bool XdgLoginItems::isEnabled() const {
    QFile entry(entryPath());
    if (!entry.exists()) return false;
    // An entry that cannot be read still starts the program as far as we know.
    if (!entry.open(QIODevice::ReadOnly)) return true;
    // Session settings switch an entry off in place rather than removing it.
    constexpr qint64 cap = 64 * 1024;
    const QList<QByteArray> lines = entry.read(cap).split('\n');
    bool inEntry = false;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inEntry || equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

} // namespace tw
