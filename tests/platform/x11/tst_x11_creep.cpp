// A window's frame read and written back, as a Scene saves it and puts it
// back after a switch away, stays where it was to the pixel on window
// managers that report a framed client in their own ways: openbox counts the
// client's border in the position it reports, icewm leaves it out; xfwm4,
// fluxbox and metacity frame it each their own way.

#include "X11EngineRig.h"
#include "XvfbDesk.h"

#include <QCoro/QCoroTask>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

constexpr int waitMs = 20000;

// Where the client's inside is on the root, asked of the server on a
// connection of the test's own.
QPoint clientOrigin(const QByteArray &display, quint32 window) {
    QPoint at(-1, -1);
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto *t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
        if (t) at = QPoint(t->dst_x, t->dst_y);
        std::free(t);
    }
    xcb_disconnect(c);
    return at;
}

} // namespace

class TestX11Creep : public QObject {
    Q_OBJECT

private slots:
    void roundTripsLeaveTheWindowWhereItWas_data() {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("sessionBus");
        QTest::newRow("openbox") << "openbox" << QStringList{"--sm-disable"} << false;
        QTest::newRow("icewm") << "icewm" << QStringList() << false;
        // xfwm4 reads its settings from xfconf, over the session bus.
        QTest::newRow("xfwm4") << "xfwm4" << QStringList{"--compositor=off"} << true;
        QTest::newRow("fluxbox") << "fluxbox" << QStringList() << false;
        QTest::newRow("metacity") << "metacity" << QStringList() << false;
    }
    void roundTripsLeaveTheWindowWhereItWas() {
        QFETCH(QString, manager);
        QFETCH(QStringList, arguments);
        QFETCH(bool, sessionBus);
        if (QStandardPaths::findExecutable(manager).isEmpty())
            QFAIL(qPrintable(manager + QStringLiteral(" is not installed (scripts/setup installs it)")));
        XvfbDesk xvfb;
        xvfb.useWindowManager(manager, arguments, sessionBus);
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        xvfb.xterm(QStringLiteral("creep"), QStringLiteral("40x10+200+150"));
        X11EngineRig rig;
        QVERIFY(rig.start(xvfb.display()));
        const std::optional<tw::AXWindow> window = rig.waitForTitled(QStringLiteral("creep"), waitMs);
        QVERIFY(window);
        QVERIFY(window->windowID != 0);
        const auto origin = [&] { return clientOrigin(xvfb.display(), quint32(window->windowID)); };
        QVERIFY(heldStill(origin, 1000, waitMs));
        const QPoint start = origin();
        for (int round = 0; round < 10; ++round) {
            rig.engine->refresh();
            const std::optional<QRectF> saved = rig.engine->frame(*window);
            QVERIFY(saved);
            QVERIFY(QCoro::waitFor(rig.engine->setFrame(*window, saved->translated(120, 80))));
            QVERIFY(QCoro::waitFor(rig.engine->setFrame(*window, *saved)));
            // The window manager's last move may come after the write is done.
            QVERIFY(heldStill(origin, 1000, waitMs));
            const QPoint now = origin();
            QVERIFY2(now == start, qPrintable(QStringLiteral("round %1: the client's inside is at %2,%3, was at %4,%5")
                                                  .arg(round)
                                                  .arg(now.x())
                                                  .arg(now.y())
                                                  .arg(start.x())
                                                  .arg(start.y())));
        }
        rig.stop();
        xvfb.stop();
    }
};

QTEST_MAIN(TestX11Creep)
#include "tst_x11_creep.moc"
