import QtQuick
import Tidewell.Design

// The return-key cap on the main button; the button's own text speaks.
Rectangle {
    implicitWidth: glyph.implicitWidth + 10
    implicitHeight: glyph.implicitHeight + 6
    radius: 4
    color: Qt.rgba(1, 1, 1, 0.22)
    Accessible.ignored: true

    SymbolImage {
        id: glyph
        anchors.centerIn: parent
        name: "return"
        colour: "white"
        pointSize: 9
    }
}
