#include "SystemNotifications.h"

#include "engine/DiagnosticsLog.h"

namespace tw {

SystemNotifications::SystemNotifications(Workspace *workspace, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), workspace_(workspace), log_(log) {}

void SystemNotifications::observe(std::function<void()> handler) {
    if (observing_ || !workspace_) return;
    observing_ = true;
    handler_ = std::move(handler);
    connect(workspace_, &Workspace::notified, this, [this](WorkspaceEvent event, Pid) { arrived(event); });
}

std::optional<QString> SystemNotifications::nameOf(WorkspaceEvent event) {
    switch (event) {
    case WorkspaceEvent::didWake:
        return QStringLiteral("didWake");
    case WorkspaceEvent::sessionDidBecomeActive:
        return QStringLiteral("sessionDidBecomeActive");
    case WorkspaceEvent::screensDidUnlock:
        return QStringLiteral("screensDidUnlock");
    default:
        return std::nullopt;
    }
}

void SystemNotifications::arrived(WorkspaceEvent event) {
    const std::optional<QString> name = nameOf(event);
    if (!name) return;
    if (log_) log_->logDiagnostic(*name);
    if (handler_) handler_();
}

} // namespace tw
