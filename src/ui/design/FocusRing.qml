import QtQuick
import Tidewell.Design

// The ring round a control that has the keyboard focus from the keyboard
// (Tab, arrows), so a user without a pointer sees where a key goes. Put it in
// the control's background (it fills its parent and reaches 3 px out) or
// make it the background itself. A list or page that scrolls is scrolled to
// show the whole ring as it comes.
Item {
    id: root

    property Item target: null
    property real radius: 9
    readonly property bool shown: !!target && target.visualFocus === true

    Accessible.ignored: true
    onShownChanged: if (shown) Design.keepInView(root, 4)

    Rectangle {
        objectName: "focusRing"
        visible: root.shown
        anchors.fill: parent
        anchors.margins: -3
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Design.dark ? "#409CFF" : "#0A64D6"
    }
}
