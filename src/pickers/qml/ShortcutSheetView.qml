import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// The cheat sheet: every shortcut in force, a column per group.
Item {
    id: root

    // { title, rows: [{ title, key }] } per group, in column order.
    property var sections: []

    implicitWidth: column.implicitWidth + 44
    implicitHeight: column.implicitHeight + 44

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 22
        color: Design.withAlpha(Design.noticeBackground, 0.97)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, Design.dark ? 0.14 : 0.5)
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
            text: qsTr("Tidewell shortcuts")
            font: Design.headlineFont
            color: Design.primary
        }

        Row {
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
            text: qsTr("Change any of them in Settings → Shortcuts. Press Esc to close.")
            font: Design.captionFont
            color: Design.secondary
        }
    }
}
