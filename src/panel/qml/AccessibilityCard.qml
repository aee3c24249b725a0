import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// Shown instead of everything else until the desk lets Tidewell move windows.
ColumnLayout {
    id: root

    required property var panel
    required property var ui
    readonly property color orange: "#D9663A"

    spacing: 12

    IconBadge {
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        symbol: "lock.open"
        colour: root.orange
        size: 40
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: qsTr("Let Tidewell move windows")
        font: Design.headlineFont
        color: root.ui.ink
        wrapMode: Text.Wrap
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: qsTr("It needs Accessibility access to arrange windows. Your windows are never recorded or sent anywhere.")
        font.pixelSize: 13
        color: root.ui.inkSecondary
        wrapMode: Text.Wrap
    }
    RowLayout {
        spacing: 8
        PrimaryButton {
            objectName: "allowAccess"
            text: qsTr("Allow Accessibility…")
            colour: root.orange
            onClicked: root.panel.allowAccess()
        }
        SoftButton {
            objectName: "openAccessSettings"
            text: qsTr("Open Settings")
            tint: root.ui.ink
            onClicked: root.panel.openAccessibilitySettings()
        }
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true
        SoftButton {
            objectName: "setUp"
            text: qsTr("Set Up Tidewell…")
            tint: root.ui.ink
            onClicked: root.panel.startSetup()
        }
        Item { Layout.fillWidth: true }
        SoftButton {
            objectName: "quit"
            text: qsTr("Quit Tidewell")
            tint: root.ui.ink
            onClicked: root.panel.quit()
        }
    }
}
