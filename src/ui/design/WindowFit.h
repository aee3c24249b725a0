#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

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
    // workAreas: the desk's usable area of each screen, in desk pixels. Qt
    // leaves a screen's panels in its available area when there are several
    // monitors; these take them out.
    WindowFit(QWindow *window, QSize preferred, QSize minimum, std::function<QList<QRect>()> workAreas = {});

    // Fits the window now (before show()).
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScreen *screen() const;
    QRect workArea(const QScreen &screen) const;

    QWindow *window_;
    QSize preferred_;
    QSize minimum_;
    std::function<QList<QRect>()> workAreas_;
    bool checkFrame_ = false;
};

} // namespace tw
