#include "ui/design/WindowVisibility.h"

namespace tw {

WindowVisibility::WindowVisibility(QQuickItem *parent) : QQuickItem(parent) {}

void WindowVisibility::itemChange(ItemChange change, const ItemChangeData &data) {
    if (change == ItemSceneChange) follow(data.window);
    QQuickItem::itemChange(change, data);
}

void WindowVisibility::follow(QQuickWindow *window) {
    if (window == window_) return;
    if (window_) window_->removeEventFilter(this);
    disconnect(visibility_);
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        visibility_ = connect(window_, &QWindow::visibilityChanged, this, &WindowVisibility::update);
    }
    update();
}

bool WindowVisibility::eventFilter(QObject *watched, QEvent *event) {
    // Qt has taken up the exposure before the window hears of it.
    if (watched == window_ && event->type() == QEvent::Expose) update();
    return QQuickItem::eventFilter(watched, event);
}

void WindowVisibility::update() {
    const bool visible = window_ && window_->isExposed() && window_->visibility() != QWindow::Hidden &&
                         window_->visibility() != QWindow::Minimized;
    if (visible == visible_) return;
    visible_ = visible;
    emit windowVisibleChanged();
}

} // namespace tw
