#pragma once

#include "tour/FeatureTable.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QVariantMap>

namespace tw {

// One miniature window of a feature demo. `rect` is in fractions of the
// stage (top-left origin); values outside 0..1 lie off the stage.
struct DemoPane {
    QString id;
    QString app;
    QRectF rect;
    bool dim = false;
    bool lit = false;

    friend bool operator==(const DemoPane &, const DemoPane &) = default;
};

// What the demo draws at one beat: the panes back to front, and the extras.
struct DemoStage {
    QList<DemoPane> panes;
    // The second screen's outline opacity; 0 draws none.
    double screenOpacity = 0;
    bool cheatCard = false;
    bool hoverBar = false;

    QVariantMap toVariant() const;
};

// A demo loops every two beats, `strip` and `windows` every three. Pure.
QList<DemoPane> demoPanes(int beat, Feature::Demo demo);
DemoStage demoStage(int beat, Feature::Demo demo);

} // namespace tw
