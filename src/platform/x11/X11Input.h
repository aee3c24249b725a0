#pragma once

#include "X11Connection.h"
#include "platform/Input.h"

namespace tw::x11 {

// Modifier flags for an X modifier state.
quint32 modifierFlagsFromState(quint16 state);

// Pointer and keyboard state from the server; global events from XInput 2
// raw events, selected only while someone listens. Raw events tell no
// pointer position: a button or key event asks the server for it; motion,
// the busiest by far, never waits on the server and carries the buttons and
// modifiers the other events left and the last position asked for
// (pointerLocation() asks anew). Like a global monitor, it tells only of
// other programs' presses: a button pressed in one of this program's windows
// (or on its frame) is not told, nor its drags and release.
class Input : public tw::Input {
    Q_OBJECT
public:
    explicit Input(Connection &connection, QObject *parent = nullptr);

    QPointF pointerLocation() override;
    quint32 pressedButtons() override;
    quint32 modifierFlags() override;
    void warpPointer(const QPointF &to) override;
    double idleSeconds() override;
    // Touchpad swipes from XInput 2.4 gesture events, taken by a passive
    // grab on the root: while the tap exists no other client sees a swipe.
    // False when the server has no XInput 2.4 or the grab is refused.
    bool makeGestureTap(GestureHandler handler) override;
    void removeGestureTap() override;
    void enableGestureTap() override {}
    bool hasGestures() const { return gestures_; }

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    struct Pointer {
        QPointF location;
        quint16 state = 0;
        QPoint root;                   // root coordinates
        xcb_window_t child = XCB_NONE; // the root's child under the pointer
    };
    // Where a press lands.
    enum class PressOn { elsewhere, own, frame, content };
    PressOn pressTarget(const Pointer &at);
    bool ownsWindow(xcb_window_t w);
    xcb_window_t topLevel(xcb_window_t w);
    std::optional<Pointer> query();
    void select(bool on);
    void onEvent(const xcb_generic_event_t *e);
    void onGesture(const xcb_generic_event_t *e, quint16 type);

    Connection &conn_;
    bool selected_ = false;
    bool xi2_ = false;
    quint32 lastFlags_ = 0;
    bool leftHeld_ = false;
    quint32 ownButtons_ = 0; // buttons pressed in our own windows, by bit
    QPointF lastLocation_;
    bool gestures_ = false;
    GestureHandler gestureHandler_;
    QList<GestureTouch> fingers_; // of the swipe in progress
};

} // namespace tw::x11
