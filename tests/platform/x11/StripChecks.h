#pragma once

#include "platform/x11/X11Connection.h"

#include <QRect>
#include <QString>

// What the strip leaves on a window, read from the X server as any client
// would: its parked mark, and whether it is back (shown, across the screen
// where the strip parks, without the mark).
namespace stripchecks {

inline bool marked(tw::x11::Connection &x, xcb_window_t w) {
    return !x.cardinals(w, x.atom("_TIDEWELL_PARKED"), XCB_ATOM_CARDINAL, 1).empty();
}

// Why not, when it is not. Only across: fluxbox frames a strip window taller
// than the screen.
inline bool back(tw::x11::Connection &x, xcb_window_t w, const QRect &screen, QString *why) {
    const tw::x11::ClientInfo *info = x.client(w);
    const QRect frame = x.outerFrame(w).value_or(QRect());
    const bool inside =
        frame.left() >= -2 && frame.right() <= screen.right() + 2 && frame.top() >= -2 && frame.top() < screen.bottom();
    if (info && !info->hidden && inside && !marked(x, w)) return true;
    *why = QStringLiteral("%1 at %2,%3 %4x%5%6%7")
               .arg(x.title(w))
               .arg(frame.x())
               .arg(frame.y())
               .arg(frame.width())
               .arg(frame.height())
               .arg(!info || info->hidden ? QStringLiteral(", minimised") : QString())
               .arg(marked(x, w) ? QStringLiteral(", marked") : QString());
    return false;
}

} // namespace stripchecks
