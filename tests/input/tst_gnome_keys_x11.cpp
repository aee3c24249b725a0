// The keys GNOME's window manager keeps, on a real Mutter (Xvfb, mutter
// --x11 on a private session bus): Mutter's way of holding them lets another
// program's grab succeed, so they are read from its settings and count as
// taken, and Mutter keeps them: its workspace key still switches workspaces.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "platform/linux/GnomeKeys.h"

#include <QtTest>

#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int waitMs = 30000;
using A = ShortcutAction;
constexpr qint64 ctrlAlt = 0x1800;
// evdev's key codes (Xvfb's, as every desk's today).
constexpr xcb_keycode_t leftControl = 37, leftAlt = 64, right = 114;
} // namespace

class TestGnomeKeysX11 : public QObject {
    Q_OBJECT

private slots:
    void mutterKeysAreTaken() {
        if (QStandardPaths::findExecutable(QStringLiteral("mutter")).isEmpty())
            QFAIL("mutter is not installed (scripts/setup installs it)");
        XvfbDesk xvfb;
        xvfb.useWindowManager(QStringLiteral("mutter"), {QStringLiteral("--x11"), QStringLiteral("--replace")}, true);
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(QStringLiteral("mutter does not start: ") + why));

        X11DeskRig rig;
        QVERIFY(rig.connect(xvfb.display()));
        HotKeyRegistry registry(rig.desk->hotKeys());
        Controls controls(rig.platform, registry);
        // GNOME's defaults: Control+Alt+Left and Right switch workspaces,
        // Control+Alt+Tab moves between the desk's panels.
        controls.setShortcut(Shortcut{123, ctrlAlt}, A::stash);
        controls.setShortcut(Shortcut{124, ctrlAlt}, A::cleanSpace);
        controls.setShortcut(Shortcut{48, ctrlAlt}, A::focus);
        QMap<A, int> fired;
        for (A a : allShortcutActions())
            controls.actions[a] = [&fired, a] { ++fired[a]; };
        controls.apply();

        linux_desk::GnomeKeys gnome;
        connect(&gnome, &linux_desk::GnomeKeys::read, &controls,
                [&] { rig.desk->hotKeys().setDeskKeys(gnome.accelerators()); });
        gnome.start();
        QTRY_VERIFY_WITH_TIMEOUT(controls.taken().contains(A::stash), waitMs);
        QCOMPARE(controls.taken(), (QSet<A>{A::stash, A::cleanSpace, A::focus}));
        for (A a : {A::stash, A::cleanSpace, A::focus})
            QVERIFY2(!registry.isRegistered(hotKeyId(a)), qPrintable(toRaw(a)));
        QVERIFY(registry.isRegistered(hotKeyId(A::scene1)));

        // Mutter has its key: the workspace changes, and nothing of ours fires.
        xcb_connection_t *c = xcb_connect(xvfb.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const auto currentDesktop = [&] {
            xcb_intern_atom_reply_t *atom =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 20, "_NET_CURRENT_DESKTOP"), nullptr);
            quint32 desktop = 0xffffffff;
            if (atom) {
                xcb_get_property_reply_t *p = xcb_get_property_reply(
                    c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
                if (p && xcb_get_property_value_length(p) == 4)
                    desktop = *static_cast<quint32 *>(xcb_get_property_value(p));
                free(p);
            }
            free(atom);
            return desktop;
        };
        QCOMPARE(currentDesktop(), 0u);
        for (xcb_keycode_t k : {leftControl, leftAlt, right})
            xcb_test_fake_input(c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (xcb_keycode_t k : {right, leftAlt, leftControl})
            xcb_test_fake_input(c, XCB_KEY_RELEASE, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        QTRY_COMPARE_WITH_TIMEOUT(currentDesktop(), 1u, waitMs);
        QVERIFY(fired.isEmpty());
        xcb_disconnect(c);
    }
};

QTEST_MAIN(TestGnomeKeysX11)
#include "tst_gnome_keys_x11.moc"
