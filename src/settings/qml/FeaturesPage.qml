import QtQuick
import Tidewell.Design
import Tidewell.Tour

// Everything Tidewell can do, with one feature suggested to try next.
SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject features: view.features
    // Suggestions set aside with "Not Now"; forgotten when the page goes.
    property var dismissed: []
    readonly property var suggestion: features.suggestion(dismissed)
    readonly property bool opened: view.openFeature !== "" && features.feature(view.openFeature).id !== undefined

    objectName: "featuresPage"
    title: qsTr("What Tidewell can do")

    // An open feature steps through every feature.
    FeatureBrowser {
        objectName: "openFeature"
        visible: page.opened
        tour: page.features.tour
        features: page.features.all
        openId: page.view.openFeature
        canOpenSettings: true
        onOpenRequested: id => page.view.openFeature = id
        onSettingsRequested: id => page.view.openFeatureSettings(id)
    }

    Column {
        visible: !page.opened
        width: parent.width
        spacing: 20

        Rectangle {
            id: card
            objectName: "suggestion"
            readonly property bool has: page.suggestion.id !== undefined
            readonly property color tint: has ? Design.colourFromHex(page.suggestion.colour) : "grey"
            visible: has
            width: parent.width
            height: suggestionRow.implicitHeight + 28
            radius: 14
            color: Design.withAlpha(tint, 0.08)
            border.width: 1
            border.color: Design.withAlpha(tint, 0.25)

            Row {
                id: suggestionRow
                x: 14
                y: 14
                width: card.width - 28
                spacing: 12
                IconBadge {
                    symbol: card.has ? page.suggestion.symbol : ""
                    colour: card.tint
                    size: 34
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    spacing: 2
                    width: suggestionRow.width - 34 - buttons.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        textFormat: Text.PlainText
                        text: qsTr("Try next")
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Design.readableTint(card.tint)
                    }
                    Text {
                        objectName: "suggestionTitle"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: card.has ? Design.localized(page.suggestion.title) : ""
                        font: Design.captionFont
                        color: Design.primary
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: card.has ? Design.localized(page.suggestion.line) : ""
                        font.pixelSize: 11
                        color: Design.secondary
                        wrapMode: Text.Wrap
                    }
                }
                Row {
                    id: buttons
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter
                    SoftButton {
                        objectName: "notNow"
                        text: qsTr("Not Now")
                        onClicked: page.dismissed = page.dismissed.concat([page.suggestion.id])
                    }
                    PrimaryButton {
                        objectName: "showMe"
                        text: qsTr("Show Me")
                        colour: card.tint
                        onClicked: {
                            page.features.tick();
                            page.view.openFeature = page.suggestion.id;
                        }
                    }
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            text: qsTr("Click one to see it.")
            font.pixelSize: 12
            color: Design.secondary
        }
        Text {
            textFormat: Text.PlainText
            text: qsTr("Every day")
            font: Design.captionFont
            color: Design.secondary
        }
        FeatureBrowser {
            objectName: "everydayGrid"
            tour: page.features.tour
            features: page.features.everyday
            onOpenRequested: id => page.view.openFeature = id
        }
        Text {
            textFormat: Text.PlainText
            text: qsTr("For the right moment")
            font: Design.captionFont
            color: Design.secondary
        }
        FeatureBrowser {
            objectName: "otherGrid"
            tour: page.features.tour
            features: page.features.others
            onOpenRequested: id => page.view.openFeature = id
        }
        Card {
            ToggleRow {
                objectName: "advancedToggle"
                title: QT_TRANSLATE_NOOP("Tidewell", "Show advanced features")
                detail: QT_TRANSLATE_NOOP("Tidewell", "Turns on the Advanced page and the extra menus, where these are set up.")
                isOn: page.view.advanced
                onToggled: value => page.view.advanced = value
            }
        }
    }
}
