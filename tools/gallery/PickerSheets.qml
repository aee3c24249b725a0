import QtQuick
import Tidewell.Design
import "qrc:/tidewell/pickers" as Pickers

// The pickers' and the switch presentation's sheets, each over a small
// made-up desk so the panels' translucency shows as it would.
Item {
    id: root

    property string sheet: "scenepicker"
    // The switch picture is caught in flight: main.cpp waits this long.
    readonly property int waitMillis: sheet === "sorn" ? 240 : 0

    width: loader.item ? loader.item.width + 40 : 100
    height: loader.item ? loader.item.height + 40 : 100

    // The product's own messages, so a gallery in another language shows them translated.
    function tr(text) { return qsTranslate("Tidewell", text); }
    // A strip action's title under its section, as the cheat sheet shows it: without its prefix.
    function stripRow(text) {
        const t = tr(text);
        const s = t.slice(t.indexOf(":") + 1).trim();
        return s.charAt(0).toUpperCase() + s.slice(1);
    }
    function summary(kind, apps, asleep) {
        return tr(kind) + " · " + tr("%1 apps").arg(apps) + (asleep ? " · " + tr("asleep") : "");
    }

    function sceneJson(name, icon, colour, layout, slots) {
        return { "id": "0B8F8E54-3C1B-4E7B-9F8E-7A1C2D3E4F5" + (name.length % 10), "name": name, "icon": icon,
                 "colour": colour, "apps": ["com.example.editor", "com.example.notes", "com.example.browser"],
                 "layout": layout, "layouts": slots.length > 0 ? { "MAIN": slots } : {} }
    }
    function slot(bundle, index, x, y, w, h) {
        return { "bundleID": bundle, "index": index, "displayUUID": "MAIN", "unitFrame": [[x, y], [w, h]] }
    }
    readonly property var write: sceneJson("Write", "pencil", "#8B5CF6", "savedPositions", [
        slot("com.example.browser", 0, 0.5, 0, 0.5, 1), slot("com.example.editor", 0, 0, 0, 0.5, 0.65),
        slot("com.example.notes", 0, 0, 0.65, 0.5, 0.35)])
    readonly property var code: sceneJson("Code", "chevron.left.forwardslash.chevron.right", "#EC4899", "strip", [])
    readonly property var mail: sceneJson("Mail and calendar", "tray", "#10B981", "autoTile", [])

    // A desk behind the panels: the sky and two plain windows.
    component Desk: Item {
        default property alias content: holder.data
        width: holder.childrenRect.width + 80
        height: holder.childrenRect.height + 80
        clip: true
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#2B4C7E" }
                GradientStop { position: 1; color: "#D98B62" }
            }
        }
        Rectangle { x: 24; y: 30; width: parent.width * 0.55; height: parent.height * 0.7; radius: 8; color: "#FAFAF7" }
        Rectangle { x: parent.width * 0.45; y: parent.height * 0.25; width: parent.width * 0.5; height: parent.height * 0.6; radius: 8; color: "#E9E7E2" }
        Item { id: holder; x: 40; y: 40 }
    }

    Loader {
        id: loader
        x: 20
        y: 20
        sourceComponent: ({ "scenepicker": scenePicker, "windowpicker": windowPicker, "cheatsheet": cheatSheet,
                            "sorn": sorn, "floating": floating })[root.sheet]
    }

    Component {
        id: scenePicker
        Desk {
            Pickers.ScenePickerView {
                columns: 5
                state: QtObject { property int selected: 0 }
                cards: [
                    { "scene": root.write, "name": "Write", "icon": "pencil", "colour": "#8B5CF6",
                      "summary": root.summary("Saved positions", 3, false), "current": false },
                    { "scene": root.code, "name": "Code", "icon": "chevron.left.forwardslash.chevron.right",
                      "colour": "#EC4899", "summary": root.summary("Scrolling strip", 3, false), "current": true },
                    { "scene": root.mail, "name": "Mail and calendar", "icon": "tray", "colour": "#10B981",
                      "summary": root.summary("Auto-tile", 3, true), "current": false }
                ]
            }
        }
    }

    Component {
        id: windowPicker
        Desk {
            Pickers.WindowPickerView {
                state: QtObject { property int selected: 1 }
                mapSize: Qt.size(400, 220)
                tiles: [
                    { "index": 0, "rect": Qt.rect(12, 14, 210, 150), "bundleID": "com.example.editor" },
                    { "index": 1, "rect": Qt.rect(180, 40, 200, 160), "bundleID": "com.example.browser" },
                    { "index": 2, "rect": Qt.rect(40, 120, 150, 86), "bundleID": "com.example.notes" }
                ]
                rows: [
                    { "text": "editor – chapter-3.md", "bundleID": "com.example.editor" },
                    { "text": "browser – Tide tables for the week", "bundleID": "com.example.browser" },
                    { "text": "notes", "bundleID": "com.example.notes" },
                    { "text": "Window", "bundleID": "" }
                ]
            }
        }
    }

    Component {
        id: cheatSheet
        Desk {
            Pickers.ShortcutSheetView {
                sections: [
                    { "title": root.tr("Scenes"), "rows": [
                        { "title": root.tr("Scene switcher (hold, tap for last Scene)"), "key": "Ctrl+Alt+`" },
                        { "title": root.tr("Undo Layout"), "key": "Ctrl+Alt+Z" },
                        { "title": "Write", "key": "Ctrl+Alt+1" }, { "title": "Code", "key": "Ctrl+Alt+2" },
                        { "title": "Mail and calendar", "key": "Ctrl+Alt+3" } ] },
                    { "title": root.tr("Scrolling strip"), "rows": [
                        { "title": root.stripRow("Strip: focus column left"), "key": "Ctrl+Alt+," },
                        { "title": root.stripRow("Strip: focus column right"), "key": "Ctrl+Alt+." },
                        { "title": root.stripRow("Strip: next column width"), "key": "Ctrl+Alt+R" },
                        { "title": root.stripRow("Strip: stack or unstack window"), "key": "Ctrl+Alt+S" },
                        { "title": root.stripRow("Strip: full width (again goes back)"), "key": "Ctrl+Alt+Shift+F" },
                        { "title": root.stripRow("Strip: centre this column"), "key": "Ctrl+Alt+Shift+C" } ] },
                    { "title": root.tr("Tidewell"), "rows": [ { "title": root.tr("Show every shortcut"), "key": "Ctrl+Alt+/" } ] }
                ]
            }
        }
    }

    Component {
        id: sorn
        Item {
            width: 960
            height: 600
            clip: true
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#2B4C7E" }
                    GradientStop { position: 1; color: "#D98B62" }
                }
            }
            Rectangle { x: 60; y: 80; width: 420; height: 300; radius: 8; color: "#FAFAF7" }
            Pickers.SornView {
                anchors.fill: parent
                name: "Write"
                icon: "pencil"
                colour: "#8B5CF6"
                titled: true
                state: QtObject { property bool leaving: false }
                screen: Qt.size(960, 600)
                // As the controller sets them: springs of 0.42 s and 0.34 s.
                flightSpring: 2.975
                flightDamping: 0.318
                cardSpring: 4.31
                cardDamping: 0.384
                tiles: [
                    { "id": "browser#0", "bundleID": "com.example.browser", "place": Qt.rect(484, 29, 472, 567), "iconSpot": Qt.point(0.5, 0.5) },
                    { "id": "editor#0", "bundleID": "com.example.editor", "place": Qt.rect(4, 29, 472, 365), "iconSpot": Qt.point(0.5, 0.5) },
                    { "id": "notes#0", "bundleID": "com.example.notes", "place": Qt.rect(4, 402, 472, 194), "iconSpot": Qt.point(0.5, 0.5) }
                ]
            }
        }
    }

    Component {
        id: floating
        Desk {
            Column {
                spacing: 10
                Pickers.ArrivalView {
                    scene: root.write
                    name: "Write"
                    colour: "#8B5CF6"
                    note: "Finish chapter three before lunch; the notes are in the left window."
                }
                Pickers.ArrivalView { scene: root.code; name: "Code"; colour: "#EC4899" }
                Pickers.ToastView {
                    noticeWidth: 315
                    title: root.tr("Scene restored")
                    detail: "Write: 3 windows put back in place."
                    symbol: "checkmark.circle.fill"
                    tone: 0
                    scene: root.write
                }
                Pickers.ToastView {
                    noticeWidth: 315
                    title: root.tr("Window arrangement failed")
                    detail: root.tr("Open Tidewell from its tray icon to retry.")
                    symbol: "exclamationmark.triangle.fill"
                    tone: 3
                    accent: true
                }
            }
        }
    }
}
