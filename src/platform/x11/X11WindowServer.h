#pragma once

#include "X11Connection.h"
#include "platform/WindowServer.h"

namespace tw::x11 {

// The window manager's stacking list, front to back. Numbers are client
// window ids, the same as the window elements' numbers.
class WindowServer : public tw::WindowServer {
public:
    explicit WindowServer(Connection &connection) : conn_(connection) {}
    std::optional<QList<WindowServerEntry>> windowList(int options, WindowNumber relativeTo = 0) override;

private:
    Connection &conn_;
};

} // namespace tw::x11
