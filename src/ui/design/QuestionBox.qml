import QtQuick
import Tidewell.Design

// An alert in its window: a title, a message and two buttons over the dimmed
// window. Return accepts; Escape, or the reject button, rejects. The host
// shows it by `shown` and puts `shown` back when it answers.
Sheet {
    id: root

    property bool shown: false
    property string title
    property string message
    property string acceptText
    property string rejectText
    signal accepted()
    signal rejected()

    visible: shown
    width: 320
    padding: 18
    onEscaped: rejected()

    Column {
        spacing: 10
        focus: true
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        Keys.onReturnPressed: root.accepted()
        Keys.onEnterPressed: root.accepted()

        Text {
            objectName: "questionTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: root.title
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Design.primary
        }
        Text {
            objectName: "questionMessage"
            width: parent.width
            textFormat: Text.PlainText
            text: root.message
            visible: text !== ""
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 11
            color: Design.secondary
        }
        Row {
            spacing: 8
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 6
            SoftButton {
                objectName: "reject"
                text: root.rejectText
                visible: text !== ""
                onClicked: root.rejected()
            }
            PrimaryButton {
                objectName: "accept"
                text: root.acceptText
                colour: "#0A84FF"
                onClicked: root.accepted()
            }
        }
    }
}
