import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The Strip section: how the scrolling strip moves, its column widths and swiping.
Column {
    id: root

    required property QtObject adv
    readonly property QtObject strip: adv.strip

    objectName: "stripCards"
    width: parent ? parent.width : 0
    spacing: 20

    Card {
        title: qsTr("Strip")
        visible: root.strip !== null
        MenuRow {
            objectName: "speedRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Strip animation")
            options: [
                { "title": qsTr("Smooth"), "value": "smooth" },
                { "title": qsTr("Fast"), "value": "fast" },
                { "title": qsTr("Instant"), "value": "instant" }
            ]
            selection: root.adv.speed
            onPicked: value => root.adv.speed = value
        }
        StripPresetsField { adv: root.adv }
        Item {
            width: parent.width
            height: wheel.implicitHeight + 16
            T.CheckBox {
                id: wheel
                objectName: "wheelToggle"
                onVisualFocusChanged: if (visualFocus) Design.keepInView(wheel, 4)
                x: 16
                y: 8
                checked: root.strip ? root.strip.wheel : false
                onToggled: root.strip.wheel = checked
                text: qsTr("Hold Ctrl+Super and scroll to move along the strip")
                spacing: 8
                implicitWidth: implicitIndicatorWidth + spacing + implicitContentWidth
                implicitHeight: Math.max(implicitIndicatorHeight, implicitContentHeight)
                indicator: Rectangle {
                    implicitWidth: 16
                    implicitHeight: 16
                    y: (wheel.height - height) / 2
                    radius: 4
                    color: wheel.checked ? "#0A84FF" : (Design.dark ? Qt.rgba(1, 1, 1, 0.08) : "white")
                    border.width: wheel.checked ? 0 : 1
                    border.color: Design.withAlpha(Design.primary, 0.3)
                    SymbolImage {
                        anchors.centerIn: parent
                        visible: wheel.checked
                        name: "checkmark"
                        colour: "white"
                        pointSize: 9
                    }
                }
                contentItem: Text {
                    leftPadding: wheel.indicator.width + wheel.spacing
                    textFormat: Text.PlainText
                    text: wheel.text
                    font.pixelSize: 13
                    color: Design.primary
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        MenuRow {
            objectName: "swipeRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Swipe the strip on the touchpad")
            detail: QT_TRANSLATE_NOOP("Tidewell", "The desk may use one of these for its own gestures, such as changing workspaces; pick the other.")
            options: [
                { "title": qsTr("Off"), "value": "0" },
                { "title": qsTr("Three fingers"), "value": "3" },
                { "title": qsTr("Four fingers"), "value": "4" }
            ]
            selection: root.adv.swipeFingers
            onPicked: value => root.adv.swipeFingers = value
        }
    }
}
