import QtQuick
import Tidewell.Design

// Step 1: name the windows on screen and capture them as the first Scene,
// beside a live map of the desk (or of the saved Scene).
Row {
    id: root

    property var wizard
    // This step's own state and actions.
    readonly property var step: wizard.firstScene
    readonly property bool hasShown: step.shownScene !== undefined && step.shownScene !== null
    readonly property bool hasSaved: step.savedScene !== undefined && step.savedScene !== null

    spacing: 18

    Column {
        width: 268
        spacing: 11

        CheckRow {
            number: 1
            done: root.hasShown
            accent: root.wizard.accent
            text: qsTr("Open the apps you use for one task.")
        }
        CheckRow {
            number: 2
            done: root.hasShown
            accent: root.wizard.accent
            text: qsTr("Place their windows the way you like.")
        }
        CheckRow {
            number: 3
            done: root.hasSaved
            accent: root.wizard.accent
            text: qsTr("Name it and capture it.")
        }

        Rectangle {
            width: 268
            height: nameField.implicitHeight + 14
            radius: 9
            color: Design.withAlpha(Design.primary, 0.05)
            border.width: 1
            border.color: Design.withAlpha(Design.primary, 0.08)
            TextInput {
                id: nameField
                objectName: "nameField"
                x: 10
                width: parent.width - 20
                anchors.verticalCenter: parent.verticalCenter
                text: root.step.name
                onTextEdited: root.step.name = text
                font.pixelSize: 15
                font.weight: Font.Medium
                color: Design.primary
                selectionColor: root.wizard.accent
                clip: true
                Accessible.name: qsTr("Scene name")
                // Return belongs to the window's main action, not the field.
                Keys.onReturnPressed: event => event.accepted = false
                Keys.onEnterPressed: event => event.accepted = false
                Text {
                    visible: nameField.text === ""
                    text: qsTr("Name")
                    font: nameField.font
                    color: Design.tertiary
                }
            }
        }

        LayoutChooser {
            width: 268
            layout: root.step.layout
            colour: root.wizard.accent
            kinds: ["savedPositions", "strip"]
            onPicked: layout => root.step.layout = layout
        }

        // The capture and the head start side by side: the window is short.
        Row {
            spacing: 8
            PrimaryButton {
                objectName: "capture"
                text: root.hasSaved ? qsTr("Capture Again") : qsTr("Capture My Desk")
                colour: root.wizard.accent
                enabled: root.step.canCapture
                onClicked: root.step.captureFirstScene()
            }
            SoftButton {
                objectName: "tidy"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Tidy My Desk")
                onClicked: root.step.tidyMyDesk()
            }
            SoftButton {
                objectName: "tidyUndo"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.step.tidied
                text: qsTr("Undo")
                onClicked: root.wizard.undo()
            }
        }

        // Under the map's column too, as the buttons above: it runs on below both columns.
        Text {
            width: 268 + root.spacing + 230
            textFormat: Text.PlainText
            text: root.step.tidied ? qsTr("Your windows are lined up. Capture them, or Undo puts them back.")
                                     : qsTr("Want a head start? One click lines up your open windows, and Undo puts them back.")
            wrapMode: Text.Wrap
            font: Design.captionFont
            color: Design.secondary
        }
    }

    Column {
        spacing: 8

        Item {
            width: 230
            height: 144
            SceneMap {
                objectName: "deskMap"
                anchors.fill: parent
                visible: root.hasShown
                scene: root.hasShown ? root.step.shownScene : null
            }
            Rectangle {
                objectName: "placeholder"
                anchors.fill: parent
                visible: !root.hasShown
                radius: 12
                color: Design.withAlpha(Design.primary, 0.04)
                Accessible.ignored: true
                SymbolImage {
                    anchors.centerIn: parent
                    name: "macwindow.on.rectangle"
                    colour: Design.secondary
                    pointSize: 28
                }
            }
        }

        Row {
            objectName: "mapCaption"
            width: 230
            spacing: 4
            SymbolImage {
                visible: root.step.problem === "" && root.hasSaved
                name: "checkmark.circle.fill"
                colour: "#30A46C"
                pointSize: 12
            }
            Text {
                objectName: "caption"
                width: 230 - (root.step.problem === "" && root.hasSaved ? 20 : 0)
                wrapMode: Text.Wrap
                font: Design.captionFont
                color: root.step.problem !== "" ? "#E5484D" : root.hasSaved ? "#30A46C" : Design.secondary
                textFormat: Text.PlainText
                text: root.step.problem !== "" ? root.step.problem
                    : root.hasSaved ? (root.step.savedAppCount === 1
                                       ? qsTr("%1 is saved with %n app.", "", 1)
                                       : qsTr("%1 is saved with %n apps.", "", root.step.savedAppCount))
                                      .arg(root.wizard.madeSceneName)
                    : root.hasShown ? qsTr("This is your desk right now. Move a window and it moves here too.")
                    : qsTr("No windows yet. Open an app and it shows here.")
            }
        }
    }
}
