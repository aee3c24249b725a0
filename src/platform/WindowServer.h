#pragma once

#include "WindowElements.h"

#include <QList>
#include <QRectF>

namespace tw {

// One entry of the window server's list, front to back.
struct WindowServerEntry {
    std::optional<WindowNumber> number; // absent for entries without a number
    Pid ownerPid = 0;
    int layer = 0; // 0 = normal application windows
    QRectF bounds;
    bool onScreen = true;
    QString ownerName;
};

// The option bits of a window-server query.
namespace windowlist {
constexpr int all = 0;
constexpr int onScreenOnly = 1;
constexpr int aboveWindow = 2;
constexpr int belowWindow = 4;
constexpr int includingWindow = 8;
constexpr int excludeDesktopElements = 16;
} // namespace windowlist

class WindowServer {
public:
    virtual ~WindowServer() = default;
    // The list for the options, relative to a window number (0 = none);
    // std::nullopt when the list cannot be had.
    virtual std::optional<QList<WindowServerEntry>> windowList(int options, WindowNumber relativeTo = 0) = 0;
};

} // namespace tw
