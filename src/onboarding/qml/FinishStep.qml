import QtQuick
import Tidewell.Design

// Step 6: the keys worth remembering, launch at login, a check that the
// keys reach the program, and where it lives from now on.
Column {
    id: root

    property var wizard
    // This step's own state and actions.
    readonly property var step: wizard.finish

    spacing: 14

    Card {
        objectName: "keyCard"
        width: root.width
        spacing: 0
        Repeater {
            model: root.step.finishKeys
            delegate: SettingRow {
                id: keyRow
                required property var modelData
                objectName: "key-" + modelData.action
                width: root.width
                title: modelData.title
                Keycap {
                    text: keyRow.modelData.key
                }
            }
        }
        LaunchAtLoginToggle {
            width: root.width
        }
    }

    // The words go on to a second line rather than being cut short.
    Flow {
        objectName: "keyCheck"
        width: root.width
        visible: root.step.keyCheck !== "none"
        spacing: 6

        SymbolImage {
            readonly property bool warns: root.step.keyCheck === "taken" || root.step.keyCheck === "missing"
            visible: warns || root.step.keyCheck === "heard"
            name: warns ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
            colour: warns ? "#E8870E" : "#30A46C"
            pointSize: 13
        }
        Text {
            objectName: "keyCheckText"
            visible: root.step.keyCheck !== "prompt"
            width: root.width - 24
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.step.keyCheck === "taken" || root.step.keyCheck === "missing" ? "#E8870E" : "#30A46C"
            textFormat: Text.PlainText
            text: root.step.keyCheck === "taken"
                  ? qsTr("Another app has %1. Choose other keys on Make it yours, or in Settings → Shortcuts.")
                        .arg(root.step.cheatSheetKey !== "" ? root.step.cheatSheetKey : qsTr("those keys"))
                  : root.step.keyCheck === "missing"
                  ? qsTr("%1 is not on this keyboard. Choose other keys on Make it yours, or in Settings → Shortcuts.")
                        .arg(root.step.cheatSheetKey)
                  : qsTr("Your keys work. That list is every shortcut, whenever you need it.")
        }
        Text {
            visible: root.step.keyCheck === "prompt"
            height: Math.max(implicitHeight, checkKey.height)
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Check your keys: press")
            font.pixelSize: 13
            color: Design.secondary
        }
        Keycap {
            id: checkKey
            objectName: "cheatSheetKey"
            visible: root.step.keyCheck === "prompt"
            text: root.step.cheatSheetKey
        }
        Text {
            visible: root.step.keyCheck === "prompt"
            width: Math.min(implicitWidth, parent.width)
            height: Math.max(implicitHeight, checkKey.height)
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: qsTr("to see every shortcut. Nothing moves.")
            font.pixelSize: 13
            color: Design.secondary
        }
    }

    Row {
        spacing: 8
        SymbolImage {
            name: "sparkles"
            colour: Design.secondary
            pointSize: 13
        }
        Text {
            width: root.width - 30
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Design.secondary
            text: qsTr("Tidewell lives in the tray, with no taskbar entry. Getting started waits in its panel, a step at a time, and you can hide it whenever you like.")
        }
    }
}
