#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>

namespace tw {

// One connected screen. Rectangles are global, origin at the top left of the
// primary display, so nothing needs converting.
struct Screen {
    quint32 displayId = 0;
    QString uuid; // empty when the display has none
    QRectF frame;
    QRectF visibleFrame; // without panels, docks and struts
    bool builtIn = false;
};

class Displays : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Primary first.
    virtual QList<Screen> screens() = 0;
    // The picture the desktop shows on the screen; empty when there is none
    // or it cannot be had.
    virtual QUrl desktopPicture(const Screen &screen) {
        Q_UNUSED(screen);
        return {};
    }

signals:
    // The desktop's picture changed or a new one is ready: ask again.
    void desktopPictureChanged();
    void reconfigured();
    // Displays came, went, moved or changed mode. The space panels keep free
    // changing alone is a reconfiguration but not this.
    void arrangementChanged();
};

} // namespace tw
