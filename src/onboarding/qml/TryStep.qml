import QtQuick
import Tidewell.Design

// Step 2: a first switch to the wizard's Scene, and its undo.
Column {
    id: root

    property var wizard
    readonly property bool hasScene: wizard.madeScene !== undefined && wizard.madeScene !== null

    spacing: 14

    Row {
        visible: root.hasScene
        spacing: 18
        Column {
            width: 244
            spacing: 11
            CheckRow {
                number: 1
                textWidth: 214
                done: root.wizard.switched
                accent: root.wizard.accent
                text: qsTr("Move a few windows around or hide an app. Go ahead, it's safe.")
            }
            CheckRow {
                number: 2
                textWidth: 214
                done: root.wizard.switched
                accent: root.wizard.accent
                text: qsTr("Switch to %1. Everything goes back to how you saved it.").arg(root.wizard.madeSceneName)
            }
            CheckRow {
                number: 3
                textWidth: 214
                accent: root.wizard.accent
                text: qsTr("Undo it if you like, and the windows return to where they just were.")
            }
        }
        SceneMap {
            objectName: "sceneMap"
            width: 268
            height: 168
            scene: root.hasScene ? root.wizard.madeScene : null
        }
    }

    Row {
        visible: root.hasScene
        spacing: 8
        PrimaryButton {
            objectName: "switchTo"
            text: qsTr("Switch to %1").arg(root.wizard.madeSceneName)
            colour: root.wizard.accent
            onClicked: root.wizard.trySwitch()
        }
        SoftButton {
            objectName: "undoSwitch"
            text: qsTr("Undo the Switch")
            enabled: root.wizard.switched
            onClicked: root.wizard.undo()
        }
    }

    Row {
        objectName: "keyReminder"
        visible: root.hasScene && root.wizard.scene1Key !== ""
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Next time, press")
            font.pixelSize: 13
            color: Design.secondary
        }
        Keycap {
            anchors.verticalCenter: parent.verticalCenter
            text: root.wizard.scene1Key
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("or pick it in the menu bar.")
            font.pixelSize: 13
            color: Design.secondary
        }
    }
}
