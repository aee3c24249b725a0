// The settings window's views offscreen: every page loads without a QML
// warning in both appearances and is written to <build>/gallery/settings-*.png;
// the sidebar, the badge, the setup rows and the page actions answer.

#include "../ui/design/ViewBounds.h"
#include "SettingsWindowRig.h"

#include "engine/ActivityLog.h"
#include "input/Controls.h"
#include "strip/StripTiler.h"

#include <QtTest>

#include <optional>

using namespace tw;

namespace {

// One settings window on a desk with controls and a strip, in one appearance.
struct WindowRig : SettingsWindowRig {
    explicit WindowRig(Appearance appearance) : SettingsWindowRig(appearance) {
        controls = own<Controls>(f.desk.platform(), registry);
        strip = own<StripTiler>(f.desk.platform());
        SettingsServices s = f.services();
        s.controls = controls;
        s.strip = strip;
        makeView(s);
    }

    Controls *controls;
    StripTiler *strip;
};

} // namespace

class TestSettingsViews : public QObject {
    Q_OBJECT

private slots:
    // Light, dark and in German (light), where every text stays inside the window.
    void everyPageLoadsAndRenders_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        for (const char *page :
             {"features", "general", "scenes", "shortcuts", "setup", "advanced", "activity", "about", "search"}) {
            for (bool dark : {false, true})
                QTest::newRow(qPrintable(QString::fromLatin1(page) + (dark ? "-dark" : "-light")))
                    << QString::fromLatin1(page) << dark << QString();
            QTest::newRow(qPrintable(QString::fromLatin1(page) + "-de"))
                << QString::fromLatin1(page) << false << QStringLiteral("de");
        }
    }
    void everyPageLoadsAndRenders() {
        QFETCH(QString, page);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const auto translated = ViewLanguage::forLanguage(language);
        QVERIFY(!translated || translated->loaded());
        WindowRig rig(dark ? Appearance::dark : Appearance::light);
        // Something to show: a little activity, a desk with two checks to change.
        ActivityLog::record(rig.f.settings(), rig.f.desk.clock(), 12, 47, QStringLiteral("scene1"));
        rig.f.facts.compositing = false;
        rig.f.facts.edgeTiling = true;
        rig.f.log.logDiagnostic(QStringLiteral("Started"));
        if (page == QLatin1String("advanced")) rig.view->setAdvanced(true);
        if (page == QLatin1String("search"))
            rig.view->setSearch(QStringLiteral("tile"));
        else
            rig.view->selectPage(page);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QQuickItem *shown = rig.page();
        QVERIFY(shown);
        if (page == QLatin1String("setup"))
            QCOMPARE(findNamed(findNamed(root, QStringLiteral("row-setup")), QStringLiteral("badge"))->isVisible(),
                     true);

        rig.showWholePage();
        if (translated) {
            TW_VERIFY_INSIDE(root, QRectF(QPointF(0, 0), rig.window.size()));
            // Page and section titles the models hand over come translated too.
            const QStringList english{"What it can do", "General", "Desk Setup", "Advanced", "Tiling", "Switching"};
            QStringList shown;
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!item->isVisible()) return;
                if (english.contains(item->property("text").toString())) shown << item->property("text").toString();
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(root);
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join(", ")));
        }
        const QString look = translated ? language : dark ? QStringLiteral("dark") : QStringLiteral("light");
        QVERIFY(!rig.saveToGallery(QStringLiteral("settings-%1-%2").arg(page, look)).isNull());
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    void sidebarMovesBetweenPages() {
        WindowRig rig(Appearance::light);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QCOMPARE(rig.page()->objectName(), QStringLiteral("featuresPage"));
        QVERIFY(!findNamed(root, QStringLiteral("row-advanced")));
        rig.click(findNamed(root, QStringLiteral("row-about")));
        QCOMPARE(rig.view->page(), QStringLiteral("about"));
        QCOMPARE(rig.page()->objectName(), QStringLiteral("aboutPage"));
        // Turning the advanced features on elsewhere adds the row.
        rig.view->setAdvanced(true);
        rig.settle();
        QVERIFY(findNamed(root, QStringLiteral("row-advanced")));
        rig.click(findNamed(root, QStringLiteral("row-advanced")));
        QCOMPARE(rig.page()->objectName(), QStringLiteral("advancedPage"));
        rig.view->setAdvanced(false);
        rig.settle();
        QCOMPARE(rig.page()->objectName(), QStringLiteral("generalPage"));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    void setupPageAndBadgeFollowTheDesk() {
        WindowRig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("setup"));
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QQuickItem *badge = findNamed(findNamed(root, QStringLiteral("row-setup")), QStringLiteral("badge"));
        QVERIFY(badge && !badge->isVisible());
        QCOMPARE(findNamed(rig.page(), QStringLiteral("setupTitle"))->property("text").toString(),
                 QStringLiteral("Your desk is ready"));
        rig.f.facts.trayHost = false;
        rig.f.desk.clock().advance(SettingsView::badgeInterval);
        rig.settle();
        QVERIFY(badge->isVisible());
        QCOMPARE(rig.view->setupLeft(), 1);
        QCOMPARE(findNamed(rig.page(), QStringLiteral("setupTitle"))->property("text").toString(),
                 QStringLiteral("1 to change"));
        QCOMPARE(findNamed(rig.page(), QStringLiteral("setupSubtitle"))->property("text").toString(),
                 QStringLiteral("3 of 4 settings are as Tidewell needs. These tick by themselves."));
        QQuickItem *trayRow = findNamed(root, QStringLiteral("check-2"));
        QVERIFY(trayRow);
        QCOMPARE(trayRow->property("detail").toString(), setupChecks(rig.f.facts)[2].fix);
        // Leaving the page stops its refresh.
        rig.view->selectPage(QStringLiteral("general"));
        rig.settle();
        QVERIFY(!rig.view->setup()->active());
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    void pageActions() {
        WindowRig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("general"));
        QQuickItem *root = rig.show();
        rig.showWholePage();
        rig.click(findNamed(rig.page(), QStringLiteral("copyDiagnostics")));
        QCOMPARE(rig.f.copied, QStringList{rig.f.log.diagnosticsReport()});
        // Paused from elsewhere: the card follows.
        rig.controls->setPaused(true);
        rig.settle();
        QCOMPARE(findNamed(rig.page(), QStringLiteral("pauseTitle"))->property("text").toString(),
                 QStringLiteral("Tidewell is paused"));
        rig.click(findNamed(rig.page(), QStringLiteral("pauseButton")));
        QVERIFY(!rig.controls->paused());
        rig.click(findNamed(root, QStringLiteral("appearance-dark")));
        QCOMPARE(rig.f.settings().text(QStringLiteral("appearance")), std::optional(QStringLiteral("dark")));

        rig.view->selectPage(QStringLiteral("features"));
        rig.settle();
        const QString first = findNamed(rig.page(), QStringLiteral("suggestionTitle"))->property("text").toString();
        rig.click(findNamed(rig.page(), QStringLiteral("notNow")));
        QVERIFY(findNamed(rig.page(), QStringLiteral("suggestionTitle"))->property("text").toString() != first);
        rig.click(findNamed(rig.page(), QStringLiteral("showMe")));
        QVERIFY(!rig.view->openFeature().isEmpty());
        QVERIFY(findNamed(rig.page(), QStringLiteral("featurePage"))->isVisible());

        rig.view->selectPage(QStringLiteral("about"));
        rig.settle();
        rig.click(findNamed(rig.page(), QStringLiteral("reportProblem")));
        QVERIFY(findNamed<QObject>(rig.page(), QStringLiteral("mailFallback"))->property("visible").toBool());
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    // A build with no update feed and no support address claims neither.
    void aboutSaysOnlyWhatTheBuildDoes() {
        SettingsWindowRig rig(Appearance::light);
        SettingsServices s = rig.f.services();
        s.supportAddress.clear();
        rig.makeView(s);
        rig.view->selectPage(QStringLiteral("about"));
        QVERIFY(rig.show());
        rig.showWholePage();
        QVERIFY(!findNamed(rig.page(), QStringLiteral("updates"))->isVisible());
        QVERIFY(!findNamed(rig.page(), QStringLiteral("getInTouch"))->isVisible());
        const QString said = findNamed(findNamed(rig.page(), QStringLiteral("noTracking")), QStringLiteral("detail"))
                                 ->property("text")
                                 .toString();
        QCOMPARE(said, QStringLiteral("Tidewell sends nothing, and nothing leaves this computer."));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }
};

QTEST_MAIN(TestSettingsViews)
#include "tst_settingsviews.moc"
