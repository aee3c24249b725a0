import QtQuick
import Tidewell.Design

// Sample windows laid out by the tiler's arithmetic for `kind` on a model
// desk, scaled to the view.
Item {
    id: root

    property var panel
    property string kind: "grid"
    property int count: 3
    property real gap: 60
    property color colour: "#10B981"

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("%1 windows, %2").arg(count).arg(panel ? panel.kindTitle(kind) : kind)

    // The model desk, stretched to the view.
    Item {
        id: desk
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Design.withAlpha(Design.primary, 0.06)
        }
        Repeater {
            model: root.panel ? root.panel.layoutPreview(root.kind, root.count, root.gap) : []
            Rectangle {
                required property rect modelData
                x: modelData.x * desk.width
                y: modelData.y * desk.height
                width: modelData.width * desk.width
                height: modelData.height * desk.height
                radius: Math.min(5, 0.2 * Math.min(width, height))
                color: Design.withAlpha(root.colour, 0.85)
                border.width: 0.75
                border.color: Qt.rgba(1, 1, 1, 0.35)
            }
        }
    }
}
