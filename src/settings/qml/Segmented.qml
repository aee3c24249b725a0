import QtQuick
import Tidewell.Design

// A segmented picker: the options side by side in one capsule, the chosen one raised.
Rectangle {
    id: root

    property var options: []
    property var value
    // Segments share the picker's whole width instead of hugging their labels.
    property bool fill: false
    signal picked(var value)

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: 26
    radius: 7
    color: Design.withAlpha(Design.primary, 0.07)

    Row {
        id: segments
        x: 2
        y: 2
        Repeater {
            model: root.options
            delegate: PressDown {
                id: segment
                required property var modelData
                readonly property bool selected: root.value === modelData.value
                objectName: "segment-" + String(modelData.value)
                onClicked: root.picked(modelData.value)
                Accessible.name: modelData.title
                Accessible.selected: selected
                contentItem: Rectangle {
                    implicitWidth: root.fill ? (root.width - 4) / Math.max(1, root.options.length)
                                             : label.implicitWidth + 28
                    implicitHeight: 22
                    radius: 5
                    color: segment.selected ? (Design.dark ? Qt.rgba(1, 1, 1, 0.2) : "white") : "transparent"
                    border.width: segment.selected && !Design.dark ? 0.5 : 0
                    border.color: Qt.rgba(0, 0, 0, 0.12)
                    Text {
                        id: label
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: segment.modelData.title
                        font.pixelSize: 12
                        font.weight: segment.selected ? Font.Medium : Font.Normal
                        color: Design.primary
                    }
                }
            }
        }
    }
}
