import QtQuick
import Tidewell.Design

// A pop-up menu button: shows the chosen option's title and lists every
// option when pressed. `options` are {title, value}; a pick answers picked(value).
SoftButton {
    id: root

    property var options: []
    property var value
    signal picked(var value)

    readonly property string shownTitle: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === value) return options[i].title;
        return "";
    }

    text: shownTitle
    rightPadding: 26
    onClicked: menu.open()

    SymbolImage {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.down"
        colour: Design.secondary
        pointSize: 9
    }

    PopupMenu {
        id: menu
        objectName: "menu"
        y: root.height + 4
        minimumWidth: root.width
        titles: root.options.map(o => o.title)
        checked: root.options.findIndex(o => o.value === root.value)
        onTriggered: index => root.picked(root.options[index].value)
    }
}
