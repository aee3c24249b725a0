import QtQuick
import Tidewell.Design

// Whether the window showing this item is on screen at all: it has a window
// that is shown and not minimised.
Item {
    readonly property bool windowVisible: Window.window !== null && Window.visibility !== Window.Hidden
                                          && Window.visibility !== Window.Minimized
    width: 0
    height: 0
}
