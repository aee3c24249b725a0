import QtQuick
import Tidewell.Design

// One picture Scene beside what switching to a Scene does.
Item {
    id: root

    required property QtObject tour
    property bool shown: Design.reduceMotion
    readonly property var work: tour ? tour.introScenes()[0] : null
    readonly property color blue: Design.colourFromHex("#3B82F6")
    readonly property var rows: [
        { symbol: "arrow.left.arrow.right", title: qsTr("Its apps open"),
          text: qsTr("Anything not running starts by itself.") },
        { symbol: "viewfinder", title: qsTr("Windows land where you left them"),
          text: qsTr("Move one and the Scene remembers when you leave.") },
        { symbol: "macwindow.on.rectangle", title: qsTr("The rest gets out of the way"),
          text: qsTr("Other apps hide. They never quit, and nothing is lost.") }
    ]

    Component.onCompleted: shown = true

    implicitHeight: content.implicitHeight

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 30

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 336
            height: 210
            SoftShadow {
                x: -22
                y: -22 + 10
                width: parent.width + 44
                height: parent.height + 44
                blur: 22
                cornerRadius: 0.07 * 210
                colour: Design.withAlpha(root.blue, 0.3)
            }
            SceneMap {
                objectName: "introMap"
                anchors.fill: parent
                scene: root.work
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 290
            spacing: 16
            Repeater {
                model: root.rows
                Row {
                    id: row
                    required property var modelData
                    required property int index
                    spacing: 12
                    opacity: root.shown ? 1 : 0
                    transform: Translate { id: shift; x: root.shown ? 0 : 14 }
                    Behavior on opacity {
                        enabled: !Design.reduceMotion
                        SequentialAnimation {
                            PauseAnimation { duration: 120 + 90 * row.index }
                            NumberAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
                        }
                    }
                    IconBadge {
                        symbol: row.modelData.symbol
                        colour: root.blue
                        size: 32
                    }
                    Column {
                        width: 290 - 32 - 12
                        spacing: 2
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: row.modelData.title
                            font.pointSize: Design.fontPoints(13.5)
                            font.weight: Font.DemiBold
                            color: Design.primary
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: row.modelData.text
                            font.pixelSize: 12
                            color: Design.secondary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
