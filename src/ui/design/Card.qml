import QtQuick
import Tidewell.Design

// A group of settings rows under an optional caption. Put RowToggle rows in
// it for labelled switches.
Column {
    id: root

    property string title
    default property alias content: body.data

    spacing: 8
    width: parent ? parent.width : implicitWidth

    Text {
        visible: root.title !== ""
        textFormat: Text.PlainText
        text: root.title
        font: Design.captionFont
        color: Design.secondary
        // In line with the rows' own text, which starts 16 in.
        leftPadding: 16
    }

    Item {
        width: root.width
        implicitWidth: body.implicitWidth
        height: body.implicitHeight + 8

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Design.withAlpha(Design.primary, 0.025)
            border.color: Design.withAlpha(Design.primary, 0.08)
            border.width: 0.75
        }

        Column {
            id: body
            y: 4
            width: parent.width
        }
    }
}
