import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// Quick actions for the focused tiled window: its stack mates on top, then
// Main, Focus and Float (or Tile for a floated window). Without a compositor
// `shape` rounds the panel itself, so its corners show no black.
Item {
    id: root

    // { title, bundleID, self } per window stacked in the tile, in stack order.
    property var mates: []
    property bool floating: false
    property color accent: "#0A84FF"
    // makeMain(), focus(), toggleFloat(), pick(index).
    property QtObject actions
    property bool composited: true
    readonly property var shape: composited ? [] : [{ x: 0, y: 0, width: width, height: height, radius: box.radius }]

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    Rectangle {
        id: box
        anchors.fill: parent
        implicitWidth: column.implicitWidth + 14
        implicitHeight: column.implicitHeight + 14
        radius: 13
        color: Design.withAlpha(Design.windowBackground, root.composited ? 0.96 : 1)
        border.color: Design.withAlpha(Design.primary, 0.2)
        border.width: 1

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            spacing: 6

            RowLayout {
                objectName: "mates"
                visible: root.mates.length > 0
                Layout.alignment: Qt.AlignHCenter
                spacing: 4

                Repeater {
                    model: root.mates
                    SoftButton {
                        id: mate
                        required property var modelData
                        required property int index
                        tint: modelData.self ? root.accent : Design.primary
                        Accessible.name: label.text
                        onClicked: if (root.actions) root.actions.pick(index)
                        contentItem: Row {
                            spacing: 5
                            Image {
                                readonly property url icon: Design.appIconSource(mate.modelData.bundleID)
                                visible: icon.toString() !== ""
                                source: icon
                                width: 16
                                height: 16
                                sourceSize: Qt.size(32, 32)
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                id: label
                                textFormat: Text.PlainText
                                text: mate.modelData.title !== "" ? mate.modelData.title : "Window"
                                font.pixelSize: 11
                                color: mate.tint
                                elide: Text.ElideRight
                                width: Math.min(implicitWidth, 90)
                                maximumLineCount: 1
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }

            RowLayout {
                objectName: "actions"
                Layout.alignment: Qt.AlignHCenter
                spacing: 4

                Repeater {
                    // Fixed names, shown as written.
                    model: root.floating
                           ? [{ title: "Tile", symbol: "rectangle.3.group", act: "toggleFloat" }]
                           : [{ title: "Main", symbol: "rectangle.3.group", act: "makeMain" },
                              { title: "Focus", symbol: "viewfinder", act: "focus" },
                              { title: "Float", symbol: "macwindow.on.rectangle", act: "toggleFloat" }]
                    SoftButton {
                        id: action
                        required property var modelData
                        objectName: modelData.act
                        text: modelData.title
                        Accessible.name: modelData.title
                        onClicked: if (root.actions) root.actions[modelData.act]()
                        contentItem: Row {
                            spacing: 5
                            SymbolImage {
                                name: action.modelData.symbol
                                colour: Design.primary
                                pointSize: 13
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: action.text
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: Design.primary
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }
    }
}
