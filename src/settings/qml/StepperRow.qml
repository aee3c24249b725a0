import QtQuick
import Tidewell.Design

// A settings row whose control steps a number within its range; the title
// usually carries the value.
SettingRow {
    id: root
    property real value
    property real from: 0
    property real to: 100
    property real step: 1
    signal stepped(real value)

    Row {
        objectName: "stepper"
        spacing: 1
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        SoftButton {
            objectName: "down"
            text: "−"
            enabled: root.value - root.step >= root.from - 1e-9
            Accessible.name: qsTr("Decrease %1").arg(Design.localized(root.title))
            onClicked: root.stepped(Math.max(root.from, root.value - root.step))
        }
        SoftButton {
            objectName: "up"
            text: "+"
            enabled: root.value + root.step <= root.to + 1e-9
            Accessible.name: qsTr("Increase %1").arg(Design.localized(root.title))
            onClicked: root.stepped(Math.min(root.to, root.value + root.step))
        }
    }
}
