import QtQuick
import Tidewell.Design

// A Scene's saved windows over the desktop picture, in the Scene colour.
// Fills what the host offers; its proportions follow the height.
Item {
    id: root

    // A DeskScene (from C++) or the Scene's JSON object.
    property var scene: null
    property bool shown: Design.reduceMotion
    readonly property alias tileCount: tiles.count

    readonly property real margin: Math.max(0.022 * height, 1.5)
    readonly property real corner: Math.max(0.07 * height, 5)
    property color colour: tiles.colour
    Behavior on colour {
        enabled: !Design.reduceMotion
        ColorAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
    }

    clip: true
    Accessible.ignored: true
    Component.onCompleted: shown = true

    MapTileModel {
        id: tiles
        scene: root.scene
    }

    MapBackdrop {
        anchors.fill: parent
        colour: root.colour
        cornerRadius: root.corner
    }

    Item {
        id: area
        x: root.margin
        y: 0.07 * root.height
        width: root.width - 2 * root.margin
        height: 0.93 * root.height - root.margin
    }

    Repeater {
        model: tiles
        delegate: MiniWindow {
            id: tile
            required property int index
            required property string tileId
            required property rect unit
            required bundleID
            required front
            required spot

            // The unit rectangle as drawn: glides when the tiles change, but
            // not when the host resizes the map.
            property real unitX: unit.x
            property real unitY: unit.y
            property real unitWidth: unit.width
            property real unitHeight: unit.height
            Behavior on unitX { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on unitY { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on unitWidth { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on unitHeight { enabled: !Design.reduceMotion; GentleSpring {} }

            // Inset rectangle of the tile within the desktop area.
            readonly property real cellX: area.x + area.width * unitX + root.margin / 2
            readonly property real cellY: area.y + area.height * unitY + root.margin / 2
            readonly property real cellWidth: area.width * unitWidth - root.margin
            readonly property real cellHeight: area.height * unitHeight - root.margin
            property bool live: false

            objectName: "tile:" + tileId
            colour: root.colour
            x: cellX + (cellWidth - width) / 2
            y: cellY + (cellHeight - height) / 2
            width: Math.max(1, cellWidth)
            height: Math.max(1, cellHeight)
            z: index

            scale: root.shown && live ? 1 : (root.shown ? 0.6 : 0.72)
            opacity: root.shown && live ? 1 : 0
            Component.onCompleted: live = true

            // A tile on its way out has the index -1.
            readonly property int delay: 40 * Math.max(0, index)

            Behavior on scale {
                enabled: !Design.reduceMotion
                SequentialAnimation {
                    PauseAnimation { duration: tile.delay }
                    GentleSpring {}
                }
            }
            Behavior on opacity {
                enabled: !Design.reduceMotion
                SequentialAnimation {
                    PauseAnimation { duration: tile.delay }
                    GentleSpring {}
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.corner
        color: "transparent"
        border.width: 0.75
        border.color: Design.withAlpha(Design.primary, 0.14)
    }
}
