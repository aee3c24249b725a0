import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// Who Tidewell is, what it does with your data, updates, what's new and
// how to get in touch.
SettingsPage {
    id: page

    required property QtObject view
    required property string pageKey
    readonly property QtObject about: view.about
    property bool showMailFallback: false

    objectName: "aboutPage"
    title: view.titleOf(pageKey)

    Connections {
        target: page.about
        function onMailFailed() { page.showMailFallback = true; }
    }

    Row {
        spacing: 12
        Rectangle {
            width: 40
            height: 40
            radius: 11
            color: Design.colourFromHex("#D9663A")
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            SornMark {
                anchors.centerIn: parent
                width: 22
                height: 20
                colour: "white"
            }
        }
        Column {
            spacing: 1
            anchors.verticalCenter: parent.verticalCenter
            Text {
                textFormat: Text.PlainText
                text: "Tidewell"
                font: Design.headlineFont
                color: Design.primary
            }
            TextEdit {
                objectName: "version"
                text: page.about.version
                readOnly: true
                selectByMouse: true
                font.pixelSize: 11
                color: Design.secondary
                selectionColor: "#0A84FF"
            }
        }
    }

    Card {
        title: qsTr("Private by design")
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Runs on this computer")
            detail: QT_TRANSLATE_NOOP("Tidewell", "No account and no cloud.")
        }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Doesn't record what's on screen")
            detail: QT_TRANSLATE_NOOP("Tidewell", "It moves windows without reading what's in them. Browser tabs are read only when you capture a Scene, and the support log has no window titles.")
        }
        SettingRow {
            objectName: "noTracking"
            title: QT_TRANSLATE_NOOP("Tidewell", "No tracking")
            // Only what this build does: it checks for updates only with a feed.
            detail: page.about.updatesConfigured
                    ? QT_TRANSLATE_NOOP("Tidewell", "The update check is the only thing Tidewell sends, and nothing else leaves this computer unless you email support.")
                    : page.about.supportAddress !== ""
                      ? QT_TRANSLATE_NOOP("Tidewell", "Tidewell sends nothing, and nothing leaves this computer unless you email support.")
                      : QT_TRANSLATE_NOOP("Tidewell", "Tidewell sends nothing, and nothing leaves this computer.")
        }
    }

    Column {
        objectName: "updates"
        visible: page.about.updatesConfigured
        width: parent.width
        spacing: 20
        FeedbackNotice {
            objectName: "updateNotice"
            visible: page.about.availableVersion !== ""
            width: parent.width
            title: qsTr("Update available")
            detail: qsTr("Tidewell %1 is ready to install.").arg(page.about.availableVersion)
            symbol: "arrow.down.circle"
            tone: FeedbackNotice.Tone.Information
            appIcon: true
            accent: true
            material: false
            actionTitle: qsTr("Review update")
            action: () => page.about.checkForUpdates()
            dismiss: () => page.about.dismissUpdate()
        }
        Card {
            title: qsTr("Updates")
            ToggleRow {
                objectName: "autoUpdate"
                title: QT_TRANSLATE_NOOP("Tidewell", "Check for updates every day")
                detail: page.about.lastChecked
                isOn: page.about.autoUpdate
                onToggled: value => page.about.autoUpdate = value
            }
            SettingRow {
                title: QT_TRANSLATE_NOOP("Tidewell", "Check now")
                SoftButton {
                    objectName: "checkNow"
                    text: qsTr("Check for Updates…")
                    onClicked: page.about.checkForUpdates()
                }
            }
        }
    }

    Card {
        title: qsTr("What's new")
        Column {
            width: parent.width
            topPadding: 6
            bottomPadding: 6
            Repeater {
                model: page.about.whatsNew
                delegate: Row {
                    required property string modelData
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 4
                    bottomPadding: 4
                    spacing: 8
                    SymbolImage {
                        name: "sparkles"
                        colour: Design.colourFromHex("#D9663A")
                        pointSize: 12
                    }
                    Text {
                        width: page.width - 52 - 32 - 20
                        textFormat: Text.PlainText
                        text: modelData
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Design.primary
                    }
                }
            }
        }
    }

    Card {
        objectName: "getInTouch"
        visible: page.about.supportAddress !== ""
        title: qsTr("Get in touch")
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Report a problem")
            detail: QT_TRANSLATE_NOOP("Tidewell", "Copy Diagnostics in General, then paste it into the email.")
            SoftButton {
                objectName: "reportProblem"
                text: qsTr("Report a Problem…")
                onClicked: page.about.openMailDraft("a problem")
            }
        }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Tidewell", "Suggest a feature")
            SoftButton {
                objectName: "suggestFeature"
                text: qsTr("Suggest a Feature…")
                onClicked: page.about.openMailDraft("a suggestion")
            }
        }
    }

    QuestionBox {
        objectName: "mailFallback"
        parent: page
        shown: page.showMailFallback
        title: qsTr("Couldn’t open an email draft")
        message: qsTr("You can write to %1 from any email app or webmail.").arg(page.about.supportAddress)
        acceptText: qsTr("Copy Email Address")
        rejectText: qsTr("Close")
        onAccepted: {
            page.about.copyEmailAddress();
            page.showMailFallback = false;
        }
        onRejected: page.showMailFallback = false
    }
}
