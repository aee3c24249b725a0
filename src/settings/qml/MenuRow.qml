import QtQuick
import Tidewell.Design

// A settings row whose control is a pop-up menu over `options` ({title, value}).
SettingRow {
    id: root
    property var options: []
    property var selection
    signal picked(var value)

    PopupPicker {
        objectName: "picker"
        options: root.options
        value: root.selection
        Accessible.name: Design.localized(root.title)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        onPicked: value => root.picked(value)
    }
}
