// tidewell on a desk without GLX (as under VNC or remote X) and with no
// renderer forced on it: every kind of window it draws still shows, and its
// log names the renderer it chose.

#include "XvfbDesk.h"
#include "model/SceneLibrary.h"

#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

using namespace tw;

namespace {

constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;

// The shown windows of tidewell (by WM_CLASS), with their places on the screen.
QList<QRect> tidewellWindows(const QByteArray &display) { return shownWindows(display, "tidewell"); }

// The titles of the root's children as they are mapped, for a window that
// shows for a moment only (the switch picture): a look now and then may miss it.
class MapWatch {
public:
    explicit MapWatch(const QByteArray &display) : c_(xcb_connect(display.constData(), nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root, XCB_CW_EVENT_MASK,
                                     &mask);
        xcb_flush(c_);
    }
    ~MapWatch() { xcb_disconnect(c_); }
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    bool saw(const QByteArray &title) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
                xcb_get_property_reply_t *name = xcb_get_property_reply(
                    c_, xcb_get_property(c_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
                if (name)
                    titles_ << QByteArray(static_cast<const char *>(xcb_get_property_value(name)),
                                          xcb_get_property_value_length(name));
                free(name);
            }
            free(e);
        }
        return titles_.contains(title);
    }
    QString seen() const { return QString::fromUtf8(titles_.join(", ")); }

private:
    xcb_connection_t *c_;
    QList<QByteArray> titles_;
};

} // namespace

class TestWithoutOpenGL : public QObject {
    Q_OBJECT

    XvfbDesk xvfb_;
    QTemporaryDir home_;

    bool shows(const QString &title) {
        return !xvfb_.shownWindow(QLatin1Char('^') + title + QLatin1Char('$')).isEmpty();
    }
    std::optional<QRect> icon() {
        for (const QRect &r : tidewellWindows(xvfb_.display()))
            if (r.width() <= 64 && r.height() <= 64) return r;
        return std::nullopt;
    }
    bool ask(const QProcessEnvironment &env, const QString &link) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TIDEWELL_EXECUTABLE), {link});
        return p.waitForFinished(waitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void everyWindowShows() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) QSKIP("trayer is not installed");
        xvfb_.launch(QStringLiteral("trayer"),
                     {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                      QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                      QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                      QStringLiteral("true")});
        {
            QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("data/Tidewell"))));
            SceneLibrary library(home_.filePath(QStringLiteral("data/Tidewell")));
            DeskScene s;
            s.id = QUuid::createUuid();
            s.name = QStringLiteral("Home");
            QVERIFY(library.add(s));
        }
        // A first start (the setup window shows), with GLX off and no renderer named.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xvfb_.display()));
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // No StatusNotifierItem watcher: the XEmbed tray.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

        QProcess app;
        QString said;
        connect(&app, &QProcess::readyReadStandardError, this,
                [&] { said += QString::fromLocal8Bit(app.readAllStandardError()); });
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE), {});
        QVERIFY(app.waitForStarted(5000));
        const auto alive = [&] { return app.state() == QProcess::Running ? QString() : said.right(4000); };

        QVERIFY2(QTest::qWaitFor([&] { return shows(QStringLiteral("Welcome to Tidewell")); }, startMs),
                 qPrintable(alive()));

        QVERIFY2(QTest::qWaitFor([&] { return icon().has_value(); }, waitMs), "no tray icon");
        QVERIFY(xvfb_.click(icon()->center()));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QList<QRect> shown = tidewellWindows(xvfb_.display());
                         return std::any_of(shown.begin(), shown.end(),
                                            [](const QRect &r) { return r.width() == 380; });
                     },
                     waitMs),
                 qPrintable("the panel did not open " + alive()));

        QVERIFY(ask(env, QStringLiteral("tidewell://settings")));
        QVERIFY2(QTest::qWaitFor([&] { return shows(QStringLiteral("Tidewell Settings")); }, waitMs),
                 qPrintable(alive()));

        // Setup is not done, so the shortcuts are paused: resume, then switch.
        QVERIFY(ask(env, QStringLiteral("tidewell://resume")));
        MapWatch mapped(xvfb_.display());
        // Watched while the link is handed over: the switch's picture shows
        // for under a second, and the asking copy may take longer to end.
        QProcess link;
        link.setProcessEnvironment(env);
        link.start(QStringLiteral(TIDEWELL_EXECUTABLE), {QStringLiteral("tidewell://switch/Home")});
        QVERIFY2(QTest::qWaitFor([&] { return mapped.saw("Scene switch"); }, waitMs),
                 qPrintable(mapped.seen() + QStringLiteral(" mapped; the app said: ") + said.right(4000)));
        // Often ended already while the picture was watched for.
        QVERIFY(link.state() == QProcess::NotRunning || link.waitForFinished(waitMs));
        QVERIFY(link.exitStatus() == QProcess::NormalExit && link.exitCode() == 0);
        QTRY_VERIFY_WITH_TIMEOUT(said.contains(QStringLiteral("Switched to Home")), waitMs);

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        said += QString::fromLocal8Bit(app.readAllStandardError());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(said.right(4000)));
        QCOMPARE(said.count(QStringLiteral("Renderer: ")), 1);
        QVERIFY2(said.contains(QStringLiteral("Renderer: software")), qPrintable(said.right(4000)));
    }

    void cleanupTestCase() { xvfb_.stop(); }
};

QTEST_MAIN(TestWithoutOpenGL)
#include "tst_withoutopengl.moc"
