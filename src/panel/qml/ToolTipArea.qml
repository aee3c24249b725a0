import QtQuick
import Tidewell.Design

// The help text shown while the pointer rests on the parent, drawn as typed.
HoverHandler {
    id: hover

    property string text

    readonly property HoverHelp tip: HoverHelp {
        parent: hover.parent
        visible: hover.hovered && hover.text !== ""
        delay: 700
        text: hover.text
    }
}
