import QtQuick
import Tidewell.Design

// How to reach a feature: each of its keys as set now ("Off" when it has
// none), a note when one is off, and the way without keys.
Column {
    id: root

    required property QtObject tour
    required property var feature
    readonly property var how: feature && tour ? (tour.keysRevision, tour.how(feature.id)) : ({})

    spacing: 6

    Repeater {
        model: root.how.rows || []
        delegate: Row {
            required property var modelData
            spacing: 8
            Item {
                width: Math.max(46, cap.visible ? cap.implicitWidth : off.implicitWidth)
                height: Math.max(cap.implicitHeight, title.implicitHeight)
                Keycap {
                    id: cap
                    objectName: "keycap"
                    visible: parent.parent.modelData.key !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.parent.modelData.key
                }
                Text {
                    textFormat: Text.PlainText
                    id: off
                    objectName: "off"
                    visible: !cap.visible
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Off")
                    font: Design.captionFont
                    color: Design.tertiary
                }
            }
            Text {
                id: title
                textFormat: Text.PlainText
                text: Design.localized(parent.modelData.title)
                font.pointSize: Design.fontPoints(12.5)
                color: Design.primary
            }
        }
    }
    Text {
        objectName: "offNote"
        textFormat: Text.PlainText
        visible: root.how.note === true
        width: root.width
        text: qsTr("A key that starts off can be turned on in Settings → Shortcuts.")
        font.pointSize: Design.fontPoints(12.5)
        color: Design.secondary
        wrapMode: Text.Wrap
    }
    Row {
        spacing: 6
        width: root.width
        SymbolImage {
            width: 14
            height: 14
            anchors.top: parent.top
            anchors.topMargin: 1
            name: "cursorarrow"
            colour: Design.secondary
            pointSize: 12
        }
        Text {
            objectName: "mouse"
            width: parent.width - 20
            textFormat: Text.PlainText
            text: root.feature ? Design.localized(root.feature.mouse) : ""
            font.pointSize: Design.fontPoints(12.5)
            color: Design.primary
            wrapMode: Text.Wrap
        }
    }
}
