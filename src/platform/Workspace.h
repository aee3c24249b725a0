#pragma once

#include "WindowElements.h"

#include <QDateTime>
#include <QIcon>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tw {

enum class ActivationPolicy { regular, accessory, prohibited };

struct RunningApp {
    Pid pid = 0;
    std::optional<QString> bundleID;
    std::optional<QString> localizedName;
    ActivationPolicy activationPolicy = ActivationPolicy::regular;
    bool hidden = false;
    bool terminated = false;
    std::optional<QDateTime> launchDate;
    QString bundlePath; // empty when unknown
};

// An application installed on this computer (on Linux, a desktop entry).
struct InstalledApp {
    QString bundleID;
    QString name;
    bool inMenus = true; // shown in the desktop's application menus
};

enum class WorkspaceEvent {
    didLaunchApplication,
    didTerminateApplication,
    didActivateApplication,
    activeSpaceDidChange,
    didHideApplication,
    didUnhideApplication,
    willSleep,
    didWake,
    sessionDidBecomeActive,
    screensDidUnlock,
};

// Running applications and what can be asked of them.
class Workspace : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<RunningApp> runningApplications() = 0;
    virtual std::optional<RunningApp> application(Pid pid) = 0;
    virtual std::optional<Pid> frontmostApplication() = 0;

    // All return whether the request was accepted.
    virtual bool activate(Pid pid) = 0;
    virtual bool hide(Pid pid) = 0;
    virtual bool unhide(Pid pid) = 0;
    virtual bool terminate(Pid pid) = 0;
    // Starts (or brings forward) the application with this bundle id; the
    // arguments go to it one by one, never through a shell.
    virtual bool launch(const QString &bundleID, const QStringList &arguments = {}) = 0;
    // As launch, but the application is asked not to take the focus (where the
    // desk can ask that), and a running one is not brought forward.
    virtual bool launchInBackground(const QString &bundleID, const QStringList &arguments = {}) {
        return launch(bundleID, arguments);
    }
    virtual bool openUrl(const QUrl &url) = 0;
    // Where the application with this bundle id lives; empty when not installed.
    virtual QString applicationPath(const QString &bundleID) = 0;
    // The id of the installed application that a table of ids names by this
    // one; none when none is installed. Desks whose ids vary from system to
    // system (Linux desktop entries) look further than the id itself.
    virtual std::optional<QString> installedAppId(const QString &id) {
        if (id.isEmpty() || applicationPath(id).isEmpty()) return std::nullopt;
        return id;
    }
    virtual QIcon applicationIcon(const QString &bundleID) = 0;
    // Every installed application; empty where the desk cannot list them.
    virtual QList<InstalledApp> installedApplications() { return {}; }
    // Whether a file exists (the bundle probe of the Electron test uses it).
    virtual bool fileExists(const QString &path) = 0;

signals:
    // pid is 0 when the event names no application.
    void notified(tw::WorkspaceEvent event, tw::Pid pid);
};

} // namespace tw
