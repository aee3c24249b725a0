// Every file the program replaces, written on a disk that fills up: the save
// reports failure with the reason, and the earlier file stays as it was. A
// child process with a small file-size limit stands in for the full disk.
#include "ChildProcess.h"
#include "SceneFiles.h"
#include "engine/DiagnosticsLog.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "platform/QtClock.h"
#include "platform/Settings.h"
#include "platform/XdgLoginItems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tw;
using test::readFile;
using test::snapshot;
using test::writeFile;

namespace {
// In bytes, for each file the child writes. The 4000 characters below pass it however little else
// the file holds.
constexpr rlim_t limit = 1024;
const QString longText(4000, QLatin1Char('x')); // written whole, far past the limit

DeskScene scene(const QString &name) { return test::namedScene(name); }

// The first three all go through SceneStore::save. What prepare puts on disk decides which of its
// writes hits the limit.
enum class Writer { scenes, backup, damagedCopy, exportFile, settings, diagnostics, autostart };

QString failure(const std::exception &e) { return QString::fromStdString(e.what()); }

// Built once, so the prepared files and the later saves hold Scenes with the same ids. The large
// list uses longText, which therefore has to be defined above it.
const QList<DeskScene> small{scene(QStringLiteral("A"))};
const QList<DeskScene> large{scene(longText)};

// The earlier files, each well under the limit (the backup row's Scenes file
// aside: it is what the backup must copy).
void prepare(Writer writer, const QString &folder) {
    switch (writer) {
    case Writer::scenes:
        writeFile(folder + "/scenes.json", SceneStore::encode(small));
        writeFile(folder + "/scenes.backup.json", SceneStore::encode(small)); // no new backup needed
        break;
    case Writer::backup:
        // No backup exists yet and this file is past the limit. The child then saves the small
        // list, which would fit by itself, so the copy to scenes.backup.json is the write that
        // fails.
        writeFile(folder + "/scenes.json", SceneStore::encode(large));
        break;
    case Writer::damagedCopy:
        // The string is never closed, so this does not parse as JSON. It is also over 4000 bytes,
        // so the copy that sets it aside cannot be completed.
        writeFile(folder + "/scenes.json", "{\"scenes\": \"" + longText.toUtf8());
        break;
    case Writer::exportFile:
        writeFile(folder + "/A.tidewell", SceneFile::data(small.first()));
        break;
    case Writer::settings:
        writeFile(folder + "/settings.json", R"({"values": {"a": {"bool": true}}, "version": 1})");
        break;
    case Writer::diagnostics:
        writeFile(folder + "/diagnostics.log", "2026-01-01T00:00:00Z started");
        break;
    case Writer::autostart:
        writeFile(folder + "/tidewell.desktop", "[Desktop Entry]\nType=Application\nExec=/old\n");
        break;
    }
}

// Saves something too large in a child; its report ("" when the save claimed success).
QByteArray saveTooMuch(Writer writer, const QString &folder) {
    // The limit is meant for the child alone, as the parent still has to write and compare files.
    // Exceptions are turned into text inside it because the report comes back as bytes.
    const auto report = test::inChild(test::fileSizeLimit(limit), [&]() -> QByteArray {
        QString problem;
        switch (writer) {
        case Writer::scenes:
        case Writer::backup:
        case Writer::damagedCopy:
            try {
                SceneStore(folder + "/scenes.json").save(writer == Writer::scenes ? large : small);
            } catch (const std::exception &e) {
                problem = failure(e);
            }
            break;
        case Writer::exportFile:
            try {
                SceneFile::write(folder + "/A.tidewell", large.first());
            } catch (const std::exception &e) {
                problem = failure(e);
            }
            break;
        case Writer::settings: {
            Settings settings(folder + "/settings.json");
            settings.set(QStringLiteral("long"), longText);
            settings.flush();
            // Read after flush, once the write has been attempted; before that there would be no
            // failure to report.
            problem = settings.saveProblem();
            break;
        }
        case Writer::diagnostics: {
            QtClock clock;
            DiagnosticsLog log(clock, nullptr, folder);
            log.logDiagnostic(longText);
            problem = log.saveProblem();
            break;
        }
        case Writer::autostart:
            // The long program path makes the entry too large. No value means success and becomes
            // the empty string.
            problem = XdgLoginItems(folder, "/opt/" + longText).setEnabled(true).value_or(QString());
            break;
        }
        return problem.toUtf8();
    });
    // This text is not empty but names no file, so the caller's second check fails and prints it.
    return report.value_or("the child did not end");
}
} // namespace

Q_DECLARE_METATYPE(Writer)

class TestDurableWrites : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsTheEarlierFile_data() {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("file");
        QTest::newRow("Scenes file") << Writer::scenes << "scenes.json";
        QTest::newRow("backup") << Writer::backup << "scenes.backup.json";
        QTest::newRow("damaged file's copy") << Writer::damagedCopy << "scenes.damaged-1.json";
        QTest::newRow("export") << Writer::exportFile << "A.tidewell";
        QTest::newRow("settings") << Writer::settings << "settings.json";
        QTest::newRow("diagnostics log") << Writer::diagnostics << "diagnostics.log";
        QTest::newRow("autostart entry") << Writer::autostart << "tidewell.desktop";
    }
    void fullDiskKeepsTheEarlierFile() {
        QFETCH(Writer, writer);
        QFETCH(QString, file);
        QTemporaryDir tmp;
        const QString folder = tmp.path();
        prepare(writer, folder);
        // Holds names and contents, so a changed file, a missing one and a leftover temporary one
        // would each show up in the comparison at the end.
        const QMap<QString, QByteArray> before = snapshot(folder);
        const QByteArray problem = saveTooMuch(writer, folder);
        QVERIFY2(!problem.isEmpty(), "the save claimed success");
        // The message must name the file whose write failed, which in the backup and damaged rows
        // is the copy, not scenes.json. "File too large" is the system's text for EFBIG, the error
        // for passing a process's file-size limit; a disk that is really full gives another one.
        QVERIFY2(problem.contains(file.toUtf8()) && problem.contains("File too large"), problem.constData());
        // Nothing replaced, nothing half-written left behind.
        QCOMPARE(snapshot(folder), before);
    }
};

QTEST_GUILESS_MAIN(TestDurableWrites)
#include "tst_durablewrites.moc"
