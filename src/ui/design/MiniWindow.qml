import QtQuick
import Tidewell.Design

// One window of a Scene map: a title bar in the Scene colour, a tinted body
// and the application's icon at `spot`.
Item {
    id: root

    property string bundleID
    property color colour: "#6B7280"
    property bool front: false
    // Fractions of the body's width and height.
    property point spot: Qt.point(0.5, 0.5)

    readonly property real m: Math.min(width, height)
    readonly property real barHeight: Math.max(Math.min(0.13 * height, 12), 3)
    readonly property real corner: Math.min(0.1 * m, 7)
    readonly property real iconSize: Math.min(0.5 * m, 40)
    readonly property url iconSource: iconSize >= 10 ? Design.appIconSource(bundleID) : ""

    SoftShadow {
        readonly property real blurRadius: root.front ? 3 : 1.5
        x: -blurRadius
        y: -blurRadius + 1
        width: root.width + 2 * blurRadius
        height: root.height + 2 * blurRadius
        blur: blurRadius
        cornerRadius: root.corner
        colour: Qt.rgba(0, 0, 0, root.front ? 0.30 : 0.18)
    }

    Rectangle {
        id: body
        objectName: "body"
        anchors.fill: parent
        radius: root.corner
        color: Qt.tint(Design.windowBackground, Design.withAlpha(root.colour, root.front ? 0.10 : 0.04))
    }
    Rectangle {
        objectName: "titleBar"
        width: root.width
        height: Math.min(root.barHeight + root.corner, root.height)
        radius: root.corner
        color: root.colour
    }
    // Squares off the title bar's lower edge.
    Rectangle {
        y: Math.min(root.barHeight, root.height)
        width: root.width
        // One point past the bar's rounded edge so no antialiased seam shows.
        height: Math.max(0, Math.min(root.corner + 1, root.height - root.barHeight))
        color: body.color
    }

    Row {
        objectName: "dots"
        visible: root.barHeight >= 9
        x: 0.4 * root.barHeight
        y: (root.barHeight - 0.32 * root.barHeight) / 2
        spacing: 0.22 * root.barHeight
        Repeater {
            model: 3
            Rectangle {
                width: 0.32 * root.barHeight
                height: width
                radius: width / 2
                color: Qt.rgba(1, 1, 1, 0.75)
            }
        }
    }

    Item {
        x: 0
        y: root.barHeight
        width: root.width
        height: Math.max(0, root.height - root.barHeight)
        clip: true
        Image {
            objectName: "icon"
            visible: root.iconSource.toString() !== ""
            source: root.iconSource
            width: root.iconSize
            height: root.iconSize
            sourceSize: Qt.size(Math.ceil(root.iconSize * 2), Math.ceil(root.iconSize * 2))
            x: root.spot.x * parent.width - width / 2
            y: root.spot.y * parent.height - height / 2
            smooth: true
            mipmap: true
        }
    }
}
