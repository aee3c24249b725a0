import QtQuick
import Tidewell.Design

// "Code project": the folder, and while one is chosen the editor, the
// terminal, the local port, the dev server and the .env profile.
Column {
    id: root

    required property QtObject editor

    width: parent ? parent.width : implicitWidth

    SettingRow {
        title: QT_TRANSLATE_NOOP("Tidewell", "Folder")
        Text {
            objectName: "projectName"
            textFormat: Text.PlainText
            text: root.editor.projectName
            font.pixelSize: 12
            color: Design.secondary
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, 180)
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        }
        SoftButton {
            objectName: "chooseFolder"
            text: qsTr("Choose…")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.chooseFolder()
        }
        SoftButton {
            objectName: "clearFolder"
            visible: root.editor.hasProject
            text: qsTr("Clear")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.clearFolder()
        }
    }
    Column {
        width: root.width
        visible: root.editor.hasProject
        MenuRow {
            objectName: "projectEditor"
            title: QT_TRANSLATE_NOOP("Tidewell", "Editor")
            options: root.editor.editorOptions
            selection: root.editor.projectEditor
            onPicked: value => root.editor.setProjectEditor(value)
        }
        MenuRow {
            objectName: "projectTerminal"
            title: QT_TRANSLATE_NOOP("Tidewell", "Terminal")
            options: root.editor.terminalOptions
            selection: root.editor.projectTerminal
            onPicked: value => root.editor.setProjectTerminal(value)
        }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Open localhost port")
            SceneField {
                objectName: "portField"
                fieldWidth: 90
                value: root.editor.port
                placeholderText: "3000"
                validator: IntValidator { bottom: 0 }
                Accessible.name: qsTr("Open localhost port")
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onEdited: text => root.editor.setPort(text)
            }
        }
        ToggleRow {
            objectName: "startServer"
            title: QT_TRANSLATE_NOOP("Tidewell", "Start the dev server with Runnelo")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Runnelo starts the stack you saved for this folder.")
            isOn: root.editor.startServer
            onToggled: value => root.editor.setStartServer(value)
        }
        SceneFieldRow {
            objectName: "envProfile"
            title: QT_TRANSLATE_NOOP("Tidewell", "Envarro .env profile")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Envarro asks for your password or fingerprint before a protected profile.")
            prompt: qsTr("local")
            value: root.editor.envProfile
            onEdited: text => root.editor.setEnvProfile(text)
        }
    }
}
