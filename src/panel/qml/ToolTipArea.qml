import QtQuick
import QtQuick.Controls.Basic as Basic

// The help text shown while the pointer rests on the parent.
HoverHandler {
    id: hover

    property string text

    readonly property Basic.ToolTip tip: Basic.ToolTip {
        parent: hover.parent
        visible: hover.hovered && hover.text !== ""
        delay: 700
        text: hover.text
    }
}
