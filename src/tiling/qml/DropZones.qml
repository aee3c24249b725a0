import QtQuick

// The drop zones of one tiling area while Shift is held; the zone under the
// pointer is lit. The panel ignores the mouse, so there is no hover state.
Item {
    id: root

    // Rectangles in the panel's own coordinates, in slot order.
    property var zones: []
    // Index of the zone under the pointer; -1 for none.
    property int hot: -1
    property color accent: "#007AFF"

    Accessible.ignored: true

    Repeater {
        model: root.zones

        Rectangle {
            required property rect modelData
            required property int index

            objectName: "zone" + index
            // A little smaller than the zone, so neighbours show a gap.
            x: modelData.x + 4
            y: modelData.y + 4
            width: Math.max(0, modelData.width - 8)
            height: Math.max(0, modelData.height - 8)
            radius: 10
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, index === root.hot ? 0.35 : 0.08)
            border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.8)
            border.width: 2
        }
    }
}
