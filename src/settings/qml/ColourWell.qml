import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A colour well: the colour on a small plate; pressing it offers the palette
// and a hex field. A pick answers picked(colour) with an opaque colour.
PressDown {
    id: root

    property string colour
    signal picked(color colour)

    objectName: "colourWell"
    Accessible.name: qsTr("Colour")
    onClicked: chooser.open()

    contentItem: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        radius: 6
        color: Design.withAlpha(Design.primary, 0.07)
        border.width: 0.75
        border.color: Design.withAlpha(Design.primary, 0.2)
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 3
            color: Design.colourFromHex(root.colour)
        }
    }

    Popover {
        id: chooser
        objectName: "colourChooser"
        y: root.height + 4
        x: root.width - width
        padding: 12
        Column {
            spacing: 10
            ColourChooser {
                colour: root.colour
                onPicked: value => {
                    chooser.close();
                    root.picked(Design.colourFromHex(value));
                }
            }
            T.TextField {
                objectName: "hexField"
                width: parent.width
                implicitHeight: 24
                leftPadding: 8
                focus: true
                font.pixelSize: 12
                color: Design.primary
                text: root.colour
                verticalAlignment: TextInput.AlignVCenter
                onAccepted: {
                    chooser.close();
                    root.picked(Design.colourFromHex(text));
                }
                background: Rectangle {
                    radius: 6
                    color: Design.dark ? Qt.rgba(1, 1, 1, 0.08) : "white"
                    border.width: 0.75
                    border.color: Design.withAlpha(Design.primary, 0.16)
                }
            }
        }
    }
}
