import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// The cheat sheet: every shortcut in force, a column per group. Without a
// compositor `shape` rounds its corners.
Item {
    id: root

    // Below 1 on a screen too small for the natural size.
    property real fitScale: 1
    // The widest the sheet may be: columns wrap to stay within it.
    property real maxWidth: 100000

    // { title, rows: [{ title, key }] } per group, in column order.
    property var sections: []
    property bool composited: true
    readonly property var shape: composited ? [] : [{ x: 0, y: 0, width: width, height: height, radius: 22 * fitScale }]

    readonly property real naturalWidth: column.implicitWidth + 44
    implicitWidth: naturalWidth * fitScale
    readonly property real naturalHeight: column.implicitHeight + 44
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
            radius: 22
            composited: root.composited
            edge: Qt.rgba(1, 1, 1, Design.dark ? 0.14 : 0.5)
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            radius: 23
            color: "transparent"
            border.width: 1
            border.color: Design.withAlpha(Design.primary, 0.08)
        }

        Column {
            id: column
            x: 22
            y: 22
            spacing: 14

            Text {
                textFormat: Text.PlainText
                text: qsTr("Tidewell shortcuts")
                font: Design.headlineFont
                color: Design.primary
            }

            Flow {
                readonly property real oneRow: root.sections.length * 250 + Math.max(0, root.sections.length - 1) * 26
                width: Math.max(250, Math.min(oneRow, root.maxWidth - 44))
                spacing: 26
                Repeater {
                    model: root.sections
                    Column {
                        id: section
                        required property var modelData
                        objectName: "section:" + modelData.title
                        spacing: 6

                        Text {
                            textFormat: Text.PlainText
                            text: section.modelData.title
                            font: Design.captionFont
                            color: Design.secondary
                        }
                        Repeater {
                            model: section.modelData.rows
                            RowLayout {
                                id: sheetRow
                                required property var modelData
                                width: 250
                                spacing: 14
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.title + ", " + modelData.key

                                Text {
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: sheetRow.modelData.title
                                    font.pixelSize: 13
                                    color: Design.primary
                                    wrapMode: Text.Wrap
                                }
                                Keycap {
                                    Layout.alignment: Qt.AlignVCenter
                                    text: sheetRow.modelData.key
                                }
                            }
                        }
                    }
                }
            }

            Text {
                textFormat: Text.PlainText
                text: qsTr("Change any of them in Settings → Shortcuts. Press Esc to close.")
                font: Design.captionFont
                color: Design.secondary
            }
        }
    }
}
