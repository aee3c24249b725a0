import QtQuick
import Tidewell.Design

// A key's label on a small key-shaped plate.
Text {
    id: root

    color: Design.secondary
    font.pointSize: Design.fontPoints(10.5)
    font.weight: Font.Medium
    leftPadding: 5
    rightPadding: 5
    topPadding: 2
    bottomPadding: 2

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: 5
        color: Design.withAlpha(Design.primary, 0.07)
    }
}
