/*
 * Watches a quit from one thread that is steered through a pipe. The constructor opens the
 * connection and the pipe and starts the thread, which sleeps in `read()` until `start()` writes a
 * byte. `run()` then alternates `roundTrip()` and `pause()`; both also poll the pipe, so the
 * destructor's stop byte cuts either wait short. The thread calls `ending_` at most once, and is
 * joined before the descriptors and the connection it uses are closed.
 */
#include "QuitWatch.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tw {

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr char watchStartByte = 'q', watchStopByte = 's';

int msLeftUntil(SteadyClock::time_point deadline) {
    // Rounded up, so 0 means the deadline has really passed: 0.4 ms left gives 1, not an early
    // end. The cap keeps the value within an int; callers ask again after each wait, so a longer
    // wait just runs in slices.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return int(std::clamp<long long>(left, 0, 60000));
}
} // namespace

QuitWatch::QuitWatch(const QByteArray &display, Ending ending, Timing timing) : ending_(ending), timing_(timing) {
    xcb_connection_t *c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    // xcb hands back a connection object even on failure, and it still has to be disconnected.
    // `connection_` then stays null and no thread runs, which `start()` and the destructor both
    // check for.
    if (xcb_connection_has_error(c) || ::pipe2(wake_, O_CLOEXEC) != 0) {
        xcb_disconnect(c);
        return;
    }
    // A signal handler writes: it must never wait.
    ::fcntl(wake_[1], F_SETFL, ::fcntl(wake_[1], F_GETFL) | O_NONBLOCK);
    connection_ = c;
    thread_ = std::thread([this] { run(); });
}

QuitWatch::~QuitWatch() {
    if (thread_.joinable()) {
        const char b = watchStopByte;
        // A signal can interrupt the write before the byte is in; without the retry the join below
        // could wait on a thread that was never told to stop.
        while (::write(wake_[1], &b, 1) < 0 && errno == EINTR) {
        }
        thread_.join();
    }
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
    if (connection_) xcb_disconnect(connection_);
}

void QuitWatch::start() noexcept {
    if (!connection_) return;
    // The interrupted code may be about to read `errno` from its own failed call, so the handler
    // has to leave it as it was.
    const int saved = errno;
    const char b = watchStartByte;
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], &b, 1);
    errno = saved;
}

void QuitWatch::run() {
    for (;;) {
        char b = 0;
        const ssize_t n = ::read(wake_[0], &b, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || b == watchStopByte) return;
        if (b == watchStartByte) break;
    }
    const SteadyClock::time_point end = SteadyClock::now() + timing_.total;
    for (;;) {
        // With the default timing, a question asked 10 s into the quit has until 13 s, and a miss
        // is `silent`; one asked at 28.5 s is cut to 30 s, and a miss there is `tooLong`.
        const SteadyClock::time_point deadline = std::min(SteadyClock::now() + timing_.answer, end);
        switch (roundTrip(deadline)) {
        case Outcome::answered:
            break;
        case Outcome::stop:
            return;
        case Outcome::gone:
            ending_(Verdict::gone);
            return;
        case Outcome::noAnswer:
            ending_(deadline == end ? Verdict::tooLong : Verdict::silent);
            return;
        }
        if (!pause(std::min(SteadyClock::now() + timing_.every, end))) return;
        if (SteadyClock::now() >= end) {
            ending_(Verdict::tooLong);
            return;
        }
    }
}

QuitWatch::Outcome QuitWatch::roundTrip(SteadyClock::time_point deadline) {
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection_);
    // xcb only queues the request; unsent, it would get no reply and a healthy server would look
    // silent.
    xcb_flush(connection_);
    pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {wake_[0], POLLIN, 0}};
    for (;;) {
        void *reply = nullptr;
        xcb_generic_error_t *error = nullptr;
        // Asked before each poll, because xcb may already have read the reply into its own buffer,
        // and the socket would then not turn readable again.
        const int got = xcb_poll_for_reply(connection_, cookie.sequence, &reply, &error);
        std::free(reply);
        std::free(error);
        // Tested before `got`, since a broken connection also makes the call above return 1. An X
        // error in place of a reply still counts as an answer.
        if (xcb_connection_has_error(connection_)) return Outcome::gone;
        if (got) return Outcome::answered;
        const int left = msLeftUntil(deadline);
        if (left == 0) return Outcome::noAnswer;
        const int ready = ::poll(fds, 2, left);
        if (ready < 0 && errno != EINTR) return Outcome::gone;
        if (ready > 0 && (fds[1].revents & POLLIN)) {
            char b = 0;
            // A further start byte is read and dropped here, as in `pause()`, so repeated starts
            // change nothing.
            if (::read(wake_[0], &b, 1) == 1 && b == watchStopByte) return Outcome::stop;
        }
    }
}

bool QuitWatch::pause(SteadyClock::time_point until) {
    pollfd fd{wake_[0], POLLIN, 0};
    for (int left = msLeftUntil(until); left > 0; left = msLeftUntil(until)) {
        if (::poll(&fd, 1, left) <= 0 || !(fd.revents & POLLIN)) continue;
        char b = 0;
        if (::read(wake_[0], &b, 1) == 1 && b == watchStopByte) return false;
    }
    return true;
}

} // namespace tw
