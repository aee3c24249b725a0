#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace tw {

// Whether the window showing this item is on the screen at all: shown, not
// minimised and exposed. A window manager unmaps a window on another desktop
// without Qt's visibility changing; the window then stops being exposed, and
// animations that follow this stop with it.
class WindowVisibility : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool windowVisible READ windowVisible NOTIFY windowVisibleChanged)
public:
    explicit WindowVisibility(QQuickItem *parent = nullptr);

    bool windowVisible() const { return visible_; }

signals:
    void windowVisibleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QQuickWindow *window);
    void update();

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection visibility_;
    bool visible_ = false;
};

} // namespace tw
