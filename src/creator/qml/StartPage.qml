import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as C
import Tidewell.Design

// The first page: save the desk as it is, or start from a template or blank.
Rectangle {
    id: root

    required property var form
    readonly property color deskAccent: "#D9663A"
    readonly property font calloutFont: Qt.font({ pixelSize: 13 })

    color: Design.windowBackground

    // Cancel stands below, so a header of two lines (a long language) leaves
    // it where it is; in a window shorter than the page, the page scrolls.
    Flickable {
        id: scroller
        objectName: "startScroll"
        anchors.fill: parent
        anchors.bottomMargin: 18 + cancel.height + 12
        // The last row of templates keeps a margin above the edge, as the other pages do.
        contentHeight: page.y + page.implicitHeight + 28
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        C.ScrollBar.vertical: C.ScrollBar { policy: C.ScrollBar.AsNeeded }

        ColumnLayout {
            id: page
            x: 28
            y: 44
            width: scroller.width - 56
            spacing: 20

            ColumnLayout {
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    text: qsTr("New Scene")
                    font.pixelSize: 27
                    font.weight: Font.DemiBold
                    font.letterSpacing: -0.4
                    color: Design.primary
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("A Scene opens your apps and puts every window back where it belongs, with one key.")
                    font: root.calloutFont
                    color: Design.secondary
                    wrapMode: Text.WordWrap
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 24

                // The desk card.
                Rectangle {
                    id: deskCard
                    objectName: "deskCard"
                    Layout.preferredWidth: 320
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: deskColumn.implicitHeight + 32
                    radius: 18
                    color: Design.withAlpha(root.deskAccent, 0.07)
                    border.width: 1
                    border.color: Design.withAlpha(root.deskAccent, 0.28)
                    Accessible.role: Accessible.Grouping

                    ColumnLayout {
                        id: deskColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 14

                        Rectangle {
                            visible: !root.form.desk
                            Layout.fillWidth: true
                            Layout.preferredHeight: 176
                            radius: 12
                            color: Design.withAlpha(Design.primary, 0.04)
                            Accessible.ignored: true
                            SymbolImage {
                                anchors.centerIn: parent
                                name: "macwindow.on.rectangle"
                                colour: Design.secondary
                                pointSize: 34
                            }
                        }
                        SceneMap {
                            objectName: "deskMap"
                            visible: !!root.form.desk
                            Layout.fillWidth: true
                            Layout.preferredHeight: 176
                            scene: root.form.desk
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: qsTr("Save this desk")
                            font.pixelSize: 19
                            font.weight: Font.DemiBold
                            font.letterSpacing: -0.2
                            color: Design.primary
                        }
                        Text {
                            objectName: "deskSummary"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: root.form.desk ? root.form.deskSummary
                                                 : qsTr("Open and place the windows you want, and they'll show here, ready to capture.")
                            font: root.calloutFont
                            color: Design.secondary
                            wrapMode: Text.WordWrap
                        }
                        PrimaryButton {
                            objectName: "captureMyDesk"
                            visible: !!root.form.desk
                            Layout.fillWidth: true
                            colour: root.deskAccent
                            text: qsTr("Capture My Desk")
                            Accessible.name: text
                            contentItem: Item {
                                implicitWidth: captureLabel.implicitWidth
                                implicitHeight: captureLabel.implicitHeight
                                IconLabel {
                                    id: captureLabel
                                    anchors.centerIn: parent
                                    symbol: "viewfinder"
                                    text: qsTr("Capture My Desk")
                                    colour: "white"
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                }
                            }
                            onClicked: root.captureAndGo()
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 10

                    Text {
                        textFormat: Text.PlainText
                        text: qsTr("Or start from")
                        font: Design.captionFont
                        color: Design.secondary
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 3
                        columnSpacing: 10
                        rowSpacing: 10

                        TemplateCard {
                            objectName: "template:Blank"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            title: qsTr("Blank")
                            onClicked: root.form.pickTemplate(-1)
                        }
                        Repeater {
                            model: root.form.templateCards
                            delegate: TemplateCard {
                                required property var modelData
                                required property int index
                                objectName: "template:" + modelData.title
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                title: modelData.title
                                scene: modelData.scene
                                onClicked: root.form.pickTemplate(index)
                            }
                        }
                    }
                }
            }
        }
    }

    SoftButton {
        id: cancel
        objectName: "cancel"
        x: 28
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        text: qsTr("Cancel")
        onClicked: root.form.close()
    }

    function captureAndGo() {
        form.captureDesk();
        form.details = true;
    }
}
