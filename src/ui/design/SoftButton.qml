import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The quiet look of secondary actions.
T.Button {
    id: control

    property color tint: Design.primary
    readonly property bool hovering: hovered

    hoverEnabled: true
    font.pointSize: Design.fontPoints(12.5)
    font.weight: Font.Medium
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    scale: down ? 0.96 : 1
    Behavior on scale {
        enabled: !Design.reduceMotion
        QuickSpring {}
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.enabled ? Design.readableTint(control.tint) : Design.tertiary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        objectName: "fill"
        implicitWidth: 30
        implicitHeight: 26
        radius: 9
        color: Design.withAlpha(Design.primary, control.enabled ? (control.hovered ? 0.11 : 0.06) : 0.03)
        Behavior on color {
            enabled: !Design.reduceMotion
            ColorAnimation { duration: Design.hoverFadeMillis; easing.type: Easing.OutCubic }
        }
        FocusRing { anchors.fill: parent; target: control; radius: 9 }
    }
}
