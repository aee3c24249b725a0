// The tidewell executable registers the shortcut keys at start: once it holds
// Control+Option+1, pressing it through XTest writes the fired action to the
// diagnostics log.

#include "XvfbDesk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

namespace {
constexpr int waitMs = 20000;
constexpr quint32 controlL = 0xffe3, altL = 0xffe9;
} // namespace

class TestAppKeysX11 : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    QTemporaryDir home_;
    xcb_connection_t *c_ = nullptr;
    xcb_window_t root_ = XCB_NONE;

    xcb_keycode_t keycode(quint32 keysym) {
        xcb_key_symbols_t *syms = xcb_key_symbols_alloc(c_);
        xcb_keycode_t *k = xcb_key_symbols_get_keycode(syms, keysym);
        const xcb_keycode_t code = k ? k[0] : 0;
        free(k);
        xcb_key_symbols_free(syms);
        return code;
    }
    // True while another client holds Control+Alt+1 on the root.
    bool heldElsewhere() {
        const quint16 mods = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        const xcb_keycode_t one = keycode('1');
        xcb_generic_error_t *e = xcb_request_check(
            c_, xcb_grab_key_checked(c_, 1, root_, mods, one, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (!e) {
            xcb_ungrab_key(c_, one, root_, mods);
            xcb_flush(c_);
            return false;
        }
        free(e);
        return true;
    }
    QString log() {
        QFile f(home_.filePath(QStringLiteral("data/Tidewell/diagnostics.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void keyFiredIsLogged() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        c_ = xcb_connect(xvfb_.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(c_));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE),
                  {QStringLiteral("--display"), QString::fromLatin1(xvfb_.display())});
        QVERIFY(app.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(heldElsewhere(), waitMs);

        const xcb_keycode_t codes[] = {keycode(controlL), keycode(altL), keycode('1')};
        for (xcb_keycode_t k : codes)
            xcb_test_fake_input(c_, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (int i = 2; i >= 0; --i)
            xcb_test_fake_input(c_, XCB_KEY_RELEASE, codes[i], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("Shortcut pressed: scene1")), waitMs);

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitCode(), 0);
    }

    void cleanupTestCase() {
        if (c_) xcb_disconnect(c_);
        xvfb_.stop();
    }
};

QTEST_MAIN(TestAppKeysX11)
#include "tst_app_keys_x11.moc"
