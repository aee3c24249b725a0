#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tw {

class Opener;
class Workspace;

// Whether a table's id stands for an application as the desk names it
// (running or installed): the same id; the entry the desk's matcher finds for
// the table's id (Workspace::installedAppId: an entry id with or without a
// distribution's prefix, its StartupWMClass, its program); or, for a program
// known only by its window class, that class with case ignored.
bool tableIdNames(const QString &tableId, const QString &appId, Workspace *workspace);

// The browsers whose tabs a Scene keeps, by their macOS bundle ids and their
// Linux desktop-entry ids, matched as tableIdNames does.
enum class BrowserKind { safari, chromium, firefox };
std::optional<BrowserKind> browserKind(const QString &appId, Workspace *workspace);
// "https://" or "http://" at the start, case-sensitive.
bool isWebAddress(const QString &text);
// A new or blank tab's page (about:blank, about:newtab, chrome://newtab/):
// nothing is lost when it does not come back.
bool isEmptyPage(const QString &address);

struct DevTool {
    QString bundleID;
    QString name;
    // Desktop-entry ids that stand for it on Linux, most likely first.
    QStringList entries;
};
const QList<DevTool> &editorApps();
const QList<DevTool> &terminalApps();
// The name of the first editor or terminal with this id (either form), or the id.
QString devToolName(const QString &bundleID);
// The desktop-entry ids to try for a stored editor or terminal id: its Linux
// counterparts, then the id itself.
QStringList devToolEntries(const QString &bundleID);
// The installed entry that opens a stored editor or terminal id: the first of
// devToolEntries, as the desk's matcher names it installed
// (Workspace::installedAppId), that the opener can start.
std::optional<QString> installedDevTool(const QString &bundleID, Workspace *workspace, Opener &opener);

std::optional<QUrl> devServerURL(qint64 port);
// Query values keep letters, digits, "-._~" and "/"; everything else is
// percent-encoded, so no folder or profile can add a parameter.
QString queryValue(const QString &value);
std::optional<QUrl> runneloURL(const QString &folder);
std::optional<QUrl> envarroURL(const QString &folder, const QString &profile);

// "http", "https", "message", "applenotes", "mailto".
bool isAcceptedLinkScheme(const QString &scheme);
// "1 file is missing", "2 files are missing".
QString missingFilesNote(qsizetype count);
// A file that would run code when opened: an executable, a script, a desktop
// entry or an installer; such files are shown, never opened. `start` is the
// file's first bytes, read by the caller without blocking.
bool runsCodeWhenOpened(const QString &path, const QByteArray &start);
// How much of a Scene's file is read to tell what it is; the file itself is
// handed over whatever its size.
inline constexpr qint64 sceneFileStart = 4096;

} // namespace tw
