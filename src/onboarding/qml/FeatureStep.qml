import QtQuick
import Tidewell.Design

// Steps 3 and 4: the features as cards, three to a row, in the feature
// browser when the program has one (its detail pages open in place), else
// as plain cards. Step 4 adds the switch that shows the others everywhere.
Column {
    id: root

    property var wizard
    property var features: []
    property string hint
    property bool extras: false
    readonly property bool featureOpen: wizard.openFeature !== ""

    // Names of the cards drawn without the browser.
    readonly property var titles: ({
        "switch": qsTr("Switch Scenes"), "picker": qsTr("Hold to pick a Scene"), "undo": qsTr("Undo Layout"),
        "monitor": qsTr("Monitor memory"), "strip": qsTr("Scrolling strip"), "cheat": qsTr("Every shortcut"),
        "tile": qsTr("Auto-tile"), "stack": qsTr("Stacks"), "hover": qsTr("Hover bar"), "focus": qsTr("Focus mode"),
        "noPeek": qsTr("No peek"), "clean": qsTr("Clean Space"), "stash": qsTr("Stash"),
        "windows": qsTr("Window switcher"), "display": qsTr("Move between displays")
    })

    spacing: 8

    Flickable {
        id: scroll
        width: root.width
        height: root.extras ? 236 : 292
        contentHeight: list.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            width: scroll.width - 12
            spacing: 10

            Text {
                objectName: "featureHint"
                visible: !root.featureOpen
                text: root.hint
                font.pixelSize: 13
                color: Design.secondary
            }

            Loader {
                id: browser
                width: list.width
                active: root.wizard.featureBrowser.toString() !== ""
                source: root.wizard.featureBrowser
                onLoaded: {
                    item.features = root.features;
                    item.columns = 3;
                    if (item.opened) item.opened.connect(id => root.wizard.openFeature = id);
                }
                Binding {
                    target: browser.item
                    property: "openFeature"
                    value: root.wizard.openFeature
                    when: browser.status === Loader.Ready
                }
            }

            Grid {
                objectName: "cards"
                visible: !browser.active
                columns: 3
                spacing: 10
                Repeater {
                    model: browser.active ? [] : root.features
                    delegate: Rectangle {
                        required property string modelData
                        objectName: "card-" + modelData
                        width: (list.width - 20) / 3
                        height: 58
                        radius: 12
                        color: Design.withAlpha(Design.primary, 0.04)
                        border.width: 1
                        border.color: Design.withAlpha(Design.primary, 0.07)
                        Text {
                            x: 12
                            width: parent.width - 24
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.titles[parent.modelData] || parent.modelData
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: Design.primary
                        }
                    }
                }
            }
        }
    }

    Row {
        objectName: "advancedRow"
        visible: root.extras && !root.featureOpen
        spacing: 8
        SmallSwitch {
            objectName: "advancedSwitch"
            anchors.verticalCenter: parent.verticalCenter
            shownValue: root.wizard.advanced
            onFlipped: value => root.wizard.advanced = value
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
