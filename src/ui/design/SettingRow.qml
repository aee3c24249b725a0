import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// One settings row: title and detail (looked up in the shared table) and the
// host's trailing control, highlighted under the pointer.
Item {
    id: root

    property string title
    property string detail
    default property alias trailing: trailingSlot.data
    readonly property bool hovering: hover.hovered

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 16

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        radius: 10
        color: Design.withAlpha(Design.primary, 0.04)
        opacity: root.hovering ? 1 : 0
        Behavior on opacity {
            enabled: !Design.reduceMotion
            NumberAnimation { duration: Design.hoverFadeMillis; easing.type: Easing.OutCubic }
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Text {
                objectName: "title"
                textFormat: Text.PlainText
                text: Design.localized(root.title)
                color: Design.primary
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                objectName: "detail"
                visible: root.detail !== ""
                textFormat: Text.PlainText
                text: Design.localized(root.detail)
                color: Design.secondary
                font.pixelSize: 11
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Item { Layout.minimumWidth: 8 }
        Row {
            id: trailingSlot
            spacing: 12
            Layout.alignment: Qt.AlignVCenter
        }
    }

    HoverHandler { id: hover }
}
