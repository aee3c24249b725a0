import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as C
import Tidewell.Design

// The second page: the live preview on the left, the form on the right, the
// notice and the footer under the form.
Item {
    id: root

    required property var form
    readonly property color sceneColour: Design.colourFromHex(form.colour)
    readonly property font calloutFont: Qt.font({ pixelSize: 13 })

    // Keyboard focus lands in the Name field each time the page comes up.
    function focusName() { nameField.forceActiveFocus(); }

    // Left: the preview of the Scene being made.
    Item {
        id: preview
        objectName: "preview"
        width: 296
        height: parent.height
        clip: true

        Rectangle {
            anchors.fill: parent
            color: Design.dark ? Qt.rgba(0.16, 0.16, 0.18, 1) : Qt.rgba(0.93, 0.93, 0.94, 1)
        }
        Aura {
            anchors.fill: parent
            colour: root.sceneColour
        }

        ColumnLayout {
            x: 24
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            spacing: 18

            IconBadge {
                symbol: root.form.icon
                colour: root.sceneColour
                size: 56
            }
            ColumnLayout {
                spacing: 3
                Layout.fillWidth: true
                Text {
                    objectName: "previewTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.form.previewTitle
                    font: Design.titleFont
                    color: root.form.name.trim().length > 0 ? Design.primary : Design.secondary
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "previewSummary"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.form.draftSummary
                    font: root.calloutFont
                    color: Design.secondary
                    wrapMode: Text.Wrap
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 148
                SceneMap {
                    anchors.fill: parent
                    scene: root.form.draft
                }
                Sweep {
                    anchors.fill: parent
                    colour: root.sceneColour
                    trigger: root.form.sweeps
                }
                Text {
                    objectName: "placeholder"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 24)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: opacity > 0
                    opacity: root.form.picked.length === 0 ? 1 : 0
                    text: qsTr("Apps you pick land here")
                    font: Design.captionFont
                    color: Design.secondary
                    Behavior on opacity {
                        enabled: !Design.reduceMotion
                        NumberAnimation { duration: 200 }
                    }
                }
            }
            Row {
                Layout.preferredHeight: 26
                spacing: -7
                Accessible.ignored: true
                Repeater {
                    model: root.form.previewIcons
                    delegate: Image {
                        required property string modelData
                        width: 26
                        height: 26
                        sourceSize: Qt.size(52, 52)
                        source: Design.appIconSource(modelData)
                    }
                }
            }
        }
    }

    // Right: the form, the notice, the footer.
    Rectangle {
        id: formArea
        x: preview.width
        width: parent.width - preview.width
        height: parent.height
        color: Design.windowBackground

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Flickable {
                id: scroller
                objectName: "formScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: sections.implicitHeight + 36 + 22
                enabled: !root.form.saved
                opacity: enabled ? 1 : 0.6
                boundsBehavior: Flickable.StopAtBounds
                C.ScrollBar.vertical: C.ScrollBar { policy: C.ScrollBar.AsNeeded }

                ColumnLayout {
                    id: sections
                    x: 22
                    y: 36
                    width: scroller.width - 44
                    spacing: 18

                    T_BackButton {}

                    // Name
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        SectionLabel { text: qsTr("Name") }
                        RowLayout {
                            spacing: 10
                            Layout.fillWidth: true
                            BadgeIconPicker {
                                icon: root.form.icon
                                colour: root.sceneColour
                                size: 40
                                onPicked: icon => root.form.icon = icon
                            }
                            C.TextField {
                                id: nameField
                                objectName: "nameField"
                                Layout.fillWidth: true
                                text: root.form.name
                                onTextEdited: root.form.name = text
                                placeholderText: qsTr("Work")
                                placeholderTextColor: Design.tertiary
                                font.pixelSize: 17
                                font.weight: Font.Medium
                                color: Design.primary
                                leftPadding: 12
                                rightPadding: 12
                                topPadding: 9
                                bottomPadding: 9
                                Accessible.name: qsTr("Name")
                                background: Rectangle {
                                    radius: 10
                                    color: Design.withAlpha(Design.primary, 0.04)
                                    border.width: nameField.activeFocus ? 1.5 : 1
                                    border.color: nameField.activeFocus ? root.sceneColour
                                                                        : Design.withAlpha(Design.primary, 0.08)
                                }
                            }
                        }
                    }

                    // Colour
                    ColumnLayout {
                        spacing: 8
                        SectionLabel { text: qsTr("Colour") }
                        ColourChooser {
                            colour: root.form.colour
                            onPicked: colour => root.form.colour = colour
                        }
                    }

                    // Apps
                    ColumnLayout {
                        spacing: 10
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            SectionLabel {
                                Layout.alignment: Qt.AlignTop
                                text: qsTr("Apps")
                            }
                            // The buttons keep to the right, the second going
                            // under the first when the texts are long.
                            Flow {
                                Layout.fillWidth: true
                                Layout.minimumWidth: Math.max(addButton.implicitWidth, captureButton.implicitWidth)
                                layoutDirection: Qt.RightToLeft
                                spacing: 8
                                SoftButton {
                                    id: addButton
                                    objectName: "addApp"
                                    text: qsTr("Add App…")
                                    contentItem: IconLabel {
                                        symbol: "plus"
                                        text: qsTr("Add App…")
                                        font.pixelSize: 12
                                        font.weight: Font.Medium
                                    }
                                    onClicked: {
                                        picker.apps = root.form.menuApps();
                                        picker.open();
                                    }
                                }
                                SoftButton {
                                    id: captureButton
                                    objectName: "captureCurrentDesk"
                                    text: qsTr("Capture Current Desk")
                                    contentItem: IconLabel {
                                        symbol: "viewfinder"
                                        text: qsTr("Capture Current Desk")
                                        font.pixelSize: 12
                                        font.weight: Font.Medium
                                    }
                                    onClicked: root.form.captureDesk()
                                }
                            }
                        }
                        // The count of captured places: on its own line, as the
                        // buttons take the header's width.
                        Text {
                            objectName: "capturedCount"
                            visible: root.form.hasCapture
                            Layout.topMargin: -4
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: qsTr("%1 window positions captured").arg(root.form.capturedCount)
                            font: Design.captionFont
                            color: root.sceneColour
                        }
                        Text {
                            objectName: "tabsWarning"
                            visible: text.length > 0
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: root.form.tabsWarning
                            font: Design.captionFont
                            color: Design.secondary
                            wrapMode: Text.WordWrap
                        }
                        Grid {
                            id: tiles
                            objectName: "tiles"
                            Layout.preferredWidth: sections.width
                            readonly property int cellWidth: (sections.width - (columns - 1) * 8) / columns
                            columns: Math.max(1, Math.floor((sections.width + 8) / (84 + 8)))
                            columnSpacing: 8
                            rowSpacing: 8
                            Repeater {
                                model: root.form.choices
                                delegate: AppTile {
                                    required property var modelData
                                    width: tiles.cellWidth
                                    bundleID: modelData.bundleID
                                    name: modelData.name
                                    order: modelData.order
                                    colour: root.sceneColour
                                    onClicked: {
                                        Design.tick();
                                        root.form.toggleApp(modelData.bundleID);
                                    }
                                }
                            }
                        }
                    }

                    // Layout
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        SectionLabel { text: qsTr("Layout") }
                        LayoutChooser {
                            Layout.fillWidth: true
                            layout: root.form.layout
                            colour: root.sceneColour
                            kinds: root.form.layoutKinds
                            onPicked: layout => root.form.layout = layout
                        }
                    }

                    // Switch here when connected
                    RowLayout {
                        visible: root.form.displayRows.length > 0
                        Layout.fillWidth: true
                        SectionLabel {
                            Layout.fillWidth: true
                            text: qsTr("Switch here when connected")
                            wrapMode: Text.Wrap
                        }
                        C.ComboBox {
                            id: displayPicker
                            objectName: "displayPicker"
                            Accessible.name: qsTr("Switch here when connected")
                            textRole: "label"
                            valueRole: "key"
                            model: [{ "key": "", "label": qsTr("Never") }].concat(root.form.displayRows)
                            currentIndex: Math.max(0, indexOfValue(root.form.switchOnDisplay))
                            onActivated: root.form.switchOnDisplay = currentValue
                            // As wide as its longest row, at most half the form.
                            Layout.preferredWidth: Math.ceil(widest.width) + leftPadding + rightPadding
                            Layout.maximumWidth: sections.width / 2
                            TextMetrics {
                                id: widest
                                font: displayPicker.font
                                text: {
                                    let longest = "";
                                    for (const row of displayPicker.model)
                                        if (row.label.length > longest.length)
                                            longest = row.label;
                                    return longest;
                                }
                            }
                            font.pixelSize: 13
                            leftPadding: 10
                            rightPadding: 28
                            topPadding: 5
                            bottomPadding: 5
                            contentItem: Text {
                                textFormat: Text.PlainText
                                text: displayPicker.displayText
                                font: displayPicker.font
                                color: Design.primary
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                            indicator: SymbolImage {
                                x: displayPicker.width - width - 10
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron.down"
                                colour: Design.secondary
                                pointSize: 10
                            }
                            background: Rectangle {
                                implicitHeight: 28
                                radius: 8
                                color: Design.withAlpha(Design.primary, displayPicker.hovered ? 0.09 : 0.05)
                                border.width: 1
                                border.color: Design.withAlpha(Design.primary, 0.1)
                            }
                        }
                    }
                }
            }

            // The notice slot.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: notice.visible ? notice.implicitHeight + 8 : 0
                FeedbackNotice {
                    id: notice
                    objectName: "notice"
                    x: 14
                    width: parent.width - 28
                    visible: root.form.saved || root.form.saveProblem.length > 0
                    title: root.form.saved ? qsTr("Scene saved") : qsTr("Scene couldn’t be saved")
                    detail: root.form.saved ? root.form.savedDetail : root.form.saveProblem
                    symbol: root.form.saved ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
                    tone: root.form.saved ? FeedbackNotice.Tone.Success : FeedbackNotice.Tone.Error
                    scene: root.form.saved ? root.form.createdScene : null
                    accent: !root.form.saved
                }
            }

            // The footer.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Design.withAlpha(Design.primary, 0.12)
                opacity: 0.6
            }
            // Above the buttons where the room beside them is too narrow to read it.
            Text {
                objectName: footer.hintBeside ? "" : "hint"
                visible: footer.hintShown && !footer.hintBeside
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 12
                textFormat: Text.PlainText
                text: root.form.hint
                font: Design.captionFont
                color: Design.secondary
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
            }
            RowLayout {
                id: footer
                // The hint stands beside the buttons only with room for a few words a line.
                readonly property bool hintShown: !root.form.saved && !root.form.canCreate
                readonly property bool hintBeside: formArea.width - 2 * Layout.margins
                                                   - (cancelButton.visible ? cancelButton.width + spacing : 0)
                                                   - spacing - buttons.Layout.preferredWidth >= 180
                Layout.fillWidth: true
                Layout.margins: 14
                spacing: 8

                SoftButton {
                    id: cancelButton
                    objectName: "cancel"
                    visible: !root.form.saved
                    text: qsTr("Cancel")
                    onClicked: root.form.close()
                }
                Item {
                    Layout.fillWidth: true
                    visible: !hint.visible
                }
                // In the room the buttons leave, on up to three lines.
                Text {
                    id: hint
                    objectName: footer.hintBeside ? "hint" : ""
                    visible: footer.hintShown && footer.hintBeside
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    textFormat: Text.PlainText
                    text: root.form.hint
                    font: Design.captionFont
                    color: Design.secondary
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                // The main buttons keep to the right, one over the other
                // when their texts are too long for a row.
                Flow {
                    id: buttons
                    readonly property var shown: root.form.saved ? [doneButton, switchButton]
                                                                 : [createButton, createSwitchButton]
                    Layout.fillWidth: true
                    Layout.preferredWidth: shown[0].implicitWidth + spacing + shown[1].implicitWidth
                    Layout.maximumWidth: Layout.preferredWidth
                    // One row whenever the footer has room for it; the hint takes what is left.
                    readonly property bool oneRow: formArea.width - 2 * footer.Layout.margins
                                                   - (cancelButton.visible ? cancelButton.width + 8 : 0) - 8
                                                   >= Layout.preferredWidth
                    Layout.minimumWidth: oneRow ? Layout.preferredWidth
                                                : Math.max(shown[0].implicitWidth, shown[1].implicitWidth)
                    layoutDirection: Qt.RightToLeft
                    spacing: 8

                    PrimaryButton {
                        id: createButton
                        objectName: "createScene"
                        visible: !root.form.saved
                        enabled: root.form.canCreate
                        colour: root.sceneColour
                        text: qsTr("Create Scene")
                        onClicked: root.form.saveNewScene(false)
                    }
                    SoftButton {
                        id: createSwitchButton
                        objectName: "createAndSwitch"
                        visible: !root.form.saved
                        enabled: root.form.canCreate
                        text: qsTr("Create & Switch")
                        onClicked: root.form.saveNewScene(true)
                    }
                    PrimaryButton {
                        id: doneButton
                        objectName: "done"
                        visible: root.form.saved
                        colour: root.sceneColour
                        text: qsTr("Done")
                        onClicked: root.form.close()
                    }
                    SoftButton {
                        id: switchButton
                        objectName: "switchToScene"
                        visible: root.form.saved
                        text: qsTr("Switch to Scene")
                        onClicked: root.form.switchToCreated()
                    }
                }
            }
        }
    }

    AppPicker {
        id: picker
        objectName: "appPicker"
        x: (root.width - width) / 2 + 148
        y: 80
        onPicked: ids => root.form.addApps(ids)
    }

    component SectionLabel: Text {
        textFormat: Text.PlainText
        font: Design.captionFont
        color: Design.secondary
    }

    component T_BackButton: PressDown {
        objectName: "back"
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("All starting points")
        onClicked: root.form.details = false
        contentItem: IconLabel {
            symbol: "chevron.left"
            text: qsTr("All starting points")
            colour: Design.secondary
            font.pixelSize: 13
        }
    }
}
