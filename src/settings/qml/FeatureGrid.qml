import QtQuick
import Tidewell.Design

// Features as a grid of cards, three to a row.
Grid {
    id: root

    property var features: []
    signal open(string id)

    columns: 3
    spacing: 10
    width: parent ? parent.width : 600

    Repeater {
        model: root.features
        delegate: FeatureCardView {
            required property var modelData
            feature: modelData
            width: (root.width - 2 * root.spacing) / 3
            onOpen: id => root.open(id)
        }
    }
}
