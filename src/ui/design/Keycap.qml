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
        // The control key's ⌃ is a tiny raised caret in common Linux fonts; the
        // logical-and sign has the same shape at the size and height of the
        // other modifier signs.
        text: root.text.replace(/\u2303/g, "\u2227")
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
