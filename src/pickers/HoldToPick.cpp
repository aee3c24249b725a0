/*
 * Follows a set of held modifiers and turns their release, a step back or Escape into callbacks.
 * arm connects to the input and hot key signals, checks that a held modifier is still down and
 * only then registers its keys; disarm undoes both. armed_ gates the callbacks, so a signal or key
 * that comes before arming is complete or after disarming does nothing.
 */
#include "pickers/HoldToPick.h"

#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "pickers/PickerRules.h"
#include "platform/HotKeys.h"

#include <QPointer>

namespace tw {

namespace {
constexpr qint64 escapeKeyCode = 53;

// The modifier set of an Escape variant (HotKeyRegistry.h).
quint32 escapeModifiers(quint32 combination) {
    // Bits 0 to 3 of the combination stand for Control, Option, Shift and Command in this order,
    // so 5 gives Control with Shift.
    const quint32 bits[] = {carbon::controlKey, carbon::optionKey, carbon::shiftKey, carbon::cmdKey};
    quint32 mods = 0;
    for (quint32 b = 0; b < 4; ++b)
        if (combination & (1u << b)) mods |= bits[b];
    return mods;
}
} // namespace

HoldToPick::HoldToPick(const Platform &platform, HotKeyRegistry &registry, quint32 backId, quint32 cancelId,
                       QString owner, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), registry_(registry), backId_(backId), cancelId_(cancelId),
      owner_(std::move(owner)), log_(log) {}

HoldToPick::~HoldToPick() { disarm(); }

bool HoldToPick::arm(const Shortcut &key, quint32 held, std::function<void(int)> step, std::function<void()> cancel,
                     std::function<void()> released) {
    disarm();
    if (held == 0 || !p_.input) return false;
    held_ = held;
    released_ = std::move(released);
    monitor_ = connect(p_.input, &Input::globalEvent, this, [this](const MouseEvent &event) {
        if (!armed_ || event.kind != MouseEventKind::flagsChanged) return;
        // One held modifier is enough to go on: with Control and Option followed, letting go of
        // Control alone does nothing.
        if (event.modifiers & held_) return;
        const auto f = released_; // it may arm anew
        f();
    });
    // While a hot key is down its grab holds the keyboard, and modifiers let
    // go meanwhile are told to nobody: read them when the key comes up.
    if (p_.hotKeys)
        keyUp_ = connect(p_.hotKeys, &HotKeys::released, this, [this] {
            if (!armed_ || (p_.input->modifierFlags() & held_)) return;
            const auto f = released_;
            f();
        });
    if (!(p_.input->modifierFlags() & held)) {
        // No key is registered yet, so this only drops the two connections.
        disarm();
        return false;
    }
    armed_ = true;

    QPointer<HoldToPick> self(this);
    hasBackKey_ = false;
    QString problem;
    if (const std::optional<Shortcut> back = backKey(key)) {
        hasBackKey_ = registry_.registerHotKey(backId_, back, [self, step] {
            if (self && self->armed_) step(-1);
        });
        if (!hasBackKey_) problem = QStringLiteral("The %1's back key is held by another program.").arg(owner_);
    } else {
        problem = QStringLiteral("The %1 has no back key: its shortcut already holds Shift.").arg(owner_);
    }
    // Said once per cause, not at every opening.
    if (problem != lastProblem_ && log_ && !problem.isEmpty()) log_->logDiagnostic(problem);
    // Empty after a success, so a problem that comes back later is logged again.
    lastProblem_ = problem;

    const auto cancelKey = [self, cancel] {
        if (self && self->armed_) cancel();
    };
    registry_.registerHotKey(cancelId_, Shortcut{escapeKeyCode, key.modifiers}, cancelKey);
    for (quint32 c = 0; c < 16; ++c) {
        const quint32 mods = escapeModifiers(c);
        // For a shortcut with Control and Option 11 of the 16 sets pass: 12 share a modifier with
        // it, and its own set is already registered above. The empty set fails, so this loop
        // leaves plain Escape alone.
        if ((mods & key.modifiers) && mods != key.modifiers)
            registry_.registerHotKey(escapeVariantId(cancelId_, c), Shortcut{escapeKeyCode, mods}, cancelKey);
    }
    return true;
}

void HoldToPick::disarm() {
    if (monitor_) disconnect(monitor_);
    monitor_ = {};
    if (keyUp_) disconnect(keyUp_);
    keyUp_ = {};
    // The connections go even when arming stopped half-way, but the registry is touched only after
    // a full arming.
    if (!armed_) return;
    armed_ = false;
    hasBackKey_ = false;
    registry_.registerHotKey(backId_, std::nullopt, {});
    registry_.registerHotKey(cancelId_, std::nullopt, {});
    for (quint32 c = 0; c < 16; ++c)
        registry_.registerHotKey(escapeVariantId(cancelId_, c), std::nullopt, {});
}

} // namespace tw
