import QtQuick
import QtQuick.Templates as T
import Tidewell.Design
import Tidewell.Tour

// Steps 3 and 4: the everyday or the other features in the tour's browser,
// three to a row; a card opens the feature's page in place. Step 4 adds the
// switch that shows the others everywhere.
Column {
    id: root

    property var wizard
    // This step's own state and actions.
    readonly property var step: wizard.features
    property string hint
    property bool extras: false
    readonly property bool featureOpen: openFeature !== ""

    spacing: 8

    // Each feature's page, and the grid again, start at the top.
    readonly property string openFeature: step.openFeature
    onOpenFeatureChanged: scroll.contentY = 0

    Item {
        width: root.width
        // As tall as the cards or the page, up to the step's room less the
        // switch's row, so "these" stays right under the cards it speaks of.
        height: Math.min(list.implicitHeight,
                         root.height - (advancedRow.visible ? advancedRow.height + root.spacing : 0))

        Flickable {
            id: scroll
            anchors.fill: parent
            contentHeight: list.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // Shown while there is more than the room holds, in the trailing margin.
            T.ScrollIndicator.vertical: T.ScrollIndicator {
                objectName: "scrollIndicator"
                x: scroll.width - width - 2
                width: 4
                contentItem: Rectangle {
                    implicitWidth: 4
                    radius: 2
                    color: Design.withAlpha(Design.primary, 0.25)
                    visible: scroll.contentHeight > scroll.height
                }
            }

            Column {
                id: list
                width: scroll.width - 12
                spacing: 10

                Text {
                    objectName: "featureHint"
                    visible: !root.featureOpen
                    width: root.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.hint
                    font.pixelSize: 13
                    color: Design.secondary
                }

                FeatureBrowser {
                    objectName: "browser"
                    width: list.width
                    tour: root.wizard.tour
                    features: root.wizard.tour.features(root.extras ? "other" : "everyday")
                    columns: 3
                    openId: root.step.openFeature
                    onOpenRequested: id => root.step.openFeature = id
                }
            }
        }

        // More below: the last lines fade out rather than stop at a hard edge.
        Rectangle {
            objectName: "moreBelow"
            anchors.bottom: parent.bottom
            width: scroll.width - 12
            height: 18
            visible: !scroll.atYEnd
            gradient: Gradient {
                GradientStop { position: 0; color: Design.withAlpha(Design.windowBackground, 0) }
                GradientStop { position: 1; color: Design.windowBackground }
            }
        }
    }

    Row {
        id: advancedRow
        objectName: "advancedRow"
        visible: root.extras && !root.featureOpen
        spacing: 8
        SmallSwitch {
            objectName: "advancedSwitch"
            anchors.verticalCenter: parent.verticalCenter
            shownValue: root.step.advanced
            onFlipped: value => root.step.advanced = value
            Accessible.name: advancedLabel.text
        }
        Text {
            id: advancedLabel
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Show these in the menu and Settings")
            font.pixelSize: 12
            color: Design.primary
        }
    }
}
