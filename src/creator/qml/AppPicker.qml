import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The installed applications (those of the desktop's menus), to tick and
// add; it stands in for an open panel on the Applications folder.
Popover {
    id: root

    // [{bundleID, name}], sorted by name.
    property var apps: []
    property var chosen: ({})
    signal picked(var bundleIDs)

    modal: true
    radius: 12
    closePolicy: T.Popup.CloseOnPressOutside
    onAboutToShow: chosen = ({})

    // Adds the ticked applications and closes.
    function add(fromKeys) {
        const ids = apps.map(a => a.bundleID).filter(id => !!chosen[id]);
        if (fromKeys)
            closeFromKeys();
        else
            close();
        if (ids.length > 0)
            picked(ids);
    }

    Item {
        implicitWidth: 280
        implicitHeight: Math.min(400, list.contentHeight + footer.height + 8)
        ListView {
            id: list
            objectName: "appList"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: footer.top
            anchors.bottomMargin: 8
            clip: true
            model: root.apps
            // The keyboard's while open: the arrows move the current row,
            // Space ticks it, Return adds the ticked ones.
            focus: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: true
            highlightMoveDuration: 0
            highlight: Rectangle {
                visible: list.activeFocus
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: Design.dark ? "#409CFF" : "#0A64D6"
            }
            Keys.onSpacePressed: if (currentItem) currentItem.toggle()
            Keys.onReturnPressed: root.add(true)
            Keys.onEnterPressed: root.add(true)
            delegate: T.AbstractButton {
                id: row
                required property var modelData
                required property int index
                readonly property bool on: !!root.chosen[modelData.bundleID]
                objectName: "pick:" + modelData.bundleID
                width: list.width
                height: 30
                hoverEnabled: true
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.name
                Accessible.checked: on
                function toggle() {
                    const next = Object.assign({}, root.chosen);
                    next[modelData.bundleID] = !on;
                    root.chosen = next;
                }
                focusPolicy: Qt.NoFocus
                onClicked: {
                    list.currentIndex = index;
                    toggle();
                }
                background: Rectangle {
                    radius: 6
                    color: row.on ? Design.withAlpha(Design.primary, 0.08)
                                  : Design.withAlpha(Design.primary, row.hovered ? 0.05 : 0)
                }
                contentItem: Row {
                    leftPadding: 6
                    spacing: 8
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        sourceSize: Qt.size(40, 40)
                        source: Design.appIconSource(row.modelData.bundleID)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: list.width - 70
                        textFormat: Text.PlainText
                        text: row.modelData.name
                        font.pixelSize: 13
                        color: Design.primary
                        elide: Text.ElideRight
                    }
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.on
                        name: "checkmark"
                        colour: Design.primary
                        pointSize: 12
                    }
                }
            }
        }
        Row {
            id: footer
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 8
            SoftButton {
                objectName: "pickCancel"
                text: qsTr("Cancel")
                onClicked: root.close()
            }
            SoftButton {
                objectName: "pickAdd"
                text: qsTr("Add")
                onClicked: root.add(false)
            }
        }
    }
}
