import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tidewell.Design
import Tidewell.Tour

// The setup window's content: the introduction pages, then the seven-step
// wizard with its step list, header, step and footer.
Item {
    id: root

    property var wizard
    property var languageMenu: null
    readonly property color accent: wizard.accent
    readonly property bool finishVisible: !wizard.intro && wizard.step === 6 && Window.window !== null
                                          && Window.window.visible

    implicitWidth: 780
    implicitHeight: 512

    onFinishVisibleChanged: wizard.finishShown(finishVisible)
    Component.onCompleted: if (finishVisible) wizard.finishShown(true)

    // Return: Continue, or while it waits for the step's own main action,
    // that action (capture on the first Scene step, the switch on Try it).
    function mainAction() {
        if (wizard.intro) return;
        if (wizard.canContinue) wizard.continueStep();
        else if (wizard.step === 1 && wizard.firstScene.canCapture) wizard.firstScene.captureFirstScene();
        else if (wizard.step === 2 && wizard.madeSceneName !== "") wizard.tryIt.trySwitch();
    }
    // The introduction has its own Return.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !root.wizard.intro
        onActivated: root.mainAction()
    }

    // Made afresh each time it shows, so it starts on its first page.
    Loader {
        id: intro
        objectName: "intro"
        anchors.fill: parent
        active: root.wizard.intro
        sourceComponent: OnboardingIntro {
            tour: root.wizard.tour
            languageMenu: root.languageMenu ? languageChoice : null
            onFinished: root.wizard.finishIntro()
        }
        onLoaded: if (!Design.reduceMotion) introFade.restart()
        NumberAnimation { id: introFade; target: intro; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    Component {
        id: languageChoice
        LanguageMenu { menu: root.languageMenu }
    }

    Item {
        id: wizardFrame
        objectName: "wizardFrame"
        anchors.fill: parent
        visible: !root.wizard.intro
        onVisibleChanged: if (visible && !Design.reduceMotion) wizardFade.restart()
        NumberAnimation { id: wizardFade; target: wizardFrame; property: "opacity"; from: 0; to: 1; duration: 200 }

        // The glow in the wizard's colour, fading out downwards.
        Aura {
            x: 0
            y: 0
            width: parent.width
            height: 260
            colour: root.accent
        }
        Rectangle {
            width: parent.width
            height: 260
            gradient: Gradient {
                GradientStop { position: 0; color: Design.withAlpha(Design.windowBackground, 0) }
                GradientStop { position: 1; color: Design.windowBackground }
            }
        }

        Row {
            anchors.fill: parent

            // The step list.
            Rectangle {
                objectName: "sidebar"
                width: 190
                height: parent.height
                color: Design.withAlpha(Design.primary, 0.025)

                Column {
                    x: 10
                    width: parent.width - 20
                    spacing: 4

                    Row {
                        spacing: 9
                        topPadding: 34
                        bottomPadding: 20
                        leftPadding: 8
                        SornMark {
                            width: 18
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            colour: "#D9663A"
                            Accessible.ignored: true
                        }
                        Text {
                            text: "Tidewell"
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Design.primary
                        }
                    }

                    Repeater {
                        model: root.wizard.stepCount
                        delegate: T.AbstractButton {
                            id: stepRow
                            required property int index
                            readonly property int step: index + root.wizard.firstStep
                            readonly property bool done: step < root.wizard.step
                            readonly property bool current: step === root.wizard.step
                            objectName: "stepRow" + step
                            width: parent.width
                            implicitHeight: 36
                            enabled: done
                            onClicked: root.wizard.goToStep(step - root.wizard.step)
                            Accessible.name: qsTr("Step %1 of %2: %3%4").arg(index + 1).arg(root.wizard.stepCount)
                                             .arg(root.wizard.stepNames[step])
                                             .arg(done ? qsTr(", done") : current ? qsTr(", current") : "")
                            background: Rectangle {
                                radius: 9
                                color: stepRow.current ? Design.withAlpha(Design.primary, 0.06) : "transparent"
                            }
                            contentItem: Row {
                                leftPadding: 8
                                spacing: 10
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 22
                                    height: 22
                                    radius: 11
                                    color: stepRow.done ? root.accent
                                         : stepRow.current ? Design.withAlpha(root.accent, 0.16)
                                         : Design.withAlpha(Design.primary, 0.06)
                                    SymbolImage {
                                        anchors.centerIn: parent
                                        visible: stepRow.done
                                        name: "checkmark"
                                        colour: "white"
                                        pointSize: 10
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        visible: !stepRow.done
                                        textFormat: Text.PlainText
                                        text: stepRow.index + 1
                                        font.pixelSize: 11
                                        font.weight: Font.DemiBold
                                        color: stepRow.current ? root.accent : Design.secondary
                                    }
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: stepRow.width - 48
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: root.wizard.stepNames[stepRow.step]
                                    font.pixelSize: 13
                                    font.weight: stepRow.current ? Font.DemiBold : Font.Normal
                                    color: stepRow.step > root.wizard.step ? Design.secondary : Design.primary
                                }
                            }
                        }
                    }
                }

                Column {
                    x: 10
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    spacing: 8

                    T.AbstractButton {
                        objectName: "seeIntro"
                        implicitWidth: Math.min(introLabel.implicitWidth, 170)
                        implicitHeight: introLabel.implicitHeight
                        onClicked: root.wizard.showIntro()
                        contentItem: Text {
                            id: introLabel
                            elide: Text.ElideRight
                            text: qsTr("See the Introduction")
                            font: Design.captionFont
                            color: Design.secondary
                        }
                    }
                    SoftButton {
                        objectName: "skipSetup"
                        text: qsTr("Skip Setup")
                        opacity: root.wizard.step === 6 ? 0 : 1
                        enabled: root.wizard.step !== 6
                        onClicked: root.wizard.skipSetup()
                        T.ToolTip.visible: hovered
                        T.ToolTip.text: root.wizard.tray
                                        ? qsTr("Tidewell starts now. You can come back to this from the tray icon or Settings.")
                                        : qsTr("Tidewell starts now. You can come back to this from its settings window: start tidewell again to open it.")
                    }
                }
            }

            Rectangle {
                width: 1
                height: parent.height
                color: Design.withAlpha(Design.primary, 0.1 * 0.6)
            }

            // Header, step and footer.
            Item {
                width: root.width - 191
                height: parent.height

                Column {
                    id: header
                    x: 30
                    y: 40
                    width: parent.width - 60
                    spacing: 4
                    Text {
                        objectName: "kicker"
                        textFormat: Text.PlainText
                        text: qsTr("Step %1 of %2").arg(root.wizard.step - root.wizard.firstStep + 1)
                                                             .arg(root.wizard.stepCount)
                        font: Design.captionFont
                        color: root.accent
                    }
                    Text {
                        objectName: "stepTitle"
                        width: header.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: root.wizard.stepTitles[root.wizard.step]
                        font.pixelSize: 27
                        font.weight: Font.DemiBold
                        font.letterSpacing: -0.2
                        color: Design.primary
                    }
                }

                Item {
                    id: stepArea
                    x: 30
                    anchors.top: header.bottom
                    anchors.topMargin: 16
                    width: parent.width - 60
                    anchors.bottom: footer.top
                    anchors.bottomMargin: 16
                    clip: true

                    Loader {
                        id: stepContent
                        objectName: "stepContent"
                        width: parent.width
                        sourceComponent: [accessStep, firstSceneStep, tryStep, everydayStep, extrasStep,
                                          makeItYoursStep, finishStep][Math.max(0, Math.min(6, root.wizard.step))]
                        // Each new step slides in from the side it comes from.
                        onLoaded: {
                            if (Design.reduceMotion) return;
                            slide.stop();
                            x = root.wizard.forward ? 36 : -36;
                            opacity = 0;
                            slide.start();
                        }
                        ParallelAnimation {
                            id: slide
                            SpringAnimation { target: stepContent; property: "x"; to: 0; spring: 3.2; damping: 0.3 }
                            NumberAnimation { target: stepContent; property: "opacity"; to: 1; duration: 200 }
                        }
                    }
                }

                RowLayout {
                    id: footer
                    objectName: "footer"
                    x: 30
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24
                    width: parent.width - 60
                    spacing: 8

                    SoftButton {
                        objectName: "back"
                        visible: root.wizard.step > root.wizard.firstStep
                        text: qsTr("Back")
                        onClicked: root.wizard.goToStep(-1)
                    }
                    Item { Layout.fillWidth: true }
                    SoftButton {
                        objectName: "skipStep"
                        visible: root.wizard.step === 2 && !root.wizard.tryIt.switched
                        text: qsTr("Skip This Step")
                        onClicked: root.wizard.skipStep()
                    }
                    PrimaryButton {
                        id: continueButton
                        objectName: "continue"
                        colour: root.accent
                        enabled: root.wizard.canContinue
                        text: root.wizard.step === 6 ? qsTr("Start Using Tidewell") : qsTr("Continue")
                        onClicked: root.wizard.continueStep()
                        rightPadding: 12
                        contentItem: Row {
                            spacing: 8
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: continueButton.text
                                font: continueButton.font
                                color: continueButton.enabled ? "white" : Design.secondary
                            }
                            ReturnCap {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: continueButton.enabled
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: accessStep
        AccessStep { wizard: root.wizard; width: stepArea.width }
    }
    Component {
        id: firstSceneStep
        FirstSceneStep { wizard: root.wizard; width: stepArea.width }
    }
    Component {
        id: tryStep
        TryStep { wizard: root.wizard; width: stepArea.width }
    }
    Component {
        id: everydayStep
        FeatureStep {
            wizard: root.wizard
            width: stepArea.width
            height: stepArea.height
            hint: qsTr("Click one to see it.")
        }
    }
    Component {
        id: extrasStep
        FeatureStep {
            wizard: root.wizard
            width: stepArea.width
            height: stepArea.height
            extras: true
            hint: qsTr("You won't need these today. Each one is here when you do.")
        }
    }
    Component {
        id: makeItYoursStep
        MakeItYoursStep { wizard: root.wizard; width: stepArea.width; height: stepArea.height }
    }
    Component {
        id: finishStep
        FinishStep { wizard: root.wizard; width: stepArea.width }
    }
}
