// The settings window's models on the simulated desk: navigation, the setup
// checks and their badge, activity counts, the version text, diagnostics,
// the feature suggestion, the mail draft and reopening in another language.

#include "SettingsFixture.h"

#include "engine/ActivityLog.h"
#include "engine/GuideProgress.h"
#include "engine/Updater.h"
#include "tour/FeatureTable.h"

#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QUrlQuery>

#include <QSignalSpy>
#include <QtTest>

using namespace tw;

// Test columns store their values in a QVariant, which needs these types declared as metatypes.
// The macro specialises a Qt template, so it has to stand outside the test's own namespaces.
Q_DECLARE_METATYPE(tw::DeskFacts)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestSettingsView : public QObject {
    Q_OBJECT

private slots:
    // With nothing stored, the list holds no "advanced" row. The order is compared too, since it
    // is the order of the rows.
    void startsOnFeaturesWithSevenRows() {
        SettingsFixture f;
        SettingsView &view = f.view();
        QCOMPARE(view.page(), QStringLiteral("features"));
        QCOMPARE(view.pages(),
                 (QStringList{"features", "general", "scenes", "shortcuts", "setup", "activity", "about"}));
    }

    // The current page has to survive rows being added and removed around it. "advanced" goes in
    // right after "setup", which moves "activity" from index 5 to 6; a page remembered by index
    // would now be the wrong one.
    void advancedRowComesAndGoes() {
        SettingsFixture f;
        SettingsView &view = f.view();
        view.selectPage(QStringLiteral("activity"));
        // Created after selectPage, so it counts only what the stored change causes, which must be
        // a single signal.
        QSignalSpy rows(&view, &SettingsView::pagesChanged);
        // Written elsewhere (the wizard, a menu): the row follows the stored value.
        f.settings().set(QStringLiteral("showAdvanced"), SettingValue(true));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(view.pages().indexOf(QStringLiteral("advanced")), view.pages().indexOf(QStringLiteral("setup")) + 1);
        QCOMPARE(view.page(), QStringLiteral("activity"));
        view.setAdvanced(false);
        QVERIFY(!view.pages().contains(QStringLiteral("advanced")));
        QCOMPARE(view.page(), QStringLiteral("activity"));
        // A hidden page cannot be picked.
        view.selectPage(QStringLiteral("advanced"));
        QCOMPARE(view.page(), QStringLiteral("activity"));
    }

    // The counterpart of the test above: here the row that disappears is the current page, so the
    // view has to move elsewhere. The change comes through the settings and not the view's setter,
    // so the view must react to the stored value.
    void hidingAdvancedWhileOnItGoesToGeneral() {
        SettingsFixture f;
        SettingsView &view = f.view();
        view.setAdvanced(true);
        view.selectPage(QStringLiteral("advanced"));
        QCOMPARE(view.page(), QStringLiteral("advanced"));
        f.settings().set(QStringLiteral("showAdvanced"), SettingValue(false));
        QCOMPARE(view.page(), QStringLiteral("general"));
    }

    // An empty section means that opening the feature leaves no section stored.
    void featureOpensItsSettings_data() {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("section");
        QTest::newRow("strip: advanced, its section") << "strip"
                                                      << "advanced" << true << "Strip";
        QTest::newRow("hover bar: advanced, tiling") << "hover"
                                                     << "advanced" << true << "Tiling";
        QTest::newRow("monitor memory: general") << "monitor"
                                                 << "general" << false << "";
        QTest::newRow("picker: shortcuts") << "picker"
                                           << "shortcuts" << false << "";
    }
    void featureOpensItsSettings() {
        QFETCH(QString, feature);
        QFETCH(QString, page);
        QFETCH(bool, advanced);
        QFETCH(QString, section);
        SettingsFixture f;
        SettingsView &view = f.view();
        // Blanks only, so this does not count as searching, but the text must come back exactly as
        // typed.
        view.setSearch(QStringLiteral("  "));
        view.setOpenFeature(feature);
        view.openFeatureSettings(feature);
        QCOMPARE(view.page(), page);
        // A feature whose settings are on the Advanced page has to turn Advanced on first, because
        // a hidden page cannot be selected. The other features must leave it off.
        QCOMPARE(view.advanced(), advanced);
        QCOMPARE(view.pages().contains(QStringLiteral("advanced")), advanced);
        // A missing key reads as an empty string here, which is what the rows without a section
        // expect.
        QCOMPARE(f.settings().text(QStringLiteral("advancedSection")).value_or(QString()), section);
        // Search and the open feature are left as they were.
        QCOMPARE(view.search(), QStringLiteral("  "));
        QCOMPARE(view.openFeature(), feature);
    }

    // Blanks, tabs included, do not start a search. Once started, it outlasts a change of page and
    // ends when a result is opened, which clears the text and moves to the result's page and
    // feature.
    void searchTakesThePageAreaOnlyWithLetters() {
        SettingsFixture f;
        SettingsView &view = f.view();
        view.setSearch(QStringLiteral(" \t "));
        QVERIFY(!view.searching());
        view.setSearch(QStringLiteral(" tile"));
        QVERIFY(view.searching());
        view.selectPage(QStringLiteral("about"));
        QVERIFY(view.searching());
        view.openFromSearch(QStringLiteral("features"), QStringLiteral("tile"));
        QCOMPARE(view.search(), QString());
        QCOMPARE(view.openFeature(), QStringLiteral("tile"));
        QCOMPARE(view.page(), QStringLiteral("features"));
    }

    // Nothing is stored yet, so the first three checks read the defaults: two on and one off.
    void storedSwitchesReadTheirDefaults() {
        SettingsFixture f;
        SettingsView &view = f.view();
        QVERIFY(view.monitorMemory());
        QVERIFY(view.showSorn());
        QVERIFY(!view.advanced());
        view.setMonitorMemory(false);
        // The optional tells a stored false from no value at all. As the default is on, turning
        // the switch off has to be written out.
        QCOMPARE(f.settings().boolValue(QStringLiteral("monitorMemory")), std::optional(false));
    }

    // The facts are given by position: the second is compositing, the third the tray and the
    // fourth edge tiling. The fourth works the other way round: edge tiling being on is what needs
    // changing, which is why the bare server still passes its last check.
    void setupChecksTable_data() {
        QTest::addColumn<DeskFacts>("facts");
        QTest::addColumn<QList<bool>>("ok");
        QTest::newRow("all fine") << DeskFacts{true, true, true, false} << QList<bool>{true, true, true, true};
        QTest::newRow("bare server") << DeskFacts{false, false, false, false} << QList<bool>{false, false, false, true};
        QTest::newRow("no compositor") << DeskFacts{true, false, true, false} << QList<bool>{true, false, true, true};
        QTest::newRow("no tray") << DeskFacts{true, true, false, false} << QList<bool>{true, true, false, true};
        QTest::newRow("edge tiling on") << DeskFacts{true, true, true, true} << QList<bool>{true, true, true, false};
        // The session's kind comes first, and only where it is not X11.
        QTest::newRow("Wayland session") << DeskFacts{true, true, true, false, true}
                                         << QList<bool>{false, true, true, true, true};
    }
    void setupChecksTable() {
        QFETCH(DeskFacts, facts);
        QFETCH(QList<bool>, ok);
        const QList<SetupCheck> checks = setupChecks(facts);
        // Compared before the loop, so that ok[i] stays in range. The Wayland row has five checks
        // and the others four.
        QCOMPARE(checks.size(), ok.size());
        for (int i = 0; i < checks.size(); ++i) {
            QCOMPARE(checks[i].ok, ok[i]);
            QVERIFY(!checks[i].title.isEmpty());
            QVERIFY(!checks[i].fix.isEmpty());
            // No desk settings page is opened on this desk.
            QVERIFY(!checks[i].settings);
        }
        // Counts the checks that are not fine: 3 for the bare server, 1 for edge tiling. The cast
        // gives both sides of the comparison the same type.
        QCOMPARE(checksToChange(checks), int(ok.count(false)));
    }

    // Time moves only when the simulated clock is advanced, so the refresh can be pinned to the
    // millisecond: one short of the interval the badge is still 0, and at the interval it is 2,
    // for compositing and edge tiling.
    void badgeFollowsTheDeskWithinOneRefresh() {
        SettingsFixture f;
        SettingsView &view = f.view();
        QCOMPARE(view.setupLeft(), 0);
        view.shown();
        QCOMPARE(view.setupLeft(), 0);
        f.facts.compositing = false;
        f.facts.edgeTiling = true;
        f.desk.clock().advance(SettingsView::badgeInterval - Millis(1));
        QCOMPARE(view.setupLeft(), 0);
        f.desk.clock().advance(Millis(1));
        QCOMPARE(view.setupLeft(), 2);
        f.facts.compositing = true;
        f.desk.clock().advance(SettingsView::badgeInterval);
        QCOMPARE(view.setupLeft(), 1);
        // Hidden, the window stops counting.
        view.hidden();
        f.facts.edgeTiling = false;
        // Two whole intervals pass with everything mended, yet the badge keeps its last value of
        // 1, which shows that the refresh has stopped.
        f.desk.clock().advance(SettingsView::badgeInterval * 2);
        QCOMPARE(view.setupLeft(), 1);
    }

    // Before the page is active it has no checks at all. Activating it fills them in at once,
    // without waiting for the first interval.
    void setupPageRefreshesEveryTwoSecondsWhileActive() {
        SettingsFixture f;
        SetupChecks &setup = *f.view().setup();
        QCOMPARE(setup.total(), 0);
        setup.setActive(true);
        QCOMPARE(setup.total(), 4);
        QCOMPARE(setup.fine(), 4);
        // Created after the first fill, so only the later refreshes are counted.
        QSignalSpy changed(&setup, &SetupChecks::checksChanged);
        f.facts.trayHost = false;
        f.desk.clock().advance(SetupChecks::refreshInterval);
        QCOMPARE(setup.fine(), 3);
        QCOMPARE(changed.count(), 1);
        // Nothing changed, nothing is told.
        f.desk.clock().advance(SetupChecks::refreshInterval);
        QCOMPARE(changed.count(), 1);
        setup.setActive(false);
        f.facts.trayHost = true;
        // The tray is back, but an inactive page does not look again, so the count stays at 3.
        f.desk.clock().advance(SetupChecks::refreshInterval * 3);
        QCOMPARE(setup.fine(), 3);
    }

    // The rows fit four seconds saved per window: 14 windows make 56 seconds, still under a
    // minute, 15 make exactly 60 and 30 make 120.
    void activityCounts_data() {
        QTest::addColumn<qint64>("windows");
        QTest::addColumn<QString>("saved");
        QTest::newRow("none") << qint64(0) << "Under 1 min";
        QTest::newRow("14 windows") << qint64(14) << "Under 1 min";
        QTest::newRow("15 windows") << qint64(15) << "1 min";
        QTest::newRow("30 windows") << qint64(30) << "2 min";
    }
    void activityCounts() {
        QFETCH(qint64, windows);
        QFETCH(QString, saved);
        QCOMPARE(timeSavedText(windows), saved);
        SettingsFixture f;
        // With no windows nothing is recorded, so the first row also covers a log that is still
        // empty.
        if (windows) ActivityLog::record(f.settings(), f.desk.clock(), 1, windows);
        const QVariantMap counts = f.view().activity()->counts(true);
        QCOMPARE(counts.value("windows").toLongLong(), windows);
        QCOMPARE(counts.value("timeSaved").toString(), saved);
    }

    // Records on both sides of midnight and then moves on until the first day drops out of the
    // week. In each record call the first number is switches and the second windows.
    void weekAgainstAllTimeAcrossDays() {
        SettingsFixture f;
        ActivityPage &activity = *f.view().activity();
        // Late on the first day, in UTC.
        const QDateTime start = f.desk.clock().wallNow();
        // Moves to 23:59 of the starting day, whatever time the clock began at: from 09:00 that is
        // 53,940 seconds, or 53,940,000 milliseconds.
        f.desk.clock().advance(Millis(qint64(start.secsTo(QDateTime(start.date(), QTime(23, 59), Qt::UTC))) * 1000));
        ActivityLog::record(f.settings(), f.desk.clock(), 2, 10);
        // Two minutes later it is the next day.
        f.desk.clock().advance(Millis(120'000));
        // It is now 00:01, so two records made two minutes apart belong to two different days.
        ActivityLog::record(f.settings(), f.desk.clock(), 1, 5);
        QCOMPARE(ActivityLog::load(f.settings()).days.size(), 2);
        // Both days are within the week: 2 + 1 switches, and 10 + 5 windows, which is just enough
        // for one minute.
        QCOMPARE(activity.counts(true).value("switches").toLongLong(), 3);
        QCOMPARE(activity.counts(true).value("timeSaved").toString(), QStringLiteral("1 min"));
        // Seven days on, the first day is out of the week but in all time.
        f.desk.clock().advance(Millis(qint64(6) * 86'400'000));
        // Counting the first record's day as day 1, it is now day 8 and the week covers days 2 to
        // 8. Only the second record is left in it, while all time still has 3 switches and 15
        // windows.
        QCOMPARE(activity.counts(true).value("switches").toLongLong(), 1);
        QCOMPARE(activity.counts(true).value("windows").toLongLong(), 5);
        QCOMPARE(activity.counts(false).value("switches").toLongLong(), 3);
        QCOMPARE(activity.counts(false).value("windows").toLongLong(), 15);

        // Reset forgets everything; counting goes on.
        QSignalSpy counts(&activity, &ActivityPage::countsChanged);
        activity.reset();
        // At least one signal: how many a reset sends is not fixed here.
        QVERIFY(counts.count() >= 1);
        QCOMPARE(activity.counts(false).value("switches").toLongLong(), 0);
        QVERIFY(activity.counting());
        ActivityLog::record(f.settings(), f.desk.clock(), 1, 0);
        QCOMPARE(activity.counts(false).value("switches").toLongLong(), 1);
        // Off, the numbers stay as they are.
        activity.setCounting(false);
        ActivityLog::record(f.settings(), f.desk.clock(), 1, 0);
        QCOMPARE(activity.counts(false).value("switches").toLongLong(), 1);
    }

    // Each part can be missing, empty or set, and missing and empty must read the same. Without a
    // short version a question mark takes its place; without a build the brackets go too.
    void versionText_data() {
        QTest::addColumn<std::optional<QString>>("shortVersion");
        QTest::addColumn<std::optional<QString>>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << std::optional<QString>("1.4") << std::optional<QString>("27") << "Version 1.4 (27)";
        QTest::newRow("no short version")
            << std::optional<QString>() << std::optional<QString>("27") << "Version ? (27)";
        QTest::newRow("empty short version")
            << std::optional<QString>("") << std::optional<QString>("27") << "Version ? (27)";
        // A build without a build number shows none.
        QTest::newRow("no build") << std::optional<QString>("1.4") << std::optional<QString>() << "Version 1.4";
        QTest::newRow("empty build") << std::optional<QString>("1.4") << std::optional<QString>("") << "Version 1.4";
        QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>() << "Version ?";
    }
    void versionText() {
        QFETCH(std::optional<QString>, shortVersion);
        QFETCH(std::optional<QString>, build);
        QFETCH(QString, text);
        QCOMPARE(versionString(shortVersion, build), text);
        SettingsFixture f;
        // The same text has to come out of the About page, so a second view is built with these
        // versions in its services.
        SettingsServices s = f.services();
        s.shortVersion = shortVersion;
        s.buildVersion = build;
        SettingsView view(s);
        QCOMPARE(view.about()->version(), text);
    }

    void copyDiagnosticsPutsExactlyTheReport() {
        SettingsFixture f;
        f.log.logDiagnostic(QStringLiteral("Switched to Write"));
        f.log.logDiagnostic(QStringLiteral("Display connected"));
        f.view().general()->copyDiagnostics();
        // Compared as a list, so a second copy would fail as well as a wrong text.
        QCOMPARE(f.copied, QStringList{f.log.diagnosticsReport()});
        const QStringList lines = f.copied.constFirst().split('\n');
        // One heading line and one line per logged message. A line break at the end of the report
        // would make a fourth, empty entry.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QStringLiteral("Tidewell ")));
        // Only the end of the line is compared, because other text comes before the message.
        QVERIFY(lines[1].endsWith(QStringLiteral(" Switched to Write")));
        QVERIFY(lines[2].endsWith(QStringLiteral(" Display connected")));
    }

    void copyDiagnosticsOnTheClipboard() {
        // The application's own clipboard: the report replaces what was there, as plain text only.
        SettingsFixture f;
        SettingsServices s = f.services();
        // Without a copy function the page uses the application's real clipboard, which the other
        // test never touches.
        s.copyText = nullptr;
        SettingsView view(s);
        auto *old = new QMimeData;
        old->setHtml(QStringLiteral("<b>old</b>"));
        old->setData(QStringLiteral("application/x-other"), "x");
        // The clipboard takes ownership of the data, so it is not deleted here, and the pointer
        // must not be used once new data has replaced it.
        QGuiApplication::clipboard()->setMimeData(old);
        f.log.logDiagnostic(QStringLiteral("Quit"));
        view.general()->copyDiagnostics();
        const QMimeData *now = QGuiApplication::clipboard()->mimeData();
        QVERIFY(now);
        QCOMPARE(now->text(), f.log.diagnosticsReport());
        // The HTML and the private format put there before must be gone. Left behind, they could
        // be pasted in place of the report.
        QVERIFY(!now->hasHtml());
        QVERIFY(!now->hasFormat(QStringLiteral("application/x-other")));
    }

    void showLogRevealsTheFile() {
        SettingsFixture f;
        f.view().general()->showLog();
        // The call is read only after the work waiting on the simulated clock has run.
        f.desk.clock().runUntilIdle();
        QCOMPARE(f.extras.calls(), QStringList{QStringLiteral("reveal ") + f.log.diagnosticsLogPath()});
    }

    void generalActions() {
        SettingsFixture f;
        GeneralPage &general = *f.view().general();
        QCOMPARE(general.appearance(), QStringLiteral("system"));
        // A value that is not a known appearance reads as "system", the same as nothing stored.
        f.settings().set(QStringLiteral("appearance"), SettingValue(QStringLiteral("sepia")));
        QCOMPARE(general.appearance(), QStringLiteral("system"));
        QStringList applied;
        SettingsServices s = f.services();
        // Collects what is applied. The list is captured by reference and declared before the
        // view, so it outlives it.
        s.applyAppearance = [&](const QString &a) { applied.append(a); };
        SettingsView view(s);
        view.general()->pickAppearance(QStringLiteral("dark"));
        // A choice is both stored and applied at once, and applied only once.
        QCOMPARE(f.settings().text(QStringLiteral("appearance")), std::optional(QStringLiteral("dark")));
        QCOMPARE(applied, QStringList{QStringLiteral("dark")});

        f.settings().set(QStringLiteral("guideOn"), SettingValue(false));
        // Marks a step as done and the guide as off, so that the restart has something to undo.
        // Afterwards the guide is on and the list of finished steps is stored as an empty text,
        // not removed.
        markGuideStep(f.settings(), GuideStep::undo);
        general.restartGettingStarted();
        QCOMPARE(f.settings().boolValue(QStringLiteral("guideOn")), std::optional(true));
        QCOMPARE(f.settings().text(QStringLiteral("guideDone")), std::optional(QString()));

        // No controls or strip on this desk: the rows that need them hide.
        QVERIFY(!general.hasControls());
        QVERIFY(!general.hasStrip());
        // With no controls to pause, the toggle must do nothing.
        general.togglePaused();
        QVERIFY(!general.paused());
    }

    void rivalsSentence() {
        QCOMPARE(GeneralPage::rivalsSentence({}), QString());
        const QString two = GeneralPage::rivalsSentence({QStringLiteral("Rectangle"), QStringLiteral("Magnet")});
        // The names are joined by the locale's own rules, so the expected start is built the same
        // way instead of spelling out an "and" that holds only in English.
        QVERIFY(two.startsWith(QLocale().createSeparatedList({QStringLiteral("Rectangle"), QStringLiteral("Magnet")})));
        QVERIFY(two.contains(QStringLiteral(" is also arranging windows. ")));
    }

    // Suggestions follow a fixed order and skip what has been used or is in the list passed in.
    // They go from "switch" to "picker" once a key has fired, and on to "strip" with "picker" and
    // "undo" dismissed.
    void suggestionSkipsTriedAndDismissed() {
        SettingsFixture f;
        FeaturesPage &features = *f.view().features();
        QCOMPARE(features.suggestion({}).value("id").toString(), QStringLiteral("switch"));
        // A feature with any key fired is never suggested; one without keys never is.
        ActivityLog::record(f.settings(), f.desk.clock(), 0, 0, QStringLiteral("leaveScene"));
        QCOMPARE(features.suggestion({}).value("id").toString(), QStringLiteral("picker"));
        QCOMPARE(features.suggestion({"picker", "undo"}).value("id").toString(), QStringLiteral("strip"));
        QStringList all;
        for (const Feature &card : Feature::all())
            all.append(card.id);
        // With every feature dismissed the result is an empty map, which callers have to expect.
        QVERIFY(features.suggestion(all).isEmpty());
        // With counting off nothing is marked used, so the suggestion stays.
        f.settings().set(QStringLiteral("countActivity"), SettingValue(false));
        ActivityLog::record(f.settings(), f.desk.clock(), 0, 0, QStringLiteral("switcher"));
        QCOMPARE(features.suggestion({}).value("id").toString(), QStringLiteral("picker"));
        // The two groups together are as large as the whole table, so a feature added to the table
        // but to neither group is noticed here.
        QCOMPARE(everydayFeatures().size() + otherFeatures().size(), Feature::all().size());
    }

    // Covers three outcomes in turn: no mail application, one that opens the draft, and one that
    // fails to. The failure count carries on through all three, from 1 to 1 to 2.
    void mailDraft() {
        SettingsFixture f;
        AboutPage &about = *f.view().about();
        QSignalSpy failed(&about, &AboutPage::mailFailed);
        // No mail application: the fallback at once, nothing opened.
        about.openMailDraft(QStringLiteral("a problem"));
        // Read without running the clock, because this failure is reported straight away.
        QCOMPARE(failed.count(), 1);
        QVERIFY(f.extras.calls().isEmpty());

        f.extras.handlers.insert(QStringLiteral("mailto"), QStringLiteral("thunderbird.desktop"));
        about.openMailDraft(QStringLiteral("a problem"));
        f.desk.clock().runUntilIdle();
        QCOMPARE(failed.count(), 1);
        const QUrl url = about.mailUrl(QStringLiteral("a problem"));
        // The address is compared fully encoded, the form in which it is handed to the desk.
        QCOMPARE(f.extras.calls(), QStringList{QStringLiteral("open ") + url.toString(QUrl::FullyEncoded)});
        QCOMPARE(url.path(), about.supportAddress());
        // Reading the item decodes it, so the spaces in the subject are back.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject")), QStringLiteral("Tidewell: a problem"));

        // Failures are looked up by the encoded address too, so it must be written exactly as it
        // is opened.
        f.extras.failingUrls.insert(url.toString(QUrl::FullyEncoded));
        about.openMailDraft(QStringLiteral("a problem"));
        f.desk.clock().runUntilIdle();
        // Unlike the first failure, this one is known only after the attempt, so the clock has to
        // run before it is counted.
        QCOMPARE(failed.count(), 2);

        about.copyEmailAddress();
        QCOMPARE(f.copied, QStringList{about.supportAddress()});
    }

    void updatesAreInertWithoutAFeed() {
        SettingsFixture f;
        // Declared before the view that holds its address, so it is destroyed after it.
        Updater updater;
        SettingsServices s = f.services();
        s.updater = &updater;
        SettingsView view(s);
        QVERIFY(!view.about()->updatesConfigured());
        QVERIFY(!view.about()->autoUpdate());
        view.about()->setAutoUpdate(true);
        // Turning automatic updates on has no effect while none are configured: the setting still
        // reads false.
        QVERIFY(!view.about()->autoUpdate());
        QCOMPARE(view.about()->lastChecked(), QString());
        view.about()->checkForUpdates();
        // A version reported by the updater still reaches the page, and dismissing it empties the
        // text again.
        updater.noteUpdate(false, QStringLiteral("2.0"));
        QCOMPARE(view.about()->availableVersion(), QStringLiteral("2.0"));
        view.about()->dismissUpdate();
        QCOMPARE(view.about()->availableVersion(), QString());
    }

    // The language list counts as the user's choice only when languageChosen is stored beside it.
    // Choosing writes both keys, and going back to the desk's language removes both, so neither is
    // left to be misread.
    void languageChoice() {
        SettingsFixture f;
        Settings &settings = f.settings();
        // The desk's own list under the same key is no choice.
        settings.set(QStringLiteral("AppleLanguages"), SettingValue(QStringList{QStringLiteral("fr-FR")}));
        QCOMPARE(currentLanguage(settings), QString());
        chooseLanguage(settings, QStringLiteral("en"));
        QCOMPARE(settings.textList(QStringLiteral("AppleLanguages")), std::optional(QStringList{"en"}));
        QCOMPARE(settings.boolValue(QStringLiteral("languageChosen")), std::optional(true));
        QCOMPARE(currentLanguage(settings), QStringLiteral("en"));
        QCOMPARE(reopenQuestion(QStringLiteral("en")), QStringLiteral("Reopen Tidewell in English?"));
        chooseLanguage(settings, QString());
        QVERIFY(!settings.contains(QStringLiteral("AppleLanguages")));
        QVERIFY(!settings.contains(QStringLiteral("languageChosen")));
        QCOMPARE(reopenQuestion(QString()), QStringLiteral("Reopen Tidewell in the desk's language?"));
    }

    void relaunchStartsOurselvesThenQuits() {
        QString program;
        QStringList arguments;
        int quits = 0;
        // The fields are given by position: the program, the process id, how to start a copy and
        // how to quit. Both functions only record here, so nothing is really started or ended.
        Relauncher relauncher{QStringLiteral("/opt/tidewell/bin/tidewell"), 4242,
                              [&](const QString &p, const QStringList &a) {
                                  program = p;
                                  arguments = a;
                                  return true;
                              },
                              [&] { ++quits; }};
        QCOMPARE(relauncher.relaunch(), QString());
        QCOMPARE(program, QStringLiteral("/opt/tidewell/bin/tidewell"));
        // The process id is passed on as text after --after, so the new copy knows which process
        // came before it.
        QCOMPARE(arguments, (QStringList{QStringLiteral("--after"), QStringLiteral("4242")}));
        QCOMPARE(quits, 1);

        // A copy that cannot start: this one keeps running and says when the language applies.
        relauncher.start = [](const QString &, const QStringList &) { return false; };
        const QString note = relauncher.relaunch();
        QVERIFY(note.contains(QStringLiteral("next time")));
        // Still 1 from the first relaunch: quitting after a failed start would leave no copy
        // running.
        QCOMPARE(quits, 1);

        SettingsFixture f;
        SettingsServices s = f.services();
        // The copy whose start fails goes into the view, so the page must show the same note that
        // relaunch returned.
        s.relauncher = relauncher;
        SettingsView view(s);
        view.general()->relaunch();
        QCOMPARE(view.general()->languageNote(), note);
    }

    void waitForProcessEndIsBounded() {
        QProcess sleeper;
        // Sleeps far longer than the 100 ms wait below, so that wait can end only by running out
        // of time.
        sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(sleeper.waitForStarted());
        QVERIFY(!waitForProcessEnd(sleeper.processId(), Millis(100)));
        sleeper.kill();
        // A killed child keeps its process id until its parent has collected it. Without this wait
        // the id could still look alive below.
        sleeper.waitForFinished();
        // The process is gone, so this returns true, with two seconds as the upper limit.
        QVERIFY(waitForProcessEnd(sleeper.processId(), Millis(2000)));
    }
};

// A GUI application is needed, not just a core one, because copyDiagnosticsOnTheClipboard uses the
// application's clipboard.
QTEST_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
