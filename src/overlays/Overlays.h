#pragma once

#include "overlays/Borders.h"
#include "overlays/DesktopCover.h"
#include "overlays/Dimmer.h"
#include "overlays/HoverBar.h"
#include "overlays/MouseFocus.h"
#include "overlays/ScreenModes.h"
#include "overlays/Stash.h"
#include "ui/design/DesignContext.h"

#include <memory>

namespace tw {

class DiagnosticsLog;

// One of each overlay controller, as the application keeps them for the
// life of the process, with the design system their panels draw with.
struct Overlays {
    Overlays(const Platform &platform, DiagnosticsLog *log);
    ~Overlays();

    // Once the engine runs: binds the controllers, follows the engine's
    // changes, applies the borders and installs the pointer monitors.
    void start(WindowEngine *engine, AutoTiler *tiler);
    // At quit: the screen mode's window and every stashed one back home.
    void quit();

    Platform platform;
    DesignContext design;
    DesktopCover cover;
    Dimmer dimmer;
    Stash stash;
    ScreenModes modes;
    Borders borders;
    MouseFocus mouseFocus;
    HoverBar hoverBar;
};

} // namespace tw
