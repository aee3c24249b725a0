#pragma once

#include "platform/WindowCover.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace tw {

// Whether the window showing this item is on the screen at all: shown, not
// minimised, exposed and not covered by other windows. A window manager
// unmaps a window on another desktop without Qt's visibility changing; the
// window then stops being exposed, and animations that follow this stop with
// it. A window under others stays exposed to Qt: the desk's WindowCover says
// when nothing of it shows.
class WindowVisibility : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool windowVisible READ windowVisible NOTIFY windowVisibleChanged)
public:
    explicit WindowVisibility(QQuickItem *parent = nullptr);
    ~WindowVisibility() override;

    bool windowVisible() const { return visible_; }

signals:
    void windowVisibleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QQuickWindow *window);
    void followCover();
    void update();

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection visibility_;
    QPointer<WindowCover> cover_;
    quint64 covered_ = 0; // the native window followed for cover; 0 when none
    bool visible_ = false;
};

} // namespace tw
