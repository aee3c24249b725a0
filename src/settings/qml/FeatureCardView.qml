import QtQuick
import Tidewell.Design

// One feature as a card: its badge, name and line. Clicking opens it.
PressDown {
    id: root

    required property var feature
    signal open(string id)

    objectName: "feature-" + feature.id
    implicitHeight: body.implicitHeight
    onClicked: open(feature.id)
    Accessible.name: Design.localized(feature.title)

    contentItem: Rectangle {
        id: body
        // One height for every card, so a row's cards line up: three lines of text at most.
        implicitHeight: 124
        radius: 14
        color: hover.hovered ? Design.withAlpha(Design.primary, 0.06) : Design.withAlpha(Design.primary, 0.03)
        border.width: 0.75
        border.color: Design.withAlpha(Design.primary, 0.08)
        HoverHandler { id: hover }
        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6
            IconBadge {
                symbol: root.feature.symbol
                colour: Design.colourFromHex(root.feature.colour)
                size: 28
            }
            Text {
                width: parent.width
                text: Design.localized(root.feature.title)
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Design.primary
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: Design.localized(root.feature.line)
                font.pixelSize: 11
                color: Design.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }
}
