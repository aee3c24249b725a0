#include "../model/ChildProcess.h"
#include "platform/Settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace tw;

namespace {
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QJsonObject storedValues(const QString &path) {
    return QJsonDocument::fromJson(readFile(path)).object().value("values").toObject();
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void valuesKeepTheirType() {
        Settings s;
        s.set("flag", true);
        s.set("count", qint64(3));
        s.set("share", 0.6);
        QCOMPARE(s.boolValue("flag"), std::optional<bool>(true));
        QCOMPARE(s.intValue("flag"), std::nullopt);
        QCOMPARE(s.boolValue("count"), std::nullopt);
        QCOMPARE(s.doubleValue("count"), std::optional<double>(3.0));
        QCOMPARE(s.intValue("share"), std::nullopt);
        QCOMPARE(s.text("missing"), std::nullopt);
    }

    void fileRoundTripsEveryType() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        {
            Settings s(path);
            s.set("b", false);
            s.set("i", qint64(-9007199254740993LL));
            s.set("d", 2.5);
            s.set("t", QString("hello"));
            s.set("l", QStringList{"a", "b"});
            s.set("x", QByteArray("\x00\x01\xff", 3));
            s.set("m", QVariantMap{{"k", 1}});
        }
        Settings s(path);
        QVERIFY(s.loadProblem().isEmpty());
        QCOMPARE(s.boolValue("b"), std::optional<bool>(false));
        QCOMPARE(s.intValue("i"), std::optional<qint64>(-9007199254740993LL));
        QCOMPARE(s.doubleValue("d"), std::optional<double>(2.5));
        QCOMPARE(s.text("t"), std::optional<QString>("hello"));
        QCOMPARE(s.textList("l"), std::optional<QStringList>(QStringList{"a", "b"}));
        QCOMPARE(s.data("x"), std::optional<QByteArray>(QByteArray("\x00\x01\xff", 3)));
        QCOMPARE(s.dictionary("m")->value("k").toInt(), 1);
    }

    // Damaged within a second: each copy is kept under a name of its own and
    // the settings stay writable. A block given twice would be read half (the
    // parser keeps the last) and the first erased at the next save.
    void damagedFileIsKeptAside() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        const QByteArray twice = R"({"values": {"a": {"bool": true}}, "values": {"b": {"bool": true}}, "version": 1})";
        const QList<QByteArray> damage{"{ not json", "[1, 2", twice};
        for (const QByteArray &bytes : damage) {
            {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(bytes);
            }
            Settings s(path);
            QVERIFY(s.loadProblem().contains("kept as"));
            s.set("after", true);
            s.flush();
            QVERIFY(s.saveProblem().isEmpty());
            QVERIFY(Settings(path).boolValue("after").value_or(false));
        }
        const QStringList aside = QDir(dir.path()).entryList(QDir::Files).filter("damaged");
        QCOMPARE(aside.size(), damage.size());
        QStringList kept;
        for (const QString &name : aside) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            kept << QString::fromUtf8(f.readAll());
        }
        kept.sort();
        QCOMPARE(kept, QStringList({"[1, 2", "{ not json", QString::fromUtf8(twice)}));
    }

    // An entry this version cannot read is reported and written back as it stands.
    void undecodableEntriesAreKept_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("unknown tag") << QByteArray(R"({"colour": "red"})");
        QTest::newRow("int out of range") << QByteArray(R"({"int": "99999999999999999999"})");
        QTest::newRow("double written as null") << QByteArray(R"({"double": null})");
        QTest::newRow("two tags") << QByteArray(R"({"bool": true, "int": "1"})");
        QTest::newRow("list of numbers") << QByteArray(R"({"list": [1, 2]})");
        QTest::newRow("not base64") << QByteArray(R"({"data": "!!"})");
        QTest::newRow("not an object") << QByteArray("5");
    }
    void undecodableEntriesAreKept() {
        QFETCH(QByteArray, entry);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeFile(path, R"({"version": 1, "values": {"odd": )" + entry + R"(, "good": {"bool": true}}})");
        const QJsonValue raw = storedValues(path).value("odd");
        Settings s(path);
        QVERIFY2(s.loadProblem().contains("odd"), qPrintable(s.loadProblem()));
        QVERIFY(!s.value("odd"));
        QCOMPARE(s.boolValue("good"), std::optional<bool>(true));
        s.set("other", qint64(1));
        s.flush();
        QVERIFY(s.saveProblem().isEmpty());
        QCOMPARE(storedValues(path).value("odd"), raw);
        // Setting the key anew replaces it.
        s.set("odd", true);
        s.flush();
        QCOMPARE(Settings(path).boolValue("odd"), std::optional<bool>(true));
    }

    void nonFiniteDoublesRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        {
            Settings s(path);
            s.set("nan", std::numeric_limits<double>::quiet_NaN());
            s.set("inf", -std::numeric_limits<double>::infinity());
        }
        Settings s(path);
        QVERIFY(s.loadProblem().isEmpty());
        QVERIFY(std::isnan(*s.doubleValue("nan")));
        QCOMPARE(s.doubleValue("inf"), std::optional<double>(-std::numeric_limits<double>::infinity()));
    }

    void newerVersionIsNeverWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        const QByteArray newer = R"({"version": 2, "values": {"a": {"bool": true}, "b": {"shape": [1]}}})";
        writeFile(path, newer);
        Settings s(path);
        QVERIFY(!s.loadProblem().isEmpty());
        QCOMPARE(s.boolValue("a"), std::optional<bool>(true));
        s.set("a", false);
        s.flush();
        QVERIFY(!s.saveProblem().isEmpty());
        QCOMPARE(readFile(path), newer);
    }

    // On a full disk a change is not lost quietly: each failed write is told,
    // the change waits, and the next change tries it again.
    void aFullDiskIsToldAndRetried() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeFile(path, R"({"values": {"pad": {"text": ")" + QByteArray(900, 'p') + R"("}}, "version": 1})");
        const std::optional<QByteArray> report = test::inChild(test::fileSizeLimit(1024), [&] {
            Settings s(path);
            QSignalSpy failed(&s, &Settings::saveFailed);
            QSignalSpy problem(&s, &Settings::saveProblemChanged);
            s.set("autoTile", true);
            if (!QTest::qWaitFor([&] { return failed.size() == 1; }, 10000)) return QByteArray("not told");
            s.set("other", true);
            if (!QTest::qWaitFor([&] { return failed.size() == 2; }, 10000)) return QByteArray("not retried");
            s.remove("pad"); // room again
            if (!QTest::qWaitFor([&] { return s.saveProblem().isEmpty(); }, 10000)) return QByteArray("stuck");
            return failed.first().first().toString().toUtf8() + "|" + QByteArray::number(problem.size());
        });
        QVERIFY(report);
        QVERIFY2(report->startsWith("Settings could not be saved: ") && report->contains("File too large"),
                 report->constData());
        QVERIFY2(report->endsWith("|2"), report->constData()); // shown, then cleared
        const Settings stored(path);
        QCOMPARE(stored.boolValue("autoTile"), std::optional<bool>(true));
        QCOMPARE(stored.boolValue("other"), std::optional<bool>(true));
        QVERIFY(!stored.contains("pad"));
    }

    void linkKeepsPointingAtTheFile_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("readable") << QByteArray(R"({"version": 1, "values": {"a": {"bool": true}}})");
        QTest::newRow("damaged") << QByteArray("{ not json");
    }
    void linkKeepsPointingAtTheFile() {
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("dotfiles"));
        const QString target = dir.filePath("dotfiles/settings.json");
        const QString link = dir.filePath("settings.json");
        writeFile(target, start);
        QVERIFY(QFile::link(target, link));
        Settings s(link);
        s.set("b", true);
        s.flush();
        QVERIFY(s.saveProblem().isEmpty());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(Settings(target).boolValue("b"), std::optional<bool>(true));
    }

    // What is not a regular file is neither read (a FIFO would block, a device
    // never end) nor replaced.
    void specialFilesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
    }
    void specialFilesAreRefused() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else
            QVERIFY(QDir(dir.path()).mkdir("settings.json"));
        const QFileInfo before(path);
        Settings s(path);
        QVERIFY2(s.loadProblem().contains("settings.json"), qPrintable(s.loadProblem()));
        s.set("a", true);
        s.flush();
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), false);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"settings.json"});
    }

    // Changes are written together once they stop for a moment, and a value set
    // to what it already is writes nothing.
    void writesAreCoalesced() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        Settings s(path);
        s.set("a", qint64(1));
        s.flush();
        const QByteArray first = readFile(path);
        const int written = s.writeCount();

        s.set("a", qint64(1));
        s.remove("never there");
        s.flush();
        QCOMPARE(s.writeCount(), written);

        for (qint64 i = 0; i < 50; ++i)
            s.set(QStringLiteral("k%1").arg(i % 5), i);
        QCOMPARE(readFile(path), first); // nothing yet: more may come
        QTRY_COMPARE(s.writeCount(), written + 1);
        QTest::qWait(2 * Settings::quietMs);
        QCOMPARE(s.writeCount(), written + 1);
        QCOMPARE(Settings(path).intValue("k4"), std::optional<qint64>(49));
    }

    // Two running copies on one file: each writes the keys it changed over
    // what the other wrote, and takes in the other's keys as they land.
    void twoCopiesKeepEachOthersKeys() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeFile(path, R"({"values": {"shared": {"int": "0"}}, "version": 1})");
        Settings one(path);
        Settings two(path);
        QSignalSpy told(&two, &Settings::changed);
        one.set("mine", true);
        one.set("shared", qint64(1));
        two.set("yours", true);
        one.flush();
        two.flush();
        const Settings stored(path);
        QCOMPARE(stored.boolValue("mine"), std::optional<bool>(true));
        QCOMPARE(stored.boolValue("yours"), std::optional<bool>(true));
        QCOMPARE(stored.intValue("shared"), std::optional<qint64>(1));
        QTRY_COMPARE(two.boolValue("mine"), std::optional<bool>(true));
        QTRY_COMPARE(two.intValue("shared"), std::optional<qint64>(1));
        QVERIFY(told.contains(QVariantList{"mine"}));
        QTRY_COMPARE(one.boolValue("yours"), std::optional<bool>(true));
    }

    void systemDomainsAreSeparate() {
        Settings s;
        s.setSystemValue("com.apple.WindowManager", "GloballyEnabled", false);
        QCOMPARE(s.boolValue("GloballyEnabled"), std::nullopt);
        QVERIFY(s.systemValue("com.apple.WindowManager", "GloballyEnabled").has_value());
        QVERIFY(!s.systemValue("com.apple.dock", "GloballyEnabled").has_value());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
