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

// Global hot keys. A combination another program holds cannot be registered.
class HotKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool registerKey(quint32 id, quint32 keyCode, quint32 modifiers) = 0;
    virtual void unregisterKey(quint32 id) = 0;

signals:
    void pressed(quint32 id);
    // The key of a pressed hot key came up, with whatever modifiers are held
    // by then. While the key is down the desk may not tell of modifier
    // changes, so this is the moment to read them again.
    void released(quint32 id);
};

} // namespace tw
