import QtQuick
import Tidewell.Design

// Two windows in the background and one in front that grows and glows
// while the others fade back (`dim`).
Item {
    id: root

    property color colour: "#8B5CF6"
    property bool dim: false
    readonly property real w: width
    readonly property real h: height

    clip: true
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Design.withAlpha(Design.primary, 0.06)
    }
    Repeater {
        model: [Qt.point(0.05, 0.12), Qt.point(0.59, 0.26)]
        Rectangle {
            required property point modelData
            x: modelData.x * root.w
            y: modelData.y * root.h
            width: 0.36 * root.w
            height: 0.62 * root.h
            radius: 5
            color: Design.withAlpha(Design.primary, root.dim ? 0.06 : 0.22)
            Behavior on color {
                enabled: !Design.reduceMotion
                ColorAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
            }
        }
    }
    SoftShadow {
        x: front.x - 6
        y: front.y - 6
        width: front.width + 12
        height: front.height + 12
        blur: 6
        cornerRadius: 5
        colour: Design.withAlpha(root.colour, root.dim ? 0.5 : 0)
    }
    Rectangle {
        id: front
        x: (root.dim ? 0.2 : 0.29) * root.w
        y: (root.dim ? 0.1 : 0.2) * root.h
        width: (root.dim ? 0.6 : 0.42) * root.w
        height: (root.dim ? 0.8 : 0.6) * root.h
        radius: 5
        color: Design.withAlpha(root.colour, 0.85)
        border.width: 0.75
        border.color: Qt.rgba(1, 1, 1, 0.35)
        Behavior on x { enabled: !Design.reduceMotion; GentleSpring {} }
        Behavior on y { enabled: !Design.reduceMotion; GentleSpring {} }
        Behavior on width { enabled: !Design.reduceMotion; GentleSpring {} }
        Behavior on height { enabled: !Design.reduceMotion; GentleSpring {} }
    }
}
