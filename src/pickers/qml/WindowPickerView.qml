import QtQuick
import Tidewell.Design

// The window picker: a map of the display under the selected window, then a
// row per window; the highlight slides from row to row. Without a compositor
// `shape` rounds its corners.
Item {
    id: root

    // Below 1 on a screen too small for the natural size.
    property real fitScale: 1

    // { text, bundleID } per window, in order.
    property var rows: []
    // { index, rect, bundleID } per window on the shown display, in map points.
    property var tiles: []
    property size mapSize: Qt.size(400, 250)
    property QtObject state: null
    property color accent: "#0A84FF"
    property bool composited: true
    readonly property var shape: composited ? [] : [{ x: 0, y: 0, width: width, height: height, radius: 18 * fitScale }]

    readonly property int selected: state ? state.selected : 0

    readonly property real naturalWidth: column.implicitWidth + 20
    implicitWidth: naturalWidth * fitScale
    readonly property real naturalHeight: column.implicitHeight + 20
    implicitHeight: naturalHeight * fitScale

    // Drawn at its natural size, scaled down to fit a small screen.
    Item {
        id: body
        width: root.naturalWidth
        height: root.naturalHeight
        scale: root.fitScale
        transformOrigin: Item.TopLeft

        PickerCard {
            objectName: "background"
            anchors.fill: parent
            radius: 18
            composited: root.composited
            edge: Design.withAlpha(Design.primary, 0.1)
        }

        Column {
            id: column
            x: 10
            y: 10
            spacing: 2

            Item {
                objectName: "map"
                width: 400
                height: root.mapSize.height + 8
                Accessible.ignored: true

                Rectangle {
                    width: 400
                    height: root.mapSize.height
                    radius: 10
                    color: Design.withAlpha(Design.primary, 0.06)
                }
                Repeater {
                    model: root.tiles
                    Rectangle {
                        id: tile
                        required property var modelData
                        readonly property bool picked: modelData.index === root.selected
                        objectName: "tile:" + modelData.index
                        x: modelData.rect.x
                        y: modelData.rect.y
                        width: modelData.rect.width
                        height: modelData.rect.height
                        radius: 7
                        color: picked ? Design.withAlpha(root.accent, 0.3) : Qt.tint(Design.noticeBackground, Design.withAlpha(Design.primary, 0.1))
                        border.width: picked ? 2 : 0.75
                        border.color: picked ? root.accent : Design.withAlpha(Design.primary, 0.14)
                        Behavior on color { enabled: !Design.reduceMotion; ColorAnimation { duration: Design.quickMillis } }

                        Image {
                            readonly property url icon: Design.appIconSource(tile.modelData.bundleID)
                            visible: icon.toString() !== "" && tile.width > 34 && tile.height > 34
                            anchors.centerIn: parent
                            source: icon
                            width: 30
                            height: 30
                            sourceSize: Qt.size(60, 60)
                        }
                        Text {
                            objectName: "activeBadge"
                            textFormat: Text.PlainText
                            visible: tile.modelData.index === 0
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 4
                            text: qsTr("Active")
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: Design.dark ? "#4ADE80" : "#15803D"
                            leftPadding: 5
                            rightPadding: 5
                            topPadding: 2
                            bottomPadding: 2
                            Rectangle {
                                z: -1
                                anchors.fill: parent
                                radius: height / 2
                                color: Qt.rgba(0.13, 0.77, 0.37, 0.16)
                            }
                        }
                    }
                }
            }

            Item {
                width: 400
                height: rowColumn.implicitHeight

                Rectangle {
                    objectName: "highlight"
                    readonly property Item target: rowRepeater.count > root.selected && root.selected >= 0
                                                   ? rowRepeater.itemAt(root.selected) : null
                    visible: target !== null
                    y: target ? target.y : 0
                    width: 400
                    height: target ? target.height : 0
                    radius: 10
                    color: Design.withAlpha(root.accent, 0.28)
                    Behavior on y { enabled: !Design.reduceMotion; QuickSpring {} }
                }

                Column {
                    id: rowColumn
                    spacing: 2
                    Repeater {
                        id: rowRepeater
                        model: root.rows
                        Item {
                            id: row
                            required property var modelData
                            required property int index
                            width: 400
                            height: 38
                            Accessible.role: Accessible.ListItem
                            Accessible.name: modelData.text
                            Accessible.selected: index === root.selected

                            Image {
                                id: appIcon
                                readonly property url icon: Design.appIconSource(row.modelData.bundleID)
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                width: 26
                                height: 26
                                sourceSize: Qt.size(52, 52)
                                source: icon
                            }
                            Text {
                                x: 46
                                width: 400 - 46 - 10
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: row.modelData.text
                                font.pixelSize: 13
                                color: Design.primary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                    }
                }
            }
        }
    }
}
