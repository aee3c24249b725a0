import QtQuick
import Tidewell.Design

// The bubble that points at the tray icon: an orange note with an arrow
// whose tip sits at tipX (pointing up, or down when the bubble stands above).
Item {
    id: root

    property real tipX: 135
    property bool below: true

    width: 270
    height: 74
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + " " + detail.text

    Canvas {
        id: arrow
        objectName: "arrow"
        width: 16
        height: 8
        x: Math.max(2, Math.min(root.width - 18, root.tipX - 8))
        y: root.below ? 0 : root.height - 8
        onPaint: {
            const g = getContext("2d");
            g.reset();
            g.fillStyle = "#D9663A";
            g.beginPath();
            if (root.below) {
                g.moveTo(width / 2, 0);
                g.lineTo(width, height);
                g.lineTo(0, height);
            } else {
                g.moveTo(0, 0);
                g.lineTo(width, 0);
                g.lineTo(width / 2, height);
            }
            g.closePath();
            g.fill();
        }
    }
    Rectangle {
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
