#include "app/TidewellApp.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGTERM and SIGINT end the loop, so everything is taken down in order; the
// handler only writes a byte, which the loop reads.
int signalPipe[2] = {-1, -1};
void onSignal(int) {
    const char b = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &b, 1);
}

} // namespace

int main(int argc, char **argv) {
    // Overlay panels are drawn by Qt, which has to be on the display managed.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--display") == 0) qputenv("DISPLAY", argv[i + 1]);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tidewell"));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Window manager of Scenes, auto-tiling and display memory."));
    parser.addHelpOption();
    const QCommandLineOption display(QStringLiteral("display"), QStringLiteral("The X display to manage."),
                                     QStringLiteral("name"));
    const QCommandLineOption autoTile(QStringLiteral("auto-tile"), QStringLiteral("Turn auto-tiling on at start."));
    parser.addOption(display);
    const QCommandLineOption strip(QStringLiteral("strip"), QStringLiteral("Turn the scrolling strip on at start."));
    parser.addOption(autoTile);
    parser.addOption(strip);
    parser.process(app);

    tw::TidewellApp tidewell;
    QString problem;
    if (!tidewell.start({parser.value(display).toLocal8Bit(), parser.isSet(autoTile), parser.isSet(strip)}, &problem)) {
        std::fprintf(stderr, "tidewell: %s\n", qPrintable(problem));
        return 1;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
            char b = 0;
            [[maybe_unused]] const ssize_t n = ::read(signalPipe[1], &b, 1);
            QCoreApplication::quit();
        });
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
    }
    const int rc = app.exec();
    tidewell.shutDown();
    return rc;
}
