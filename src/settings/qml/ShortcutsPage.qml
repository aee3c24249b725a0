import QtQuick
import Tidewell.Design

SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject shortcuts: view.shortcuts

    objectName: "shortcutsPage"
    title: view.titleOf(pageKey)

    Component.onCompleted: shortcuts.opened()
    // Leaving the page mid-recording stops it, keys unchanged.
    Component.onDestruction: shortcuts.stopRecording()

    Text {
        objectName: "unavailable"
        textFormat: Text.PlainText
        visible: !page.shortcuts.available
        width: parent.width
        text: qsTr("Shortcuts start once Tidewell is running on this desk.")
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Design.secondary
    }

    Card {
        visible: page.shortcuts.available
        SettingRow {
            objectName: "prefixRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Shortcuts start with")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Moves every shortcut with these keys at once. The hold switcher's key stays.")
            Segmented {
                objectName: "prefixPicker"
                Accessible.name: qsTr("Shortcuts start with")
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                options: page.shortcuts.prefixOptions
                value: page.shortcuts.prefix
                onPicked: value => page.shortcuts.prefix = value
            }
        }
        SettingRow {
            objectName: "cheatSheetRow"
            visible: page.shortcuts.cheatSheetHint !== ""
            title: QT_TRANSLATE_NOOP("Tidewell", "See them all")
            detail: page.shortcuts.cheatSheetHint
        }
    }

    Text {
        textFormat: Text.PlainText
        visible: page.shortcuts.available
        width: parent.width
        text: qsTr("Click a shortcut, then press the new keys. Backspace turns it off, Esc keeps it as it was. A shortcut already used here moves to the new action. If one does nothing, or another app reacts too, that app uses the same keys: pick others or change the prefix.")
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Design.secondary
    }

    Segmented {
        objectName: "groupPicker"
        visible: page.shortcuts.available
        width: parent.width
        fill: true
        Accessible.name: qsTr("Show")
        options: page.shortcuts.groups
        value: page.shortcuts.group
        onPicked: value => page.shortcuts.group = value
    }

    Card {
        id: rows
        objectName: "shortcutRows"
        visible: page.shortcuts.available
        // The block fades in anew when the group changes.
        property string shownGroup: page.shortcuts.group
        onShownGroupChanged: if (!Design.reduceMotion) fade.restart()
        NumberAnimation { id: fade; target: rows; property: "opacity"; from: 0; to: 1; duration: Design.quickMillis }

        Repeater {
            model: page.shortcuts.rows
            delegate: Column {
                id: entry
                required property var modelData
                width: parent ? parent.width : 0
                SettingRow {
                    objectName: "row-" + entry.modelData.action
                    title: entry.modelData.title
                    ShortcutRecorder {
                        owner: page.shortcuts
                        row: entry.modelData
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    }
                }
                Text {
                    objectName: "reservedNote"
                    visible: text !== ""
                    textFormat: Text.PlainText
                    text: entry.modelData.reservedNote
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    bottomPadding: 6
                    wrapMode: Text.Wrap
                    font: Design.captionFont
                    color: Design.readableTint("#F59E0B")
                }
                Text {
                    objectName: "takenNote"
                    visible: text !== ""
                    textFormat: Text.PlainText
                    text: entry.modelData.takenNote
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    bottomPadding: 6
                    wrapMode: Text.Wrap
                    font: Design.captionFont
                    color: Design.readableTint("#EF4444")
                }
            }
        }
    }

    Row {
        visible: page.shortcuts.available
        spacing: 8
        SoftButton {
            objectName: "restoreDefaults"
            text: qsTr("Restore Default Shortcuts")
            tint: "#0A84FF"
            onClicked: page.shortcuts.restoreDefaults()
        }
        SoftButton {
            objectName: "vimKeys"
            visible: page.shortcuts.advanced
            text: qsTr("Use Vim Keys")
            tint: "#0A84FF"
            onClicked: page.shortcuts.applyVimKeys()
        }
        SoftButton {
            objectName: "importShortcuts"
            visible: page.shortcuts.advanced
            text: qsTr("Import from Rectangle…")
            tint: "#0A84FF"
            onClicked: page.shortcuts.importShortcuts()
        }
    }

    Column {
        visible: page.shortcuts.available && page.shortcuts.advanced
        width: parent.width
        spacing: 6
        Text {
            objectName: "vimNote"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("Vim keys: Ctrl+Alt+H and Ctrl+Alt+L move along the strip, Ctrl+Alt+J stacks, Ctrl+Alt+K changes the width, Ctrl+Alt+U undoes. Add Super to H or L to move a window between displays.")
            wrapMode: Text.Wrap
            font: Design.captionFont
            color: Design.secondary
        }
        Text {
            objectName: "importedNote"
            visible: text !== ""
            width: parent.width
            textFormat: Text.PlainText
            text: page.shortcuts.imported
            wrapMode: Text.Wrap
            font: Design.captionFont
            color: Design.secondary
        }
    }

    QuestionBox {
        objectName: "reservedQuestion"
        parent: page
        shown: page.shortcuts.pendingTitle !== ""
        title: page.shortcuts.pendingTitle
        message: qsTr("Tidewell gets the key only once the other lets it go; until then it shows as taken.")
        acceptText: qsTr("Use Anyway")
        rejectText: qsTr("Cancel")
        onAccepted: page.shortcuts.useAnyway()
        onRejected: page.shortcuts.closePending()
    }
}
