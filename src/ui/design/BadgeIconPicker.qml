import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A Scene's icon badge; pressing it opens the icon chooser below it.
PressDown {
    id: control

    property string icon
    property color colour: "#3B82F6"
    property real size: 44
    property bool open: false
    signal picked(string icon)

    hoverEnabled: true
    Accessible.name: qsTr("Change icon")
    onClicked: open = !open

    contentItem: IconBadge {
        symbol: control.icon
        colour: control.colour
        size: control.size
    }

    T.ToolTip {
        visible: control.hovered && !control.open
        delay: 800
        text: control.Accessible.name
        padding: 4
        contentItem: Text { text: control.Accessible.name; font.pixelSize: 11; color: Design.primary }
        background: Rectangle { color: Design.noticeBackground; border.color: Design.noticeBorder; radius: 4 }
    }

    T.Popup {
        objectName: "popover"
        visible: control.open
        y: control.height + 6
        x: (control.width - width) / 2
        padding: 10
        onClosed: control.open = false
        contentItem: IconChooser {
            objectName: "chooser"
            icon: control.icon
            colour: control.colour
            onPicked: value => {
                control.icon = value;
                control.picked(value);
            }
        }
        background: Rectangle {
            radius: 10
            color: Design.noticeBackground
            border.color: Design.noticeBorder
            border.width: 1
        }
    }
}
