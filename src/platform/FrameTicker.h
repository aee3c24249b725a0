#pragma once

#include <QObject>

#include <functional>

namespace tw {

// Frames in step with the main display, for animations. Delivered on the
// main loop; runs only between start() and stop().
class FrameTicker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Seconds on the media clock that frames are timed by.
    virtual double mediaTime() = 0;
    // Calls onFrame once a frame until stop(). False, and nothing runs, when
    // there is no display to time frames by. A running ticker is replaced.
    virtual bool start(std::function<void()> onFrame) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace tw
