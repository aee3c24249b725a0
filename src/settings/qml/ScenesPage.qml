import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The Scenes page: the list of Scenes on the left, the selected Scene's
// editor on the right.
Item {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject scenes: view.scenes
    readonly property color accent: Design.colourFromHex("#D9663A")

    objectName: "scenesPage"
    // Scroll height for the gallery: the editor's whole length.
    readonly property real contentHeight: Math.max(editorArea.item ? editorArea.item.contentHeight : 0, list.contentHeight + 120)
    enabled: !scenes.readOnly
    Component.onCompleted: scenes.shown()

    Item {
        id: column
        width: 200
        height: parent.height

        ListView {
            id: list
            objectName: "sceneList"
            y: 0
            width: parent.width
            height: parent.height - foot.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.scenes.rows
            header: Item {
                width: list.width
                height: 34 + newRow.height
                NewSceneRow {
                    id: newRow
                    objectName: "newScene"
                    y: 34
                    width: list.width
                    colour: page.accent
                    enabled: page.scenes.canOpenNewScene
                    onClicked: page.scenes.openNewScene()
                }
            }
            delegate: SceneListRow {
                required property var modelData
                required property int index
                objectName: "sceneRow-" + index
                width: list.width
                row: modelData
                rowIndex: index
                count: list.count
                selected: modelData.id === page.scenes.selection
                onPicked: page.scenes.select(modelData.id)
                onMoved: destination => page.scenes.moveScene(index, destination)
            }
        }

        Column {
            id: foot
            anchors.bottom: parent.bottom
            x: 10
            width: parent.width - 20
            topPadding: 8
            bottomPadding: 8
            spacing: 6
            SoftButton {
                objectName: "importScene"
                width: parent.width
                text: qsTr("Import Scene…")
                onClicked: page.scenes.importScene()
            }
            NoteLine {
                objectName: "listNote"
                width: parent.width
                text: page.scenes.note
            }
        }
    }

    Rectangle {
        id: divider
        x: column.width
        width: 1
        height: parent.height
        color: Design.withAlpha(Design.primary, 0.08)
    }

    Item {
        id: area
        x: divider.x + 1
        width: parent.width - x
        height: parent.height
        clip: true

        Loader {
            id: editorArea
            objectName: "editorArea"
            width: area.width
            height: area.height
            active: page.scenes.editor !== null && page.scenes.editor.valid
            sourceComponent: SceneEditorView {
                editor: page.scenes.editor
                scenes: page.scenes
            }
            onLoaded: {
                if (Design.reduceMotion) return;
                item.opacity = 0;
                item.y = -8;
                arrival.target = item;
                arrival.restart();
            }
        }
        // The new editor fades in as it comes down 8 into place.
        ParallelAnimation {
            id: arrival
            property Item target
            NumberAnimation { target: arrival.target; property: "opacity"; to: 1; duration: 260; easing.type: Easing.OutCubic }
            NumberAnimation { target: arrival.target; property: "y"; to: 0; duration: 300; easing.type: Easing.OutBack; easing.overshoot: 0.5 }
        }

        Text {
            objectName: "emptyText"
            anchors.centerIn: parent
            visible: !editorArea.active
            textFormat: Text.PlainText
            text: page.scenes.emptyText
            font.pixelSize: 13
            color: Design.secondary
        }
    }
}
