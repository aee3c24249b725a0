// The tidewell executable on a private desk with a tray (trayer, XEmbed):
// its icon shows in the tray, a click on the icon (XTest, through xdotool)
// drops the panel, and a click on another window closes the panel.

#include "SceneFiles.h"
#include "XvfbDesk.h"
#include "model/SceneStore.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;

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

// Sets the tray's _NET_SYSTEM_TRAY_COLORS: the normal colour, then error,
// warning and success, 16 bits a channel.
bool sayTrayColour(const QByteArray &display, const QColor &normal) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    bool done = false;
    if (!xcb_connection_has_error(c)) {
        const auto atom = [c](const char *name) {
            auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : XCB_NONE;
            free(r);
            return a;
        };
        auto *owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom("_NET_SYSTEM_TRAY_S0")), nullptr);
        if (owner && owner->owner != XCB_NONE) {
            const quint32 r = quint32(normal.red()) * 257, g = quint32(normal.green()) * 257,
                          b = quint32(normal.blue()) * 257;
            const quint32 values[12] = {r, g, b, 0xFFFF, 0, 0, 0xFFFF, 0xA000, 0, 0, 0xC000, 0};
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, owner->owner, atom("_NET_SYSTEM_TRAY_COLORS"),
                                XCB_ATOM_CARDINAL, 32, 12, values);
            // Read back before hanging up: the server drops a client that hangs
            // up with its last requests still unread, and the write with it.
            auto *back = xcb_get_property_reply(
                c, xcb_get_property(c, 0, owner->owner, atom("_NET_SYSTEM_TRAY_COLORS"), XCB_ATOM_CARDINAL, 0, 12),
                nullptr);
            done = back && xcb_get_property_value_length(back) == int(sizeof values);
            free(back);
        }
        free(owner);
    }
    xcb_disconnect(c);
    return done;
}

// The screen's pixels in a rectangle of the root window.
// The names of a window's _NET_WM_STATE atoms, as a taskbar reads them.
QStringList netWmStates(const QByteArray &display, quint32 window) {
    QStringList names;
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (!xcb_connection_has_error(c)) {
        auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 13, "_NET_WM_STATE"), nullptr);
        if (r) {
            auto *p = xcb_get_property_reply(c, xcb_get_property(c, 0, window, r->atom, XCB_ATOM_ATOM, 0, 64), nullptr);
            if (p && p->format == 32) {
                const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(p));
                for (int i = 0; i < xcb_get_property_value_length(p) / 4; ++i) {
                    auto *n = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
                    if (n) names << QString::fromLatin1(xcb_get_atom_name_name(n), xcb_get_atom_name_name_length(n));
                    std::free(n);
                }
            }
            std::free(p);
        }
        std::free(r);
    }
    xcb_disconnect(c);
    return names;
}

// Starts tidewell on the display, set up, with no session bus: its icon
// goes to the XEmbed tray the test started.
bool startBesideTheTray(QProcess &app, const QString &home, const QByteArray &display) {
    QProcessEnvironment env = tidewellEnvironment(home, display);
    if (env.isEmpty()) return false;
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(TIDEWELL_EXECUTABLE), {QStringLiteral("--display"), QString::fromLatin1(display)});
    return app.waitForStarted(5000);
}

// The desk's work area, as the window manager names it on the root.
QRect workArea(XvfbDesk &desk) {
    QByteArray out;
    if (!desk.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}, &out)) return {};
    const QList<QByteArray> n = out.mid(out.indexOf('=') + 1).split(',');
    return n.size() < 4
               ? QRect()
               : QRect(n[0].trimmed().toInt(), n[1].trimmed().toInt(), n[2].trimmed().toInt(), n[3].trimmed().toInt());
}

double luminance(const QColor &c) {
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
        QProcessEnvironment env = tidewellEnvironment(home_.path(), xvfb_.display());
        QVERIFY(!env.isEmpty());
        // No StatusNotifierItem watcher: the XEmbed tray.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(TIDEWELL_EXECUTABLE),
                  {QStringLiteral("--display"), QString::fromLatin1(xvfb_.display())});
        QVERIFY(app.waitForStarted(5000));

        // The icon docks in the tray at the top right.
        QVERIFY2(QTest::qWaitFor([&] { return icon().has_value(); }, startMs), "no tray icon");
        // The tray places its window and the icon in it in its own time.
        QVERIFY(heldStill([&] { return icon(); }, 1000, waitMs));
        const QRect iconRect = *icon();
        QVERIFY2(iconRect.top() < 40, qPrintable(QString("icon at %1,%2").arg(iconRect.x()).arg(iconRect.y())));
        QVERIFY(!panel());

        QVERIFY(xvfb_.click(iconRect.center()));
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
        // A popup, never a taskbar or pager entry.
        const auto offTaskbar = [&] {
            QByteArray id;
            if (!xvfb_.run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, &id)) return false;
            const QStringList states = netWmStates(xvfb_.display(), id.trimmed().toUInt());
            return states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")) &&
                   states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"));
        };
        QVERIFY2(offTaskbar(), "the panel is a taskbar entry");
        // A click on the xterm takes the focus: the panel closes.
        QVERIFY(xvfb_.click(QPoint(120, 540)));
        QVERIFY2(QTest::qWaitFor([&] { return !panel().has_value(); }, waitMs), "the panel stayed open");
        // The icon opens it again.
        QVERIFY(xvfb_.click(iconRect.center()));
        QVERIFY(QTest::qWaitFor([&] { return panel().has_value(); }, waitMs));
        // Shown again, after the window manager dropped its states.
        QVERIFY2(QTest::qWaitFor(offTaskbar, waitMs), "the panel, opened again, is a taskbar entry");
        // Closed and opened again at a hand's pace: on a fast build the click
        // on the icon comes within the desk's double-click time of the last.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(xvfb_.click(QPoint(120, 540)));
            QVERIFY2(QTest::qWaitFor([&] { return !panel().has_value(); }, waitMs), "the panel stayed open");
            QVERIFY(xvfb_.click(iconRect.center()));
            QVERIFY2(QTest::qWaitFor(offTaskbar, waitMs), "the icon did not open the panel again");
        }
        // Mended: a double click is one click, and leaves the panel open.
        QVERIFY(xvfb_.click(QPoint(120, 540)));
        QVERIFY(QTest::qWaitFor([&] { return !panel().has_value(); }, waitMs));
        QVERIFY(xvfb_.run(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(iconRect.center().x()),
                           QString::number(iconRect.center().y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                           QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
        QVERIFY2(QTest::qWaitFor([&] { return panel().has_value(); }, waitMs), "the double click opened nothing");
        QTest::qWait(1000);
        QVERIFY2(panel().has_value(), "the double click closed the panel again");

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }

    // Mended: on a small screen with nine Scenes, the panel drops attached to
    // the icon of a top or a bottom tray, placed again once its page has its
    // height, inside the work area the tray leaves, and never over the icon.
    void panelAttachedToTheIcon_data() {
        QTest::addColumn<QString>("edge");
        QTest::newRow("top tray") << QStringLiteral("top");
        QTest::newRow("bottom tray") << QStringLiteral("bottom");
    }
    void panelAttachedToTheIcon() {
        QFETCH(QString, edge);
        XvfbDesk desk;
        QTemporaryDir home;
        QString why;
        if (!desk.start(&why, QStringLiteral("1024x600x24"))) QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) QSKIP("trayer is not installed");
        desk.launch(QStringLiteral("trayer"),
                    {QStringLiteral("--edge"), edge, QStringLiteral("--align"), QStringLiteral("right"),
                     QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),
                     QStringLiteral("24"), QStringLiteral("--SetDockType"), QStringLiteral("true"),
                     QStringLiteral("--SetPartialStrut"), QStringLiteral("true")});
        QVERIFY2(QTest::qWaitFor([&] { return selectionOwned(desk.display(), "_NET_SYSTEM_TRAY_S0"); }, waitMs),
                 "trayer did not take the tray");
        QRect area;
        QVERIFY2(QTest::qWaitFor([&] { return (area = workArea(desk)).height() == 600 - 24; }, waitMs),
                 qPrintable(QStringLiteral("the tray keeps no room of its own: work area %1,%2 %3x%4")
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        QList<tw::DeskScene> scenes;
        for (int i = 1; i <= 9; ++i)
            scenes << tw::test::namedScene(QStringLiteral("Scene %1").arg(i));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data/Tidewell"))));
        tw::test::writeFile(home.filePath(QStringLiteral("data/Tidewell/scenes.json")), tw::SceneStore::encode(scenes));
        QProcess app;
        QVERIFY(startBesideTheTray(app, home.path(), desk.display()));
        const auto windows = [&] { return shownWindows(desk.display(), "tidewell"); };
        std::optional<QRect> icon;
        const auto readIcon = [&] {
            icon.reset();
            for (const QRect &r : windows())
                if (r.width() <= 64 && r.height() <= 64) icon = r;
            return icon;
        };
        QVERIFY2(QTest::qWaitFor([&] { return readIcon().has_value(); }, startMs), "no tray icon");
        // A tray at the bottom is moved there after it shows: the icon with it.
        QVERIFY(heldStill(readIcon, 1000, waitMs));
        QVERIFY(readIcon());
        QVERIFY(desk.click(icon->center()));
        std::optional<QRect> panel;
        const auto read = [&] {
            panel.reset();
            for (const QRect &r : windows())
                if (r.width() == 380) panel = r;
            return panel;
        };
        QVERIFY2(QTest::qWaitFor([&] { return read().has_value(); }, waitMs), "the panel did not open");
        // Attached to the icon, beside it and inside the work area, once its
        // page is laid out and it has come to rest.
        const auto attached = [&](const char *page) {
            QVERIFY(heldStill(read, 1000, waitMs));
            QVERIFY(panel);
            const QString where = QStringLiteral("%1: panel %2,%3 %4x%5, icon %6,%7 %8x%9, work area %10,%11 %12x%13")
                                      .arg(QLatin1String(page))
                                      .arg(panel->x())
                                      .arg(panel->y())
                                      .arg(panel->width())
                                      .arg(panel->height())
                                      .arg(icon->x())
                                      .arg(icon->y())
                                      .arg(icon->width())
                                      .arg(icon->height())
                                      .arg(area.x())
                                      .arg(area.y())
                                      .arg(area.width())
                                      .arg(area.height());
            QVERIFY2(!panel->intersects(*icon), qPrintable(where));
            const int gap = edge == "top" ? panel->top() - icon->bottom() : icon->top() - panel->bottom();
            QVERIFY2(gap >= 1 && gap <= 8, qPrintable(where));
            QVERIFY2(area.contains(*panel), qPrintable(where));
        };
        attached("home");
        if (QTest::currentTestFailed()) return;
        // The Scenes card opens the page of nine Scenes, taller than the home
        // grid: the panel is placed again.
        const QRect homePanel = *panel;
        QVERIFY(desk.click(homePanel.topLeft() + QPoint(homePanel.width() / 4, homePanel.height() / 3)));
        QVERIFY2(QTest::qWaitFor([&] { return read() && panel->height() != homePanel.height(); }, waitMs),
                 "the Scenes page did not open");
        attached("Scenes");
        if (QTest::currentTestFailed()) return;

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        desk.stop();
    }

    void cleanupTestCase() { xvfb_.stop(); }

    // Mended: the mark follows the colour the tray names (its
    // _NET_SYSTEM_TRAY_COLORS hint), so it reads on a dark tray as on a light
    // one; a tray that names none (tint2's stock dark panel) is read behind the icon.
    void trayIconReadable_data() {
        QTest::addColumn<QString>("tint");
        QTest::addColumn<QColor>("said");
        QTest::newRow("dark tray") << QStringLiteral("0x202020") << QColor(0xEE, 0xEE, 0xEE);
        QTest::newRow("light tray") << QStringLiteral("0xE8E8E8") << QColor(0x10, 0x10, 0x10);
        QTest::newRow("dark tray, nothing said") << QStringLiteral("0x202020") << QColor();
        QTest::newRow("light tray, nothing said") << QStringLiteral("0xE8E8E8") << QColor();
    }
    void trayIconReadable() {
        QFETCH(QString, tint);
        QFETCH(QColor, said);
        XvfbDesk desk;
        QTemporaryDir home;
        QString why;
        if (!desk.start(&why)) QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) QSKIP("trayer is not installed");
        desk.launch(QStringLiteral("trayer"),
                    {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                     QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                     QStringLiteral("--height"), QStringLiteral("32"), QStringLiteral("--transparent"),
                     QStringLiteral("true"), QStringLiteral("--alpha"), QStringLiteral("0"), QStringLiteral("--tint"),
                     tint});
        QVERIFY2(QTest::qWaitFor([&] { return selectionOwned(desk.display(), "_NET_SYSTEM_TRAY_S0"); }, waitMs),
                 "trayer did not take the tray");

        QProcess app;
        QVERIFY(startBesideTheTray(app, home.path(), desk.display()));
        std::optional<QRect> icon;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const QRect &r : shownWindows(desk.display(), "tidewell"))
                             if (r.width() <= 64 && r.height() <= 64) icon = r;
                         return icon.has_value();
                     },
                     startMs),
                 "no tray icon");
        // What a tray that names its colours says (trayer itself says nothing),
        // said once the icon is in: trays set or change it whenever they like.
        if (said.isValid()) QVERIFY(sayTrayColour(desk.display(), said));

        // The tray's colour at the icon's corner against the mark's most distant pixel.
        QImage shot;
        double best = 1;
        const auto readable = [&] {
            // Where the icon is now: the tray may lay its icons out again.
            for (const QRect &r : shownWindows(desk.display(), "tidewell"))
                if (r.width() <= 64 && r.height() <= 64) icon = r;
            shot = desk.screenshot(*icon);
            if (shot.isNull()) return false;
            const QColor back = shot.pixelColor(0, 0);
            best = 1;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    best = std::max(best, contrast(back, shot.pixelColor(x, y)));
            return best >= 3;
        };
        const bool read = QTest::qWaitFor(readable, waitMs);
        shot.save(
            QStringLiteral("%1/tray-%2.png").arg(QDir::tempPath(), QString(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY2(read, qPrintable(QStringLiteral("contrast %1 on %2")
                                      .arg(best)
                                      .arg(shot.isNull() ? QStringLiteral("nothing") : shot.pixelColor(0, 0).name())));

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        desk.stop();
    }
};

QTEST_MAIN(TestPanelX11)
#include "tst_panel_x11.moc"
