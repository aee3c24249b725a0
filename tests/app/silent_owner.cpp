// Owns a name on the session bus and then answers nothing sent to it, as a
// hung or stopped panel does: stopped, it reads nothing, so every call to it
// waits for its caller's bound.
#include <QCoreApplication>
#include <QDBusConnection>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || !QDBusConnection::sessionBus().registerService(QString::fromLocal8Bit(argv[1]))) return 1;
    std::puts("owned");
    std::fflush(stdout);
    std::raise(SIGSTOP);
    return 0;
}
