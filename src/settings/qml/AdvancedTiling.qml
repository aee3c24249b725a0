import QtQuick
import Tidewell.Design
import Tidewell.Tour

// The Tiling section: how auto-tile lays windows out.
Column {
    id: root

    required property QtObject adv
    required property QtObject tour
    property color accent
    readonly property QtObject tiler: adv.tiler

    objectName: "tilingCards"
    width: parent ? parent.width : 0
    spacing: 20

    Card {
        title: qsTr("Layout")
        visible: root.tiler !== null
        Item {
            width: parent.width
            height: 216
            LayoutPreview {
                objectName: "layoutPreview"
                width: 320
                height: 200
                anchors.centerIn: parent
                tour: root.tour
                kind: root.adv.kind
                count: 4
                gap: root.tiler ? root.tiler.gap : 0
                limit: root.tiler ? root.tiler.windowsPerScreen : 0
                colour: root.accent
            }
        }
        ToggleRow {
            objectName: "autoTileRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Auto-tile")
            more: qsTr("Windows arrange themselves as they open and close. A Scene set to Saved positions or Scrolling strip turns this off when you switch to it.")
            isOn: root.tiler ? root.tiler.isOn : false
            onToggled: value => root.tiler.isOn = value
        }
        MenuRow {
            objectName: "kindRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Layout")
            options: root.adv.kindOptions
            selection: root.adv.kind
            onPicked: value => root.adv.kind = value
        }
        MenuRow {
            objectName: "windowsPerScreenRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Windows per screen")
            options: root.adv.windowsPerScreenOptions
            selection: root.adv.windowsPerScreen
            onPicked: value => root.adv.windowsPerScreen = value
        }
        ToggleRow {
            objectName: "hoverBarRow"
            visible: root.adv.hoverBar !== null
            title: QT_TRANSLATE_NOOP("Tidewell", "Hover bar")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Rest the pointer on the top middle of the active window for its stack and quick actions.")
            isOn: root.adv.hoverBar ? root.adv.hoverBar.enabled : false
            onToggled: value => root.adv.hoverBar.enabled = value
        }
        ToggleRow {
            objectName: "snappingRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Snap to Screen Edges")
            detail: root.adv.snapNote
            isOn: root.tiler ? root.tiler.snapping : false
            onToggled: value => root.tiler.snapping = value
        }
    }

    Card {
        title: qsTr("Auto-tile")
        visible: root.tiler !== null
        MenuRow {
            objectName: "mainShareRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Main window")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Main + side, Main on top and Centre focus. Drag its shared edge to change it, or give it keys in Shortcuts → Windows.")
            options: root.adv.mainShareOptions
            selection: root.adv.mainShare
            onPicked: value => root.adv.mainShare = value
        }
        MenuRow {
            objectName: "overflowRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "When a screen is full")
            detail: QT_TRANSLATE_NOOP("Tidewell", "The hover bar shows a tile's stack; Shortcuts → Windows has a key for the next stacked window.")
            options: [
                { "title": qsTr("Stack in the last tile"), "value": "stack" },
                { "title": qsTr("Float in the middle"), "value": "centre" }
            ]
            selection: root.adv.overflow
            onPicked: value => root.adv.overflow = value
        }
        StepperRow {
            objectName: "gapRow"
            title: qsTr("Gap: %1 pt").arg(Math.trunc(value))
            value: root.tiler ? root.tiler.gap : 0
            from: 0
            to: 40
            step: 2
            onStepped: value => root.tiler.gap = value
        }
        ToggleRow {
            objectName: "swapNeedsCommandRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Swap tiles only with Super held")
            detail: QT_TRANSLATE_NOOP("Tidewell", "A plain drag then puts the window back, so nothing moves by accident.")
            isOn: root.tiler ? root.tiler.swapNeedsCommand : false
            onToggled: value => root.tiler.swapNeedsCommand = value
        }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Learnt window sizes")
            detail: QT_TRANSLATE_NOOP("Tidewell", "An app that won't fit its tile floats, and Tidewell remembers its size. Forget them if an app now fits.")
            SoftButton {
                objectName: "forgetSizes"
                text: qsTr("Forget")
                Accessible.name: qsTr("Forget learnt window sizes")
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onClicked: root.adv.forgetSizes()
            }
        }
        MenuRow {
            objectName: "reserveRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Keep free on every screen")
            detail: QT_TRANSLATE_NOOP("Tidewell", "For a dock or bar that keeps no room of its own, such as polybar, tint2 or Plank. Each display can have its own in the Displays menu.")
            options: [
                { "title": qsTr("Nothing"), "value": "none" },
                { "title": qsTr("Top edge"), "value": "top" },
                { "title": qsTr("Bottom edge"), "value": "bottom" },
                { "title": qsTr("Left edge"), "value": "left" },
                { "title": qsTr("Right edge"), "value": "right" }
            ]
            selection: root.adv.reserveEdge
            onPicked: value => root.adv.reserveEdge = value
        }
        StepperRow {
            objectName: "reserveSizeRow"
            visible: root.adv.reserveEdge !== "none"
            title: qsTr("Strip: %1 pt").arg(root.adv.reserveSize)
            value: root.adv.reserveSize
            from: 8
            to: 200
            step: 4
            onStepped: value => root.adv.reserveSize = value
        }
    }
}
