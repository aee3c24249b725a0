import QtQuick
import Tidewell.Design

// A coloured rounded square with a white glyph; decoration beside a text.
Item {
    id: root

    property string symbol
    property color colour: "#3B82F6"
    property real size: 30

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    SoftShadow {
        readonly property real blurRadius: 0.22 * root.size
        x: -blurRadius
        y: -blurRadius + 0.08 * root.size
        width: root.width + 2 * blurRadius
        height: root.height + 2 * blurRadius
        blur: blurRadius
        cornerRadius: 0.28 * root.size
        colour: Design.withAlpha(root.colour, 0.35)
    }
    Rectangle {
        anchors.fill: parent
        radius: 0.28 * root.size
        gradient: Gradient {
            GradientStop { position: 0; color: Design.withAlpha(root.colour, 0.92) }
            GradientStop { position: 1; color: root.colour }
        }
    }
    GradientRim {
        anchors.fill: parent
        cornerRadius: 0.28 * root.size
        topColour: Qt.rgba(1, 1, 1, 0.45)
        bottomColour: Qt.rgba(1, 1, 1, 0.05)
    }
    SymbolImage {
        objectName: "glyph"
        anchors.centerIn: parent
        name: root.symbol
        colour: "white"
        pointSize: 0.56 * root.size
    }
}
