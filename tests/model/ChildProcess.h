#pragma once

// Runs part of a test in a forked child, under limits the test process itself
// must not take on: a cap on file size (how a full disk looks without root),
// or another user's identity (a folder root could always write).

#include <QByteArray>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw::test {

// What `body` returned in the child, after `setup` ran there; nothing when
// the child did not end normally.
inline std::optional<QByteArray> inChild(const std::function<void()> &setup, const std::function<QByteArray()> &body) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(fds[0]);
        setup();
        const QByteArray out = body();
        qsizetype done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0) break;
            done += n;
        }
        ::_exit(0); // no exit handlers: the parent's leak check is the parent's
    }
    ::close(fds[1]);
    QByteArray out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

// Files may not grow past `bytes`; a write beyond fails with EFBIG instead of
// killing the process.
inline std::function<void()> fileSizeLimit(rlim_t bytes) {
    return [bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
}

// As root, become "nobody", for whom a folder of root's with mode 0755 cannot
// be written; as anyone else, stay (the caller makes the folder 0555).
inline std::function<void()> withoutRoot() {
    return [] {
        if (::geteuid() != 0) return;
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    };
}

} // namespace tw::test
