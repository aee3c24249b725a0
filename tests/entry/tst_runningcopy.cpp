#include "entry/RunningCopy.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace tw;

namespace {

std::unique_ptr<QProcess> probe(const QString &folder, const QString &served, int serveMs, const QString &item) {
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(COPY_PROBE), {folder, served, QString::number(serveMs), item});
    return p;
}

QStringList lines(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

mode_t modeOf(const QString &path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

} // namespace

class TestRunningCopy : public QObject {
    Q_OBJECT
private slots:
    // Two copies started together: one serves both copies' items.
    void twoAtOnceLeaveOne() {
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir dir;
            const QString folder = dir.filePath("run/tidewell"), served = dir.filePath("served");
            auto a = probe(folder, served, 1500, "tidewell://switch/A");
            auto b = probe(folder, served, 1500, "tidewell://switch/B");
            QVERIFY(a->waitForFinished(20000) && b->waitForFinished(20000));
            QStringList outcomes{QString::fromUtf8(a->readAllStandardOutput()).trimmed(),
                                 QString::fromUtf8(b->readAllStandardOutput()).trimmed()};
            outcomes.sort();
            QCOMPARE(outcomes, (QStringList{"forwarded", "serving"}));
            QStringList items = lines(served);
            items.sort();
            QCOMPARE(items, (QStringList{"tidewell://switch/A", "tidewell://switch/B"}));
        }
    }

    // A copy that finds the lock held but nobody answering keeps its items
    // and serves them once the holder is gone.
    void takesOverWhenTheLockFrees() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("tidewell"), served = dir.filePath("served");
        QVERIFY(QDir().mkpath(folder));
        QLockFile held(folder + "/tidewell.lock");
        QVERIFY(held.tryLock(0));
        auto late = probe(folder, served, 200, "late.tidewell");
        QVERIFY(late->waitForStarted());
        QTest::qWait(400);
        QCOMPARE(late->state(), QProcess::Running);
        held.unlock();
        QVERIFY(late->waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(late->readAllStandardOutput()).trimmed(), QStringLiteral("serving"));
        QCOMPARE(lines(served), QStringList{"late.tidewell"});
    }

    void folderAndSocketAreTheOwnersOnly() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("tidewell");
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        RunningCopy copy(folder);
        QCOMPARE(copy.elect({}), RunningCopy::Outcome::serving);
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(copy.socketPath()) & 077, mode_t(0));
    }

    void refusesAFolderThatIsALink() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("real")));
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("tidewell")));
        RunningCopy copy(dir.filePath("tidewell"));
        QCOMPARE(copy.elect({}), RunningCopy::Outcome::failed);
        QVERIFY(copy.problem().contains("not a folder"));
    }
};

QTEST_GUILESS_MAIN(TestRunningCopy)
#include "tst_runningcopy.moc"
