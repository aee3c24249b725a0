#include "overlays/PointerHelpers.h"

#include <QCoreApplication>

namespace tw {

std::optional<WindowNumber> windowUnderPoint(const Platform &platform, const QPointF &point) {
    if (!platform.windowServer) return std::nullopt;
    const auto list = platform.windowServer->windowList(windowlist::onScreenOnly | windowlist::excludeDesktopElements);
    if (!list) return std::nullopt;
    const Pid self = platform.ownPid;
    for (const WindowServerEntry &entry : *list) {
        if (entry.layer != 0) continue;
        if (entry.ownerPid == self) continue;
        if (entry.bounds.isEmpty()) continue;
        // Left and top edges in, right and bottom out, as the server counts them.
        const bool inside = point.x() >= entry.bounds.left() && point.x() < entry.bounds.right() &&
                            point.y() >= entry.bounds.top() && point.y() < entry.bounds.bottom();
        if (inside) return entry.number;
    }
    return std::nullopt;
}

void startMainActorTask(Clock &clock, QObject *owner, std::function<void()> body) {
    clock.post([guard = QPointer<QObject>(owner), body = std::move(body)] {
        if (guard) body();
    });
}

void PointerMonitor::install(Input *input, QObject *owner, std::function<void()> handler) {
    if (connection_ || !input) return;
    connection_ = QObject::connect(input, &Input::globalEvent, owner, [handler](const MouseEvent &event) {
        if (event.kind == MouseEventKind::moved) handler();
    });
}

void PointerMonitor::remove() {
    if (connection_) QObject::disconnect(connection_);
    connection_ = {};
}

void EngineFollower::follow(WindowEngine *engine, Clock &clock, QObject *owner, std::function<void()> handler) {
    stop();
    if (!engine) return;
    auto pending = pending_;
    connection_ = QObject::connect(engine, &WindowEngine::changeCountChanged, owner, [&clock, owner, handler, pending] {
        if (*pending) return;
        *pending = true;
        startMainActorTask(clock, owner, [handler, pending] {
            *pending = false;
            handler();
        });
    });
}

void EngineFollower::stop() {
    if (connection_) QObject::disconnect(connection_);
    connection_ = {};
    *pending_ = false;
}

} // namespace tw
