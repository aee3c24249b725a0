import QtQuick
import Tidewell.Design

// One starting point on the start page: "Blank" or a starter template.
PressDown {
    id: root

    property string title
    // A DeskScene; null for "Blank".
    property var scene: null

    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: scene ? qsTr("Start from %1").arg(title) : qsTr("Start blank")

    scale: down ? 0.965 : (hovered ? 1.03 : 1)

    contentItem: Item {
        implicitWidth: 120
        implicitHeight: column.implicitHeight + 12

        Rectangle {
            anchors.fill: parent
            radius: 11
            color: Design.withAlpha(Design.primary, root.hovered ? 0.07 : 0)
            Behavior on color {
                enabled: !Design.reduceMotion
                ColorAnimation { duration: Design.quickMillis }
            }
        }

        Column {
            id: column
            x: 6
            y: 6
            width: parent.width - 12
            spacing: 6

            Item {
                width: parent.width
                height: 74

                // Dashed outline: 4 points of line, 3 of gap.
                Canvas {
                    id: dashes
                    visible: !root.scene
                    anchors.fill: parent
                    property color stroke: Design.withAlpha(Design.primary, 0.25)
                    onStrokeChanged: requestPaint()
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d");
                        ctx.reset();
                        ctx.strokeStyle = stroke;
                        ctx.lineWidth = 1;
                        ctx.setLineDash([4, 3]);
                        const r = 6;
                        const w = width - 1;
                        const h = height - 1;
                        ctx.beginPath();
                        ctx.roundedRect(0.5, 0.5, w, h, r, r);
                        ctx.stroke();
                    }
                }
                SymbolImage {
                    visible: !root.scene
                    anchors.centerIn: parent
                    name: "plus"
                    colour: Design.secondary
                    pointSize: 16
                }
                SceneMap {
                    visible: !!root.scene
                    anchors.fill: parent
                    scene: root.scene
                }
            }
            Text {
                width: parent.width
                textFormat: Text.PlainText
                text: root.title
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Design.primary
                elide: Text.ElideRight
            }
        }
    }
}
