import QtQuick
import Tidewell.Design

// One action's key: pressing it listens for the next keys of the window
// (Backspace turns the key off, Esc keeps it); pressing again stops.
PressDown {
    id: root

    required property QtObject owner
    required property var row
    readonly property bool recording: row.recording
    readonly property color accent: "#0A84FF"

    objectName: "recorder-" + row.action
    Accessible.name: row.accessibleName
    Accessible.description: qsTr("Activate, then press the new keys")
    onClicked: owner.toggleRecording(row.action, root.Window.window)

    scale: down ? 0.965 : (recording ? 1.04 : 1)
    Behavior on scale {
        enabled: !Design.reduceMotion
        QuickSpring {}
    }

    contentItem: Rectangle {
        implicitWidth: Math.max(96, label.implicitWidth + 20)
        implicitHeight: label.implicitHeight + 10
        radius: 7
        color: root.recording ? Design.withAlpha(root.accent, 0.14) : Design.withAlpha(Design.primary, 0.07)
        border.width: root.recording ? 1.25 : 0
        border.color: root.accent
        Text {
            id: label
            objectName: "recorderLabel"
            anchors.centerIn: parent
            // The control sign drawn as the logical-and, as on the key caps.
            textFormat: Text.PlainText
            text: root.row.label
            font.pointSize: Design.fontPoints(12)
            font.weight: Font.Medium
            color: root.recording ? Design.readableTint(root.accent)
                                  : (root.row.off ? Design.secondary : Design.primary)
            Behavior on color {
                enabled: !Design.reduceMotion
                ColorAnimation { duration: Design.quickMillis }
            }
        }
    }
}
