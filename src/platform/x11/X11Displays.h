#pragma once

#include "X11Connection.h"
#include "X11Properties.h"
#include "platform/Displays.h"

#include <QHash>
#include <QRect>
#include <QUrl>

#include <optional>

namespace tw::x11 {

// A stable display key in the 8-4-4-4-12 upper-case form, made from the
// EDID or, without one, the monitor's name.
QString displayUuid(const QByteArray &key);

bool isBuiltInOutput(const QString &outputName);

// Displays from RandR monitors, primary first.
class Displays : public tw::Displays {
    Q_OBJECT
public:
    explicit Displays(Connection &connection, QObject *parent = nullptr);
    QList<Screen> screens() override;
    // The screen's part of the root's background pixmap (_XROOTPMAP_ID, which
    // desktop setters publish), written as a PNG to the user's cache folder.
    // Read and written off the main thread once per change of the pixmap:
    // until then the earlier picture (or none), and desktopPictureChanged
    // when the new one is ready.
    QUrl desktopPicture(const Screen &screen) override;

private:
    struct Picture {
        quint32 pixmap = 0;
        quint64 generation = 0;
        QRect rect;
        QUrl url;
        bool making = false;
    };
    void pictureMade(quint32 displayId, quint32 pixmap, quint64 generation, QRect rect, QUrl url);

    void changed(bool arrangement);
    QList<Screen> read();

    Connection &conn_;
    bool pending_ = false;
    // What the server said last; every change that could move a display drops it.
    std::optional<QList<Screen>> known_;
    bool arrangement_ = false;
    // Rises with every change of the root's picture properties (a setter may
    // draw into the same pixmap again).
    quint64 pictureGeneration_ = 0;
    QHash<quint32, Picture> pictures_;
};

} // namespace tw::x11
