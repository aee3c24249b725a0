#pragma once

#include "app/MoreMenu.h"
#include "app/SettingsHost.h"
#include "panel/MenuBarExtra.h"
#include "panel/PanelModel.h"
#include "platform/QtTray.h"

#include <memory>

namespace tw {

class Opener;
class TidewellApp;

// The tray icon and the menu-bar panel, made from the application's
// controllers once they run.
struct MenuBar {
    std::unique_ptr<QtTray> tray;
    std::unique_ptr<PanelModel> model;
    std::unique_ptr<MenuBarExtra> extra;
    // The settings window, opened from the panel and by tidewell://settings.
    std::unique_ptr<SettingsHost> settings;
};

// Builds the panel's model with the application's closures, the tray icon
// and the window that drops from it, and shows the icon. xDisplay is the
// display the settings window's desk checks read; opener may be null.
std::unique_ptr<MenuBar> makeMenuBar(TidewellApp &app, const QByteArray &xDisplay = {}, Opener *opener = nullptr);

// The More menu's entries for the panel, each submenu shown as a menu of its
// own when chosen (the panel lists "Quit Tidewell" itself).
QList<PanelClosures::MenuEntry> panelMoreEntries(const QList<MenuItem> &menu);

} // namespace tw
