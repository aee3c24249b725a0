import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tidewell.Design

// One card per layout kind, each with a three-window preview; the cards
// share the row's width. A pick only answers picked(layout): the host writes
// its own value, which `layout` follows.
RowLayout {
    id: root

    // Raw value of the Scene's layout kind.
    property string layout
    property color colour: "#3B82F6"
    property var kinds: ["savedPositions", "autoTile", "strip"]
    signal picked(string layout)

    spacing: 10
    width: parent ? parent.width : implicitWidth

    Repeater {
        model: root.kinds
        delegate: T.AbstractButton {
            id: card
            required property string modelData
            readonly property bool selected: root.layout === modelData
            readonly property string label: Design.layoutKindLabel(modelData)
            objectName: "layout:" + modelData
            Layout.fillWidth: true
            // As tall as the tallest card: a name may take two lines.
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            implicitWidth: column.implicitWidth + 18
            implicitHeight: column.implicitHeight + 18
            Accessible.role: Accessible.Button
            Accessible.name: label
            Accessible.selected: selected

            scale: selected ? 1 : 0.98
            Behavior on scale {
                enabled: !Design.reduceMotion
                GentleSpring {}
            }

            background: Rectangle {
                radius: 11
                color: card.selected ? Design.withAlpha(root.colour, 0.12) : Design.withAlpha(Design.primary, 0.04)
                border.width: card.selected ? 1.25 : 1
                border.color: card.selected ? Design.withAlpha(root.colour, 0.65) : Design.withAlpha(Design.primary, 0.07)
                FocusRing { anchors.fill: parent; target: card; radius: 11 }
            }
            contentItem: Item {
                Column {
                    id: column
                    x: 9
                    y: 9
                    width: card.width - 18
                    spacing: 8

                    Item {
                        objectName: "preview"
                        width: parent.width
                        height: 32
                        clip: true
                        Repeater {
                            model: Design.previewRects(3, card.modelData)
                            Rectangle {
                                required property rect modelData
                                x: modelData.x * parent.width + 1.5
                                y: modelData.y * parent.height + 1.5
                                width: Math.max(0, modelData.width * parent.width - 3)
                                height: Math.max(0, modelData.height * parent.height - 3)
                                radius: 3
                                color: card.selected ? Design.withAlpha(root.colour, 0.85) : Design.withAlpha(Design.primary, 0.18)
                            }
                        }
                    }
                    Text {
                        objectName: "label"
                        textFormat: Text.PlainText
                        text: card.label
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        // Unselected cards are choices, not disabled: full-strength text.
                        color: Design.primary
                        // A long name (German) goes on to a second line in a narrow card.
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        width: parent.width
                    }
                }
            }
            onClicked: {
                Design.tick();
                root.picked(modelData);
            }
        }
    }
}
