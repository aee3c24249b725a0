#include "XvfbDesk.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int firstDisplay = 90;
constexpr int lastDisplay = 999;

// Waits for a condition with a bounded number of short polls.
template <typename F> bool pollFor(F &&done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (done()) return true;
        QThread::msleep(25);
    }
    return done();
}

bool serverAnswers(const QByteArray &display) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return ok;
}

bool windowManagerRuns(const QByteArray &display) {
    int screen = 0;
    xcb_connection_t *c = xcb_connect(display.constData(), &screen);
    bool ok = false;
    if (!xcb_connection_has_error(c)) {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        if (a) {
            xcb_get_property_reply_t *p =
                xcb_get_property_reply(c, xcb_get_property(c, 0, root, a->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            ok = p && xcb_get_property_value_length(p) == 4;
            std::free(p);
            std::free(a);
        }
    }
    xcb_disconnect(c);
    return ok;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = a ? a->atom : XCB_NONE;
    std::free(a);
    return atom;
}

// Whether a window of `c` is in the window manager's client list.
bool listedClient(xcb_connection_t *c, xcb_window_t root, xcb_window_t w) {
    xcb_get_property_reply_t *p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, internAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr);
    bool listed = false;
    if (p && p->format == 32) {
        const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(p));
        listed =
            std::find(ids, ids + xcb_get_property_value_length(p) / 4, w) != ids + xcb_get_property_value_length(p) / 4;
    }
    std::free(p);
    return listed;
}

// Whether the window manager takes windows in. openbox names its supporting
// check before it handles map requests, and a client mapped in between
// (trayer) stays unmapped for good: a probe window that takes no focus is
// mapped (again every two seconds, should a request be lost) until the
// manager gives it a WM_STATE, then destroyed and waited out of the client
// list, so no test sees it.
bool windowManagerManages(const QByteArray &display, int timeoutMs) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    bool managed = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, 0, nullptr);
        const quint32 hints[9] = {1, 0}; // InputHint, and no input
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
        const xcb_atom_t wmState = internAtom(c, "WM_STATE");
        QDeadlineTimer deadline(timeoutMs);
        QDeadlineTimer again;
        while (!managed && !deadline.hasExpired()) {
            if (again.hasExpired()) {
                xcb_unmap_window(c, w);
                xcb_map_window(c, w);
                again.setRemainingTime(2000);
            }
            xcb_get_property_reply_t *p =
                xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, wmState, 0, 2), nullptr);
            // NormalState or IconicState; WithdrawnState is 0.
            managed = p && xcb_get_property_value_length(p) >= 4 &&
                      *static_cast<const quint32 *>(xcb_get_property_value(p)) != 0;
            std::free(p);
            if (!managed) QThread::msleep(25);
        }
        xcb_destroy_window(c, w);
        pollFor([&] { return !listedClient(c, s->root, w); }, int(std::max<qint64>(0, deadline.remainingTime())));
    }
    xcb_disconnect(c);
    return managed;
}

// Whether a server holds display n. A server that was killed (a test's doing,
// or its test killed) leaves its lock and socket behind; Xvfb takes such a
// display over, so only a live lock holder or a listening socket counts.
bool displayTaken(int n) {
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
    if (lock.open(QIODevice::ReadOnly)) {
        const pid_t holder = pid_t(lock.read(32).trimmed().toInt());
        if (holder > 0 && (::kill(holder, 0) == 0 || errno == EPERM)) return true;
    }
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(n);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy_n(path.constData(), path.size(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A stopped server's socket still takes the connection, so this never waits.
    const bool listening = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return listening;
}

// Children go with the test even when it is killed or aborts.
void dieWithParent(QProcess *p) {
    p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void endProcess(QProcess *p) {
    if (p->state() == QProcess::NotRunning) return;
    p->terminate();
    if (!p->waitForFinished(3000)) {
        p->kill();
        p->waitForFinished(3000);
    }
}

} // namespace

XvfbDesk::~XvfbDesk() { stop(); }

QProcessEnvironment XvfbDesk::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

bool XvfbDesk::start(QString *why, const QString &screen, bool tcp) {
    // A wide range: X tests run side by side, and other desks may hold many
    // numbers.
    for (int n = firstDisplay; n <= lastDisplay && !server_; ++n) {
        if (displayTaken(n)) continue;
        auto server = std::make_unique<QProcess>();
        dieWithParent(server.get());
        server->setStandardErrorFile(QProcess::nullDevice());
        // With -displayfd the server writes its display number once it listens;
        // one that lost the number to another test exits without a word.
        server->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-displayfd"),
                                               QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                               screen, tcp ? QStringLiteral("-listen") : QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!server->waitForStarted(5000)) {
            if (why) *why = QStringLiteral("Xvfb could not be started");
            return false;
        }
        const QByteArray display = ":" + QByteArray::number(n);
        QByteArray said;
        QDeadlineTimer deadline(20000);
        while (!said.contains('\n') && server->state() == QProcess::Running && !deadline.hasExpired())
            if (server->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                said += server->readAllStandardOutput();
        if (said.trimmed() == QByteArray::number(n) && pollFor([&] { return serverAnswers(display); }, 20000)) {
            display_ = display;
            server_ = std::move(server);
        } else {
            endProcess(server.get());
        }
    }
    if (!server_) {
        if (why) *why = QStringLiteral("no free display between :%1 and :%2").arg(firstDisplay).arg(lastDisplay);
        return false;
    }
    QProcessEnvironment wmEnvironment = environment();
    if (wmBus_) {
        // Its own bus, started here so that it goes with the desk: one that
        // dbus-run-session starts outlives a manager stopped by a signal.
        bus_ = std::make_unique<QProcess>();
        dieWithParent(bus_.get());
        bus_->setStandardErrorFile(QProcess::nullDevice());
        bus_->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray address;
        QDeadlineTimer deadline(20000);
        bus_->waitForStarted(5000);
        while (!address.contains('\n') && bus_->state() == QProcess::Running && !deadline.hasExpired())
            if (bus_->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                address += bus_->readAllStandardOutput();
        if (!address.contains('\n')) {
            if (why) *why = QStringLiteral("no session bus for ") + wmProgram_;
            stop();
            return false;
        }
        wmEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
    }
    windowManager_ = std::make_unique<QProcess>();
    dieWithParent(windowManager_.get());
    windowManager_->setProcessEnvironment(wmEnvironment);
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    windowManager_->start(wmProgram_, wmArguments_);
    if (!windowManager_->waitForStarted(5000) || !pollFor([&] { return windowManagerRuns(display_); }, 20000) ||
        !windowManagerManages(display_, 20000)) {
        if (why) *why = wmProgram_ + QStringLiteral(" did not come up");
        stop();
        return false;
    }
    return true;
}

void XvfbDesk::stop() {
    for (auto it = clients_.rbegin(); it != clients_.rend(); ++it) {
        endProcess(*it);
        delete *it;
    }
    clients_.clear();
    if (windowManager_) endProcess(windowManager_.get());
    windowManager_.reset();
    if (bus_) endProcess(bus_.get());
    bus_.reset();
    if (server_) endProcess(server_.get());
    server_.reset();
}

void XvfbDesk::stopWindowManager() {
    if (windowManager_) endProcess(windowManager_.get());
    windowManager_.reset();
}

QProcess *XvfbDesk::launch(const QString &program, const QStringList &arguments) {
    auto *p = new QProcess;
    dieWithParent(p);
    p->setProcessEnvironment(environment());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(program, arguments);
    p->waitForStarted(5000);
    clients_.append(p);
    return p;
}

QProcess *XvfbDesk::xterm(const QString &title, const QString &geometry, const QColor &background) {
    QStringList arguments{QStringLiteral("-T"), title, QStringLiteral("-geometry"), geometry};
    if (background.isValid()) arguments << QStringLiteral("-bg") << background.name();
    arguments << QStringLiteral("-e") << QStringLiteral("sleep") << QStringLiteral("600");
    return launch(QStringLiteral("xterm"), arguments);
}

bool XvfbDesk::paintRoot(const QColor &colour) {
    return run(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), colour.name()});
}

bool XvfbDesk::click(QPoint at) {
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                           QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

QImage XvfbDesk::screenshot(const QRect &area) const {
    QImage out;
    xcb_connection_t *c = xcb_connect(display_.constData(), nullptr);
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const QRect shot = area.isEmpty() ? QRect(0, 0, s->width_in_pixels, s->height_in_pixels) : area;
        xcb_get_image_reply_t *r =
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, int16_t(shot.x()),
                                              int16_t(shot.y()), uint16_t(shot.width()), uint16_t(shot.height()), ~0u),
                                nullptr);
        if (r && xcb_get_image_data_length(r) >= shot.width() * shot.height() * 4)
            out = QImage(xcb_get_image_data(r), shot.width(), shot.height(), shot.width() * 4, QImage::Format_RGB32)
                      .copy();
        std::free(r);
    }
    xcb_disconnect(c);
    return out;
}

bool XvfbDesk::run(const QString &program, const QStringList &arguments, QByteArray *output) {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) {
        endProcess(&p);
        return false;
    }
    if (output) *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray XvfbDesk::shownWindow(const QString &titlePattern) {
    QByteArray out;
    if (!run(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern}, &out))
        return {};
    return out.split('\n').value(0).trimmed();
}

bool XvfbDesk::waitShown(const QStringList &titles, int timeoutMs) {
    return QTest::qWaitFor(
        [&] {
            return std::all_of(titles.cbegin(), titles.cend(), [this](const QString &title) {
                return !shownWindow(QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')).isEmpty();
            });
        },
        timeoutMs);
}

bool XvfbDesk::activate(const QByteArray &window, int timeoutMs) {
    const auto active = [&] {
        QByteArray now;
        return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, &now) && now.trimmed() == window;
    };
    // Asks again while it waits: a raise that lands late takes the focus back,
    // and one request would then wait in vain.
    return QTest::qWaitFor(
        [&] {
            if (active()) return true;
            run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::fromLatin1(window)});
            return QTest::qWaitFor(active, 1000);
        },
        timeoutMs);
}

int XvfbDesk::runTest(int argc, char **argv, const std::function<int(int, char **)> &exec) {
    XvfbDesk desk;
    QString why;
    if (desk.start(&why)) {
        running_ = &desk;
        // Two monitors, for a run that gives them scales of their own
        // (QT_SCREEN_SCALE_FACTORS): Qt reads them as it connects.
        if (qEnvironmentVariableIsSet("TW_XVFB_TWO_MONITORS") && !(desk.setLeftMonitor() && desk.setRightMonitor()))
            qWarning("the desk's two monitors could not be set");
        // Qt connects to the display when the application is made.
        qputenv("DISPLAY", desk.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int rc = 0;
    {
        QGuiApplication app(argc, argv);
        rc = exec(argc, argv);
    }
    running_ = nullptr;
    desk.stop();
    return rc;
}

namespace {
QList<xcb_keycode_t> keycodes(xcb_connection_t *c, const QList<quint32> &keysyms) {
    xcb_key_symbols_t *syms = xcb_key_symbols_alloc(c);
    QList<xcb_keycode_t> codes;
    for (quint32 sym : keysyms) {
        xcb_keycode_t *k = xcb_key_symbols_get_keycode(syms, sym);
        codes.append(k ? k[0] : 0);
        free(k);
    }
    xcb_key_symbols_free(syms);
    return codes;
}
} // namespace

void pressKeys(xcb_connection_t *c, const QList<quint32> &keysyms) {
    const QList<xcb_keycode_t> codes = keycodes(c, keysyms);
    for (xcb_keycode_t k : codes)
        xcb_test_fake_input(c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

bool writeSetUpSettings(const QString &configHome) {
    const QString folder = configHome + QStringLiteral("/Tidewell");
    QFile file(folder + QStringLiteral("/settings.json"));
    if (file.exists()) return true;
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)) return false;
    const QByteArray text = R"({"values": {"onboarded": {"bool": true}, "arranged": {"bool": true}}, "version": 1})";
    return file.write(text) == text.size();
}

QProcessEnvironment tidewellEnvironment(const QString &home, const QByteArray &display) {
    if (!writeSetUpSettings(home + QStringLiteral("/config"))) return {};
    return firstStartEnvironment(home, display);
}

QProcessEnvironment firstStartEnvironment(const QString &home, const QByteArray &display) {
    const QString config = home + QStringLiteral("/config");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    // It draws its windows and overlays on the desk, with the renderer it picks there.
    for (const char *forced : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QT_XCB_GL_INTEGRATION"})
        env.remove(QString::fromLatin1(forced));
    if (display.isEmpty())
        env.remove(QStringLiteral("DISPLAY"));
    else
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    return env;
}

void sendKey(xcb_connection_t *c, quint32 keysym, bool down) {
    xcb_test_fake_input(c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycodes(c, {keysym}).value(0), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

QList<QRect> shownWindows(const QByteArray &display, const QByteArray &wmClass) {
    QList<QRect> found;
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return found;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QList<xcb_window_t> pending{root};
    while (!pending.isEmpty()) {
        const xcb_window_t w = pending.takeFirst();
        if (auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr)) {
            const xcb_window_t *children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                pending << children[i];
            free(tree);
        }
        auto *attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        if (!viewable) continue;
        auto *cls =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
        const QByteArray value =
            cls ? QByteArray(static_cast<const char *>(xcb_get_property_value(cls)), xcb_get_property_value_length(cls))
                : QByteArray();
        free(cls);
        if (!value.split('\0').contains(wmClass)) continue;
        auto *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        auto *t =
            g ? xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr) : nullptr;
        if (g && t) found << QRect(t->dst_x, t->dst_y, g->width, g->height);
        free(g);
        free(t);
    }
    xcb_disconnect(c);
    return found;
}

namespace {
xcb_atom_t pingAtom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}
} // namespace

bool answersPing(const QByteArray &display, const QByteArray &window, int timeoutMs) {
    static quint32 token = 1;
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t w = window.toUInt();
    const xcb_atom_t protocols = pingAtom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = pingAtom(c, "_NET_WM_PING");
    // Qt sends the answer to the root window for those who listen to its
    // structure there.
    const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = protocols;
    ask.data.data32[0] = ping;
    ask.data.data32[1] = ++token;
    ask.data.data32[2] = w;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ask));
    xcb_flush(c);
    bool answered = false;
    QDeadlineTimer deadline(timeoutMs);
    while (!answered && !deadline.hasExpired() && !xcb_connection_has_error(c)) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, int(std::max<qint64>(1, deadline.remainingTime())));
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *m = reinterpret_cast<xcb_client_message_event_t *>(e);
            answered =
                m->window == root && m->data.data32[0] == ping && m->data.data32[1] == token && m->data.data32[2] == w;
        }
        std::free(e);
    }
    xcb_disconnect(c);
    return answered;
}
