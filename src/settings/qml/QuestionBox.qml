import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// An in-window alert: a title, a message and two buttons, over a dimmed page.
T.Popup {
    id: root

    property bool shown: false
    property string title
    property string message
    property string acceptText
    property string rejectText
    signal accepted()
    signal rejected()

    visible: shown
    modal: true
    closePolicy: T.Popup.CloseOnEscape
    onClosed: if (shown) rejected()
    anchors.centerIn: parent
    width: 320
    padding: 18
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }

    contentItem: Column {
        spacing: 10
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
    background: Rectangle {
        radius: 12
        color: Design.noticeBackground
        border.color: Design.noticeBorder
        border.width: 1
    }
}
