import QtQuick
import Tidewell.Design

// Five columns on a strip that slides one column to the left per step and
// jumps back after three.
Item {
    id: root

    property color colour: "#EC4899"
    property int step: 0
    readonly property real c: 0.36 * width
    readonly property real g: 0.05 * width
    readonly property int f: step % 3

    clip: true
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Design.withAlpha(Design.primary, 0.06)
    }
    Repeater {
        model: 5
        Rectangle {
            required property int index
            x: (root.c + root.g) * (index - root.f) + root.g
            y: root.g
            width: root.c
            height: root.height - 2 * root.g
            radius: 5
            color: Design.withAlpha(root.colour, index === root.f ? 0.85 : 0.5)
            border.width: 0.75
            border.color: Qt.rgba(1, 1, 1, 0.35)
            Behavior on x {
                enabled: !Design.reduceMotion
                GentleSpring {}
            }
        }
    }
}
