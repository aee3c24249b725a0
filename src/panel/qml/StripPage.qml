import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// The strip's switch with its preview, the swipe choice and its keys.
ColumnLayout {
    id: root

    required property var panel
    required property var ui
    readonly property color accent: "#EC4899"

    spacing: 10

    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        StripPreview {
            Layout.preferredWidth: 84
            Layout.preferredHeight: 52
            Layout.alignment: Qt.AlignTop
            colour: root.accent
            step: root.panel.v.stripSwitch ? 1 : 0
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            RowLayout {
                spacing: 8
                SmallSwitch {
                    id: stripSwitch
                    objectName: "stripSwitch"
                    shownValue: root.panel.v.stripSwitch
                    Accessible.name: qsTr("Scrolling strip")
                    onFlipped: value => root.panel.setStrip(value)
                }
                Text {
                    textFormat: Text.PlainText
                    text: qsTr("Scrolling strip")
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: root.ui.ink
                    TapHandler { onTapped: root.panel.setStrip(!root.panel.v.stripSwitch) }
                }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Windows line up as columns that run off the screen. Undo puts them back.")
                font: Design.captionFont
                color: root.ui.inkSecondary
                wrapMode: Text.Wrap
            }
        }
    }

    ColumnLayout {
        spacing: 5
        Layout.fillWidth: true
        Text {
            textFormat: Text.PlainText
            text: qsTr("Swipe on the touchpad")
            font: Design.captionFont
            color: root.ui.ink
        }
        Rectangle {
            objectName: "swipePicker"
            Layout.fillWidth: true
            implicitHeight: 26
            radius: 8
            color: Design.withAlpha(root.ui.ink, 0.06)
            ToolTipArea { text: qsTr("The desktop may move between workspaces with one of these; pick the other.") }
            Row {
                anchors.fill: parent
                anchors.margins: 2
                Repeater {
                    model: [{ value: 0, text: qsTr("Off") }, { value: 3, text: qsTr("Three fingers") },
                        { value: 4, text: qsTr("Four fingers") }]
                    PressDown {
                        id: choice
                        required property var modelData
                        readonly property bool chosen: root.panel.v.swipeFingers === modelData.value
                        objectName: "swipe:" + modelData.value
                        width: parent.width / 3
                        height: parent.height
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.text
                        Accessible.checked: chosen
                        onClicked: root.panel.setSwipeFingers(modelData.value)
                        background: Rectangle {
                            radius: 6
                            color: choice.chosen ? (Design.dark ? Design.withAlpha(Design.primary, 0.16) : "white") : "transparent"
                            border.width: choice.chosen && !Design.dark ? 1 : 0
                            border.color: "#DAD4CA"
                            FocusRing { anchors.fill: parent; target: choice; radius: 6 }
                        }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: choice.modelData.text
                            font: Design.captionFont
                            color: choice.chosen ? root.ui.ink : root.ui.inkSecondary
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        spacing: 6
        Layout.fillWidth: true
        Text {
            textFormat: Text.PlainText
            text: qsTr("Keys")
            font: Design.captionFont
            color: root.ui.inkSecondary
        }
        GridLayout {
            objectName: "stripKeys"
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 10
            rowSpacing: 6
            Repeater {
                model: root.panel.v.stripKeys
                PanelCard {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: keyRow.implicitHeight + 14
                    radius: 9
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.title + ", " + modelData.key
                    // The name over its key: a long name or key never crowds the other out.
                    GridLayout {
                        id: keyRow
                        anchors.fill: parent
                        anchors.margins: 7
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        columns: 2
                        columnSpacing: 7
                        rowSpacing: 4
                        SymbolImage {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 13
                            name: modelData.symbol
                            colour: root.accent
                            pointSize: 11
                        }
                        Text {
                            objectName: "keyTitle"
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            textFormat: Text.PlainText
                            text: modelData.title
                            font.pixelSize: 12
                            color: root.ui.ink
                            wrapMode: Text.Wrap
                        }
                        Keycap {
                            Layout.row: 1
                            Layout.column: 1
                            Layout.maximumWidth: keyRow.width - 23
                            text: modelData.key
                        }
                    }
                }
            }
        }
        Text {
            objectName: "stripKeysHint"
            textFormat: Text.PlainText
            visible: root.panel.v.stripKeys.length === 0
            Layout.fillWidth: true
            text: qsTr("Set the strip's keys in Settings → Shortcuts.")
            font: Design.captionFont
            color: root.ui.inkSecondary
            wrapMode: Text.Wrap
        }
    }
}
