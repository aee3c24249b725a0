import QtQuick
import QtQuick.Controls.Basic as B
import Tidewell.Design

// The container every settings page draws in: the title and the content in
// one column that scrolls when it is taller than the window.
Flickable {
    id: root

    property string title
    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight + 40 + 26
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    B.ScrollBar.vertical: B.ScrollBar { policy: B.ScrollBar.AsNeeded }

    Column {
        id: column
        x: 26
        y: 40
        width: root.width - 52
        spacing: 20

        Text {
            objectName: "pageTitle"
            textFormat: Text.PlainText
            text: root.title
            font: Design.titleFont
            color: Design.primary
            width: parent.width
            elide: Text.ElideRight
        }
    }
}
