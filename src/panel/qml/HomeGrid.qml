import QtQuick
import QtQuick.Layouts
import Tidewell.Design
import Tidewell.Tour

// Four mode cards in two columns; each opens its page.
GridLayout {
    id: root

    required property var panel
    required property var ui
    property int beat: 0
    readonly property var kinds: ["grid", "columns", "rows", "mainSide"]

    columns: 2
    columnSpacing: 10
    rowSpacing: 10

    LiftCard {
        objectName: "home:scenes"
        ui: root.ui
        paused: root.panel.v.paused
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        title: qsTr("Scenes")
        description: qsTr("Your apps and windows for one task, a click away")
        onClicked: root.panel.showPage("scenes")
        ScenesPreview {
            anchors.fill: parent
            scenes: root.panel.v.previewScenes
            beat: root.beat
        }
    }
    LiftCard {
        objectName: "home:strip"
        ui: root.ui
        paused: root.panel.v.paused
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        title: qsTr("Scrolling strip")
        description: qsTr("Windows as columns that slide sideways")
        onClicked: root.panel.showPage("strip")
        StripPreview {
            anchors.fill: parent
            colour: "#EC4899"
            step: root.beat
        }
    }
    LiftCard {
        objectName: "home:autoTile"
        ui: root.ui
        paused: root.panel.v.paused
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        title: qsTr("Auto-tile")
        description: qsTr("Every window tiled as it opens")
        onClicked: root.panel.showPage("autoTile")
        LayoutPreview {
            anchors.fill: parent
            tour: root.panel.tour
            count: 3
            gap: 60
            kind: root.kinds[root.beat % 4]
            colour: "#10B981"
        }
    }
    LiftCard {
        objectName: "home:focus"
        ui: root.ui
        paused: root.panel.v.paused
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        title: qsTr("Focus")
        description: qsTr("One window, everything else out of the way")
        onClicked: root.panel.showPage("focus")
        FocusPreview {
            anchors.fill: parent
            colour: "#8B5CF6"
            dim: root.beat % 2 === 1
        }
    }
}
