#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace tw {

// Rectangles are in global coordinates, origin at the top left of the primary
// display, y growing downwards. QRectF's left/top/width/height are used as-is.
inline QString rectText(const QRectF &r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace tw
