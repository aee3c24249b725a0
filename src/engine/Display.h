#pragma once

#include <QRectF>
#include <QString>

namespace tw {

// One connected display as the window engine reports it (the model calls it
// DeskScene::Display). Never stored.
struct Display {
    QString uuid;   // the display key
    QRectF visible; // usable area without panels and docks, global top-left coordinates
    bool builtIn = false;

    friend bool operator==(const Display &, const Display &) = default;
};

} // namespace tw
