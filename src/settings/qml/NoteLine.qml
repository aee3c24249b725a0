import QtQuick
import Tidewell.Design

// The Scenes page's one message line, in red.
Text {
    textFormat: Text.PlainText
    visible: text !== ""
    wrapMode: Text.Wrap
    font: Design.captionFont
    color: Design.dark ? "#FF6961" : "#D70015"
}
