import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A button that draws only its label (contentItem), shrunk a little while
// pressed. No colour, background or hover look of its own.
T.AbstractButton {
    id: control

    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: FocusRing { target: control }

    scale: down ? 0.965 : 1
    Behavior on scale {
        enabled: !Design.reduceMotion
        QuickSpring {}
    }
}
