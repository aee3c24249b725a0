import QtQuick
import Tidewell.Design

// The rounded card behind pages, the Active Scene card and setting rows:
// white with a hairline in the light appearance, a faint fill in the dark.
Rectangle {
    property real darkOpacity: 0.05
    property bool hovering: false

    radius: 14
    color: Design.dark ? Design.withAlpha(Design.primary, darkOpacity)
                       : (hovering ? "#EFE9E1" : "white")
    border.width: Design.dark ? 0 : 1
    border.color: Design.increaseContrast ? "#8B8175" : "#DAD4CA"
    Behavior on color {
        enabled: !Design.reduceMotion
        ColorAnimation { duration: Design.hoverFadeMillis; easing.type: Easing.OutCubic }
    }
}
