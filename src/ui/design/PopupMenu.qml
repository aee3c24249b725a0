import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tidewell.Design

// A menu of texts: one row each, the chosen one ticked, at least as wide as
// `minimumWidth`; a row whose `enabledRows` entry is false is greyed and
// cannot be picked. Arrow keys move, Return or Space picks; a pick answers triggered(index).
Popover {
    id: root

    property var titles: []
    property var enabledRows: []
    property int checked: -1
    property real minimumWidth: 0
    property color ink: Design.primary
    // The row the keys are on.
    property int current: -1
    signal triggered(int index)

    padding: 4
    radius: 8
    onAboutToShow: current = checked

    function can(index) { return index >= 0 && index < titles.length && enabledRows[index] !== false; }
    function pick(index) {
        if (!can(index)) return;
        close();
        triggered(index);
    }
    function pickFromKeys(index) {
        if (!can(index)) return;
        closeFromKeys();
        triggered(index);
    }
    // The next row that can be picked that way, else where the keys are.
    function step(by) {
        for (let i = current + by; i >= 0 && i < titles.length; i += by)
            if (can(i)) return i;
        return current;
    }

    ColumnLayout {
        id: rows
        objectName: "menuRows"
        spacing: 0
        focus: true
        Keys.onUpPressed: root.current = root.step(-1)
        Keys.onDownPressed: root.current = root.step(1)
        Keys.onReturnPressed: root.pickFromKeys(root.current)
        Keys.onEnterPressed: root.pickFromKeys(root.current)
        Keys.onSpacePressed: root.pickFromKeys(root.current)

        Repeater {
            model: root.titles
            delegate: T.ItemDelegate {
                id: row
                required property string modelData
                required property int index
                readonly property bool lit: enabled && (hovered || root.current === index)
                objectName: "menuRow-" + index
                Layout.fillWidth: true
                Layout.minimumWidth: root.minimumWidth - root.leftPadding - root.rightPadding
                implicitWidth: label.implicitWidth + label.x + 16
                implicitHeight: 26
                enabled: root.can(index)
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.MenuItem
                Accessible.name: modelData
                Accessible.checked: index === root.checked
                onHoveredChanged: if (hovered && enabled) root.current = index
                onClicked: root.pick(index)
                contentItem: Item {
                    SymbolImage {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.index === root.checked
                        name: "checkmark"
                        colour: label.color
                        pointSize: 10
                    }
                    Text {
                        id: label
                        x: root.checked >= 0 ? 26 : 10
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: row.modelData
                        font.pixelSize: 13
                        color: row.lit ? "white" : row.enabled ? root.ink : Design.withAlpha(root.ink, 0.35)
                    }
                }
                background: Rectangle {
                    radius: 5
                    color: row.lit ? "#0A84FF" : "transparent"
                }
            }
        }
    }
}
