import QtQuick
import Tidewell.Design

// "When switching here": the note, switch times and what they do, the
// playlist and the Shortcuts run on entering and on leaving.
Column {
    id: root

    required property QtObject editor

    width: parent ? parent.width : implicitWidth

    Text {
        objectName: "importNote"
        visible: text !== ""
        x: 16
        width: root.width - 32
        topPadding: 8
        bottomPadding: 4
        textFormat: Text.PlainText
        text: root.editor.importNote
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Design.readableTint("#F59E0B")
    }
    SceneFieldRow {
        objectName: "noteRow"
        title: QT_TRANSLATE_NOOP("Tidewell", "Note")
        prompt: qsTr("Finish the invoice")
        value: root.editor.note
        onEdited: text => root.editor.setNote(text)
    }
    Repeater {
        model: root.editor.switchTimes
        delegate: SettingRow {
            required property var modelData
            objectName: "time-" + modelData.index
            title: modelData.title
            SceneField {
                objectName: "timeField"
                fieldWidth: 64
                horizontalAlignment: TextInput.AlignHCenter
                value: modelData.time
                inputMask: "99:99"
                Accessible.name: qsTr("Time")
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onEditingFinished: root.editor.setTime(modelData.index, text)
            }
            SoftButton {
                text: qsTr("Remove")
                Accessible.name: qsTr("Remove switch at %1").arg(modelData.time)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onClicked: root.editor.removeTime(modelData.index)
            }
        }
    }
    SettingRow {
        title: QT_TRANSLATE_NOOP("Tidewell", "Time of day")
        SoftButton {
            objectName: "addTime"
            text: qsTr("Add a Time")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.addTime()
        }
    }
    MenuRow {
        objectName: "scheduleMode"
        visible: root.editor.hasSwitchTimes
        title: QT_TRANSLATE_NOOP("Tidewell", "At those times")
        options: [
            { "title": qsTr("Switch"), "value": "switchNow" },
            { "title": qsTr("Wait for a pause"), "value": "waitForPause" },
            { "title": qsTr("Ask first"), "value": "ask" }
        ]
        selection: root.editor.scheduleMode
        onPicked: value => root.editor.setScheduleMode(value)
    }
    SceneFieldRow {
        objectName: "playlistRow"
        title: QT_TRANSLATE_NOOP("Tidewell", "Play a playlist in the media player")
        prompt: qsTr("Playlist name")
        value: root.editor.playlist
        onEdited: text => root.editor.setPlaylist(text)
    }
}
