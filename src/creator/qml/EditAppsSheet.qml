import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as C
import Tidewell.Design

// The sheet that edits which applications a Scene opens, and in which order.
Rectangle {
    id: root

    required property var sheet
    readonly property color sceneColour: Design.colourFromHex(sheet.colour)

    implicitWidth: 540
    implicitHeight: column.implicitHeight + 40
    radius: 12
    color: Design.windowBackground
    Component.onCompleted: sheet.show()

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        height: parent.height - 40
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    text: root.sheet.title
                    font: Design.headlineFont
                    color: Design.primary
                }
                Text {
                    textFormat: Text.PlainText
                    text: qsTr("Tick them in the order they should open.")
                    font: Design.captionFont
                    color: Design.secondary
                }
            }
            Item { Layout.fillWidth: true }
            SoftButton {
                objectName: "addApp"
                text: qsTr("Add App…")
                contentItem: IconLabel {
                    symbol: "plus"
                    text: qsTr("Add App…")
                    font.pixelSize: 12
                    font.weight: Font.Medium
                }
                onClicked: {
                    picker.apps = root.sheet.menuApps();
                    picker.open();
                }
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 300
            Layout.minimumHeight: 90
            clip: true
            contentHeight: tiles.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            C.ScrollBar.vertical: C.ScrollBar { policy: C.ScrollBar.AsNeeded }

            Grid {
                id: tiles
                objectName: "tiles"
                width: column.width
                readonly property int cellWidth: (column.width - (columns - 1) * 8) / columns
                columns: Math.max(1, Math.floor((column.width + 8) / (84 + 8)))
                columnSpacing: 8
                rowSpacing: 8
                Repeater {
                    model: root.sheet.choices
                    delegate: AppTile {
                        required property var modelData
                        width: tiles.cellWidth
                        bundleID: modelData.bundleID
                        name: modelData.name
                        order: modelData.order
                        colour: root.sceneColour
                        onClicked: root.sheet.toggleApp(modelData.bundleID)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "hint"
                textFormat: Text.PlainText
                visible: !root.sheet.canSave
                text: qsTr("Tick at least one app.")
                font: Design.captionFont
                color: Design.secondary
            }
            Item { Layout.fillWidth: true }
            SoftButton {
                objectName: "cancel"
                text: qsTr("Cancel")
                onClicked: root.sheet.cancel()
            }
            PrimaryButton {
                objectName: "save"
                enabled: root.sheet.canSave
                colour: root.sceneColour
                text: qsTr("Save")
                onClicked: root.sheet.save()
            }
        }
    }

    AppPicker {
        id: picker
        objectName: "appPicker"
        x: (root.width - width) / 2
        y: 40
        onPicked: ids => root.sheet.addApps(ids)
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.sheet.canSave && !picker.opened
        onActivated: root.sheet.save()
    }
    Shortcut {
        sequence: "Escape"
        enabled: !picker.opened
        onActivated: root.sheet.cancel()
    }
}
