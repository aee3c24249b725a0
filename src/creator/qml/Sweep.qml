import QtQuick
import Tidewell.Design

// The highlight band that runs once over the preview after each capture.
Item {
    id: root

    property color colour: "#3B82F6"
    property int trigger: 0
    property real progress: 0
    property bool shown: false

    clip: true
    enabled: false

    onTriggerChanged: {
        if (Design.reduceMotion)
            return;
        run.stop();
        progress = 0;
        shown = true;
        run.start();
    }

    SequentialAnimation {
        id: run
        NumberAnimation { target: root; property: "progress"; to: 1; duration: 700; easing.type: Easing.InOutQuad }
        PropertyAction { target: root; property: "shown"; value: false }
    }

    Rectangle {
        visible: root.shown
        width: 70
        height: root.height
        x: (root.width + 70) * root.progress - 70
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.75) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
