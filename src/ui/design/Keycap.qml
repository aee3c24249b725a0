import QtQuick
import Tidewell.Design

// A key's label on a small key-shaped plate.
Item {
    id: root

    property string text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Design.withAlpha(Design.primary, 0.07)
    }

    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        text: root.text
        color: Design.secondary
        font.pointSize: Design.fontPoints(10.5)
        font.weight: Font.Medium
        leftPadding: 5
        rightPadding: 5
        topPadding: 2
        bottomPadding: 2
        Accessible.ignored: true
    }
}
