import QtQuick
import Tidewell.Design

// A small help text shown under its host while `shown`.
HoverHelp {
    property bool shown: false
    visible: shown
    delay: 500
    padding: 6
    radius: 6
    align: Qt.AlignLeft
}
