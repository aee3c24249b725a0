import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject general: view.general
    // The language the reopen question is about; null while no question shows.
    property var asking: null

    objectName: "generalPage"
    title: view.titleOf(pageKey)

    PauseCard {
        objectName: "pauseCard"
        visible: page.general.hasControls
        paused: page.general.paused
        onToggle: page.general.togglePaused()
    }

    Rectangle {
        objectName: "rivalsNote"
        visible: page.general.rivalsText !== ""
        width: parent.width
        height: rivals.implicitHeight + 24
        radius: 14
        color: Design.withAlpha("#F59E0B", 0.10)
        Row {
            id: rivals
            x: 12
            y: 12
            spacing: 8
            SymbolImage {
                name: "exclamationmark.triangle"
                colour: Design.readableTint("#F59E0B")
                pointSize: 13
            }
            Text {
                width: page.width - 52 - 24 - 21
                textFormat: Text.PlainText
                text: page.general.rivalsText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Design.readableTint("#F59E0B")
            }
        }
    }

    Card {
        title: qsTr("Look")
        Item {
            width: parent.width
            height: picker.height + 24
            AppearancePicker {
                id: picker
                objectName: "appearancePicker"
                x: 12
                y: 12
                width: parent.width - 24
                value: page.general.appearance
                onPicked: value => page.general.pickAppearance(value)
            }
        }
        SettingRow {
            objectName: "languageRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Language")
            detail: QT_TRANSLATE_NOOP("Tidewell", "The language of Tidewell's windows, panels and menus.")
            PopupPicker {
                objectName: "languagePicker"
                options: page.general.languages.map(l => ({ "title": l.name, "value": l.code }))
                value: page.general.language
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onPicked: code => {
                    if (code === page.general.language) return;
                    page.general.chooseLanguage(code);
                    page.asking = code;
                }
            }
        }
        Text {
            objectName: "languageNote"
            visible: page.general.languageNote !== ""
            textFormat: Text.PlainText
            text: page.general.languageNote
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            bottomPadding: 8
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Design.readableTint("#F59E0B")
        }
    }

    Card {
        title: qsTr("Behaviour")
        LaunchAtLoginToggle {}
        ToggleRow {
            objectName: "monitorMemoryRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Put windows back when a monitor connects")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Every window goes back where it was on that set of displays, also after sleep.")
            more: qsTr("Tidewell remembers each window's place for every set of displays. Unplug a monitor and its windows pile up on the screen that's left; plug it back and they return, even for hidden apps.")
            isOn: page.view.monitorMemory
            onToggled: value => page.view.monitorMemory = value
        }
        ToggleRow {
            objectName: "showSornRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Show the sorn when switching")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Switching again within 30 seconds plays a shorter one.")
            isOn: page.view.showSorn
            onToggled: value => page.view.showSorn = value
        }
        ToggleRow {
            objectName: "showInDockRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Show in taskbar")
            isOn: page.view.showInDock
            onToggled: value => page.view.showInDock = value
        }
        MenuRow {
            objectName: "stripCentreRow"
            visible: page.general.hasStrip
            title: QT_TRANSLATE_NOOP("Tidewell", "Scrolling strip")
            options: [
                { "title": qsTr("Always centre"), "value": "always" },
                { "title": qsTr("Centre only when off screen"), "value": "onOverflow" }
            ]
            selection: page.general.stripCentre
            onPicked: value => page.general.stripCentre = value
        }
        ToggleRow {
            objectName: "advancedRow"
            title: QT_TRANSLATE_NOOP("Tidewell", "Show advanced features")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Auto-tile, screen modes, schedules, Scene extras and more shortcuts, in an Advanced tab and the menu. Everything there starts off.")
            isOn: page.view.advanced
            onToggled: value => page.view.advanced = value
        }
    }

    Card {
        title: qsTr("Help")
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Setup guide")
            SoftButton {
                objectName: "openSetupGuide"
                text: qsTr("Open Setup Guide…")
                onClicked: page.view.showSetupGuide()
            }
        }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Getting started")
            detail: QT_TRANSLATE_NOOP("Tidewell", "One thing to try at a time, in the tray panel.")
            SoftButton {
                objectName: "startAgain"
                text: qsTr("Start Again")
                onClicked: page.general.restartGettingStarted()
            }
        }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Support log")
            detail: QT_TRANSLATE_NOOP("Tidewell", "The log holds switches, display changes and problems, with no window titles. Paste it into a support email.")
            SoftButton {
                objectName: "copyDiagnostics"
                text: qsTr("Copy Diagnostics")
                onClicked: page.general.copyDiagnostics()
            }
            SoftButton {
                objectName: "showLog"
                text: qsTr("Show Log")
                onClicked: page.general.showLog()
            }
        }
    }

    QuestionBox {
        objectName: "reopenQuestion"
        parent: page
        shown: page.asking !== null
        title: page.asking === null ? "" : page.general.reopenQuestion(page.asking)
        acceptText: qsTr("Reopen")
        rejectText: qsTr("Later")
        onAccepted: {
            page.asking = null;
            page.general.relaunch();
        }
        onRejected: page.asking = null
    }
}
