import QtQuick
import Tidewell.Design

// One application on offer: its icon and name, its place in the launch
// order when ticked.
PressDown {
    id: root

    property string bundleID
    property string name
    // Launch position from 0; -1 when not ticked.
    property int order: -1
    property color colour: "#3B82F6"
    readonly property bool ticked: order >= 0

    hoverEnabled: true
    objectName: "tile:" + bundleID
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: ticked ? qsTr("Number %1 to launch").arg(order + 1) : qsTr("Not in this Scene")
    Accessible.selected: ticked

    contentItem: Item {
        implicitWidth: 84
        implicitHeight: column.implicitHeight + 18

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: root.ticked ? Design.withAlpha(root.colour, 0.13)
                               : Design.withAlpha(Design.primary, root.hovered ? 0.07 : 0.035)
            border.width: root.ticked ? 1.25 : 0
            border.color: Design.withAlpha(root.colour, 0.7)
            Behavior on color {
                enabled: !Design.reduceMotion
                ColorAnimation { duration: Design.quickMillis }
            }
        }

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 10
            spacing: 5

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 38
                height: 38
                sourceSize: Qt.size(76, 76)
                source: Design.appIconSource(root.bundleID)
                scale: root.ticked ? 1.06 : (root.hovered ? 1.04 : 1)
                opacity: root.ticked || root.hovered ? 1 : 0.8
                Behavior on scale {
                    enabled: !Design.reduceMotion
                    QuickSpring {}
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.name
                font.pixelSize: 11
                elide: Text.ElideRight
                color: root.ticked ? Design.primary : Design.secondary
            }
        }

        Rectangle {
            objectName: "badge"
            visible: opacity > 0
            opacity: root.ticked ? 1 : 0
            scale: root.ticked ? 1 : 0.2
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            width: 17
            height: 17
            radius: 8.5
            color: root.colour
            Behavior on opacity {
                enabled: !Design.reduceMotion
                NumberAnimation { duration: 200 }
            }
            Behavior on scale {
                enabled: !Design.reduceMotion
                QuickSpring {}
            }
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: Number(root.order + 1).toLocaleString(Qt.locale(), "f", 0)
                font.pixelSize: 10
                font.bold: true
                color: "white"
            }
        }
    }
}
