import QtQuick
import Tidewell.Design

// A laptop and a monitor with three windows: both screens, unplugged (all on
// the laptop), plugged back (every window where it was), every 2.8 s.
Item {
    id: root

    readonly property rect laptop: Qt.rect(0, 86, 196, 124)
    readonly property rect monitor: Qt.rect(214, 0, 296, 184)
    readonly property color colour: Design.colourFromHex("#3B82F6")
    // The phase shown; the ticker's unless a host pins it.
    property int phase: beat.beat % 3
    readonly property bool plugged: phase !== 1
    readonly property var windows: [
        { id: "a", app: "com.apple.mail", plugged: Qt.rect(8, 98, 180, 104), unplugged: Qt.rect(8, 98, 150, 86) },
        { id: "b", app: "com.apple.Safari", plugged: Qt.rect(222, 10, 176, 168), unplugged: Qt.rect(22, 108, 150, 86) },
        { id: "c", app: "com.apple.Notes", plugged: Qt.rect(402, 10, 104, 168), unplugged: Qt.rect(36, 116, 150, 84) }
    ]
    readonly property var captions: [
        qsTr("Windows on both screens"), qsTr("Unplugged: all on the laptop"),
        qsTr("Plugged back: every window where it was")
    ]

    Accessible.ignored: true

    Beat {
        id: beat
        seconds: 2.8
        restAfter: 3
    }

    component Screen: Item {
        id: screen
        property rect r
        property bool isLaptop: true
        property color tint
        x: r.x
        y: r.y
        width: r.width
        height: r.height
        Rectangle {
            anchors.fill: parent
            radius: 9
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Design.withAlpha(screen.tint, 0.32) }
                GradientStop { position: 1; color: Design.withAlpha(screen.tint, 0.12) }
            }
            border.width: 2
            border.color: Design.withAlpha(Design.primary, 0.25)
        }
        // The laptop's base.
        Rectangle {
            visible: screen.isLaptop
            x: -12
            y: screen.height + 2
            width: screen.width + 24
            height: 7
            radius: 3
            color: Design.withAlpha(Design.primary, 0.28)
        }
        // The monitor's neck and foot.
        Rectangle {
            visible: !screen.isLaptop
            x: (screen.width - 34) / 2
            y: screen.height
            width: 34
            height: 22
            color: Design.withAlpha(Design.primary, 0.2)
        }
        Rectangle {
            visible: !screen.isLaptop
            x: (screen.width - 96) / 2
            y: screen.height + 22
            width: 96
            height: 5
            radius: 2
            color: Design.withAlpha(Design.primary, 0.28)
        }
    }

    implicitHeight: content.implicitHeight

    Column {
        id: content
        anchors.centerIn: parent
        spacing: 14

        Item {
            objectName: "monitorPicture"
            width: root.monitor.x + root.monitor.width
            height: 232

            Screen {
                r: root.laptop
                isLaptop: true
                tint: root.colour
            }
            Screen {
                objectName: "monitorScreen"
                r: root.monitor
                isLaptop: false
                tint: root.colour
                opacity: root.plugged ? 1 : 0.14
                transform: Translate {
                    y: root.plugged ? 0 : 8
                    Behavior on y { enabled: !Design.reduceMotion; GentleSpring {} }
                }
                Behavior on opacity {
                    enabled: !Design.reduceMotion
                    NumberAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
                }
            }
            Repeater {
                model: root.windows
                MiniWindow {
                    required property var modelData
                    readonly property rect frame: root.plugged ? modelData.plugged : modelData.unplugged
                    objectName: "window-" + modelData.id
                    x: frame.x
                    y: frame.y
                    width: frame.width
                    height: frame.height
                    bundleID: modelData.app
                    colour: root.colour
                    front: true
                    Behavior on x { enabled: !Design.reduceMotion; GentleSpring {} }
                    Behavior on y { enabled: !Design.reduceMotion; GentleSpring {} }
                    Behavior on width { enabled: !Design.reduceMotion; GentleSpring {} }
                    Behavior on height { enabled: !Design.reduceMotion; GentleSpring {} }
                }
            }
        }

        Rectangle {
            objectName: "monitorCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            width: captionRow.implicitWidth + 24
            height: captionRow.implicitHeight + 12
            radius: height / 2
            color: Design.withAlpha(Design.primary, 0.06)
            Row {
                id: captionRow
                anchors.centerIn: parent
                spacing: 7
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: root.plugged ? "#22C55E" : "#F97316"
                }
                Text {
                    objectName: "captionText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.captions[root.phase]
                    font.pointSize: Design.fontPoints(12.5)
                    font.weight: Font.Medium
                    color: Design.primary
                }
            }
        }
    }
}
