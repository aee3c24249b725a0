#pragma once

#include "platform/Tray.h"

namespace tw::sim {

// The tray of the simulated desk: keeps what it was given; a test clicks it.
class SimTray : public Tray {
    Q_OBJECT
public:
    using Tray::Tray;

    bool available() const override { return hasTray; }
    void setIcon(const QImage &image) override {
        icon = image;
        ++iconChanges;
    }
    void setLabel(const QString &text) override { label = text; }
    void setVisible(bool on) override { visible = on; }
    std::optional<QRect> iconGeometry() const override { return geometry; }

    void click() { emit activated(); }

    bool hasTray = true;
    QImage icon;
    int iconChanges = 0;
    QString label;
    bool visible = false;
    std::optional<QRect> geometry;
};

} // namespace tw::sim
