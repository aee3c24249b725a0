/*
 * Runs the Scene library, its file store and the export format against real files in temporary
 * folders, and checks that faults, refused changes and other writers do not cost any Scenes. The
 * usual path is to put files in place, construct a library, which loads at once unless told to do
 * so in the background, change it, and compare its Scenes with what is on disk. Limits are lowered
 * and saves interrupted through the library's store. Other tests call the merging, importing and
 * naming functions directly. Each test that writes makes its own folder, so tests do not see each
 * other's files.
 */
#include "ChildProcess.h"
#include "SceneFiles.h"
#include "model/DeskScene.h"
#include "model/Json.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace tw;
using test::readFile;
using test::snapshot;
using test::writeFile;

namespace {
DeskScene scene(const QString &name) { return test::namedScene(name); }

// Bytes of a Scenes file with one Scene per name, in the order given. They come from the store's
// own encoder, so rows using them start from a file that is readable and at the current version.
QByteArray file(const QStringList &names) {
    QList<DeskScene> list;
    for (const QString &n : names)
        list.append(scene(n));
    return SceneStore::encode(list);
}

// "A1 B2": Scene A at version 1, Scene B at version 2; one id per letter.
QList<DeskScene> versions(const QString &text) {
    QList<DeskScene> list;
    for (const QString &token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        DeskScene s = scene(token.left(1));
        // A version 5 UUID is computed from its name, so the letter A gives the same id in each
        // call. That lets base, ours and theirs speak of the same Scene, while the note makes its
        // versions differ.
        s.id = QUuid::createUuidV5(QUuid(), token.left(1));
        s.note = token.mid(1);
        list.append(s);
    }
    return list;
}

// Cut off in the middle of a text, so it cannot be parsed.
const QByteArray damaged = "{\"scenes\": [{\"name\": \"half a sce";
// Well-formed, but one version ahead of what is written here. It must be told apart from damage,
// since its content is whole.
const QByteArray newer = R"({"scenes": [], "version": 2})";
// This and the next two are markers, not file contents: the fault test compares the column with
// them and puts a folder, a FIFO or a link where scenes.json belongs.
const QString directory = QStringLiteral("<directory>");
const QString fifo = QStringLiteral("<fifo>");
const QString devZero = QStringLiteral("<link to /dev/zero>");
} // namespace

class TestSceneStore : public QObject {
    Q_OBJECT

private slots:
    // Each row: what is on disk at start, what happens while running, and what
    // the library must say. In every row, no Scene that was on disk is lost.
    void faultMatrix_data() {
        QTest::addColumn<QByteArray>("scenesFile"); // empty: none; "<directory>": cannot be read
        QTest::addColumn<QByteArray>("backupFile");
        QTest::addColumn<bool>("folderBlocked");     // a plain file stands where the folder should be
        QTest::addColumn<QByteArray>("laterScenes"); // written by someone else after loading
        QTest::addColumn<QString>("interruptAt");    // file whose replacement is cut short
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("problem"); // after loading
        QTest::addColumn<bool>("addWorks");

        const QByteArray none;
        const QByteArray ab = file({"A", "B"});
        // Sentence expected after each recovery from damage. The number is 1 because every row
        // starts in a new folder that holds no earlier copy.
        const QString kept = QStringLiteral("The damaged file was kept as “scenes.damaged-1.json”.");
        // A start without a file is not a fault: the library is empty, writable and reports no
        // problem.
        QTest::newRow("no file") << none << none << false << none << "" << QStringList{} << false << "" << true;
        QTest::newRow("good file") << ab << none << false << none << "" << QStringList{"A", "B"} << false << "" << true;
        // The library may be written after this, because the damaged bytes were first copied to a
        // file of their own. The next save can then replace scenes.json without losing them.
        QTest::newRow("damaged, backup readable")
            << damaged << ab << false << none << "" << QStringList{"A", "B"} << false
            << "Scenes file was damaged, so the backup was loaded. " + kept << true;
        QTest::newRow("damaged, no backup") << damaged << none << false << none << "" << QStringList{} << false
                                            << "Scenes file was damaged and there was no backup. " + kept << true;
        // Valid JSON, yet without a version it is handled as damage. Otherwise its empty list
        // would hide the two Scenes in the backup.
        QTest::newRow("no version member, backup readable")
            << QByteArray(R"({"scenes": []})") << ab << false << none << "" << QStringList{"A", "B"} << false
            << "Scenes file was damaged, so the backup was loaded. " + kept << true;
        // With neither file readable, the library stays empty and read-only, so no save can
        // replace either of them.
        QTest::newRow("damaged, backup damaged") << damaged << QByteArray("nonsense") << false << none << ""
                                                 << QStringList{} << true << "Scenes file couldn't be read: " << false;
        // A file that cannot be read may still be whole, so this differs from damage: the backup
        // is shown, but changes are refused.
        QTest::newRow("cannot be read") << directory.toUtf8() << ab << false << none << "" << QStringList{"A", "B"}
                                        << true << "Scenes file couldn't be read: " << false;
        // Opening a FIFO for reading normally waits for a writer, and there is none here. A store
        // that just opened the path would hang in this row instead of failing.
        QTest::newRow("FIFO") << fifo.toUtf8() << ab << false << none << "" << QStringList{"A", "B"} << true
                              << "Scenes file couldn't be read: " << false;
        // This device never reaches an end, so reading the file to its end without checking what
        // it is would not finish.
        QTest::newRow("link to /dev/zero") << devZero.toUtf8() << ab << false << none << "" << QStringList{"A", "B"}
                                           << true << "Scenes file couldn't be read: " << false;
        QTest::newRow("duplicate members, backup readable")
            << QByteArray(R"({"scenes": [], "scenes": [], "version": 1})") << ab << false << none << ""
            << QStringList{"A", "B"} << false << "Scenes file was damaged, so the backup was loaded. " + kept << true;
        // The backup is readable but is not shown. The file is whole and just too new, so the
        // library stays empty and read-only and leaves it for the newer program.
        QTest::newRow("newer version") << newer << ab << false << none << "" << QStringList{} << true
                                       << "Scenes were saved by a newer Tidewell. Update Tidewell to use them."
                                       << false;
        // Loading finds nothing and so reports nothing, and the library is not read-only. The
        // trouble appears at the first save, which has to fail.
        QTest::newRow("unwritable folder")
            << none << none << true << none << "" << QStringList{} << false << "" << false;
        // What the load found does not settle the matter: the file is looked at again when saving,
        // and a newer one that appeared meanwhile must not be replaced.
        QTest::newRow("newer version written after loading")
            << ab << none << false << newer << "" << QStringList{"A", "B"} << false << "" << false;
        // Here the save does go ahead, since the Scenes are still in memory. The closing checks
        // then demand that the damaged bytes were kept in some file.
        QTest::newRow("damaged after loading")
            << ab << none << false << damaged << "" << QStringList{"A", "B"} << false << "" << true;
        QTest::newRow("interrupted save")
            << ab << none << false << none << "scenes.json" << QStringList{"A", "B"} << false << "" << false;
        // A backup that cannot be replaced gives up the whole save. Going on would replace
        // scenes.json while its former content was in no backup.
        QTest::newRow("interrupted backup") << ab << file({"Old"}) << false << none << "scenes.backup.json"
                                            << QStringList{"A", "B"} << false << "" << false;
    }
    // Sets up the folder, loads a library, lets something go wrong, makes two edits and then
    // compares the folder with its earlier snapshots.
    void faultMatrix() {
        QFETCH(QByteArray, scenesFile);
        QFETCH(QByteArray, backupFile);
        QFETCH(bool, folderBlocked);
        QFETCH(QByteArray, laterScenes);
        QFETCH(QString, interruptAt);
        QFETCH(QStringList, loaded);
        QFETCH(bool, readOnly);
        QFETCH(QString, problem);
        QFETCH(bool, addWorks);

        QTemporaryDir tmp;
        // The parent of the folder is a plain file, so the folder cannot be created. This holds
        // for root as well, which a missing write permission would not.
        const QString folder = folderBlocked ? tmp.filePath("blocked/app") : tmp.path();
        if (folderBlocked) writeFile(tmp.filePath("blocked"), "a file, not a folder");
        if (scenesFile == directory.toUtf8())
            QVERIFY(QDir(folder).mkpath("scenes.json"));
        else if (scenesFile == fifo.toUtf8())
            QCOMPARE(::mkfifo(QFile::encodeName(folder + "/scenes.json").constData(), 0600), 0);
        else if (scenesFile == devZero.toUtf8())
            QVERIFY(QFile::link("/dev/zero", folder + "/scenes.json"));
        else if (!scenesFile.isEmpty())
            writeFile(folder + "/scenes.json", scenesFile);
        if (!backupFile.isEmpty()) writeFile(folder + "/scenes.backup.json", backupFile);
        // Taken before the library exists, because loading may itself write, for instance the copy
        // of a damaged file.
        const QMap<QString, QByteArray> before = snapshot(folder);

        SceneLibrary library(folder);
        QStringList names;
        for (const DeskScene &s : library.scenes())
            names.append(s.name);
        QCOMPARE(names, loaded);
        QCOMPARE(library.readOnly(), readOnly);
        // An expected text ending in a colon and a space is only the start of the message. What
        // follows gives the cause, which the table does not fix.
        if (problem.endsWith(QLatin1String(": ")))
            QVERIFY2(library.problemText().startsWith(problem), qPrintable(library.problemText()));
        else
            QCOMPARE(library.problemText(), problem);
        if (problem.isEmpty()) QVERIFY(!library.problem());

        // Stands for another program writing while the library is already running, so it must come
        // after the load.
        if (!laterScenes.isEmpty()) writeFile(folder + "/scenes.json", laterScenes);
        // The hook receives the path of the file about to be replaced. Returning false cuts short
        // the replacement of the named file and lets others through.
        if (!interruptAt.isEmpty())
            library.store().beforeCommit = [&](const QString &path) { return !path.endsWith("/" + interruptAt); };
        // The state after loading and after a foreign write, but before any edit made here. It is
        // the fair starting point for rows in which someone else replaced the file.
        const QMap<QString, QByteArray> beforeEdits = snapshot(folder);

        // Two edits: the second is where a damaged file would once have been lost.
        const QList<DeskScene> inMemory = library.scenes();
        QCOMPARE(library.add(scene("New")), addWorks);
        QCOMPARE(library.add(scene("Newer")), addWorks);
        if (addWorks) {
            // Both additions are in memory, on disk and in the same order. With A and B loaded,
            // that makes four Scenes.
            QCOMPARE(library.scenes().size(), loaded.size() + 2);
            QCOMPARE(SceneStore(folder + "/scenes.json").load(), library.scenes());
            QVERIFY(!library.problem());
        } else {
            // A refused or failed change must leave memory as it was, or the library would show
            // Scenes that are in no file.
            QCOMPARE(library.scenes(), inMemory);
            if (!readOnly)
                QVERIFY2(library.problemText().startsWith("Scenes couldn't be saved: "),
                         qPrintable(library.problemText()));
        }

        // Nothing on disk was lost: every damaged file's bytes still lie in some
        // file, and every Scene of every readable file still reads from one.
        const QMap<QString, QByteArray> after = snapshot(folder);
        // Ids of the Scenes that can be read from any file in the folder, whatever its name. Bytes
        // that do not decode are skipped here and judged further down.
        QSet<QUuid> readableNow;
        for (const QByteArray &bytes : after) {
            try {
                for (const DeskScene &s : SceneStore::decode(bytes))
                    readableNow.insert(s.id);
            } catch (const std::exception &) {
            }
        }
        // (Rows where someone else replaced the file judge from that point on.)
        for (const auto &earlier : laterScenes.isEmpty() ? QList{before, beforeEdits} : QList{beforeEdits}) {
            // Goes through each earlier file. If it decodes, each of its Scenes must still be
            // readable somewhere, though not necessarily in the same file or with the same
            // content.
            for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
                try {
                    for (const DeskScene &s : SceneStore::decode(it.value()))
                        QVERIFY2(readableNow.contains(s.id), qPrintable(it.key() + " lost " + s.name));
                } catch (const std::exception &) {
                    // Reached for bytes that do not decode, damaged or too new. Their Scenes
                    // cannot be listed, so the exact bytes must still be found in some file.
                    QVERIFY2(after.values().contains(it.value()), qPrintable(it.key() + " was not kept"));
                }
            }
        }
        // A library that is read-only leaves the folder as it found it, down to the names and
        // bytes of the files.
        if (!addWorks && readOnly) QCOMPARE(after, before);
    }

    // With no copy of the damage possible, the damaged file stays and the
    // backup is shown, read-only.
    void damagedFileInAFolderThatCannotBeWritten() {
        QTemporaryDir tmp;
        writeFile(tmp.filePath("scenes.json"), damaged);
        writeFile(tmp.filePath("scenes.backup.json"), file({"A", "B"}));
        // Root writes anywhere, so the child drops to "nobody"; anyone else
        // loses the write bit.
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther |
                                                      (::geteuid() == 0 ? QFile::WriteOwner : QFile::Permissions())));
        const QMap<QString, QByteArray> before = snapshot(tmp.path());
        // The library runs in a child process, whose variables do not reach this one. What it saw
        // therefore comes back as one text: names, mode, result of the addition and problem,
        // separated by bars.
        const auto report = test::inChild(test::withoutRoot(), [&] {
            SceneLibrary library(tmp.path());
            QStringList names;
            for (const DeskScene &s : library.scenes())
                names.append(s.name);
            const bool added = library.add(scene("New"));
            return (names.join(',') + '|' + (library.readOnly() ? "read-only" : "writable") + '|' +
                    (added ? "added" : "refused") + '|' + library.problemText())
                .toUtf8();
        });
        // The write bit comes back before the checks, since a failing check returns at once and
        // the temporary folder could then not be emptied.
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(report);
        QVERIFY2(report->startsWith("A,B|read-only|refused|Scenes file couldn't be read: "), report->constData());
        QCOMPARE(snapshot(tmp.path()), before);
    }

    // A library loaded in the background leaves the loop free meanwhile and
    // refuses changes until it has the file (the file keeps what it holds),
    // then holds what the file holds.
    void loadsInTheBackground() {
        QTemporaryDir dir;
        // Large enough that its load takes many turns of the loop.
        DeskScene large = scene("Large");
        // Makes 8 sets of 1,000 places. App number and index together are unique within a set: i =
        // 120 gives app20 with index 2. A set of 1,000 is just at the bound; with more, places
        // would be cut on loading and the comparison with this Scene would fail.
        for (int set = 0; set < 8; ++set) {
            QList<WindowSlot> places;
            for (int i = 0; i < 1000; ++i)
                places.append({QStringLiteral("org.example.app%1").arg(i % 50), i / 50, QString::number(set),
                               QRectF(0.1, 0.1, 0.5, 0.5), std::nullopt, quint32(i + 1)});
            large.layouts.insert(QString::number(set), places);
        }
        const QByteArray bytes = SceneStore::encode({large, scene("Small")});
        writeFile(dir.filePath("scenes.json"), bytes);
        SceneLibrary library(dir.path(), nullptr, SceneLibrary::Loading::inBackground);
        // The event loop has not run since the constructor returned, so the library must still be
        // loading and empty here.
        QVERIFY(library.loading());
        QVERIFY(library.scenes().isEmpty());
        bool answered = false;
        // Fires when the loop next gets a turn. The flag becomes true only if that happens before
        // the load is done, which proves the loop was not held up.
        QTimer::singleShot(0, &library, [&] { answered = library.loading(); });
        DeskScene renamed = large;
        renamed.name = QStringLiteral("Renamed");
        // Were it accepted now, the save could replace the file with a list that lacks the Scenes
        // not loaded yet.
        QVERIFY(!library.update(renamed));
        QVERIFY(!library.add(scene("Early")));
        // Runs the event loop while waiting. The 60 seconds are an upper limit for slow machines;
        // the wait ends as soon as loading does.
        QTRY_VERIFY_WITH_TIMEOUT(!library.loading(), 60000);
        QVERIFY(answered);
        QCOMPARE(library.scenes().size(), 2);
        QCOMPARE(library.scenes().first(), large);
        // Byte for byte the same, so neither of the two refused changes reached the disk.
        QCOMPARE(readFile(dir.filePath("scenes.json")), bytes);
        // The very change that was refused during loading is now taken, so the refusal came from
        // the state of the library and not from the Scene.
        QVERIFY(library.update(renamed));
        QCOMPARE(SceneStore::decode(readFile(dir.filePath("scenes.json"))).first().name, QStringLiteral("Renamed"));
    }

    // The library holds no more window places than it loads again in well
    // under a second: a change past that is refused, with the reason, before
    // anything changes; one that makes room is taken.
    void aLibraryHoldsBoundedPlaces() {
        QTemporaryDir dir;
        SceneLibrary library(dir.path());
        // Lowered so that a few small Scenes reach it. Each Scene below holds 40 places: the first
        // makes 40, the second 80, and the third would make 120, which is over 100.
        library.store().maxPlaces = 100;
        DeskScene placed = scene("Placed");
        placed.layouts.insert(QStringLiteral("D"),
                              QList<WindowSlot>(40, WindowSlot{QStringLiteral("org.example.a"), 0, QStringLiteral("D"),
                                                               QRectF(0, 0, 1, 1), std::nullopt, std::nullopt}));
        int added = 0;
        QMap<QString, QByteArray> before;
        for (; added < 5; ++added) {
            // Renewed before each attempt, so after the loop it holds the folder just before the
            // refused one.
            before = snapshot(dir.path());
            // A new id makes each round add another Scene instead of the same one again.
            placed.id = QUuid::createUuid();
            if (!library.add(placed)) break;
        }
        QCOMPARE(added, 2);
        QVERIFY2(library.problemText().startsWith("Scenes couldn't be saved: they would hold 120 saved window places"),
                 qPrintable(library.problemText()));
        QCOMPARE(snapshot(dir.path()), before);
        // Removing one of the two leaves 40 places, so the Scene that was refused now fits with 80
        // in total.
        library.remove(library.scenes().first().id);
        QVERIFY(library.add(placed));
        // A library past the bound (written before it) still changes when it does not grow.
        library.store().maxPlaces = 50;
        DeskScene renamed = library.scenes().first();
        renamed.name = QStringLiteral("Renamed");
        QVERIFY(library.update(renamed));
        library.remove(renamed.id);
        QCOMPARE(library.scenes().size(), 1);
    }

    // What is saved always reads back: a change that would make the file too
    // large to read is refused, with the reason, before anything changes.
    void aLibraryTooLargeToReadBackIsNeverWritten() {
        QTemporaryDir dir;
        SceneLibrary library(dir.path());
        // 65,536 bytes. Each Scene below has a note of 20,000 one-byte characters, so three take a
        // little over 60,000 bytes and fit, while a fourth would pass 80,000.
        library.store().maxFileBytes = 64 * 1024;
        DeskScene big = scene("Big");
        // A note exactly at its bound, so reading does not shorten it and the comparison with a
        // second library further down holds.
        big.note = QString(SceneBounds::noteLength, u'n');
        int added = 0;
        QMap<QString, QByteArray> before;
        for (; added < 10; ++added) {
            before = snapshot(dir.path());
            big.id = QUuid::createUuid();
            if (!library.add(big)) break;
            // After each accepted addition the file is exactly the encoding of what is in memory,
            // so its size is the size being limited.
            QCOMPARE(readFile(dir.filePath("scenes.json")), SceneStore::encode(library.scenes()));
        }
        QCOMPARE(added, 3);
        QVERIFY2(library.problemText().startsWith("Scenes couldn't be saved: they would take "),
                 qPrintable(library.problemText()));
        QCOMPARE(library.scenes().size(), 3);
        QCOMPARE(snapshot(dir.path()), before);
        // A second library on the same folder shows that the file, filled close to the limit,
        // reads back whole.
        SceneLibrary again(dir.path());
        again.store().maxFileBytes = 64 * 1024;
        QCOMPARE(again.scenes(), library.scenes());
        // A change that makes room is taken.
        library.remove(library.scenes().first().id);
        // A save that succeeds clears the message left by the refused one.
        QCOMPARE(library.problem(), std::nullopt);
        QVERIFY(library.add(scene("Small")));
        QCOMPARE(readFile(dir.filePath("scenes.json")), SceneStore::encode(library.scenes()));
    }

    // Writes one Scene to a file of its own and reads it back, then checks that a failed write is
    // reported by an exception.
    void exportWritesTheFile() {
        QTemporaryDir tmp;
        const DeskScene original = scene("Out");
        SceneFile::write(tmp.filePath("Out.tidewell"), original);
        DeskScene back = SceneFile::read(readFile(tmp.filePath("Out.tidewell")), {});
        // Reading an exported Scene gives it a new id, so the original id is put back before the
        // two are compared as a whole.
        back.id = original.id;
        QCOMPARE(back, original);
        // The folder is not created on demand: a path into one that does not exist is an error.
        QVERIFY_THROWS_EXCEPTION(FileError, SceneFile::write(tmp.filePath("missing/Out.tidewell"), original));
    }

    void damagedCopiesAreNeverReused() {
        QTemporaryDir tmp;
        // The number 1 is taken by other content, so the copy made below must move on to 2 and
        // leave this file alone.
        writeFile(tmp.filePath("scenes.damaged-1.json"), "an older damaged file");
        writeFile(tmp.filePath("scenes.json"), damaged);
        SceneLibrary first(tmp.path());
        QVERIFY(first.problemText().endsWith("“scenes.damaged-2.json”."));
        // Nothing has been saved in between, so scenes.json is still damaged when this library
        // loads. It must find the earlier copy and name it, not make a third one at each start.
        SceneLibrary again(tmp.path()); // the same damage is not copied twice
        QVERIFY(again.problemText().endsWith("“scenes.damaged-2.json”."));
        QCOMPARE(readFile(tmp.filePath("scenes.damaged-1.json")), QByteArray("an older damaged file"));
        // The three are scenes.json and the copies numbered 1 and 2.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), 3);
    }

    void saveRotatesTheBackup() {
        QTemporaryDir tmp;
        writeFile(tmp.filePath("scenes.json"), file({"A"}));
        const QByteArray previous = readFile(tmp.filePath("scenes.json"));
        SceneLibrary library(tmp.path());
        QSignalSpy changed(&library, &SceneLibrary::scenesChanged);
        QVERIFY(library.add(scene("B")));
        QCOMPARE(changed.count(), 1);
        // The backup holds the bytes that scenes.json had before the save, not the list that was
        // just written.
        QCOMPARE(readFile(tmp.filePath("scenes.backup.json")), previous);
        QCOMPARE(SceneStore::probeVersion(readFile(tmp.filePath("scenes.json"))), 1);

        // update: unknown id refused and nothing written; a known one calls onUpdate.
        const QByteArray now = readFile(tmp.filePath("scenes.json"));
        // This Scene has an id that the library does not hold. Updating never adds: it returns
        // false and leaves the file as it was.
        QVERIFY(!library.update(scene("Stranger")));
        QCOMPARE(readFile(tmp.filePath("scenes.json")), now);
        DeskScene renamed = library.scenes().first();
        renamed.name = QStringLiteral("A2");
        QString seen;
        // Receives the Scene as it was and as it is now, in that order, which the text A>A2 makes
        // visible.
        library.onUpdate = [&](const DeskScene &old, const DeskScene &fresh) { seen = old.name + ">" + fresh.name; };
        QVERIFY(library.update(renamed));
        QCOMPARE(seen, QStringLiteral("A>A2"));

        // remove of an unknown id rewrites the same list.
        library.remove(QUuid::createUuid());
        QCOMPARE(library.scenes().size(), 2);
        // The id is unchanged by the rename, so it still finds the Scene.
        library.remove(renamed.id);
        QCOMPARE(library.scenes().size(), 1);
        QCOMPARE(SceneStore(tmp.filePath("scenes.json")).load(), library.scenes());
        // Setting an equal list tells nobody.
        changed.clear();
        library.setScenes(QList<DeskScene>(library.scenes()));
        QCOMPARE(changed.count(), 0);
    }

    // Another copy saved (base -> theirs) while this one changed (base -> ours).
    void mergeWithAnotherCopy_data() {
        // Each column lists Scenes as a letter with a version: "A2 B1" is A at version 2 and B at
        // version 1. The base is what both sides started from, so comparing with it tells a change
        // from an unchanged Scene and an addition from a deletion.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        QTest::newRow("each side's change") << "A1 B1"
                                            << "A2 B1"
                                            << "A1 B2"
                                            << "A2 B2";
        QTest::newRow("both changed: ours is the later save") << "A1"
                                                              << "A2"
                                                              << "A3"
                                                              << "A2";
        // Ours wins against a change made there, even when ours is a deletion. The row with the
        // deletion there and the change here settles in the same way for our side.
        QTest::newRow("deleted here, changed there") << "A1 B1"
                                                     << "A1"
                                                     << "A1 B2"
                                                     << "A1";
        // B is in the base and unchanged here, so its absence there counts as a deletion and is
        // followed. C is not in the base, so it was added here and stays.
        QTest::newRow("deleted there, unchanged here") << "A1 B1"
                                                       << "A1 B1 C1"
                                                       << "A1"
                                                       << "A1 C1";
        QTest::newRow("deleted there, changed here") << "A1 B1"
                                                     << "A1 B2"
                                                     << "A1"
                                                     << "A1 B2";
        // Additions from both sides are kept, with those from the other side placed after ours.
        QTest::newRow("added on both sides") << "A1"
                                             << "A1 B1"
                                             << "A1 C1"
                                             << "A1 B1 C1";
        // Order and content are decided separately: the order is ours, while C takes version 2
        // from the other side because it did not change here.
        QTest::newRow("our order") << "A1 B1 C1"
                                   << "C1 A1 B1"
                                   << "A1 B1 C2"
                                   << "C2 A1 B1";
    }
    // The merge works on three lists in memory and touches no file. Comparing whole lists checks
    // ids, versions and order at once.
    void mergeWithAnotherCopy() {
        QFETCH(QString, base);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QCOMPARE(SceneLibrary::merge(versions(base), versions(ours), versions(theirs)), versions(merged));
    }

    // A second copy on the same folder: each takes in what the other saved,
    // and a change here keeps what the other added meanwhile.
    void anotherCopysSavesAreTakenIn() {
        QTemporaryDir tmp;
        // Two libraries in one process play the part of two running copies, with nothing in common
        // but the folder.
        SceneLibrary here(tmp.path());
        SceneLibrary there(tmp.path());
        const DeskScene a = scene("A"), b = scene("B");
        QVERIFY(here.add(a));
        // The wait runs the event loop, which gives the other library the chance to notice the new
        // file. It fails if that does not happen within the usual time limit.
        QTRY_COMPARE(there.scenes(), QList<DeskScene>{a});
        DeskScene renamed = a;
        renamed.name = "A again";
        QVERIFY(there.update(renamed));
        // No event loop has run since the rename, so this library still has the old name in
        // memory. The save has to take in what is on disk first, or it would undo the rename.
        QVERIFY(here.add(b)); // before the change above reached it
        // Checked without waiting: the merged list must be in memory as soon as the addition
        // returns.
        QCOMPARE(here.scenes(), (QList<DeskScene>{renamed, b}));
        QTRY_COMPARE(there.scenes(), (QList<DeskScene>{renamed, b}));
        QCOMPARE(SceneStore(tmp.filePath("scenes.json")).load(), (QList<DeskScene>{renamed, b}));
    }

    void activeScenesLeaveArchivedOut() {
        QTemporaryDir tmp;
        SceneLibrary library(tmp.path());
        // Covers the three states of the optional: a is unset, b true and c false. Unset and false
        // both count as active, so a and c remain.
        DeskScene a = scene("A"), b = scene("B"), c = scene("C");
        b.archived = true;
        c.archived = false;
        QVERIFY(library.add(a) && library.add(b) && library.add(c));
        QCOMPARE(library.activeScenes(), (QList<DeskScene>{a, c}));
    }

    // ---- Export and import ------------------------------------------------

    void importNaming_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("library");
        QTest::addColumn<QString>("result");
        QTest::newRow("free") << "Work" << QStringList{"Play"} << "Work";
        // Names are compared without regard to letter case, so "work" takes the plain name. "Work
        // 2" is in use as well, which leaves 3 as the first free number.
        QTest::newRow("beside work and Work 2") << "Work" << QStringList{"work", "Work 2"} << "Work 3";
        QTest::newRow("case of the number's word") << "Work" << QStringList{"WORK", "work 2", "Work 3"} << "Work 4";
        QTest::newRow("imported name keeps its case") << "WORK" << QStringList{"work"} << "WORK 2";
        // A number that is already part of the name is not read as a counter. The new one is added
        // after the whole name, giving "Work 2 2" and not "Work 3".
        QTest::newRow("numbered name gets another number") << "Work 2" << QStringList{"work 2"} << "Work 2 2";
        // Names that would show as nothing, or as something else than they are.
        QTest::newRow("empty") << "" << QStringList{} << "New Scene";
        QTest::newRow("spaces only") << " \t  " << QStringList{} << "New Scene";
        // The fallback name goes through the same search for a free one, so it gets a number when
        // the library already has a "New Scene".
        QTest::newRow("control characters only") << "\x01\x1b\n" << QStringList{"New Scene"} << "New Scene 2";
        QTest::newRow("two dots") << ".." << QStringList{} << "New Scene";
        QTest::newRow("zero-width spaces only") << "\u200B\u200B" << QStringList{} << "New Scene";
        QTest::newRow("braille blanks only") << "\u2800\u2800" << QStringList{} << "New Scene";
        QTest::newRow("combining marks only") << "\u0301\u0308\u20DD" << QStringList{} << "New Scene";
        // A combining mark is dropped only when there is nothing for it to stand on. After a
        // letter it is part of the name and stays.
        QTest::newRow("a letter with its mark") << "Cafe\u0301" << QStringList{} << "Cafe\u0301";
        // The spaces go before the search for a free name. Otherwise "  Work" would count as
        // different from "work" and the two would look alike in the list.
        QTest::newRow("trimmed") << "  Work\t" << QStringList{"work"} << "Work 2";
        // U+0007 is a control character and U+202E turns the direction of the text that follows.
        // Both are removed and the letters around them join up.
        QTest::newRow("controls inside dropped") << "Wo\u0007r\u202Ek" << QStringList{} << "Work";
        QTest::newRow("long name cut") << QString(100000, u'x') << QStringList{}
                                       << QString(SceneFile::maxNameLength, u'x');
        // The rocket takes two UTF-16 units and just one is left, so the whole character is
        // dropped. Cutting at the exact length would leave half of a surrogate pair.
        QTest::newRow("cut between characters")
            << QString(SceneFile::maxNameLength - 1, u'x') + QString::fromUtf8("\U0001F680") << QStringList{}
            << QString(SceneFile::maxNameLength - 1, u'x');
    }
    void importNaming() {
        QFETCH(QString, name);
        QFETCH(QStringList, library);
        QFETCH(QString, result);
        const DeskScene original = scene(name);
        // Goes through the exported bytes, not just the naming. The second argument is the list of
        // names already in use.
        const DeskScene imported = SceneFile::read(SceneFile::data(original), library);
        QCOMPARE(imported.name, result);
        // An import always becomes a Scene of its own. With the same id it would collide with the
        // original in the library it came from.
        QVERIFY(imported.id != original.id);
    }

    void importCleansWhatBelongsToTheExporter() {
        QFile f(QStringLiteral(FIXTURES "/export-good.tidewell"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const DeskScene s = SceneFile::read(f.readAll(), {});
        // Members tied to the exporter's own machine or to the state of the Scene there must be
        // empty after an import, while the note, layouts, links and tabs below are kept.
        QVERIFY(!s.switchOnDisplay && !s.files && !s.wallpaper && !s.outputDevice && !s.inputDevice);
        QVERIFY(!s.asleep && !s.archived && !s.project);
        QCOMPARE(s.note, QStringLiteral("Kept."));
        QCOMPARE(s.layouts.value("AAAA-1").first().windowID, 7u);
        QCOMPARE(s.links, (QStringList{"mailto:me@example.org", "https://example.org/x", "applenotes:note/1"}));
        QCOMPARE(s.tabs->value("com.apple.Safari"), (QStringList{"https://example.org/", "http://example.org/plain"}));
        // Asked separately, because value gives an empty list for an unknown browser too. The
        // entry itself must remain even though it has no tabs.
        QVERIFY(s.tabs->contains("org.mozilla.firefox"));
        QVERIFY(s.tabs->value("org.mozilla.firefox").isEmpty());
    }

    // A Scene holding more than is kept is cut to the bound, the first ones
    // kept, and the cut is named; one at the bound is read whole.
    void largeScenesAreCut_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("phrase");
        // Adds two rows for one bound: exactly at it, with an empty phrase since nothing is cut,
        // and one past it, with the phrase that names the cut.
        const auto rows = [](const char *what, qsizetype bound, const char *phrase) {
            QTest::addRow("%s at the bound", what) << what << bound << QString();
            QTest::addRow("%s past it", what) << what << bound + 1 << QString::fromLatin1(phrase);
        };
        rows("slots", SceneBounds::slotsPerDisplaySet, "window places past 1,000 for one set of displays");
        rows("display sets", SceneBounds::displaySets, "sets of displays past 64");
        rows("note", SceneBounds::noteLength, "the note past 20,000 characters");
        rows("links", SceneBounds::links, "links past 100");
        rows("files", SceneBounds::files, "files past 100");
        rows("browsers", SceneBounds::browsers, "browsers past 20");
        rows("tabs", SceneBounds::tabsPerBrowser, "tabs past 500 for one browser");
    }
    void largeScenesAreCut() {
        QFETCH(QString, what);
        QFETCH(qsizetype, count);
        QFETCH(QString, phrase);
        DeskScene s = scene("Large");
        QStringList items;
        // Distinct texts, used below as links, files, tabs or map keys. Equal ones would fall
        // together as keys and the map would hold fewer than count entries.
        for (qsizetype i = 0; i < count; ++i)
            items << QStringLiteral("https://example.org/%1").arg(i);
        const WindowSlot slot{"org.example.app", 0, "D1", QRectF(0, 0, 1, 1), std::nullopt, std::nullopt};
        if (what == "slots") s.layouts.insert("D1", QList<WindowSlot>(count, slot));
        if (what == "display sets")
            for (const QString &key : items)
                s.layouts.insert(key, {slot});
        if (what == "note") s.note = QString(count, u'n');
        if (what == "links") s.links = items;
        if (what == "files") s.files = items;
        if (what == "browsers") {
            s.tabs.emplace();
            for (const QString &key : items)
                s.tabs->insert(key, {});
        }
        if (what == "tabs") s.tabs = QMap<QString, QStringList>{{"org.example.browser", items}};

        QStringList cut;
        // The cutting is done by decode, which adds a phrase to the list for what it shortened.
        // Encoding writes the Scene in full, so the extra item is really in the bytes.
        const QList<DeskScene> back = SceneStore::decode(SceneStore::encode({s}), &cut);
        QCOMPARE(cut, phrase.isEmpty() ? QStringList() : QStringList{phrase});
        const DeskScene &r = back.first();
        // The last branch stands for "tabs", so a new kind of row needs a branch of its own here
        // as well as a line above that fills the Scene.
        const qsizetype kept = what == "slots"          ? r.layouts.value("D1").size()
                               : what == "display sets" ? r.layouts.size()
                               : what == "note"         ? r.note->size()
                               : what == "links"        ? r.links->size()
                               : what == "files"        ? r.files->size()
                               : what == "browsers"     ? r.tabs->size()
                                                        : r.tabs->value("org.example.browser").size();
        // One item is lost in the rows past the bound and none in the others: 100 links stay 100,
        // and 101 also become 100.
        QCOMPARE(kept, std::min(count, count - (phrase.isEmpty() ? 0 : 1)));
    }

    void importRefuses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("newerVersion");
        // The content is no valid Scene, so the version has to be looked at first. Reading the
        // Scene before it would report damage instead of a newer version.
        QTest::newRow("newer version") << QByteArray(R"({"scene": {"future": true}, "version": 3})") << true;
        QTest::newRow("no version") << QByteArray(R"({"scene": {}})") << false;
        QTest::newRow("not JSON") << QByteArray("\x89PNG") << false;
        // A library file is well-formed and has a version, but it holds a list under "scenes"
        // where an exported file has one object under "scene".
        QTest::newRow("a Scenes file") << file({"A"}) << false;
    }
    void importRefuses() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, newerVersion);
        try {
            SceneFile::read(bytes, {});
            // Reached only when reading returns normally. A refusal leaves the line above by an
            // exception and is sorted by type below.
            QFAIL("read a file it should refuse");
        } catch (const NewerVersionError &e) {
            QVERIFY(newerVersion);
            // The exception carries the version found in the file, not the one this program
            // supports.
            QCOMPARE(e.version(), 3);
        } catch (const JsonError &) {
            QVERIFY(!newerVersion);
        }
    }

    void suggestedFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Deep Work"
                               << "Deep Work.tidewell";
        // The slashes go and the dots stay: "..", ".." and "." make the five dots at the front.
        // What remains is a single file name and no longer a path.
        QTest::newRow("separators") << "../../.config/autostart/x"
                                    << ".....configautostartx.tidewell";
        QTest::newRow("backslash") << "a\\b"
                                   << "ab.tidewell";
        // The zero character is added as a QChar because a text literal would end at it.
        QTest::newRow("control characters") << QString("a\nb\tc") + QChar(0) + QChar(0x7f) << "abc.tidewell";
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                        << "ab.tidewell";
        // When nothing is left after the removal, the name "Scene" takes its place, so the result
        // is never just the ending.
        QTest::newRow("nothing left") << "//"
                                      << "Scene.tidewell";
        QTest::newRow("accents kept") << "Café"
                                      << "Café.tidewell";
        // These characters change the direction in which text is shown, so a name could look as if
        // it ended differently from how it does. Each is removed and the letters stay in their
        // stored order.
        QTest::newRow("bidi controls") << QString("a") + QChar(0x202E) + "lmth.exe" + QChar(0x202A) + QChar(0x202B) +
                                              QChar(0x202C) + QChar(0x202D) + QChar(0x2066) + QChar(0x2067) +
                                              QChar(0x2068) + QChar(0x2069) + "b"
                                       << "almth.exeb.tidewell";
        // 246 bytes of name leave room for ".tidewell" in 255.
        QTest::newRow("long ASCII") << QString(300, 'x') << QString(246, 'x') + ".tidewell";
        // The é takes two bytes in UTF-8, so 123 of them fill the 246 bytes exactly. The limit
        // counts bytes and not characters.
        QTest::newRow("long two-byte, cut between characters")
            << QString(200, QChar(0xE9)) << QString(123, QChar(0xE9)) + ".tidewell";
        const QString face = QString::fromUcs4(U"\U0001F600"); // four bytes, two UTF-16 units
        // At four bytes each, 61 faces take 244 bytes and a 62nd would reach 248. The two bytes
        // left over stay unused, because half a character cannot be written.
        QTest::newRow("long four-byte, pairs kept whole") << face.repeated(100) << face.repeated(61) + ".tidewell";
        // Half of a surrogate pair has no valid UTF-8 form, so it is left out of the name.
        QTest::newRow("half a pair dropped") << QString("a") + QChar(0xD800) + "b"
                                             << "ab.tidewell";
    }
    void suggestedFileName() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(SceneFile::suggestedFileName(name), file);
    }
};

// Starts a QCoreApplication, which needs no display but provides the event loop. The tests that
// wait for a background load or for another library's save depend on that loop.
QTEST_GUILESS_MAIN(TestSceneStore)
#include "tst_scenestore.moc"
