import QtQuick
import Tidewell.Design

// One Scene of the list: its map, name and subtitle. A click selects it; a
// drag up or down moves it, answered by moved(destination), a position
// counted before the move.
Item {
    id: root

    property var row
    property int rowIndex
    property int count
    property bool selected
    signal picked()
    signal moved(int destination)

    implicitHeight: 32
    height: implicitHeight
    z: drag.active ? 2 : 0
    Accessible.role: Accessible.ListItem
    Accessible.name: row.subtitle === "" ? row.name : row.name + ", " + row.subtitle
    Accessible.selected: selected

    Item {
        id: body
        objectName: "rowBody"
        width: root.width
        height: root.height
        opacity: root.row.archived ? 0.6 : 1

        Rectangle {
            x: 4
            width: parent.width - 8
            height: parent.height
            radius: 8
            color: root.selected ? Design.withAlpha("#0A84FF", Design.dark ? 0.32 : 0.16)
                                 : Design.withAlpha(Design.primary, hover.hovered ? 0.04 : 0)
        }

        Row {
            x: 10
            spacing: 9
            anchors.verticalCenter: parent.verticalCenter
            SceneMap {
                width: 44
                height: 28
                scene: root.row.scene
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 10 - 44 - 9 - 12
                Text {
                    objectName: "name"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.row.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pointSize: Design.fontPoints(12.5)
                    font.weight: Font.Medium
                    color: Design.primary
                }
                Text {
                    objectName: "subtitle"
                    visible: text !== ""
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.row.subtitle
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    color: Design.secondary
                }
            }
        }
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: root.picked() }
    DragHandler {
        id: drag
        target: body
        xAxis.enabled: false
        yAxis.minimum: -root.rowIndex * root.height
        yAxis.maximum: (root.count - 1 - root.rowIndex) * root.height
        onActiveChanged: {
            if (active) return;
            const steps = Math.round(body.y / root.height);
            body.y = 0;
            if (steps < 0) root.moved(root.rowIndex + steps);
            else if (steps > 0) root.moved(root.rowIndex + steps + 1);
        }
    }
}
