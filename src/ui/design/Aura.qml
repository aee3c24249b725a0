import QtQuick
import Tidewell.Design

// A soft glow in one colour drifting behind a page. Still while its window
// is not visible or Reduce Motion is on. It drifts for a few seconds after
// its window shows or is activated, then rests where it is: a still window
// draws nothing, which matters where every frame is drawn in software. A new
// colour fades in without waking the drift, since pictures that take turns
// change it every few seconds and would keep it drifting.
Item {
    id: root

    property color colour: "#3B82F6"
    property color shownColour: colour
    Behavior on shownColour {
        enabled: !Design.reduceMotion
        ColorAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
    }
    // How long it drifts after a wake.
    property int restMillis: 4000
    readonly property bool drifting: timeline.running
    readonly property bool resting: !awake

    property bool awake: true
    // Seconds spent resting: the drift goes on from where it rested.
    property real restedFor: 0
    property real restedAt: 0
    readonly property bool windowActive: Window.active

    function wake() {
        if (!awake) {
            restedFor += Design.referenceNow() - restedAt;
            awake = true;
        }
        rest.restart();
    }

    onWindowActiveChanged: wake()

    Accessible.ignored: true
    enabled: false

    WindowVisibility {
        id: probe
        onWindowVisibleChanged: root.wake()
    }

    AuraGlow {
        id: glow
        anchors.fill: parent
        colour: root.shownColour
        Component.onCompleted: time = Design.referenceNow()
    }

    Timer {
        id: rest
        interval: root.restMillis
        running: true
        onTriggered: {
            root.restedAt = Design.referenceNow();
            root.awake = false;
        }
    }

    Timer {
        id: timeline
        interval: 50
        repeat: true
        running: probe.windowVisible && !Design.reduceMotion && root.awake
        onTriggered: glow.time = Design.referenceNow() - root.restedFor
    }
}
