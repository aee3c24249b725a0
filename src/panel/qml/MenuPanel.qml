import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Tidewell.Design

// The menu-bar panel: what is on now, the notices, the getting-started card,
// the home grid or a page, and the footer. `panel` is its view model.
Rectangle {
    id: root

    required property var panel
    // Ink of the light appearance is warm; the dark one uses the system's.
    readonly property color ink: Design.dark ? Design.primary : "#25231F"
    readonly property color inkSecondary: Design.dark ? Design.secondary : "#625C53"
    readonly property alias ui: root

    // The room beside the tray icon: taller content scrolls.
    property real maxHeight: Infinity

    width: 380
    implicitHeight: panel.v.trusted ? trustedColumn.implicitHeight : accessCard.implicitHeight + 36
    height: Math.min(implicitHeight, maxHeight)
    color: Design.dark ? Design.windowBackground : "#F7F5F1"

    onVisibleChanged: if (visible) panel.choosePage()
    Connections {
        target: root.panel
        function onOpeningChanged() { Design.loadDesktopThumbnail(); }
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive
        Basic.ScrollBar.vertical: Basic.ScrollBar { policy: scroller.interactive ? Basic.ScrollBar.AlwaysOn : Basic.ScrollBar.AlwaysOff }

        AccessibilityCard {
            id: accessCard
            objectName: "accessibilityCard"
            visible: !root.panel.v.trusted
            x: 18
            y: 18
            width: parent.width - 36
            panel: root.panel
            ui: root
        }

        ColumnLayout {
            id: trustedColumn
            visible: root.panel.v.trusted
            width: parent.width
            spacing: 0

            NowCard {
                objectName: "nowCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 16
                Layout.bottomMargin: 14
                panel: root.panel
                ui: root
            }

            ColumnLayout {
                objectName: "notices"
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                spacing: 6
                Repeater {
                    model: root.panel.v.notices
                    FeedbackNotice {
                        required property var modelData
                        objectName: "notice:" + modelData.kind
                        Layout.fillWidth: true
                        enabled: modelData.enabled
                        title: modelData.title
                        detail: modelData.detail
                        symbol: modelData.symbol
                        tone: modelData.tone
                        appIcon: modelData.appIcon
                        accent: modelData.accent
                        actionTitle: modelData.actionTitle
                        action: modelData.actionTitle !== "" ? () => root.panel.noticeAction(modelData.kind) : null
                        dismiss: modelData.closable ? () => root.panel.noticeDismiss(modelData.kind) : null
                        opacity: 0
                        Component.onCompleted: opacity = 1
                        Behavior on opacity { enabled: !Design.reduceMotion; NumberAnimation { duration: 200 } }
                    }
                }
                Loader {
                    objectName: "guideLoader"
                    Layout.fillWidth: true
                    active: root.panel.v.guideOn
                    visible: active
                    sourceComponent: GettingStartedCard { panel: root.panel; ui: root }
                }
                // Space under the notices only when there are some.
                Item { Layout.preferredHeight: root.panel.v.notices.length > 0 && !root.panel.v.guideOn ? 6 : 0 }
            }

            Item {
                id: middle
                objectName: "pageArea"
                Layout.fillWidth: true
                implicitHeight: root.panel.page === "" ? grid.implicitHeight + 14 : frame.implicitHeight + 12
                enabled: root.panel.v.pageEnabled
                // Paused, the cards say so and stay readable; a switch dims them for its moment.
                opacity: enabled || root.panel.v.paused ? 1 : 0.55

                Beat {
                    id: beat
                    seconds: 2
                    // The cards' pictures go round in four beats.
                    restAfter: 4
                }
                HomeGrid {
                    id: grid
                    objectName: "homeGrid"
                    visible: root.panel.page === ""
                    x: 14
                    y: 2
                    width: parent.width - 28
                    panel: root.panel
                    ui: root
                    beat: beat.beat
                }
                PageFrame {
                    id: frame
                    objectName: "pageFrame"
                    visible: root.panel.page !== ""
                    x: 10
                    y: 2
                    width: parent.width - 20
                    panel: root.panel
                    ui: root
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: root.ink
                opacity: 0.6 * (Design.dark ? 0.16 : 0.12)
            }

            Footer {
                objectName: "footer"
                Layout.fillWidth: true
                Layout.margins: 10
                panel: root.panel
                ui: root
            }
        }
    }

    // Keys: 1-9 switch to the first nine active Scenes, Escape closes.
    Repeater {
        model: 9
        Item {
            required property int index
            Shortcut {
                sequence: String(index + 1)
                enabled: root.panel.v.trusted && root.panel.v.pageEnabled
                onActivated: root.panel.pressDigit(index + 1)
            }
        }
    }
    Shortcut {
        sequence: "Escape"
        onActivated: root.panel.closePanel()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: root.panel.quit()
    }
    Shortcut {
        sequence: "Ctrl+,"
        enabled: root.panel.v.trusted
        onActivated: root.panel.openSettingsOnly()
    }
}
