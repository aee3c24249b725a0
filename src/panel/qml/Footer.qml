import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tidewell.Design

// New Scene, Undo, Settings and the More menu.
RowLayout {
    id: root

    required property var panel
    required property var ui

    spacing: 6

    SymbolButton {
        objectName: "newScene"
        visible: root.panel.page === "" || root.panel.page === "scenes"
        enabled: !root.panel.v.readOnly
        text: qsTr("New Scene")
        symbol: "plus"
        tint: root.ui.ink
        onClicked: root.panel.openNewScene()
    }
    SymbolButton {
        objectName: "undo"
        enabled: root.panel.v.undoEnabled
        text: qsTr("Undo")
        symbol: "arrow.uturn.backward"
        tint: root.ui.ink
        help: root.panel.v.undoHelp
        Accessible.name: qsTr("Undo Layout")
        onClicked: root.panel.undo()
    }
    Item { Layout.fillWidth: true }
    SymbolButton {
        objectName: "settings"
        symbol: "gearshape"
        tint: root.ui.ink
        help: qsTr("Settings")
        onClicked: root.panel.openSettings()
    }
    T.AbstractButton {
        id: more
        objectName: "more"
        leftPadding: 8
        rightPadding: 8
        topPadding: 5
        bottomPadding: 5
        hoverEnabled: true
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: qsTr("More")
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(26, implicitContentHeight + topPadding + bottomPadding)
        onClicked: menu.opened ? menu.close() : menu.open()
        background: Rectangle {
            radius: 9
            color: Design.withAlpha(root.ui.ink, more.hovered ? 0.11 : 0.06)
            FocusRing { anchors.fill: parent; target: more; radius: 9 }
        }
        contentItem: SymbolImage {
            implicitWidth: 14
            implicitHeight: 14
            name: "ellipsis"
            colour: root.ui.ink
            pointSize: 12
        }

        T.Popup {
            id: menu
            objectName: "moreMenu"
            y: -height - 4
            x: more.width - width
            padding: 5
            implicitWidth: Math.max(170, entries.implicitWidth + 10)
            implicitHeight: entries.implicitHeight + 10
            background: Rectangle {
                radius: 8
                color: Design.dark ? "#2C2C2E" : "white"
                border.width: 1
                border.color: Design.dark ? Design.withAlpha(Design.primary, 0.12) : "#DAD4CA"
            }
            contentItem: Column {
                id: entries
                Repeater {
                    model: root.panel.v.moreTitles.concat([qsTr("Quit Tidewell")])
                    T.ItemDelegate {
                        id: entry
                        required property string modelData
                        required property int index
                        width: Math.max(implicitWidth, entries.width)
                        implicitWidth: label.implicitWidth + 20
                        implicitHeight: 24
                        hoverEnabled: true
                        onClicked: {
                            menu.close();
                            root.panel.moreAction(index);
                        }
                        background: Rectangle {
                            radius: 5
                            color: entry.hovered ? "#0A84FF" : "transparent"
                        }
                        contentItem: Text {
                            id: label
                            leftPadding: 10
                            textFormat: Text.PlainText
                            text: entry.modelData
                            font.pixelSize: 13
                            color: entry.hovered ? "white" : root.ui.ink
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }
}
