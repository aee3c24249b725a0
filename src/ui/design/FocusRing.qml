import QtQuick
import Tidewell.Design

// The ring round a control that has the keyboard focus from the keyboard
// (Tab, arrows), so a user without a pointer sees where a key goes. Put it in
// the control's background (it fills its parent and reaches 3 px out) or
// make it the background itself.
Item {
    id: root

    property Item target: null
    property real radius: 9

    Accessible.ignored: true

    Rectangle {
        objectName: "focusRing"
        visible: !!root.target && root.target.visualFocus === true
        anchors.fill: parent
        anchors.margins: -3
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Design.dark ? "#409CFF" : "#0A64D6"
    }
}
