#pragma once

#include "X11Connection.h"
#include "platform/Feedback.h"

namespace tw::x11 {

// The X bell; X has no haptics or announcements, so those are quiet. Motion,
// contrast and appearance are the desk's settings, which a reader above the
// X connection hands in (off and light until then).
class Feedback : public tw::Feedback {
    Q_OBJECT
public:
    explicit Feedback(Connection &connection, QObject *parent = nullptr) : tw::Feedback(parent), conn_(connection) {}
    void beep() override;
    void playSound(const QString &name) override;
    void hapticTick() override {}
    void announce(const QString &) override {}
    bool reduceMotion() override { return reduceMotion_; }
    bool increaseContrast() override { return increaseContrast_; }
    Appearance appearance() override { return appearance_; }
    // Tells preferencesChanged when anything differs.
    void setDeskLook(bool reduceMotion, bool increaseContrast, Appearance appearance);

private:
    Connection &conn_;
    bool reduceMotion_ = false;
    bool increaseContrast_ = false;
    Appearance appearance_ = Appearance::light;
};

} // namespace tw::x11
