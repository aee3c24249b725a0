#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

namespace tw {

enum class MouseEventKind {
    leftDown,
    leftUp,
    leftDragged,
    rightDown,
    rightUp,
    otherDown,
    otherUp,
    moved,
    scroll,
    flagsChanged
};

// Modifier flags of an event, as bits.
namespace modifier {
constexpr quint32 shift = 1u << 17;
constexpr quint32 control = 1u << 18;
constexpr quint32 option = 1u << 19;
constexpr quint32 command = 1u << 20;
} // namespace modifier

struct MouseEvent {
    MouseEventKind kind = MouseEventKind::moved;
    QPointF location; // global, top-left origin
    quint32 modifiers = 0;
    QPointF scrollDelta;  // for scroll
    bool onFrame = false; // leftDown: on a window's frame or title bar, outside what the window draws
};

// One finger of a trackpad gesture.
struct GestureTouch {
    std::optional<quint64> identity; // the same finger keeps it for the whole gesture
    QPointF position;                // on the trackpad, 0 to 1: x left to right, y bottom to top
    bool began = false;              // the finger has just landed
};

// A trackpad gesture event as the gesture tap sees it, or the tap's notice
// that the system turned it off.
struct GestureEvent {
    enum class Kind { gesture, tapDisabledByTimeout, tapDisabledByUserInput };
    Kind kind = Kind::gesture;
    bool ended = false; // the gesture ended or was cancelled
    QList<GestureTouch> touches;
};

// Called on the main thread for every gesture event while the tap exists;
// answering true swallows the event, so no other program sees it.
using GestureHandler = std::function<bool(const GestureEvent &)>;

// Global pointer and keyboard-modifier state, and a global event monitor.
class Input : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QPointF pointerLocation() = 0;
    // Bit 0 left, bit 1 right, bit 2 and up others.
    virtual quint32 pressedButtons() = 0;
    virtual quint32 modifierFlags() = 0;
    virtual void warpPointer(const QPointF &to) = 0;
    // Seconds since the last input event.
    virtual double idleSeconds() = 0;

    // The gesture tap: one at a time. False when the desk cannot make one.
    virtual bool makeGestureTap(GestureHandler handler) = 0;
    virtual void removeGestureTap() = 0;
    // After a disabled notice: the tap delivers again.
    virtual void enableGestureTap() = 0;

signals:
    // Events of other applications, seen by the global monitor.
    void globalEvent(const tw::MouseEvent &event);
};

} // namespace tw
