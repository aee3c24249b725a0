import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The list's first row: a dashed tile with a plus and "New Scene", in the accent colour.
T.Button {
    id: root

    property color colour

    implicitHeight: 32
    leftPadding: 10
    hoverEnabled: true
    Accessible.name: qsTr("New Scene")

    contentItem: Row {
        spacing: 9
        Item {
            width: 44
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            Canvas {
                id: dashes
                anchors.fill: parent
                property color stroke: root.colour
                onStrokeChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    ctx.strokeStyle = stroke;
                    ctx.lineWidth = 1.2;
                    ctx.setLineDash([3 / 1.2, 2 / 1.2]);
                    ctx.beginPath();
                    ctx.roundedRect(0.6, 0.6, width - 1.2, height - 1.2, 5, 5);
                    ctx.stroke();
                }
            }
            SymbolImage {
                anchors.centerIn: parent
                name: "plus"
                colour: root.colour
                pointSize: 12
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("New Scene")
            font.pointSize: Design.fontPoints(12.5)
            font.weight: Font.Medium
            color: root.colour
        }
    }
    background: Rectangle {
        x: 4
        width: parent.width - 8
        radius: 8
        color: Design.withAlpha(Design.primary, root.hovered && root.enabled ? 0.05 : 0)
    }
}
