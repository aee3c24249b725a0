#pragma once

#include "X11Connection.h"
#include "platform/HotKeys.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

struct xkb_context;
struct xkb_keymap;

namespace tw::x11 {

// The XKB name of the key at a key code's position ("TLDE" for the key left
// of 1, "AD01" for the one right of Tab); empty for codes of no key.
QByteArray keyPositionName(quint32 keyCode);
// Carbon modifier bits as an X modifier mask (command is Super, option Alt).
quint16 modifierMask(quint32 carbonModifiers);

// A key the window manager keeps for itself without a grab another client
// would run into (Mutter's): a keysym, or a key position, with the modifiers.
struct DeskKey {
    quint32 keysym = 0;
    QByteArray position; // Mutter's Above_Tab: the key above Tab, whatever it prints
    quint16 mask = 0;

    friend bool operator==(const DeskKey &, const DeskKey &) = default;
};
// GTK's accelerator text as GNOME stores it ("<Control><Alt>Left",
// "<Super>Above_Tab"); none for text that names no key with modifiers we grab.
std::optional<DeskKey> deskKeyFromAccelerator(const QString &accelerator);

// Hot keys grabbed on the root window by key position: a key code is the key
// at that place on the current XKB layout, named as that layout prints it,
// and grabbed again where it is when the layout changes. Each grab has the
// Caps Lock and Num Lock variants so that it works whatever the lock keys say.
class HotKeys : public tw::HotKeys {
    Q_OBJECT
public:
    explicit HotKeys(Connection &connection, QObject *parent = nullptr);
    ~HotKeys() override;

    bool registerKey(quint32 id, quint32 keyCode, quint32 modifiers) override;
    void unregisterKey(quint32 id) override;
    bool onKeyboard(quint32 keyCode) const override;
    // The keys the window manager keeps for itself (GTK accelerators): taken.
    void setDeskKeys(const QStringList &accelerators);
    // The X key code at the key code's position; 0 when the keyboard has no such key.
    xcb_keycode_t keycodeAt(quint32 keyCode) const;

private:
    struct Grab {
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        xcb_keycode_t keycode = 0;
        quint16 mask = 0;
    };
    bool grab(Grab &g);
    void ungrab(const Grab &g, quint16 numLock);
    static QList<quint16> lockVariants(quint16 numLock);
    bool heldByDesk(xcb_keycode_t keycode, quint16 mask) const;
    bool carries(xcb_keycode_t keycode, quint32 keysym) const;
    void readKeyboard();
    void readNumLock();
    void publishLayout();
    void keyboardMayHaveChanged();
    // Grabs every key again where it is now (with Num Lock where it was
    // before); true when any moved or was let go.
    bool regrab(quint16 numLockBefore);

    Connection &conn_;
    xkb_context *context_ = nullptr;
    xkb_keymap *keymap_ = nullptr;
    qint32 device_ = -1;
    quint8 xkbEvent_ = 0;
    quint32 layout_ = 0; // the group in effect
    bool readPosted_ = false;
    // The server sends no release and press between the repeats of a held key.
    bool detectableRepeat_ = false;
    quint16 numLock_ = XCB_MOD_MASK_2;
    QHash<quint32, Grab> grabs_;
    QList<DeskKey> deskKeys_;
    // The grabbed key held down now, and whose it is.
    std::optional<std::pair<xcb_keycode_t, quint32>> down_;
    // Where the server repeats a held key as a release and a press: the last
    // time it came up, to tell a repeat from a new press.
    struct Up {
        xcb_keycode_t key = 0;
        xcb_timestamp_t time = 0;
        quint32 id = 0;
    };
    std::optional<Up> lastUp_;
};

} // namespace tw::x11
