#pragma once

#include "XdgOpener.h"

#include <QByteArray>

namespace tw::linux_desk {

// Open tabs from the session files of the Firefox family (recovery.jsonlz4
// while it runs, sessionstore.jsonlz4 once it has quit)
// and of the Chromium family (SNSS files in the profile's Sessions folder);
// pages opened by launching the browser's desktop entry with the addresses as
// arguments.
class BrowserSessions : public BrowserTabs {
public:
    // home: the user's home folder; config: the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config), where newer profiles live.
    BrowserSessions(XdgOpener &opener, QString home, QString config);

    QCoro::Task<std::optional<QStringList>> openTabs(QString bundleID) override;
    QCoro::Task<std::optional<QStringList>> quitTabs(QString bundleID) override;
    QCoro::Task<bool> open(QString bundleID, QStringList addresses) override;

    // The profile folder holding this browser's session, if it is one of the
    // family: the one profiles.ini names for the install the browser's entry
    // runs, else the install's profile used last, else the one marked default.
    std::optional<QString> profileFolder(const QString &bundleID) const;
    // The name profiles.ini gives the install in this folder (the program's,
    // links followed, without a trailing slash), after "Install".
    static QString installHash(const QString &folder);
    // The page addresses of a "mozLz40" session file's bytes, window by window,
    // each tab's current page; nothing when the data is damaged or too big.
    static std::optional<QStringList> sessionTabs(const QByteArray &file);
    // The page addresses of a Chromium "SNSS" session file's bytes: the open
    // tabs window by window, each tab's current page; nothing when the data
    // is damaged or too big.
    static std::optional<QStringList> chromiumTabs(const QByteArray &file);
    // The profiles a Chromium-family browser had open, from its "Local State"
    // bytes: the last active ones, else the last used, else "Default".
    static QStringList chromiumProfiles(const QByteArray &localState);
    // The newest session file of each of those profiles of a Chromium-family
    // browser; none when it is not one.
    QStringList chromiumSessions(const QString &bundleID) const;

private:
    // A profile root as the tables name it, under the home or config folder.
    QString rootPath(const QString &root) const;

    XdgOpener &opener_;
    QString home_;
    QString config_;
};

} // namespace tw::linux_desk
