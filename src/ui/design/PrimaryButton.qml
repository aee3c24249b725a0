import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The filled, coloured look of a page's or card's main action.
T.Button {
    id: control

    property color colour: "#3B82F6"
    readonly property bool hovering: hovered

    // The colour as drawn: glides to a new colour.
    property color shownColour: colour
    Behavior on shownColour {
        enabled: !Design.reduceMotion
        ColorAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
    }
    // 1 while hovered and enabled, springing in between.
    property real hoverLevel: hovered && enabled ? 1 : 0
    Behavior on hoverLevel {
        enabled: !Design.reduceMotion
        QuickSpring {}
    }

    hoverEnabled: true
    font.pixelSize: 13
    font.weight: Font.DemiBold
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    scale: down ? 0.96 : (hovered && enabled ? 1.02 : 1)
    Behavior on scale {
        enabled: !Design.reduceMotion
        QuickSpring {}
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.enabled ? "white" : Design.secondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 40
        implicitHeight: 30

        SoftShadow {
            objectName: "shadow"
            readonly property real blurRadius: 5 + 5 * control.hoverLevel
            visible: control.enabled
            x: -blurRadius
            y: -blurRadius + 2
            width: parent.width + 2 * blurRadius
            height: parent.height + 2 * blurRadius
            blur: blurRadius
            cornerRadius: 10
            colour: Design.withAlpha(control.shownColour, 0.3 + 0.2 * control.hoverLevel)
        }
        Rectangle {
            id: fill
            objectName: "fill"
            visible: control.enabled
            anchors.fill: parent
            radius: 10
            // Brightness raised by 0.05 under the pointer.
            // White text needs 4.5:1: a light colour is drawn darker in its own hue.
            readonly property color base: Qt.tint(Design.fillUnderWhiteText(control.shownColour),
                                                  Qt.rgba(1, 1, 1, 0.05 * control.hoverLevel))
            gradient: Gradient {
                GradientStop { position: 0; color: Design.withAlpha(fill.base, 0.88) }
                GradientStop { position: 1; color: fill.base }
            }
        }
        Rectangle {
            objectName: "disabledFill"
            visible: !control.enabled
            anchors.fill: parent
            radius: 10
            color: Design.withAlpha(Design.primary, 0.08)
        }
        Rectangle {
            objectName: "rim"
            visible: control.enabled
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.22)
        }
        FocusRing { anchors.fill: parent; target: control; radius: 10 }
    }
}
