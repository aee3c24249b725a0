/*
 * Exercises the accessibility trust watcher, the hot key registry, the diagnostics log and the
 * table of shortcut actions, mostly on a simulated desk. A test sets up the desk, makes the object
 * on it, moves the desk's clock by hand and then compares the object's state with what the desk
 * recorded. The log tests also read the file on disk, because the list in memory and the file
 * follow different limits. One log test runs in a child process with a QtClock, as it needs a
 * limit on file size that must not touch the other tests.
 */
#include "../model/ChildProcess.h"
#include "engine/Accessibility.h"
#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "engine/Shortcut.h"
#include "platform/QtClock.h"
#include "platform/sim/SimDesk.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

using namespace tw;
using namespace std::chrono_literals;

namespace {

// Gives a null string when the file can't be opened, so a missing file reads like an empty one and
// shows up as a failed comparison in the caller.
QString readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A failed QVERIFY returns from this helper alone; the calling test is marked as failed but runs
// on. The bytes are flushed when the QFile goes out of scope, so they are on disk before the
// caller makes its log.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Both keys share their modifiers and differ in key code, which makes them two combinations. The
// registration test presses this one by its bare numbers, so a change here must be made there too.
const Shortcut undoKey{6, 0x1800};
const Shortcut stashKey{14, 0x1800};

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without that ending, so the two must be renamed together.
class TestEngineServices : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------- trust watcher

    void trustedFromTheStart() {
        sim::SimDesk desk;
        Accessibility access(*desk.elements(), desk.clock());
        QVERIFY(access.isTrusted());
        QVERIFY(!access.isPolling());
        // Making the watcher must not prompt the user by itself; on a desk without trust the
        // prompts come from check().
        QCOMPARE(desk.records().trustPrompts, 0);
        access.check(); // changes nothing observable
        QVERIFY(access.isTrusted());
        QVERIFY(!access.isPolling());
    }

    void grantIsNoticedByThePoll() {
        sim::SimDesk desk;
        // Trust is taken away before the watcher is made, since it reads the state on construction
        // and starts polling there and then.
        desk.setTrusted(false);
        Accessibility access(*desk.elements(), desk.clock());
        QSignalSpy trustSpy(&access, &Accessibility::isTrustedChanged);
        QVERIFY(!access.isTrusted());
        QVERIFY(access.isPolling());
        QCOMPARE(desk.records().trustPrompts, 0);

        access.check();
        access.check();
        // While trust is missing, check() prompts on each call, but it must not start a second
        // poll beside the running one.
        QCOMPARE(desk.records().trustPrompts, 2);
        QCOMPARE(desk.clock().pendingTimers(), 1); // one poll, however often asked

        desk.clock().advance(3s);
        QVERIFY(!access.isTrusted());
        desk.setTrusted(true);
        // Trust is granted at 3 s, just after a poll could have seen it. At 3.999 s the watcher
        // still doesn't know; the poll at 4 s finds out, signals once and drops its timer.
        desk.clock().advance(999ms);
        QVERIFY(!access.isTrusted());
        desk.clock().advance(1ms);
        QVERIFY(access.isTrusted());
        QVERIFY(!access.isPolling());
        QCOMPARE(trustSpy.count(), 1);
        QCOMPARE(desk.clock().pendingTimers(), 0);
    }

    // ------------------------------------------------------------- hot keys

    void pressRunsTheHandlerOfItsId() {
        sim::SimDesk desk;
        HotKeyRegistry registry(*desk.hotKeys());
        QStringList fired;
        // Unregistering an id that was never registered asks the desk nothing.
        QVERIFY(registry.registerHotKey(5, std::nullopt, [] {}));
        QVERIFY(desk.records().hotKeyUnregistrations.isEmpty());
        QVERIFY(registry.registerHotKey(2, undoKey, [&] { fired << "undo"; }));
        QVERIFY(registry.registerHotKey(19, stashKey, [&] { fired << "stash"; }));
        // The desk holds the shortcut under the registry's id, with key code and modifiers as
        // 32-bit numbers.
        QCOMPARE(desk.registeredHotKeys().value(2), qMakePair(quint32(6), quint32(0x1800)));

        // The keys are pressed in the opposite order of registration, so the list shows that a
        // press is matched by id and not by position.
        desk.pressHotKey(19);
        desk.pressHotKey(2);
        desk.clock().runUntilIdle();
        QCOMPARE(fired, QStringList({"stash", "undo"}));

        // Without a shortcut: only unregisters; a later press does nothing.
        QVERIFY(registry.registerHotKey(2, std::nullopt, [&] { fired << "never"; }));
        QVERIFY(!desk.registeredHotKeys().contains(2));
        desk.pressHotKey(2);
        // Running the clock until idle gives a late handler the chance to show itself before the
        // list is found unchanged.
        desk.clock().runUntilIdle();
        QCOMPARE(fired, QStringList({"stash", "undo"}));
    }

    // Registering an id replaces what was under it; a refused combination
    // leaves the id empty, the old key included.
    void registrationOutcome_data() {
        QTest::addColumn<bool>("registeredBefore");
        QTest::addColumn<Shortcut>("shortcut");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("pressGives");
        QTest::newRow("fresh id") << false << stashKey << false << true << "new";
        QTest::newRow("replaces the old handler") << true << stashKey << false << true << "new";
        QTest::newRow("same key again") << true << undoKey << false << true << "new";
        QTest::newRow("held by another program") << false << stashKey << true << false << "";
        QTest::newRow("refused: old key gone too") << true << stashKey << true << false << "";
        // Narrowed to 32 bits, this key code would become 0 and the modifiers -1 in the next row
        // 4294967295, both of which look like usable numbers. The registry refuses them instead of
        // cutting them down, and here the old key goes as well.
        QTest::newRow("key code beyond 32 bits") << true << Shortcut{qint64(1) << 32, 0} << false << false << "";
        QTest::newRow("negative modifiers") << false << Shortcut{6, -1} << false << false << "";
    }
    void registrationOutcome() {
        QFETCH(bool, registeredBefore);
        QFETCH(Shortcut, shortcut);
        QFETCH(bool, heldElsewhere);
        QFETCH(bool, accepted);
        QFETCH(QString, pressGives);
        sim::SimDesk desk;
        HotKeyRegistry registry(*desk.hotKeys());
        QString fired;
        if (registeredBefore) QVERIFY(registry.registerHotKey(92, undoKey, [&] { fired = "old"; }));
        // The casts lose nothing here, as the rows with a combination held elsewhere use stashKey.
        if (heldElsewhere) desk.holdElsewhere(quint32(shortcut.keyCode), quint32(shortcut.modifiers));

        // The return value, the registry's own view and the desk's table must agree, whichever way
        // the registration went.
        QCOMPARE(registry.registerHotKey(92, shortcut, [&] { fired = "new"; }), accepted);
        QCOMPARE(registry.isRegistered(92), accepted);
        QCOMPARE(desk.registeredHotKeys().contains(92), accepted);
        // The same key again stays held throughout: a press meanwhile is not lost.
        if (registeredBefore)
            QCOMPARE(desk.records().hotKeyUnregistrations, shortcut == undoKey ? QList<quint32>{} : QList<quint32>{92});
        // One press goes by id, the other by the old combination. The handlers assign instead of
        // appending, so in the "same key again" row both presses reach the new handler and still
        // give "new". A leftover old registration would end in "old".
        desk.pressHotKey(92);
        desk.pressCombination(6, 0x1800); // the old key, if anything still holds it
        desk.clock().runUntilIdle();
        QCOMPARE(fired, pressGives);
    }

    // ---------------------------------------------------------- diagnostics

    // Each line ends in a line feed, the last one too.
    void linesAreStampedAndEachEndsInALineFeed() {
        // The folder name holds the process id, so test runs at the same time don't share a log.
        // Its nested folders needn't exist beforehand, and making the log creates no file; the
        // first line does.
        sim::SimDesk desk(QDir::tempPath() + "/tw-engine-diag-" + QString::number(QCoreApplication::applicationPid()) +
                          "/sub/Tidewell");
        DiagnosticsLog log(desk.platform());
        QVERIFY(!QFile::exists(log.diagnosticsLogPath()));
        QStringList echoed;
        log.onLine = [&echoed](const QString &line) { echoed << line; };
        log.logDiagnostic("Switched to Work");
        desk.clock().advance(61s);
        // The line feed inside a message is kept, so the file shows three rows while the list
        // counts two lines. The stamp follows the desk's clock: 61 s after 09:00:00 is 09:01:01.
        log.logDiagnostic("two\nlines");
        QCOMPARE(readFile(log.diagnosticsLogPath()),
                 QStringLiteral("2026-01-05T09:00:00Z Switched to Work\n2026-01-05T09:01:01Z two\nlines\n"));
        QCOMPARE(log.lines().size(), 2);
        QCOMPARE(echoed, log.lines());
        QDir(QDir::tempPath() + "/tw-engine-diag-" + QString::number(QCoreApplication::applicationPid()))
            .removeRecursively();
    }

    // The boundary of the 500-line limit, from a log already near it.
    void keepsTheLast500Lines_data() {
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("appended");
        QTest::addColumn<QString>("oldest");
        // 499+1 lines just fit, so "old 1" stays. In the next two rows the sum is 501 and exactly
        // one line, "old 1", has to go.
        QTest::newRow("reaches 500") << 499 << 1 << "old 1";
        QTest::newRow("one past 500") << 500 << 1 << "old 2";
        QTest::newRow("two appends past 499") << 499 << 2 << "old 2";
        // No old line exists here, so the empty text turns off the check of the oldest line.
        QTest::newRow("grows from empty") << 0 << 3 << "";
    }
    void keepsTheLast500Lines() {
        QFETCH(int, present);
        QFETCH(int, appended);
        QFETCH(QString, oldest);
        sim::SimDesk desk;
        QByteArray text;
        for (int i = 1; i <= present; ++i)
            text += "old " + QByteArray::number(i) + "\n";
        // The old lines have to be on disk before the log is made, or it would start empty.
        if (present > 0) writeFile(desk.appDataDir() + "/diagnostics.log", text);
        DiagnosticsLog log(desk.platform());
        for (int i = 1; i <= appended; ++i)
            log.logDiagnostic("new " + QString::number(i));

        // The file is appended to and cut back to the list only past twice the
        // limit, so it ends with the list.
        const QStringList lines = readFile(log.diagnosticsLogPath()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(log.lines().size(), qMin(500, present + appended));
        QVERIFY(lines.size() >= log.lines().size() && lines.size() <= 2 * DiagnosticsLog::maxLines);
        QCOMPARE(lines.mid(lines.size() - log.lines().size()), log.lines());
        if (!oldest.isEmpty()) QCOMPARE(log.lines().first(), oldest);
        QVERIFY(lines.last().endsWith(" new " + QString::number(appended)));
    }

    // A huge message is cut, saying how much went; the list stays within its
    // bytes and the file within twice them, and a line is appended to the
    // file, not written with it anew.
    void boundedInBytesAndAppended() {
        sim::SimDesk desk;
        DiagnosticsLog log(desk.platform());
        log.logDiagnostic("started");
        const QString path = log.diagnosticsLogPath();
        // An append keeps the inode, while a new file renamed into place would get another. That
        // tells the two ways of saving apart where the content alone could not.
        const auto inode = [&] {
            struct stat st {};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t first = inode();
        // The text before it has 34 characters, so a message is 828976 long. The first 2000 are
        // kept, which leaves the 826976 named in the note.
        const QString missing = QString(828942, u'm');
        for (int i = 0; i < 30; ++i)
            log.logDiagnostic("Switched to Work; apps not found: " + missing);
        QCOMPARE(inode(), first);
        const QString last = log.lines().last();
        QVERIFY(last.endsWith("… (826976 more characters left out)"));
        // The spare 100 characters are room for the 21 of the time stamp and the 35 of the note.
        QVERIFY(last.size() < DiagnosticsLog::maxMessageLength + 100);
        // At 1900 characters these messages stay below the cut and are stored whole. Together they
        // come to about 3.8 million characters, enough to push old lines out of the list and make
        // the file be cut back.
        for (int i = 0; i < 2000; ++i)
            log.logDiagnostic(QString(1900, u'x'));
        // Counts UTF-8 bytes, not characters, plus one for the line feed: the "…" of a cut message
        // alone takes three bytes.
        qsizetype listBytes = 0;
        for (const QString &line : log.lines())
            listBytes += line.toUtf8().size() + 1;
        QVERIFY(listBytes <= DiagnosticsLog::maxBytes);
        QVERIFY(QFileInfo(path).size() <= 2 * DiagnosticsLog::maxBytes);
        const QStringList lines = readFile(path).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(lines.size() - log.lines().size()), log.lines());
    }

    // A line that fills the disk half-way is taken back: the file keeps what
    // it held, the problem is told, and the next line writes the list whole.
    void aFailedAppendLeavesTheFileAsItWas() {
        sim::SimDesk desk;
        const QString folder = desk.appDataDir();
        // A file size limit holds for a whole process, so it is set in a child and the result
        // comes back as bytes. The first line takes 27 bytes and fits; the second, with 1500
        // characters, runs past 1024 part of the way through.
        const std::optional<QByteArray> report = test::inChild(test::fileSizeLimit(1024), [&] {
            QtClock clock;
            DiagnosticsLog log(clock, nullptr, folder);
            log.logDiagnostic("short");
            log.logDiagnostic(QString(1500, u'x'));
            return log.saveProblem().toUtf8();
        });
        QVERIFY(report);
        QVERIFY2(report->contains("File too large"), report->constData());
        // Blank parts are kept on purpose. One whole line with its line feed splits into the line
        // and an empty rest, so a piece of the failed line would show up as the last part.
        const QStringList lines = readFile(folder + "/diagnostics.log").split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().endsWith("Z short"));
        QCOMPARE(lines.last(), QString());
    }

    void loadsAnExistingFileWhole() {
        sim::SimDesk desk;
        QByteArray text;
        for (int i = 1; i <= 600; ++i)
            text += "old " + QByteArray::number(i) + "\n\n";
        writeFile(desk.appDataDir() + "/diagnostics.log", text);
        DiagnosticsLog log(desk.platform());

        // Loading drops blank lines but doesn't apply the 500-line limit, so all 600 lines are in
        // the report until something is logged.
        QCOMPARE(log.diagnosticsReport().split('\n').size(), 601); // header + every line, no blanks
        log.logDiagnostic("new");
        const QStringList lines = readFile(log.diagnosticsLogPath()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 500);
        // 600 old lines and one new make 601. Keeping 500 drops the first 101, and the file itself
        // is cut to match.
        QCOMPARE(lines.first(), QStringLiteral("old 102"));
        QVERIFY(lines.last().endsWith(" new"));
    }

    void unreadableFileCountsAsEmpty() {
        sim::SimDesk desk;
        // The two bytes after "ok" are not valid UTF-8. The whole file then counts as empty, its
        // readable first line included, and the next logged line replaces the content.
        writeFile(desk.appDataDir() + "/diagnostics.log", QByteArray("ok\n\xff\xfe broken\n"));
        DiagnosticsLog log(desk.platform());
        QVERIFY(log.lines().isEmpty());
        log.logDiagnostic("fresh");
        QCOMPARE(readFile(log.diagnosticsLogPath()), QStringLiteral("2026-01-05T09:00:00Z fresh\n"));
    }

    void report_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("screens");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty log") << "1.4" << 1 << QStringList{};
        QTest::newRow("no version") << "" << 2 << QStringList{"a", "b"};
    }
    void report() {
        QFETCH(QString, version);
        QFETCH(int, screens);
        QFETCH(QStringList, lines);
        sim::SimDesk desk;
        if (screens == 2) desk.addScreen({2, "UUID-2", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, false});
        DiagnosticsLog log(desk.platform());
        for (const QString &line : lines)
            log.logDiagnostic(line);
        // The version belongs to the whole process, so it is put back for the tests that follow.
        const QString before = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(version);

        QStringList expected{"Tidewell " + (version.isEmpty() ? QStringLiteral("?") : version) + ", " +
                             QSysInfo::prettyProductName() + ", " + QString::number(screens) + " display(s)"};
        // The clock isn't moved, so all lines carry the desk's starting time.
        for (const QString &line : lines)
            expected << "2026-01-05T09:00:00Z " + line;
        // Joining puts line feeds between lines and none at the end, so an empty log gives just
        // the header.
        QCOMPARE(log.diagnosticsReport(), expected.join('\n'));
        QCoreApplication::setApplicationVersion(before);
    }

    // ------------------------------------------------------- shortcut actions

    void actionsKeepTheirOrderAndRawValues_data() {
        QTest::addColumn<ShortcutAction>("action");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<quint32>("id");
        QTest::newRow("first") << ShortcutAction::switcher << "switcher" << quint32(1);
        QTest::newRow("scene9") << ShortcutAction::scene9 << "scene9" << quint32(13);
        QTest::newRow("cycleStack") << ShortcutAction::cycleStack << "cycleStack" << quint32(23);
        QTest::newRow("toggleTidewell") << ShortcutAction::toggleTidewell << "toggleTidewell" << quint32(27);
        QTest::newRow("stripMoveRight") << ShortcutAction::stripMoveRight << "stripMoveRight" << quint32(41);
        QTest::newRow("last") << ShortcutAction::leaveScene << "leaveScene" << quint32(45);
    }
    void actionsKeepTheirOrderAndRawValues() {
        QFETCH(ShortcutAction, action);
        QFETCH(QString, raw);
        QFETCH(quint32, id);
        QCOMPARE(toRaw(action), raw);
        QCOMPARE(fromRaw<ShortcutAction>(raw), std::optional<ShortcutAction>(action));
        QCOMPARE(hotKeyId(action), id);
        // An action's id is its place in the list counted from 1, so scene9 with id 13 sits at
        // index 12. An action added in the middle would shift the ids of all later ones, which the
        // rows spread over the list would notice.
        QCOMPARE(allShortcutActions()[id - 1], action);
    }

    void rawValuesRoundTrip() {
        QSet<QString> seen;
        for (ShortcutAction a : allShortcutActions()) {
            // Two actions with the same raw text could not be told apart when read back, so each
            // text may occur once.
            QVERIFY(!seen.contains(toRaw(a)));
            seen.insert(toRaw(a));
            QCOMPARE(fromRaw<ShortcutAction>(toRaw(a)), std::optional<ShortcutAction>(a));
        }
        // The lookup is exact: another case or an empty text gives no action.
        QVERIFY(!fromRaw<ShortcutAction>("Undo").has_value());
        QVERIFY(!fromRaw<ShortcutAction>("").has_value());
    }
};

QTEST_GUILESS_MAIN(TestEngineServices)
#include "tst_engineservices.moc"
