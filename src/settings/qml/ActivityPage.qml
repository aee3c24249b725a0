import QtQuick
import Tidewell.Design

// What Tidewell did for you, this week or since counting began.
SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject activity: view.activity
    property bool week: true
    property int version: 0
    readonly property var counts: { version; activity.counting; return activity.counts(week); }

    objectName: "activityPage"
    title: view.titleOf(pageKey)

    Connections {
        target: page.activity
        function onCountsChanged() { page.version += 1; }
    }

    Segmented {
        objectName: "period"
        options: [ { "title": qsTr("This week"), "value": true }, { "title": qsTr("All time"), "value": false } ]
        value: page.week
        onPicked: value => page.week = value
    }

    Row {
        width: parent.width
        spacing: 10
        StatTile { objectName: "switches"; value: String(page.counts.switches); label: qsTr("Scene switches") }
        StatTile { objectName: "windows"; value: String(page.counts.windows); label: qsTr("Windows placed") }
        StatTile { objectName: "timeSaved"; value: page.counts.timeSaved; label: qsTr("Time saved") }
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("Time saved counts %1 seconds to drag and size each window by hand. It's a rough figure.").arg(4)
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Design.secondary
    }

    Card {
        title: qsTr("Your data")
        ToggleRow {
            objectName: "countActivity"
            title: QT_TRANSLATE_NOOP("Tidewell", "Count activity")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Numbers only, kept on this computer. Never app names or window titles.")
            isOn: page.activity.counting
            onToggled: value => page.activity.counting = value
        }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Reset activity")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Start every count again from zero.")
            SoftButton {
                objectName: "reset"
                text: qsTr("Reset")
                onClicked: page.activity.reset()
            }
        }
    }

    component StatTile: Rectangle {
        property string value
        property string label
        width: (parent.width - 20) / 3
        height: tileColumn.implicitHeight + 24
        radius: 14
        color: Design.withAlpha(Design.primary, 0.04)
        Column {
            id: tileColumn
            x: 12
            y: 12
            spacing: 3
            Text {
                objectName: "value"
                textFormat: Text.PlainText
                text: parent.parent.value
                font: Design.headlineFont
                color: Design.primary
            }
            Text {
                textFormat: Text.PlainText
                text: parent.parent.label
                font.pixelSize: 11
                color: Design.secondary
            }
        }
    }
}
