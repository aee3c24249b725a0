#pragma once

#include "SetupChecks.h"

#include <QByteArray>

#include <memory>

class QDBusConnection;
class QDBusServiceWatcher;
struct xcb_connection_t;

namespace tw {

class Settings;

// Reads the setup checks' facts from an X display: the EWMH window manager's
// check window, the compositing manager's and the system tray's selection
// owners (or a status-notifier watcher on the session bus), and the desktop's
// edge tiling as the application stored it in the settings' system domain.
// Keeps one connection of its own; every gather() reads the display afresh.
// The bus is followed by its signals, so a gather never waits on it.
class X11DeskFacts {
public:
    X11DeskFacts(const QByteArray &display, const Settings *settings);
    ~X11DeskFacts();
    X11DeskFacts(const X11DeskFacts &) = delete;
    X11DeskFacts &operator=(const X11DeskFacts &) = delete;

    DeskFacts gather();
    // Follows a status-notifier watcher on the bus, consulted for the tray
    // besides the X selection; without it only the selection counts.
    void watchBus(const QDBusConnection &bus);

private:
    bool selectionOwned(const char *prefix);

    xcb_connection_t *connection_ = nullptr;
    int screen_ = 0;
    const Settings *settings_;
    std::unique_ptr<QDBusServiceWatcher> busWatcher_;
    bool notifierWatcher_ = false;
};

} // namespace tw
