import QtQuick
import Tidewell.Design

// A SoftButton whose label is a symbol and, optionally, a text.
SoftButton {
    id: control

    property string symbol
    property string help

    ToolTipArea { text: control.help }
    Accessible.name: control.text !== "" ? control.text : control.help
    leftPadding: text === "" ? 8 : 11
    rightPadding: text === "" ? 8 : 12
    contentItem: IconText {
        symbol: control.symbol
        text: control.text
        font: control.font
        colour: control.enabled ? control.tint : Design.tertiary
    }
}
