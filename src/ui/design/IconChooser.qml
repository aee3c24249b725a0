import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The nine Scene icons in a row; a ring slides to the picked one. A pick only
// answers picked(icon): the host writes its own value, which `icon` follows.
// From the keyboard the row starts on the picked icon; the arrows move along
// it, and Return or Space picks the ringed one and answers chosen() too: the
// choice is made.
FocusScope {
    id: root

    property string icon
    property color colour: "#3B82F6"
    signal picked(string icon)
    signal chosen()

    readonly property var options: Design.sceneIcons()
    readonly property int selectedIndex: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].icon === icon)
                return i;
        return -1;
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Rectangle {
        id: ring
        objectName: "ring"
        visible: root.selectedIndex >= 0
        width: 30
        height: 30
        radius: 9
        x: Math.max(0, root.selectedIndex) * (30 + row.spacing)
        color: Design.withAlpha(root.colour, 0.16)
        border.width: 1.25
        border.color: Design.withAlpha(root.colour, 0.6)
        Behavior on x  {
            enabled: !Design.reduceMotion
            QuickSpring {
            }
        }
    }

    function choose(value) {
        Design.tick();
        picked(value);
        chosen();
    }

    // The keys start on the picked icon again (call as the row shows).
    function startOnPicked() {
        const option = buttons.itemAt(Math.max(0, selectedIndex));
        if (option)
            option.forceActiveFocus(Qt.OtherFocusReason);
    }

    function focusOption(i) {
        const option = buttons.itemAt(Math.max(0, Math.min(i, buttons.count - 1)));
        if (option)
            option.forceActiveFocus(Qt.TabFocusReason);
    }

    Row {
        id: row
        spacing: 6

        Repeater {
            id: buttons
            model: root.options
            delegate: T.AbstractButton {
                id: option
                required property var modelData
                required property int index
                readonly property bool selected: root.icon === modelData.icon
                objectName: "icon:" + modelData.icon
                width: 30
                height: 30
                focus: index === Math.max(0, root.selectedIndex)
                Keys.onLeftPressed: root.focusOption(index - 1)
                Keys.onRightPressed: root.focusOption(index + 1)
                Keys.onReturnPressed: root.choose(modelData.icon)
                Keys.onEnterPressed: root.choose(modelData.icon)
                Keys.onSpacePressed: root.choose(modelData.icon)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.selected: selected
                background: FocusRing { target: option; radius: 8 }
                contentItem: Item {
                    SymbolImage {
                        anchors.centerIn: parent
                        name: option.modelData.icon
                        pointSize: 13
                        colour: option.selected ? root.colour : Design.secondary
                    }
                }
                onClicked: {
                    Design.tick();
                    root.picked(modelData.icon);
                }
            }
        }
    }
}
