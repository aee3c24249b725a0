import QtQuick
import Tidewell.Design

// The Scenes' maps side by side; the first stands out, and the order turns
// every beat. Each map stays the same item and glides to its new place.
Item {
    id: root

    property var scenes: []
    property int beat: 0
    readonly property real spacing: 6
    readonly property int count: scenes.length
    readonly property real mapWidth: count > 0 ? (width - spacing * (count - 1)) / count : 0

    Accessible.ignored: true

    Repeater {
        model: root.scenes
        SceneMap {
            required property var modelData
            required property int index
            readonly property int place: root.beat % 2 === 0 ? index : root.count - 1 - index
            x: place * (root.mapWidth + root.spacing)
            width: root.mapWidth
            height: Math.min(root.height, width * 0.64)
            y: (root.height - height) / 2
            scene: modelData.scene
            scale: place === 0 ? 1 : 0.86
            opacity: place === 0 ? 1 : 0.6
            Behavior on x { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on scale { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on opacity { enabled: !Design.reduceMotion; NumberAnimation { duration: Design.gentleMillis } }
        }
    }
}
