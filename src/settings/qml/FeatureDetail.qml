import QtQuick
import Tidewell.Design

// One feature on its own: what it does, its keys and where it is set up.
Column {
    id: root

    required property var feature
    signal back()
    signal openSettings(string id)

    spacing: 14
    width: parent ? parent.width : 600

    SoftButton {
        objectName: "backToFeatures"
        text: qsTr("All features")
        onClicked: root.back()
    }
    Row {
        spacing: 12
        IconBadge {
            symbol: root.feature.symbol
            colour: Design.colourFromHex(root.feature.colour)
            size: 44
        }
        Column {
            spacing: 3
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "featureTitle"
                text: Design.localized(root.feature.title)
                font: Design.headlineFont
                color: Design.primary
            }
            Text {
                width: root.width - 56
                text: Design.localized(root.feature.line)
                font.pixelSize: 13
                color: Design.secondary
                wrapMode: Text.Wrap
            }
        }
    }
    SoftButton {
        objectName: "openFeatureSettings"
        text: qsTr("Open Its Settings")
        onClicked: root.openSettings(root.feature.id)
    }
}
