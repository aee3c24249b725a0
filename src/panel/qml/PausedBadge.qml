import QtQuick
import Tidewell.Design

// "Paused" on a card or page while Tidewell is paused: it still reads in full,
// it just does not react until Tidewell resumes.
Rectangle {
    id: root

    required property var ui

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: Design.dark ? Design.withAlpha(Design.primary, 0.14) : "#EFE9E1"
    border.width: Design.dark ? 0 : 1
    border.color: "#DAD4CA"
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    IconText {
        id: label
        objectName: "pausedLabel"
        anchors.centerIn: parent
        symbol: "pause.fill"
        text: qsTr("Paused")
        colour: root.ui.inkSecondary
        font.pixelSize: 10
        font.weight: Font.DemiBold
    }
}
