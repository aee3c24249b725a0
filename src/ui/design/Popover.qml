import QtQuick
import QtQuick.Templates as T
import Tidewell.Design

// A box the size of what it holds, hanging from a control: it takes the
// keyboard while open, Escape or a press outside its control closes it, and
// it stays inside the window. Its one child is its content.
T.Popup {
    id: root

    default property alias body: holder.data
    property real radius: 10

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 10
    margins: 6
    focus: true
    // Escape is the content's (below): the template's own Escape is a window
    // shortcut, which a window's own Escape shortcut makes ambiguous, so neither fires.
    closePolicy: T.Popup.CloseOnPressOutsideParent

    // Escape pressed inside; a sheet or a question box answers it otherwise.
    function pressEscape() { closeFromKeys(); }
    // A close the keys asked for (Escape, a pick with Return or Space): the
    // control that opened the box shows its focus ring again.
    function closeFromKeys() {
        byKeys = true;
        close();
    }
    property bool byKeys: false

    // What had the keyboard when the box opened has it again when it closes,
    // unless something else took it meanwhile (the window's root holds it then).
    property Item keyboardBefore: null
    onAboutToShow: {
        keyboardBefore = holder.Window.activeFocusItem;
        byKeys = false;
    }
    onClosed: {
        const now = holder.Window.activeFocusItem;
        if (keyboardBefore && keyboardBefore.visible && (!now || now === holder.Window.contentItem))
            keyboardBefore.forceActiveFocus(byKeys ? Qt.TabFocusReason : Qt.OtherFocusReason);
        keyboardBefore = null;
        byKeys = false;
    }

    function pressFocused() {
        const focused = holder.Window.activeFocusItem;
        if (focused && focused !== holder && holder.isAncestorOf(focused) && focused.enabled
                && focused instanceof T.AbstractButton)
            focused.clicked();
    }

    contentItem: FocusScope {
        id: holder
        objectName: "popoverContent"
        readonly property Item body: children.length > 0 ? children[0] : null
        focus: true
        implicitWidth: body ? body.implicitWidth : 0
        implicitHeight: body ? body.implicitHeight : 0
        // While the box holds the keyboard every key is the box's: no
        // shortcut of the window behind it (a page's Return, the panel's
        // digits) fires.
        Keys.onShortcutOverride: event => event.accepted = true
        Keys.onEscapePressed: root.pressEscape()
        // Return that nothing inside took presses the focused button, as Space does.
        Keys.onReturnPressed: root.pressFocused()
        Keys.onEnterPressed: root.pressFocused()

        Binding {
            target: holder.body
            property: "width"
            value: holder.width
            when: holder.body !== null
        }
        Binding {
            target: holder.body
            property: "height"
            value: holder.height
            when: holder.body !== null
        }
    }

    background: Rectangle {
        radius: root.radius
        color: Design.noticeBackground
        border.color: Design.noticeBorder
        border.width: 1
    }
}
