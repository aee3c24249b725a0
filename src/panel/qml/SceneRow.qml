import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// One Scene of the Scenes page: badge, name, its map while hovered, its key.
PressDown {
    id: control

    required property var ui
    required property var scene
    readonly property bool hovering: hovered

    hoverEnabled: true
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1, %2").arg(scene.name).arg(scene.summary)
    ToolTipArea { text: qsTr("Switch to %1").arg(control.scene.name) }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 9
            color: Design.dark ? Design.withAlpha(Design.primary, 0.07) : "#EFE9E1"
            opacity: control.hovering ? 1 : 0
            Behavior on opacity { enabled: !Design.reduceMotion; NumberAnimation { duration: Design.hoverFadeMillis } }
        }
        FocusRing { anchors.fill: parent; target: control; radius: 9 }
    }
    contentItem: RowLayout {
        spacing: 8
        IconBadge {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            symbol: control.scene.icon
            colour: Design.colourFromHex(control.scene.colour)
            size: 30
        }
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            text: control.scene.name
            font.pixelSize: 13
            color: control.ui.ink
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        SceneMap {
            objectName: "rowMap"
            Layout.preferredWidth: 54
            Layout.preferredHeight: 34
            visible: opacity > 0
            scene: control.scene.scene
            opacity: control.hovering ? 1 : 0
            scale: control.hovering ? 1 : 0.9
            transformOrigin: Item.Right
            Behavior on opacity { enabled: !Design.reduceMotion; NumberAnimation { duration: Design.hoverFadeMillis } }
            Behavior on scale { enabled: !Design.reduceMotion; QuickSpring {} }
        }
        Keycap {
            visible: control.scene.shortcut !== ""
            text: control.scene.shortcut
        }
    }
    leftPadding: 6
    rightPadding: 6
}
