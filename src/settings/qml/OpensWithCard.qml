import QtQuick
import Tidewell.Design

// "Opens with the Scene": pinned files and folders, links, the mail
// message, the saved tabs and the wallpaper.
Column {
    id: root

    required property QtObject editor

    width: parent ? parent.width : implicitWidth

    Repeater {
        model: root.editor.files
        delegate: SettingRow {
            required property var modelData
            required property int index
            objectName: "file-" + index
            title: modelData.title
            SoftButton {
                text: qsTr("Remove")
                Accessible.name: qsTr("Remove %1").arg(modelData.title)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onClicked: root.editor.removeFile(modelData.path)
            }
        }
    }
    SettingRow {
        title: QT_TRANSLATE_NOOP("Tidewell", "Files and folders")
        SoftButton {
            objectName: "addFiles"
            text: qsTr("Add…")
            Accessible.name: qsTr("Add Files or Folders")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.addFiles()
        }
    }
    Repeater {
        model: root.editor.links
        delegate: SettingRow {
            required property var modelData
            required property int index
            objectName: "link-" + index
            title: modelData.title
            SoftButton {
                text: qsTr("Remove")
                Accessible.name: qsTr("Remove %1").arg(modelData.link)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onClicked: root.editor.removeLink(modelData.link)
            }
        }
    }
    SettingRow {
        objectName: "linkRow"
        title: QT_TRANSLATE_NOOP("Tidewell", "Link")
        SceneField {
            id: linkField
            objectName: "linkField"
            fieldWidth: 220
            placeholderText: qsTr("https://… or a mailto: link")
            Accessible.name: qsTr("Link")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            readonly property bool blank: text.replace(/^[ \t]+|[ \t]+$/g, "") === ""
            function pin() {
                if (blank) return;
                root.editor.pinLink(text);
                text = "";
            }
            onAccepted: pin()
        }
        SoftButton {
            objectName: "pin"
            text: qsTr("Pin")
            enabled: !linkField.blank
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: linkField.pin()
        }
    }
    SettingRow {
        visible: root.editor.canPinMail
        title: QT_TRANSLATE_NOOP("Tidewell", "Mail message")
        SoftButton {
            objectName: "pinMessage"
            text: qsTr("Pin Selected Message")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.pinSelectedMessage()
        }
    }
    SettingRow {
        title: QT_TRANSLATE_NOOP("Tidewell", "Browser tabs")
        detail: QT_TRANSLATE_NOOP("Tidewell", "Capture also saves the open tabs of Firefox, LibreWolf, Chrome, Chromium, Brave, Edge, Vivaldi and Opera. They reopen when switching launches that browser. Other browsers open without their tabs.")
        Text {
            objectName: "tabCount"
            textFormat: Text.PlainText
            text: root.editor.tabCount
            font.pixelSize: 12
            color: Design.secondary
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        }
    }
    SettingRow {
        title: QT_TRANSLATE_NOOP("Tidewell", "Wallpaper")
        detail: QT_TRANSLATE_NOOP("Tidewell", "Undo Layout puts a picture back, but not a moving wallpaper.")
        Text {
            objectName: "wallpaperName"
            textFormat: Text.PlainText
            text: root.editor.wallpaperName
            font.pixelSize: 12
            color: Design.secondary
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, 160)
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        }
        SoftButton {
            objectName: "chooseWallpaper"
            text: qsTr("Choose…")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.chooseWallpaper()
        }
        SoftButton {
            objectName: "clearWallpaper"
            visible: root.editor.hasWallpaper
            text: qsTr("Clear")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.clearWallpaper()
        }
    }
}
