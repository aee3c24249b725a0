import QtQuick
import QtQuick.Shapes

// The No peek shade of one screen: a dark tint over everything but a rounded
// hole, where the window in use shows through untouched. The compositor blurs
// behind the tint where it can.
Item {
    id: root

    // Opacity of the black tint.
    property real tint: 0.21
    // The hole in the panel's own coordinates; empty for none.
    property rect hole: Qt.rect(0, 0, 0, 0)
    property real holeRadius: 10

    readonly property bool hasHole: hole.width > 0 && hole.height > 0

    Accessible.ignored: true

    function roundedPath(r, k) {
        const x = r.x, y = r.y, w = r.width, h = r.height
        k = Math.min(k, w / 2, h / 2)
        return "M" + (x + k) + " " + y + " H" + (x + w - k) + " A" + k + " " + k + " 0 0 1 " + (x + w) + " " + (y + k)
            + " V" + (y + h - k) + " A" + k + " " + k + " 0 0 1 " + (x + w - k) + " " + (y + h)
            + " H" + (x + k) + " A" + k + " " + k + " 0 0 1 " + x + " " + (y + h - k)
            + " V" + (y + k) + " A" + k + " " + k + " 0 0 1 " + (x + k) + " " + y + " Z"
    }

    Shape {
        objectName: "shade"
        anchors.fill: parent
        ShapePath {
            fillColor: Qt.rgba(0, 0, 0, root.tint)
            fillRule: ShapePath.OddEvenFill
            strokeWidth: -1
            PathSvg {
                path: "M0 0 H" + root.width + " V" + root.height + " H0 Z"
                      + (root.hasHole ? " " + root.roundedPath(root.hole, root.holeRadius) : "")
            }
        }
    }
}
