#include "ExtrasTables.h"

#include "platform/ExtrasServices.h"
#include "platform/Workspace.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

namespace tw {

bool tableIdNames(const QString &tableId, const QString &appId, Workspace *workspace) {
    if (tableId.isEmpty() || appId.isEmpty()) return false;
    if (tableId.compare(appId, Qt::CaseInsensitive) == 0) return true;
    return workspace && workspace->installedAppId(tableId) == appId;
}

std::optional<BrowserKind> browserKind(const QString &appId, Workspace *workspace) {
    static const QHash<QString, BrowserKind> kinds{
        {QStringLiteral("com.apple.Safari"), BrowserKind::safari},
        {QStringLiteral("com.apple.SafariTechnologyPreview"), BrowserKind::safari},
        {QStringLiteral("com.google.Chrome"), BrowserKind::chromium},
        {QStringLiteral("company.thebrowser.Browser"), BrowserKind::chromium},
        {QStringLiteral("company.thebrowser.dia"), BrowserKind::chromium},
        {QStringLiteral("com.brave.Browser"), BrowserKind::chromium},
        {QStringLiteral("com.microsoft.edgemac"), BrowserKind::chromium},
        {QStringLiteral("com.vivaldi.Vivaldi"), BrowserKind::chromium},
        // Linux desktop entries.
        {QStringLiteral("google-chrome"), BrowserKind::chromium},
        {QStringLiteral("chromium"), BrowserKind::chromium},
        {QStringLiteral("chromium-browser"), BrowserKind::chromium},
        {QStringLiteral("org.chromium.Chromium"), BrowserKind::chromium},
        {QStringLiteral("brave-browser"), BrowserKind::chromium},
        {QStringLiteral("com.brave.Browser"), BrowserKind::chromium},
        {QStringLiteral("microsoft-edge"), BrowserKind::chromium},
        {QStringLiteral("vivaldi-stable"), BrowserKind::chromium},
        {QStringLiteral("opera"), BrowserKind::chromium},
        {QStringLiteral("firefox"), BrowserKind::firefox},
        {QStringLiteral("firefox-esr"), BrowserKind::firefox},
        {QStringLiteral("org.mozilla.firefox"), BrowserKind::firefox},
        {QStringLiteral("librewolf"), BrowserKind::firefox},
    };
    if (const auto it = kinds.constFind(appId); it != kinds.constEnd()) return *it;
    if (appId.isEmpty()) return std::nullopt;
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it)
        if (tableIdNames(it.key(), appId, workspace)) return it.value();
    return std::nullopt;
}

bool isWebAddress(const QString &text) {
    return text.startsWith(QLatin1String("https://")) || text.startsWith(QLatin1String("http://"));
}

bool isEmptyPage(const QString &address) {
    static const QStringList empty{
        QStringLiteral("about:blank"),           QStringLiteral("about:newtab"),  QStringLiteral("about:home"),
        QStringLiteral("about:privatebrowsing"), QStringLiteral("about:welcome"), QStringLiteral("chrome://newtab/"),
        QStringLiteral("chrome://new-tab-page/")};
    return empty.contains(address);
}

const QList<DevTool> &editorApps() {
    static const QList<DevTool> tools{
        {QStringLiteral("com.microsoft.VSCode"),
         QStringLiteral("VS Code"),
         {QStringLiteral("code"), QStringLiteral("com.visualstudio.code")}},
        {QStringLiteral("com.todesktop.230313mzl4w4u92"), QStringLiteral("Cursor"), {QStringLiteral("cursor")}},
        {QStringLiteral("dev.zed.Zed"), QStringLiteral("Zed"), {QStringLiteral("dev.zed.Zed"), QStringLiteral("zed")}},
        {QStringLiteral("com.apple.dt.Xcode"), QStringLiteral("Xcode"), {}},
    };
    return tools;
}

const QList<DevTool> &terminalApps() {
    static const QList<DevTool> tools{
        {QStringLiteral("com.apple.Terminal"),
         QStringLiteral("Terminal"),
         {QStringLiteral("org.gnome.Terminal"), QStringLiteral("org.gnome.Console"), QStringLiteral("xterm")}},
        {QStringLiteral("com.googlecode.iterm2"), QStringLiteral("iTerm"), {}},
        {QStringLiteral("com.mitchellh.ghostty"), QStringLiteral("Ghostty"), {QStringLiteral("com.mitchellh.ghostty")}},
        {QStringLiteral("dev.warp.Warp-Stable"), QStringLiteral("Warp"), {QStringLiteral("dev.warp.Warp")}},
    };
    return tools;
}

QString devToolName(const QString &bundleID) {
    for (const QList<DevTool> *table : {&editorApps(), &terminalApps()})
        for (const DevTool &t : *table)
            if (t.bundleID == bundleID) return t.name;
    return bundleID;
}

QStringList devToolEntries(const QString &bundleID) {
    QStringList ids;
    for (const QList<DevTool> *table : {&editorApps(), &terminalApps()})
        for (const DevTool &t : *table)
            if (t.bundleID == bundleID) ids << t.entries;
    if (!ids.contains(bundleID)) ids << bundleID;
    return ids;
}

std::optional<QString> installedDevTool(const QString &bundleID, Workspace *workspace, Opener &opener) {
    for (const QString &id : devToolEntries(bundleID)) {
        const QString entry = (workspace ? workspace->installedAppId(id) : std::nullopt).value_or(id);
        if (opener.isInstalled(entry)) return entry;
    }
    return std::nullopt;
}

std::optional<QUrl> devServerURL(qint64 port) {
    if (port < 1 || port > 65535) return std::nullopt;
    return QUrl(QStringLiteral("http://localhost:%1").arg(port));
}

QString queryValue(const QString &value) {
    QString out;
    for (const char c : value.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
            u == '_' || u == '~' || u == '/')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

namespace {

std::optional<QUrl> strictUrl(const QString &text) {
    const QUrl url = QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> runneloURL(const QString &folder) {
    return strictUrl(QStringLiteral("runnelo://start-stack?folder=") + queryValue(folder));
}

std::optional<QUrl> envarroURL(const QString &folder, const QString &profile) {
    return strictUrl(
        QStringLiteral("envarro://switch?folder=%1&profile=%2").arg(queryValue(folder), queryValue(profile)));
}

bool isAcceptedLinkScheme(const QString &scheme) {
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("message"),
                                     QStringLiteral("applenotes"), QStringLiteral("mailto")};
    return schemes.contains(scheme.toLower());
}

QString missingFilesNote(qsizetype count) {
    return QStringLiteral("%1 file%2 missing")
        .arg(count)
        .arg(count == 1 ? QStringLiteral(" is") : QStringLiteral("s are"));
}

bool runsCodeWhenOpened(const QString &path, const QByteArray &start) {
    const QFileInfo info(path);
    if (info.isDir()) return false;
    if (info.isExecutable()) return true;
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0) return true;
    if (start.startsWith("#!")) return true;
    static const QStringList kinds{
        QStringLiteral("application/x-executable"),
        QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-java-archive"),
        QStringLiteral("application/x-perl"),
        QStringLiteral("text/x-python"),
        QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-ruby"),
        QStringLiteral("application/x-msi"),
        QStringLiteral("application/vnd.debian.binary-package"),
        QStringLiteral("application/x-rpm"),
        QStringLiteral("application/x-flatpak"),
    };
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(info.fileName(), start);
    return std::any_of(kinds.begin(), kinds.end(), [&](const QString &k) { return type.inherits(k); });
}

} // namespace tw
