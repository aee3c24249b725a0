import QtQuick
import QtQuick.Templates as T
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

    T.Popup {
        id: choices
        objectName: "languages"
        y: root.height + 4
        padding: 4
        contentItem: Column {
            Repeater {
                model: root.menu.languages
                delegate: T.ItemDelegate {
                    id: option
                    required property var modelData
                    objectName: "language-" + (modelData.code === "" ? "mac" : modelData.code)
                    implicitWidth: 150
                    implicitHeight: 26
                    hoverEnabled: true
                    onClicked: {
                        choices.close();
                        root.menu.choose(modelData.code);
                    }
                    contentItem: Text {
                        leftPadding: 8
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        text: option.modelData.name
                        font.pixelSize: 13
                        font.weight: option.modelData.code === root.menu.chosen ? Font.DemiBold : Font.Normal
                        color: option.hovered ? "white" : Design.primary
                    }
                    background: Rectangle {
                        radius: 5
                        color: option.hovered ? "#0A84FF" : "transparent"
                    }
                }
            }
        }
        background: Rectangle {
            radius: 8
            color: Design.windowBackground
            border.color: Design.noticeBorder
        }
    }

    T.Popup {
        id: question
        objectName: "reopenQuestion"
        parent: T.Overlay.overlay
        visible: root.menu.asking
        modal: true
        closePolicy: T.Popup.CloseOnEscape
        onClosed: if (root.menu.asking) root.menu.later()
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        width: 320
        padding: 18
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }
        contentItem: Column {
            spacing: 10
            Text {
                objectName: "questionTitle"
                width: parent.width
                textFormat: Text.PlainText
                text: root.menu.question
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Design.primary
            }
            Row {
                spacing: 8
                anchors.horizontalCenter: parent.horizontalCenter
                SoftButton {
                    objectName: "later"
                    text: qsTr("Later")
                    onClicked: root.menu.later()
                }
                PrimaryButton {
                    objectName: "reopen"
                    text: qsTr("Reopen")
                    colour: "#0A84FF"
                    onClicked: root.menu.reopen()
                }
            }
        }
        background: Rectangle {
            radius: 12
            color: Design.windowBackground
            border.color: Design.noticeBorder
        }
    }
}
