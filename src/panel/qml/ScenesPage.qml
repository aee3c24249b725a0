import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Tidewell.Design

// The current Scene's card and the other active Scenes, or the empty state.
ColumnLayout {
    id: root

    required property var panel
    required property var ui
    readonly property bool empty: panel.v.activeScenes.length === 0
    readonly property var listed: panel.v.listedScenes

    spacing: 10

    Loader {
        active: !root.empty && !!root.panel.v.currentScene
        visible: active
        Layout.fillWidth: true
        sourceComponent: ActiveSceneCard {
            objectName: "activeSceneCard"
            panel: root.panel
            ui: root.ui
            scene: root.panel.v.currentScene
        }
    }

    // The rows stand where the page puts them; the list reaches `ring` past
    // them on every side, so a row's focus ring is never cut by its clip.
    ListView {
        id: list
        objectName: "sceneList"
        readonly property real ring: 4
        readonly property bool scrolls: contentHeight > height - topMargin - bottomMargin
        visible: !root.empty && root.listed.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: -ring
        Layout.rightMargin: -ring
        Layout.topMargin: -ring
        Layout.bottomMargin: -ring
        Layout.preferredHeight: 41 * Math.min(root.listed.length, root.panel.v.listCap) + 2 * ring
        leftMargin: ring
        rightMargin: ring
        topMargin: ring
        bottomMargin: ring
        clip: true
        spacing: 1
        interactive: scrolls
        boundsBehavior: Flickable.StopAtBounds
        model: root.listed
        Basic.ScrollBar.vertical: Basic.ScrollBar { policy: list.scrolls ? Basic.ScrollBar.AlwaysOn : Basic.ScrollBar.AlwaysOff }
        delegate: SceneRow {
            required property var modelData
            width: list.width - 2 * list.ring - (list.scrolls ? 8 : 0)
            ui: root.ui
            scene: modelData
            onClicked: root.panel.switchAndDismiss(modelData.id)
        }
    }

    ColumnLayout {
        objectName: "noScenes"
        visible: root.empty
        Layout.fillWidth: true
        Layout.leftMargin: 18
        Layout.rightMargin: 18
        Layout.topMargin: 14
        Layout.bottomMargin: 14
        spacing: 10
        SymbolImage {
            id: emptyImage
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            name: "rectangle.3.group"
            colour: root.ui.inkSecondary
            pointSize: 30
            Accessible.ignored: true
            property int opening: root.panel.opening
            onOpeningChanged: if (!Design.reduceMotion) bounce.restart()
            SequentialAnimation {
                id: bounce
                NumberAnimation { target: emptyImage; property: "scale"; to: 1.15; duration: 120; easing.type: Easing.OutQuad }
                NumberAnimation { target: emptyImage; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("No Scenes yet")
            font: Design.captionFont
            color: root.ui.ink
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("A Scene opens your apps and puts their windows where you like them.")
            font: Design.captionFont
            color: root.ui.inkSecondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "makeScene"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Make a Scene")
            colour: "#D9663A"
            enabled: !root.panel.v.readOnly
            onClicked: root.panel.openNewScene()
        }
    }
}
