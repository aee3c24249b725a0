import QtQuick
import Tidewell.Design

// One numbered line of instructions; its badge turns into a check when done.
Row {
    id: root

    property int number: 1
    property string text
    property bool done: false
    property color accent: "#D9663A"
    property real textWidth: 238

    spacing: 10

    Rectangle {
        objectName: "badge"
        width: 20
        height: 20
        radius: 10
        color: root.done ? root.accent : Design.withAlpha(Design.primary, 0.07)
        Behavior on color {
            enabled: !Design.reduceMotion
            ColorAnimation { duration: Design.quickMillis }
        }
        SymbolImage {
            anchors.centerIn: parent
            visible: root.done
            name: "checkmark"
            colour: "white"
            pointSize: 9
        }
        Text {
            anchors.centerIn: parent
            visible: !root.done
            textFormat: Text.PlainText
            text: root.number
            font.pointSize: Design.fontPoints(10.5)
            font.weight: Font.DemiBold
            color: Design.secondary
        }
    }
    Text {
        objectName: "line"
        width: root.textWidth
        topPadding: 2
        textFormat: Text.PlainText
        text: root.text
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: root.done ? Design.secondary : Design.primary
    }
}
