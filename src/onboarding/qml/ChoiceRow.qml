import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// A title with an optional detail on the left, the control on the right; the
// control goes under the title where beside it the title would be squeezed
// (long languages, wide pickers).
GridLayout {
    id: root

    property string title
    property string detail
    default property alias control: slot.data
    readonly property bool stacked: slot.implicitWidth + columnSpacing + 6 + 160 > width

    columns: stacked ? 1 : 2
    columnSpacing: 12
    rowSpacing: 6

    Column {
        Layout.fillWidth: true
        Layout.minimumWidth: 120
        spacing: 1
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: root.title
            wrapMode: Text.Wrap
            font.pointSize: Design.fontPoints(12.5)
            font.weight: Font.Medium
            color: Design.primary
        }
        Text {
            width: parent.width
            visible: root.detail !== ""
            textFormat: Text.PlainText
            text: root.detail
            wrapMode: Text.Wrap
            font: Design.captionFont
            color: Design.secondary
        }
    }
    Item {
        id: slot
        Layout.leftMargin: root.stacked ? 0 : 6
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
