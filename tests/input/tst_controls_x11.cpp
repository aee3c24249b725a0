// The shortcut controller on a real desk: Xvfb with openbox. It registers the
// default keys, a default key pressed through XTest runs its action once, and
// a key another X client grabbed first shows as taken.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"

#include <QtTest>

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
constexpr quint32 controlL = 0xffe3, altL = 0xffe9;
using A = ShortcutAction;
} // namespace

class TestControlsX11 : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    X11DeskRig rig_;
    std::unique_ptr<HotKeyRegistry> registry_;
    std::unique_ptr<Controls> controls_;
    QMap<A, int> fired_;
    xcb_connection_t *other_ = nullptr;

    xcb_keycode_t keycode(xcb_connection_t *c, quint32 keysym) {
        xcb_key_symbols_t *syms = xcb_key_symbols_alloc(c);
        xcb_keycode_t *k = xcb_key_symbols_get_keycode(syms, keysym);
        const xcb_keycode_t code = k ? k[0] : 0;
        free(k);
        xcb_key_symbols_free(syms);
        return code;
    }
    void pressKeys(const QList<quint32> &keysyms) {
        xcb_connection_t *c = rig_.desk->connection().xcb();
        QList<xcb_keycode_t> codes;
        for (quint32 sym : keysyms)
            codes.append(keycode(c, sym));
        for (xcb_keycode_t k : codes)
            xcb_test_fake_input(c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        rig_.desk->connection().flush();
    }

private slots:
    void initTestCase() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        QVERIFY(rig_.connect(xvfb_.display()));

        // Another client holds Control+Option+Z (undo's default) first.
        other_ = xcb_connect(xvfb_.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(other_));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other_)).data->root;
        const xcb_keycode_t z = keycode(other_, 'z');
        QVERIFY(z);
        QVERIFY(!xcb_request_check(other_, xcb_grab_key_checked(other_, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                                                z, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));

        registry_ = std::make_unique<HotKeyRegistry>(rig_.desk->hotKeys());
        controls_ = std::make_unique<Controls>(rig_.platform, *registry_);
        for (A a : allShortcutActions())
            controls_->actions[a] = [this, a] { ++fired_[a]; };
        controls_->apply();
    }

    void cleanupTestCase() {
        controls_.reset();
        registry_.reset();
        if (other_) xcb_disconnect(other_);
        rig_.desk.reset();
        xvfb_.stop();
    }

    void grabbedElsewhereIsTaken() {
        QVERIFY(controls_->taken().contains(A::undo));
        QVERIFY(!registry_->isRegistered(hotKeyId(A::undo)));
        // The window manager may hold some keys of its own; the digits and
        // the cheat sheet are free.
        for (A a : {A::scene1, A::scene9, A::stripWidth, A::stripFull, A::cheatSheet}) {
            QVERIFY2(!controls_->taken().contains(a), qPrintable(toRaw(a)));
            QVERIFY2(registry_->isRegistered(hotKeyId(a)), qPrintable(toRaw(a)));
        }
        // Nothing without a default key is registered.
        QVERIFY(!registry_->isRegistered(hotKeyId(A::stash)));
    }

    void defaultKeyRunsItsActionOnce() {
        pressKeys({controlL, altL, '1'});
        QTRY_COMPARE_WITH_TIMEOUT(fired_.value(A::scene1), 1, waitMs);
        QCOMPARE(controls_->lastFired(), A::scene1);
        // On purpose: a key event the server repeated or delivered twice
        // would show within this time.
        QTest::qWait(300);
        QCOMPARE(fired_, (QMap<A, int>{{A::scene1, 1}}));
    }

    void freedKeyIsTakenNoMoreAfterApply() {
        xcb_disconnect(other_);
        other_ = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((controls_->apply(), !controls_->taken().contains(A::undo)), waitMs);
        pressKeys({controlL, altL, 'z'});
        QTRY_COMPARE_WITH_TIMEOUT(fired_.value(A::undo), 1, waitMs);
    }

    void pausedReleasesTheKeys() {
        controls_->setPaused(true);
        for (A a : allShortcutActions())
            QVERIFY2(!registry_->isRegistered(hotKeyId(a)), qPrintable(toRaw(a)));
        controls_->setPaused(false);
        QVERIFY(registry_->isRegistered(hotKeyId(A::scene1)));
    }
};

QTEST_MAIN(TestControlsX11)
#include "tst_controls_x11.moc"
