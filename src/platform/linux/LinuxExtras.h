#pragma once

#include "BrowserSessions.h"
#include "DeskColorScheme.h"
#include "DeskWallpaper.h"
#include "MprisPlayers.h"
#include "ProcessRunner.h"
#include "PulseSoundDevices.h"
#include "XdgOpener.h"

namespace tw::linux_desk {

// The Linux desk's extras services, made once by the application.
class LinuxExtras {
public:
    LinuxExtras(Workspace *workspace, Displays *displays, QByteArray xDisplay);
    ExtrasServices services();

private:
    ProcessRunner runner_;
    MprisPlayers players_;
    NoShortcuts shortcuts_;
    PulseSoundDevices sound_;
    DeskColorScheme scheme_;
    XdgOpener opener_;
    BrowserSessions browsers_;
    DeskWallpaper wallpaper_;
};

} // namespace tw::linux_desk
