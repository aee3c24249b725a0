#pragma once

#include "X11Connection.h"
#include "platform/HotKeys.h"

#include <QHash>

#include <optional>
#include <utility>

struct _XCBKeySymbols;

namespace tw::x11 {

// The X keysym of a Carbon virtual key code (US ANSI layout); nothing for
// codes without one.
std::optional<quint32> keysymForKeyCode(quint32 keyCode);
// Carbon modifier bits as an X modifier mask (command is Super, option Alt).
quint16 modifierMask(quint32 carbonModifiers);

// Hot keys grabbed on the root window, with the Caps Lock and Num Lock
// variants so that they work whatever the lock keys say.
class HotKeys : public tw::HotKeys {
    Q_OBJECT
public:
    explicit HotKeys(Connection &connection, QObject *parent = nullptr);
    ~HotKeys() override;

    bool registerKey(quint32 id, quint32 keyCode, quint32 modifiers) override;
    void unregisterKey(quint32 id) override;

private:
    struct Grab {
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        QList<xcb_keycode_t> keycodes;
        quint16 mask = 0;
    };
    bool grab(Grab &g);
    void ungrab(const Grab &g);
    QList<quint16> lockVariants() const;
    void readNumLock();

    Connection &conn_;
    _XCBKeySymbols *symbols_ = nullptr;
    quint16 numLock_ = XCB_MOD_MASK_2;
    QHash<quint32, Grab> grabs_;
    // The grabbed key held down now, and whose it is.
    std::optional<std::pair<xcb_keycode_t, quint32>> down_;
    // The last time it came up, to tell a repeat from a new press.
    struct Up {
        xcb_keycode_t key = 0;
        xcb_timestamp_t time = 0;
        quint32 id = 0;
    };
    std::optional<Up> lastUp_;
};

} // namespace tw::x11
