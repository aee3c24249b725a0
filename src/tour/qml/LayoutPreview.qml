import QtQuick
import Tidewell.Design

// How the tiler would lay out `count` windows of one kind, on a screen of the
// preview's proportions; windows past the tiles stack on the last one.
Item {
    id: root

    required property QtObject tour
    property string kind: "grid"
    property int count: 4
    property real gap: 10
    // The most windows with a tile of their own; 0 means no limit.
    property int limit: 0
    property color colour: "#3B82F6"
    readonly property var frames: tour ? tour.previewFrames(kind, count, gap, limit, width, height) : []

    Accessible.role: Accessible.Graphic
    Accessible.name: tour ? tour.previewLabel(kind, count) : ""

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Design.withAlpha(Design.primary, 0.06)
    }
    Repeater {
        model: root.count
        delegate: Rectangle {
            required property int index
            readonly property rect frame: root.frames[index] || Qt.rect(0, 0, 0, 0)
            objectName: "window-" + index
            x: frame.x
            y: frame.y
            width: frame.width
            height: frame.height
            // A thin window (the panel's 38-point rows) stays a window, not a pill.
            radius: Math.min(5, Math.min(width, height) / 4)
            color: Design.withAlpha(root.colour, index === 0 ? 0.85 : 0.5)
            border.width: 0.75
            border.color: Qt.rgba(1, 1, 1, 0.35)
            Behavior on x { enabled: !Design.reduceMotion; QuickSpring {} }
            Behavior on y { enabled: !Design.reduceMotion; QuickSpring {} }
            Behavior on width { enabled: !Design.reduceMotion; QuickSpring {} }
            Behavior on height { enabled: !Design.reduceMotion; QuickSpring {} }
        }
    }
}
