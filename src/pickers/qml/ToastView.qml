import QtQuick
import Tidewell.Design

// A floating toast: the notice at its fixed width, padded by 8 points; it
// fades in when asked and out when leaving. Without a compositor it is
// opaque and still, and `shape` names the notice alone.
Item {
    id: root

    property string title
    property string detail
    property string symbol
    property int tone: FeedbackNotice.Tone.Neutral
    property var scene: null
    property bool accent: false
    property real noticeWidth: 315
    property bool fadeIn: false
    property bool leaving: false
    property bool composited: true
    property bool arrived: !fadeIn || !composited
    readonly property var shape: composited ? [] : [{ x: 8, y: 8, width: notice.width, height: notice.height, radius: 12 }]

    implicitWidth: noticeWidth + 16
    implicitHeight: notice.implicitHeight + 16
    opacity: arrived && (!leaving || !composited) ? 1 : 0
    Behavior on opacity {
        enabled: !Design.reduceMotion && root.composited
        NumberAnimation { duration: root.leaving ? 140 : 180; easing.type: Easing.OutCubic }
    }
    Component.onCompleted: arrived = true

    FeedbackNotice {
        id: notice
        x: 8
        y: 8
        width: root.noticeWidth
        title: root.title
        detail: root.detail
        symbol: root.symbol
        tone: root.tone
        scene: root.scene
        accent: root.accent
        material: root.composited
    }
}
