import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The small switch of settings rows. It does not keep its own state: a
// flip emits toggled(value) and the host decides what `checked` becomes.
T.Switch {
    id: control

    signal flipped(bool value)

    implicitWidth: 28
    implicitHeight: 16
    padding: 0
    hoverEnabled: true

    onToggled: {
        const value = checked;
        checked = Qt.binding(() => control.shownValue);
        flipped(value);
    }
    property bool shownValue: false
    checked: shownValue

    indicator: Rectangle {
        implicitWidth: 28
        implicitHeight: 16
        radius: height / 2
        color: control.checked ? "#0A84FF" : Design.withAlpha(Design.primary, 0.12)
        // Off, the track keeps a 3:1 outline against any card it sits on.
        border.width: control.checked ? 0 : 1
        border.color: Design.withAlpha(Design.primary, 0.45)
        opacity: control.enabled ? 1 : 0.5
        Behavior on color {
            enabled: !Design.reduceMotion
            ColorAnimation { duration: Design.quickMillis; easing.type: Easing.OutCubic }
        }

        FocusRing { anchors.fill: parent; target: control; radius: height / 2 }
        Rectangle {
            width: 14
            height: 14
            radius: 7
            y: 1
            x: control.checked ? parent.width - width - 1 : 1
            color: "white"
            border.color: Qt.rgba(0, 0, 0, 0.12)
            border.width: 0.5
            Behavior on x {
                enabled: !Design.reduceMotion
                QuickSpring {}
            }
        }
    }
    contentItem: null
}
