import QtQuick
import QtQuick.Layouts
import Tidewell.Design

// The gallery's sheets; main.cpp renders each in both appearances.
Item {
    id: root

    property string sheet: "buttons"

    width: loader.item ? loader.item.width + 40 : 100
    height: loader.item ? loader.item.height + 40 : 100

    // A Scene with saved windows on the gallery's one display "MAIN".
    readonly property var savedScene: ({
        "id": "0B8F8E54-3C1B-4E7B-9F8E-7A1C2D3E4F50", "name": "Write", "icon": "pencil", "colour": "#8B5CF6",
        "apps": ["com.example.editor", "com.example.notes", "com.example.browser"], "layout": "savedPositions",
        "layouts": { "MAIN": [
            { "bundleID": "com.example.browser", "index": 0, "displayUUID": "MAIN", "unitFrame": [[0.5, 0], [0.5, 1]] },
            { "bundleID": "com.example.editor", "index": 0, "displayUUID": "MAIN", "unitFrame": [[0, 0], [0.5, 0.65]] },
            { "bundleID": "com.example.notes", "index": 0, "displayUUID": "MAIN", "unitFrame": [[0, 0.65], [0.5, 0.35]] },
            { "bundleID": "com.example.editor", "index": 1, "displayUUID": "MAIN", "unitFrame": [[0.62, 0.55], [0.3, 0.35]] }
        ] }
    })
    readonly property var stripScene: ({
        "id": "1C9F8E54-3C1B-4E7B-9F8E-7A1C2D3E4F51", "name": "Code", "icon": "chevron.left.forwardslash.chevron.right",
        "colour": "#EC4899", "apps": ["com.example.terminal", "com.example.editor", "com.example.browser"],
        "layout": "strip", "layouts": {}
    })
    readonly property var tiledScene: ({
        "id": "2D9F8E54-3C1B-4E7B-9F8E-7A1C2D3E4F52", "name": "Mail", "icon": "tray", "colour": "#zzz",
        "apps": ["com.example.mail", "com.example.music", "com.example.notes", "com.example.browser", "com.example.editor"],
        "layout": "autoTile", "layouts": {}
    })

    Loader {
        id: loader
        x: 20
        y: 20
        sourceComponent: ({
            "buttons": buttons, "rows": rows, "badges": badges, "notices": notices, "choosers": choosers,
            "maps": maps, "windows": windows, "glow": glow, "symbols": symbols, "creator": creator
        })[root.sheet]
    }

    component Caption: Text {
        color: Design.secondary
        font: Design.captionFont
    }

    // An Aura as it is meant to be seen: behind a page, which has rounded
    // corners and a hairline edge. The corners are covered in the sheet's own
    // colour (the software renderer has no masks).
    component AuraPage: Item {
        property alias colour: aura.colour
        width: 260
        height: 180
        clip: true
        Rectangle { anchors.fill: parent; color: Design.dark ? "#1E1E20" : "#F7F5F1" }
        Aura { id: aura; anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -12
            radius: 24
            color: "transparent"
            border.width: 12
            border.color: Design.dark ? "#1E1E20" : "#F7F5F1"
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: Design.withAlpha(Design.primary, 0.1)
        }
    }

    Component {
        id: buttons
        Column {
            spacing: 14
            Text { text: "Buttons"; font: Design.headlineFont; color: Design.primary }
            Row {
                spacing: 14
                PrimaryButton { text: "Switch to Write"; colour: "#8B5CF6" }
                PrimaryButton { text: "Save Scene"; colour: "#10B981" }
                PrimaryButton { text: "Disabled"; colour: "#10B981"; enabled: false }
            }
            Row {
                spacing: 14
                SoftButton { text: "Undo" }
                SoftButton { text: "Open Settings"; tint: "#EF4444" }
                SoftButton { text: "Disabled"; enabled: false }
                PressDown { contentItem: Text { text: "PressDown label"; color: Design.primary; font.pixelSize: 13 } }
            }
        }
    }

    Component {
        id: rows
        Column {
            width: 420
            spacing: 14
            Text { text: "Settings rows"; font: Design.headlineFont; color: Design.primary }
            Card {
                title: "GENERAL"
                LaunchAtLoginToggle {}
                RowToggle { text: "Show in Dock"; checked: true }
                ToggleRow { title: "Snap windows"; detail: "Drag a window to an edge to tile it."; more: "Windows snap to the nearest tile."; isOn: true }
                SettingRow { title: "Gap between windows"; detail: "In points"; Keycap { text: "8 pt" } }
            }
            Card {
                SettingRow { title: "Shortcut prefix"; Keycap { text: "Ctrl+Alt" } }
            }
        }
    }

    Component {
        id: badges
        Column {
            spacing: 14
            Text { text: "Badges, keys and the mark"; font: Design.headlineFont; color: Design.primary }
            Row {
                spacing: 12
                Repeater {
                    model: Design.sceneIcons()
                    IconBadge {
                        required property var modelData
                        required property int index
                        symbol: modelData.icon
                        colour: Design.colourFromHex(Design.palette()[index % 8].colour)
                        size: 36
                    }
                }
            }
            Row {
                spacing: 12
                IconBadge { symbol: "briefcase"; colour: "#F97316"; size: 60 }
                IconBadge { symbol: "no.such.symbol"; colour: "#6B7280"; size: 30 }
                Keycap { text: "Super"; anchors.verticalCenter: parent.verticalCenter }
                Keycap { text: "Space"; anchors.verticalCenter: parent.verticalCenter }
                Keycap { text: "Ctrl+Alt+1"; anchors.verticalCenter: parent.verticalCenter }
                InfoButton { title: "Gap"; text: "Space between windows."; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: 20
                SornMark { width: 72; height: 64; colour: Design.primary }
                SornMark { width: 72; height: 64; flat: true; colour: Design.primary }
                SornMark { width: 18; height: 16; colour: Design.primary }
                AppMark { width: 64; height: 64 }
            }
        }
    }

    Component {
        id: notices
        Column {
            spacing: 10
            width: 380
            Text { text: "Notices"; font: Design.headlineFont; color: Design.primary }
            FeedbackNotice { width: 380; title: "Switched to Write"; detail: "Four windows are back where they were."; scene: root.savedScene; accent: true; tone: FeedbackNotice.Tone.Success; dismiss: function() {} }
            FeedbackNotice { width: 380; detail: "Scene saved."; symbol: "checkmark.circle.fill"; tone: FeedbackNotice.Tone.Success }
            FeedbackNotice { width: 380; title: "Tidewell needs Accessibility"; detail: "Allow it in System Settings to move windows."; appIcon: true; tone: FeedbackNotice.Tone.Information; actionTitle: "Open"; material: true }
            FeedbackNotice { width: 380; title: "Switched to Write, but"; detail: "two windows could not be placed."; symbol: "exclamationmark.triangle.fill"; tone: FeedbackNotice.Tone.Warning; actionTitle: "Try again"; accent: true; dismiss: function() {} }
            FeedbackNotice { width: 260; detail: "The Scenes file could not be read; it was kept aside."; symbol: "exclamationmark.circle"; tone: FeedbackNotice.Tone.Error; actionTitle: "Show File"; dismiss: function() {} }
            FeedbackNotice { width: 380; detail: "Auto-tiling is paused while Stage Manager is on."; symbol: "pause.circle.fill"; tone: FeedbackNotice.Tone.Neutral }
        }
    }

    Component {
        id: choosers
        Column {
            spacing: 14
            width: 420
            Text { text: "Choosers"; font: Design.headlineFont; color: Design.primary }
            Row {
                spacing: 16
                BadgeIconPicker { icon: "pencil"; colour: "#8B5CF6"; size: 44 }
                IconChooser { icon: "pencil"; colour: "#8B5CF6"; anchors.verticalCenter: parent.verticalCenter }
            }
            ColourChooser { colour: "#8B5CF6" }
            ColourChooser { colour: "#8b5cf6" }
            LayoutChooser { width: 420; layout: "savedPositions"; colour: "#8B5CF6" }
            LayoutChooser { width: 300; layout: "strip"; colour: "#EC4899"; kinds: ["autoTile", "strip"] }
        }
    }

    Component {
        id: maps
        Column {
            spacing: 12
            Text { text: "Scene maps"; font: Design.headlineFont; color: Design.primary }
            Row {
                spacing: 16
                Column { spacing: 4; SceneMap { width: 240; height: 150; scene: root.savedScene } Caption { text: "Saved positions" } }
                Column { spacing: 4; SceneMap { width: 240; height: 150; scene: root.stripScene } Caption { text: "Strip: preview" } }
            }
            Row {
                spacing: 16
                Column { spacing: 4; SceneMap { width: 160; height: 100; scene: root.tiledScene } Caption { text: "Auto-tile, unreadable colour" } }
                Column { spacing: 4; SceneMap { width: 54; height: 34; scene: root.savedScene } Caption { text: "54 × 34" } }
                Column { spacing: 4; SceneMap { width: 32; height: 23; scene: root.savedScene } Caption { text: "32 × 23" } }
            }
        }
    }

    Component {
        id: windows
        Column {
            spacing: 12
            Text { text: "Mini windows"; font: Design.headlineFont; color: Design.primary }
            Row {
                spacing: 16
                MiniWindow { width: 160; height: 110; bundleID: "com.example.editor"; colour: "#3B82F6"; front: true }
                MiniWindow { width: 160; height: 110; bundleID: "com.example.notes"; colour: "#3B82F6"; spot: Qt.point(0.25, 0.5) }
                MiniWindow { width: 90; height: 60; bundleID: "com.example.mail"; colour: "#10B981" }
                MiniWindow { width: 40; height: 18; bundleID: "com.example.mail"; colour: "#10B981" }
            }
        }
    }

    Component {
        id: glow
        Column {
            spacing: 12
            Text { text: "Aura and Beat"; font: Design.headlineFont; color: Design.primary }
            Row {
                spacing: 16
                AuraPage { colour: "#8B5CF6" }
                AuraPage { colour: "#10B981" }
            }
            Beat {
                id: beat
                seconds: 2
                Text { text: "Beat " + beat.beat + " (still under Reduce Motion)"; color: Design.secondary; font.pixelSize: 12 }
            }
        }
    }

    Component {
        id: symbols
        Column {
            spacing: 12
            Text { text: "Symbols"; font: Design.headlineFont; color: Design.primary }
            Grid {
                columns: 8
                spacing: 10
                Repeater {
                    model: ["briefcase", "book", "paintbrush", "pencil", "video", "tray", "house",
                        "chevron.left.forwardslash.chevron.right", "play.rectangle", "info.circle", "xmark", "checkmark",
                        "checkmark.circle.fill", "exclamationmark.triangle", "exclamationmark.triangle.fill",
                        "exclamationmark.circle", "plus", "sparkles", "viewfinder", "rectangle.3.group", "macwindow",
                        "macwindow.on.rectangle", "lock.open", "arrow.left.arrow.right", "arrow.uturn.backward",
                        "slider.horizontal.3", "play.fill", "stop.fill", "pause.fill", "pause.circle.fill", "chevron.left",
                        "chevron.right", "chevron.up", "chevron.down", "arrow.left", "arrow.right", "arrow.left.and.right",
                        "arrow.up.left.and.arrow.down.right", "arrow.down.circle", "arrow.triangle.swap",
                        "arrow.triangle.2.circlepath", "square.stack", "square.grid.2x2", "rectangle.split.3x1",
                        "rectangle.dashed", "app.badge", "align.horizontal.center", "gearshape", "keyboard", "hourglass",
                        "checklist", "return", "ellipsis", "cursorarrow", "magnifyingglass"]
                    Rectangle {
                        required property string modelData
                        width: 44
                        height: 44
                        radius: 8
                        color: Design.withAlpha(Design.primary, 0.05)
                        SymbolImage { anchors.centerIn: parent; name: parent.modelData; pointSize: 22; colour: Design.primary }
                    }
                }
            }
        }
    }

    Component {
        id: creator
        Loader { source: "CreatorSheet.qml" }
    }
}
