#include "app/EntryPoints.h"
#include "app/QuitWatch.h"
#include "app/Startup.h"
#include "app/TidewellApp.h"
#include "app/X11Host.h"
#include "engine/DiagnosticsLog.h"
#include "onboarding/LanguageChoice.h"
#include "ui/design/DesignContext.h"
#include "ui/design/SornMark.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGTERM and SIGINT end the loop, so everything is taken down in order; the
// handler only writes a byte, which the loop reads, and starts the quit watch:
// taking down talks to the X server, which may have stopped answering.
int signalPipe[2] = {-1, -1};
std::atomic<tw::QuitWatch *> quitWatch = nullptr;
void onSignal(int) {
    const int saved = errno;
    const char b = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &b, 1);
    errno = saved;
    if (tw::QuitWatch *watch = quitWatch) watch->start();
}

// Whoever finds the display gone first says so; the other stays silent.
std::atomic_flag ending = ATOMIC_FLAG_INIT;
[[noreturn]] void endWith(const char *line, std::size_t size) {
    if (!ending.test_and_set()) [[maybe_unused]]
        const ssize_t n = ::write(STDERR_FILENO, line, size);
    ::_exit(1);
}
void onQuitWatch(tw::QuitWatch::Verdict verdict) {
    static const char silent[] = "tidewell: Quitting stopped: the X display does not answer\n";
    static const char gone[] = "tidewell: Lost the connection to the X display; quitting\n";
    static const char tooLong[] = "tidewell: Quitting took more than 30 seconds; ending at once\n";
    switch (verdict) {
    case tw::QuitWatch::Verdict::silent:
        endWith(silent, sizeof silent - 1);
    case tw::QuitWatch::Verdict::gone:
        endWith(gone, sizeof gone - 1);
    case tw::QuitWatch::Verdict::tooLong:
        endWith(tooLong, sizeof tooLong - 1);
    }
}

// Qt ends the process with exit(1) when its own X connection breaks, which
// runs the GL driver's teardown against the dead display. The host ends it
// first, with its one line.
tw::X11Host *runningHost = nullptr;
QtMessageHandler qtHandler = nullptr;
void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
        if (ending.test_and_set()) ::_exit(1);
        if (runningHost && QThread::currentThread() == QCoreApplication::instance()->thread())
            runningHost->displayLost();
        static const char line[] = "tidewell: Lost the connection to the X display; quitting\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line, sizeof line - 1);
        ::_exit(1);
    }
    if (qtHandler) qtHandler(type, context, message);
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
    // Made before the application, so it also watches the application's own end.
    tw::QuitWatch watch(*display, onQuitWatch);
    struct Unhook {
        ~Unhook() { quitWatch = nullptr; }
    } unhook;
    // Overlay panels are drawn by Qt, which has to be on the X display managed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    qtHandler = qInstallMessageHandler(onQtMessage);
    tw::setLaunchArguments(arguments.mid(1));
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    // A QApplication: the tray icon is a widget where the desk has no
    // StatusNotifierItem watcher.
    QApplication app(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Tidewell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TIDEWELL_VERSION));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Task lists show it beside Tidewell's windows (data/tidewell.svg is the
    // same picture, for launchers).
    QIcon windowIcon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        windowIcon.addPixmap(QPixmap::fromImage(tw::appMarkImage(size)));
    QGuiApplication::setWindowIcon(windowIcon);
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
        quitWatch = &watch;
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
        if (request.items.isEmpty() && !request.newScene)
            std::fprintf(stderr, "tidewell: Tidewell already runs on display %s\n", display->constData());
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
        runningHost = &tidewell;
        if (!tidewell.start({*display, args.autoTile, desk.windowManager, args.strip}, &problem)) {
            runningHost = nullptr;
            return fail(problem);
        }
        if (tidewell.app()->log()) tidewell.app()->log()->logDiagnostic(renderer);
        tw::EntryPoints entry(*tidewell.app(), copy);
        entry.noTray = [&tidewell] { return !tidewell.trayShown(); };
        entry.start(args.items);
        if (args.newScene) tidewell.app()->openNewScene();

        rc = app.exec();
        // However the quit was asked for.
        watch.start();
        tidewell.shutDown();
        // The loop no longer runs: windows closed in its last turns still wait there to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runningHost = nullptr;
    }
    // And what the hosts handed over as they went.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every view window is gone; the pictures they showed go before Qt Quick does.
    tw::DesignContext::releasePictures();
    tw::keepGraphicsDriversLoaded();
    return rc;
}
