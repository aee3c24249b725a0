#include "entry/SceneImport.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>

#include <sys/stat.h>

using namespace tw;

namespace {

DeskScene named(const QString &name) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.apps = {QStringLiteral("org.example.Editor")};
    return s;
}

QString writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return path;
}

} // namespace

class TestSceneImport : public QObject {
    Q_OBJECT
private slots:
    void outcomes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("informative");
        QTest::newRow("added") << SceneFile::data(named("Writing")) << "Writing is now one of your Scenes."
                               << QString();
        QTest::newRow("name taken") << SceneFile::data(named("Work")) << "Work 2 is now one of your Scenes."
                                    << QString();
        QJsonObject newerFile = QJsonDocument::fromJson(SceneFile::data(named("Later"))).object();
        newerFile[QStringLiteral("version")] = 7;
        const QByteArray newer = QJsonDocument(newerFile).toJson();
        QTest::newRow("newer") << newer << "That Scene is from a newer Tidewell."
                               << "Update Tidewell to import it.";
        QTest::newRow("text") << QByteArray("hello") << "That file isn't a Tidewell Scene." << QString();
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "That file isn't a Tidewell Scene."
                                 << QString();
        DeskScene large = named("Large");
        large.note = QString(SceneBounds::noteLength + 1, u'n');
        large.links = QStringList(SceneBounds::links + 1, QStringLiteral("https://example.org/"));
        QTest::newRow("cut") << SceneFile::data(large) << "Large is now one of your Scenes."
                             << "It held more than a Scene keeps, so Tidewell left out " +
                                    QLocale().createSeparatedList({QStringLiteral("the note past 20,000 characters"),
                                                                   QStringLiteral("links past 100")}) +
                                    '.';
        // Under the file's cap as read, past what one Scene may add as written
        // (each "/" is written escaped).
        DeskScene slashes = named("Slashes");
        slashes.icon = QString(3'000'000, u'/');
        QJsonObject slashFile = QJsonDocument::fromJson(SceneFile::data(slashes)).object();
        QTest::newRow("too large as written")
            << QJsonDocument(slashFile).toJson(QJsonDocument::Compact) << "That Scene is too large to add."
            << "It would take 5.7 MB in your Scenes; one Scene may take at most 4 MB.";
        QTest::newRow("too large") << QByteArray(maxSceneFileBytes + 1, ' ') << "That file isn't a Tidewell Scene."
                                   << "“in.tidewell” couldn't be read: it is larger than 4 MB.";
    }
    void outcomes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, informative);
        QTemporaryDir dir;
        SceneLibrary library(dir.path());
        QVERIFY(library.add(named("Work")));
        const qsizetype before = library.scenes().size();
        const ImportOutcome alert = importSceneFile(library, writeFile(dir.filePath("in.tidewell"), bytes));
        QCOMPARE(alert.message, message);
        QCOMPARE(alert.informative, informative);
        QCOMPARE(library.scenes().size(), before + (alert.added ? 1 : 0));
        if (alert.added) QCOMPARE(alert.added->name, library.scenes().last().name);
        if (alert.added) QCOMPARE(SceneLibrary(dir.path()).scenes().size(), before + 1);
    }

    // The file is read and decoded on a thread of its own: the call returns
    // at once and the Scene is added once the loop turns again.
    void importAsideAddsWhenTheLoopTurns() {
        QTemporaryDir dir;
        SceneLibrary library(dir.path());
        std::optional<ImportOutcome> outcome;
        QCoro::connect(
            importSceneFileAside(&library, writeFile(dir.filePath("in.tidewell"), SceneFile::data(named("Writing")))),
            &library, [&](const ImportOutcome &o) { outcome = o; });
        QVERIFY(!outcome);
        QVERIFY(library.scenes().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
        QCOMPARE(outcome->message, "Writing is now one of your Scenes.");
        QCOMPARE(library.scenes().size(), 1);
    }

    // A pipe is refused at once instead of waited on; so are folders.
    void onlyRegularFiles() {
        QTemporaryDir dir;
        SceneLibrary library(dir.path());
        const QString fifo = dir.filePath("pipe.tidewell");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(importSceneFile(library, fifo).informative.endsWith("couldn't be read: it isn't a regular file."));
        QVERIFY(
            importSceneFile(library, dir.path()).informative.endsWith("couldn't be read: it isn't a regular file."));
        QCOMPARE(importSceneFile(library, dir.filePath("missing")).message, "That file isn't a Tidewell Scene.");
        QVERIFY(library.scenes().isEmpty());
    }

    void readOnlyLibraryChangesNothing() {
        QTemporaryDir dir;
        writeFile(dir.filePath("scenes.json"), R"({"scenes": [], "version": 2})");
        SceneLibrary library(dir.path());
        QVERIFY(library.readOnly());
        const ImportOutcome alert =
            importSceneFile(library, writeFile(dir.filePath("in.tidewell"), SceneFile::data(named("Writing"))));
        QCOMPARE(alert.message, "This Scene can't be added right now.");
        QCOMPARE(alert.informative, "Tidewell couldn't read your Scenes, so it isn't changing them.");
        QVERIFY(library.scenes().isEmpty());
    }

    void failedSaveNamesTheProblem() {
        QTemporaryDir dir;
        SceneLibrary library(dir.path());
        library.store().beforeCommit = [](const QString &) { return false; };
        const ImportOutcome alert =
            importSceneFile(library, writeFile(dir.filePath("in.tidewell"), SceneFile::data(named("Writing"))));
        QCOMPARE(alert.message, "This Scene couldn't be saved.");
        QVERIFY2(alert.informative.startsWith("Scenes couldn't be saved: "), qPrintable(alert.informative));
        QVERIFY(library.scenes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSceneImport)
#include "tst_sceneimport.moc"
