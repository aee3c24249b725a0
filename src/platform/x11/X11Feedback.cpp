#include "X11Feedback.h"

namespace tw::x11 {

void Feedback::beep() {
    if (!conn_.isValid()) return;
    xcb_bell(conn_.xcb(), 0);
    conn_.flush();
}

// Named sounds have no player here; the bell stands in so the cue is not lost.
void Feedback::playSound(const QString &) { beep(); }

void Feedback::setDeskLook(bool reduceMotion, bool increaseContrast, Appearance appearance) {
    if (reduceMotion == reduceMotion_ && increaseContrast == increaseContrast_ && appearance == appearance_) return;
    reduceMotion_ = reduceMotion;
    increaseContrast_ = increaseContrast;
    appearance_ = appearance;
    emit preferencesChanged();
}

} // namespace tw::x11
