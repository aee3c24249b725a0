import QtQuick
import Tidewell.Design

// Features as a grid of cards; a card opens the feature's page in place.
// The host keeps the open id: it binds `openId` and follows `openRequested`.
Item {
    id: root

    required property QtObject tour
    property var features: []
    property int columns: 3
    property string openId: ""
    // Offers the page's settings button, which asks through settingsRequested.
    property bool canOpenSettings: false

    signal openRequested(string id)
    signal settingsRequested(string id)

    readonly property int openIndex: features.findIndex(f => f.id === openId)

    // Fewer columns where a name's longest word would not fit a card (a long
    // language's compound): a word is never broken inside. A card's name has
    // its width less the padding, the badge and the gap (FeatureCard).
    FontMetrics {
        id: nameMetrics
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
    // Reads the metrics' font, so it measures again once the font is set:
    // advanceWidth() alone tracks nothing, and where the QML is compiled ahead
    // of time the weight is a binding that may be set after the first measure.
    readonly property real widestWord: {
        void nameMetrics.font;
        let widest = 0;
        for (const f of features)
            for (const word of Design.localized(f.title).split(" "))
                widest = Math.max(widest, nameMetrics.advanceWidth(word));
        return widest;
    }
    readonly property int fittingColumns: {
        for (let n = Math.max(1, columns); n > 1; --n)
            if ((width - (n - 1) * grid.columnSpacing) / n - 57 >= widestWord)
                return n;
        return 1;
    }
    readonly property bool pageShown: openIndex >= 0

    implicitHeight: pageShown ? page.implicitHeight : grid.implicitHeight
    width: parent ? parent.width : 600

    Grid {
        id: grid
        objectName: "featureGrid"
        width: root.width
        columns: root.fittingColumns
        columnSpacing: 10
        rowSpacing: 10
        visible: !root.pageShown
        opacity: visible ? 1 : 0
        Behavior on opacity { enabled: !Design.reduceMotion; NumberAnimation { duration: Design.quickMillis } }

        Repeater {
            model: root.features
            delegate: FeatureCard {
                required property var modelData
                feature: modelData
                width: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                onClicked: {
                    Design.tick();
                    root.openRequested(modelData.id);
                }
            }
        }
    }

    FeaturePage {
        id: page
        objectName: "featurePage"
        width: root.width
        tour: root.tour
        visible: root.pageShown
        feature: root.pageShown ? root.features[root.openIndex] : null
        canOpenSettings: root.canOpenSettings
        onBack: root.openRequested("")
        onPrevious: {
            const n = root.features.length;
            root.openRequested(root.features[(root.openIndex + n - 1) % n].id);
        }
        onNext: root.openRequested(root.features[(root.openIndex + 1) % root.features.length].id)
        onSettings: root.settingsRequested(root.openId)
        // Each feature's page comes in with a fade.
        onFeatureChanged: if (feature && !Design.reduceMotion) fadeIn.restart()
        NumberAnimation { id: fadeIn; target: page; property: "opacity"; from: 0; to: 1; duration: Design.quickMillis }
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.pageShown && root.visible
        onActivated: root.openRequested("")
    }
}
