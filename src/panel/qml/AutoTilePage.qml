import QtQuick
import QtQuick.Layouts
import Tidewell.Design
import Tidewell.Tour

// Auto-tiling of the desk: its switch, four layouts to line up with, the
// stacked count and the frontmost application's "Don't tile".
ColumnLayout {
    id: root

    required property var panel
    required property var ui
    readonly property color green: "#10B981"

    spacing: 10

    RowLayout {
        spacing: 8
        SmallSwitch {
            id: keepTiled
            objectName: "keepTiled"
            shownValue: root.panel.v.keepTiled
            Accessible.name: qsTr("Keep windows tiled")
            onFlipped: value => root.panel.setAutoTile(value)
        }
        Text {
            textFormat: Text.PlainText
            text: qsTr("Keep windows tiled")
            font.pixelSize: 13
            font.weight: Font.Medium
            color: root.ui.ink
            TapHandler { onTapped: root.panel.setAutoTile(!root.panel.v.keepTiled) }
        }
    }

    RowLayout {
        spacing: 6
        Layout.fillWidth: true
        Repeater {
            model: ["grid", "columns", "rows", "mainSide"]
            PressDown {
                id: tile
                required property string modelData
                readonly property bool selected: root.panel.v.selectedKind === modelData
                readonly property string title: root.panel.kindTitle(modelData)
                objectName: "kind:" + modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                padding: 5
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Line up this desk as %1").arg(title)
                Accessible.selected: selected
                ToolTipArea { text: qsTr("Line up this desk as %1. Undo puts it back.").arg(tile.title) }
                onClicked: root.panel.lineUpDesk(modelData)
                background: Rectangle {
                    radius: 8
                    color: "transparent"
                    border.width: tile.selected ? 1.5 : 0
                    border.color: root.green
                    FocusRing { anchors.fill: parent; target: tile; radius: 8 }
                }
                contentItem: ColumnLayout {
                    spacing: 4
                    LayoutPreview {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 38
                        tour: root.panel.tour
                        count: 3
                        gap: 60
                        kind: tile.modelData
                        colour: root.green
                    }
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: tile.title
                        font.pixelSize: 11
                        color: tile.selected ? root.ui.ink : root.ui.inkSecondary
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    Text {
        objectName: "stacked"
        visible: root.panel.v.stackedCount > 0
        textFormat: Text.PlainText
        text: qsTr("%1 stacked").arg(root.panel.v.stackedCount)
        font: Design.captionFont
        color: root.ui.inkSecondary
    }

    PanelCard {
        id: dontCard
        objectName: "dontTile"
        readonly property var app: root.panel.v.dontTile
        visible: !!app
        Layout.fillWidth: true
        implicitHeight: dontRow.implicitHeight + 16
        radius: 10
        RowLayout {
            id: dontRow
            anchors.fill: parent
            anchors.margins: 8
            spacing: 9
            Image {
                id: appIcon
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                visible: status === Image.Ready
                source: dontCard.app ? Design.appIconSource(dontCard.app.bundleID) : ""
                sourceSize: Qt.size(44, 44)
                Accessible.ignored: true
            }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: dontCard.app ? dontCard.app.title : ""
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: root.ui.ink
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("The app you were just in. Its windows stay where you put them.")
                    font: Design.captionFont
                    color: root.ui.inkSecondary
                    wrapMode: Text.Wrap
                }
            }
            SmallSwitch {
                objectName: "dontTileSwitch"
                Layout.leftMargin: 4
                shownValue: dontCard.app ? dontCard.app.on : false
                Accessible.name: dontCard.app ? dontCard.app.title : ""
                onFlipped: value => root.panel.setDontTile(value)
            }
        }
    }
}
