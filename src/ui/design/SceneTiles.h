#pragma once

#include "model/DeskScene.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QQmlParserStatus>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tw {

// One window of a Scene map.
struct MapTile {
    QString id; // bundle id, "#", slot index
    QString bundleID;
    QRectF unit; // fractions of the display's visible area, top-left origin

    bool operator==(const MapTile &o) const {
        return id == o.id && bundleID == o.bundleID && unit.x() == o.unit.x() && unit.y() == o.unit.y() &&
               unit.width() == o.unit.width() && unit.height() == o.unit.height();
    }
};

// The tiles of a Scene on one display, back to front. `display` none means
// the first connected display; a Scene with no saved windows for the current
// display set shows preview tiles on the first display only.
QList<MapTile> sceneTiles(const DeskScene &scene, const QList<Display> &displays,
                          const std::optional<Display> &display = std::nullopt);

// A Scene as a QML host passes it: a DeskScene, or its JSON as an object.
std::optional<DeskScene> sceneFromVariant(const QVariant &value);

// The tiles of one Scene for a map view, keyed by tile id so that a tile
// present before and after a change keeps its row (and its view).
class MapTileModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant scene READ scene WRITE setScene NOTIFY sceneChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY sceneChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { TileIdRole = Qt::UserRole + 1, BundleIdRole, UnitRole, FrontRole, SpotRole };

    explicit MapTileModel(QObject *parent = nullptr);

    QVariant scene() const { return scene_; }
    void setScene(const QVariant &scene);
    QColor colour() const { return colour_; }
    const QList<MapTile> &tiles() const { return tiles_; }
    // Used directly by C++ hosts and tests; QML hosts set `scene`.
    void setTiles(const QList<MapTile> &tiles);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sceneChanged();
    void countChanged();

private:
    void rebuild();

    QVariant scene_;
    QColor colour_;
    QList<MapTile> tiles_;
    bool complete_ = false;
};

} // namespace tw
