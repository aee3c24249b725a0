#pragma once

#include <QObject>

namespace tw {

// Whether other windows hide one of the program's own windows entirely: a
// covered window shows nothing, so what it animates can rest. Windows are
// named by their native id (QWindow::winId).
class WindowCover : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Follows a window until as many unfollows as follows came.
    virtual void follow(quint64 window) = 0;
    virtual void unfollow(quint64 window) = 0;
    // False for a window not followed, or not known to be covered.
    virtual bool covered(quint64 window) const = 0;

signals:
    void coveredChanged(quint64 window, bool covered);
};

} // namespace tw
