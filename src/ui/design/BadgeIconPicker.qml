import QtQuick
import Tidewell.Design

// A Scene's icon badge; pressing it opens the icon chooser below it. A pick
// only answers picked(icon): the host writes its own value, which `icon` follows.
Item {
    id: root

    property string icon
    property color colour: "#3B82F6"
    property real size: 44
    property bool open: false
    signal picked(string icon)

    implicitWidth: size
    implicitHeight: size

    PressDown {
        id: badge
        objectName: "badge"
        anchors.fill: parent
        hoverEnabled: true
        Accessible.name: qsTr("Change icon")
        onClicked: root.open = !root.open

        contentItem: IconBadge {
            symbol: root.icon
            colour: root.colour
            size: root.size
        }

        HoverHelp {
            objectName: "tip"
            visible: badge.hovered && !root.open
            text: badge.Accessible.name
        }
    }

    Popover {
        id: popover
        objectName: "popover"
        visible: root.open
        y: root.height + 6
        x: (root.width - width) / 2
        onClosed: root.open = false
        onOpened: chooser.startOnPicked()
        // Escape, or an icon picked with Return or Space, gives the keyboard
        // back to the badge, where it was, with its ring.
        function pressEscape() {
            closeFromKeys();
            badge.forceActiveFocus(Qt.TabFocusReason);
        }
        IconChooser {
            id: chooser
            objectName: "chooser"
            focus: true
            icon: root.icon
            colour: root.colour
            onPicked: value => {
                root.picked(value);
            }
            onChosen: popover.pressEscape()
        }
    }
}
