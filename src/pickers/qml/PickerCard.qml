import QtQuick
import Tidewell.Design

// The card behind a picker or sheet. Without a compositor nothing blends:
// fill and edge are drawn opaque, as they would show.
Rectangle {
    property bool composited: true
    property color edge

    color: Design.withAlpha(Design.noticeBackground, composited ? 0.97 : 1)
    border.width: 1
    border.color: composited ? edge : Qt.tint(Design.noticeBackground, edge)
}
