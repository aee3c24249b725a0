import QtQuick

// Paints the page colour outside a rounded rectangle, so what lies under it
// is cut to rounded corners (the software renderer has no rounded clip).
Canvas {
    id: root

    property real radius: 12
    property color colour: "white"

    onColourChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.fillStyle = root.colour;
        ctx.fillRule = Qt.OddEvenFill;
        ctx.beginPath();
        ctx.rect(0, 0, width, height);
        ctx.roundedRect(0, 0, width, height, root.radius, root.radius);
        ctx.fill();
    }
}
