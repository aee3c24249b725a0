import QtQuick

// Where the dragged window will snap: a soft white tile under the window.
// Without a compositor nothing is see-through: `shape` keeps only its
// outline, so what lies under it stays in sight.
Item {
    id: root

    property bool composited: true
    readonly property var shape: composited ? [] : [
        { x: 4, y: 4, width: Math.max(1, width - 8), height: 3 },
        { x: 4, y: Math.max(4, height - 7), width: Math.max(1, width - 8), height: 3 },
        { x: 4, y: 4, width: 3, height: Math.max(1, height - 8) },
        { x: Math.max(4, width - 7), y: 4, width: 3, height: Math.max(1, height - 8) }]

    Accessible.ignored: true

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        anchors.margins: 4
        radius: root.composited ? 10 : 0
        color: Qt.rgba(1, 1, 1, 0.18)
        border.color: root.composited ? Qt.rgba(1, 1, 1, 0.5) : "white"
        border.width: root.composited ? 1 : 3
    }
}
