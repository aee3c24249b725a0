// The setup checks' facts read from a real X server: Xvfb with openbox, then
// a compositing manager and a system tray started and the window manager
// stopped, each seen by the next gather.

#include "XvfbDesk.h"
#include "platform/Settings.h"
#include "settings/X11DeskFacts.h"
#include "tiling/SystemHints.h"

#include <QtTest>

using namespace tw;

class TestSetupChecksX11 : public QObject {
    Q_OBJECT

    static constexpr int waitMs = 10000;

private slots:
    void factsFollowTheDesk() {
        XvfbDesk xvfb;
        QString why;
        if (!xvfb.start(&why)) QSKIP(qPrintable(QStringLiteral("no X server: ") + why));
        Settings settings;
        X11DeskFacts reader(xvfb.display(), &settings);
        reader.useSessionBus = false;

        DeskFacts facts = reader.gather();
        QVERIFY(facts.windowManager);
        QVERIFY(!facts.compositing);
        QVERIFY(!facts.trayHost);
        QVERIFY(!facts.edgeTiling);

        QProcess *compositor = xvfb.launch(QStringLiteral("xcompmgr"), {});
        if (!compositor->waitForStarted()) QSKIP("xcompmgr cannot start");
        QTRY_VERIFY_WITH_TIMEOUT(reader.gather().compositing, waitMs);

        QProcess *tray = xvfb.launch(QStringLiteral("trayer"), {});
        if (!tray->waitForStarted()) QSKIP("trayer cannot start");
        QTRY_VERIFY_WITH_TIMEOUT(reader.gather().trayHost, waitMs);

        storeDesktopEdgeTiling(settings, true);
        QVERIFY(reader.gather().edgeTiling);

        xvfb.stopWindowManager();
        QTRY_VERIFY_WITH_TIMEOUT(!reader.gather().windowManager, waitMs);
        const QList<SetupCheck> checks = setupChecks(reader.gather());
        QCOMPARE(checksToChange(checks), 2);
    }
};

QTEST_GUILESS_MAIN(TestSetupChecksX11)
#include "tst_setupchecks_x11.moc"
