import QtQuick
import QtQuick.Templates as T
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

    T.Popup {
        id: menu
        objectName: "menu"
        y: root.height + 4
        padding: 4
        contentItem: Column {
            Repeater {
                model: root.options
                delegate: T.ItemDelegate {
                    id: option
                    required property var modelData
                    width: Math.max(implicitWidth, root.width)
                    implicitWidth: label.implicitWidth + 40
                    implicitHeight: 26
                    hoverEnabled: true
                    onClicked: {
                        menu.close();
                        root.picked(modelData.value);
                    }
                    contentItem: Item {
                        SymbolImage {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            visible: option.modelData.value === root.value
                            name: "checkmark"
                            colour: option.hovered ? "white" : Design.primary
                            pointSize: 10
                        }
                        Text {
                            id: label
                            x: 26
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: option.modelData.title
                            font.pixelSize: 13
                            color: option.hovered ? "white" : Design.primary
                        }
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
            color: Design.noticeBackground
            border.color: Design.noticeBorder
            border.width: 1
        }
    }
}
