import QtQuick
import Tidewell.Design

// Three picture Scenes taking turns on the displays connected now, with a
// button for each; picking one stops the turns.
Item {
    id: root

    required property QtObject tour
    property int picked: -1
    readonly property var scenes: tour ? tour.introScenes() : []
    readonly property int index: picked >= 0 ? picked : beat.beat % 3
    readonly property var scene: scenes.length > index ? scenes[index] : null
    readonly property color colour: Design.colourFromHex(scene ? scene.colour : "")
    readonly property var keys: [
        tour ? (tour.keysRevision, tour.keyLabel("scene1")) : "", tour ? tour.keyLabel("scene2") : "",
        tour ? tour.keyLabel("scene3") : ""
    ]

    Beat {
        id: beat
        seconds: 2.8
        restAfter: 3
    }

    implicitHeight: content.implicitHeight

    Column {
        id: content
        anchors.centerIn: parent
        spacing: 14

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: 252
            SoftShadow {
                x: -26
                y: -26 + 12
                width: parent.width + 52
                height: parent.height + 52
                blur: 26
                cornerRadius: 0.07 * 252
                colour: Design.withAlpha(root.colour, 0.35)
            }
            SceneMap {
                objectName: "introMap"
                anchors.fill: parent
                scene: root.scene
            }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: chips.width
            height: chips.height
            // Scene names in a long language: the row shrinks to the page rather than being cut.
            scale: root.width > 0 && chips.width > root.width ? root.width / chips.width : 1
            // The ring glides from the chip picked before to the new one.
            Rectangle {
                id: ring
                readonly property Item target: chipRepeater.count > root.index ? chipRepeater.itemAt(root.index) : null
                x: target ? target.x : 0
                width: target ? target.width : 0
                height: chips.height
                radius: 10
                color: Design.withAlpha(root.colour, 0.16)
                border.width: 1.25
                border.color: Design.withAlpha(root.colour, 0.65)
                Behavior on x { enabled: !Design.reduceMotion; QuickSpring {} }
                Behavior on width { enabled: !Design.reduceMotion; QuickSpring {} }
            }
            Row {
                id: chips
                spacing: 8
                Repeater {
                    id: chipRepeater
                    model: root.scenes
                    PressDown {
                        id: chip
                        required property var modelData
                        required property int index
                        readonly property bool selected: index === root.index
                        objectName: "chip-" + index
                        Accessible.name: qsTr("Show %1").arg(modelData.name)
                        Accessible.selected: selected
                        contentItem: Row {
                            spacing: 7
                            leftPadding: 11
                            rightPadding: 11
                            topPadding: 6
                            bottomPadding: 6
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: chip.modelData.name
                                font.pointSize: Design.fontPoints(12.5)
                                font.weight: Font.Medium
                                color: chip.selected ? Design.primary : Design.secondary
                            }
                            Keycap {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: text !== ""
                                text: root.keys[chip.index]
                            }
                        }
                        onClicked: {
                            Design.tick();
                            root.picked = index;
                        }
                    }
                }
            }
        }
    }
}
