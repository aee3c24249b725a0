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

        PopupMenu {
            id: menu
            objectName: "moreMenu"
            y: -height - 4
            x: more.width - width
            minimumWidth: 170
            ink: root.ui.ink
            titles: root.panel.v.moreTitles.concat([qsTr("Quit Tidewell")])
            enabledRows: root.panel.v.moreEnabled
            onTriggered: index => root.panel.moreAction(index)
        }
    }
}
