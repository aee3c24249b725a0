import QtQuick
import Tidewell.Design

// An alert in its window: a title, a message and two buttons over the dimmed
// window. Return accepts, or for a question that deletes or discards
// (`destructive`) rejects: there the reject button is the default one and the
// accept button is drawn in red. Escape, or the reject button, rejects. The
// host shows it by `shown` and puts `shown` back when it answers.
Sheet {
    id: root

    property bool shown: false
    property string title
    property string message
    property string acceptText
    property string rejectText
    property bool destructive: false
    signal accepted()
    signal rejected()

    function answer(accept) {
        if (accept) accepted();
        else rejected();
    }
    function pressReturn() {
        byKeys = true;
        answer(!destructive);
    }

    visible: shown
    width: 320
    padding: 18
    onEscaped: rejected()

    Column {
        spacing: 10
        focus: true
        Keys.onReturnPressed: root.pressReturn()
        Keys.onEnterPressed: root.pressReturn()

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
            // The other answer, then the default one (Return's) at the right.
            SoftButton {
                objectName: root.destructive ? "accept" : "reject"
                text: root.destructive ? root.acceptText : root.rejectText
                tint: root.destructive ? (Design.dark ? "#FF6961" : "#D70015") : Design.primary
                visible: text !== ""
                onClicked: root.answer(root.destructive)
            }
            PrimaryButton {
                objectName: root.destructive ? "reject" : "accept"
                text: root.destructive ? root.rejectText : root.acceptText
                colour: "#0A84FF"
                onClicked: root.answer(!root.destructive)
            }
        }
    }
}
