import QtQuick
import Tidewell.Design

// A settings row whose trailing part is an optional info button and a small
// switch bound to isOn. A flip only answers toggled(value): the host writes its
// own value, which isOn follows.
SettingRow {
    id: root

    property string more
    property bool isOn
    signal toggled(bool value)

    InfoButton {
        objectName: "info"
        visible: root.more !== ""
        title: Design.localized(root.title)
        text: root.more
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }
    SmallSwitch {
        objectName: "switch"
        shownValue: root.isOn
        Accessible.name: Design.localized(root.title)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        onFlipped: value => root.toggled(value)
    }
}
