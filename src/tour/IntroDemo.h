#pragma once

#include "engine/Display.h"
#include "model/DeskScene.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace tw {

// A window of a picture Scene: its application and place in fractions of the
// display's visible area.
struct DemoWindow {
    QString app;
    QRectF unit;
};

struct DemoSceneRecipe {
    QString name;
    QString colour;
    QList<DemoWindow> windows;
};

// Work, Study and Personal.
const QList<DemoSceneRecipe> &introDemoRecipes();

// A throw-away Scene laid out on the first display listed, under the key of
// every display listed; no layout when none is. A new id every call.
DeskScene introDemoScene(const QString &name, const QString &colour, const QList<DemoWindow> &windows,
                         const QList<Display> &displays);
QList<DeskScene> introDemoScenes(const QList<Display> &displays);

} // namespace tw
