#include "entry/RunningCopy.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QtEndian>

#include <csignal>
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

// A frame as a copy of an earlier release sends it: a bare list of items.
QByteArray plainFrame(const QStringList &items) {
    const QByteArray body = QJsonDocument(QJsonArray::fromStringList(items)).toJson(QJsonDocument::Compact);
    QByteArray head(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), head.data());
    return head + body;
}

// A serving copy in a process of its own, for tests that talk to its socket.
struct Server {
    QTemporaryDir dir;
    QString folder = dir.filePath("tidewell");
    QString served = dir.filePath("served");
    std::unique_ptr<QProcess> process;

    bool start() {
        process = probe(folder, served, 60000, QString());
        return process->waitForStarted() &&
               QTest::qWaitFor([&] { return process->peek(64).startsWith("serving"); }, 10000);
    }
    QString socketPath() const { return folder + "/tidewell.socket"; }
    int openFiles() const { return int(QDir(QStringLiteral("/proc/%1/fd").arg(process->processId())).count()) - 2; }
    ~Server() {
        if (!process) return;
        ::kill(pid_t(process->processId()), SIGCONT);
        process->kill();
        process->waitForFinished();
    }
};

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

    // A lock file that no running copy holds is taken over at once, whatever
    // it holds: an empty one (a full disk, a crash), or words no copy wrote.
    void takesOverALockNobodyHolds_data() {
        QTest::addColumn<QByteArray>("held");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a process") << QByteArray("\x01\x7f\n\n");
    }
    void takesOverALockNobodyHolds() {
        QFETCH(QByteArray, held);
        QTemporaryDir dir;
        const QString folder = dir.filePath("tidewell");
        QVERIFY(QDir().mkpath(folder));
        QFile lock(folder + "/tidewell.lock");
        QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write(held) == held.size());
        lock.close();
        RunningCopy copy(folder);
        QCOMPARE(copy.elect({}, std::chrono::seconds(1)), RunningCopy::Outcome::serving);
    }

    // A lock that cannot be used is said as such, not taken for a copy that
    // is busy; so is what stands where the socket belongs.
    void saysWhatStandsInTheWay_data() {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("said");
        QTest::newRow("a folder at the lock") << "tidewell.lock"
                                              << "Cannot use";
        QTest::newRow("a folder at the socket") << "tidewell.socket"
                                                << "a folder stands there";
    }
    void saysWhatStandsInTheWay() {
        QFETCH(QString, blocked);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString folder = dir.filePath("tidewell");
        QVERIFY(QDir().mkpath(folder + "/" + blocked));
        RunningCopy copy(folder);
        QCOMPARE(copy.elect({}, std::chrono::seconds(1)), RunningCopy::Outcome::failed);
        QVERIFY2(copy.problem().contains(said) && copy.problem().contains(blocked), qPrintable(copy.problem()));
    }

    // A serving copy whose socket (or whole folder) a cleaner of old files
    // removed makes it again, and later copies reach it; one that finds a
    // folder there says so at once.
    void keepsItsSocket_data() {
        QTest::addColumn<bool>("wholeFolder");
        QTest::newRow("socket") << false;
        QTest::newRow("folder") << true;
    }
    void keepsItsSocket() {
        QFETCH(bool, wholeFolder);
        Server server;
        QVERIFY(server.start());
        // Stopped meanwhile, so it does not make anew what is being removed.
        ::kill(pid_t(server.process->processId()), SIGSTOP);
        if (wholeFolder)
            QVERIFY(QDir(server.folder).removeRecursively());
        else
            QVERIFY(QFile::remove(server.socketPath()));
        ::kill(pid_t(server.process->processId()), SIGCONT);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(server.socketPath()), 20000);
        QVERIFY(QFileInfo::exists(server.folder + "/tidewell.lock"));
        auto late = probe(server.folder, server.served, 0, "tidewell://undo");
        QVERIFY(late->waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(late->readAllStandardOutput()).trimmed(), QStringLiteral("forwarded"));
        QTRY_COMPARE(lines(server.served), QStringList{"tidewell://undo"});

        ::kill(pid_t(server.process->processId()), SIGSTOP);
        QVERIFY(QFile::remove(server.socketPath()));
        QVERIFY(QDir().mkpath(server.socketPath()));
        ::kill(pid_t(server.process->processId()), SIGCONT);
        RunningCopy blocked(server.folder);
        QCOMPARE(blocked.elect({}, std::chrono::seconds(1)), RunningCopy::Outcome::failed);
        QVERIFY2(blocked.problem().contains(QStringLiteral("a folder stands at its socket")) &&
                     blocked.problem().contains(QString::number(server.process->processId())),
                 qPrintable(blocked.problem()));
    }

    // A serving copy too busy to answer within the forwarder's patience gets
    // the same request again on a new connection; it carries it out once.
    void aResentRequestIsCarriedOutOnce() {
        Server server;
        QVERIFY(server.start());
        ::kill(pid_t(server.process->processId()), SIGSTOP);
        auto late = probe(server.folder, server.served, 0, "tidewell://toggle-pause");
        QVERIFY(late->waitForStarted());
        QTest::qWait(4500);
        ::kill(pid_t(server.process->processId()), SIGCONT);
        QVERIFY(late->waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(late->readAllStandardOutput()).trimmed(), QStringLiteral("forwarded"));
        QTest::qWait(500);
        QCOMPARE(lines(server.served), QStringList{"tidewell://toggle-pause"});
    }

    // Every frame of one write is carried out and answered.
    void twoFramesInOneWrite() {
        Server server;
        QVERIFY(server.start());
        QLocalSocket peer;
        peer.connectToServer(server.socketPath());
        QVERIFY(peer.waitForConnected(2000));
        peer.write(plainFrame({"tidewell://undo"}) + plainFrame({"tidewell://last"}));
        QTRY_VERIFY(peer.bytesAvailable() >= 2);
        QCOMPARE(peer.readAll(), QByteArray("11"));
        QTRY_COMPARE(lines(server.served), (QStringList{"tidewell://undo", "tidewell://last"}));
    }

    // Peers that send nothing, half a frame or too much are let go by the
    // serving copy; a request too big is answered with a refusal first.
    void peersAreBounded_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");
        QStringList many;
        for (int i = 0; i <= RunningCopy::maxItems; ++i)
            many << QStringLiteral("tidewell://switch/%1").arg(i);
        QTest::newRow("idle") << QByteArray() << QByteArray();
        QTest::newRow("header only") << plainFrame({"tidewell://undo"}).left(4) << QByteArray();
        QTest::newRow("half a frame") << plainFrame({"tidewell://undo"}).left(9) << QByteArray();
        QTest::newRow("too long") << QByteArray::fromHex("7fffffff") + QByteArray(64, '[') << QByteArray("0");
        QTest::newRow("too many items") << plainFrame(many) << QByteArray("0");
        QTest::newRow("not a list") << QByteArray::fromHex("00000002") + "{}" << QByteArray("0");
    }
    void peersAreBounded() {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        Server server;
        QVERIFY(server.start());
        QLocalSocket peer;
        peer.connectToServer(server.socketPath());
        QVERIFY(peer.waitForConnected(2000));
        if (!sent.isEmpty()) peer.write(sent);
        // Its end comes from the serving copy: this side never lets go.
        QByteArray got;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         peer.waitForReadyRead(100);
                         got += peer.readAll();
                         return peer.state() != QLocalSocket::ConnectedState;
                     },
                     60000),
                 "the peer is kept");
        got += peer.readAll();
        QCOMPARE(got, answer);
        QVERIFY(lines(server.served).isEmpty());
    }

    // Connections that send nothing do not pile up in the serving copy.
    void manyIdlePeersLeaveFewFilesOpen() {
        Server server;
        QVERIFY(server.start());
        const int before = server.openFiles();
        std::vector<std::unique_ptr<QLocalSocket>> peers;
        for (int i = 0; i < 500; ++i) {
            peers.push_back(std::make_unique<QLocalSocket>());
            peers.back()->connectToServer(server.socketPath());
            peers.back()->waitForConnected(200);
        }
        QTest::qWait(500);
        QVERIFY2(server.openFiles() < before + 100, qPrintable(QString::number(server.openFiles())));
        // And a copy that comes later is still served.
        auto late = probe(server.folder, server.served, 0, "tidewell://undo");
        QVERIFY(late->waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(late->readAllStandardOutput()).trimmed(), QStringLiteral("forwarded"));
        QTRY_COMPARE(lines(server.served), QStringList{"tidewell://undo"});
    }

    // More items than a request may hold: the copy says so at once, sending
    // nothing and waiting for no answer (the serving copy is stopped here, so
    // a copy that waited would give up with "did not answer" instead).
    void tooManyItemsAreRefusedAtOnce() {
        Server server;
        QVERIFY(server.start());
        QStringList arguments{server.folder, server.served, "0"};
        for (int i = 0; i <= RunningCopy::maxItems; ++i)
            arguments << QStringLiteral("f%1.tidewell").arg(i);
        ::kill(pid_t(server.process->processId()), SIGSTOP);
        QProcess late;
        late.start(QStringLiteral(COPY_PROBE), arguments);
        QVERIFY(late.waitForFinished(60000));
        ::kill(pid_t(server.process->processId()), SIGCONT);
        QCOMPARE(late.exitCode(), 2);
        const QString said = QString::fromUtf8(late.readAllStandardOutput());
        QVERIFY2(said.contains(QStringLiteral("at most 256")), qPrintable(said));
        QVERIFY(lines(server.served).isEmpty());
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
