/*
 * Reads the key presses of one window and turns them into a new shortcut, a removed one or a
 * refusal. start() puts an event filter on the window, the filter passes each press to
 * handleKey(), and recorderKey() decides what the press means without touching any state. Results
 * leave through the three callbacks, and stop() takes the filter away again.
 */
#include "ShortcutRecorder.h"

#include "input/QtKeyCodes.h"
#include "platform/HotKeys.h"

#include <QKeyEvent>

namespace tw {

// Backspace, Delete and Escape are settled before the modifiers are looked at, so they can't be
// recorded even with Control held.
RecorderKey recorderKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return {RecorderKey::Step::turnOff, std::nullopt};
    case Qt::Key_Escape:
        return {RecorderKey::Step::cancel, std::nullopt};
    // A modifier pressed on its own comes before the key it goes with.
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Shift:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return {};
    default:
        break;
    }
    const qint64 bits = carbonModifiers(modifiers);
    // Shift is not among the three, so Shift with a letter is refused.
    if (!(bits & (carbon::controlKey | carbon::optionKey | carbon::cmdKey))) return {RecorderKey::Step::beep, {}};
    // The key where it sits, as the hot keys are held: the same key on every
    // layout, whatever sign it types on this one.
    const auto at = keyboardLayout().positions.constFind(nativeKey);
    // A key number of 0, or one the layout's table lacks, falls back to the code for the Qt key,
    // which may be none.
    const std::optional<qint64> code =
        nativeKey != 0 && at != keyboardLayout().positions.constEnd() ? std::optional(*at) : carbonKeyCode(qtKey);
    if (!code) return {RecorderKey::Step::beep, {}};
    return {RecorderKey::Step::record, Shortcut{*code, bits}};
}

ShortcutRecorder::~ShortcutRecorder() {
    // monitor_ is a QPointer, so it is null here if the window went first.
    if (monitor_) monitor_->removeEventFilter(this);
}

void ShortcutRecorder::start(QObject *window) {
    if (recording_) return;
    recording_ = true;
    onRecording(true);
    // Without a window recording still begins, and keys then come through direct handleKey()
    // calls.
    if (window) {
        monitor_ = window;
        window->installEventFilter(this);
    }
}

void ShortcutRecorder::stop() {
    if (!recording_) return;
    // Cleared before the callback, so a stop() called from inside it returns at once.
    recording_ = false;
    onRecording(false);
    if (monitor_) monitor_->removeEventFilter(this);
    monitor_.clear();
}

void ShortcutRecorder::handleKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeKey) {
    if (!recording_) return;
    const RecorderKey key = recorderKey(qtKey, modifiers, nativeKey);
    switch (key.step) {
    case RecorderKey::Step::turnOff:
        // onChange comes before stop(), here and for a recorded key, because stop() calls
        // onRecording(false), where ShortcutsPage forgets which action was being recorded.
        onChange(std::nullopt);
        stop();
        break;
    case RecorderKey::Step::cancel:
        stop();
        break;
    case RecorderKey::Step::beep:
        onBeep();
        break;
    case RecorderKey::Step::wait:
        break;
    case RecorderKey::Step::record:
        onChange(key.shortcut);
        stop();
        break;
    }
}

bool ShortcutRecorder::eventFilter(QObject *watched, QEvent *event) {
    if (watched != monitor_ || !recording_) return false;
    // Qt sends ShortcutOverride ahead of the KeyPress; once it is accepted, the key arrives as a
    // plain KeyPress and is handled below.
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken here, so the window's own shortcuts stay quiet too.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyRelease) return true;
    if (event->type() != QEvent::KeyPress) return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    handleKey(press->key(), press->modifiers(), press->nativeScanCode());
    // The press is swallowed even when handleKey() has just ended the recording.
    return true;
}

} // namespace tw
