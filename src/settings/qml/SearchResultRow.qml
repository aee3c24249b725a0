import QtQuick
import Tidewell.Design

// One search result: a settings row with a chevron; the whole row takes clicks.
Item {
    id: root

    property string title
    property string detail
    signal open()

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: root.open()

    SettingRow {
        id: row
        title: root.title
        detail: root.detail
        SymbolImage {
            name: "chevron.right"
            colour: Design.secondary
            pointSize: 11
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.open()
    }
}
