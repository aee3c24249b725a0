#include "EventSounds.h"

#include <canberra.h>

namespace tw::linux_desk {

EventSounds::EventSounds() = default;

EventSounds::~EventSounds() {
    if (context_) ca_context_destroy(context_);
}

std::optional<QString> EventSounds::play(const QString &cue) {
    if (!context_) {
        int error = ca_context_create(&context_);
        if (error == CA_SUCCESS)
            error = ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tidewell", CA_PROP_APPLICATION_ID,
                                            "tidewell", nullptr);
        if (error == CA_SUCCESS) error = ca_context_open(context_);
        if (error != CA_SUCCESS) {
            if (context_) ca_context_destroy(context_);
            context_ = nullptr;
            return QString::fromUtf8(ca_strerror(error));
        }
    }
    const QByteArray id = cue.toUtf8();
    const int error = ca_context_play(context_, 0, CA_PROP_EVENT_ID, id.constData(), nullptr);
    if (error == CA_SUCCESS) return std::nullopt;
    // A lost sound server is looked for again next time.
    if (error != CA_ERROR_NOTFOUND) {
        ca_context_destroy(context_);
        context_ = nullptr;
    }
    return QString::fromUtf8(ca_strerror(error));
}

SoundFeedback::SoundFeedback(tw::Feedback &desk, std::function<void(const QString &)> log, QObject *parent)
    : tw::Feedback(parent), desk_(desk), log_(std::move(log)) {
    connect(&desk_, &tw::Feedback::preferencesChanged, this, &tw::Feedback::preferencesChanged);
}

void SoundFeedback::playSound(const QString &name) {
    const std::optional<QString> problem = sounds_.play(name);
    if (!problem || *problem == lastProblem_) {
        if (!problem) lastProblem_.clear();
        return;
    }
    lastProblem_ = *problem;
    if (log_) log_(QStringLiteral("The sound \"%1\" didn't play: %2.").arg(name, *problem));
}

} // namespace tw::linux_desk
