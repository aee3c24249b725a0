// The X11 desk against a real server: Xvfb, openbox and xterms, all started
// and stopped here.

#include "PropertyChurn.h"
#include "XvfbDesk.h"
#include "platform/x11/X11Desk.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

using namespace tw;

Q_DECLARE_METATYPE(tw::WorkspaceEvent)
Q_DECLARE_METATYPE(tw::MouseEvent)

namespace {
constexpr int waitMs = 20000;
} // namespace

class TestX11Desk : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    QTemporaryDir data_;
    std::unique_ptr<x11::Desk> desk_;
    Pid onePid_ = 0, twoPid_ = 0;
    xcb_window_t one_ = XCB_NONE, two_ = XCB_NONE;

    x11::Connection &conn() { return desk_->connection(); }

    xcb_window_t windowTitled(const QString &title) {
        for (xcb_window_t w : conn().clients())
            if (conn().title(w) == title) return w;
        return XCB_NONE;
    }
    xcb_window_t waitForWindow(const QString &title) {
        xcb_window_t w = XCB_NONE;
        (void)QTest::qWaitFor([&] { return (w = windowTitled(title)) != XCB_NONE; }, waitMs);
        return w;
    }
    QRectF frameOf(xcb_window_t w) {
        WindowElements &ax = desk_->elements();
        const AXElement e = x11::WindowElements::windowElement(w);
        const auto p = ax.copyAttribute(e, ax::position).asPoint();
        const auto s = ax.copyAttribute(e, ax::size).asSize();
        return p && s ? QRectF(*p, *s) : QRectF();
    }
    static bool framesMatch(const QRectF &f, const QRectF &t) {
        const double dw = f.width() - t.width(), dh = f.height() - t.height();
        return qAbs(f.x() - t.x()) <= 2 && qAbs(f.y() - t.y()) <= 2 && dw >= -16 && dw <= 2 && dh >= -16 && dh <= 2;
    }
    QList<WindowNumber> onScreenOrder() {
        QList<WindowNumber> out;
        for (const auto &e : desk_->windowServer()
                                 .windowList(windowlist::onScreenOnly | windowlist::excludeDesktopElements)
                                 .value_or(QList<WindowServerEntry>{}))
            out.append(*e.number);
        return out;
    }
    // A client of the test's own: a window with any properties it likes.
    struct OwnClient {
        xcb_connection_t *c = nullptr;
        xcb_window_t window = XCB_NONE;
        ~OwnClient() {
            if (c) xcb_disconnect(c);
        }
        xcb_atom_t atom(const char *name) {
            xcb_intern_atom_reply_t *r =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : XCB_NONE;
            free(r);
            return a;
        }
        void set(xcb_window_t w, const char *property, xcb_atom_t type, int format, const void *data, quint32 n) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(property), type, quint8(format), n, data);
            xcb_flush(c);
        }
    };
    bool connectOwn(OwnClient &own) {
        own.c = xcb_connect(xvfb_.display().constData(), nullptr);
        return !xcb_connection_has_error(own.c);
    }
    xcb_window_t waitForClient(const std::function<bool(xcb_window_t)> &match) {
        xcb_window_t found = XCB_NONE;
        (void)QTest::qWaitFor(
            [&] {
                for (xcb_window_t w : conn().clients())
                    if (match(w)) return (found = w) != XCB_NONE;
                return false;
            },
            waitMs);
        return found;
    }

    void pressKeys(const QList<quint32> &keysyms) { ::pressKeys(conn().xcb(), keysyms); }

private slots:
    void initTestCase() {
        qRegisterMetaType<tw::WorkspaceEvent>();
        qRegisterMetaType<tw::MouseEvent>();
        // A desktop entry of our own, so bundle ids and launching are checked
        // against a known file.
        QVERIFY(QDir().mkpath(data_.filePath(QStringLiteral("applications"))));
        QFile entry(data_.filePath(QStringLiteral("applications/tw-test-term.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Test Term\nStartupWMClass=TwTestTerm\n"
                    "Exec=xterm -class TwTestTerm -T %u -e sleep 600\n");
        entry.close();
        qputenv("XDG_DATA_DIRS", (data_.path() + QStringLiteral(":/usr/share")).toLocal8Bit());

        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        QProcess *one = xvfb_.xterm(QStringLiteral("tw-one"), QStringLiteral("60x15+40+40"));
        QProcess *two = xvfb_.xterm(QStringLiteral("tw-two"), QStringLiteral("60x15+500+300"));
        onePid_ = Pid(one->processId());
        twoPid_ = Pid(two->processId());
        desk_ = std::make_unique<x11::Desk>(xvfb_.display());
        QVERIFY(desk_->isValid());
        one_ = waitForWindow(QStringLiteral("tw-one"));
        two_ = waitForWindow(QStringLiteral("tw-two"));
        QVERIFY(one_ && two_);
    }

    void cleanupTestCase() {
        desk_.reset();
        xvfb_.stop();
    }

    void listsWindowsPerApplication() {
        WindowElements &ax = desk_->elements();
        const auto windows = ax.copyAttribute(ax.applicationElement(onePid_), ax::windows).asElements();
        QVERIFY(windows);
        QCOMPARE(windows->size(), 1);
        const AXElement w = windows->front();
        QCOMPARE(ax.windowNumber(w), WindowNumber(one_));
        QCOMPARE(ax.pidOf(w), onePid_);
        QCOMPARE(ax.copyAttribute(w, ax::title).asText(), QStringLiteral("tw-one"));
        QCOMPARE(ax.copyAttribute(w, ax::subrole).asText(), ax::standardWindow);
        QCOMPARE(ax.copyAttribute(w, ax::minimized).asBool(), false);
        QCOMPARE(ax.copyAttribute(w, ax::fullScreen).asBool(), false);
        QCOMPARE(std::get<bool>(ax.isSettable(w, ax::size)), true);

        // The outer frame includes openbox's decorations.
        const QMargins ext = conn().frameExtents(one_);
        QVERIFY(ext.top() > 0);
        QCOMPARE(frameOf(one_).topLeft(), QPointF(40, 40));

        const auto app = desk_->workspace().application(onePid_);
        QVERIFY(app);
        QCOMPARE(app->bundleID, QStringLiteral("debian-xterm"));
        QCOMPARE(app->localizedName, QStringLiteral("XTerm"));
        QCOMPARE(app->activationPolicy, ActivationPolicy::regular);
    }

    void goneWindowIsInvalid() {
        WindowElements &ax = desk_->elements();
        const AXElement gone = x11::WindowElements::windowElement(0x3ffffff);
        QCOMPARE(ax.copyAttribute(gone, ax::position).error, AXError::invalidElement);
        QCOMPARE(ax.setAttribute(gone, ax::position, QPointF(1, 1)), AXError::invalidElement);
        QCOMPARE(ax.copyAttribute(AXElement(), ax::title).error, AXError::invalidElement);
        QCOMPARE(ax.copyAttribute(x11::WindowElements::windowElement(one_), QStringLiteral("AXNoSuch")).error,
                 AXError::attributeUnsupported);
    }

    void movesAndResizes_data() {
        QTest::addColumn<QRectF>("target");
        QTest::newRow("move and grow") << QRectF(100, 80, 700, 500);
        QTest::newRow("shrink off the character grid") << QRectF(20, 30, 333, 222);
        QTest::newRow("far corner") << QRectF(800, 500, 400, 260);
    }
    void movesAndResizes() {
        QFETCH(QRectF, target);
        WindowElements &ax = desk_->elements();
        const AXElement w = x11::WindowElements::windowElement(one_);
        QCOMPARE(ax.setAttribute(w, ax::size, target.size()), AXError::success);
        QCOMPARE(ax.setAttribute(w, ax::position, target.topLeft()), AXError::success);
        QCOMPARE(ax.setAttribute(w, ax::size, target.size()), AXError::success);
        // xterm takes whole characters, so it may end up a little smaller.
        QTRY_VERIFY_WITH_TIMEOUT(framesMatch(frameOf(one_), target), waitMs);
    }

    void notifiesWindowChanges() {
        WindowElements &ax = desk_->elements();
        QStringList seen;
        QList<AXElement> about;
        auto record = [&](const QString &name, const AXElement &e) {
            seen.append(name);
            about.append(e);
        };
        QProcess *three = xvfb_.xterm(QStringLiteral("tw-three"), QStringLiteral("40x10+300+200"));
        const Pid pid = Pid(three->processId());
        auto observer = ax.createObserver(pid, record);
        QVERIFY(observer);
        const AXElement app = ax.applicationElement(pid);
        for (const char *n : {"AXWindowCreated", "AXUIElementDestroyed", "AXWindowMoved", "AXWindowResized",
                              "AXWindowMiniaturized", "AXWindowDeminiaturized", "AXFocusedWindowChanged"})
            QCOMPARE(observer->addNotification(app, QString::fromLatin1(n)), AXError::success);
        // A second application's observer hears nothing of this one.
        QStringList others;
        auto otherObserver = ax.createObserver(onePid_, [&](const QString &n, const AXElement &) { others << n; });
        otherObserver->addNotification(ax.applicationElement(onePid_), QStringLiteral("AXWindowCreated"));

        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("AXWindowCreated")), waitMs);
        const xcb_window_t w = windowTitled(QStringLiteral("tw-three"));
        QCOMPARE(about.at(seen.indexOf(QStringLiteral("AXWindowCreated"))), x11::WindowElements::windowElement(w));
        const AXElement e = x11::WindowElements::windowElement(w);

        ax.setAttribute(e, ax::position, QPointF(310, 220));
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("AXWindowMoved")), waitMs);
        ax.setAttribute(e, ax::size, QSizeF(500, 300));
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("AXWindowResized")), waitMs);

        ax.setAttribute(e, ax::minimized, true);
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("AXWindowMiniaturized")), waitMs);
        QCOMPARE(ax.copyAttribute(e, ax::minimized).asBool(), true);
        QVERIFY(!onScreenOrder().contains(w));
        ax.setAttribute(e, ax::minimized, false);
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("AXWindowDeminiaturized")), waitMs);
        QCOMPARE(ax.copyAttribute(e, ax::minimized).asBool(), false);

        // Dropping an observer stops delivery to it.
        otherObserver.reset();
        QSignalSpy gone(&desk_->workspace(), &Workspace::notified);
        three->terminate();
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("AXUIElementDestroyed")), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(gone.cbegin(), gone.cend(),
                                             [&](const QList<QVariant> &a) {
                                                 return a[0].value<WorkspaceEvent>() ==
                                                            WorkspaceEvent::didTerminateApplication &&
                                                        a[1].value<Pid>() == pid;
                                             }),
                                 waitMs);
        QVERIFY(!desk_->workspace().application(pid));
        QVERIFY(others.isEmpty());
    }

    void raisesToTheFront() {
        WindowElements &ax = desk_->elements();
        for (xcb_window_t w : {one_, two_}) {
            ax.performAction(x11::WindowElements::windowElement(w), ax::raiseAction);
            ax.setAttribute(x11::WindowElements::windowElement(w), ax::main, true);
            QTRY_COMPARE_WITH_TIMEOUT(onScreenOrder().value(0), WindowNumber(w), waitMs);
            const Pid pid = w == one_ ? onePid_ : twoPid_;
            QTRY_COMPARE_WITH_TIMEOUT(desk_->workspace().frontmostApplication(), std::optional<Pid>(pid), waitMs);
            QCOMPARE(ax.copyAttribute(ax.applicationElement(pid), ax::focusedWindow).asElement(),
                     x11::WindowElements::windowElement(w));
            QCOMPARE(ax.copyAttribute(ax.applicationElement(pid), ax::frontmost).asBool(), true);
        }
    }

    void hidesAndUnhidesApplications() {
        Workspace &ws = desk_->workspace();
        QSignalSpy spy(&ws, &Workspace::notified);
        QVERIFY(ws.hide(twoPid_));
        QTRY_COMPARE_WITH_TIMEOUT(conn().clientInfo(two_)->hidden, true, waitMs);
        QVERIFY(ws.application(twoPid_)->hidden);
        QVERIFY(ws.unhide(twoPid_));
        QTRY_COMPARE_WITH_TIMEOUT(conn().clientInfo(two_)->hidden, false, waitMs);
        QVERIFY(!ws.application(twoPid_)->hidden);
        QList<WorkspaceEvent> events;
        for (const auto &a : spy)
            events.append(a[0].value<WorkspaceEvent>());
        QVERIFY(events.contains(WorkspaceEvent::didHideApplication));
        QVERIFY(events.contains(WorkspaceEvent::didUnhideApplication));
    }

    void launchesWithoutAShell() {
        // Were this passed through a shell, the title would not survive intact.
        const QString title = QStringLiteral("tw \"launched\"; $(echo no) `x` & y");
        QVERIFY(desk_->workspace().launch(QStringLiteral("tw-test-term"), {title}));
        const xcb_window_t w = waitForWindow(title);
        QVERIFY(w != XCB_NONE);
        const Pid pid = conn().clientInfo(w)->pid;
        QTRY_VERIFY_WITH_TIMEOUT(desk_->workspace().application(pid).has_value(), waitMs);
        QCOMPARE(desk_->workspace().application(pid)->bundleID, QStringLiteral("tw-test-term"));
        QCOMPARE(desk_->workspace().application(pid)->localizedName, QStringLiteral("Test Term"));
        QVERIFY(!desk_->workspace().launch(QStringLiteral("no-such-app")));

        // xterm honours WM_DELETE_WINDOW, so terminating closes it politely.
        QVERIFY(desk_->workspace().terminate(pid));
        QTRY_VERIFY_WITH_TIMEOUT(!desk_->workspace().application(pid), waitMs);
    }

    // A launcher that forks leaves a window of another process and another
    // class: the startup id handed to the launch names it as the launch's.
    // Every argument reaches it, though its entry takes one address (%u).
    void launchedWindowKnownByItsStartupId_data() {
        QTest::addColumn<bool>("background");
        QTest::newRow("in front") << false;
        QTest::newRow("in the background") << true;
    }
    void launchedWindowKnownByItsStartupId() {
        QFETCH(bool, background);
        const QString klass = background ? QStringLiteral("TwStartedBehind") : QStringLiteral("TwStartedInFront");
        QFile launcher(data_.filePath(background ? QStringLiteral("launch-b") : QStringLiteral("launch-f")));
        QVERIFY(launcher.open(QIODevice::WriteOnly));
        const QString given = data_.filePath(background ? QStringLiteral("given-b") : QStringLiteral("given-f"));
        launcher.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + given.toUtf8() + "\"\n\"" STARTUPCLIENT "\" " +
                       klass.toUtf8() + " &\n");
        launcher.close();
        launcher.setPermissions(launcher.permissions() | QFile::ExeOwner);
        // Nothing in the id, the name or the command tells the class.
        const QString id = background ? QStringLiteral("tw-launch-b") : QStringLiteral("tw-launch-f");
        QFile entry(data_.filePath(QStringLiteral("applications/") + id + QStringLiteral(".desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(
            ("[Desktop Entry]\nType=Application\nName=Started App\nExec=" + launcher.fileName() + " %u\n").toUtf8());
        entry.close();

        Workspace &workspace = desk_->workspace();
        const QStringList pages{"https://a.example/", "https://b.example/?q=1 2"};
        QVERIFY(background ? workspace.launchInBackground(id, pages) : workspace.launch(id, pages));
        const xcb_window_t w =
            waitForClient([&](xcb_window_t w) { return conn().clientInfo(w)->windowClass.klass == klass; });
        QVERIFY(w != XCB_NONE);
        const QByteArray startupId = conn().bytes(w, conn().atom("_NET_STARTUP_ID"));
        QVERIFY2(startupId.startsWith("tidewell-"), startupId.constData());
        QCOMPARE(startupId.endsWith("_TIME0"), background);
        QFile arguments(given);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(arguments.readAll(), pages.join('\n').toUtf8() + "\n");
        const Pid pid = conn().clientInfo(w)->pid;
        QTRY_VERIFY_WITH_TIMEOUT(workspace.application(pid).has_value(), waitMs);
        QCOMPARE(workspace.application(pid)->bundleID, id);
        QCOMPARE(workspace.application(pid)->localizedName, QStringLiteral("Started App"));
        // The launcher's own process no longer stands for the application.
        const auto ofEntry = [&] {
            int n = 0;
            for (const RunningApp &app : workspace.runningApplications())
                n += app.bundleID == id;
            return n;
        };
        QCOMPARE(ofEntry(), 1);
        QVERIFY(workspace.terminate(pid));
        QTRY_COMPARE_WITH_TIMEOUT(ofEntry(), 0, waitMs);
    }

    // A frame of 2^31 - 1 on every side must not overflow the outer frame.
    void hostileFrameExtents() {
        OwnClient own;
        QVERIFY(connectOwn(own));
        const QMargins before = conn().frameExtents(two_);
        const quint32 huge[4] = {2147483647u, 2147483647u, 2147483647u, 2147483647u};
        own.set(two_, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 32, huge, 4);
        QTRY_VERIFY_WITH_TIMEOUT(conn().frameExtents(two_).left() > 1000, waitMs);
        const QRectF f = frameOf(two_);
        QVERIFY2(f.width() <= x11::maxCoordinate && f.height() <= x11::maxCoordinate, qPrintable(rectText(f)));
        QVERIFY(conn().clientInfo(two_)->frame.width() <= x11::maxCoordinate);
        QVERIFY(desk_->windowServer().windowList(windowlist::all));
        const quint32 restore[4] = {quint32(before.left()), quint32(before.right()), quint32(before.top()),
                                    quint32(before.bottom())};
        own.set(two_, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 32, restore, 4);
        QTRY_COMPARE_WITH_TIMEOUT(conn().frameExtents(two_), before, waitMs);
    }

    void framesBeyondCoordinatesAreRefused_data() {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("size of 1e7") << ax::size << QVariant(QSizeF(1e7, 1e7));
        QTest::newRow("infinite size") << ax::size << QVariant(QSizeF(std::numeric_limits<double>::infinity(), 10));
        QTest::newRow("far position") << ax::position << QVariant(QPointF(-1e6, 0));
        QTest::newRow("position not a number") << ax::position << QVariant(QPointF(0, std::nan("")));
    }
    void framesBeyondCoordinatesAreRefused() {
        QFETCH(QString, attribute);
        QFETCH(QVariant, value);
        const AXValue v = attribute == ax::size ? AXValue(value.toSizeF()) : AXValue(value.toPointF());
        const QRectF before = frameOf(one_);
        QCOMPARE(desk_->elements().setAttribute(x11::WindowElements::windowElement(one_), attribute, v),
                 AXError::illegalArgument);
        QCOMPARE(frameOf(one_), before);
    }

    // A window whose _NET_WM_PID names another process: quitting its
    // application must not signal that process.
    void decoyPidIsNeverSignalled() {
        QProcess decoy;
        decoy.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(decoy.waitForStarted());
        const auto decoyPid = quint32(decoy.processId());

        OwnClient own;
        QVERIFY(connectOwn(own));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(own.c)).data;
        own.window = xcb_generate_id(own.c);
        xcb_create_window(own.c, XCB_COPY_FROM_PARENT, own.window, screen->root, 50, 50, 200, 120, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        own.set(own.window, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, &decoyPid, 1);
        const QByteArray host = QSysInfo::machineHostName().toLocal8Bit();
        own.set(own.window, "WM_CLIENT_MACHINE", XCB_ATOM_STRING, 8, host.constData(), quint32(host.size()));
        own.set(own.window, "WM_CLASS", XCB_ATOM_STRING, 8, "decoy\0Decoy\0", 12);
        xcb_map_window(own.c, own.window);
        xcb_flush(own.c);
        QVERIFY(waitForClient([&](xcb_window_t w) { return w == own.window; }));

        // The server knows the window as this test's.
        QCOMPARE(conn().clientInfo(own.window)->pid, Pid(getpid()));
        QVERIFY(conn().clientInfo(own.window)->pidConfirmed);
        QVERIFY(!desk_->workspace().terminate(Pid(decoyPid)));
        QVERIFY(!desk_->workspace().terminate(Pid(getpid())));
        QVERIFY(!desk_->workspace().terminate(1));
        // On purpose: a signal sent anyway would end the decoy within this time.
        QTest::qWait(200);
        QCOMPARE(decoy.state(), QProcess::Running);
        decoy.kill();
        decoy.waitForFinished();
    }

    // Most of x11-apps set no _NET_WM_PID; the server still knows their pid.
    void clientsWithoutAPidProperty() {
        for (const QString &program : {QStringLiteral("xlogo"), QStringLiteral("xeyes"), QStringLiteral("xcalc")}) {
            QProcess *p = xvfb_.launch(program, {});
            QVERIFY2(p->state() == QProcess::Running, qPrintable(program));
            const Pid pid = Pid(p->processId());
            const xcb_window_t w = waitForClient([&](xcb_window_t w) { return conn().clientInfo(w)->pid == pid; });
            QVERIFY2(w != XCB_NONE, qPrintable(program));
            QVERIFY(conn().cardinals(w, conn().ewmh()->_NET_WM_PID, XCB_ATOM_CARDINAL, 1).empty());
            QTRY_VERIFY_WITH_TIMEOUT(desk_->workspace().application(pid).has_value(), waitMs);
            QCOMPARE(desk_->workspace().application(pid)->activationPolicy, ActivationPolicy::regular);
            const auto windows =
                desk_->elements().copyAttribute(desk_->elements().applicationElement(pid), ax::windows).asElements();
            QCOMPARE(windows.value_or(QList<AXElement>{}).size(), 1);
            // Quitting it works, by the window manager's protocol or by the confirmed pid.
            QVERIFY(desk_->workspace().terminate(pid));
            QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, waitMs);
        }
    }

    // xclock never takes the focus (no input hint, no WM_TAKE_FOCUS): its
    // application counts as frontmost when its window first maps.
    void focuslessClientIsFrontmostWhenItMaps() {
        QProcess *clock = xvfb_.launch(QStringLiteral("xclock"), {});
        const Pid pid = Pid(clock->processId());
        const xcb_window_t w = waitForClient([&](xcb_window_t w) { return conn().clientInfo(w)->pid == pid; });
        QVERIFY(w != XCB_NONE);
        QVERIFY(!conn().clientInfo(w)->acceptsInput);
        QTRY_COMPARE_WITH_TIMEOUT(desk_->workspace().frontmostApplication(), std::optional<Pid>(pid), waitMs);
        WindowElements &ax = desk_->elements();
        QCOMPARE(ax.copyAttribute(ax.applicationElement(pid), ax::focusedWindow).asElement(),
                 x11::WindowElements::windowElement(w));
        QCOMPARE(ax.copyAttribute(ax.applicationElement(pid), ax::frontmost).asBool(), true);
        // Focusing another window takes it back.
        ax.setAttribute(x11::WindowElements::windowElement(one_), ax::main, true);
        QTRY_COMPARE_WITH_TIMEOUT(desk_->workspace().frontmostApplication(), std::optional<Pid>(onePid_), waitMs);
        QVERIFY(desk_->workspace().terminate(pid));
        QTRY_COMPARE_WITH_TIMEOUT(clock->state(), QProcess::NotRunning, waitMs);
    }

    void monitorsComeAndGo() {
        Displays &displays = desk_->displays();
        QList<Screen> screens = displays.screens();
        QCOMPARE(screens.size(), 1);
        QCOMPARE(screens[0].frame, QRectF(0, 0, 1280, 800));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(screens[0].uuid)
                    .hasMatch());
        QVERIFY(!screens[0].builtIn);

        QSignalSpy reconfigured(&displays, &Displays::reconfigured);
        QVERIFY(xvfb_.setLeftMonitor());
        QVERIFY(xvfb_.setRightMonitor());
        QTRY_VERIFY_WITH_TIMEOUT(reconfigured.count() > 0, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(displays.screens().size(), 2, waitMs);
        screens = displays.screens();
        QCOMPARE(screens[0].frame, QRectF(0, 0, 640, 800));
        QCOMPARE(screens[1].frame, QRectF(640, 0, 640, 800));
        QVERIFY(screens[0].uuid != screens[1].uuid);
        const QString rightUuid = screens[1].uuid;

        reconfigured.clear();
        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("right")}));
        QTRY_VERIFY_WITH_TIMEOUT(reconfigured.count() > 0, waitMs);
        QCOMPARE(displays.screens().size(), 1);
        QVERIFY(displays.screens()[0].uuid != rightUuid);

        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("left")}));
        QTRY_COMPARE_WITH_TIMEOUT(displays.screens().value(0).frame, QRectF(0, 0, 1280, 800), waitMs);
    }

    void hotKeyFires_data() {
        QTest::addColumn<bool>("capsLock");
        QTest::newRow("plain") << false;
        QTest::newRow("caps lock on") << true;
    }
    void hotKeyFires() {
        QFETCH(bool, capsLock);
        HotKeys &keys = desk_->hotKeys();
        QVERIFY(keys.registerKey(7, 0 /* A */, carbon::cmdKey | carbon::optionKey));
        QSignalSpy pressed(&keys, &HotKeys::pressed);
        constexpr quint32 capsLockSym = 0xffe5, superL = 0xffeb, altL = 0xffe9;
        if (capsLock) pressKeys({capsLockSym});
        pressKeys({superL, altL, 'a'});
        QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, waitMs);
        QCOMPARE(pressed[0][0].value<quint32>(), 7u);
        if (capsLock) pressKeys({capsLockSym});
        keys.unregisterKey(7);
    }

    void heldCombinationFailsToRegister() {
        // Another client takes Control+Option+S first.
        xcb_connection_t *other = xcb_connect(xvfb_.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        xcb_key_symbols_t *syms = xcb_key_symbols_alloc(other);
        xcb_keycode_t *code = xcb_key_symbols_get_keycode(syms, 's');
        QVERIFY(code);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        QVERIFY(!xcb_request_check(other, xcb_grab_key_checked(other, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                                               code[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
        free(code);
        xcb_key_symbols_free(syms);

        HotKeys &keys = desk_->hotKeys();
        QVERIFY(!keys.registerKey(8, 1 /* S */, carbon::controlKey | carbon::optionKey));
        QVERIFY(keys.registerKey(9, 1 /* S */, carbon::controlKey | carbon::shiftKey));
        xcb_disconnect(other);
        // Once the other client is gone, the combination is free.
        QTRY_VERIFY_WITH_TIMEOUT(keys.registerKey(8, 1, carbon::controlKey | carbon::optionKey), waitMs);
        keys.unregisterKey(8);
        keys.unregisterKey(9);
    }

    void otherDesktopsAreOutOfSight() {
        WindowElements &ax = desk_->elements();
        auto windowsOf = [&](Pid pid) {
            return ax.copyAttribute(ax.applicationElement(pid), ax::windows).asElements().value_or(QList<AXElement>{});
        };
        const QString two = QStringLiteral("0x%1").arg(two_, 0, 16);
        QVERIFY(xvfb_.run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), two,
                                                     QStringLiteral("-t"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(windowsOf(twoPid_).isEmpty(), waitMs);
        QCOMPARE(windowsOf(onePid_).size(), 1);
        // Openbox marks a window on another desktop iconic (ICCCM), and does so
        // around a desktop switch before or after the desktop changes: that is
        // not minimised, or a window would read minimised for a moment on
        // every switch.
        QTRY_VERIFY_WITH_TIMEOUT(conn().client(two_) && conn().client(two_)->iconic, waitMs);
        QVERIFY(!conn().client(two_)->hidden);

        QSignalSpy spy(&desk_->workspace(), &Workspace::notified);
        QVERIFY(xvfb_.run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(twoPid_).size(), 1, waitMs);
        QVERIFY(windowsOf(onePid_).isEmpty());
        QVERIFY(std::any_of(spy.cbegin(), spy.cend(), [](const QList<QVariant> &a) {
            return a[0].value<WorkspaceEvent>() == WorkspaceEvent::activeSpaceDidChange;
        }));

        QVERIFY(xvfb_.run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("0")}));
        QVERIFY(xvfb_.run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), two,
                                                     QStringLiteral("-t"), QStringLiteral("0")}));
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(twoPid_).size(), 1, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(onePid_).size(), 1, waitMs);
    }

    void listenersComeAndGo() {
        // Receivers dying while connected to the global monitor must not hang
        // (the last one going turns the monitor off).
        std::vector<std::unique_ptr<QObject>> receivers;
        for (int i = 0; i < 300; ++i) {
            receivers.push_back(std::make_unique<QObject>());
            connect(&desk_->input(), &Input::globalEvent, receivers.back().get(), [] {});
        }
        receivers.clear();
        // The monitor is looked at again on the next loop turns: a call posted
        // after those runs after them.
        bool turned = false;
        QMetaObject::invokeMethod(
            this, [&] { turned = true; }, Qt::QueuedConnection);
        QVERIFY(QTest::qWaitFor([&] { return turned; }, waitMs));
        QSignalSpy events(&desk_->input(), &Input::globalEvent);
        QVERIFY(events.isValid());
    }

    void pointerAndGlobalEvents() {
        Input &input = desk_->input();
        input.warpPointer(QPointF(123, 234));
        QTRY_COMPARE_WITH_TIMEOUT(input.pointerLocation(), QPointF(123, 234), waitMs);
        QCOMPARE(input.pressedButtons(), 0u);

        QSignalSpy events(&input, &Input::globalEvent);
        xcb_connection_t *c = conn().xcb();
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        conn().flush();
        auto kinds = [&] {
            QList<MouseEventKind> out;
            for (const auto &a : events)
                out.append(a[0].value<MouseEvent>().kind);
            return out;
        };
        QTRY_VERIFY_WITH_TIMEOUT(kinds().contains(MouseEventKind::leftUp), waitMs);
        QVERIFY(kinds().contains(MouseEventKind::leftDown));
        QCOMPARE(events[0][0].value<MouseEvent>().location, QPointF(123, 234));
        QVERIFY(input.idleSeconds() >= 0);
    }

    // A client changing seven properties a thousand times a second for 10 s:
    // the churning window is read at a bounded rate, and its last values are
    // what the desk knows at the end.
    void propertyChurnIsReadInBatches() {
        OwnClient own;
        QVERIFY(connectOwn(own));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(own.c)).data;
        own.window = xcb_generate_id(own.c);
        xcb_create_window(own.c, XCB_COPY_FROM_PARENT, own.window, screen->root, 60, 60, 200, 120, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        own.set(own.window, "WM_CLASS", XCB_ATOM_STRING, 8, "churn\0Churn\0", 12);
        xcb_map_window(own.c, own.window);
        xcb_flush(own.c);
        QVERIFY(waitForClient([&](xcb_window_t w) { return w == own.window; }));
        const xcb_atom_t utf8 = own.atom("UTF8_STRING"), netName = own.atom("_NET_WM_NAME");

        std::atomic<bool> done = false;
        std::thread churner([&] {
            xcb_connection_t *c = own.c;
            const xcb_window_t w = own.window;
            test::churnProperties(c, w, 10000);
            const QByteArray last("churn-done");
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netName, utf8, 8, quint32(last.size()), last.constData());
            xcb_flush(c);
            done = true;
        });

        // How long a loop turn takes meanwhile is measured by bench_churn;
        // here the loop turns and reads the changes in batches.
        const quint64 roundTripsBefore = conn().roundTrips();
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000 + waitMs);
        churner.join();
        const quint64 roundTrips = conn().roundTrips() - roundTripsBefore;
        // Read a few dozen times a second at most, not once for each of the 70,000 changes.
        QVERIFY2(roundTrips < 1000, qPrintable(QStringLiteral("%1 round trips").arg(roundTrips)));
        QTRY_COMPARE_WITH_TIMEOUT(conn().title(own.window), QStringLiteral("churn-done"), waitMs);
        xcb_destroy_window(own.c, own.window);
        xcb_flush(own.c);
        QTRY_VERIFY_WITH_TIMEOUT(!conn().isClient(own.window), waitMs);
        // The window manager works through the changes long after (on a
        // loaded machine for most of a minute): once it answers a request,
        // the focus it moves is not taken for a later one's.
        QVERIFY(xvfb_.activate(QByteArray::number(two_), 4 * waitMs));
    }

    // The server closes a connection (xkill on a window of its client): the
    // connection says so once.
    void brokenConnectionIsToldOnce() {
        x11::Connection other(xvfb_.display());
        QVERIFY(other.isValid());
        QSignalSpy broken(&other, &x11::Connection::broken);
        const xcb_screen_t *screen = other.screen();
        const xcb_window_t w = xcb_generate_id(other.xcb());
        xcb_create_window(other.xcb(), XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        other.flush();
        OwnClient own;
        QVERIFY(connectOwn(own));
        free(xcb_get_input_focus_reply(other.xcb(), xcb_get_input_focus(other.xcb()), nullptr));
        xcb_kill_client(own.c, w);
        xcb_flush(own.c);
        QTRY_COMPARE_WITH_TIMEOUT(broken.size(), 1, waitMs);
        QVERIFY(!other.isValid());
        // On purpose: a second report would come within this time.
        QTest::qWait(200);
        QCOMPARE(broken.size(), 1);
    }
};

QTEST_MAIN(TestX11Desk)
#include "tst_x11_desk.moc"
