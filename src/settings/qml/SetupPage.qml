import QtQuick
import QtQuick.Shapes
import Tidewell.Design

// The desk's own settings that work against a window manager, checked now
// and every 2 s while the page shows.
SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject setup: view.setup
    readonly property int fine: setup.fine
    readonly property int total: setup.total

    objectName: "setupPage"
    title: view.titleOf(pageKey)

    Component.onCompleted: setup.active = true
    Component.onDestruction: setup.active = false

    Row {
        objectName: "setupHeader"
        spacing: 14

        Item {
            id: ring
            width: 46
            height: 46
            Accessible.ignored: true
            property real shown: page.total > 0 ? page.fine / page.total : 0
            Behavior on shown {
                enabled: !Design.reduceMotion
                SpringAnimation { spring: Design.gentleSpring; damping: Design.gentleDamping; epsilon: 0.001 }
            }
            readonly property color tint: page.total > 0 && page.fine === page.total ? "#10B981" : "#F59E0B"
            Shape {
                anchors.fill: parent
                antialiasing: true
                ShapePath {
                    strokeColor: Design.withAlpha(Design.primary, 0.10)
                    strokeWidth: 5
                    fillColor: "transparent"
                    PathAngleArc { centerX: 23; centerY: 23; radiusX: 20.5; radiusY: 20.5; startAngle: 0; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: ring.tint
                    strokeWidth: 5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc { centerX: 23; centerY: 23; radiusX: 20.5; radiusY: 20.5; startAngle: -90; sweepAngle: 360 * ring.shown }
                }
            }
            Text {
                objectName: "fineCount"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: page.fine
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Design.primary
            }
        }
        Column {
            spacing: 2
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "setupTitle"
                textFormat: Text.PlainText
                text: page.fine === page.total ? qsTr("Your desk is ready")
                                               : qsTr("%1 to change").arg(page.total - page.fine)
                font: Design.captionFont
                color: Design.primary
            }
            Text {
                objectName: "setupSubtitle"
                textFormat: Text.PlainText
                text: qsTr("%1 of %2 settings are as Tidewell needs. These tick by themselves.").arg(page.fine).arg(page.total)
                font.pixelSize: 11
                color: Design.secondary
            }
        }
    }

    Card {
        Repeater {
            model: page.setup.checks
            delegate: SettingRow {
                id: row
                required property var modelData
                required property int index
                objectName: "check-" + index
                title: modelData.title
                detail: modelData.ok ? "" : modelData.fix
                SoftButton {
                    objectName: "openSettings"
                    visible: !row.modelData.ok && row.modelData.settings !== ""
                    text: qsTr("Open Settings")
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    onClicked: Qt.openUrlExternally(row.modelData.settings)
                }
                SymbolImage {
                    objectName: "status"
                    name: row.modelData.ok ? "checkmark.circle.fill" : "exclamationmark.circle"
                    colour: row.modelData.ok ? Design.readableTint("#10B981") : Design.readableTint("#F59E0B")
                    pointSize: 16
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    Accessible.name: row.modelData.ok ? qsTr("Fine") : qsTr("Needs a change")
                }
            }
        }
    }
}
