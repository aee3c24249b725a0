import QtQuick
import QtQuick.Templates as T
import Tidewell.Design
import Tidewell.Tour

// Step 5: the first choices, each written straight into its controller.
// They scroll where a long language makes them taller than the step's room.
Item {
    id: root

    property var wizard
    // This step's own state and actions.
    readonly property var step: wizard.makeItYours

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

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
            id: content
            width: scroll.width - 12
            spacing: 11

            Text {
                width: content.width
                text: qsTr("A few choices to start with. Change any of them later in Settings.")
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: Design.secondary
            }

            ChoiceRow {
                width: content.width
                title: qsTr("Shortcuts start with")
                detail: qsTr("Changes your main shortcuts all at once.")
                Segments {
                    objectName: "prefixPicker"
                    labels: root.step.prefixLabels
                    current: root.step.prefixIndex
                    onPicked: index => root.step.prefixIndex = index
                    Accessible.name: qsTr("Shortcuts start with")
                }
            }

            ChoiceRow {
                width: content.width
                title: qsTr("Highlight the active window")
                detail: qsTr("So you always know where you're typing.")
                Segments {
                    objectName: "borderPicker"
                    labels: [qsTr("None"), qsTr("Border"), qsTr("Glow")]
                    current: root.step.borderIndex
                    onPicked: index => root.step.borderIndex = index
                    Accessible.name: qsTr("Highlight the active window")
                }
            }

            Rectangle {
                width: content.width
                height: 1
                color: Design.withAlpha(Design.primary, 0.1 * 0.6)
            }

            Row {
                width: content.width
                spacing: 14

                Column {
                    id: rows
                    width: content.width - 150 - 14
                    spacing: 9

                    Row {
                        spacing: 8
                        SmallSwitch {
                            objectName: "tilingSwitch"
                            anchors.verticalCenter: parent.verticalCenter
                            shownValue: root.step.tiling
                            onFlipped: value => root.step.tiling = value
                            Accessible.name: tileLabel.text
                        }
                        Text {
                            id: tileLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Tile windows as they open")
                            font.pixelSize: 12
                            color: Design.primary
                        }
                    }

                    Column {
                        objectName: "tilingRows"
                        width: rows.width
                        spacing: 9
                        enabled: root.step.tiling
                        opacity: enabled ? 1 : 0.55

                        ChoiceRow {
                            width: rows.width
                            title: qsTr("Layout")
                            SoftButton {
                                id: layoutButton
                                objectName: "layoutPicker"
                                readonly property var kinds: [qsTr("Grid"), qsTr("Columns"), qsTr("Rows"), qsTr("Main + side")]
                                text: root.step.tileKindIndex >= 0 ? kinds[root.step.tileKindIndex] : "—"
                                rightPadding: 26
                                onClicked: layoutMenu.open()
                                Accessible.name: qsTr("Layout")
                                SymbolImage {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "chevron.down"
                                    colour: Design.secondary
                                    pointSize: 9
                                }
                                PopupMenu {
                                    id: layoutMenu
                                    objectName: "layoutMenu"
                                    y: layoutButton.height + 4
                                    minimumWidth: 140
                                    titles: layoutButton.kinds
                                    checked: root.step.tileKindIndex
                                    onTriggered: index => root.step.tileKindIndex = index
                                }
                            }
                        }

                        ChoiceRow {
                            width: rows.width
                            title: qsTr("Windows per screen")
                            detail: qsTr("Past this, new windows stack.")
                            Segments {
                                objectName: "perScreenPicker"
                                labels: [qsTr("All"), "1", "2", "3", "4"]
                                current: root.step.perScreenIndex
                                onPicked: index => root.step.perScreenIndex = index
                                Accessible.name: qsTr("Windows per screen")
                            }
                        }
                    }
                }

                Item {
                    width: 150
                    height: 94
                    anchors.verticalCenter: rows.verticalCenter
                    opacity: root.step.tiling ? 1 : 0.55

                    LayoutPreview {
                        objectName: "preview"
                        anchors.fill: parent
                        tour: root.wizard.tour
                        count: 4
                        kind: root.step.tileKind
                        gap: root.step.gap
                        limit: root.step.perScreenLimit
                        colour: root.wizard.accent
                    }
                }
            }
        }
    }

    // More below: the last rows fade out rather than stop at a hard edge.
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
