// The shortcuts on real keyboard layouts: Xvfb with a window manager, the
// layout set with setxkbmap after the manager is up, keys pressed through
// XTest by where they sit. A key is the key at its place on every layout,
// named as the layout prints it, fires its own action only, and a key the
// keyboard lacks is said to be missing rather than taken.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"

#include <QtTest>

#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
using A = ShortcutAction;
// The keys by place, as X numbers them with evdev's key codes (Xvfb's, as
// every desk's today): left Control, left Alt, left of 1, 7, the key left of
// the right Shift, the first letter of the bottom row.
constexpr xcb_keycode_t leftControl = 37, leftAlt = 64, leftOf1 = 49, seven = 16, rightOfBottomRow = 61,
                        bottomRowFirst = 52;

struct Layout {
    const char *name;
    QString switcher, cheatSheet, undo;
};
} // namespace

class TestKeyboardLayoutsX11 : public QObject {
    Q_OBJECT

    void press(xcb_connection_t *c, xcb_keycode_t key) {
        for (xcb_keycode_t k : {leftControl, leftAlt, key})
            xcb_test_fake_input(c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (xcb_keycode_t k : {key, leftAlt, leftControl})
            xcb_test_fake_input(c, XCB_KEY_RELEASE, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    }

private slots:
    void keysByPlace_data() {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("openbox") << "openbox" << QStringList{"--sm-disable"};
        QTest::newRow("metacity") << "metacity" << QStringList();
    }
    void keysByPlace() {
        QFETCH(QString, manager);
        QFETCH(QStringList, arguments);
        if (QStandardPaths::findExecutable(manager).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
            QFAIL(qPrintable(manager + QStringLiteral(" or setxkbmap is not installed (scripts/setup installs them)")));
        XvfbDesk xvfb;
        xvfb.useWindowManager(manager, arguments);
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        X11DeskRig rig;
        QVERIFY(rig.connect(xvfb.display()));
        HotKeyRegistry registry(rig.desk->hotKeys());
        Controls controls(rig.platform, registry);
        QMap<A, int> fired;
        for (A a : allShortcutActions())
            controls.actions[a] = [&fired, a] { ++fired[a]; };
        controls.apply();

        xcb_connection_t *keyboard = xcb_connect(xvfb.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(keyboard));
        const auto named = [&controls](A action) { return label(*controls.shortcuts().shortcut(action)); };

        const QList<Layout> layouts = {
            {"de", QStringLiteral("Ctrl+Alt+^"), QStringLiteral("Ctrl+Alt+-"), QStringLiteral("Ctrl+Alt+Y")},
            {"fr", QStringLiteral("Ctrl+Alt+²"), QStringLiteral("Ctrl+Alt+!"), QStringLiteral("Ctrl+Alt+W")},
            {"es", QStringLiteral("Ctrl+Alt+º"), QStringLiteral("Ctrl+Alt+-"), QStringLiteral("Ctrl+Alt+Z")},
            {"us", QStringLiteral("Ctrl+Alt+`"), QStringLiteral("Ctrl+Alt+/"), QStringLiteral("Ctrl+Alt+Z")},
        };
        for (const Layout &layout : layouts) {
            const QByteArray row = QByteArray("layout ") + layout.name;
            QVERIFY2(
                xvfb.run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QString::fromLatin1(layout.name)}),
                row);
            // Named as the layout prints them, once the desk has read it.
            QTRY_COMPARE_WITH_TIMEOUT(named(A::switcher), layout.switcher, waitMs);
            QCOMPARE(named(A::cheatSheet), layout.cheatSheet);
            QCOMPARE(named(A::undo), layout.undo);
            QCOMPARE(named(A::scene7), QStringLiteral("Ctrl+Alt+7"));
            for (A a : {A::switcher, A::scene7, A::cheatSheet, A::undo}) {
                QVERIFY2(!controls.taken().contains(a) && !controls.missing().contains(a),
                         row + ' ' + toRaw(a).toUtf8());
                QVERIFY2(registry.isRegistered(hotKeyId(a)), row + ' ' + toRaw(a).toUtf8());
            }

            // Each key fires its own action, once: in turn, so the last
            // one's firing shows that any other would have come by then.
            fired.clear();
            press(keyboard, leftOf1);
            QTRY_COMPARE_WITH_TIMEOUT(fired.value(A::switcher), 1, waitMs);
            press(keyboard, seven);
            QTRY_COMPARE_WITH_TIMEOUT(fired.value(A::scene7), 1, waitMs);
            press(keyboard, rightOfBottomRow);
            QTRY_COMPARE_WITH_TIMEOUT(fired.value(A::cheatSheet), 1, waitMs);
            press(keyboard, bottomRowFirst);
            QTRY_COMPARE_WITH_TIMEOUT(fired.value(A::undo), 1, waitMs);
            QCOMPARE(fired, (QMap<A, int>{{A::switcher, 1}, {A::scene7, 1}, {A::cheatSheet, 1}, {A::undo, 1}}));
        }

        // A keyboard without the key left of 1: its key is missing, not taken.
        QVERIFY(xvfb.run(QStringLiteral("xmodmap"), {QStringLiteral("-e"), QStringLiteral("keycode 49 =")}));
        QTRY_VERIFY_WITH_TIMEOUT(controls.missing().contains(A::switcher), waitMs);
        QVERIFY(!controls.taken().contains(A::switcher));
        QVERIFY(!registry.isRegistered(hotKeyId(A::switcher)));
        QVERIFY(controls.missing() == QSet<A>{A::switcher});
        // And back: held again when the layout gives the key back.
        QVERIFY(xvfb.run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("de")}));
        QTRY_VERIFY_WITH_TIMEOUT(controls.missing().isEmpty() && registry.isRegistered(hotKeyId(A::switcher)), waitMs);
        QCOMPARE(named(A::switcher), QStringLiteral("Ctrl+Alt+^"));
        xcb_disconnect(keyboard);
    }
};

QTEST_MAIN(TestKeyboardLayoutsX11)
#include "tst_keyboard_layouts_x11.moc"
