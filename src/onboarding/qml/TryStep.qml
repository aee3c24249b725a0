import QtQuick
import Tidewell.Design

// Step 2: a first switch to the wizard's Scene, and its undo.
Column {
    id: root

    property var wizard
    // This step's own state and actions.
    readonly property var step: wizard.tryIt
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
                done: root.step.switched
                accent: root.wizard.accent
                text: qsTr("Move a few windows around or hide an app. Go ahead, it's safe.")
            }
            CheckRow {
                number: 2
                textWidth: 214
                done: root.step.switched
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

    // A long name elides, so Undo keeps its place beside it.
    Row {
        visible: root.hasScene
        spacing: 8
        PrimaryButton {
            objectName: "switchTo"
            width: Math.min(implicitWidth, root.width - undoSwitch.width - 8)
            text: qsTr("Switch to %1").arg(root.wizard.madeSceneName)
            colour: root.wizard.accent
            onClicked: root.step.trySwitch()
        }
        SoftButton {
            id: undoSwitch
            objectName: "undoSwitch"
            text: qsTr("Undo the Switch")
            enabled: root.step.switched
            onClicked: root.wizard.undo()
        }
    }

    // The words go on to a second line rather than being cut short.
    Flow {
        objectName: "keyReminder"
        visible: root.hasScene && root.step.scene1Key !== ""
        width: root.width
        spacing: 6
        Text {
            height: Math.max(implicitHeight, reminderKey.height)
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Next time, press")
            font.pixelSize: 13
            color: Design.secondary
        }
        Keycap {
            id: reminderKey
            text: root.step.scene1Key
        }
        Text {
            width: Math.min(implicitWidth, parent.width)
            height: Math.max(implicitHeight, reminderKey.height)
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            // With no tray there is no icon to pick it from.
            text: root.wizard.tray ? qsTr("or pick it from the tray icon.") : qsTr("to switch to it.")
            font.pixelSize: 13
            color: Design.secondary
        }
    }

    Text {
        objectName: "reminderWayIn"
        visible: root.hasScene && !root.wizard.tray
        width: root.width
        wrapMode: Text.Wrap
        text: qsTr("With no tray on this desk, start tidewell again or run tidewell tidewell://settings to open its settings.")
        font.pixelSize: 13
        color: Design.secondary
    }
}
