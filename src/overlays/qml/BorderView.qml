import QtQuick

// One window's border: a rounded line just outside the window's edge, full
// strength on the focused window and faint on the others; the glow style
// adds a soft halo outside the line.
Item {
    id: root

    property color colour: "#0A84FF"
    property real lineWidth: 3
    property real radius: 10
    property bool glow: false
    // How far the panel reaches past the window on every side.
    property real pad: lineWidth
    property bool active: true

    readonly property real lineInset: pad - lineWidth

    Accessible.ignored: true

    // The halo: rings fading outwards, drawn without shaders so any backend shows it.
    Repeater {
        model: root.glow ? 8 : 0
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * root.lineWidth / 4
            anchors.fill: parent
            anchors.margins: root.lineInset - spread
            radius: root.radius + root.lineWidth + spread
            color: "transparent"
            border.width: root.lineWidth / 4 + 0.5
            border.color: root.colour
            opacity: 0.55 * (1 - (index + 1) / 9)
        }
    }

    Rectangle {
        objectName: "line"
        anchors.fill: parent
        anchors.margins: root.lineInset
        radius: root.radius + root.lineWidth
        color: "transparent"
        border.width: root.lineWidth
        border.color: root.colour
        opacity: root.active ? 1.0 : 0.4
        antialiasing: true
    }
}
