import QtQuick
import Tidewell.Design

// The language pop-up: the desk's language or one of ours, stored at once,
// then the question whether to reopen now.
SoftButton {
    id: root

    property var menu

    text: {
        const list = menu.languages;
        for (let i = 0; i < list.length; ++i)
            if (list[i].code === menu.chosen) return list[i].name;
        return "";
    }
    rightPadding: 26
    onClicked: choices.open()
    Accessible.name: qsTr("Language")

    SymbolImage {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.down"
        colour: Design.secondary
        pointSize: 9
    }

    PopupMenu {
        id: choices
        objectName: "languages"
        y: root.height + 4
        minimumWidth: 150
        titles: root.menu.languages.map(l => l.name)
        checked: root.menu.languages.findIndex(l => l.code === root.menu.chosen)
        onTriggered: index => root.menu.choose(root.menu.languages[index].code)
    }

    QuestionBox {
        id: question
        objectName: "reopenQuestion"
        shown: root.menu.asking
        title: root.menu.question
        acceptText: qsTr("Reopen")
        rejectText: qsTr("Later")
        onAccepted: root.menu.reopen()
        onRejected: root.menu.later()
    }
}
