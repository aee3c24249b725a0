#pragma once

#include "X11Connection.h"
#include "platform/WindowCover.h"

#include <QHash>
#include <QRect>

#include <vector>

namespace tw::x11 {

// A client above a window, as far as covering it goes.
struct StackedWindow {
    QRect frame;
    bool shown = true;  // viewable, not minimised, on the desktop shown
    bool opaque = true; // hides what lies below where a compositor draws
};

// Whether the windows above leave nothing of the area to see.
bool coveredBy(const QRect &area, const std::vector<StackedWindow> &above);

// Without a compositor the server tells when a window is fully obscured
// (VisibilityNotify). A compositor redirects every window, and the server then
// calls each unobscured; while one owns _NET_WM_CM_S<n> (followed through
// XFixes), a window is covered when the opaque clients stacked above it hide
// its inside, worked out again only when the stack, a frame or the desktop
// changes.
class WindowCover : public tw::WindowCover {
    Q_OBJECT
public:
    explicit WindowCover(Connection &connection, QObject *parent = nullptr);

    void follow(quint64 window) override;
    void unfollow(quint64 window) override;
    bool covered(quint64 window) const override;
    bool compositing() const { return compositing_; }

private:
    struct Followed {
        int follows = 0;
        bool obscured = false; // the server's last word (without a compositor)
        bool covered = false;
    };
    void handle(const xcb_generic_event_t *event);
    void stackMoved();
    void schedule();
    void update();
    bool stackCovers(xcb_window_t window);

    Connection &conn_;
    QHash<xcb_window_t, Followed> followed_;
    xcb_atom_t managerSelection_ = XCB_NONE;
    quint8 xfixesFirstEvent_ = 0;
    bool compositing_ = false;
    bool posted_ = false;
};

} // namespace tw::x11
