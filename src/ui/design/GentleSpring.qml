import QtQuick
import Tidewell.Design

// Spring of colour changes, layout picks and appearing maps (response
// 0.55 s, damping fraction 0.72).
SpringAnimation {
    spring: Design.gentleSpring
    damping: Design.gentleDamping
    epsilon: 0.0005
}
