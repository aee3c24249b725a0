#pragma once

#include "tiling/TileKind.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace tw {

// A picture of how the tiler lays out `count` windows of one kind: frames on
// an imaginary screen 1440 points wide with the preview's proportions, one per
// window, windows beyond the tiles stacked down and to the right on the last
// tile. `scale` turns the screen's points into the preview's.
struct LayoutPreviewPicture {
    double scale = 0;
    QList<QRectF> frames;
};

inline constexpr double previewScreenWidth = 1440;
inline constexpr double previewMainShare = 0.6;
inline constexpr double previewStackStep = 24;

// `limit` 0 or less gives every window a tile up to the kind's cap.
LayoutPreviewPicture layoutPreview(TileKind kind, int count, double gap, int limit, const QSizeF &size);
// The kind's name as shown beside a preview.
QString tileKindName(TileKind kind);

} // namespace tw
