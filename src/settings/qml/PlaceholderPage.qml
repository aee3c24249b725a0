import QtQuick
import Tidewell.Design

// A page whose views come with a later change: its title and a short line.
SettingsPage {
    required property QtObject view
    required property string pageKey
    objectName: "placeholderPage"
    title: view.titleOf(pageKey)

    Text {
        objectName: "placeholderText"
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("This page comes in a later version of Tidewell.")
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Design.secondary
    }
}
