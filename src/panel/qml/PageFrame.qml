import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// An open page on its card: Back, the title, then the page's body.
Item {
    id: root

    required property var panel
    required property var ui
    readonly property string page: panel.page
    readonly property var titles: ({ scenes: qsTr("Scenes"), strip: qsTr("Scrolling strip"),
                                     autoTile: qsTr("Auto-tile"), focus: qsTr("Focus") })

    implicitHeight: column.implicitHeight + 20

    PanelCard {
        anchors.fill: parent
        radius: 14
    }

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 10

        RowLayout {
            spacing: 6
            PressDown {
                objectName: "back"
                implicitWidth: 24
                implicitHeight: 24
                Accessible.name: qsTr("Back")
                ToolTipArea { text: qsTr("Back") }
                onClicked: root.panel.closePage()
                contentItem: Item {
                    SymbolImage {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        name: "chevron.left"
                        colour: root.ui.ink
                        pointSize: 13
                    }
                }
            }
            Text {
                objectName: "pageTitle"
                textFormat: Text.PlainText
                text: root.titles[root.page] || ""
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: root.ui.ink
            }
            Item { Layout.fillWidth: true }
            PausedBadge {
                objectName: "pagePaused"
                ui: root.ui
                visible: root.panel.v.paused
            }
        }

        Loader {
            Layout.fillWidth: true
            sourceComponent: ({ scenes: scenes, strip: strip, autoTile: autoTile, focus: focus })[root.page] || null
        }
    }

    Component { id: scenes; ScenesPage { panel: root.panel; ui: root.ui } }
    Component { id: strip; StripPage { panel: root.panel; ui: root.ui } }
    Component { id: autoTile; AutoTilePage { panel: root.panel; ui: root.ui } }
    Component { id: focus; FocusPage { panel: root.panel; ui: root.ui } }
}
