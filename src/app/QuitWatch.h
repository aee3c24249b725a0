#pragma once

#include <QByteArray>

#include <chrono>
#include <thread>

struct xcb_connection_t;

namespace tw {

// Bounds a quit by whether the X server still answers. Taking the desk down
// talks to the server, and a stopped one leaves the main thread waiting
// inside xcb for good; a healthy quit may still take its time (many windows
// to close, a sanitizer build, a loaded machine). Once started, a thread of
// its own asks the server a question on a connection of its own every
// second and ends the program only when an answer does not come in time,
// the server goes, or the quit outlasts the whole bound.
class QuitWatch {
public:
    enum class Verdict { silent, gone, tooLong };
    // Called on the watch's thread; the program's one normally ends it.
    using Ending = void (*)(Verdict);
    struct Timing {
        std::chrono::milliseconds answer{3000}; // for one round trip
        std::chrono::milliseconds every{1000};  // between round trips
        std::chrono::milliseconds total{30000}; // for the whole quit
    };

    QuitWatch(const QByteArray &display, Ending ending, Timing timing);
    QuitWatch(const QByteArray &display, Ending ending) : QuitWatch(display, ending, Timing{}) {}
    // Stops watching (the quit is over) and waits for the thread.
    ~QuitWatch();
    QuitWatch(const QuitWatch &) = delete;
    QuitWatch &operator=(const QuitWatch &) = delete;

    // False when the display could not be reached: nothing is watched.
    bool isValid() const { return connection_ != nullptr; }
    // The quit begins. Safe inside a signal handler; later calls do nothing.
    void start() noexcept;

private:
    enum class Outcome { answered, noAnswer, gone, stop };
    void run();
    Outcome roundTrip(std::chrono::steady_clock::time_point deadline);
    // Waits on the wake pipe until the deadline; false once told to stop.
    bool pause(std::chrono::steady_clock::time_point until);

    xcb_connection_t *connection_ = nullptr;
    Ending ending_;
    Timing timing_;
    int wake_[2] = {-1, -1};
    std::thread thread_;
};

} // namespace tw
