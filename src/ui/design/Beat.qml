import QtQuick
import Tidewell.Design

// Re-draws its children with a counter that goes up every `seconds` while
// the window is visible and Reduce Motion is off. Children read `beat`
// through the Beat's id.
Item {
    id: root

    property real seconds: 2
    readonly property int beat: ticker.beat
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    WindowVisibility { id: probe }
    BeatTicker {
        id: ticker
        seconds: root.seconds
        active: probe.windowVisible
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
