#include "X11HotKeys.h"
#include "X11Reply.h"

#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace tw::x11 {

namespace {

constexpr quint32 numLockKeysym = 0xff7f;

} // namespace

std::optional<quint32> keysymForKeyCode(quint32 keyCode) {
    // Letters and punctuation are their lower-case Latin-1 keysyms.
    static const QHash<quint32, quint32> table = {
        {0, 'a'},      {1, 's'},      {2, 'd'},      {3, 'f'},      {4, 'h'},      {5, 'g'},      {6, 'z'},
        {7, 'x'},      {8, 'c'},      {9, 'v'},      {11, 'b'},     {12, 'q'},     {13, 'w'},     {14, 'e'},
        {15, 'r'},     {16, 'y'},     {17, 't'},     {18, '1'},     {19, '2'},     {20, '3'},     {21, '4'},
        {22, '6'},     {23, '5'},     {24, '='},     {25, '9'},     {26, '7'},     {27, '-'},     {28, '8'},
        {29, '0'},     {30, ']'},     {31, 'o'},     {32, 'u'},     {33, '['},     {34, 'i'},     {35, 'p'},
        {36, 0xff0d},  {37, 'l'},     {38, 'j'},     {39, '\''},    {40, 'k'},     {41, ';'},     {42, '\\'},
        {43, ','},     {44, '/'},     {45, 'n'},     {46, 'm'},     {47, '.'},     {48, 0xff09},  {49, ' '},
        {50, '`'},     {51, 0xff08},  {53, 0xff1b},  {65, 0xffae},  {67, 0xffaa},  {69, 0xffab},  {71, 0xff0b},
        {75, 0xffaf},  {76, 0xff8d},  {78, 0xffad},  {81, 0xffbd},  {82, 0xffb0},  {83, 0xffb1},  {84, 0xffb2},
        {85, 0xffb3},  {86, 0xffb4},  {87, 0xffb5},  {88, 0xffb6},  {89, 0xffb7},  {91, 0xffb8},  {92, 0xffb9},
        {122, 0xffbe}, {120, 0xffbf}, {99, 0xffc0},  {118, 0xffc1}, {96, 0xffc2},  {97, 0xffc3},  {98, 0xffc4},
        {100, 0xffc5}, {101, 0xffc6}, {109, 0xffc7}, {103, 0xffc8}, {111, 0xffc9}, {105, 0xffca}, {107, 0xffcb},
        {113, 0xffcc}, {106, 0xffcd}, {64, 0xffce},  {79, 0xffcf},  {80, 0xffd0},  {90, 0xffd1},  {114, 0xff63},
        {115, 0xff50}, {116, 0xff55}, {117, 0xffff}, {119, 0xff57}, {121, 0xff56}, {123, 0xff51}, {124, 0xff53},
        {125, 0xff54}, {126, 0xff52},
    };
    if (auto it = table.constFind(keyCode); it != table.constEnd()) return *it;
    return std::nullopt;
}

quint16 modifierMask(quint32 m) {
    quint16 mask = 0;
    if (m & carbon::cmdKey) mask |= XCB_MOD_MASK_4;
    if (m & carbon::shiftKey) mask |= XCB_MOD_MASK_SHIFT;
    if (m & carbon::optionKey) mask |= XCB_MOD_MASK_1;
    if (m & carbon::controlKey) mask |= XCB_MOD_MASK_CONTROL;
    return mask;
}

HotKeys::HotKeys(Connection &connection, QObject *parent) : tw::HotKeys(parent), conn_(connection) {
    if (!conn_.isValid()) return;
    symbols_ = xcb_key_symbols_alloc(conn_.xcb());
    readNumLock();
    connect(&conn_, &Connection::event, this, [this](const xcb_generic_event_t *e) {
        const quint8 type = e->response_type & 0x7f;
        if (type == XCB_KEY_PRESS) {
            const auto *k = reinterpret_cast<const xcb_key_press_event_t *>(e);
            // A key held long enough repeats: as a press while it is down, or
            // as a release and a press at the same time. That is the press
            // going on, not a new one; heard late, after the modifiers went
            // up, it would pick again.
            if (down_ && down_->first == k->detail) return;
            if (lastUp_ && lastUp_->key == k->detail && lastUp_->time == k->time) {
                down_ = std::pair(k->detail, lastUp_->id);
                lastUp_.reset();
                return;
            }
            const quint16 state = k->state & ~(XCB_MOD_MASK_LOCK | numLock_) &
                                  (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4);
            for (auto it = grabs_.cbegin(); it != grabs_.cend(); ++it) {
                if (it->mask == state && it->keycodes.contains(k->detail)) {
                    down_ = std::pair(k->detail, it.key());
                    emit pressed(it.key());
                    break;
                }
            }
        } else if (type == XCB_KEY_RELEASE) {
            // The grab of the key ends here; the modifiers may have gone up
            // before it, unseen while the keyboard was ours.
            const auto *k = reinterpret_cast<const xcb_key_release_event_t *>(e);
            if (!down_ || down_->first != k->detail) return;
            const quint32 id = down_->second;
            down_.reset();
            lastUp_ = Up{k->detail, k->time, id};
            emit released(id);
        } else if (type == XCB_MAPPING_NOTIFY) {
            auto *m = const_cast<xcb_mapping_notify_event_t *>(reinterpret_cast<const xcb_mapping_notify_event_t *>(e));
            if (m->request == XCB_MAPPING_POINTER) return;
            xcb_refresh_keyboard_mapping(symbols_, m);
            // Keys moved to other key codes: grab them where they are now.
            for (Grab &g : grabs_)
                ungrab(g);
            readNumLock();
            for (Grab &g : grabs_)
                grab(g);
        }
    });
}

HotKeys::~HotKeys() {
    if (conn_.isValid())
        for (const Grab &g : std::as_const(grabs_))
            ungrab(g);
    conn_.flush();
    if (symbols_) xcb_key_symbols_free(symbols_);
}

void HotKeys::readNumLock() {
    numLock_ = XCB_MOD_MASK_2;
    xcb_connection_t *c = conn_.xcb();
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, FreeDeleter> map(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    conn_.scheduleDrain();
    std::unique_ptr<xcb_keycode_t, FreeDeleter> numLock(xcb_key_symbols_get_keycode(symbols_, numLockKeysym));
    if (!map || !numLock) return;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int per = map->keycodes_per_modifier;
    for (int mod = 0; mod < 8; ++mod)
        for (int i = 0; i < per; ++i)
            for (const xcb_keycode_t *k = numLock.get(); *k != XCB_NO_SYMBOL; ++k)
                if (codes[mod * per + i] == *k && *k != 0) numLock_ = quint16(1 << mod);
}

QList<quint16> HotKeys::lockVariants() const {
    return {0, XCB_MOD_MASK_LOCK, numLock_, quint16(XCB_MOD_MASK_LOCK | numLock_)};
}

bool HotKeys::grab(Grab &g) {
    xcb_connection_t *c = conn_.xcb();
    g.keycodes.clear();
    const std::optional<quint32> sym = keysymForKeyCode(g.keyCode);
    if (!sym || !symbols_) return false;
    std::unique_ptr<xcb_keycode_t, FreeDeleter> codes(xcb_key_symbols_get_keycode(symbols_, *sym));
    if (!codes) return false;
    for (const xcb_keycode_t *k = codes.get(); *k != XCB_NO_SYMBOL; ++k)
        if (!g.keycodes.contains(*k)) g.keycodes.append(*k);
    if (g.keycodes.isEmpty()) return false;

    QList<xcb_void_cookie_t> cookies;
    for (xcb_keycode_t k : std::as_const(g.keycodes))
        for (quint16 lock : lockVariants())
            cookies.append(
                xcb_grab_key_checked(c, 1, conn_.root(), g.mask | lock, k, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool ok = true;
    for (const xcb_void_cookie_t &cookie : std::as_const(cookies)) {
        // BadAccess: another client holds the combination.
        if (xcb_generic_error_t *err = xcb_request_check(c, cookie)) {
            ok = false;
            std::free(err);
        }
    }
    conn_.scheduleDrain();
    if (!ok) ungrab(g);
    return ok;
}

void HotKeys::ungrab(const Grab &g) {
    // Ungrabbing a combination we never got is harmless: X only drops our own grabs.
    for (xcb_keycode_t k : g.keycodes)
        for (quint16 lock : lockVariants())
            xcb_ungrab_key(conn_.xcb(), k, conn_.root(), g.mask | lock);
    conn_.flush();
}

bool HotKeys::registerKey(quint32 id, quint32 keyCode, quint32 modifiers) {
    unregisterKey(id);
    if (!conn_.isValid()) return false;
    Grab g;
    g.keyCode = keyCode;
    g.modifiers = modifiers;
    g.mask = modifierMask(modifiers);
    // The same combination under another id: X holds one grab for both.
    for (const Grab &other : std::as_const(grabs_))
        if (other.keyCode == keyCode && other.mask == g.mask) return false;
    if (!grab(g)) return false;
    grabs_.insert(id, g);
    return true;
}

void HotKeys::unregisterKey(quint32 id) {
    auto it = grabs_.find(id);
    if (it == grabs_.end()) return;
    if (conn_.isValid()) ungrab(*it);
    grabs_.erase(it);
}

} // namespace tw::x11
