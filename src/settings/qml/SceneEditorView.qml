import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Basic as B
import Tidewell.Design

// The editor of the selected Scene: its header, then the cards in a
// scrolling column. Every control writes through the editor at once.
Item {
    id: root

    required property QtObject editor
    required property QtObject scenes
    readonly property color sceneColour: Design.colourFromHex(editor.colour)
    readonly property real contentHeight: header.height + scroller.contentHeight + 8

    objectName: "sceneEditor"

    Item {
        id: header
        objectName: "editorHeader"
        width: root.width
        height: headerRow.implicitHeight + 34 + 16
        clip: true
        Aura {
            anchors.fill: parent
            colour: root.sceneColour
        }
        Row {
            id: headerRow
            x: 20
            y: 34
            width: parent.width - 40
            spacing: 18
            Column {
                id: identity
                width: headerRow.width - map.width - headerRow.spacing
                spacing: 12
                Row {
                    spacing: 10
                    BadgeIconPicker {
                        objectName: "iconPicker"
                        icon: root.editor.icon
                        colour: root.sceneColour
                        size: 36
                        anchors.verticalCenter: parent.verticalCenter
                        onPicked: icon => root.editor.setIcon(icon)
                    }
                    Column {
                        spacing: 1
                        anchors.verticalCenter: parent.verticalCenter
                        T.TextField {
                            id: nameField
                            objectName: "nameField"
                            width: identity.width - 46
                            implicitHeight: 26
                            padding: 0
                            font: Design.headlineFont
                            color: Design.primary
                            placeholderText: qsTr("Name")
                            placeholderTextColor: Design.secondary
                            selectByMouse: true
                            Accessible.name: qsTr("Name")
                            background: null
                            Text {
                                visible: nameField.text === "" && nameField.preeditText === ""
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: nameField.placeholderText
                                font: nameField.font
                                color: Design.tertiary
                            }
                            readonly property string stored: root.editor.name
                            Component.onCompleted: text = stored
                            onStoredChanged: if (!activeFocus) text = stored
                            onActiveFocusChanged: if (!activeFocus) text = stored
                            onTextEdited: root.editor.setName(text)
                        }
                        Text {
                            objectName: "summary"
                            textFormat: Text.PlainText
                            text: root.editor.summary
                            font: Design.captionFont
                            color: Design.secondary
                        }
                    }
                }
                ColourChooser {
                    objectName: "colourChooser"
                    colour: root.editor.colour
                    onPicked: colour => root.editor.setColour(colour)
                }
                PrimaryButton {
                    objectName: "capture"
                    text: qsTr("Capture Current Desk")
                    colour: root.sceneColour
                    leftPadding: 32
                    SymbolImage {
                        x: 13
                        anchors.verticalCenter: parent.verticalCenter
                        name: "viewfinder"
                        colour: "white"
                        pointSize: 12
                    }
                    onClicked: root.editor.captureCurrentDesk()
                    ToolTipText {
                        shown: parent.hovered
                        text: qsTr("Replaces this Scene's apps and window positions for the displays connected now.")
                    }
                }
            }
            SceneMap {
                id: map
                objectName: "headerMap"
                width: 150
                height: 94
                scene: root.editor.scene
            }
        }
    }

    Flickable {
        id: scroller
        y: header.height
        width: root.width
        height: root.height - header.height
        contentWidth: width
        contentHeight: cards.implicitHeight + 16 + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        B.ScrollBar.vertical: B.ScrollBar { policy: B.ScrollBar.AlwaysOn }

        Column {
            id: cards
            x: 20
            y: 16
            width: scroller.width - 40
            spacing: 18

            NoteLine {
                objectName: "editorNote"
                x: 4
                width: parent.width - 8
                text: root.scenes.note
            }
            Card {
                objectName: "layoutCard"
                title: qsTr("Layout")
                LayoutCard { editor: root.editor; sceneColour: root.sceneColour }
            }
            Card {
                objectName: "opensWithCard"
                visible: root.scenes.advanced
                title: qsTr("Opens with the Scene")
                OpensWithCard { editor: root.editor }
            }
            Card {
                objectName: "switchingCard"
                visible: root.scenes.advanced
                title: qsTr("When switching here")
                SwitchingCard { editor: root.editor }
            }
            Card {
                objectName: "systemCard"
                visible: root.scenes.advanced
                title: qsTr("System while this Scene is on")
                SystemCard { editor: root.editor }
            }
            Card {
                objectName: "projectCard"
                visible: root.scenes.advanced
                title: qsTr("Code project")
                ProjectCard { editor: root.editor }
            }
            Card {
                objectName: "keepCard"
                visible: root.scenes.advanced
                title: qsTr("Keep or share")
                SettingRow {
                    objectName: "archiveRow"
                    title: root.editor.archived ? QT_TRANSLATE_NOOP("Tidewell", "Archived")
                                                : QT_TRANSLATE_NOOP("Tidewell", "Archive")
                    detail: QT_TRANSLATE_NOOP("Tidewell", "An archived Scene keeps its layout but leaves the menu, the switcher, its number shortcut and every trigger.")
                    SoftButton {
                        objectName: "archiveButton"
                        text: root.editor.archived ? qsTr("Restore Scene") : qsTr("Archive Scene")
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        onClicked: root.scenes.toggleArchived()
                    }
                }
                SettingRow {
                    title: QT_TRANSLATE_NOOP("Tidewell", "Export")
                    detail: QT_TRANSLATE_NOOP("Tidewell", "Saves this Scene as a file you can import on another computer.")
                    SoftButton {
                        objectName: "exportButton"
                        text: qsTr("Export Scene…")
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        onClicked: root.scenes.exportScene()
                    }
                }
            }
            Item {
                width: parent.width
                height: deleteButton.height
                SoftButton {
                    id: deleteButton
                    objectName: "deleteScene"
                    anchors.right: parent.right
                    text: qsTr("Delete Scene…")
                    tint: Design.dark ? "#FF6961" : "#D70015"
                    onClicked: confirm.shown = true
                }
            }
        }
    }

    QuestionBox {
        id: confirm
        objectName: "deleteQuestion"
        parent: T.Overlay.overlay
        title: qsTr("Delete %1?").arg(root.editor.name)
        message: qsTr("Its apps stay open. This can't be undone.")
        acceptText: qsTr("Delete")
        rejectText: qsTr("Cancel")
        destructive: true
        onAccepted: {
            shown = false;
            root.scenes.deleteScene();
        }
        onRejected: shown = false
    }

    Sheet {
        id: appsPopup
        objectName: "appsSheet"
        visible: root.editor.appsSheet !== null
        onEscaped: root.editor.closeAppsSheet()
        Loader {
            active: root.editor.appsSheet !== null
            focus: true
            onActiveChanged: if (active) setSource("qrc:/tidewell/creator/EditAppsSheet.qml", { "sheet": root.editor.appsSheet })
        }
    }
}
