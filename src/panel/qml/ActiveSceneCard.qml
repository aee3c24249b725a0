import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// The current Scene, large, in its colour, with Leave and Re-arrange.
Item {
    id: root

    required property var panel
    required property var ui
    required property var scene
    readonly property color colour: Design.colourFromHex(scene.colour)

    implicitHeight: column.implicitHeight + 20

    PanelCard {
        anchors.fill: parent
        radius: 14
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.width: 1.5
        border.color: root.colour
    }

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 8

        PressDown {
            objectName: "activeHeader"
            Layout.fillWidth: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Leave %1").arg(root.scene.name)
            Accessible.selected: true
            ToolTipArea { text: qsTr("Leave %1: windows stay where they are").arg(root.scene.name) }
            onClicked: root.panel.leave()
            contentItem: ColumnLayout {
                spacing: 6
                SceneMap {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 92
                    scene: root.scene.scene
                }
                RowLayout {
                    spacing: 7
                    IconBadge {
                        Layout.preferredWidth: 26
                        Layout.preferredHeight: 26
                        symbol: root.scene.icon
                        colour: root.colour
                        size: 26
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        text: root.scene.name
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: root.ui.ink
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Keycap {
                        objectName: "activeKey"
                        visible: root.scene.shortcut !== ""
                        text: root.scene.shortcut
                    }
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.scene.summary
                    font.pixelSize: 11
                    color: root.ui.inkSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        RowLayout {
            spacing: 6
            SymbolButton {
                objectName: "leave"
                text: qsTr("Leave")
                symbol: "xmark"
                tint: root.ui.ink
                help: qsTr("Windows stay where they are. Undo brings the Scene back.")
                Accessible.name: qsTr("Leave %1").arg(root.scene.name)
                onClicked: root.panel.leave()
            }
            SymbolButton {
                objectName: "rearrange"
                text: qsTr("Re-arrange")
                symbol: "arrow.triangle.2.circlepath"
                tint: root.ui.ink
                help: qsTr("Put this Scene's windows back in their places")
                Accessible.name: qsTr("Re-arrange %1").arg(root.scene.name)
                onClicked: root.panel.rearrange()
            }
            Item { Layout.fillWidth: true }
        }
    }
}
