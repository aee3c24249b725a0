import QtQuick

// The desktop picture of one screen, stretched to fill it, laid over the
// desktop's icons.
Rectangle {
    id: root

    // Empty when the desk has no picture for the screen.
    property url picture
    color: "#202124"
    Accessible.ignored: true

    Image {
        objectName: "picture"
        anchors.fill: parent
        source: root.picture
        fillMode: Image.Stretch
        asynchronous: false
        // The desk rewrites the same file when the picture changes.
        cache: false
    }
}
