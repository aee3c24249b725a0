import QtQuick
import Tidewell.Design

// The Scene picker: a card per Scene with its map, badge, name and summary;
// a ring in the Scene's colour glides to the selected card. Without a
// compositor it shows at once, and `shape` rounds its corners.
Item {
    id: root

    // Below 1 on a screen too small for the natural size.
    property real fitScale: 1

    // { scene, name, icon, colour, summary, current } per Scene, in order.
    property var cards: []
    // The picker's PickerState (selected).
    property QtObject state: null
    property int columns: 7
    property bool composited: true
    property bool shown: Design.reduceMotion || !composited
    readonly property var shape: composited ? [] : [{ x: 0, y: 0, width: width, height: height, radius: 24 * fitScale }]

    readonly property int selected: state ? state.selected : 0
    readonly property int across: Math.max(1, Math.min(columns, cards.length))

    // A long layout name or language takes the summaries to a second line, on every card alike.
    // Reads the metrics' font, so it measures again once the font is set (advanceWidth() tracks nothing).
    readonly property int summaryLines: {
        void summaryMetrics.font;
        return cards.some(c => summaryMetrics.advanceWidth(c.summary) > 150) ? 2 : 1;
    }
    FontMetrics {
        id: summaryMetrics
        font: Design.captionFont
    }

    readonly property real naturalWidth: grid.implicitWidth + 28
    implicitWidth: naturalWidth * fitScale
    readonly property real naturalHeight: grid.implicitHeight + 28
    implicitHeight: naturalHeight * fitScale
    scale: shown ? 1 : 0.92
    opacity: shown ? 1 : 0
    Component.onCompleted: shown = true
    Behavior on scale { enabled: !Design.reduceMotion; GentleSpring {} }
    Behavior on opacity { enabled: !Design.reduceMotion; GentleSpring {} }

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
            radius: 24
            composited: root.composited
            edge: Qt.rgba(1, 1, 1, Design.dark ? 0.14 : 0.5)
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            radius: 25
            color: "transparent"
            border.width: 1
            border.color: Design.withAlpha(Design.primary, 0.08)
        }

        // The ring behind the selected card.
        Item {
            id: ring
            objectName: "ring"
            readonly property Item target: cardRepeater.count > root.selected && root.selected >= 0
                                            ? cardRepeater.itemAt(root.selected) : null
            readonly property color colour: target ? target.colour : "transparent"
            visible: target !== null
            x: grid.x + (target ? target.x : 0)
            y: grid.y + (target ? target.y : 0)
            width: 170
            height: target ? target.height : 0
            scale: 1.03
            Behavior on x { enabled: !Design.reduceMotion; QuickSpring {} }
            Behavior on y { enabled: !Design.reduceMotion; QuickSpring {} }

            SoftShadow {
                x: -12
                y: -12
                width: parent.width + 24
                height: parent.height + 24
                blur: 12
                cornerRadius: 16
                colour: Design.withAlpha(ring.colour, 0.45)
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Qt.tint(Design.noticeBackground, Design.withAlpha(ring.colour, 0.18))
                border.width: 2
                border.color: ring.colour
            }
        }

        Grid {
            id: grid
            x: 14
            y: 14
            columns: root.across
            spacing: 10

            Repeater {
                id: cardRepeater
                model: root.cards

                Item {
                    id: card
                    required property var modelData
                    required property int index
                    readonly property bool picked: index === root.selected
                    readonly property color colour: Design.colourFromHex(modelData.colour)

                    objectName: "card:" + modelData.name
                    width: 170
                    height: column.implicitHeight + 20
                    scale: picked ? 1.03 : 0.97
                    opacity: picked ? 1 : 0.72
                    Behavior on scale { enabled: !Design.reduceMotion; QuickSpring {} }
                    Behavior on opacity { enabled: !Design.reduceMotion; QuickSpring {} }
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.name + ", " + modelData.summary
                    Accessible.selected: picked

                    Column {
                        id: column
                        x: 10
                        y: 10
                        width: 150
                        spacing: 8

                        SceneMap {
                            width: 150
                            height: 94
                            scene: card.modelData.scene
                        }
                        Row {
                            spacing: 6
                            width: 150
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                name: card.modelData.icon
                                colour: card.colour
                                pointSize: 12
                            }
                            Text {
                                id: nameText
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, 150 - 30)
                                textFormat: Text.PlainText
                                text: card.modelData.name
                                font: Design.captionFont
                                color: Design.primary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Rectangle {
                                objectName: "currentDot"
                                visible: card.modelData.current
                                anchors.verticalCenter: parent.verticalCenter
                                width: 6
                                height: 6
                                radius: 3
                                color: card.colour
                            }
                        }
                        Text {
                            objectName: "summary"
                            width: 150
                            height: root.summaryLines * Math.ceil(summaryMetrics.lineSpacing)
                            textFormat: Text.PlainText
                            text: card.modelData.summary
                            font: Design.captionFont
                            color: Design.secondary
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: root.summaryLines
                        }
                    }
                }
            }
        }
    }
}
