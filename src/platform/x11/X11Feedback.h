#pragma once

#include "X11Connection.h"
#include "platform/Feedback.h"

namespace tw::x11 {

// The X bell; X has no haptics, announcements or motion and contrast
// preferences to read, so those are quiet and the defaults.
class Feedback : public tw::Feedback {
    Q_OBJECT
public:
    explicit Feedback(Connection &connection, QObject *parent = nullptr) : tw::Feedback(parent), conn_(connection) {}
    void beep() override;
    void playSound(const QString &name) override;
    void hapticTick() override {}
    void announce(const QString &) override {}
    bool reduceMotion() override { return false; }
    bool increaseContrast() override { return false; }
    Appearance appearance() override { return Appearance::light; }

private:
    Connection &conn_;
};

} // namespace tw::x11
