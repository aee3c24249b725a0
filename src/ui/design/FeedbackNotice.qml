import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tidewell.Design

// The in-place notice: icon, texts, optional action and close button, tinted
// by a tone. Hosts give it a width and decide when it shows.
Item {
    id: root

    enum Tone { Success, Information, Warning, Error, Neutral }

    property string title
    property string detail
    property string symbol
    property int tone: FeedbackNotice.Tone.Neutral
    property var scene: null
    property bool appIcon: false
    property bool accent: false
    property bool material: false
    property string actionTitle
    property var action: null
    property var dismiss: null

    readonly property color toneColour: Design.toneColour(tone, Design.dark)
    readonly property bool hasAction: actionTitle !== ""
    readonly property bool usesMaterial: Design.noticeUsesMaterial(material, Design.reduceTransparency,
                                                                    Design.increaseContrast)
    // Which icon shows: the Scene's map, the application's icon, or the symbol.
    readonly property string iconKind: scene ? "scene" : (appIcon ? "app" : "symbol")
    // Text and button side by side when both fit, else the button below.
    readonly property bool oneLine: !hasAction || 200 + 8 + actionButton.implicitWidth <= textArea.width

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 20

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 12
        // The translucent material is drawn as the solid colour let slightly through.
        color: root.usesMaterial ? Design.withAlpha(Design.noticeBackground, 0.86) : Design.noticeBackground
        border.width: 1
        border.color: Design.noticeBorder
    }

    // A capsule; painted, because a 3-point rectangle's 1.5 radius is lost
    // (square ends) where the scene graph draws it without antialiasing.
    Canvas {
        objectName: "accentBar"
        visible: root.accent
        x: 2
        y: 7
        width: 3
        height: Math.max(0, root.height - 14)
        Accessible.ignored: true
        readonly property color fill: root.toneColour
        onFillChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.fillStyle = fill;
            ctx.beginPath();
            ctx.roundedRect(0, 0, width, height, width / 2, width / 2);
            ctx.fill();
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 10
        anchors.leftMargin: root.accent ? 13 : 10
        spacing: 8

        // Every kind of icon sits in one column of the same width, so the texts
        // of notices stacked together start at one x; with the accent bar the
        // column gives up the bar's 3 points.
        Item {
            objectName: "iconColumn"
            Layout.alignment: Qt.AlignTop
            implicitWidth: root.accent ? 29 : 32
            implicitHeight: icon.height
            Accessible.ignored: true

        Item {
            id: icon
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            // The Scene map keeps its 32:23 shape in the narrower column.
            width: root.iconKind === "scene" ? parent.width : (root.iconKind === "app" ? 24 : 20)
            height: root.iconKind === "scene" ? Math.round(parent.width * 23 / 32) : (root.iconKind === "app" ? 24 : 19)

            Loader {
                anchors.fill: parent
                active: root.iconKind === "scene"
                sourceComponent: SceneMap { scene: root.scene }
            }
            Loader {
                anchors.fill: parent
                active: root.iconKind === "app"
                sourceComponent: AppMark {}
            }
            SymbolImage {
                anchors.centerIn: parent
                visible: root.iconKind === "symbol"
                name: root.symbol
                colour: root.toneColour
                pointSize: 14
            }
        }
        }

        Item {
            id: textArea
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitHeight: root.oneLine ? Math.max(textBlock.implicitHeight, actionButton.visible ? actionButton.implicitHeight : 0)
                                         : textBlock.implicitHeight + 6 + actionButton.implicitHeight

            Column {
                id: textBlock
                objectName: "texts"
                spacing: 2
                width: root.oneLine && root.hasAction ? textArea.width - 8 - actionButton.implicitWidth : textArea.width
                y: root.oneLine ? (textArea.height - implicitHeight) / 2 : 0
                Accessible.role: Accessible.StaticText
                Accessible.name: root.title !== "" ? root.title + ", " + root.detail : root.detail

                Text {
                    objectName: "title"
                    visible: root.title !== ""
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.title
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Design.primary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "detail"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.detail
                    font.pixelSize: 12
                    color: root.title !== "" ? Design.secondary : Design.primary
                    wrapMode: Text.Wrap
                }
            }

            SoftButton {
                id: actionButton
                objectName: "action"
                visible: root.hasAction
                text: root.actionTitle
                tint: Design.primary
                x: root.oneLine ? textArea.width - width : 0
                y: root.oneLine ? (textArea.height - height) / 2 : textBlock.implicitHeight + 6
                onClicked: if (root.action) root.action()
            }
        }

        T.Button {
            id: closeButton
            objectName: "close"
            visible: root.dismiss !== null && root.dismiss !== undefined
            Layout.alignment: Qt.AlignTop
            implicitWidth: 20
            implicitHeight: 20
            padding: 0
            hoverEnabled: true
            Accessible.name: qsTr("Dismiss notification")
            onClicked: root.dismiss()
            contentItem: Item {
                SymbolImage {
                    anchors.centerIn: parent
                    name: "xmark"
                    colour: Design.secondary
                    pointSize: 9
                }
            }
            background: FocusRing { target: closeButton; radius: 10 }

            HoverHelp {
                objectName: "closeTip"
                align: Qt.AlignRight
                visible: closeButton.hovered
                text: closeButton.Accessible.name
            }
        }
    }
}
