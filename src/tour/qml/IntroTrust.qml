import QtQuick
import Tidewell.Design

// Three promises: nothing moves before the first switch, undo any time, and
// nothing leaves the computer. The second names the user's undo key.
Item {
    id: root

    required property QtObject tour
    property bool shown: Design.reduceMotion
    readonly property string undoKey: tour ? (tour.keysRevision, tour.keyLabel("undo")) : ""
    readonly property color accent: Design.colourFromHex("#D9663A")
    readonly property var cards: [
        { symbol: "sparkles", title: qsTr("You go first"),
          text: qsTr("Tidewell leaves your windows alone until your first switch."), delay: 0 },
        { symbol: "arrow.uturn.backward", title: qsTr("Undo any time"),
          text: undoKey !== "" ? qsTr("Press %1 and every window goes back to where it just was.").arg(undoKey)
                               : qsTr("One click and every window goes back to where it just was."), delay: 80 },
        { symbol: "lock.open", title: qsTr("Stays on this computer"),
          text: qsTr("No account and no tracking. Your windows are never recorded or sent anywhere."), delay: 160 }
    ]

    Component.onCompleted: shown = true

    implicitHeight: content.implicitHeight
    // All three as tall as the longest text asks, in a long language too.
    readonly property real cardHeight: {
        let h = 178;
        for (let i = 0; i < cardRepeater.count; ++i) {
            const card = cardRepeater.itemAt(i);
            if (card) h = Math.max(h, card.needed);
        }
        return h;
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 14
        Repeater {
            id: cardRepeater
            model: root.cards
            Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "trustCard-" + index
                readonly property real needed: cardText.y + cardText.implicitHeight + 16
                width: 216
                height: root.cardHeight
                radius: 16
                color: Design.withAlpha(Design.primary, 0.035)
                border.width: 0.75
                border.color: Design.withAlpha(Design.primary, 0.08)
                opacity: root.shown ? 1 : 0
                scale: root.shown ? 1 : 0.94
                Behavior on opacity {
                    enabled: !Design.reduceMotion
                    SequentialAnimation {
                        PauseAnimation { duration: card.modelData.delay }
                        NumberAnimation { duration: Design.gentleMillis; easing.type: Easing.OutCubic }
                    }
                }
                Behavior on scale {
                    enabled: !Design.reduceMotion
                    SequentialAnimation {
                        PauseAnimation { duration: card.modelData.delay }
                        GentleSpring {}
                    }
                }
                Column {
                    id: cardText
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    IconBadge {
                        symbol: card.modelData.symbol
                        colour: root.accent
                        size: 40
                    }
                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: card.modelData.title
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: Design.primary
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "trustText"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: card.modelData.text
                        font.pointSize: Design.fontPoints(12.5)
                        color: Design.secondary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
