import QtQuick
import Tidewell.Design

// A titled part of a feature's page: the heading in the feature's colour.
Column {
    id: root

    property string title
    property color colour: Design.primary
    default property alias content: body.data

    spacing: 4
    Accessible.role: Accessible.Grouping

    Text {
        textFormat: Text.PlainText
        text: Design.localized(root.title).toUpperCase()
        font.pointSize: Design.fontPoints(10.5)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.4
        color: Design.readableTint(root.colour)
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Column {
        id: body
        width: root.width
    }
}
