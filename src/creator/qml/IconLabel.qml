import QtQuick
import Tidewell.Design

// A symbol beside a text, as the label of a button.
Row {
    id: root

    property string symbol
    property string text
    property color colour: Design.primary
    property font font

    spacing: 5

    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        colour: root.colour
        pointSize: root.font.pixelSize
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root.colour
    }
}
