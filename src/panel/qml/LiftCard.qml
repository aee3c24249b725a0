import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tidewell.Design

// One home card: a live preview, a title and a two-line description on a
// card that lifts under the pointer.
T.AbstractButton {
    id: control

    required property var ui
    // Tidewell is paused: the card says so and does not react.
    property bool paused: false
    property string title
    property string description
    default property alias preview: previewHolder.data

    hoverEnabled: true
    padding: 10
    implicitHeight: column.implicitHeight + 20
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: paused ? qsTr("Paused") + ". " + description : description

    scale: down ? 0.97 : (hovered ? 1.02 : 1)
    Behavior on scale {
        enabled: !Design.reduceMotion
        QuickSpring {}
    }

    background: PanelCard {
        radius: 14
        hovering: control.hovered
        FocusRing { anchors.fill: parent; target: control; radius: 14 }
    }
    contentItem: ColumnLayout {
        id: column
        spacing: 6
        Item {
            id: previewHolder
            Layout.fillWidth: true
            Layout.preferredHeight: 66
            PausedBadge {
                objectName: "paused"
                ui: control.ui
                visible: control.paused
                z: 1
                anchors.right: parent.right
                anchors.top: parent.top
            }
        }
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: control.title
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: control.ui.ink
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            // Always two lines high, so the cards of a row line up.
            Layout.minimumHeight: 2 * fontMetrics.lineSpacing
            textFormat: Text.PlainText
            text: control.description
            font.pixelSize: 11
            color: control.ui.inkSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
            FontMetrics { id: fontMetrics; font.pixelSize: 11 }
        }
    }
}
