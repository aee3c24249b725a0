import QtQuick
import Tidewell.Design

// Re-draws its children with a counter that goes up every `seconds` while
// it shows (its window and every item above it visible) and Reduce Motion is
// off: a hidden picture's animations would keep the window drawing. Children
// read `beat` through the Beat's id. With `restAfter`, it rests after that
// many beats (a round of the picture) until its window is shown or activated
// again: a window left open draws nothing.
Item {
    id: root

    property real seconds: 2
    property int restAfter: 0
    readonly property int beat: ticker.beat
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    readonly property bool windowActive: Window.active
    onWindowActiveChanged: if (windowActive) ticker.wake()

    // Ticks again for restAfter beats, for a picture whose content changed.
    function wake() {
        ticker.wake();
    }

    WindowVisibility { id: probe }
    BeatTicker {
        id: ticker
        seconds: root.seconds
        restAfter: root.restAfter
        active: probe.windowVisible && root.visible
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
