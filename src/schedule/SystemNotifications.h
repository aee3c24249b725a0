#pragma once

#include "platform/Workspace.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tw {

class DiagnosticsLog;

// After a wake, a session that became active again and an unlocked screen,
// the application's window observers and global keys may have gone stale.
// This follows those three events of the workspace once for the life of the
// object: each arrival writes its name to the diagnostics log and calls the
// handler. Main thread only.
class SystemNotifications : public QObject {
    Q_OBJECT
public:
    // log may be null.
    SystemNotifications(Workspace *workspace, DiagnosticsLog *log, QObject *parent = nullptr);

    // The first call installs the observation with this handler; later calls
    // (start-up runs again when trust changes) change nothing.
    void observe(std::function<void()> handler);
    bool isObserving() const { return observing_; }

    // The diagnostics line of an event that renews; none for the others.
    static std::optional<QString> nameOf(WorkspaceEvent event);

private:
    void arrived(WorkspaceEvent event);

    Workspace *workspace_;
    DiagnosticsLog *log_;
    std::function<void()> handler_;
    bool observing_ = false;
};

} // namespace tw
