#pragma once

#include "SetupChecks.h"

#include <QByteArray>

#include <memory>

struct xcb_connection_t;

namespace tw {

class Settings;

// Reads the setup checks' facts from an X display: the EWMH window manager's
// check window, the compositing manager's and the system tray's selection
// owners (or a status-notifier watcher on the session bus), and the desktop's
// edge tiling as the application stored it in the settings' system domain.
// Keeps one connection of its own; every gather() reads afresh.
class X11DeskFacts {
public:
    X11DeskFacts(const QByteArray &display, const Settings *settings);
    ~X11DeskFacts();
    X11DeskFacts(const X11DeskFacts &) = delete;
    X11DeskFacts &operator=(const X11DeskFacts &) = delete;

    DeskFacts gather();
    // Consulted for the tray besides the X selection; off in tests with no bus.
    bool useSessionBus = true;

private:
    bool selectionOwned(const char *prefix);

    xcb_connection_t *connection_ = nullptr;
    int screen_ = 0;
    const Settings *settings_;
};

} // namespace tw
