#include "ui/design/WindowVisibility.h"
#include "ui/design/DesignContext.h"

#include <QQmlEngine>

namespace tw {

WindowVisibility::WindowVisibility(QQuickItem *parent) : QQuickItem(parent) {}

WindowVisibility::~WindowVisibility() {
    if (cover_ && covered_) cover_->unfollow(covered_);
}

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

// The desk names a window by its native one, which exists only once the
// window is made (asking for its id earlier would make it); a window made
// again gets a new one.
void WindowVisibility::followCover() {
    if (!cover_) {
        if (DesignContext *design = DesignContext::forEngine(qmlEngine(this))) cover_ = design->platform().windowCover;
        if (!cover_) return;
        connect(cover_, &WindowCover::coveredChanged, this, [this](quint64 window) {
            if (window == covered_) update();
        });
    }
    const quint64 now = window_ && window_->handle() ? quint64(window_->winId()) : 0;
    if (now == covered_) return;
    if (covered_) cover_->unfollow(covered_);
    covered_ = now;
    if (covered_) cover_->follow(covered_);
}

void WindowVisibility::update() {
    followCover();
    const bool visible = window_ && window_->isExposed() && window_->visibility() != QWindow::Hidden &&
                         window_->visibility() != QWindow::Minimized && !(cover_ && cover_->covered(covered_));
    if (visible == visible_) return;
    visible_ = visible;
    emit windowVisibleChanged();
}

} // namespace tw
