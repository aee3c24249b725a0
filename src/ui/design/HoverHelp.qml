import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A small help text under its host (the item it is declared in). Templates
// give a tooltip no size or place: it is as big as its text, under the host,
// lined up with the host's edge or middle as `align` says.
T.ToolTip {
    id: tip

    property int align: Qt.AlignHCenter // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight
    property real radius: 4

    delay: 800
    padding: 4
    // Kept inside its window: a long text wraps there.
    margins: 6
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    x: !parent || align === Qt.AlignLeft ? 0 : align === Qt.AlignRight ? parent.width - width : (parent.width - width) / 2
    y: parent ? parent.height + 4 : 0
    contentItem: Text {
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: tip.text
        font.pixelSize: 11
        color: Design.primary
    }
    background: Rectangle {
        radius: tip.radius
        color: Design.noticeBackground
        border.color: Design.noticeBorder
        border.width: 1
    }
}
