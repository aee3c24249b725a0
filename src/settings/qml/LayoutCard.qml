import QtQuick
import Tidewell.Design

// The "Layout" card: layout kind, only this Scene's apps, the display that
// switches here, and the Scene's apps.
Column {
    id: root

    required property QtObject editor
    property color sceneColour

    width: parent ? parent.width : implicitWidth

    Item {
        width: root.width
        height: chooser.height + 24
        LayoutChooser {
            id: chooser
            objectName: "layoutChooser"
            x: 12
            y: 12
            width: parent.width - 24
            layout: root.editor.layout
            colour: root.sceneColour
            kinds: root.editor.layoutKinds
            onPicked: layout => root.editor.setLayout(layout)
        }
    }
    ToggleRow {
        objectName: "onlySceneApps"
        visible: root.editor.layout !== "savedPositions"
        title: QT_TRANSLATE_NOOP("Tidewell", "Only tile this Scene's apps")
        more: qsTr("Apps you open later stay where they open instead of joining the tiles.")
        isOn: root.editor.onlySceneApps
        onToggled: value => root.editor.setOnlySceneApps(value)
    }
    MenuRow {
        objectName: "switchOnDisplay"
        title: QT_TRANSLATE_NOOP("Tidewell", "Switch here when connected")
        options: root.editor.displayOptions
        selection: root.editor.switchOnDisplay
        onPicked: value => root.editor.setSwitchOnDisplay(value)
    }
    SettingRow {
        objectName: "appsRow"
        title: QT_TRANSLATE_NOOP("Tidewell", "Apps")
        Row {
            objectName: "appIcons"
            spacing: -5
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            Accessible.role: Accessible.StaticText
            Accessible.name: root.editor.appsLabel
            Repeater {
                model: root.editor.appIcons
                delegate: Image {
                    required property string modelData
                    width: 22
                    height: 22
                    sourceSize: Qt.size(44, 44)
                    source: Design.appIconSource(modelData)
                    visible: status === Image.Ready
                    Accessible.ignored: true
                }
            }
        }
        SoftButton {
            objectName: "editApps"
            visible: root.editor.canEditApps
            text: qsTr("Edit Apps…")
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: root.editor.editApps()
        }
    }
}
