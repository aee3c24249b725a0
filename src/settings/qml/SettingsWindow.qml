import QtQuick
import Tidewell.Design

// The settings window's content: the sidebar and the selected page.
Rectangle {
    id: root

    required property QtObject view
    // Page key -> the file that draws it. A page without a file shows the
    // placeholder; a new page adds its line here.
    readonly property var pageViews: ({
        "features": "FeaturesPage.qml",
        "general": "GeneralPage.qml",
        "scenes": "ScenesPage.qml",
        "setup": "SetupPage.qml",
        "activity": "ActivityPage.qml",
        "about": "AboutPage.qml",
        "shortcuts": "ShortcutsPage.qml",
        "advanced": "AdvancedPage.qml"
    })
    readonly property string shownView: view.searching ? "SearchPage.qml"
                                                       : (pageViews[view.page] || "PlaceholderPage.qml")

    implicitWidth: 1000
    implicitHeight: 632
    width: implicitWidth
    height: implicitHeight
    color: Design.windowBackground

    Component.onCompleted: {
        view.shown();
        load();
    }
    Component.onDestruction: view.hidden()
    onShownViewChanged: load()
    Connections {
        target: root.view
        function onPageChanged() { root.load(); }
    }

    // What the loader shows now: the file and the page it was made for.
    property string loadedFor: ""

    function load() {
        const wanted = shownView + "#" + view.page;
        if (wanted === loadedFor) return;
        loadedFor = wanted;
        pageLoader.setSource(Qt.resolvedUrl(shownView), { "view": view, "pageKey": view.page });
        if (Design.reduceMotion) {
            pageLoader.opacity = 1;
            pageLoader.y = 0;
        } else {
            entrance.restart();
        }
    }

    Sidebar {
        id: sidebar
        view: root.view
        height: root.height
    }

    Item {
        id: area
        objectName: "pageArea"
        x: sidebar.width
        width: root.width - sidebar.width
        height: root.height
        clip: true

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            width: area.width
            height: area.height
        }
        // The new page fades in while moving up from 14 below its place.
        ParallelAnimation {
            id: entrance
            NumberAnimation { target: pageLoader; property: "opacity"; from: 0; to: 1; duration: 260; easing.type: Easing.OutCubic }
            NumberAnimation { target: pageLoader; property: "y"; from: 14; to: 0; duration: 300; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
        }
    }
}
