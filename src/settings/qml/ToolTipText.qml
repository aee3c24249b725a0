import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A small help text shown under its host while `shown`.
T.ToolTip {
    id: tip
    property bool shown: false
    visible: shown
    delay: 500
    padding: 6
    // Templates give a tooltip no size: it is as big as its text.
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    y: parent ? parent.height + 4 : 0
    contentItem: Text {
        textFormat: Text.PlainText
        text: tip.text
        font.pixelSize: 11
        color: Design.primary
    }
    background: Rectangle {
        radius: 6
        color: Design.noticeBackground
        border.color: Design.noticeBorder
        border.width: 1
    }
}
