#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw {

// What the command line asks for. Read before anything touches a display, so
// --help and --version work without one and a bad argument is refused in
// tidewell's own words.
struct Arguments {
    enum class Action { run, help, version, refuse };
    Action action = Action::run;
    QString text;       // the help or version text, or why the line was refused
    QByteArray display; // --display NAME or --display=NAME
    bool displaySet = false;
    std::optional<bool> autoTile; // --auto-tile (true) or --no-auto-tile (false); stored like the setting
    bool strip = false;           // --strip: the scrolling strip on at start
    std::optional<qint64> after;  // --after PID: a relaunch waits for that copy to end first
    bool newScene = false;        // --new-scene: the New Scene window opens at start
    QStringList items;            // links and Scene files, for the running copy
};

Arguments parseArguments(const QStringList &arguments);

// The display to use: the one named on the command line, else $DISPLAY.
// nullopt when neither names one.
std::optional<QByteArray> chosenDisplay(const Arguments &arguments);

struct DeskCheck {
    QString problem;       // one sentence; empty when the desk can be managed
    QString windowManager; // the window manager's own name (_NET_WM_NAME), when it gives one
};

// Picks Qt Quick's renderer once the application exists and before any view:
// OpenGL where a context can be made and a graphics processor draws it, else
// the software renderer, so a desk without GLX (VNC, remote X) still shows
// every window and one without a graphics processor spends less on drawing.
// A renderer named in QT_QUICK_BACKEND is left to Qt. Returns the
// diagnostics line naming it.
QString chooseRenderer();

// Whether an OpenGL renderer string names a software rasterizer.
bool drawnByProcessor(const QByteArray &glRenderer);

// Under the leak checker only: keeps the GL drivers loaded past exit, so
// what they still hold is not reported as leaked.
void keepGraphicsDriversLoaded();

// Connects to the display and checks that an EWMH window manager runs there.
DeskCheck checkDesk(const QByteArray &display);

} // namespace tw
