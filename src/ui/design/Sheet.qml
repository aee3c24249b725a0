import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A box over the middle of its window, the rest dimmed and out of reach
// until it closes; as big as what it holds, never bigger than the window
// (what it holds scrolls). Escape answers escaped(); a host closes it by
// what it binds `visible` to, or by close().
Popover {
    id: root

    signal escaped()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: T.Popup.NoAutoClose
    margins: 12
    padding: 0
    radius: 12
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }

    function pressEscape() {
        byKeys = true;
        escaped();
    }

    background: Rectangle {
        radius: root.radius
        color: Design.windowBackground
        border.color: Design.noticeBorder
        border.width: 1
    }
}
