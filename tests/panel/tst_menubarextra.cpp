// The menu-bar extra on the simulated desk: the icon's picture and label, the
// panel dropped from a click and closed when another application takes the
// focus, and where the panel drops.

#include "../ui/design/PopupChecks.h"
#include "PanelFixture.h"
#include "panel/MenuBarExtra.h"
#include "platform/sim/SamplePicture.h"
#include "platform/sim/SimTray.h"
#include "ui/design/DesignContext.h"

#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>

using namespace tw;
using namespace tw::test;

class TestMenuBarExtra : public QObject {
    Q_OBJECT

private slots:
    void iconFollowsPauseAndTheScene() {
        PanelFixture f;
        sim::SimTray tray;
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        QVERIFY(tray.visible);
        QCOMPARE(tray.label, QString("Tidewell"));
        const QImage full = tray.icon;
        f.controls->setPaused(true);
        QVERIFY(tray.icon != full); // the flat mark
        f.controls->setPaused(false);
        QCOMPARE(tray.icon, full);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        const DeskScene s = f.scene("Work", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        f.makeCurrent(s);
        QCOMPARE(tray.label, QString("Work"));
        f.library.remove(s.id);
        QCOMPARE(tray.label, QString("Tidewell"));
    }

    void clickOpensAndAnotherApplicationCloses() {
        PanelFixture f;
        const Pid mail = f.app("org.ex.Mail", {{50, 60, 400, 300}}, true);
        const Pid term = f.app("org.ex.Term", {{500, 60, 400, 300}});
        f.settle();
        sim::SimTray tray;
        tray.geometry = QRect(1000, 0, 24, 24);
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        tray.click();
        QVERIFY(extra.isOpen());
        // The app the user was in is the one the auto-tile page offers.
        QCOMPARE(f.panel->dontTile().toMap().value("bundleID").toString(), QString("org.ex.Mail"));
        QCOMPARE(f.panel->opening(), 1);
        f.desk.activateApp(term);
        f.settle();
        QVERIFY(!extra.isOpen());
        // Again, and a second click on the icon (a moment later: not a
        // double click) closes it.
        tray.click();
        QVERIFY(extra.isOpen());
        f.settle();
        tray.click();
        QVERIFY(!extra.isOpen());
        // A Scene row closes the panel before it switches.
        f.settle();
        tray.click();
        f.panel->closePanel();
        QVERIFY(!extra.isOpen());
        Q_UNUSED(mail);
    }

    // A double click is one click, whether it finds the panel open or
    // closed; two clicks further apart are two. A click elsewhere between two
    // quick clicks on the icon closes the panel, and the second opens it again.
    void doubleClickCountsOnce_data() {
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("openAfter");
        QTest::newRow("double click, closed") << false << false << 100 << true;
        QTest::newRow("double click, open") << true << false << 100 << false;
        QTest::newRow("two clicks") << false << false << 1000 << false;
        QTest::newRow("quick, a click elsewhere between") << false << true << 100 << true;
    }
    void doubleClickCountsOnce() {
        QFETCH(bool, openBefore);
        QFETCH(bool, elsewhere);
        QFETCH(int, gapMs);
        QFETCH(bool, openAfter);
        PanelFixture f;
        const Pid term = f.app("org.ex.Term", {{500, 60, 400, 300}});
        f.settle();
        sim::SimTray tray;
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        if (openBefore) extra.open();
        tray.click();
        if (elsewhere) {
            f.desk.activateApp(term);
            f.settle(Millis(10));
            QVERIFY(!extra.isOpen());
        }
        f.settle(Millis(gapMs));
        tray.click();
        QCOMPARE(extra.isOpen(), openAfter);
        extra.close();
    }

    // Mended: while the panel is closed an engine change recomputes nothing;
    // opening brings every value up to date, and while open each change shows.
    void closedPanelCatchesUpWhenItOpens() {
        PanelFixture f;
        sim::SimTray tray;
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        auto *v = qobject_cast<QQmlPropertyMap *>(f.panel->view());
        QVERIFY(v);
        const auto noPeekShown = [&] { return v->value("focusRows").toList().value(2).toMap().value("on").toBool(); };
        f.dimmer.setIsOn(true);
        QVERIFY(!noPeekShown());
        tray.click();
        QVERIFY(extra.isOpen());
        QVERIFY(noPeekShown());
        f.dimmer.setIsOn(false);
        QVERIFY(!noPeekShown());
        extra.close();
    }

    void placement_data() {
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QRect none;
        const QSize usual(380, 500);
        const QRect wide(0, 0, 1280, 800), small(0, 0, 1024, 600);
        QTest::newRow("under the icon, centred")
            << QRect(600, 0, 24, 24) << QPoint() << usual << wide << QRect(421, 28, 380, 500);
        QTest::newRow("kept on the screen at the right")
            << QRect(1250, 0, 24, 24) << QPoint() << usual << wide << QRect(900, 28, 380, 500);
        QTest::newRow("a tray at the bottom drops upwards")
            << QRect(600, 776, 24, 24) << QPoint() << usual << wide << QRect(421, 271, 380, 500);
        QTest::newRow("no icon: under the pointer")
            << none << QPoint(300, 100) << usual << wide << QRect(110, 108, 380, 500);
        // Mended: taller than the room, it is cut to the room, never over the icon.
        QTest::newRow("too tall over a bottom tray")
            << QRect(1000, 576, 24, 24) << QPoint() << QSize(380, 640) << small << QRect(644, 0, 380, 571);
        QTest::newRow("too tall under a top tray")
            << QRect(1000, 0, 24, 24) << QPoint() << QSize(380, 640) << small << QRect(644, 28, 380, 572);
    }
    void placement() {
        QFETCH(QRect, icon);
        QFETCH(QPoint, pointer);
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        const std::optional<QRect> at = icon.isNull() ? std::nullopt : std::optional<QRect>(icon);
        const QRect frame = MenuBarExtra::placement(at, pointer, size, screen);
        QTEST(frame, "expected");
        if (at) QVERIFY(!frame.intersects(*at));
    }

    // Mended: the panel is placed again when its content changes its height
    // (a page chosen on opening, a notice), so it stays at a bottom tray's icon.
    void placedAgainWhenItsSizeChanges() {
        PanelFixture f;
        sim::SimTray tray;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        tray.geometry = QRect(area.center().x(), area.bottom() - 23, 24, 24);
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        tray.click();
        QVERIFY(extra.isOpen());
        const auto attached = [&] {
            const QRect frame = extra.window()->geometry();
            return frame.bottom() + 1 + MenuBarExtra::gap == tray.geometry->top() &&
                   frame.height() == qCeil(extra.view()->height());
        };
        QVERIFY(attached());
        extra.view()->setProperty("maxHeight", 200);
        QVERIFY2(
            attached(),
            qPrintable(
                QString("%1 over an icon at %2").arg(extra.window()->geometry().bottom()).arg(tray.geometry->top())));
        extra.close();
    }

    // Mended: from the keyboard alone, Tab goes from control to control of
    // the open panel and the focused one shows a ring.
    void keyboardFocusShowsARing() {
        PanelFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        for (const char *name : {"Write", "Read"}) {
            DeskScene s = f.scene(name, {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
            f.library.update(s);
        }
        sim::SimTray tray;
        tray.geometry = QRect(600, 0, 24, 24);
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        tray.click();
        QVERIFY(extra.isOpen());
        QVERIFY(QTest::qWaitForWindowExposed(extra.window()));
        const std::function<QQuickItem *(QQuickItem *)> ring = [&](QQuickItem *item) -> QQuickItem * {
            if (item->objectName() == "focusRing" && item->isVisible()) return item;
            for (QQuickItem *child : item->childItems())
                if (QQuickItem *found = ring(child)) return found;
            return nullptr;
        };
        QSet<QQuickItem *> visited;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(extra.window(), Qt::Key_Tab);
            QQuickItem *focus = extra.window()->activeFocusItem();
            QVERIFY2(focus && focus != extra.window()->contentItem(), "Tab reached no control");
            QVERIFY2(
                ring(focus),
                qPrintable(
                    QString("%1 (%2) shows no focus ring").arg(focus->objectName(), focus->metaObject()->className())));
            visited.insert(focus);
        }
        QVERIFY(visited.size() >= 3);
        extra.close();
    }

    // Mended: in the panel under a top tray on a 1024x600 screen, with nine Scenes, Tab
    // goes through every control of the Scenes page and the footer, each in view with its
    // whole ring showing: the list and the panel scroll as far as needed, and no clip cuts
    // a ring. Space opens the More menu from "…"; after Escape closes it, "…" has the
    // keyboard back with its ring.
    void keyboardFocusStaysInView_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("panelScrolls");
        QTest::newRow("1024x600") << MenuBarExtra::room(QRect(600, 0, 24, 24), {}, QRect(0, 0, 1024, 600)) << false;
        QTest::newRow("the panel scrolls too") << 320 << true;
    }
    void keyboardFocusStaysInView() {
        QFETCH(int, room);
        QFETCH(bool, panelScrolls);
        PanelFixture f;
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        for (int i = 1; i <= 9; ++i) {
            DeskScene s = f.scene(QStringLiteral("Scene %1").arg(i), {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
            f.library.update(s);
        }
        sim::SimTray tray;
        tray.geometry = QRect(600, 0, 24, 24);
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        tray.click();
        QVERIFY(extra.isOpen());
        QVERIFY(QTest::qWaitForWindowExposed(extra.window()));
        QQuickWindow &window = *extra.window();
        extra.view()->setProperty("maxHeight", room);
        f.panel->setPage("scenes");
        QTRY_VERIFY(extra.view()->findChild<QQuickItem *>("sceneList"));
        QCOMPARE(extra.view()->height() < extra.view()->implicitHeight(), panelScrolls);
        QSet<QQuickItem *> rows;
        for (int i = 0; i < 30 && !(window.activeFocusItem() && window.activeFocusItem()->objectName() == "more");
             ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QCoreApplication::processEvents();
            const QStringList faults = focusRingFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
            if (QString::fromLatin1(window.activeFocusItem()->metaObject()->className()).startsWith("SceneRow"))
                rows.insert(window.activeFocusItem());
        }
        QCOMPARE(rows.size(), 9);
        QQuickItem *more = window.activeFocusItem();
        QCOMPARE(more->objectName(), QString("more"));

        QTest::keyClick(&window, Qt::Key_Space);
        auto *menu = more->findChild<QObject *>("moreMenu");
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        TW_VERIFY_POPUP(window, menu);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QVERIFY(extra.isOpen());
        QCOMPARE(window.activeFocusItem(), more);
        QVERIFY(more->property("visualFocus").toBool());
        const QStringList faults = focusRingFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        extra.close();
    }

    // Mended: opening the panel brings the desk's picture for its Scene maps.
    void panelGetsTheDesktopPicture() {
        PanelFixture f;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QList<Screen> screens = f.desk.platform().displays->screens();
        QVERIFY(!screens.isEmpty());
        f.desk.setDesktopPicture(screens.first().displayId,
                                 QUrl::fromLocalFile(sim::writeSamplePicture(dir.path(), QSize(320, 200))));
        sim::SimTray tray;
        DesignContext design(f.desk.platform());
        MenuBarExtra extra(f.desk.platform(), *f.panel, tray, design);
        extra.start();
        tray.click();
        QVERIFY(extra.isOpen());
        QVERIFY(QTest::qWaitFor([&] { return !design.desktopThumbnail().isEmpty(); }, 10000));
        extra.close();
    }
};

QTEST_MAIN(TestMenuBarExtra)
#include "tst_menubarextra.moc"
