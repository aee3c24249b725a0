#include "X11HotKeys.h"
#include "X11Reply.h"

#include "platform/KeyboardLayout.h"

// xcb's XKB header names a struct member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>

namespace tw::x11 {

namespace {

constexpr quint32 numLockKeysym = 0xff7f;

const QHash<quint32, QByteArray> &positions() {
    // Where each key sits on a PC keyboard. The key left of 1 is the one of
    // the ANSI grave code; the ISO section code is the extra key by the left Shift.
    static const QHash<quint32, QByteArray> table = {
        {0, "AC01"},   {1, "AC02"},   {2, "AC03"},   {3, "AC04"},   {4, "AC06"},   {5, "AC05"},   {6, "AB01"},
        {7, "AB02"},   {8, "AB03"},   {9, "AB04"},   {10, "LSGT"},  {11, "AB05"},  {12, "AD01"},  {13, "AD02"},
        {14, "AD03"},  {15, "AD04"},  {16, "AD06"},  {17, "AD05"},  {18, "AE01"},  {19, "AE02"},  {20, "AE03"},
        {21, "AE04"},  {22, "AE06"},  {23, "AE05"},  {24, "AE12"},  {25, "AE09"},  {26, "AE07"},  {27, "AE11"},
        {28, "AE08"},  {29, "AE10"},  {30, "AD12"},  {31, "AD09"},  {32, "AD07"},  {33, "AD11"},  {34, "AD08"},
        {35, "AD10"},  {36, "RTRN"},  {37, "AC09"},  {38, "AC07"},  {39, "AC11"},  {40, "AC08"},  {41, "AC10"},
        {42, "BKSL"},  {43, "AB08"},  {44, "AB10"},  {45, "AB06"},  {46, "AB07"},  {47, "AB09"},  {48, "TAB"},
        {49, "SPCE"},  {50, "TLDE"},  {51, "BKSP"},  {53, "ESC"},   {65, "KPDL"},  {67, "KPMU"},  {69, "KPAD"},
        {71, "NMLK"},  {75, "KPDV"},  {76, "KPEN"},  {78, "KPSU"},  {81, "KPEQ"},  {82, "KP0"},   {83, "KP1"},
        {84, "KP2"},   {85, "KP3"},   {86, "KP4"},   {87, "KP5"},   {88, "KP6"},   {89, "KP7"},   {91, "KP8"},
        {92, "KP9"},   {122, "FK01"}, {120, "FK02"}, {99, "FK03"},  {118, "FK04"}, {96, "FK05"},  {97, "FK06"},
        {98, "FK07"},  {100, "FK08"}, {101, "FK09"}, {109, "FK10"}, {103, "FK11"}, {111, "FK12"}, {105, "FK13"},
        {107, "FK14"}, {113, "FK15"}, {106, "FK16"}, {64, "FK17"},  {79, "FK18"},  {80, "FK19"},  {90, "FK20"},
        {114, "INS"},  {115, "HOME"}, {116, "PGUP"}, {117, "DELE"}, {119, "END"},  {121, "PGDN"}, {123, "LEFT"},
        {124, "RGHT"}, {125, "DOWN"}, {126, "UP"},
    };
    return table;
}

// A dead key is named by the sign it puts on the next letter.
QString deadKeyName(xkb_keysym_t sym) {
    static const QHash<xkb_keysym_t, char16_t> signs = {
        {XKB_KEY_dead_grave, u'`'},          {XKB_KEY_dead_acute, u'\u00b4'},
        {XKB_KEY_dead_circumflex, u'^'},     {XKB_KEY_dead_tilde, u'~'},
        {XKB_KEY_dead_macron, u'\u00af'},    {XKB_KEY_dead_breve, u'\u02d8'},
        {XKB_KEY_dead_abovedot, u'\u02d9'},  {XKB_KEY_dead_diaeresis, u'\u00a8'},
        {XKB_KEY_dead_abovering, u'\u00b0'}, {XKB_KEY_dead_doubleacute, u'\u02dd'},
        {XKB_KEY_dead_caron, u'\u02c7'},     {XKB_KEY_dead_cedilla, u'\u00b8'},
        {XKB_KEY_dead_ogonek, u'\u02db'},
    };
    const auto it = signs.constFind(sym);
    return it == signs.constEnd() ? QString() : QString(QChar(*it));
}

// Level `level` of the key in the layout; none past the key's levels.
xkb_keysym_t symAt(xkb_keymap *keymap, xkb_keycode_t key, xkb_layout_index_t layout, xkb_level_index_t level) {
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, key);
    if (layouts == 0) return XKB_KEY_NoSymbol;
    if (layout >= layouts) layout = 0; // as the server wraps a group the key lacks
    const xkb_keysym_t *syms = nullptr;
    const int n = xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms);
    return n > 0 ? syms[0] : XKB_KEY_NoSymbol;
}

// What the layout prints on the key: its digit where it carries one (the
// French digit row prints the digit above its letter), else its first sign.
QString printedName(xkb_keymap *keymap, xkb_keycode_t key, xkb_layout_index_t layout) {
    for (xkb_level_index_t level : {0u, 1u}) {
        const xkb_keysym_t sym = symAt(keymap, key, layout, level);
        if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9) return QString(QChar(char16_t(u'0' + (sym - XKB_KEY_0))));
    }
    const xkb_keysym_t sym = symAt(keymap, key, layout, 0);
    if (QString dead = deadKeyName(sym); !dead.isEmpty()) return dead;
    const char32_t c = xkb_keysym_to_utf32(sym);
    if (c <= 0x20 || (c >= 0x7f && c < 0xa0)) return {};
    return QString::fromUcs4(&c, 1).toUpper();
}

// Key codes named by the sign they print (the rest are named by their word: Tab, Left, F1).
// Letters, digits and punctuation: every code up to 47 but Return's, and the key left of 1.
bool printsSign(quint32 keyCode) { return (keyCode <= 47 && keyCode != 36) || keyCode == 50; }

} // namespace

QByteArray keyPositionName(quint32 keyCode) { return positions().value(keyCode); }

quint16 modifierMask(quint32 m) {
    quint16 mask = 0;
    if (m & carbon::cmdKey) mask |= XCB_MOD_MASK_4;
    if (m & carbon::shiftKey) mask |= XCB_MOD_MASK_SHIFT;
    if (m & carbon::optionKey) mask |= XCB_MOD_MASK_1;
    if (m & carbon::controlKey) mask |= XCB_MOD_MASK_CONTROL;
    return mask;
}

std::optional<DeskKey> deskKeyFromAccelerator(const QString &accelerator) {
    DeskKey key;
    QString rest = accelerator.trimmed();
    while (rest.startsWith(QLatin1Char('<'))) {
        const qsizetype end = rest.indexOf(QLatin1Char('>'));
        if (end < 0) return std::nullopt;
        const QString name = rest.mid(1, end - 1).toLower();
        rest = rest.mid(end + 1);
        if (name == QLatin1String("control") || name == QLatin1String("ctrl") || name == QLatin1String("primary") ||
            name == QLatin1String("ctl"))
            key.mask |= XCB_MOD_MASK_CONTROL;
        else if (name == QLatin1String("alt") || name == QLatin1String("mod1"))
            key.mask |= XCB_MOD_MASK_1;
        else if (name == QLatin1String("super") || name == QLatin1String("mod4"))
            key.mask |= XCB_MOD_MASK_4;
        else if (name == QLatin1String("shift") || name == QLatin1String("shft"))
            key.mask |= XCB_MOD_MASK_SHIFT;
        else
            return std::nullopt; // Meta, Hyper and the like: no key of ours
    }
    if (rest.isEmpty() || rest.size() > 64 || key.mask == 0) return std::nullopt;
    if (rest == QLatin1String("Above_Tab")) {
        key.position = "TLDE";
        return key;
    }
    xkb_keysym_t sym = xkb_keysym_from_name(rest.toLatin1().constData(), XKB_KEYSYM_NO_FLAGS);
    if (sym == XKB_KEY_NoSymbol) sym = xkb_keysym_from_name(rest.toLatin1().constData(), XKB_KEYSYM_CASE_INSENSITIVE);
    if (sym == XKB_KEY_NoSymbol) return std::nullopt;
    key.keysym = xkb_keysym_to_lower(sym);
    return key;
}

HotKeys::HotKeys(Connection &connection, QObject *parent) : tw::HotKeys(parent), conn_(connection) {
    if (!conn_.isValid()) return;
    xcb_connection_t *c = conn_.xcb();
    context_ = xkb_context_new(xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (context_ &&
        xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEvent_, nullptr)) {
        device_ = xkb_x11_get_core_keyboard_device_id(c);
        // A new layout (setxkbmap), a changed map, and the group in effect.
        constexpr quint16 mapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                                     XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS |
                                     XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS |
                                     XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
        xcb_xkb_select_events_details_t details{};
        details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
        details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
        details.affectState = XCB_XKB_STATE_PART_GROUP_STATE;
        details.stateDetails = XCB_XKB_STATE_PART_GROUP_STATE;
        xcb_xkb_select_events_aux(c, xcb_xkb_device_spec_t(device_),
                                  XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY |
                                      XCB_XKB_EVENT_TYPE_STATE_NOTIFY,
                                  0, 0, mapParts, mapParts, &details);
        // A held key repeats as presses alone, so a release is always the key coming up.
        Reply<xcb_xkb_per_client_flags_reply_t> flags(xcb_xkb_per_client_flags_reply(
            c,
            xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                     XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
            nullptr));
        detectableRepeat_ = flags && (flags->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT);
        conn_.scheduleDrain();
    }
    readKeyboard();
    publishLayout();
    connect(&conn_, &Connection::event, this, [this](const xcb_generic_event_t *e) {
        const quint8 type = e->response_type & 0x7f;
        if (type == XCB_KEY_PRESS) {
            const auto *k = reinterpret_cast<const xcb_key_press_event_t *>(e);
            // A held key repeats: that is the press going on, not a new one;
            // heard late, after the modifiers went up, it would pick again.
            if (down_ && down_->first == k->detail) return;
            if (lastUp_ && lastUp_->key == k->detail && lastUp_->time == k->time) {
                down_ = std::pair(k->detail, lastUp_->id);
                lastUp_.reset();
                return;
            }
            const quint16 state = k->state & ~(XCB_MOD_MASK_LOCK | numLock_) &
                                  (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4);
            // Each key and modifiers is held by one id at most.
            for (auto it = grabs_.cbegin(); it != grabs_.cend(); ++it) {
                if (it->mask == state && it->keycode == k->detail) {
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
            if (!detectableRepeat_) lastUp_ = Up{k->detail, k->time, id};
            emit released(id);
        } else if (type == XCB_MAPPING_NOTIFY) {
            const auto *m = reinterpret_cast<const xcb_mapping_notify_event_t *>(e);
            if (m->request != XCB_MAPPING_POINTER) keyboardMayHaveChanged();
        } else if (xkbEvent_ && type == xkbEvent_) {
            // Every XKB event starts with its own type after the event code.
            const quint8 xkbType = reinterpret_cast<const quint8 *>(e)[1];
            if (xkbType == XCB_XKB_STATE_NOTIFY) {
                const auto *s = reinterpret_cast<const xcb_xkb_state_notify_event_t *>(e);
                if (s->group != layout_) {
                    layout_ = s->group;
                    publishLayout();
                    emit keyboardChanged();
                }
            } else if (xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkbType == XCB_XKB_MAP_NOTIFY) {
                keyboardMayHaveChanged();
            }
        }
    });
}

HotKeys::~HotKeys() {
    if (conn_.isValid())
        for (const Grab &g : std::as_const(grabs_))
            ungrab(g, numLock_);
    conn_.flush();
    if (keymap_) xkb_keymap_unref(keymap_);
    if (context_) xkb_context_unref(context_);
}

void HotKeys::keyboardMayHaveChanged() {
    // One setxkbmap sends several notices: read the keyboard once they are in.
    if (readPosted_) return;
    readPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            readPosted_ = false;
            const KeyboardLayout before = keyboardLayout();
            const quint32 layoutBefore = layout_;
            const quint16 numLockBefore = numLock_;
            readKeyboard();
            const bool moved = regrab(numLockBefore);
            publishLayout();
            if (moved || layout_ != layoutBefore || keyboardLayout() != before) emit keyboardChanged();
        },
        Qt::QueuedConnection);
}

void HotKeys::readKeyboard() {
    if (!context_ || device_ < 0) return;
    xcb_connection_t *c = conn_.xcb();
    xkb_keymap *keymap = xkb_x11_keymap_new_from_device(context_, c, device_, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap) {
        if (keymap_) xkb_keymap_unref(keymap_);
        keymap_ = keymap;
        if (xkb_state *state = xkb_x11_state_new_from_device(keymap_, c, device_)) {
            layout_ = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
            xkb_state_unref(state);
        }
    }
    conn_.scheduleDrain();
    readNumLock();
}

void HotKeys::readNumLock() {
    numLock_ = XCB_MOD_MASK_2;
    if (!keymap_) return;
    xcb_connection_t *c = conn_.xcb();
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, FreeDeleter> map(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    conn_.scheduleDrain();
    if (!map) return;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int per = map->keycodes_per_modifier;
    for (int mod = 0; mod < 8; ++mod)
        for (int i = 0; i < per; ++i) {
            const xcb_keycode_t k = codes[mod * per + i];
            if (k != 0 && carries(k, numLockKeysym)) numLock_ = quint16(1 << mod);
        }
}

void HotKeys::publishLayout() {
    KeyboardLayout layout;
    if (keymap_) {
        for (auto it = positions().cbegin(); it != positions().cend(); ++it) {
            // The keys that print a sign are where layouts differ; the
            // others are told by what they do (Tab, Left, keypad 1).
            if (!printsSign(it.key())) continue;
            const xcb_keycode_t key = keycodeAt(it.key());
            if (!key) continue;
            layout.positions.insert(key, it.key());
            const QString name = printedName(keymap_, key, layout_);
            if (!name.isEmpty()) layout.names.insert(it.key(), name);
        }
    }
    if (layout != keyboardLayout()) setKeyboardLayout(layout);
}

xcb_keycode_t HotKeys::keycodeAt(quint32 keyCode) const {
    const QByteArray name = keyPositionName(keyCode);
    if (!keymap_ || name.isEmpty()) return 0;
    const xkb_keycode_t key = xkb_keymap_key_by_name(keymap_, name.constData());
    if (key == XKB_KEYCODE_INVALID || key > 255 || key < 8) return 0;
    // A key the layout gives nothing to is no key to press.
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap_, key);
    for (xkb_layout_index_t l = 0; l < layouts; ++l)
        if (symAt(keymap_, key, l, 0) != XKB_KEY_NoSymbol) return xcb_keycode_t(key);
    return 0;
}

bool HotKeys::onKeyboard(quint32 keyCode) const { return keycodeAt(keyCode) != 0; }

bool HotKeys::carries(xcb_keycode_t keycode, quint32 keysym) const {
    if (!keymap_) return false;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap_, keycode);
    if (layouts == 0) return false;
    const xkb_layout_index_t layout = layout_ < layouts ? layout_ : 0;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap_, keycode, layout);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t *syms = nullptr;
        const int n = xkb_keymap_key_get_syms_by_level(keymap_, keycode, layout, level, &syms);
        for (int i = 0; i < n; ++i)
            if (xkb_keysym_to_lower(syms[i]) == keysym) return true;
    }
    return false;
}

bool HotKeys::heldByDesk(xcb_keycode_t keycode, quint16 mask) const {
    for (const DeskKey &k : deskKeys_) {
        if (k.mask != mask) continue;
        if (!k.position.isEmpty() ? keymap_ && xkb_keymap_key_by_name(keymap_, k.position.constData()) == keycode
                                  : carries(keycode, k.keysym))
            return true;
    }
    return false;
}

void HotKeys::setDeskKeys(const QStringList &accelerators) {
    QList<DeskKey> keys;
    for (const QString &a : accelerators)
        if (const auto k = deskKeyFromAccelerator(a); k && !keys.contains(*k)) keys.append(*k);
    if (keys == deskKeys_) return;
    deskKeys_ = keys;
    regrab(numLock_);
    // Told also when nothing held changed: a key the desk gave up may be ours now.
    emit keyboardChanged();
}

QList<quint16> HotKeys::lockVariants(quint16 numLock) {
    return {0, XCB_MOD_MASK_LOCK, numLock, quint16(XCB_MOD_MASK_LOCK | numLock)};
}

bool HotKeys::grab(Grab &g) {
    xcb_connection_t *c = conn_.xcb();
    g.keycode = keycodeAt(g.keyCode);
    if (!g.keycode || heldByDesk(g.keycode, g.mask)) return false;
    // X holds one grab for a key and modifiers: two ids on it would be one action.
    for (const Grab &other : std::as_const(grabs_))
        if (other.keycode == g.keycode && other.mask == g.mask) return false;
    QList<xcb_void_cookie_t> cookies;
    for (quint16 lock : lockVariants(numLock_))
        cookies.append(xcb_grab_key_checked(c, 1, conn_.root(), g.mask | lock, g.keycode, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC));
    bool ok = true;
    for (const xcb_void_cookie_t &cookie : std::as_const(cookies)) {
        // BadAccess: another client holds the combination.
        if (xcb_generic_error_t *err = xcb_request_check(c, cookie)) {
            ok = false;
            std::free(err);
        }
    }
    conn_.scheduleDrain();
    if (!ok) ungrab(g, numLock_);
    return ok;
}

void HotKeys::ungrab(const Grab &g, quint16 numLock) {
    // Ungrabbing a combination we never got is harmless: X only drops our own grabs.
    if (!g.keycode) return;
    for (quint16 lock : lockVariants(numLock))
        xcb_ungrab_key(conn_.xcb(), g.keycode, conn_.root(), g.mask | lock);
    conn_.flush();
}

bool HotKeys::regrab(quint16 numLockBefore) {
    if (!conn_.isValid()) return false;
    bool changed = false;
    const QList<quint32> ids = grabs_.keys();
    for (quint32 id : ids) {
        Grab g = grabs_.take(id);
        const xcb_keycode_t now = keycodeAt(g.keyCode);
        // Where it was: held all along, so no press falls between.
        if (now == g.keycode && numLock_ == numLockBefore && !heldByDesk(now, g.mask)) {
            grabs_.insert(id, g);
            continue;
        }
        changed = true;
        ungrab(g, numLockBefore);
        if (grab(g)) grabs_.insert(id, g);
    }
    return changed;
}

bool HotKeys::registerKey(quint32 id, quint32 keyCode, quint32 modifiers) {
    // The same key again: it stays held, so no press falls between.
    if (auto it = grabs_.constFind(id); it != grabs_.constEnd() && it->keyCode == keyCode && it->modifiers == modifiers)
        return true;
    unregisterKey(id);
    if (!conn_.isValid()) return false;
    Grab g;
    g.keyCode = keyCode;
    g.modifiers = modifiers;
    g.mask = modifierMask(modifiers);
    if (!grab(g)) return false;
    grabs_.insert(id, g);
    return true;
}

void HotKeys::unregisterKey(quint32 id) {
    auto it = grabs_.find(id);
    if (it == grabs_.end()) return;
    if (conn_.isValid()) ungrab(*it, numLock_);
    grabs_.erase(it);
}

} // namespace tw::x11
