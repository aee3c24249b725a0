// Every default key pressed hundreds of times on a real desk (Xvfb with
// openbox, the presses sent through XTest from a thread of their own, as a
// keyboard would, as fast as the server takes them): each press acts once,
// right after start, while a panel action applies the keys again, while the
// monitors change and while a client churns its properties.

#include "PropertyChurn.h"
#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "input/ShortcutModel.h"

#include <QtTest>

#include <atomic>
#include <thread>

#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int presses = 200;
constexpr int waitMs = 120000;
using A = ShortcutAction;
// evdev's key codes of the modifiers (Xvfb's, as every desk's today).
constexpr xcb_keycode_t leftShift = 50, leftControl = 37, leftAlt = 64;

struct Key {
    A action;
    xcb_keycode_t keycode = 0;
    bool shift = false;
};

// Presses each key `presses` times in a row, on a connection of its own.
void pressAll(const QByteArray &display, const QList<Key> &keys, std::atomic<bool> *done) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    const auto fake = [c](quint8 type, xcb_keycode_t k) {
        xcb_test_fake_input(c, type, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    };
    for (const Key &key : keys) {
        for (int i = 0; i < presses; ++i) {
            fake(XCB_KEY_PRESS, leftControl);
            fake(XCB_KEY_PRESS, leftAlt);
            if (key.shift) fake(XCB_KEY_PRESS, leftShift);
            fake(XCB_KEY_PRESS, key.keycode);
            fake(XCB_KEY_RELEASE, key.keycode);
            if (key.shift) fake(XCB_KEY_RELEASE, leftShift);
            fake(XCB_KEY_RELEASE, leftAlt);
            fake(XCB_KEY_RELEASE, leftControl);
            xcb_flush(c);
        }
    }
    // Every request taken in by the server before saying so.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    *done = true;
}
} // namespace

class TestHotKeyStressX11 : public QObject {
    Q_OBJECT

private slots:
    void everyPressActs_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("right after start") << "start";
        QTest::newRow("a panel action applies the keys again") << "panel";
        QTest::newRow("monitors change") << "monitors";
        QTest::newRow("a client churns its properties") << "churn";
    }
    void everyPressActs() {
        QFETCH(QString, meanwhile);
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(why));
        if (meanwhile == "monitors") QVERIFY(xvfb.setLeftMonitor());

        // The churning client first, so that the desk follows it from the start.
        std::atomic<bool> stop = false, churned = false;
        std::thread churner;
        if (meanwhile == "churn") {
            xcb_connection_t *c = xcb_connect(xvfb.display().constData(), nullptr);
            QVERIFY(!xcb_connection_has_error(c));
            const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            const xcb_window_t w = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 60, 60, 200, 120, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            xcb_map_window(c, w);
            xcb_flush(c);
            churner = std::thread([c, w, &stop, &churned] {
                while (!stop)
                    test::churnProperties(c, w, 100);
                xcb_disconnect(c);
                churned = true;
            });
        }
        const auto stopChurn = qScopeGuard([&] {
            stop = true;
            if (churner.joinable()) churner.join();
        });

        X11DeskRig rig;
        QVERIFY(rig.connect(xvfb.display()));
        HotKeyRegistry registry(rig.desk->hotKeys());
        Controls controls(rig.platform, registry);
        QMap<A, int> fired;
        for (A a : allShortcutActions())
            controls.actions[a] = [&fired, a] { ++fired[a]; };
        controls.apply();

        QList<Key> keys;
        QMap<A, int> expected;
        for (A a : allShortcutActions()) {
            if (!boundByDefault(a)) continue;
            const Shortcut s = defaultShortcut(a);
            QVERIFY2(registry.isRegistered(hotKeyId(a)), qPrintable(toRaw(a)));
            keys.append({a, rig.desk->hotKeys().keycodeAt(quint32(s.keyCode)), bool(s.modifiers & carbon::shiftKey)});
            QVERIFY(keys.last().keycode);
            expected[a] = presses;
        }

        // At once after start: the keys are held when apply() returns.
        std::atomic<bool> pressed = false;
        std::thread presser(pressAll, xvfb.display(), keys, &pressed);
        const auto joinPresser = qScopeGuard([&] { presser.join(); });
        bool monitorOn = true;
        int rounds = 0;
        const bool allActed = QTest::qWaitFor(
            [&] {
                if (!pressed) {
                    ++rounds;
                    if (meanwhile == "panel") {
                        // What the panel's and the desk's own doings ask of
                        // the keys, over and over while the presses come: the
                        // same keys applied again (a wake, an unpause), and
                        // another action given a key and none.
                        for (int i = 0; i < 20 && !pressed; ++i) {
                            controls.setPaused(false);
                            controls.setShortcut(i % 2 ? std::optional(Shortcut{14, 0x1800}) : std::nullopt, A::stash);
                        }
                    } else if (meanwhile == "monitors") {
                        monitorOn = !monitorOn;
                        if (!(monitorOn ? xvfb.setRightMonitor() : xvfb.removeRightMonitor())) return true;
                    }
                }
                return pressed && fired == expected;
            },
            waitMs);
        QVERIFY2(allActed, qPrintable(QStringLiteral("%1 rounds; acted: %2").arg(rounds).arg([&] {
                     QStringList out;
                     for (auto it = fired.cbegin(); it != fired.cend(); ++it)
                         out << QStringLiteral("%1 %2").arg(toRaw(it.key())).arg(it.value());
                     return out.join(QStringLiteral(", "));
                 }())));
    }
};

QTEST_MAIN(TestHotKeyStressX11)
#include "tst_hotkey_stress_x11.moc"
