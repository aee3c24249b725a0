#pragma once

#include "TilerFixture.h"
#include "platform/sim/SimPanels.h"
#include "tiling/DragController.h"

namespace tw::test {

// A tiler with its drag code on the simulated desk, and the user's hand:
// press, drag and release send global mouse events the way the monitor sees
// them, and the window under the hand moves with it.
struct DragFixture : TilerFixture {
    DragController *drag = nullptr;

    explicit DragFixture(const QList<Screen> &screens = {laptopScreen()}) : TilerFixture(screens) {}

    AutoTiler &startDrag() {
        AutoTiler &t = start();
        drag = new DragController(&t); // the tiler's child
        settle();
        return t;
    }

    void mouse(MouseEventKind kind, const QPointF &at, quint32 modifiers = 0, bool onFrame = false) {
        desk.sendMouseEvent(MouseEvent{kind, at, modifiers, {}, onFrame});
        clock().advance(10ms);
    }
    // `onFrame`: on the window's title bar, outside what it draws.
    void press(const QPointF &at, quint32 modifiers = 0, bool onFrame = false) {
        mouse(MouseEventKind::leftDown, at, modifiers, onFrame);
    }
    void dragTo(const QPointF &at, quint32 modifiers = 0) { mouse(MouseEventKind::leftDragged, at, modifiers); }
    // Lets the drop run out.
    void release(const QPointF &at, quint32 modifiers = 0) {
        mouse(MouseEventKind::leftUp, at, modifiers);
        settle();
    }

    // Grabs the window at `grab`, carries it so that point ends at `to`
    // (sending dragged events on the way) and lets go there.
    void carry(const AXElement &w, const QPointF &grab, const QPointF &to, quint32 modifiers = 0) {
        press(grab, modifiers);
        moveBy(w, to - grab);
        dragTo(to, modifiers);
        clock().advance(500ms); // the engine hears of the move meanwhile
        release(to, modifiers);
    }
    void moveBy(const AXElement &w, const QPointF &delta) {
        desk.moveWindow(w, frame(w).translated(delta));
        clock().advance(10ms);
    }

    sim::SimPanel *panel() {
        const auto panels = desk.panels()->panels();
        return panels.isEmpty() ? nullptr : panels.last();
    }
    WindowNumber number(const AXElement &w) { return desk.window(w).number; }
    QString key(const AXElement &w) { return QString::number(number(w)); }
};

} // namespace tw::test
