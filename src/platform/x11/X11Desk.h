#pragma once

#include "DesktopEntries.h"
#include "X11Connection.h"
#include "X11Displays.h"
#include "X11Feedback.h"
#include "X11FrameTicker.h"
#include "X11HotKeys.h"
#include "X11Input.h"
#include "X11Panels.h"
#include "X11WindowCover.h"
#include "X11WindowElements.h"
#include "X11WindowServer.h"
#include "X11Workspace.h"
#include "platform/Platform.h"

#include <memory>

namespace tw::x11 {

// Every X11 service over one connection. Needs a running Qt application.
class Desk {
public:
    explicit Desk(const QByteArray &displayName = {});
    ~Desk();

    bool isValid() const { return connection_->isValid(); }
    Connection &connection() { return *connection_; }
    WindowElements &elements() { return *elements_; }
    WindowServer &windowServer() { return *windowServer_; }
    Workspace &workspace() { return *workspace_; }
    Displays &displays() { return *displays_; }
    HotKeys &hotKeys() { return *hotKeys_; }
    Input &input() { return *input_; }
    Feedback &feedback() { return *feedback_; }
    Panels &panels() { return *panels_; }
    FrameTicker &frameTicker() { return *frameTicker_; }
    WindowCover &windowCover() { return *windowCover_; }

    // Fills in the desk's services; the clock, settings and folder are the caller's.
    void fill(Platform &platform);

private:
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<DesktopEntries> entries_;
    std::unique_ptr<WindowElements> elements_;
    std::unique_ptr<WindowServer> windowServer_;
    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<Displays> displays_;
    std::unique_ptr<HotKeys> hotKeys_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Feedback> feedback_;
    std::unique_ptr<Panels> panels_;
    std::unique_ptr<FrameTicker> frameTicker_;
    std::unique_ptr<WindowCover> windowCover_;
};

} // namespace tw::x11
