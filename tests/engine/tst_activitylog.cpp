/*
 * Checks the daily activity counts and the progress of the guide, both kept as values in a
 * Settings store. A test fills a fresh store, adds a ManualClock where a date matters, calls the
 * functions under test and compares what the store then gives back. No state passes from one test
 * to the next, so they can run in any order. The decoding and next-step checks need no store at
 * all.
 */
#include "engine/ActivityLog.h"
#include "engine/GuideProgress.h"
#include "platform/Settings.h"
#include "platform/sim/ManualClock.h"

#include <QTimeZone>
#include <QtTest>

using namespace tw;

// Lets the decode table carry a step set as a column, since QtTest keeps table cells by their
// metatype.
Q_DECLARE_METATYPE(QSet<tw::GuideStep>)

class TestActivityLog : public QObject {
    Q_OBJECT

private slots:
    void recordCountsPerDay() {
        Settings settings;
        sim::ManualClock clock(QDateTime(QDate(2026, 3, 7), QTime(10, 0), QTimeZone::utc()));
        ActivityLog::record(settings, clock, 1, 4);
        // No switch and no window, just a named shortcut. Two such calls bring the shortcut count
        // to 2, while the set of used names holds "bigger" once.
        ActivityLog::record(settings, clock, 0, 0, QStringLiteral("bigger"));
        ActivityLog::record(settings, clock, 0, 0, QStringLiteral("bigger"));
        const ActivityLog log = ActivityLog::load(settings);
        QCOMPARE(log.days.value("2026-03-07"), (ActivityLog::Day{1, 4, 2}));
        QCOMPARE(log.used, QSet<QString>{"bigger"});
    }

    // New York is five hours behind UTC on that evening, so 23:30 becomes 04:30 on the 8th.
    void dayIsTheUtcDate() {
        // 23:30 in New York is already the next day in UTC.
        const QDateTime evening(QDate(2026, 3, 7), QTime(23, 30), QTimeZone("America/New_York"));
        QCOMPARE(ActivityLog::dayKey(evening), QStringLiteral("2026-03-08"));
    }

    void countingOff() {
        Settings settings;
        sim::ManualClock clock;
        // The setting has to be off before the call: record then leaves the key absent instead of
        // storing a day of zeros.
        settings.set("countActivity", false);
        ActivityLog::record(settings, clock, 1, 1, QStringLiteral("x"));
        QVERIFY(!settings.contains("activityLog"));
        // A value that is not a Boolean counts as on.
        settings.set("countActivity", QStringLiteral("no"));
        QVERIFY(ActivityLog::countsActivity(settings));
    }

    // One bad part costs the whole log. A day lacking a count, a missing "used" list, broken JSON
    // and a count stored as text each load as an empty log.
    void unreadableLogStartsAfresh_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("day without shortcuts") << QByteArray(R"({"days": {"2026-01-05": {"switches": 1,
            "windows": 2}}, "used": []})");
        QTest::newRow("no used") << QByteArray(R"({"days": {}})");
        QTest::newRow("not JSON") << QByteArray("{");
        QTest::newRow("count as text") << QByteArray(R"({"days": {"d": {"switches": "1", "windows": 0,
            "shortcuts": 0}}, "used": []})");
    }
    void unreadableLogStartsAfresh() {
        QFETCH(QByteArray, stored);
        Settings settings;
        sim::ManualClock clock;
        settings.set("activityLog", stored);
        QCOMPARE(ActivityLog::load(settings), ActivityLog{});
        ActivityLog::record(settings, clock, 1, 0);
        // The untouched clock stands on 2026-01-05, the very day stored in the first row. A count
        // of 1 and not 2 shows that the old day was dropped and not added to.
        QCOMPARE(ActivityLog::load(settings).days, (QMap<QString, ActivityLog::Day>{{"2026-01-05", {1, 0, 0}}}));
    }

    void weekAndTotals() {
        Settings settings;
        // Seven days back from 1 March cross a month end, and 2026 has no 29 February. The list
        // starts with today and runs backwards.
        sim::ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(0, 30), QTimeZone::utc()));
        const QStringList week = ActivityLog::lastWeek(clock);
        QCOMPARE(week, (QStringList{"2026-03-01", "2026-02-28", "2026-02-27", "2026-02-26", "2026-02-25", "2026-02-24",
                                    "2026-02-23"}));

        ActivityLog log;
        log.days.insert("2026-01-01", {5, 6, 7});
        ActivityLog::save(settings, log);
        // The one stored day lies outside the week, so the sums are zero.
        QCOMPARE(ActivityLog::totals(settings, week), ActivityLog::Totals{});

        ActivityLog::record(settings, clock, 1, 2, QStringLiteral("s"));
        QCOMPARE(ActivityLog::totals(settings, week), (ActivityLog::Totals{1, 2, 1}));
        // Without a list of days all stored days are summed: 5+1 switches, 6+2 windows, 7+1
        // shortcuts.
        QCOMPARE(ActivityLog::totals(settings), (ActivityLog::Totals{6, 8, 8}));
        // A day named twice is added twice, and a day without an entry adds nothing.
        QCOMPARE(ActivityLog::totals(settings, QStringList{"2026-03-01", "2026-03-01", "1999-01-01"}),
                 (ActivityLog::Totals{2, 4, 2}));
    }

    // ---- Guide progress ---------------------------------------------------

    void decode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSet<GuideStep>>("steps");
        QTest::newRow("empty") << "" << QSet<GuideStep>{};
        // Names are matched exactly. " monitor" with its leading space is unknown and dropped,
        // just as a misspelt name or another case is, while the good names around it survive.
        QTest::newRow("space after comma") << "undo, monitor" << QSet<GuideStep>{GuideStep::undo};
        QTest::newRow("stray commas") << ",,undo," << QSet<GuideStep>{GuideStep::undo};
        QTest::newRow("misspelt") << "undo,remembr" << QSet<GuideStep>{GuideStep::undo};
        QTest::newRow("other case") << "Undo" << QSet<GuideStep>{};
        QTest::newRow("twice") << "undo,undo" << QSet<GuideStep>{GuideStep::undo};
    }
    void decode() {
        QFETCH(QString, text);
        QFETCH(QSet<GuideStep>, steps);
        QCOMPARE(decodeGuideSteps(text), steps);
    }

    void markWritesInStepOrder() {
        Settings settings;
        settings.set("guideOn", true);
        settings.set("guideDone", QStringLiteral("undo,secondScene,remembr"));
        // Marking decodes the stored text, adds the step and writes the set back in the order of
        // the steps, not of marking. The unknown "remembr" is lost on the way.
        markGuideStep(settings, GuideStep::remember);
        QCOMPARE(settings.text("guideDone"), QStringLiteral("secondScene,remember,undo"));
        markGuideStep(settings, GuideStep::remember);
        QCOMPARE(settings.text("guideDone"), QStringLiteral("secondScene,remember,undo"));
    }

    void markIgnoredWhileGuideIsOff() {
        Settings settings;
        // A store without "guideOn" counts as off, so nothing is written.
        markGuideStep(settings, GuideStep::undo);
        QVERIFY(!settings.contains("guideDone"));
        settings.set("guideOn", false);
        settings.set("guideDone", QStringLiteral("monitor"));
        markGuideStep(settings, GuideStep::undo);
        QCOMPARE(settings.text("guideDone"), QStringLiteral("monitor"));
    }

    void nextAndReset() {
        QCOMPARE(nextGuideStep({}), GuideStep::secondScene);
        // The answer is the first step not yet done, not the one after the last done: switchScene
        // comes before remember.
        QCOMPARE(nextGuideStep({GuideStep::secondScene, GuideStep::remember}), GuideStep::switchScene);
        QCOMPARE(nextGuideStep({GuideStep::secondScene, GuideStep::switchScene, GuideStep::remember, GuideStep::undo,
                                GuideStep::monitor}),
                 std::nullopt);
        Settings settings;
        settings.set("guideOn", false);
        settings.set("guideDone", QStringLiteral("undo"));
        // Besides clearing the done steps, a reset turns the guide on even where it had been
        // switched off.
        resetGuide(settings);
        QCOMPARE(settings.text("guideDone"), QString());
        QCOMPARE(settings.boolValue("guideOn"), true);
    }
};

QTEST_GUILESS_MAIN(TestActivityLog)
#include "tst_activitylog.moc"
