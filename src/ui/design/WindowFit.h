#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QQuickItem;
class QScreen;
class QWindow;

namespace tw {

// The size and frame position of a window in a work area: its preferred
// size where that fits with its frame, else as much as the area leaves (never
// below the minimum), centred in the area.
QRect fittedFrame(QRect workArea, QSize preferred, QSize minimum, QMargins frame);

// Keeps the item the size of its parent item (a window's content item).
void fillParent(QQuickItem *item);

// Keeps a top-level window inside the work area of the screen it opens on
// (the one under the pointer): sized by fittedFrame before each showing, and
// again once the window manager's frame is known, if the guess was short.
// Its size is then fixed, as before: a resizable window of the program's own
// would be tiled like an application's.
class WindowFit : public QObject {
public:
    WindowFit(QWindow *window, QSize preferred, QSize minimum);

    // Fits the window now (before show()).
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScreen *screen() const;

    QWindow *window_;
    QSize preferred_;
    QSize minimum_;
    bool checkFrame_ = false;
};

} // namespace tw
