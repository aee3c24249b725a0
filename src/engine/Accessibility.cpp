#include "Accessibility.h"

#include "platform/WindowElements.h"

namespace tw {

Accessibility::Accessibility(WindowElements &elements, Clock &clock, QObject *parent)
    : QObject(parent), elements_(elements), clock_(clock) {
    trusted_ = elements_.isProcessTrusted(false);
    if (!trusted_) startPoll();
}

Accessibility::~Accessibility() { timer_.cancel(); }

void Accessibility::check() {
    setTrusted(elements_.isProcessTrusted(true));
    if (!trusted_) startPoll();
}

void Accessibility::setTrusted(bool trusted) {
    if (trusted == trusted_) return;
    trusted_ = trusted;
    emit isTrustedChanged();
}

void Accessibility::startPoll() {
    if (timer_.isPending()) return;
    timer_ = clock_.every(Millis(1000), [this] { pollTrust(); });
    emit isPollingChanged();
}

void Accessibility::pollTrust() {
    if (!elements_.isProcessTrusted(false)) return;
    setTrusted(true);
    timer_.cancel();
    emit isPollingChanged();
}

} // namespace tw
