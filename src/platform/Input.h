#pragma once

#include <QObject>
#include <QPointF>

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
    QPointF scrollDelta; // for scroll
};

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

signals:
    // Events of other applications, seen by the global monitor.
    void globalEvent(const tw::MouseEvent &event);
};

} // namespace tw
