import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A segmented picker by index: `current` is raised (-1: none), a click
// answers picked(index).
Rectangle {
    id: root

    property var labels: []
    property int current: -1
    signal picked(int index)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 24
    radius: 7
    color: Design.withAlpha(Design.primary, 0.07)
    opacity: enabled ? 1 : 0.55

    Row {
        id: row
        x: 2
        y: 2
        Repeater {
            model: root.labels
            delegate: T.AbstractButton {
                id: segment
                required property string modelData
                required property int index
                readonly property bool selected: root.current === index
                objectName: "segment" + index
                implicitWidth: label.implicitWidth + 22
                implicitHeight: 20
                Accessible.name: modelData
                Accessible.selected: selected
                onClicked: root.picked(index)
                background: Rectangle {
                    radius: 5
                    color: segment.selected ? (Design.dark ? Qt.rgba(1, 1, 1, 0.2) : "white") : "transparent"
                    border.width: segment.selected && !Design.dark ? 0.5 : 0
                    border.color: Qt.rgba(0, 0, 0, 0.12)
                }
                contentItem: Text {
                    id: label
                    textFormat: Text.PlainText
                    text: segment.modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    font.weight: segment.selected ? Font.Medium : Font.Normal
                    color: Design.primary
                }
            }
        }
    }
}
