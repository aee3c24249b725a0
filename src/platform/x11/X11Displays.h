#pragma once

#include "X11Connection.h"
#include "platform/Displays.h"

#include <optional>

namespace tw::x11 {

// Space a dock keeps free along the root window's edges (_NET_WM_STRUT_PARTIAL).
struct Strut {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
    // From the property's 12 (partial) or 4 (plain, spanning the whole edge) values.
    static std::optional<Strut> fromValues(const std::vector<quint32> &v, const QSize &root);
};

// A monitor's rectangle without the struts that touch it, all in root
// coordinates. The work area counts only when it is the one monitor, as the
// work area is a single rectangle over all of them.
QRect visibleFrame(const QRect &monitor, std::optional<QRect> workArea, const QList<Strut> &struts, const QSize &root);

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

private:
    void changed();

    Connection &conn_;
    bool pending_ = false;
};

} // namespace tw::x11
