#pragma once

#include "DesktopEntries.h"
#include "X11Connection.h"
#include "platform/Workspace.h"

#include <QHash>
#include <QSet>
#include <QTimer>

namespace tw::x11 {

// Running applications are the processes owning managed windows
// (_NET_WM_PID), in the order their first window was mapped, and the
// applications this desk launched, from their launch on: a slow application
// is running before its first window comes. A launch's first window is known
// by its pid, its startup id (DESKTOP_STARTUP_ID handed to the launch,
// _NET_STARTUP_ID on the window) or its entry. Launch and termination are seen
// as the launch or the first window appearing, and the last window going (or
// a launched process ending before it showed one).
class Workspace : public tw::Workspace {
    Q_OBJECT
public:
    Workspace(Connection &connection, DesktopEntries &entries, QObject *parent = nullptr);

    QList<RunningApp> runningApplications() override;
    std::optional<RunningApp> application(Pid pid) override;
    std::optional<Pid> frontmostApplication() override;
    bool activate(Pid pid) override;
    bool hide(Pid pid) override;
    bool unhide(Pid pid) override;
    bool terminate(Pid pid) override;
    bool launch(const QString &bundleID, const QStringList &arguments = {}) override;
    bool launchInBackground(const QString &bundleID, const QStringList &arguments = {}) override;
    bool openUrl(const QUrl &url) override;
    QString applicationPath(const QString &bundleID) override;
    std::optional<QString> installedAppId(const QString &id) override;
    QIcon applicationIcon(const QString &bundleID) override;
    QList<InstalledApp> installedApplications() override;
    bool fileExists(const QString &path) override;

private:
    struct App {
        Pid pid = 0;
        QString bundleID;
        QString name;
        QString path;
        bool regular = true;
        QDateTime launchDate;
    };
    bool start(const QString &bundleID, const QStringList &arguments, bool background);
    void track(quint32 window, Pid pid);
    void untrack(Pid pid);
    void launched(Pid pid, const DesktopEntry &entry, const QString &startupId);
    // The launch this window's startup id names (its own, else its client
    // leader's), taken out of the waiting ones.
    std::optional<App> launchFor(quint32 window);
    // A launch whose window came by its pid or entry needs its id no more.
    void forgetStartup(Pid pid);
    void dropEndedLaunches();
    QList<xcb_window_t> windowsOf(Pid pid);
    bool allWindowsHidden(Pid pid);
    RunningApp toRunning(const App &app);

    Connection &conn_;
    DesktopEntries &entries_;
    QList<Pid> order_;
    QHash<Pid, App> apps_;
    QSet<Pid> hidden_;
    QSet<Pid> launched_; // started here and still without a window
    QTimer launchWatch_;
    // Launches by their startup id, until a window names one (the newest kept).
    QHash<QString, App> startups_;
    QStringList startupOrder_;
    Pid frontmost_ = 0;
    quint64 launches_ = 0;
};

} // namespace tw::x11
