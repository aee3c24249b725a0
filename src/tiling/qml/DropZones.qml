import QtQuick

// The drop zones of one tiling area while Shift is held; the zone under the
// pointer is lit. The panel ignores the mouse, so there is no hover state.
// Without a compositor nothing is see-through: `shape` keeps only the zones'
// outlines (the lit one thicker), so the windows aimed at stay in sight.
Item {
    id: root

    // Rectangles in the panel's own coordinates, in slot order.
    property var zones: []
    // Index of the zone under the pointer; -1 for none.
    property int hot: -1
    property color accent: "#007AFF"
    property bool composited: true
    readonly property var shape: {
        if (composited) return [];
        const parts = [];
        for (let i = 0; i < zones.length; ++i) {
            const z = zones[i];
            const t = i === hot ? 6 : 2;
            const x = z.x + 4, y = z.y + 4, w = Math.max(0, z.width - 8), h = Math.max(0, z.height - 8);
            parts.push({ x: x, y: y, width: w, height: t }, { x: x, y: y + h - t, width: w, height: t },
                       { x: x, y: y, width: t, height: h }, { x: x + w - t, y: y, width: t, height: h });
        }
        // Never empty: an empty shape would be the whole panel.
        return parts.length > 0 ? parts : [{ x: 0, y: 0, width: 1, height: 1 }];
    }

    Accessible.ignored: true

    Repeater {
        model: root.zones

        Rectangle {
            required property rect modelData
            required property int index

            objectName: "zone" + index
            // A little smaller than the zone, so neighbours show a gap.
            x: modelData.x + 4
            y: modelData.y + 4
            width: Math.max(0, modelData.width - 8)
            height: Math.max(0, modelData.height - 8)
            radius: root.composited ? 10 : 0
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, index === root.hot ? 0.35 : 0.08)
            border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, root.composited ? 0.8 : 1)
            border.width: root.composited || index !== root.hot ? 2 : 6
        }
    }
}
