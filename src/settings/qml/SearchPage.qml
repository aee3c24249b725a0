import QtQuick
import Tidewell.Design

// While the sidebar's search field has letters: the features and settings
// whose words hold every word typed. Picking one opens where it lives.
SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject results: view.searchResults

    objectName: "searchPage"
    title: qsTr("Search")

    Text {
        objectName: "nothingMatches"
        visible: page.results.nothing !== ""
        width: parent.width
        textFormat: Text.PlainText
        text: page.results.nothing
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Design.secondary
    }

    Card {
        objectName: "featureResults"
        title: qsTr("Features")
        visible: page.results.features.length > 0
        Repeater {
            model: page.results.features
            delegate: SearchResultRow {
                required property var modelData
                objectName: "feature-" + modelData.id
                title: modelData.title
                detail: modelData.line
                onOpen: page.results.openFeature(modelData.id)
            }
        }
    }

    Card {
        objectName: "settingResults"
        title: qsTr("Settings")
        visible: page.results.settings.length > 0
        Repeater {
            model: page.results.settings
            delegate: SearchResultRow {
                required property var modelData
                objectName: "setting-" + modelData.index
                title: modelData.title
                detail: modelData.subtitle
                onOpen: page.results.openSetting(modelData.index)
            }
        }
    }
}
