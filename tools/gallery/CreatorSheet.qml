import QtQuick
import Tidewell.Design
import "qrc:/tidewell/creator"

// The Scene creator's small views: app tiles in their states and the start
// page's cards. Whole pages are rendered by tests/creator (creator-*.png).
Column {
    spacing: 18

    Row {
        spacing: 8
        AppTile { width: 92; bundleID: "com.example.editor"; name: "Editor"; order: 0; colour: "#8B5CF6" }
        AppTile { width: 92; bundleID: "com.example.browser"; name: "Browser"; order: 1; colour: "#8B5CF6" }
        AppTile { width: 92; bundleID: "com.example.notes"; name: "Notes"; colour: "#8B5CF6" }
        AppTile { width: 92; bundleID: "com.example.terminal"; name: "A terminal with a long name"; order: 11; colour: "#10B981" }
    }
    Row {
        spacing: 10
        TemplateCard { width: 133; title: "Blank" }
        TemplateCard {
            width: 133
            title: "Write"
            scene: ({
                "id": "0B8F8E54-3C1B-4E7B-9F8E-7A1C2D3E4F50", "name": "Write", "icon": "pencil", "colour": "#F59E0B",
                "apps": ["com.example.editor", "com.example.notes", "com.example.browser"], "layout": "savedPositions",
                "layouts": {}
            })
        }
    }
}
