import QtQuick
import Tidewell.Design

// Step 0: why the program needs access, then either the confirmation or how
// to grant it. It follows the trust watcher by itself.
Column {
    id: root

    property var wizard
    readonly property bool trusted: wizard.trusted

    spacing: 16

    Text {
        width: root.width
        text: qsTr("Tidewell arranges windows through the desk's window manager, so it needs one that follows the EWMH standard, such as openbox, xfwm4, Mutter or KWin. It uses this for nothing else: nothing is recorded or sent anywhere.")
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Design.secondary
    }

    Row {
        objectName: "accessOn"
        visible: root.trusted
        spacing: 6
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            colour: "#30A46C"
            pointSize: 15
        }
        Text {
            text: qsTr("Tidewell can arrange windows on this desk")
            font.pixelSize: 15
            font.weight: Font.Medium
            color: "#30A46C"
        }
    }

    Column {
        objectName: "instructions"
        visible: !root.trusted
        spacing: 10
        CheckRow {
            number: 1
            textWidth: root.width - 30
            text: qsTr("Start a window manager that follows EWMH, such as openbox, then choose Allow Accessibility.")
        }
        CheckRow {
            number: 2
            textWidth: root.width - 30
            text: qsTr("Turn on Tidewell in the list, like this:")
        }
        Rectangle {
            x: 30
            width: 280
            height: picture.implicitHeight + 14
            radius: 9
            color: Design.withAlpha(Design.primary, 0.04)
            border.width: 1
            border.color: Design.withAlpha(Design.primary, 0.08)
            Accessible.ignored: true
            Row {
                id: picture
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 9
                AppMark {
                    width: 22
                    height: 22
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tidewell"
                    font.pointSize: Design.fontPoints(12.5)
                    color: Design.primary
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 18
                radius: 9
                color: "#0A84FF"
                Rectangle {
                    x: parent.width - width - 1.5
                    y: 1.5
                    width: 15
                    height: 15
                    radius: 7.5
                    color: "white"
                }
            }
        }
        CheckRow {
            number: 3
            textWidth: root.width - 30
            text: qsTr("Come back here and choose Continue.")
        }
    }

    // A long language puts the second button on a line of its own.
    Flow {
        width: root.width
        visible: !root.trusted
        spacing: 8
        PrimaryButton {
            objectName: "allowAccess"
            text: qsTr("Allow Accessibility…")
            colour: "#D9663A"
            onClicked: root.wizard.allowAccess()
        }
        SoftButton {
            text: qsTr("Open Accessibility Settings")
            onClicked: root.wizard.openAccessSettings()
        }
    }
}
