import QtQuick
import Tidewell.Design

// One feature explained: its demo, what it does, when to use it, its keys as
// set now, tips, and optionally a way to its settings.
Column {
    id: root

    required property QtObject tour
    property var feature: null
    property bool canOpenSettings: false
    readonly property color colour: feature ? Design.colourFromHex(feature.colour) : Design.primary

    signal back()
    signal previous()
    signal next()
    signal settings()

    spacing: 12

    Item {
        width: root.width
        height: allFeatures.implicitHeight
        SoftButton {
            id: allFeatures
            objectName: "allFeatures"
            text: qsTr("All Features")
            leftPadding: 8
            contentItem: Row {
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: "chevron.left"
                    colour: Design.primary
                    pointSize: 10
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: allFeatures.text
                    font: allFeatures.font
                    color: Design.primary
                }
            }
            onClicked: root.back()
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            Repeater {
                model: [
                    { name: "previousFeature", symbol: "chevron.up", label: qsTr("Previous feature") },
                    { name: "nextFeature", symbol: "chevron.down", label: qsTr("Next feature") }
                ]
                SoftButton {
                    id: step
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    Accessible.name: modelData.label
                    leftPadding: 9
                    rightPadding: 9
                    contentItem: SymbolImage {
                        implicitWidth: 12
                        implicitHeight: 14
                        name: step.modelData.symbol
                        colour: Design.primary
                        pointSize: 11
                    }
                    HoverHelp {
                        visible: step.hovered
                        delay: 600
                        text: step.modelData.label
                    }
                    onClicked: index === 0 ? root.previous() : root.next()
                }
            }
        }
    }

    Row {
        spacing: 8
        IconBadge {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.feature ? root.feature.symbol : ""
            colour: root.colour
            size: 28
        }
        Text {
            objectName: "featureTitle"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.feature ? Design.localized(root.feature.title) : ""
            font: Design.headlineFont
            color: Design.primary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    FeatureDemo {
        objectName: "featureDemo"
        width: root.width
        height: 170
        tour: root.tour
        demo: root.feature ? root.feature.demo : "switching"
        colour: root.colour
    }

    FeatureSection {
        width: root.width
        title: QT_TRANSLATE_NOOP("Tidewell", "What it does")
        colour: root.colour
        Text {
            width: root.width
            textFormat: Text.PlainText
            text: root.feature ? Design.localized(root.feature.line) : ""
            font.pointSize: Design.fontPoints(12.5)
            color: Design.primary
            wrapMode: Text.Wrap
        }
    }
    FeatureSection {
        width: root.width
        title: QT_TRANSLATE_NOOP("Tidewell", "When to use it")
        colour: root.colour
        Text {
            width: root.width
            textFormat: Text.PlainText
            text: root.feature ? Design.localized(root.feature.when) : ""
            font.pointSize: Design.fontPoints(12.5)
            color: Design.primary
            wrapMode: Text.Wrap
        }
    }
    FeatureSection {
        width: root.width
        title: QT_TRANSLATE_NOOP("Tidewell", "How to use it")
        colour: root.colour
        FeatureHow {
            objectName: "featureHow"
            width: root.width
            tour: root.tour
            feature: root.feature
        }
    }
    FeatureSection {
        objectName: "tips"
        width: root.width
        visible: root.feature !== null && root.feature.tips.length > 0
        title: QT_TRANSLATE_NOOP("Tidewell", "Good to know")
        colour: root.colour
        Column {
            width: root.width
            spacing: 4
            Repeater {
                model: root.feature ? root.feature.tips : []
                Row {
                    required property string modelData
                    spacing: 6
                    Rectangle {
                        // Beside the middle of the tip's first line.
                        y: tip.fontInfo.pixelSize * 0.75 - 2
                        width: 4
                        height: 4
                        radius: 2
                        color: root.colour
                    }
                    Text {
                        id: tip
                        width: root.width - 10
                        textFormat: Text.PlainText
                        text: Design.localized(parent.modelData)
                        font.pointSize: Design.fontPoints(12.5)
                        color: Design.primary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    SoftButton {
        objectName: "featureSettings"
        visible: root.canOpenSettings
        text: root.feature && root.feature.page === "shortcuts" ? qsTr("Change Its Keys") : qsTr("Open Its Settings")
        onClicked: root.settings()
    }
}
