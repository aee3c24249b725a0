#pragma once

#include "XdgOpener.h"

#include <QByteArray>

namespace tw::linux_desk {

// Open tabs from the Firefox family's session file; pages opened by
// launching the browser's desktop entry with the addresses as arguments.
// Other browsers keep no session that can be read, so their tabs read as
// nothing.
class BrowserSessions : public BrowserTabs {
public:
    // home: the folder the browsers keep their profiles under.
    BrowserSessions(XdgOpener &opener, QString home);

    QCoro::Task<std::optional<QStringList>> openTabs(QString bundleID) override;
    QCoro::Task<bool> open(QString bundleID, QStringList addresses) override;

    // The profile folder holding this browser's session, if it is one of the family.
    std::optional<QString> profileFolder(const QString &bundleID) const;
    // The page addresses of a "mozLz40" session file's bytes, window by window,
    // each tab's current page; nothing when the data is damaged or too big.
    static std::optional<QStringList> sessionTabs(const QByteArray &file);

private:
    XdgOpener &opener_;
    QString home_;
};

} // namespace tw::linux_desk
