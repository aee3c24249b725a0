// The tidewell executable on a private desk with a tray (trayer, XEmbed):
// its icon shows in the tray, a click on the icon (XTest, through xdotool)
// drops the panel, and a click on another window closes the panel.

#include "XvfbDesk.h"

#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

namespace {

constexpr int waitMs = 20000;

bool selectionOwned(const QByteArray &display, const QByteArray &selection) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(c)) {
        auto *atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(selection.size()), selection.constData()), nullptr);
        if (atom) {
            auto *owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_NONE;
            free(owner);
        }
        free(atom);
    }
    xcb_disconnect(c);
    return owned;
}

} // namespace

class TestPanelX11 : public QObject {
    Q_OBJECT

    XvfbDesk xvfb_;
    QTemporaryDir home_;

    QList<QRect> tidewellWindows() { return shownWindows(xvfb_.display(), "tidewell"); }
    // The tray icon is small; the panel is 380 wide.
    std::optional<QRect> icon() {
        for (const QRect &r : tidewellWindows())
            if (r.width() <= 64 && r.height() <= 64) return r;
        return std::nullopt;
    }
    std::optional<QRect> panel() {
        for (const QRect &r : tidewellWindows())
            if (r.width() == 380) return r;
        return std::nullopt;
    }
    bool click(QPoint at) {
        return xvfb_.run(QStringLiteral("xdotool"),
                         {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                          QStringLiteral("click"), QStringLiteral("1")});
    }

private slots:
    void iconOpensThePanelAndAClickElsewhereClosesIt() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) QSKIP("trayer is not installed");
        xvfb_.launch(QStringLiteral("trayer"),
                     {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                      QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                      QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                      QStringLiteral("true")});
        QVERIFY2(QTest::qWaitFor([&] { return selectionOwned(xvfb_.display(), "_NET_SYSTEM_TRAY_S0"); }, waitMs),
                 "trayer did not take the tray");
        xvfb_.xterm(QStringLiteral("other"), QStringLiteral("60x10+40+500"));

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        QVERIFY(writeSetUpSettings(home_.filePath(QStringLiteral("config"))));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // No StatusNotifierItem watcher: the XEmbed tray.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE),
                  {QStringLiteral("--display"), QString::fromLatin1(xvfb_.display())});
        QVERIFY(app.waitForStarted(5000));

        // The icon docks in the tray at the top right.
        QVERIFY2(QTest::qWaitFor([&] { return icon().has_value(); }, waitMs), "no tray icon");
        const QRect iconRect = *icon();
        QVERIFY2(iconRect.top() < 40, qPrintable(QString("icon at %1,%2").arg(iconRect.x()).arg(iconRect.y())));
        QVERIFY(!panel());

        QVERIFY(click(iconRect.center()));
        QVERIFY2(QTest::qWaitFor([&] { return panel().has_value(); }, waitMs), "the panel did not open");
        const QRect panelRect = *panel();
        // Dropped under the icon, inside the screen.
        QVERIFY(panelRect.top() >= iconRect.bottom());
        QVERIFY(QRect(0, 0, 1280, 800).contains(panelRect));

        // The panel takes the focus (the window manager names it active).
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         QByteArray name;
                         return xvfb_.run(QStringLiteral("xdotool"),
                                          {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")},
                                          &name) &&
                                name.trimmed() == "Tidewell";
                     },
                     waitMs),
                 "the panel did not take the focus");
        // A click on the xterm takes the focus: the panel closes.
        QVERIFY(click(QPoint(120, 540)));
        QVERIFY2(QTest::qWaitFor([&] { return !panel().has_value(); }, waitMs), "the panel stayed open");
        // The icon opens it again.
        QVERIFY(click(iconRect.center()));
        QVERIFY(QTest::qWaitFor([&] { return panel().has_value(); }, waitMs));

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }

    void cleanupTestCase() { xvfb_.stop(); }
};

QTEST_MAIN(TestPanelX11)
#include "tst_panel_x11.moc"
