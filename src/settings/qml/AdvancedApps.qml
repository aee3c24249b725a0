import QtQuick
import Tidewell.Design

// The Apps section: the user's app rules and the apps left alone unless asked.
Column {
    id: root

    required property QtObject adv

    objectName: "appsCards"
    width: parent ? parent.width : 0
    spacing: 20

    Card {
        title: qsTr("App rules")
        visible: root.adv.tiler !== null
        SettingRow {
            objectName: "noRules"
            visible: root.adv.ruleRows.length === 0
            title: QT_TRANSLATE_NOOP("Tidewell", "None yet")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Set one for the front app from the menu: Rule for….")
        }
        Repeater {
            model: root.adv.ruleRows
            delegate: SettingRow {
                required property var modelData
                objectName: "rule-" + modelData.bundleID
                title: modelData.name
                detail: modelData.detail
                SoftButton {
                    objectName: "removeRule"
                    text: qsTr("Remove")
                    Accessible.name: qsTr("Remove the rule for %1").arg(modelData.name)
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    onClicked: root.adv.removeRule(modelData.bundleID)
                }
            }
        }
    }

    Card {
        title: qsTr("Left alone by default")
        visible: root.adv.tiler !== null && root.adv.leftAloneRows.length > 0
        Repeater {
            model: root.adv.leftAloneRows
            delegate: SettingRow {
                required property var modelData
                objectName: "leftAlone-" + modelData.bundleID
                title: modelData.name
                detail: modelData.listed ? qsTr("Tiled like any other app") : qsTr("Floats, as it looks wrong stretched over a tile")
                SoftButton {
                    objectName: "tileAnyway"
                    text: modelData.listed ? qsTr("Float Again") : qsTr("Tile Anyway")
                    Accessible.name: (modelData.listed ? qsTr("Float %1") : qsTr("Tile %1")).arg(modelData.name)
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    onClicked: root.adv.setTileAnyway(modelData.bundleID, !modelData.listed)
                }
            }
        }
    }
}
