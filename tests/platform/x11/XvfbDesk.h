#pragma once

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

struct xcb_connection_t;

// Bounds for waiting on the sanitized tidewell on a loaded machine: a step of
// its takes many seconds, its first state after a start longest (it compiles
// the views' QML then).
inline constexpr int tidewellStepMs = 60000;
inline constexpr int tidewellStartMs = 90000;

// A private X server with openbox, and the clients a test starts on it. The
// fixture owns every process and stops them all when it goes.
class XvfbDesk {
public:
    XvfbDesk() = default;
    ~XvfbDesk();
    XvfbDesk(const XvfbDesk &) = delete;
    XvfbDesk &operator=(const XvfbDesk &) = delete;

    // Starts Xvfb on the first free display from :90 and the window manager;
    // false (with the reason) when either does not come up in time. With tcp
    // the server also listens on 127.0.0.1 (port 6000 + display), where it
    // knows no client's pid.
    bool start(QString *why, const QString &screen = QStringLiteral("1280x800x24"), bool tcp = false);
    void stop();
    // The window manager start runs, in place of openbox: set before start.
    // With a session bus it gets a private one (xfwm4 reads its settings
    // over it), ended with the desk.
    void useWindowManager(const QString &program, const QStringList &arguments, bool sessionBus = false) {
        wmProgram_ = program;
        wmArguments_ = arguments;
        wmBus_ = sessionBus;
    }
    // Leaves the server running without a window manager.
    void stopWindowManager();
    QByteArray display() const { return display_; }
    // The X server's process id (0 when none runs), for benchmarks that weigh its CPU time.
    qint64 serverPid() const { return server_ ? server_->processId() : 0; }

    // Starts a client with DISPLAY set; it is stopped with the desk.
    QProcess *launch(const QString &program, const QStringList &arguments);
    // An xterm that sleeps; with a background colour, a window whose pixels
    // a screenshot can tell apart.
    QProcess *xterm(const QString &title, const QString &geometry, const QColor &background = QColor());
    // Paints the root window one colour, so the desktop reads back as known pixels.
    bool paintRoot(const QColor &colour);
    // Moves the pointer there (root coordinates) and clicks the first button, through xdotool.
    bool click(QPoint at);
    // What the screen shows in the area (root coordinates; the whole screen
    // when empty), read back from the server; null when it cannot be read.
    QImage screenshot(const QRect &area = QRect()) const;
    // Runs a tool to its end (xrandr, ...); true when it exited with 0.
    bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);
    // RandR monitors on the one screen, as two real ones would show: the left
    // half (on the screen's output) and the right half (on none), each
    // 640x800 of a 1280x800 desk; and taking the right one away.
    bool setLeftMonitor() {
        return run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                                              QStringLiteral("640/170x800/210+0+0"), QStringLiteral("screen")});
    }
    bool setRightMonitor() {
        return run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("right"),
                                              QStringLiteral("640/170x800/210+640+0"), QStringLiteral("none")});
    }
    bool removeRightMonitor() {
        return run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("right")});
    }
    // The first shown window whose title matches the pattern (a regular
    // expression, as xdotool reads it); empty when none shows.
    QByteArray shownWindow(const QString &titlePattern);
    // Waits until a window of each title (exactly) shows; false after timeoutMs.
    // A client mapped late takes the focus from a window a test types into.
    bool waitShown(const QStringList &titles, int timeoutMs);
    // Asks the window manager to activate the window until it names it
    // active; false when it has not after timeoutMs.
    bool activate(const QByteArray &window, int timeoutMs);

    // For tests whose windows Qt draws on the desk: starts a desk, points Qt
    // at it, then makes the application and runs the test on it. running()
    // is that desk while the test runs, null when none came up. With
    // TW_XVFB_TWO_MONITORS set, the desk has the two monitors above first.
    static int runTest(int argc, char **argv, const std::function<int(int, char **)> &exec);
    static XvfbDesk *running() { return running_; }

private:
    QProcessEnvironment environment() const;

    QByteArray display_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    QString wmProgram_ = QStringLiteral("openbox");
    QStringList wmArguments_{QStringLiteral("--sm-disable")};
    bool wmBus_ = false;
    std::unique_ptr<QProcess> bus_;
    QList<QProcess *> clients_;
    static inline XvfbDesk *running_ = nullptr;
};

// main() for a test whose windows are drawn by Qt on the desk (see runTest).
#define TW_X11_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char **argv) {                                                                                  \
        return XvfbDesk::runTest(argc, argv, [](int c, char **v) {                                                     \
            TestClass test;                                                                                            \
            return QTest::qExec(&test, c, v);                                                                          \
        });                                                                                                            \
    }

// Gives tidewell a settings file in which setup was done before ("onboarded"
// and "arranged"), so it starts without its setup window and with its keys.
// A settings file already there is left as it is.
bool writeSetUpSettings(const QString &configHome);

// The environment for a tidewell child: settings (set up, as above) and data
// under home, DISPLAY set to the display (removed when it is empty) and Qt
// on it rather than offscreen, with the renderer tidewell picks. Empty when
// the settings cannot be written.
QProcessEnvironment tidewellEnvironment(const QString &home, const QByteArray &display);
// The same for a first start: no settings written.
QProcessEnvironment firstStartEnvironment(const QString &home, const QByteArray &display);

// Presses the keys (keysyms) in order through XTest, releases them in reverse
// and flushes.
void pressKeys(xcb_connection_t *c, const QList<quint32> &keysyms);
// Presses or lets go of one key (a keysym) through XTest and flushes, for a
// test that holds a modifier across other presses.
void sendKey(xcb_connection_t *c, quint32 keysym, bool down);

// Waits until the window's program has handled the events the desk sent it
// before this call: Qt answers _NET_WM_PING from its event loop, in turn.
// False when no answer came within timeoutMs.
bool answersPing(const QByteArray &display, const QByteArray &window, int timeoutMs);

// Waits until what read() returns has not changed for stillMs: a separate
// program's moves or raises have come to rest, which it announces nowhere.
// False when they have not within timeoutMs.
template <typename Read> bool heldStill(Read read, int stillMs, int timeoutMs) {
    auto last = read();
    QElapsedTimer still;
    still.start();
    return QTest::qWaitFor(
        [&] {
            auto now = read();
            if (now != last) {
                last = std::move(now);
                still.restart();
            }
            return still.elapsed() >= stillMs;
        },
        timeoutMs);
}

// The rectangles (root coordinates) of every viewable window on the display
// whose WM_CLASS instance or class is the given name, found by walking the tree.
QList<QRect> shownWindows(const QByteArray &display, const QByteArray &wmClass);
