import QtQuick
import Tidewell.Design

// Four pages that explain Tidewell before setup, each a picture with a line
// and a short text. Back and Continue page through; "Skip Intro" (Escape)
// and "Set Up Tidewell" on the last page end it through `finished`.
Item {
    id: root

    required property QtObject tour
    // The host's language menu, shown in the header when given.
    property Component languageMenu: null
    property int page: 0
    property bool forward: true
    readonly property color accent: Design.colourFromHex("#D9663A")
    readonly property var pages: [
        { title: qsTr("One key. Your whole desk."),
          text: qsTr("Each kind of work gets its own desk. Press a key and your computer changes over."),
          picture: switching },
        { title: qsTr("A Scene is a desk you can come back to."),
          text: qsTr("Your apps, where you put them, and nothing else in the way."),
          picture: scene },
        { title: qsTr("Unplug your monitor. Plug it back."),
          text: qsTr("The desk moves your windows to the laptop and doesn't always put them back. Tidewell does."),
          picture: monitor },
        { title: qsTr("Nothing moves until you say so."),
          text: qsTr("You stay in charge of your desk from the first switch."),
          picture: trust }
    ]

    signal finished()

    function turnPage(delta) {
        forward = delta > 0;
        Design.tick();
        page = Math.max(0, Math.min(3, page + delta));
    }
    function next() {
        if (page === 3) finished();
        else turnPage(1);
    }

    implicitWidth: 780
    implicitHeight: 512

    Component { id: switching; IntroSwitching { tour: root.tour } }
    Component { id: scene; IntroScene { tour: root.tour } }
    Component { id: monitor; IntroMonitor {} }
    Component { id: trust; IntroTrust { tour: root.tour } }

    Aura {
        width: parent.width
        height: 340
        colour: root.accent
    }
    // The glow fades out downwards into the window.
    Rectangle {
        width: parent.width
        height: 340
        gradient: Gradient {
            GradientStop { position: 0; color: Design.withAlpha(Design.windowBackground, 0) }
            GradientStop { position: 1; color: Design.windowBackground }
        }
    }

    Shortcut {
        sequence: "Esc"
        onActivated: root.finished()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: root.next()
    }

    Column {
        x: 30
        width: parent.width - 60
        height: parent.height - 24

        Item {
            objectName: "introHeader"
            width: parent.width
            height: 34 + headerRow.height + 8
            Row {
                id: headerRow
                y: 34
                spacing: 9
                SornMark {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 16
                    colour: root.accent
                    Accessible.ignored: true
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tidewell"
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Design.primary
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: headerRow.verticalCenter
                spacing: 9
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.languageMenu
                    active: root.languageMenu !== null
                }
                SoftButton {
                    objectName: "skipIntro"
                    text: qsTr("Skip Intro")
                    onClicked: root.finished()
                }
            }
        }

        Item {
            id: stage
            objectName: "introIllustration"
            width: parent.width
            height: parent.height - y - words.height - controls.height
            clip: true
            Loader {
                id: picture
                width: stage.width
                height: stage.height
                sourceComponent: root.pages[root.page].picture
                // A picture taller than the room left is drawn smaller, never cut.
                scale: item ? Math.min(1, stage.height / Math.max(1, item.implicitHeight)) : 1
                // A new page's picture slides in from the side it comes from.
                onLoaded: if (!Design.reduceMotion) slideIn.restart()
                ParallelAnimation {
                    id: slideIn
                    NumberAnimation { target: picture; property: "x"; from: root.forward ? 60 : -60; to: 0
                                      duration: Design.gentleMillis; easing.type: Easing.OutCubic }
                    NumberAnimation { target: picture; property: "opacity"; from: 0; to: 1
                                      duration: Design.gentleMillis; easing.type: Easing.OutCubic }
                }
            }
        }

        Column {
            id: words
            objectName: "introWords"
            width: parent.width
            topPadding: 14
            bottomPadding: 20
            spacing: 8
            Text {
                objectName: "introTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.pages[root.page].title
                font.family: Design.displayFont.family
                font.pixelSize: Design.displayFont.pixelSize
                font.weight: Font.DemiBold
                font.letterSpacing: -0.35
                color: Design.primary
                // One line: a wide font draws the title smaller rather than leave a word alone below;
                // a title too long even at the smallest size goes on a second line.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(520, parent.width)
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.pages[root.page].text
                font.pointSize: Design.fontPoints(14.5)
                color: Design.secondary
                wrapMode: Text.Wrap
            }
        }

        Item {
            id: controls
            width: parent.width
            height: Math.max(back.implicitHeight, primary.implicitHeight)
            Row {
                objectName: "introDots"
                anchors.centerIn: parent
                spacing: 7
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Page %1 of %2").arg(root.page + 1).arg(4)
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        width: index === root.page ? 20 : 7
                        height: 7
                        radius: 3.5
                        color: index === root.page ? root.accent : Design.withAlpha(Design.primary, 0.14)
                        Accessible.ignored: true
                        Behavior on width { enabled: !Design.reduceMotion; QuickSpring {} }
                    }
                }
            }
            SoftButton {
                id: back
                objectName: "introBack"
                visible: root.page > 0
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Back")
                onClicked: root.turnPage(-1)
            }
            PrimaryButton {
                id: primary
                objectName: "introNext"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                colour: root.accent
                text: root.page === 3 ? qsTr("Set Up Tidewell") : qsTr("Continue")
                contentItem: Row {
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: primary.text
                        font: primary.font
                        color: "white"
                    }
                    // The Return key answers it too.
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 16
                        radius: 4
                        color: Qt.rgba(1, 1, 1, 0.22)
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: "\u21A9"
                            font.pixelSize: 11
                            color: "white"
                        }
                    }
                }
                onClicked: root.next()
            }
        }
    }
}
