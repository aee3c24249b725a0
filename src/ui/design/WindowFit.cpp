#include "ui/design/WindowFit.h"

#include "platform/DeskSpace.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace tw {

namespace {

// Before its first showing a window has no frame yet: room for a title bar
// and borders as window managers draw them.
constexpr QMargins frameGuess(6, 36, 6, 6);

} // namespace

QRect fittedFrame(QRect workArea, QSize preferred, QSize minimum, QMargins frame) {
    const QSize room = workArea.size().shrunkBy(frame);
    const QSize size(std::max(minimum.width(), std::min(preferred.width(), room.width())),
                     std::max(minimum.height(), std::min(preferred.height(), room.height())));
    const QSize outer = size.grownBy(frame);
    // Centred; a window larger than the area keeps its top left (its title bar) in it.
    const QPoint at(workArea.left() + std::max(0, (workArea.width() - outer.width()) / 2),
                    workArea.top() + std::max(0, (workArea.height() - outer.height()) / 2));
    return QRect(at, size);
}

void fillParent(QQuickItem *item) {
    QQuickItem *parent = item->parentItem();
    if (!parent) return;
    const auto follow = [item, parent] { item->setSize(parent->size()); };
    follow();
    QObject::connect(parent, &QQuickItem::widthChanged, item, follow);
    QObject::connect(parent, &QQuickItem::heightChanged, item, follow);
}

WindowFit::WindowFit(QWindow *window, QSize preferred, QSize minimum, std::function<QList<QRect>()> workAreas)
    : QObject(window), window_(window), preferred_(preferred), minimum_(minimum.boundedTo(preferred)),
      workAreas_(std::move(workAreas)) {
    window_->setMinimumSize(preferred_);
    window_->setMaximumSize(preferred_);
    window_->resize(preferred_);
    window_->installEventFilter(this);
}

QScreen *WindowFit::screen() const {
    if (QScreen *under = QGuiApplication::screenAt(QCursor::pos())) return under;
    return window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
}

QRect WindowFit::workArea(const QScreen &screen) const {
    const QRect available = screen.availableGeometry();
    if (!workAreas_) return available;
    for (const QRect &desk : workAreas_()) {
        const QRect area = deskspace::toLogical(QRectF(desk)).toAlignedRect();
        if (screen.geometry().contains(area.center())) return available.intersected(area);
    }
    return available;
}

void WindowFit::fit() {
    QScreen *on = screen();
    if (!on) return;
    if (window_->screen() != on) window_->setScreen(on);
    const QMargins known = window_->frameMargins();
    const QRect r = fittedFrame(workArea(*on), preferred_, minimum_, known.isNull() ? frameGuess : known);
    window_->setMinimumSize(r.size());
    window_->setMaximumSize(r.size());
    window_->resize(r.size());
    window_->setFramePosition(r.topLeft());
    checkFrame_ = known.isNull();
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event) {
    // Once shown, the window manager's frame is known: fit again if the guess was short.
    if (watched == window_ && event->type() == QEvent::Expose && checkFrame_ && window_->isExposed() &&
        !window_->frameMargins().isNull()) {
        checkFrame_ = false;
        QScreen *on = window_->screen();
        if (on && !workArea(*on).contains(window_->frameGeometry())) fit();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tw
