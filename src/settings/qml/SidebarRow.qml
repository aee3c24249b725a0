import QtQuick
import Tidewell.Design

// One sidebar row: symbol, title and, on the setup row, the badge of checks
// to change. The selected row lies on a soft pill.
PressDown {
    id: root

    required property QtObject view
    required property string key
    readonly property bool selected: view.page === key
    readonly property int badge: key === "setup" ? view.setupLeft : 0

    objectName: "row-" + key
    implicitHeight: label.implicitHeight
    onClicked: view.selectPage(key)
    Accessible.name: badge > 0 ? qsTr("%1, %2 to change").arg(view.titleOf(key)).arg(badge) : view.titleOf(key)
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    contentItem: Item {
        id: label
        implicitWidth: row.implicitWidth + 14
        implicitHeight: row.implicitHeight + 12

        Rectangle {
            objectName: "pill"
            anchors.fill: parent
            radius: 9
            color: Design.withAlpha(Design.primary, 0.09)
            opacity: root.selected ? 1 : 0
            Behavior on opacity {
                enabled: !Design.reduceMotion
                NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
            }
        }
        Row {
            id: row
            x: 7
            y: 6
            width: label.width - 14
            spacing: 9
            Item {
                width: 20
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                SymbolImage {
                    anchors.centerIn: parent
                    name: root.view.symbolOf(root.key)
                    colour: root.selected ? Design.primary : Design.secondary
                    pointSize: 13
                }
            }
            Text {
                objectName: "title"
                textFormat: Text.PlainText
                text: root.view.titleOf(root.key)
                font.pixelSize: 13
                font.weight: root.selected ? Font.DemiBold : Font.Normal
                color: Design.primary
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - 29 - (badgeView.visible ? badgeView.width + 9 : 0)
                elide: Text.ElideRight
            }
            Rectangle {
                id: badgeView
                objectName: "badge"
                visible: root.badge > 0
                height: 17
                width: Math.max(17, count.implicitWidth + 8)
                radius: height / 2
                color: Design.fillUnderWhiteText("#F59E0B")
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: count
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: root.badge
                    font.pointSize: Design.fontPoints(10.5)
                    font.weight: Font.Bold
                    color: "white"
                }
                HoverHandler { id: badgeHover }
                ToolTipText {
                    shown: badgeHover.hovered
                    text: qsTr("%1 desk settings to change").arg(root.badge)
                }
            }
        }
    }
}
