/*
 * Finds out whether the desktop itself tiles windows dragged to a screen edge. On macOS the answer
 * is a system preference, read and written through the settings object. For X11 window managers it
 * takes two steps: readDesktopTilingConfig gathers raw text from files or a command, and
 * desktopEdgeTiling interprets that text without any access to the system. A missing value means
 * something different for each window manager.
 */
#include "tiling/SystemHints.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace tw {

namespace {
const QString windowManagerDomain = QStringLiteral("com.apple.WindowManager");
const QString edgeDragKey = QStringLiteral("EnableTilingByEdgeDrag");

// A value that is absent or stored as another type, such as a number, counts as off.
bool flag(const Settings &settings, const QString &key) {
    const auto value = settings.systemValue(windowManagerDomain, key);
    if (!value) return false;
    if (const bool *b = std::get_if<bool>(&*value)) return *b;
    return false;
}

// Returns nothing for other text, so that each caller picks its own default.
std::optional<bool> boolText(QString text) {
    text = text.trimmed().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

// One key of one group of an INI-style file such as kwinrc.
std::optional<QString> iniValue(const QString &text, const QString &group, const QString &key) {
    bool inGroup = false;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // The whole header must match: a nested group such as [Windows][Extra] ends [Windows]
            // and is not searched.
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        if (!inGroup) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // KDE writes "Key[$i]=value" for locked keys.
        if (eq > 0 && line.left(eq).trimmed().section(QLatin1Char('['), 0, 0) == key) return line.mid(eq + 1);
    }
    return std::nullopt;
}

// The value of one bool property of an xfconf channel file.
std::optional<bool> xfconfBool(const QString &text, const QString &name) {
    QXmlStreamReader xml(text);
    // Malformed XML ends the loop too, since atEnd is true after a parse error; a property found
    // before that point still counts.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("property") &&
            xml.attributes().value(QLatin1String("name")) == name)
            return boolText(xml.attributes().value(QLatin1String("value")).toString());
    }
    return std::nullopt;
}

QString smallFile(const QString &path) {
    QFile file(path);
    // A missing file fails to open and gives empty text, as does one above 1 MiB.
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(1024 * 1024));
}

bool isMutter(const QString &wm) {
    return wm.contains(QLatin1String("mutter"), Qt::CaseInsensitive) ||
           wm.contains(QLatin1String("gnome shell"), Qt::CaseInsensitive);
}
bool isKWin(const QString &wm) { return wm.compare(QLatin1String("KWin"), Qt::CaseInsensitive) == 0; }
bool isXfwm4(const QString &wm) { return wm.compare(QLatin1String("Xfwm4"), Qt::CaseInsensitive) == 0; }
} // namespace

bool stageManagerOn(const Settings &settings) { return flag(settings, QStringLiteral("GloballyEnabled")); }

bool systemEdgeTiling(const Settings &settings) { return flag(settings, edgeDragKey); }

bool desktopEdgeTiling(const DesktopTilingConfig &config) {
    const QString &wm = config.windowManager;
    // No stored answer, or one that is not a bool, counts as off.
    if (isMutter(wm)) return config.mutterValue && boolText(*config.mutterValue).value_or(false);
    if (isKWin(wm)) {
        const auto value = iniValue(config.kwinrc, QStringLiteral("Windows"), QStringLiteral("ElectricBorderTiling"));
        // An absent key means on, KWin's default, but a value that is present and unreadable means
        // off.
        return value ? boolText(*value).value_or(false) : true;
    }
    // Here both an absent and an unreadable value mean on.
    if (isXfwm4(wm)) return xfconfBool(config.xfwm4Xml, QStringLiteral("tile_on_move")).value_or(true);
    return false;
}

// Reads just the source that belongs to the named window manager; the other fields stay empty.
DesktopTilingConfig readDesktopTilingConfig(const QString &windowManager, const QString &configHome) {
    DesktopTilingConfig config;
    config.windowManager = windowManager;
    const QDir home(configHome);
    if (isKWin(windowManager)) config.kwinrc = smallFile(home.filePath(QStringLiteral("kwinrc")));
    if (isXfwm4(windowManager))
        config.xfwm4Xml = smallFile(home.filePath(QStringLiteral("xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml")));
    if (isMutter(windowManager)) {
        const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
        if (!gsettings.isEmpty()) {
            QProcess p;
            p.start(gsettings,
                    {QStringLiteral("get"), QStringLiteral("org.gnome.mutter"), QStringLiteral("edge-tiling")});
            // Blocks the caller for up to two seconds. On a timeout, crash or error code the value
            // stays absent, which desktopEdgeTiling takes as off.
            if (p.waitForFinished(2000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
                config.mutterValue = QString::fromUtf8(p.readAllStandardOutput().left(64));
            else
                p.kill();
        }
    }
    return config;
}

void storeDesktopEdgeTiling(Settings &settings, bool on) {
    // Writes the same key that systemEdgeTiling reads.
    settings.setSystemValue(windowManagerDomain, edgeDragKey, on);
}

} // namespace tw
