import QtQuick
import Tidewell.Design

// A symbol beside a text: the label of the panel's soft buttons.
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
        width: root.font.pixelSize + 1
        height: width
        visible: root.symbol !== ""
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root.colour
        visible: root.text !== ""
    }
}
