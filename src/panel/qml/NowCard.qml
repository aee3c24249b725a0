import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// What is on now, with Stop and Pause.
RowLayout {
    id: root

    required property var panel
    required property var ui
    readonly property var scene: panel.v.currentScene

    spacing: 12

    Item {
        id: iconHolder
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Accessible.ignored: true

        // Replaced when the Scene changes: the old icon shrinks and fades,
        // the new one grows in.
        property string sceneId: root.scene ? root.scene.id : ""
        onSceneIdChanged: if (!Design.reduceMotion) swap.restart()
        SequentialAnimation {
            id: swap
            ParallelAnimation {
                NumberAnimation { target: icon; property: "scale"; to: 0.01; duration: 120 }
                NumberAnimation { target: icon; property: "opacity"; to: 0; duration: 120 }
            }
            ParallelAnimation {
                NumberAnimation { target: icon; property: "scale"; from: 0.01; to: 1; duration: 220; easing.type: Easing.OutBack }
                NumberAnimation { target: icon; property: "opacity"; from: 0; to: 1; duration: 180 }
            }
        }

        Item {
            id: icon
            anchors.fill: parent
            IconBadge {
                objectName: "nowBadge"
                visible: root.scene !== undefined && root.scene !== null
                symbol: root.scene ? root.scene.icon : ""
                colour: root.panel.v.tint
                size: 40
            }
            Rectangle {
                objectName: "nowTile"
                visible: !root.scene
                anchors.fill: parent
                radius: 11
                color: root.panel.v.home ? (Design.dark ? Design.withAlpha(root.panel.v.tint, 0.55) : "#F1E1D5")
                                       : root.panel.v.tint
                SornMark {
                    anchors.centerIn: parent
                    width: 22
                    height: 20
                    colour: root.panel.v.home && !Design.dark ? "#974226" : "white"
                }
            }
        }
    }

    ColumnLayout {
        spacing: 1
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Text {
            objectName: "nowCaption"
            textFormat: Text.PlainText
            text: root.panel.v.caption
            font.pixelSize: 11
            font.weight: Font.Medium
            color: root.ui.inkSecondary
        }
        Text {
            objectName: "nowTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.panel.v.statusTitle
            font: Design.headlineFont
            // Shrinks a little before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
            minimumPointSize: 11
            color: root.ui.ink
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "nowNote"
            Layout.fillWidth: true
            visible: root.panel.v.note !== ""
            textFormat: Text.PlainText
            text: root.panel.v.note
            font: Design.captionFont
            color: root.ui.inkSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    SymbolButton {
        objectName: "stop"
        visible: !root.panel.v.home
        enabled: !root.panel.v.switching
        text: qsTr("Stop")
        symbol: "stop.fill"
        tint: root.ui.ink
        help: root.panel.v.stopHelp
        Accessible.name: root.panel.v.stopLabel
        onClicked: root.panel.stopActive()
    }
    SymbolButton {
        objectName: "pause"
        symbol: root.panel.v.paused ? "play.fill" : "pause.fill"
        tint: root.ui.ink
        help: root.panel.v.paused ? qsTr("Resume Tidewell") : qsTr("Pause Tidewell")
        onClicked: root.panel.togglePause()
    }
}
