import QtQuick
import Tidewell.Design

// The veil over a screen while a Scene opens: frosted where the compositor
// blurs behind the panel, a soft tint elsewhere.
Rectangle {
    color: Design.withAlpha(Design.windowBackground, 0.55)
    Accessible.ignored: true
}
