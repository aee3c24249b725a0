import QtQuick
import Tidewell.Design

// Spring of presses, the primary button's hover and icon or colour picks
// (response 0.3 s, damping fraction 0.72).
SpringAnimation {
    spring: Design.quickSpring
    damping: Design.quickDamping
    epsilon: 0.0005
}
