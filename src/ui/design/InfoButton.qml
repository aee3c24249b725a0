import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// An "i" that opens a popover with a longer explanation.
T.Button {
    id: control

    property string title
    // `text` (the button's own) is the explanation.
    property bool shown: false

    implicitWidth: 18
    implicitHeight: 18
    padding: 0
    Accessible.name: qsTr("More about %1").arg(title)
    onClicked: shown = !shown

    contentItem: SymbolImage {
        name: "info.circle"
        colour: Design.secondary
        pointSize: 13
    }
    background: FocusRing { target: control; radius: height / 2 }

    Popover {
        objectName: "popover"
        visible: control.shown
        y: control.height + 4
        x: (control.width - width) / 2
        padding: 12
        onClosed: control.shown = false
        Item {
            implicitWidth: 260
            implicitHeight: explanation.implicitHeight
            Text {
                id: explanation
                objectName: "explanation"
                width: parent.width
                textFormat: Text.PlainText
                text: control.text
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Design.primary
            }
        }
    }
}
