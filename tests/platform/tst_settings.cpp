#include "platform/Settings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tw;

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

    void damagedFileIsKeptAside() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{ not json");
        }
        Settings s(path);
        QVERIFY(!s.loadProblem().isEmpty());
        s.set("after", true);
        const QStringList names = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(names.size(), 2);
        const QString aside = names.filter("damaged").value(0);
        QFile kept(dir.filePath(aside));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{ not json"));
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
