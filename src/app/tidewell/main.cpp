#include "app/EntryPoints.h"
#include "app/Startup.h"
#include "app/TidewellApp.h"
#include "app/X11Host.h"
#include "engine/DiagnosticsLog.h"
#include "onboarding/LanguageChoice.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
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

int fail(const QString &message) {
    std::fprintf(stderr, "tidewell: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    // Everything the command line and the display can get wrong is found
    // before Qt starts: Qt aborts without a display, and it must never manage
    // another display than the desk does.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tw::Arguments args = tw::parseArguments(arguments);
    switch (args.action) {
    case tw::Arguments::Action::help:
    case tw::Arguments::Action::version:
        std::fputs(qPrintable(args.text), stdout);
        return 0;
    case tw::Arguments::Action::refuse:
        return fail(args.text + QStringLiteral(" (see tidewell --help)"));
    case tw::Arguments::Action::run:
        break;
    }
    // A relaunch (another language) starts once the copy that asked for it is gone.
    if (args.after) tw::waitForProcessEnd(*args.after, std::chrono::seconds(10));
    const auto display = tw::chosenDisplay(args);
    if (!display) return fail(QStringLiteral("No X display: set DISPLAY or pass --display."));
    const tw::DeskCheck desk = tw::checkDesk(*display);
    if (!desk.problem.isEmpty()) return fail(desk.problem);

    qputenv("DISPLAY", *display);
    // Overlay panels are drawn by Qt, which has to be on the X display managed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    // A QApplication: the tray icon is a widget where the desk has no
    // StatusNotifierItem watcher.
    QApplication app(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Tidewell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TIDEWELL_VERSION));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QString renderer = tw::chooseRenderer();

    // Before anything starts: the first layout moves windows during start,
    // and a SIGTERM seen then must still end in an orderly shutdown.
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

    // One copy manages a display: a later one hands its links, files and
    // options over and ends; an option only a start can honour is refused.
    tw::CopyRequest request{tw::URLActions::absoluteItems(args.items, QDir::currentPath()), args.newScene};
    if (args.autoTile)
        request.items.prepend(*args.autoTile ? QStringLiteral("tidewell://auto-tile/on")
                                             : QStringLiteral("tidewell://auto-tile/off"));
    const QString onlyAtStart =
        args.strip ? QStringLiteral("--strip applies only when Tidewell starts, and Tidewell already runs on this "
                                    "display")
                   : QString();
    tw::RunningCopy copy(tw::RunningCopy::folderFor(*display));
    switch (copy.elect(request, std::chrono::seconds(10), onlyAtStart)) {
    case tw::RunningCopy::Outcome::forwarded:
        return 0;
    case tw::RunningCopy::Outcome::failed:
        return fail(copy.problem());
    case tw::RunningCopy::Outcome::serving:
        break;
    }

    int rc = 0;
    {
        tw::X11Host tidewell;
        QString problem;
        if (!tidewell.start({*display, args.autoTile, desk.windowManager, args.strip}, &problem)) return fail(problem);
        if (tidewell.app()->log()) tidewell.app()->log()->logDiagnostic(renderer);
        tw::EntryPoints entry(*tidewell.app(), copy);
        entry.start(args.items);
        if (args.newScene) tidewell.app()->openNewScene();

        rc = app.exec();
        tidewell.shutDown();
        // The loop no longer runs: windows closed in its last turns still wait there to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // And what the hosts handed over as they went.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
