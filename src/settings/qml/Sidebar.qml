import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The sidebar: the product mark, the search field and one row per page.
Rectangle {
    id: root

    required property QtObject view

    width: 176
    color: Design.dark ? Qt.rgba(1, 1, 1, 0.045) : Qt.rgba(0, 0, 0, 0.035)

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Design.withAlpha(Design.primary, 0.08)
    }

    Column {
        x: 10
        y: 46
        width: root.width - 20
        spacing: 2

        Row {
            objectName: "productMark"
            leftPadding: 7
            rightPadding: 7
            bottomPadding: 12
            spacing: 8
            Accessible.ignored: true
            SornMark {
                width: 19
                height: 17
                colour: Design.colourFromHex("#D9663A")
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: "Tidewell"
                font.pixelSize: 14
                font.weight: Font.DemiBold
                font.letterSpacing: -0.2
                color: Design.primary
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            width: parent.width
            height: search.height + 8
            T.TextField {
                id: search
                objectName: "search"
                x: 3
                width: parent.width - 6
                implicitHeight: 24
                leftPadding: 24
                rightPadding: 8
                verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: 12
                color: Design.primary
                placeholderText: qsTr("Search")
                placeholderTextColor: Design.secondary
                selectionColor: "#0A84FF"
                selectedTextColor: "white"
                text: root.view.search
                onTextEdited: root.view.search = text
                Accessible.name: qsTr("Search settings")
                background: Rectangle {
                    radius: 6
                    color: Design.dark ? Qt.rgba(1, 1, 1, 0.08) : "white"
                    border.width: search.activeFocus ? 2 : 0.75
                    border.color: search.activeFocus ? "#0A84FF" : Design.withAlpha(Design.primary, 0.16)
                }
                // The template field draws no placeholder of its own.
                Text {
                    objectName: "placeholder"
                    x: search.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    visible: search.text === "" && !search.activeFocus
                    textFormat: Text.PlainText
                    text: search.placeholderText
                    font: search.font
                    color: Design.secondary
                }
                SymbolImage {
                    x: 7
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    colour: Design.secondary
                    pointSize: 11
                }
            }
        }

        Repeater {
            model: root.view.pages
            delegate: SidebarRow {
                required property string modelData
                view: root.view
                key: modelData
                width: parent ? parent.width : 0
            }
        }
    }
}
