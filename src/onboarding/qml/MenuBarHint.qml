import QtQuick
import Tidewell.Design

// The bubble that points at the tray icon: an orange note with an arrow
// whose tip sits at tipX (pointing up, or down when the bubble stands above).
// Without a compositor `shape` names the bubble and its arrow alone.
Item {
    id: root

    property real tipX: 135
    property bool below: true
    property bool composited: true
    readonly property var shape: composited ? [] : [
        { x: bubble.x, y: bubble.y, width: bubble.width, height: bubble.height, radius: bubble.radius },
        { points: root.below ? [Qt.point(arrow.tip, 0), Qt.point(arrow.base + 16, 9), Qt.point(arrow.base, 9)]
                             : [Qt.point(arrow.base, arrow.y - 1), Qt.point(arrow.base + 16, arrow.y - 1),
                                Qt.point(arrow.tip, root.height)] }]

    width: 270
    height: 74
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + " " + detail.text

    // The tip is always at tipX; near the bubble's ends the base stays on
    // its straight edge and the arrow leans.
    Canvas {
        id: arrow
        objectName: "arrow"
        readonly property real tip: Math.max(1, Math.min(root.width - 1, root.tipX))
        readonly property real base: Math.max(bubble.x + bubble.radius, Math.min(bubble.x + bubble.width - bubble.radius - 16, tip - 8))
        width: root.width
        height: 8
        y: root.below ? 0 : root.height - 8
        onTipChanged: requestPaint()
        onPaint: {
            const g = getContext("2d");
            g.reset();
            g.fillStyle = "#D9663A";
            g.beginPath();
            if (root.below) {
                g.moveTo(tip, 0);
                g.lineTo(base + 16, height);
                g.lineTo(base, height);
            } else {
                g.moveTo(base, 0);
                g.lineTo(base + 16, 0);
                g.lineTo(tip, height);
            }
            g.closePath();
            g.fill();
        }
    }
    Rectangle {
        id: bubble
        x: 2
        y: root.below ? 8 : root.height - 8 - height
        width: root.width - 4
        height: texts.implicitHeight + 18
        radius: 11
        color: "#D9663A"
        Column {
            id: texts
            x: 12
            y: 9
            width: parent.width - 24
            spacing: 2
            Text {
                id: title
                text: qsTr("Tidewell lives here")
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: "white"
            }
            Text {
                id: detail
                width: parent.width
                text: qsTr("Click it any time to switch Scenes.")
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.9)
            }
        }
    }
}
