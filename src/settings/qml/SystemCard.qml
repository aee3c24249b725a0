import QtQuick
import Tidewell.Design

// "System while this Scene is on": sound devices, appearance, desktop icons
// and the shade behind the window in use.
Column {
    id: root

    required property QtObject editor

    width: parent ? parent.width : implicitWidth

    MenuRow {
        objectName: "outputDevice"
        title: QT_TRANSLATE_NOOP("Tidewell", "Sound output")
        options: root.editor.outputOptions
        selection: root.editor.outputDevice
        onPicked: value => root.editor.setOutputDevice(value)
    }
    MenuRow {
        objectName: "inputDevice"
        title: QT_TRANSLATE_NOOP("Tidewell", "Microphone")
        options: root.editor.inputOptions
        selection: root.editor.inputDevice
        onPicked: value => root.editor.setInputDevice(value)
    }
    MenuRow {
        objectName: "appearance"
        title: QT_TRANSLATE_NOOP("Tidewell", "Appearance")
        options: [
            { "title": qsTr("Unchanged"), "value": "" },
            { "title": qsTr("Light"), "value": "light" },
            { "title": qsTr("Dark"), "value": "dark" }
        ]
        selection: root.editor.appearance
        onPicked: value => root.editor.setAppearance(value)
    }
    ToggleRow {
        objectName: "hideDesktopIcons"
        title: QT_TRANSLATE_NOOP("Tidewell", "Hide desktop icons")
        isOn: root.editor.hideDesktopIcons
        onToggled: value => root.editor.setHideDesktopIcons(value)
    }
    ToggleRow {
        objectName: "dimBehind"
        title: QT_TRANSLATE_NOOP("Tidewell", "Dim windows behind the one you're in")
        isOn: root.editor.dimBehind
        onToggled: value => root.editor.setDimBehind(value)
    }
}
