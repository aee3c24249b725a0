#include "engine/Updater.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tw;

namespace {
class FakeController : public UpdateController {
public:
    void checkForUpdates() override {}
    bool automaticallyChecksForUpdates() const override { return false; }
    void setAutomaticallyChecksForUpdates(bool) override {}
    std::optional<QDateTime> lastUpdateCheckDate() const override { return std::nullopt; }
};
} // namespace

class TestUpdater : public QObject {
    Q_OBJECT

private slots:
    void configured_data() {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("configured");
        QTest::newRow("secure feed and key") << "https://example.org/feed.xml"
                                             << "KEY" << true;
        QTest::newRow("spaces and tabs around") << " \thttps://example.org/feed.xml\t "
                                                << " KEY\t" << true;
        QTest::newRow("plain web") << "http://example.org/feed.xml"
                                   << "KEY" << false;
        QTest::newRow("scheme in capitals") << "HTTPS://example.org/feed.xml"
                                            << "KEY" << false;
        QTest::newRow("blank key") << "https://example.org/feed.xml"
                                   << "   " << false;
        QTest::newRow("no scheme") << "example.org/feed.xml"
                                   << "KEY" << false;
        QTest::newRow("not a URL") << "https://exa mple.org"
                                   << "KEY" << false;
        QTest::newRow("nothing configured") << ""
                                            << "" << false;
    }
    void configured() {
        QFETCH(QString, feed);
        QFETCH(QString, key);
        QFETCH(bool, configured);
        QCOMPARE(Updater::updatesConfigured({feed, key}), configured);
    }

    void defaultBuildNeverChecks() {
        QVERIFY(!Updater::updatesConfigured());
        Updater updater;
        int made = 0;
        updater.createController(UpdateConfiguration::fromBuild(), [&](Updater &) {
            ++made;
            return std::make_unique<FakeController>();
        });
        QCOMPARE(made, 0);
        QVERIFY(!updater.controller());
    }

    void controllerMadeOnce() {
        Updater updater;
        int made = 0;
        const auto factory = [&](Updater &) {
            ++made;
            return std::make_unique<FakeController>();
        };
        const UpdateConfiguration configured{"https://example.org/f", "KEY"};
        updater.createController(configured, factory);
        updater.createController(configured, factory);
        QCOMPARE(made, 1);
        QVERIFY(updater.controller());
    }

    void availableVersion() {
        Updater updater;
        QSignalSpy changed(&updater, &Updater::availableVersionChanged);
        QVERIFY(updater.allowsGentleReminders());
        QVERIFY(!updater.shouldFrameworkShowScheduledUpdate("2.0", true));
        updater.willShowUpdate(false, "2.0");
        updater.willShowUpdate(false, "2.0");
        QCOMPARE(updater.availableVersion(), QStringLiteral("2.0"));
        QCOMPARE(changed.count(), 1);
        updater.willShowUpdate(true, "2.0"); // the framework shows it itself
        QCOMPARE(updater.availableVersion(), std::nullopt);
        updater.updateSessionWillFinish();
        QCOMPARE(changed.count(), 2);
        updater.willShowUpdate(false, "2.1");
        updater.userAttendedUpdate();
        QCOMPARE(updater.availableVersionText(), QString());
        QCOMPARE(changed.count(), 4);
    }
};

QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
