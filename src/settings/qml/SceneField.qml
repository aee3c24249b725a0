import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A rounded one-line text field for the Scene editor. It shows `value` while
// it has no focus; typing answers edited(text) on every change, and the
// stored value (perhaps trimmed) comes back once the field lets go.
T.TextField {
    id: root

    property string value
    property real fieldWidth: 190
    signal edited(string text)

    width: fieldWidth
    implicitHeight: 24
    leftPadding: 8
    rightPadding: 8
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: 12
    color: Design.primary
    placeholderTextColor: Design.secondary
    selectByMouse: true
    onTextEdited: root.edited(text)
    Component.onCompleted: text = value
    onValueChanged: if (!activeFocus) text = value
    onActiveFocusChanged: if (!activeFocus) text = value
    Text {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.text === "" && root.preeditText === ""
        textFormat: Text.PlainText
        text: root.placeholderText
        horizontalAlignment: root.horizontalAlignment
        elide: Text.ElideRight
        font: root.font
        color: root.placeholderTextColor
    }
    background: Rectangle {
        radius: 6
        color: Design.dark ? Qt.rgba(1, 1, 1, 0.08) : "white"
        border.width: root.activeFocus ? 2 : 0.75
        border.color: root.activeFocus ? "#0A84FF" : Design.withAlpha(Design.primary, 0.16)
    }
}
