import QtQuick

// Where the dragged window will snap: a soft white tile under the window.
Item {
    Accessible.ignored: true

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.18)
        border.color: Qt.rgba(1, 1, 1, 0.5)
        border.width: 1
    }
}
