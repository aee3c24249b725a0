#pragma once

#include "platform/ExtrasServices.h"
#include "platform/Workspace.h"
#include "platform/x11/DesktopEntries.h"

#include <QDBusConnection>
#include <QProcessEnvironment>

namespace tw::linux_desk {

// Catches the desktop portal's Response to one request.
class PortalResponse : public QObject {
    Q_OBJECT
public:
    std::optional<uint> code;
signals:
    void responded();
public slots:
    void take(uint response, const QVariantMap &results);
};

// Addresses handed to their handler through the desktop portal's OpenURI
// where a portal answers on the bus, else gio, else xdg-open (run by the
// child-process runner); files shown through the FileManager1 bus interface;
// applications by their desktop entries.
class XdgOpener : public Opener {
public:
    XdgOpener(ChildProcesses &processes, Workspace *workspace, QStringList entryFolders = {},
              QDBusConnection bus = QDBusConnection::sessionBus(),
              QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    QCoro::Task<bool> openUrl(QUrl url) override;
    QCoro::Task<bool> reveal(QString path) override;
    std::optional<QString> applicationFor(const QUrl &url) override;
    bool isInstalled(const QString &bundleID) override;
    bool isRunning(const QString &bundleID) override;
    bool openWith(const QString &bundleID, const QStringList &arguments) override;
    bool startIn(const QString &bundleID, const QString &folder) override;

    // Starts the entry once with every argument, also where its Exec takes a
    // single one (%u, %f): for programs known to take many.
    bool openAllWith(const QString &bundleID, const QStringList &arguments);

    std::optional<x11::DesktopEntry> entry(const QString &bundleID);
    // The default handler for a MIME type from the XDG mimeapps.list files.
    static std::optional<QString> defaultFor(const QString &mimeType);

private:
    // The portal's answer: nothing when no portal took the address.
    QCoro::Task<std::optional<bool>> openThroughPortal(QUrl url);
    bool start(const QString &bundleID, const QStringList &arguments, const QString &folder, bool all = false);

    ChildProcesses &processes_;
    Workspace *workspace_;
    x11::DesktopEntries entries_;
    QDBusConnection bus_;
    QProcessEnvironment environment_;
    quint64 requests_ = 0;
};

} // namespace tw::linux_desk
