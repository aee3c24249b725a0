import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The Windows section: screen modes, borders and the mouse.
Column {
    id: root

    required property QtObject adv
    readonly property QtObject borders: adv.borders

    objectName: "windowsCards"
    width: parent ? parent.width : 0
    spacing: 20

    Card {
        title: qsTr("Screen modes")
        SettingRow {
            objectName: "screenModesRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Focus mode and Clean Space")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Focus mode fills the screen with one window; Clean Space does that on a plain background for screen sharing. Both are on the panel's Focus page; doing it again puts everything back.")
            Row {
                spacing: 4
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                Repeater {
                    model: root.adv.screenModeKeys.filter(k => k !== "")
                    Keycap {
                        required property string modelData
                        text: modelData
                    }
                }
            }
        }
        SettingRow {
            objectName: "dimLevelRow"
            visible: root.adv.dimmer !== null
            title: QT_TRANSLATE_NOOP("Tidewell", "No peek shade")
            // Without a compositor the dimmer's own word on why it shows nothing.
            detail: root.adv.dimmer && root.adv.dimmer.explanation !== "" ? root.adv.dimmer.explanation
                    : QT_TRANSLATE_NOOP("Tidewell", "No peek dims every window but the one you point at, or the front one.")
            T.Slider {
                id: shade
                objectName: "dimLevel"
                width: 170
                implicitHeight: 20
                from: 0.1
                to: 0.9
                value: root.adv.dimmer ? root.adv.dimmer.level : 0.35
                Accessible.name: qsTr("No peek shade")
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onMoved: root.adv.dimmer.level = value
                background: Rectangle {
                    x: shade.leftPadding
                    y: (shade.height - height) / 2
                    width: shade.availableWidth
                    height: 4
                    radius: 2
                    color: Design.withAlpha(Design.primary, 0.15)
                    Rectangle {
                        width: shade.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: "#0A84FF"
                    }
                }
                handle: Rectangle {
                    x: shade.leftPadding + shade.visualPosition * (shade.availableWidth - width)
                    y: (shade.height - height) / 2
                    width: 16
                    height: 16
                    radius: 8
                    color: "white"
                    border.width: 0.5
                    border.color: Qt.rgba(0, 0, 0, 0.25)
                }
            }
        }
    }

    Card {
        id: bordersCard
        title: qsTr("Borders")
        visible: root.borders !== null
        readonly property bool on: root.borders !== null && root.borders.style !== "off"
        MenuRow {
            objectName: "borderStyleRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Borders")
            options: [
                { "title": qsTr("Off"), "value": "off" },
                { "title": qsTr("Active window"), "value": "active" },
                { "title": qsTr("All windows"), "value": "all" },
                { "title": qsTr("Glow"), "value": "glow" }
            ]
            selection: root.borders ? root.borders.style : "off"
            onPicked: value => root.borders.style = value
        }
        Text {
            objectName: "borderExplanation"
            textFormat: Text.PlainText
            visible: text !== ""
            width: parent ? parent.width : 0
            text: root.borders ? root.borders.explanation : ""
            wrapMode: Text.Wrap
            font: Design.captionFont
            color: Design.secondary
        }
        SettingRow {
            objectName: "borderColourRow"
            visible: bordersCard.on
            title: QT_TRANSLATE_NOOP("Tidewell", "Colour")
            ColourWell {
                colour: root.borders ? root.borders.colour : "#0A84FF"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onPicked: colour => root.adv.pickBorderColour(colour)
            }
        }
        StepperRow {
            objectName: "borderWidthRow"
            visible: bordersCard.on
            title: qsTr("Width: %1 pt").arg(Math.trunc(value))
            value: root.borders ? root.borders.width : 3
            from: 1
            to: 12
            step: 1
            onStepped: value => root.borders.width = value
        }
        StepperRow {
            objectName: "borderRadiusRow"
            visible: bordersCard.on
            title: qsTr("Corner radius: %1 pt").arg(Math.trunc(value))
            value: root.borders ? root.borders.radius : 10
            from: 0
            to: 24
            step: 2
            onStepped: value => root.borders.radius = value
        }
    }

    Card {
        title: qsTr("Mouse")
        visible: root.adv.mouseFocus !== null
        ToggleRow {
            objectName: "followsMouseRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Focus follows mouse")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Resting the pointer on a window brings it forward.")
            isOn: root.adv.mouseFocus ? root.adv.mouseFocus.followsMouse : false
            onToggled: value => root.adv.mouseFocus.followsMouse = value
        }
        ToggleRow {
            objectName: "mouseFollowsRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Mouse follows focus")
            detail: QT_TRANSLATE_NOOP("Tidewell", "A window that takes focus brings the pointer to it.")
            isOn: root.adv.mouseFocus ? root.adv.mouseFocus.mouseFollows : false
            onToggled: value => root.adv.mouseFocus.mouseFollows = value
        }
    }
}
