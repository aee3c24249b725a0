import QtQuick
import Tidewell.Design

// While the sidebar's search field has letters: the results take the page area.
SettingsPage {
    required property QtObject view
    required property string pageKey
    objectName: "searchPage"
    title: qsTr("Search")

    Text {
        objectName: "searchText"
        width: parent.width
        text: qsTr("Searching the settings comes in a later version of Tidewell.")
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Design.secondary
    }
}
