import QtQuick

// Clean space: a plain, opaque backdrop over the rest of the screen.
Rectangle {
    SystemPalette { id: system }
    color: system.window
    Accessible.ignored: true
}
