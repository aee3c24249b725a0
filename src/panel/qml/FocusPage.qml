import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// The three screen modes, each a row that turns it on or off.
ColumnLayout {
    id: root

    required property var panel
    required property var ui
    readonly property color violet: "#8B5CF6"

    spacing: 8

    Repeater {
        model: root.panel.v.focusRows
        PressDown {
            id: row
            required property var modelData
            required property int index
            objectName: "focusRow:" + index
            Layout.fillWidth: true
            padding: 8
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            Accessible.role: Accessible.Button
            Accessible.name: modelData.title
            Accessible.description: modelData.explanation
            Accessible.selected: modelData.on
            onClicked: root.panel.pressFocusRow(index)
            background: Item {
                PanelCard {
                    anchors.fill: parent
                    radius: 10
                    darkOpacity: row.modelData.on ? 0.08 : 0.05
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    visible: row.modelData.on
                    border.width: 1.5
                    border.color: root.violet
                }
                FocusRing { anchors.fill: parent; target: row; radius: 10 }
            }
            contentItem: RowLayout {
                spacing: 10
                SymbolImage {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 18
                    name: row.modelData.symbol
                    colour: root.violet
                    pointSize: 15
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    Text {
                        textFormat: Text.PlainText
                        text: row.modelData.title
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: root.ui.ink
                    }
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: row.modelData.explanation
                        font: Design.captionFont
                        color: root.ui.inkSecondary
                        wrapMode: Text.Wrap
                    }
                }
                Keycap {
                    Layout.leftMargin: 4
                    visible: row.modelData.key !== ""
                    text: row.modelData.key
                }
            }
        }
    }
}
