#pragma once

#include "platform/Feedback.h"

#include <QString>

#include <functional>
#include <optional>

struct ca_context;

namespace tw::linux_desk {

// The desktop's event sounds: the freedesktop sound theme played through
// libcanberra (PulseAudio, PipeWire's PulseAudio server or ALSA).
class EventSounds {
public:
    EventSounds();
    ~EventSounds();
    EventSounds(const EventSounds &) = delete;
    EventSounds &operator=(const EventSounds &) = delete;

    // Plays the sound theme's event sound `cue` ("complete", "bell"); none
    // when it plays, else why it cannot.
    std::optional<QString> play(const QString &cue);

private:
    ca_context *context_ = nullptr;
};

// The desk's feedback with its named sounds played as event sounds. A sound
// that cannot play stays silent and is told to `log`, once per reason.
class SoundFeedback : public tw::Feedback {
    Q_OBJECT
public:
    explicit SoundFeedback(tw::Feedback &desk, std::function<void(const QString &)> log = {},
                           QObject *parent = nullptr);

    void beep() override { desk_.beep(); }
    void playSound(const QString &name) override;
    void hapticTick() override { desk_.hapticTick(); }
    void announce(const QString &text) override { desk_.announce(text); }
    bool reduceMotion() override { return desk_.reduceMotion(); }
    bool increaseContrast() override { return desk_.increaseContrast(); }
    Appearance appearance() override { return desk_.appearance(); }

private:
    tw::Feedback &desk_;
    std::function<void(const QString &)> log_;
    EventSounds sounds_;
    QString lastProblem_;
};

} // namespace tw::linux_desk
