#pragma once

#include "X11Connection.h"
#include "platform/FrameTicker.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tw::x11 {

// Frames at the main monitor's refresh rate, held within 60 to 120 a
// second, from a precise timer on the main loop.
class FrameTicker : public tw::FrameTicker {
    Q_OBJECT
public:
    explicit FrameTicker(Connection &connection, QObject *parent = nullptr);

    double mediaTime() override;
    bool start(std::function<void()> onFrame) override;
    void stop() override;
    bool isRunning() const override { return timer_.isActive(); }

    // The main monitor's refresh rate within 60 ... 120; 60 when the server does not say.
    double rate();

private:
    Connection &conn_;
    QTimer timer_;
    QElapsedTimer media_;
    std::function<void()> onFrame_;
};

} // namespace tw::x11
