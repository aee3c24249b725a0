import QtQuick
import Tidewell.Design

// A feature's looping picture: a few miniature windows that move, light up,
// fade or slide in time with a 1.8 s beat. Decoration only. It plays its
// round a few times, then rests on its first picture until another feature's
// demo or the window's next showing: a page left open draws nothing.
Item {
    id: root

    required property QtObject tour
    property string demo: "switching"
    property color colour: "#3B82F6"
    // The colour of what the stage sits on, for its rounded corners.
    property color pageColour: Design.windowBackground
    // The beat shown; the ticker's unless a host pins it.
    property int beat: ticker.beat
    readonly property var stage: tour ? tour.demoStage(demo, beat) : ({})
    readonly property var panes: stage.panes || []

    Accessible.ignored: true
    clip: true

    onDemoChanged: ticker.wake()

    Beat {
        id: ticker
        seconds: 1.8
        // Every demo's round is two or three beats.
        restAfter: 6
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Design.withAlpha(root.colour, 0.14)
    }

    // The second screen, for moving between displays and for monitor memory.
    Rectangle {
        objectName: "secondScreen"
        visible: (root.stage.screenOpacity || 0) > 0
        x: 0.44 * root.width
        y: 0.03 * root.height
        width: 0.54 * root.width
        height: 0.92 * root.height
        radius: 8
        color: "transparent"
        border.width: 1.5
        border.color: Design.withAlpha(Design.primary, root.stage.screenOpacity || 0)
        Behavior on border.color {
            enabled: !Design.reduceMotion
            ColorAnimation { duration: Design.gentleMillis }
        }
    }

    // One view per pane id, so a pane that stays glides and one that comes or
    // goes fades.
    Repeater {
        model: ["a", "b", "c", "d", "e"]
        delegate: Item {
            id: slot
            required property string modelData
            readonly property int order: root.panes.findIndex(p => p.id === modelData)
            readonly property var pane: order >= 0 ? root.panes[order] : null
            // Where a pane that left was last, so it fades out in place.
            property rect last: Qt.rect(0, 0, 0, 0)
            onPaneChanged: if (pane) last = pane.rect
            Component.onCompleted: if (pane) last = pane.rect

            objectName: "pane-" + modelData
            z: order
            x: last.x * root.width
            y: last.y * root.height
            width: last.width * root.width
            height: last.height * root.height
            opacity: pane ? (pane.dim ? 0.45 : 1) : 0
            visible: opacity > 0

            Behavior on x { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on y { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on width { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on height { enabled: !Design.reduceMotion; GentleSpring {} }
            Behavior on opacity {
                enabled: !Design.reduceMotion
                NumberAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
            }

            MiniWindow {
                anchors.fill: parent
                bundleID: slot.pane ? slot.pane.app : ""
                colour: root.colour
                front: slot.pane ? slot.pane.lit : false
                // Pushed back: a softened copy stands for the blur.
                layer.enabled: slot.pane ? slot.pane.dim : false
                layer.smooth: true
                layer.textureSize: Qt.size(Math.max(1, width / 3), Math.max(1, height / 3))
            }
            Rectangle {
                anchors.fill: parent
                visible: slot.pane ? slot.pane.lit : false
                radius: 6
                color: "transparent"
                border.width: 1.5
                border.color: root.colour
            }
        }
    }

    // The cheat sheet over the windows.
    Rectangle {
        objectName: "cheatCard"
        z: 10
        anchors.centerIn: parent
        width: 150
        height: cheatRows.implicitHeight + 24
        radius: 10
        color: Design.withAlpha(Design.windowBackground, 0.92)
        border.width: 0.75
        border.color: Design.withAlpha(Design.primary, 0.1)
        opacity: root.stage.cheatCard ? 1 : 0
        scale: root.stage.cheatCard ? 1 : 0.92
        visible: opacity > 0
        Behavior on opacity { enabled: !Design.reduceMotion; NumberAnimation { duration: Design.quickMillis } }
        Behavior on scale { enabled: !Design.reduceMotion; QuickSpring {} }
        Column {
            id: cheatRows
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 5
            Repeater {
                model: 4
                Item {
                    required property int index
                    width: cheatRows.width
                    height: 10
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 54 + 8 * parent.index
                        height: 5
                        radius: 2.5
                        color: Design.withAlpha(Design.primary, 0.28)
                    }
                    Rectangle {
                        anchors.right: parent.right
                        width: 24
                        height: 10
                        radius: 3
                        color: Design.withAlpha(Design.primary, 0.2)
                    }
                }
            }
        }
    }

    // The hover bar over the top of the active window.
    Rectangle {
        objectName: "hoverBar"
        z: 10
        x: 0.02 * root.width
        y: 8
        width: 0.47 * root.width
        height: chips.implicitHeight + 10
        radius: height / 2
        color: Design.withAlpha(Design.windowBackground, 0.92)
        border.width: 0.75
        border.color: Design.withAlpha(Design.primary, 0.1)
        opacity: root.stage.hoverBar ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { enabled: !Design.reduceMotion; NumberAnimation { duration: Design.quickMillis } }
        Row {
            id: chips
            anchors.centerIn: parent
            spacing: 5
            Repeater {
                model: ["Main", "Focus", "Float"]
                Rectangle {
                    required property string modelData
                    width: word.implicitWidth + 12
                    height: word.implicitHeight + 6
                    radius: height / 2
                    color: Design.withAlpha(Design.primary, 0.1)
                    Text {
                        id: word
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: parent.modelData
                        font.pixelSize: 9
                        font.weight: Font.Medium
                        color: Design.primary
                    }
                }
            }
        }
    }

    CornerMask {
        anchors.fill: parent
        z: 20
        radius: 12
        colour: root.pageColour
    }
}
