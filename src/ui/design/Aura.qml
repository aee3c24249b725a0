import QtQuick
import Tidewell.Design

// A soft glow in one colour drifting behind a page. Still while its window
// is not visible or Reduce Motion is on.
Item {
    id: root

    property color colour: "#3B82F6"
    property color shownColour: colour
    Behavior on shownColour {
        enabled: !Design.reduceMotion
        ColorAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
    }
    readonly property bool drifting: timeline.running

    Accessible.ignored: true
    enabled: false

    WindowVisibility { id: probe }

    AuraGlow {
        id: glow
        anchors.fill: parent
        colour: root.shownColour
        Component.onCompleted: time = Design.referenceNow()
    }

    Timer {
        id: timeline
        interval: 50
        repeat: true
        running: probe.windowVisible && !Design.reduceMotion
        onTriggered: glow.time = Design.referenceNow()
    }
}
