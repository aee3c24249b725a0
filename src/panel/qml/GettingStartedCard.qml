import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// The five first moves, one at a time, with progress dots.
Item {
    id: root

    required property var panel
    required property var ui
    readonly property var guide: panel.v.guide

    implicitHeight: card.implicitHeight + 8
    // Marking a step changes the model that counts the Scenes: after this turn.
    Component.onCompleted: Qt.callLater(panel.guideSceneCount)
    readonly property int sceneCount: panel.v.activeScenes.length
    onSceneCountChanged: Qt.callLater(panel.guideSceneCount)

    Rectangle {
        id: card
        width: parent.width
        implicitHeight: column.implicitHeight + 22
        radius: 12
        color: Design.withAlpha(root.ui.ink, 0.05)
        border.width: 0.75
        border.color: Design.withAlpha(root.ui.ink, 0.08)

        ColumnLayout {
            id: column
            x: 11
            y: 11
            width: parent.width - 22
            spacing: 9

            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Text {
                    textFormat: Text.PlainText
                    text: root.guide.header
                    font: Design.captionFont
                    color: root.ui.inkSecondary
                }
                Row {
                    objectName: "guideDots"
                    spacing: 3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.guide.doneLabel
                    Repeater {
                        model: root.guide.dots
                        Rectangle {
                            required property bool modelData
                            width: 18
                            height: 4
                            radius: 2
                            color: modelData ? root.panel.v.tint : Design.withAlpha(root.ui.ink, 0.12)
                            Accessible.ignored: true
                            Behavior on color {
                                enabled: !Design.reduceMotion
                                ColorAnimation { duration: Design.quickMillis; easing.type: Easing.OutCubic }
                            }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                PressDown {
                    objectName: "guideHide"
                    Accessible.name: qsTr("Hide getting started")
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: qsTr("Hide")
                        font: Design.captionFont
                        color: root.ui.inkSecondary
                    }
                    onClicked: root.panel.guideHide()
                }
            }

            ColumnLayout {
                id: step
                objectName: "guideStep"
                Layout.fillWidth: true
                spacing: 3
                property string stepName: root.guide.step
                onStepNameChanged: if (!Design.reduceMotion) fadeIn.restart()
                NumberAnimation { id: fadeIn; target: step; property: "opacity"; from: 0; to: 1; duration: 250 }
                Text {
                    visible: !root.guide.allDone
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.guide.title || ""
                    font.pointSize: Design.fontPoints(13.5)
                    font.weight: Font.DemiBold
                    color: root.ui.ink
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "guideDetail"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.guide.detail
                    font: Design.captionFont
                    color: root.ui.inkSecondary
                    wrapMode: Text.Wrap
                }
            }

            RowLayout {
                visible: !root.guide.allDone
                spacing: 8
                PrimaryButton {
                    objectName: "guideNewScene"
                    visible: root.guide.step === "secondScene"
                    text: qsTr("New Scene")
                    colour: root.panel.v.tint
                    onClicked: root.panel.openNewScene()
                }
                SoftButton {
                    objectName: "guideSkip"
                    text: qsTr("Skip")
                    tint: root.ui.ink
                    Accessible.name: qsTr("Skip this step")
                    onClicked: {
                        // The tick plays under Reduce Motion too.
                        Design.tick();
                        root.panel.guideSkip();
                    }
                }
            }
        }
    }
}
