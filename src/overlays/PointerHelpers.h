#pragma once

#include "engine/WindowEngine.h"
#include "platform/Platform.h"

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

namespace tw {

// The number of the front-most normal-layer window of another process that
// holds the point (global, top-left origin). Our own panels and windows of
// other layers (palettes, menus, docks) are looked through; an entry without
// a number ends the search with none.
std::optional<WindowNumber> windowUnderPoint(const Platform &platform, const QPointF &point);

// An event handler that calls the owner's member while the owner lives and
// does nothing after it has gone.
template <typename Owner, typename... Args>
std::function<void(Args...)> forwardToOwner(Owner *owner, void (Owner::*handler)(Args...)) {
    return [guard = QPointer<Owner>(owner), handler](Args... args) {
        if (guard) (guard.data()->*handler)(args...);
    };
}

// Runs body on the next turn of the main loop while the owner lives; keeps no handle.
void startMainActorTask(Clock &clock, QObject *owner, std::function<void()> body);

// The global mouse-moved monitor of one overlay: connected while installed.
class PointerMonitor {
public:
    ~PointerMonitor() { remove(); }
    // Calls handler for every pointer move the desk reports of other applications.
    void install(Input *input, QObject *owner, std::function<void()> handler);
    void remove();
    bool installed() const { return bool(connection_); }

private:
    QMetaObject::Connection connection_;
};

// Follows an engine's change counter for one overlay: after a change the
// handler runs once on the next loop turn, then the next change is followed
// again, so a burst of changes costs one run.
class EngineFollower {
public:
    ~EngineFollower() { stop(); }
    void follow(WindowEngine *engine, Clock &clock, QObject *owner, std::function<void()> handler);
    void stop();

private:
    QMetaObject::Connection connection_;
    std::shared_ptr<bool> pending_ = std::make_shared<bool>(false);
};

} // namespace tw
