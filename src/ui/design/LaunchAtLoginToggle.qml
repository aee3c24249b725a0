import QtQuick
import Tidewell.Design

// The one switch that registers or removes the login item, with the last
// failure below it. Reads the system's state each time it is made.
Column {
    id: root

    width: parent ? parent.width : implicitWidth

    LaunchAtLoginState { id: login }

    RowToggle {
        objectName: "toggle"
        text: qsTr("Launch at Login")
        checked: login.on
        onToggled: value => login.setEnabled(value)
    }
    Text {
        objectName: "problem"
        visible: login.problem !== ""
        textFormat: Text.PlainText
        text: login.problem
        width: root.width
        leftPadding: 16
        rightPadding: 16
        wrapMode: Text.Wrap
        font.pixelSize: 10
        color: "#E5484D"
    }
}
