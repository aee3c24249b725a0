import QtQuick
import Tidewell.Design

// The New Scene window's content: the start page or the details page, in a
// window of 820 × 672 or what the screen leaves.
Rectangle {
    id: root

    required property var form

    implicitWidth: 820
    implicitHeight: 672
    color: Design.windowBackground
    Component.onCompleted: form.show()

    // Each page fades and shifts 24 points sideways as it comes and goes.
    readonly property bool details: form.details
    onDetailsChanged: if (details) detailsPage.focusName()

    StartPage {
        id: startPage
        objectName: "startPage"
        form: root.form
        width: root.width
        height: root.height
        visible: opacity > 0
        opacity: root.details ? 0 : 1
        x: root.details ? -24 : 0
        Behavior on opacity {
            enabled: !Design.reduceMotion
            GentleSpring {}
        }
        Behavior on x {
            enabled: !Design.reduceMotion
            GentleSpring {}
        }
    }

    DetailsPage {
        id: detailsPage
        objectName: "detailsPage"
        form: root.form
        width: root.width
        height: root.height
        visible: opacity > 0
        opacity: root.details ? 1 : 0
        x: root.details ? 0 : 24
        Behavior on opacity {
            enabled: !Design.reduceMotion
            GentleSpring {}
        }
        Behavior on x {
            enabled: !Design.reduceMotion
            GentleSpring {}
        }
    }

    // Return and Escape as the visible page binds them.
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: {
            if (!root.details) {
                if (root.form.desk)
                    startPage.captureAndGo();
            } else if (root.form.saved) {
                root.form.close();
            } else if (root.form.canCreate) {
                root.form.saveNewScene(false);
            }
        }
    }
    Shortcut {
        sequence: "Escape"
        enabled: !root.form.saved
        onActivated: root.form.close()
    }
}
