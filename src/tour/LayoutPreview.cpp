/*
 * Works out where a tile kind would put a number of windows, for a small picture of it.
 * layoutPreview takes the tiles from the tiler's tileFrames and gives each window a frame, in
 * window order. Frames stay in the imaginary screen's points; the caller multiplies them by scale.
 */
#include "tour/LayoutPreview.h"

#include "tiling/TileGeometry.h"

#include <algorithm>

namespace tw {

namespace {

int tileCap(TileKind kind) {
    if (kind == TileKind::threeColumns) return 3;
    if (kind == TileKind::fourColumns) return 4;
    return 6;
}

} // namespace

LayoutPreviewPicture layoutPreview(TileKind kind, int count, double gap, int limit, const QSizeF &size) {
    LayoutPreviewPicture picture;
    picture.scale = size.width() / previewScreenWidth;
    if (count <= 0) return picture;
    // A preview of 288 by 180 gives scale 0.2 and a screen 900 high. The lower bound of 0.01 keeps
    // a zero width from dividing by zero.
    const QRectF screen(0, 0, previewScreenWidth, size.height() / std::max(picture.scale, 0.01));
    int tiles = std::min(count, tileCap(kind));
    if (limit > 0) tiles = std::min(tiles, limit);
    const QList<QRectF> frames = tileFrames(tiles, kind, {}, screen, gap, previewMainShare);
    if (frames.isEmpty()) return picture;
    for (int j = 0; j < count; ++j) {
        const int k = std::min<int>(j, int(frames.size()) - 1);
        const QRectF tile = frames[k];
        // With 6 tiles and 8 windows, windows 0 to 5 have depth 0 or less and keep their own tile;
        // windows 6 and 7 get depths 1 and 2, so 24 and 48 points in on a large enough tile. Only
        // the top left corner moves.
        const int depth = j - (int(frames.size()) - 1);
        if (depth <= 0) {
            picture.frames << tile;
            continue;
        }
        // Each deeper window a step further in, never past a third of the tile.
        const double d = std::min({tile.width() / 3, tile.height() / 3, depth * previewStackStep});
        picture.frames << tile.adjusted(d, d, 0, 0);
    }
    return picture;
}

QString tileKindName(TileKind kind) {
    switch (kind) {
    case TileKind::grid:
        return QStringLiteral("Grid");
    case TileKind::columns:
        return QStringLiteral("Columns");
    case TileKind::rows:
        return QStringLiteral("Rows");
    case TileKind::mainSide:
        return QStringLiteral("Main + side");
    case TileKind::mainTop:
        return QStringLiteral("Main on top");
    case TileKind::threeColumns:
        return QStringLiteral("Three columns");
    case TileKind::fourColumns:
        return QStringLiteral("Four columns");
    case TileKind::centreFocus:
        return QStringLiteral("Centre focus");
    }
    return {};
}

} // namespace tw
