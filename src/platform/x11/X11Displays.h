#pragma once

#include "X11Connection.h"
#include "X11Properties.h"
#include "platform/Displays.h"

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
    QUrl desktopPicture(const Screen &screen) override;

private:
    void changed(bool arrangement);
    QList<Screen> read();

    Connection &conn_;
    bool pending_ = false;
    // What the server said last; every change that could move a display drops it.
    std::optional<QList<Screen>> known_;
    bool arrangement_ = false;
};

} // namespace tw::x11
