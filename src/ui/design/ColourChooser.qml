import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// The eight palette colours; a ring slides to the picked swatch. A pick only
// answers picked(colour): the host writes its own value, which `colour` follows.
Item {
    id: root

    // Colour text; a swatch is selected only on exact (case-sensitive) equality.
    property string colour
    signal picked(string colour)

    readonly property var options: Design.palette()
    readonly property int selectedIndex: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].colour === colour)
                return i;
        return -1;
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Rectangle {
        id: ring
        objectName: "ring"
        visible: root.selectedIndex >= 0
        width: 28
        height: 28
        radius: 14
        x: Math.max(0, root.selectedIndex) * (28 + row.spacing)
        color: "transparent"
        border.width: 2
        border.color: root.selectedIndex >= 0 ? Design.colourFromHex(root.options[root.selectedIndex].colour) : "transparent"
        Behavior on x  {
            enabled: !Design.reduceMotion
            QuickSpring {
            }
        }
    }

    Row {
        id: row
        spacing: 8

        Repeater {
            model: root.options
            delegate: T.AbstractButton {
                id: swatch
                required property var modelData
                readonly property bool selected: root.colour === modelData.colour
                objectName: "swatch:" + modelData.colour
                width: 28
                height: 28
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Accessible.selected: selected
                background: FocusRing { target: swatch; radius: 14 }
                contentItem: Item {
                    Rectangle {
                        objectName: "circle"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        radius: 10
                        color: Design.colourFromHex(swatch.modelData.colour)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.3)
                        scale: swatch.selected ? 0.86 : 1
                        Behavior on scale  {
                            enabled: !Design.reduceMotion
                            QuickSpring {
                            }
                        }
                    }
                }
                onClicked: {
                    Design.tick();
                    root.picked(modelData.colour);
                }
            }
        }
    }
}
