import QtQuick
import Tidewell.Design

// The arrival card after a switch: the Scene's map, its name and its note,
// dropping in from above on a spring. Without a compositor it stands still
// and opaque, without its shadow, and `shape` names the card alone.
Item {
    id: root

    property var scene: null
    property string name
    property string colour
    property string note
    property bool shown: Design.reduceMotion || !composited
    property bool fadeIn: false
    property bool leaving: false
    property bool composited: true
    readonly property bool moves: composited && !Design.reduceMotion
    readonly property var shape: composited ? [] : [{ x: card.x, y: 12, width: card.width, height: card.height, radius: 18 }]

    readonly property color tint: Design.colourFromHex(colour)

    implicitWidth: card.width + 56
    implicitHeight: card.height + 42
    opacity: leaving && composited ? 0 : 1
    Behavior on opacity { enabled: root.moves; NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    Component.onCompleted: shown = true
    Accessible.role: Accessible.StaticText
    Accessible.name: name + (note !== "" ? ", " + note : "")

    Item {
        id: card
        x: 28
        y: 12 + (root.shown ? 0 : -16)
        width: row.implicitWidth + 30
        height: row.implicitHeight + 20
        scale: root.shown ? 1 : 0.88
        opacity: root.shown ? 1 : 0
        transformOrigin: Item.Top
        Behavior on y { enabled: root.moves; GentleSpring {} }
        Behavior on scale { enabled: root.moves; GentleSpring {} }
        Behavior on opacity { enabled: root.moves; GentleSpring {} }

        SoftShadow {
            visible: root.composited
            x: -16
            y: -16 + 6
            width: parent.width + 32
            height: parent.height + 32
            blur: 16
            cornerRadius: 18
            colour: Design.withAlpha(root.tint, 0.35)
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Design.withAlpha(Design.noticeBackground, root.composited ? 0.96 : 1)
            border.width: 1
            border.color: Design.withAlpha(root.tint, 0.55)
        }

        Row {
            id: row
            x: 10
            y: 10
            spacing: 12

            SceneMap {
                anchors.verticalCenter: parent.verticalCenter
                width: 66
                height: 42
                scene: root.scene
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    textFormat: Text.PlainText
                    text: root.name
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Design.primary
                }
                Text {
                    visible: root.note !== ""
                    width: Math.min(implicitWidth, 380)
                    textFormat: Text.PlainText
                    text: root.note
                    font.pixelSize: 13
                    color: Design.secondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
