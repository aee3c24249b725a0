#pragma once

class QWindow;

namespace tw {

// Whether one of the program's own ordinary windows (settings, setup) has an
// entry in the desk's taskbar. A desk's `Panels` offers it where the desk has
// a taskbar; the application asks for it with dynamic_cast.
class Taskbar {
public:
    virtual ~Taskbar() = default;
    // Takes effect at once, before or after the window is shown; a window
    // off the taskbar is off the pager too.
    virtual void setInTaskbar(QWindow *window, bool inTaskbar) = 0;
};

} // namespace tw
