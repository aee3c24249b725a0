import QtQuick
import Tidewell.Design

// One feature in the browser's grid: its badge and name.
PressDown {
    id: root

    required property var feature

    objectName: "feature-" + feature.id
    Accessible.name: qsTr("Show %1").arg(Design.localized(feature.title))
    hoverEnabled: true

    contentItem: Rectangle {
        implicitHeight: Math.max(50, row.implicitHeight) + 10
        radius: 12
        color: Design.withAlpha(Design.primary, root.hovered ? 0.07 : 0.04)
        border.width: 0.75
        border.color: Design.withAlpha(Design.primary, 0.08)
        Behavior on color {
            enabled: !Design.reduceMotion
            ColorAnimation { duration: Design.hoverFadeMillis; easing.type: Easing.OutCubic }
        }

        Row {
            id: row
            x: 9
            width: parent.width - 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: 9
            IconBadge {
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.feature.symbol
                colour: Design.colourFromHex(root.feature.colour)
                size: 30
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - 30 - row.spacing
                textFormat: Text.PlainText
                text: Design.localized(root.feature.title)
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Design.primary
                wrapMode: Text.Wrap
                // Three lines fit the card: a long language's name is read whole.
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }
}
