import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A settings row whose control is a one-line text field, 190 wide.
SettingRow {
    id: root
    property string prompt
    property string text
    signal edited(string text)
    // Return pressed in the field.
    signal submitted()

    T.TextField {
        objectName: "field"
        width: 190
        implicitHeight: 24
        leftPadding: 8
        rightPadding: 8
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 12
        color: Design.primary
        placeholderText: root.prompt
        placeholderTextColor: Design.secondary
        text: root.text
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()
        Accessible.name: Design.localized(root.title)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        background: Rectangle {
            radius: 6
            color: Design.dark ? Qt.rgba(1, 1, 1, 0.08) : "white"
            border.width: parent.activeFocus ? 2 : 0.75
            border.color: parent.activeFocus ? "#0A84FF" : Design.withAlpha(Design.primary, 0.16)
        }
    }
}
