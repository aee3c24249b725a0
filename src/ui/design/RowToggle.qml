import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// A labelled toggle drawn as a settings row: label, flexible space, small
// switch, padded 16 by 8. The host owns the value: it sets `checked` and
// answers toggled(value).
Item {
    id: root

    property string text
    property bool checked
    signal toggled(bool value)

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8

        Text {
            objectName: "label"
            textFormat: Text.PlainText
            text: root.text
            color: Design.primary
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Item { Layout.minimumWidth: 8 }
        SmallSwitch {
            objectName: "switch"
            shownValue: root.checked
            Accessible.name: root.text
            onFlipped: value => root.toggled(value)
        }
    }
}
