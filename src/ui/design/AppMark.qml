import QtQuick
import Tidewell.Design

// The application's own icon: the product mark on a rounded tile.
Item {
    id: root
    implicitWidth: 24
    implicitHeight: 24

    Rectangle {
        anchors.fill: parent
        radius: 0.225 * Math.min(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: "#E07A4F" }
            GradientStop { position: 1; color: "#974226" }
        }
    }
    SornMark {
        anchors.fill: parent
        anchors.margins: 0.2 * Math.min(root.width, root.height)
        colour: "white"
    }
}
