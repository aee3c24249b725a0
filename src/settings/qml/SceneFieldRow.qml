import QtQuick
import Tidewell.Design

// A settings row of the Scene editor whose control is a SceneField.
SettingRow {
    id: root
    property string prompt
    property string value
    signal edited(string text)

    SceneField {
        objectName: "field"
        value: root.value
        placeholderText: root.prompt
        Accessible.name: Design.localized(root.title)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        onEdited: text => root.edited(text)
    }
}
