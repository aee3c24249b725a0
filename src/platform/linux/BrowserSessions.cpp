#include "BrowserSessions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QtEndian>

#include <lz4.h>

namespace tw::linux_desk {

namespace {

constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
constexpr qint64 maxSessionBytes = 128 * 1024 * 1024;
constexpr qsizetype maxTabs = 10000;

// Profile roots by desktop-entry id, under the home folder.
QString profileRoot(const QString &bundleID) {
    static const QHash<QString, QString> roots{
        {QStringLiteral("firefox"), QStringLiteral(".mozilla/firefox")},
        {QStringLiteral("firefox-esr"), QStringLiteral(".mozilla/firefox")},
        {QStringLiteral("org.mozilla.firefox"), QStringLiteral(".mozilla/firefox")},
        {QStringLiteral("librewolf"), QStringLiteral(".librewolf")},
    };
    return roots.value(bundleID);
}

} // namespace

BrowserSessions::BrowserSessions(XdgOpener &opener, QString home) : opener_(opener), home_(std::move(home)) {}

std::optional<QString> BrowserSessions::profileFolder(const QString &bundleID) const {
    const QString root = profileRoot(bundleID);
    if (root.isEmpty()) return std::nullopt;
    const QDir dir(QDir(home_).filePath(root));
    const QString ini = dir.filePath(QStringLiteral("profiles.ini"));
    if (!QFileInfo(ini).isFile() || QFileInfo(ini).size() > 1024 * 1024) return std::nullopt;
    QSettings settings(ini, QSettings::IniFormat);
    QString chosen;
    bool relative = true;
    // An install section names the profile in use; else the one marked default.
    for (const QString &group : settings.childGroups()) {
        if (group.startsWith(QLatin1String("Install")) && chosen.isEmpty())
            chosen = settings.value(group + QStringLiteral("/Default")).toString();
    }
    if (chosen.isEmpty())
        for (const QString &group : settings.childGroups()) {
            if (!group.startsWith(QLatin1String("Profile"))) continue;
            if (settings.value(group + QStringLiteral("/Default")).toString() != QLatin1String("1")) continue;
            chosen = settings.value(group + QStringLiteral("/Path")).toString();
            relative = settings.value(group + QStringLiteral("/IsRelative"), 1).toString() == QLatin1String("1");
        }
    if (chosen.isEmpty()) return std::nullopt;
    const QString folder = relative ? dir.filePath(chosen) : chosen;
    // The profile stays inside the browser's folder when it is relative.
    if (relative && !QDir::cleanPath(folder).startsWith(QDir::cleanPath(dir.path()) + QLatin1Char('/')))
        return std::nullopt;
    return folder;
}

std::optional<QStringList> BrowserSessions::sessionTabs(const QByteArray &file) {
    static const QByteArray magic("mozLz40\0", 8);
    if (file.size() < 12 || !file.startsWith(magic) || file.size() > maxFileBytes) return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(file.constData() + 8);
    if (size == 0 || size > maxSessionBytes) return std::nullopt;
    QByteArray json(qsizetype(size), Qt::Uninitialized);
    const int n = LZ4_decompress_safe(file.constData() + 12, json.data(), int(file.size() - 12), int(size));
    if (n != int(size)) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    QStringList tabs;
    for (const QJsonValue &window : doc.object().value(QLatin1String("windows")).toArray())
        for (const QJsonValue &tab : window.toObject().value(QLatin1String("tabs")).toArray()) {
            const QJsonArray entries = tab.toObject().value(QLatin1String("entries")).toArray();
            if (entries.isEmpty()) continue;
            // index counts from 1 and names the page the tab shows.
            const qint64 index = tab.toObject().value(QLatin1String("index")).toInteger(entries.size());
            const QJsonValue entry = entries.at(std::clamp<qint64>(index, 1, entries.size()) - 1);
            const QString url = entry.toObject().value(QLatin1String("url")).toString();
            if (!url.isEmpty()) tabs << url;
            if (tabs.size() >= maxTabs) return tabs;
        }
    return tabs;
}

QCoro::Task<std::optional<QStringList>> BrowserSessions::openTabs(QString bundleID) {
    const std::optional<QString> folder = profileFolder(bundleID);
    if (!folder) co_return std::nullopt;
    QFile file(QDir(*folder).filePath(QStringLiteral("sessionstore-backups/recovery.jsonlz4")));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes) co_return std::nullopt;
    co_return sessionTabs(file.read(maxFileBytes + 1));
}

QCoro::Task<bool> BrowserSessions::open(QString bundleID, QStringList addresses) {
    const std::optional<x11::DesktopEntry> entry = opener_.entry(bundleID);
    if (!entry || addresses.isEmpty()) co_return false;
    // An entry that takes one address per start is started once per address.
    if (entry->exec.contains(QLatin1String("%U")) || entry->exec.contains(QLatin1String("%F")))
        co_return opener_.openWith(bundleID, addresses);
    bool all = true;
    for (const QString &a : std::as_const(addresses))
        all = opener_.openWith(bundleID, {a}) && all;
    co_return all;
}

} // namespace tw::linux_desk
