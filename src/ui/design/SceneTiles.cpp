/*
 * Turns a scene into the tiles of a small desktop map and offers them to QML as a list model.
 * sceneTiles picks the saved window slots that belong to one display, or falls back to preview
 * rectangles for the scene's apps. MapTileModel holds the scene as a variant, parses it when it
 * rebuilds and takes the displays from the engine's DesignContext. New tiles are merged into the
 * old rows by id, so views see moves and inserts rather than a reset.
 */
#include "ui/design/SceneTiles.h"

#include "model/Capture.h"
#include "ui/design/Colour.h"
#include "ui/design/DesignContext.h"

#include <QJsonObject>
#include <QQmlEngine>

#include <algorithm>

namespace tw {

// Without a display the map stands for the first connected one. With one, the result may be empty,
// as previews are then limited to the first display.
QList<MapTile> sceneTiles(const DeskScene &scene, const QList<Display> &displays,
                          const std::optional<Display> &display) {
    // A strip ignores its saved slots and so goes on to the preview branch.
    const QList<WindowSlot> saved = scene.layout == DeskScene::LayoutKind::strip
                                        ? QList<WindowSlot>{}
                                        : slotsForCurrentDisplays(scene.layouts, displays);
    std::optional<QString> target;
    if (display)
        target = display->uuid;
    else if (!displays.isEmpty())
        target = displays.first().uuid;

    QList<WindowSlot> kept;
    for (const WindowSlot &slot : saved) {
        const std::optional<Display> home = displayForSlot(slot, displays);
        // A slot is kept when its home is the target display. A slot with no home is kept only
        // when there is no target either, which is the case when no displays are known.
        if (home ? (target && home->uuid == *target) : !target) kept.append(slot);
    }
    if (!kept.isEmpty()) {
        // Largest area first, so a 0.5 by 1 tile comes before a 0.5 by 0.5 one. Equal areas keep
        // their saved order.
        std::stable_sort(kept.begin(), kept.end(), [](const WindowSlot &a, const WindowSlot &b) {
            return a.unitFrame.width() * a.unitFrame.height() > b.unitFrame.width() * b.unitFrame.height();
        });
        QList<MapTile> tiles;
        // The index in the id tells several windows of one app apart.
        for (const WindowSlot &slot : kept)
            tiles.append(
                {slot.bundleID + QLatin1Char('#') + QString::number(slot.index), slot.bundleID, slot.unitFrame});
        return tiles;
    }
    if (display) {
        // Once slots are saved anywhere, a display that has none of them shows an empty map, not a
        // preview.
        if (!saved.isEmpty()) return {};
        if (displays.isEmpty() || display->uuid != displays.first().uuid) return {};
    }
    const QList<QRectF> rects = previewRects(int(scene.apps.size()), scene.layout);
    QList<MapTile> tiles;
    // Stops at the shorter list. The "#0" ending gives a preview tile the same id as a saved slot
    // with index 0, so the model can keep its row when one replaces the other.
    for (qsizetype i = 0; i < std::min(rects.size(), scene.apps.size()); ++i)
        tiles.append({scene.apps[i] + QStringLiteral("#0"), scene.apps[i], rects[i]});
    return tiles;
}

std::optional<DeskScene> sceneFromVariant(const QVariant &value) {
    if (value.metaType() == QMetaType::fromType<DeskScene>()) return value.value<DeskScene>();
    QJsonObject json;
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        json = value.toJsonObject();
    else if (value.canConvert<QVariantMap>())
        json = QJsonObject::fromVariantMap(value.toMap());
    else
        return std::nullopt;
    // Whatever the parser throws ends here as "no scene", since exceptions must not escape into
    // Qt's event handling.
    try {
        return sceneFromJson(json);
    } catch (...) {
        return std::nullopt;
    }
}

MapTileModel::MapTileModel(QObject *parent) : QAbstractListModel(parent), colour_(colourFromHex(QString())) {}

void MapTileModel::setScene(const QVariant &scene) {
    scene_ = scene;
    const auto parsed = sceneFromVariant(scene);
    colour_ = colourFromHex(parsed ? parsed->colour : QString());
    // Until QML has set all initial properties only the scene and colour are stored;
    // componentComplete then builds the tiles once.
    if (complete_) rebuild();
    emit sceneChanged();
}

void MapTileModel::componentComplete() {
    complete_ = true;
    rebuild();
}

void MapTileModel::rebuild() {
    const auto parsed = sceneFromVariant(scene_);
    if (!parsed) {
        setTiles({});
        return;
    }
    DesignContext *context = DesignContext::forEngine(qmlEngine(this));
    // An engine with no context, or one whose displays function is unset, counts as having no
    // displays.
    const QList<Display> displays = context && context->displays ? context->displays() : QList<Display>{};
    setTiles(sceneTiles(*parsed, displays));
}

// Edits the rows in place so that delegates survive. From A, B, C to C, A, D: B is removed, C
// moves from row 2 to 0, A already fits at row 1 and D is inserted at row 2. Ids have to be unique
// within a list, as rows are matched by id alone.
void MapTileModel::setTiles(const QList<MapTile> &next) {
    if (next == tiles_) return;
    const int before = int(tiles_.size());
    auto idsOf = [](const QList<MapTile> &list) {
        QStringList ids;
        for (const MapTile &t : list)
            ids.append(t.id);
        return ids;
    };
    const QStringList nextIds = idsOf(next);
    // Drop tiles whose id is gone.
    for (int row = int(tiles_.size()) - 1; row >= 0; --row) {
        // Going from the last row up, a removal does not shift the rows still to be checked.
        if (nextIds.contains(tiles_[row].id)) continue;
        beginRemoveRows({}, row, row);
        tiles_.removeAt(row);
        endRemoveRows();
    }
    // Walk the new order: move tiles that stay, insert the new ones.
    for (int row = 0; row < int(next.size()); ++row) {
        const QString &id = next[row].id;
        int found = -1;
        // Rows before this one are already final, so the search starts here.
        for (int j = row; j < int(tiles_.size()); ++j)
            if (tiles_[j].id == id) {
                found = j;
                break;
            }
        if (found < 0) {
            beginInsertRows({}, row, row);
            tiles_.insert(row, next[row]);
            endInsertRows();
            continue;
        }
        if (found != row) {
            // Moves only go upwards, so the destination is simply the row; Qt would want one more
            // for a move down.
            beginMoveRows({}, found, found, {}, row);
            tiles_.move(found, row);
            endMoveRows();
        }
        tiles_[row] = next[row];
    }
    // Rectangles, front flag and icon spots may change for any row.
    if (!tiles_.isEmpty()) emit dataChanged(index(0), index(int(tiles_.size()) - 1));
    if (before != int(tiles_.size())) emit countChanged();
}

int MapTileModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(tiles_.size()); }

QVariant MapTileModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(tiles_.size())) return {};
    const MapTile &tile = tiles_[index.row()];
    switch (role) {
    case TileIdRole:
        return tile.id;
    case BundleIdRole:
        return tile.bundleID;
    case UnitRole:
        return tile.unit;
    case FrontRole:
        // Front depends on position alone, so a move can change it without the tile itself
        // changing.
        return index.row() == 0;
    case SpotRole: {
        // The spot is worked out from all rectangles, so one tile's change can affect another's;
        // hence setTiles reports every row as changed.
        QList<QRectF> units;
        for (const MapTile &t : tiles_)
            units.append(t.unit);
        return uncoveredPoint(index.row(), units);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> MapTileModel::roleNames() const {
    return {{TileIdRole, "tileId"},
            {BundleIdRole, "bundleID"},
            {UnitRole, "unit"},
            {FrontRole, "front"},
            {SpotRole, "spot"}};
}

} // namespace tw
