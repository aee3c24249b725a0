#pragma once

#include "engine/Shortcut.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace tw {

// What one key press does to a recording.
struct RecorderKey {
    enum class Step {
        turnOff, // Delete or Forward Delete: the action loses its key
        cancel,  // Escape: the key stays as it was
        beep,    // no control, option or command: refused, recording goes on
        wait,    // a modifier key on its own or a key without a code: recording goes on quietly
        record,  // `shortcut` becomes the action's key
    };
    Step step = Step::wait;
    std::optional<Shortcut> shortcut;
};

// A key press of the window (a Qt key, the modifiers held and the desk's own
// number of the key, 0 when unknown) read by the recorder.
RecorderKey recorderKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeKey = 0);

// Catches the next keys of one window while recording, so that nothing else
// in the window (and, with the hot keys let go, nothing global) sees them.
class ShortcutRecorder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ShortcutRecorder() override;

    // Told true when recording starts and false when it stops.
    std::function<void(bool)> onRecording = [](bool) {};
    // Told the recorded key, or none for "turn off".
    std::function<void(std::optional<Shortcut>)> onChange = [](std::optional<Shortcut>) {};
    // A key refused while recording.
    std::function<void()> onBeep = [] {};

    bool recording() const { return recording_; }
    // Listens to the window's key presses (any object that receives them).
    void start(QObject *window);
    // Only while recording; the listener goes.
    void stop();
    // One key press while recording.
    void handleKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeKey = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool recording_ = false;
    QPointer<QObject> monitor_;
};

} // namespace tw
