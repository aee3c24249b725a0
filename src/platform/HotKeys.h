#pragma once

#include <QObject>

namespace tw {

// Carbon modifier bits, the form keys are stored in.
namespace carbon {
constexpr quint32 cmdKey = 0x100;
constexpr quint32 shiftKey = 0x200;
constexpr quint32 optionKey = 0x800;
constexpr quint32 controlKey = 0x1000;
} // namespace carbon

// Global hot keys, one combination per id. A combination another program (or
// another id) holds cannot be registered, nor a key the keyboard lacks.
class HotKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Registering an id again with the key it holds keeps the key held
    // throughout: a press meanwhile is not lost.
    virtual bool registerKey(quint32 id, quint32 keyCode, quint32 modifiers) = 0;
    virtual void unregisterKey(quint32 id) = 0;
    // Whether a key sits at this key code's position on the keyboard now.
    virtual bool onKeyboard(quint32 keyCode) const {
        Q_UNUSED(keyCode);
        return true;
    }

signals:
    // The keyboard's layout changed, or the keys the desk keeps for itself:
    // the keys were moved where they are now, and any that could not be held
    // there were let go. Registering again tells which.
    void keyboardChanged();
    void pressed(quint32 id);
    // The key of a pressed hot key came up, with whatever modifiers are held
    // by then. While the key is down the desk may not tell of modifier
    // changes, so this is the moment to read them again.
    void released(quint32 id);
};

} // namespace tw
