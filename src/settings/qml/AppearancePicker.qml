import QtQuick
import Tidewell.Design

// Same as the desk, light or dark: three window pictures, the chosen one
// ringed in the accent colour.
Row {
    id: root

    property string value: "system"
    signal picked(string value)

    readonly property var options: [
        { "value": "system", "title": qsTr("Same as the desk") },
        { "value": "light", "title": qsTr("Light") },
        { "value": "dark", "title": qsTr("Dark") }
    ]
    spacing: 12
    width: parent ? parent.width : 400

    Repeater {
        model: root.options
        delegate: PressDown {
            id: option
            required property var modelData
            readonly property bool selected: root.value === modelData.value
            objectName: "appearance-" + modelData.value
            width: (root.width - 2 * root.spacing) / 3
            onClicked: root.picked(modelData.value)
            Accessible.name: qsTr("Appearance: %1").arg(modelData.title)
            Accessible.selected: selected

            contentItem: Column {
                spacing: 6
                Item {
                    width: option.width
                    height: 58
                    Rectangle {
                        objectName: "ring"
                        anchors.fill: parent
                        radius: 11
                        color: "transparent"
                        border.width: 2
                        border.color: "#0A84FF"
                        visible: option.selected
                    }
                    Item {
                        anchors.fill: parent
                        anchors.margins: 3
                        Row {
                            anchors.fill: parent
                            WindowSwatch {
                                visible: option.modelData.value !== "dark"
                                width: option.modelData.value === "system" ? parent.width / 2 : parent.width
                                height: parent.height
                                body: Qt.rgba(0.95, 0.95, 0.95, 1)
                                bar: Qt.rgba(0.8, 0.8, 0.8, 1)
                                leftRounded: true
                                rightRounded: option.modelData.value !== "system"
                            }
                            WindowSwatch {
                                visible: option.modelData.value !== "light"
                                width: option.modelData.value === "system" ? parent.width / 2 : parent.width
                                height: parent.height
                                body: Qt.rgba(0.16, 0.16, 0.16, 1)
                                bar: Qt.rgba(0.32, 0.32, 0.32, 1)
                                leftRounded: option.modelData.value !== "system"
                                rightRounded: true
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: "transparent"
                            border.width: 0.75
                            border.color: Design.withAlpha(Design.primary, 0.12)
                        }
                    }
                }
                Text {
                    width: option.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: option.modelData.title
                    font.pointSize: Design.fontPoints(11.5)
                    font.weight: option.selected ? Font.DemiBold : Font.Normal
                    color: Design.primary
                }
            }
        }
    }

    // One half (or the whole) of a swatch: a window body with its title bar.
    component WindowSwatch: Item {
        property color body
        property color bar
        property bool leftRounded
        property bool rightRounded
        clip: true
        Rectangle {
            x: parent.leftRounded ? 0 : -10
            width: parent.width + (parent.leftRounded ? 0 : 10) + (parent.rightRounded ? 0 : 10)
            height: parent.height
            radius: 8
            color: parent.body
            clip: true
            Rectangle {
                width: parent.width
                height: 10
                color: parent.parent.bar
                radius: 8
                Rectangle { y: 4; width: parent.width; height: 6; color: parent.color }
            }
        }
    }
}
