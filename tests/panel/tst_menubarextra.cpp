// The menu-bar extra on the simulated desk: the icon's picture and label, the
// panel dropped from a click and closed when another application takes the
// focus, and where the panel drops.

#include "PanelFixture.h"
#include "panel/MenuBarExtra.h"
#include "platform/sim/SimTray.h"
#include "ui/design/DesignContext.h"

#include <QQmlPropertyMap>
#include <QQuickWindow>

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
        // Again, and a second click on the icon closes it.
        tray.click();
        QVERIFY(extra.isOpen());
        tray.click();
        QVERIFY(!extra.isOpen());
        // A Scene row closes the panel before it switches.
        tray.click();
        f.panel->closePanel();
        QVERIFY(!extra.isOpen());
        Q_UNUSED(mail);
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
        QTest::addColumn<QRect>("expected");
        const QRect none;
        QTest::newRow("under the icon, centred") << QRect(600, 0, 24, 24) << QPoint() << QRect(421, 28, 380, 500);
        QTest::newRow("kept on the screen at the right")
            << QRect(1250, 0, 24, 24) << QPoint() << QRect(900, 28, 380, 500);
        QTest::newRow("a tray at the bottom drops upwards")
            << QRect(600, 776, 24, 24) << QPoint() << QRect(421, 271, 380, 500);
        QTest::newRow("no icon: under the pointer") << none << QPoint(300, 100) << QRect(110, 108, 380, 500);
    }
    void placement() {
        QFETCH(QRect, icon);
        QFETCH(QPoint, pointer);
        QTEST(MenuBarExtra::placement(icon.isNull() ? std::nullopt : std::optional<QRect>(icon), pointer,
                                      QSize(380, 500), QRect(0, 0, 1280, 800)),
              "expected");
    }
};

QTEST_MAIN(TestMenuBarExtra)
#include "tst_menubarextra.moc"
