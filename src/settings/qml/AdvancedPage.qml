import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tidewell.Design

SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject adv: view.advancedPage
    readonly property color accent: "#D9663A"
    readonly property string section: adv.section
    readonly property var sectionInfo: adv.sections.find(s => s.value === page.section)

    objectName: "advancedPage"
    title: view.titleOf(pageKey)

    GridLayout {
        objectName: "sectionTiles"
        width: parent.width
        columns: 5
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: page.adv.sections
            delegate: PressDown {
                id: tile
                required property var modelData
                readonly property bool chosen: modelData.value === page.section
                objectName: "section-" + modelData.value
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                Accessible.name: modelData.title
                Accessible.description: modelData.subtitle
                Accessible.selected: chosen
                onClicked: page.adv.pickSection(modelData.value)
                contentItem: Rectangle {
                    implicitHeight: Math.max(54, tileContent.implicitHeight + 16)
                    radius: 11
                    color: tile.chosen ? Design.withAlpha(page.accent, 0.12) : Design.withAlpha(Design.primary, 0.04)
                    border.width: tile.chosen ? 1 : 0
                    border.color: Design.withAlpha(page.accent, 0.6)
                    Column {
                        id: tileContent
                        anchors.centerIn: parent
                        spacing: 5
                        SymbolImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: tile.modelData.symbol
                            colour: tile.chosen ? Design.readableTint(page.accent) : Design.secondary
                            pointSize: 16
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: tile.modelData.title
                            font.pointSize: Design.fontPoints(11.5)
                            font.weight: Font.Medium
                            color: tile.chosen ? Design.readableTint(page.accent) : Design.secondary
                        }
                    }
                }
            }
        }
    }

    Column {
        id: body
        objectName: "sectionBody"
        width: parent.width
        spacing: 20

        // The new section fades in rising from 6 below its place.
        property string shown: page.section
        onShownChanged: if (!Design.reduceMotion) arrive.restart()
        ParallelAnimation {
            id: arrive
            NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: Design.quickMillis }
            NumberAnimation { target: bodyShift; property: "y"; from: 6; to: 0; duration: Design.quickMillis; easing.type: Easing.OutCubic }
        }
        transform: Translate { id: bodyShift }

        Text {
            objectName: "sectionSubtitle"
            width: parent.width
            textFormat: Text.PlainText
            text: page.sectionInfo ? page.sectionInfo.subtitle : ""
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Design.secondary
        }

        AdvancedTiling { visible: page.section === "Tiling"; adv: page.adv; tour: page.view.features.tour; accent: page.accent }
        AdvancedApps { visible: page.section === "Apps"; adv: page.adv }
        AdvancedStrip { visible: page.section === "Strip"; adv: page.adv }
        AdvancedWindows { visible: page.section === "Windows"; adv: page.adv }

        Column {
            objectName: "switchingCards"
            visible: page.section === "Switching"
            width: parent.width
            spacing: 20
            Card {
                title: qsTr("Triggers")
                visible: page.adv.controls !== null
                ToggleRow {
                    objectName: "switchOnAppFocusRow"
                    title: QT_TRANSLATE_NOOP("Tidewell", "Switch Scene when focusing an app from another Scene")
                    detail: QT_TRANSLATE_NOOP("Tidewell", "Alt+Tab to an app that only another Scene has, and Tidewell switches to that Scene. The file manager never switches.")
                    isOn: page.adv.controls ? page.adv.controls.switchOnAppFocus : false
                    onToggled: value => page.adv.controls.switchOnAppFocus = value
                }
            }
            Card {
                title: qsTr("Switching")
                visible: page.adv.feedback !== null
                ToggleRow {
                    objectName: "switchFeedbackRow"
                    title: QT_TRANSLATE_NOOP("Tidewell", "Dim the screens while a Scene opens")
                    detail: QT_TRANSLATE_NOOP("Tidewell", "Esc shows the screen again. A soft sound plays when the Scene is ready.")
                    isOn: page.adv.feedback ? page.adv.feedback.isOn : false
                    onToggled: value => page.adv.feedback.isOn = value
                }
            }
        }
    }
}
