import QtQuick
import Tidewell.Design

// The strip's column widths as text: Return stores them when every number is
// a width from 10 to 100, else a red line says so and the text stays.
Column {
    id: root

    required property QtObject adv
    // View state: loaded when the field appears, kept while it is shown.
    property string text
    property bool refused: false

    objectName: "presetsField"
    width: parent ? parent.width : 0
    Component.onCompleted: text = adv.presetsText

    function submit() {
        const accepted = adv.submitPresets(text);
        if (accepted === undefined || accepted === null) {
            refused = true;
            return;
        }
        text = accepted;
        refused = false;
    }

    FieldRow {
        id: row
        title: QT_TRANSLATE_NOOP("Tidewell", "Strip column widths (%)")
        prompt: "33, 50, 67, 100"
        text: root.text
        onEdited: value => root.text = value
        onSubmitted: root.submit()
    }
    Text {
        objectName: "refusedLine"
        visible: root.refused
        width: parent.width
        textFormat: Text.PlainText
        text: root.adv.refusedLine
        leftPadding: 16
        rightPadding: 16
        bottomPadding: 6
        wrapMode: Text.Wrap
        font: Design.captionFont
        color: Design.readableTint("#EF4444")
    }
}
