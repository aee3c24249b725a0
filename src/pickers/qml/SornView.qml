import QtQuick
import QtQuick.Shapes
import Tidewell.Design

// The switch picture on one screen: the Scene's windows fly from the centre
// to their places as frosted tiles in its colour, and a title card names the
// Scene. Everything fades out when the presentation's state is leaving. The
// view is kept between presentations: a new state starts it again from the
// entry pose. Without a compositor nothing is see-through: the tiles and the
// card stand still and opaque, and `shape` names them so the panel draws
// nothing else.
Item {
    id: root

    property string name
    property string icon
    property string colour
    // { id, bundleID, place, iconSpot } per window, back to front.
    property var tiles: []
    property bool titled: false
    property bool quick: false
    property QtObject state: null
    // SpringAnimation numbers of the tiles' flight and the title's rise.
    property real flightSpring: 20
    property real flightDamping: 0.3
    property real cardSpring: 20
    property real cardDamping: 0.3
    // The screen's size, known before the view is laid out: the tiles wait
    // around its centre.
    property size screen: Qt.size(width, height)
    // False draws the entry pose, true the rest pose.
    property bool open: !composited
    // True while the view jumps to the entry pose of a new presentation.
    property bool settling: false
    // True while it fades out.
    property bool fading: false
    // Whether a compositor shows what lies behind clear pixels.
    property bool composited: true
    readonly property var shape: {
        if (composited) return []
        var parts = []
        for (var i = 0; i < tiles.length; ++i) {
            var p = tiles[i].place
            parts.push({ x: p.x, y: p.y, width: p.width, height: p.height, radius: 12 })
        }
        if (titled)
            parts.push({ x: card.x, y: card.y, width: card.width, height: card.height, radius: card.height / 2 })
        return parts
    }

    readonly property bool full: !quick
    readonly property color tint: Design.colourFromHex(colour)

    Behavior on opacity { enabled: root.fading; NumberAnimation { duration: root.quick ? 140 : 220; easing.type: Easing.OutCubic } }
    Behavior on scale { enabled: root.fading; NumberAnimation { duration: root.quick ? 140 : 220; easing.type: Easing.OutCubic } }
    Accessible.ignored: true
    Component.onCompleted: replay()
    // Null once the presentation is over and its panel hidden.
    onStateChanged: if (state) replay()
    Connections {
        target: root.state
        function onLeavingChanged() { root.follow() }
    }

    // The entry pose at once, then on to the rest pose once every value of
    // the presentation is in (they come one by one).
    function replay() {
        settling = true
        open = !composited
        follow()
        settling = false
        if (composited) Qt.callLater(arrive)
    }
    function arrive() { open = true }
    // Faded out while the presentation leaves, shown at once otherwise.
    function follow() {
        const out = state !== null && state.leaving && composited
        fading = out
        opacity = out ? 0 : 1
        scale = out && full ? 1.015 : 1
    }

    // A faint tint of the Scene's colour in the middle, darker edges.
    Shape {
        objectName: "backdrop"
        visible: root.full && root.composited
        anchors.fill: parent
        opacity: root.open ? 1 : 0
        Behavior on opacity { enabled: !root.settling; NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: root.width / 2
                centerY: root.height / 2
                focalX: centerX
                focalY: centerY
                centerRadius: 0.7 * root.width
                GradientStop { position: 0; color: Design.withAlpha(root.tint, 0.16) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.14) }
            }
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Repeater {
        model: root.tiles
        Item {
            id: tile
            required property var modelData
            required property int index
            readonly property rect place: modelData.place
            readonly property real delay: Math.min(index, 4) * 35
            // The entry pose waits in a short fan around the screen's centre.
            readonly property point entry: root.full
                ? Qt.point(root.screen.width / 2 + 10 * index - 5 * root.tiles.length, root.screen.height / 2)
                : Qt.point(place.x + place.width / 2, place.y + place.height / 2)
            property real cx: root.open ? place.x + place.width / 2 : entry.x
            property real cy: root.open ? place.y + place.height / 2 : entry.y
            property real turn: root.open || !root.full ? 0 : (index % 2 === 0 ? 68 : -68)
            property real grow: root.open ? 1 : (root.full ? 0.2 : 0.97)
            property real shown: root.open ? 1 : 0

            objectName: "tile:" + modelData.id
            x: cx - width / 2
            y: cy - height / 2
            width: place.width
            height: place.height
            scale: grow
            opacity: shown
            transform: Rotation {
                origin.x: tile.width / 2
                origin.y: tile.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: tile.turn
            }

            Behavior on cx { enabled: root.full && root.composited && !root.settling; SequentialAnimation { PauseAnimation { duration: tile.delay } SpringAnimation { spring: root.flightSpring; damping: root.flightDamping; epsilon: 0.25 } } }
            Behavior on cy { enabled: root.full && root.composited && !root.settling; SequentialAnimation { PauseAnimation { duration: tile.delay } SpringAnimation { spring: root.flightSpring; damping: root.flightDamping; epsilon: 0.25 } } }
            Behavior on turn { enabled: root.full && root.composited && !root.settling; SequentialAnimation { PauseAnimation { duration: tile.delay } SpringAnimation { spring: root.flightSpring; damping: root.flightDamping; epsilon: 0.05 } } }
            Behavior on grow {
                enabled: root.composited && !root.settling
                SequentialAnimation {
                    PauseAnimation { duration: root.full ? tile.delay : 0 }
                    NumberAnimation { duration: root.full ? 420 : 140; easing.type: root.full ? Easing.OutBack : Easing.OutCubic }
                }
            }
            Behavior on shown {
                enabled: root.composited && !root.settling
                SequentialAnimation {
                    PauseAnimation { duration: root.full ? tile.delay : 0 }
                    NumberAnimation { duration: root.full ? 260 : 140; easing.type: Easing.OutCubic }
                }
            }

            SoftShadow {
                visible: root.full && root.composited
                x: -24
                y: -24 + 12
                width: parent.width + 48
                height: parent.height + 48
                blur: 24
                cornerRadius: 12
                colour: Qt.rgba(0, 0, 0, 0.22)
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Design.withAlpha(Design.windowBackground, !root.composited ? 1 : root.full ? 0.45 : 0)
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Design.withAlpha(root.tint, root.full ? 0.14 : 0.08)
            }
            // The title band: rounded on top, square below.
            Item {
                visible: root.full
                width: parent.width
                height: Math.min(28, parent.height)
                clip: true
                Rectangle {
                    width: parent.width
                    height: parent.height + 12
                    radius: 12
                    color: Design.withAlpha(root.tint, 0.6)
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: "transparent"
                border.width: root.full ? 1 : 2
                border.color: root.full ? Qt.rgba(1, 1, 1, 0.4) : Design.withAlpha(root.tint, 0.75)
            }
            Item {
                readonly property url source: root.full ? Design.appIconSource(tile.modelData.bundleID) : ""
                visible: source.toString() !== ""
                x: tile.modelData.iconSpot.x * tile.width - 36
                y: tile.modelData.iconSpot.y * tile.height - 36
                width: 72
                height: 72
                SoftShadow {
                    x: -8
                    y: -8 + 4
                    width: 88
                    height: 88
                    blur: 8
                    cornerRadius: 16
                    colour: Qt.rgba(0, 0, 0, 0.25)
                }
                Image {
                    anchors.fill: parent
                    source: parent.source
                    sourceSize: Qt.size(144, 144)
                    smooth: true
                    mipmap: true
                }
            }
        }
    }

    // The Scene's badge and name, below the centre.
    Item {
        id: card
        objectName: "titleCard"
        visible: root.titled
        width: cardRow.implicitWidth + 40
        height: cardRow.implicitHeight + 28
        x: root.width / 2 - width / 2
        y: 0.625 * root.height - height / 2
        opacity: root.open ? 1 : 0
        scale: root.open ? 1 : 0.9
        Behavior on opacity { enabled: root.composited && !root.settling; SpringAnimation { spring: root.cardSpring; damping: root.cardDamping; epsilon: 0.005 } }
        Behavior on scale { enabled: root.composited && !root.settling; SpringAnimation { spring: root.cardSpring; damping: root.cardDamping; epsilon: 0.001 } }

        SoftShadow {
            visible: root.composited
            x: -26
            y: -26 + 10
            width: parent.width + 52
            height: parent.height + 52
            blur: 26
            cornerRadius: parent.height / 2
            colour: Qt.rgba(0, 0, 0, 0.25)
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Design.withAlpha(Design.noticeBackground, root.composited ? 0.94 : 1)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Row {
            id: cardRow
            x: 14
            y: 14
            spacing: 14
            IconBadge {
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.icon
                colour: root.tint
                size: 44
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.name
                font.pixelSize: 30
                font.weight: Font.DemiBold
                font.letterSpacing: -0.5
                color: Design.primary
            }
        }
    }
}
