#pragma once

#include "panel/MenuBarExtra.h"
#include "panel/PanelModel.h"
#include "platform/QtTray.h"

#include <memory>

namespace tw {

class TidewellApp;

// The tray icon and the menu-bar panel, made from the application's
// controllers once they run.
struct MenuBar {
    std::unique_ptr<QtTray> tray;
    std::unique_ptr<PanelModel> model;
    std::unique_ptr<MenuBarExtra> extra;
};

// Builds the panel's model with the application's closures, the tray icon
// and the window that drops from it, and shows the icon.
std::unique_ptr<MenuBar> makeMenuBar(TidewellApp &app);

} // namespace tw
