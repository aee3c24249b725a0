#pragma once

#include "Clock.h"
#include "Displays.h"
#include "Feedback.h"
#include "FrameTicker.h"
#include "HotKeys.h"
#include "Input.h"
#include "LoginItems.h"
#include "Panels.h"
#include "Settings.h"
#include "WindowCover.h"
#include "WindowElements.h"
#include "WindowServer.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QString>

namespace tw {

// The services a desk gives the program. The application makes one (simulated
// or X11) and hands it to every controller; nothing reaches a service another way.
struct Platform {
    Clock *clock = nullptr;
    WindowElements *elements = nullptr;
    WindowServer *windowServer = nullptr;
    Workspace *workspace = nullptr;
    Displays *displays = nullptr;
    HotKeys *hotKeys = nullptr;
    Input *input = nullptr;
    Feedback *feedback = nullptr;
    Settings *settings = nullptr;
    LoginItems *loginItems = nullptr;
    Panels *panels = nullptr;
    FrameTicker *frameTicker = nullptr;
    WindowCover *windowCover = nullptr;
    // The application's own folder (Scenes file, diagnostics log).
    QString appDataDir;
    // The pid the desk gives this program's own windows and application. A
    // simulated desk names one no real process can have, so none of its
    // applications reads as ours whatever pid the test process has.
    Pid ownPid = Pid(QCoreApplication::applicationPid());
};

} // namespace tw
