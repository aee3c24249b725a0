import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// Whether Tidewell is running or paused, with the button that flips it.
Rectangle {
    id: root

    property bool paused
    signal toggle()

    readonly property color tint: paused ? "#F59E0B" : Design.colourFromHex("#10B981")
    readonly property color textTint: Design.readableTint(tint)

    width: parent ? parent.width : implicitWidth
    implicitHeight: row.implicitHeight + 16
    radius: 10
    color: Design.withAlpha(tint, 0.08)
    Behavior on color {
        enabled: !Design.reduceMotion
        ColorAnimation { duration: Design.quickMillis; easing.type: Easing.OutCubic }
    }

    Row {
        id: row
        x: 12
        y: 8
        width: root.width - 24
        spacing: 8
        Rectangle {
            width: 7
            height: 7
            radius: 3.5
            color: root.tint
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        Text {
            id: title
            objectName: "pauseTitle"
            textFormat: Text.PlainText
            text: root.paused ? qsTr("Tidewell is paused") : qsTr("Tidewell is running")
            font.pointSize: Design.fontPoints(12.5)
            font.weight: Font.Medium
            color: Design.primary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "pauseCaption"
            textFormat: Text.PlainText
            text: qsTr("Shortcuts, the strip and monitor memory are off.")
            font.pixelSize: 11
            color: Design.secondary
            elide: Text.ElideRight
            width: Math.max(0, row.width - title.implicitWidth - button.implicitWidth - 7 - 4 * row.spacing)
            opacity: root.paused ? 1 : 0
            visible: opacity > 0
            anchors.verticalCenter: parent.verticalCenter
            Behavior on opacity {
                enabled: !Design.reduceMotion
                NumberAnimation { duration: 200 }
            }
        }
    }
    T.Button {
        id: button
        objectName: "pauseButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.paused ? qsTr("Resume") : qsTr("Pause")
        padding: 2
        implicitWidth: implicitContentWidth + 4
        implicitHeight: implicitContentHeight + 4
        onClicked: root.toggle()
        contentItem: Text {
            textFormat: Text.PlainText
            text: button.text
            font.pixelSize: 12
            font.weight: Font.Medium
            color: root.textTint
        }
        background: null
    }
}
