// What a later tidewell hands to the running one on a real desk: opened Scene
// files, links and options, also while the running copy is too busy to
// answer at once.

#include "XvfbDesk.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "platform/x11/X11Desk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tw;

namespace {
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;
constexpr quint32 returnKey = 0xff0d;

struct Ended {
    int code = -1;
    QString err;
};
} // namespace

class TestHandover : public QObject {
    Q_OBJECT

    XvfbDesk xvfb_;
    QTemporaryDir home_;
    QProcessEnvironment env_;
    std::unique_ptr<x11::Desk> desk_;
    QProcess running_;
    QString said_;

    x11::Connection &x() { return desk_->connection(); }

    QList<xcb_window_t> windowsTitled(const QString &title) {
        QList<xcb_window_t> found;
        for (xcb_window_t w : x().clients())
            if (x().title(w) == title) found << w;
        return found;
    }

    // A later copy with these arguments; it is expected to end by itself.
    QProcess *later(const QStringList &arguments) {
        auto *p = new QProcess(this);
        p->setProcessEnvironment(env_);
        p->start(QStringLiteral(TIDEWELL_EXECUTABLE), arguments);
        return p;
    }
    static Ended waitEnd(QProcess *p) {
        Ended e;
        if (p->waitForFinished(waitMs) && p->exitStatus() == QProcess::NormalExit) e.code = p->exitCode();
        e.err = QString::fromLocal8Bit(p->readAllStandardError());
        p->deleteLater();
        return e;
    }

    // Answers every import alert with Return as it shows; the count answered.
    int answerAlerts(int expected) {
        int answered = 0;
        QElapsedTimer quiet;
        quiet.start();
        // On purpose, once all are answered: one more alert would show within 1.5 s.
        while (quiet.elapsed() < (answered < expected ? waitMs : 1500)) {
            QTest::qWait(100);
            const QList<xcb_window_t> alerts = windowsTitled(QStringLiteral("Tidewell"));
            if (alerts.isEmpty()) continue;
            // One at a time: the next shows only once this one is answered.
            if (alerts.size() > 1) return -1;
            if (x().activeWindow() != alerts.first()) {
                x().activate(alerts.first());
                continue;
            }
            // Pressed once the alert has handled its taking the focus.
            if (!answersPing(xvfb_.display(), QByteArray::number(alerts.first()), waitMs)) return -3;
            pressKeys(x().xcb(), {returnKey});
            if (!QTest::qWaitFor([&] { return !windowsTitled(QStringLiteral("Tidewell")).contains(alerts.first()); },
                                 waitMs))
                return -2;
            ++answered;
            quiet.restart();
        }
        return answered;
    }

    QStringList sceneNames() {
        SceneLibrary library(home_.filePath(QStringLiteral("data/Tidewell")));
        QStringList names;
        for (const DeskScene &s : library.scenes())
            names << s.name;
        return names;
    }

private slots:
    void initTestCase() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        desk_ = std::make_unique<x11::Desk>(xvfb_.display());
        QVERIFY(desk_->isValid());
        env_ = tidewellEnvironment(home_.path(), xvfb_.display());
        QVERIFY(!env_.isEmpty());
        {
            QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("data/Tidewell"))));
            SceneLibrary library(home_.filePath(QStringLiteral("data/Tidewell")));
            DeskScene s;
            s.id = QUuid::createUuid();
            s.name = QStringLiteral("Home");
            QVERIFY(library.add(s));
        }
        connect(&running_, &QProcess::readyReadStandardError, this,
                [this] { said_ += QString::fromLocal8Bit(running_.readAllStandardError()); });
        running_.setProcessEnvironment(env_);
        running_.start(QStringLiteral(TIDEWELL_EXECUTABLE), {});
        QVERIFY(running_.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(said_.contains(QStringLiteral("Started Tidewell")), startMs);
        // Start-up goes on after the first line; a link is carried out once it is done.
        QVERIFY(waitEnd(later({QStringLiteral("tidewell://switch/Home")})).code == 0);
        QTRY_VERIFY_WITH_TIMEOUT(said_.contains(QStringLiteral("Switched to Home")), waitMs);
    }

    void cleanupTestCase() {
        if (running_.state() == QProcess::NotRunning) return;
        running_.terminate();
        QVERIFY(running_.waitForFinished(waitMs));
        said_ += QString::fromLocal8Bit(running_.readAllStandardError());
        // However long the quit after these hand-overs takes, the display answers.
        const bool clean = running_.exitStatus() == QProcess::NormalExit && running_.exitCode() == 0;
        QVERIFY2(
            clean,
            qPrintable(QStringLiteral("status %1, code %2:\n").arg(running_.exitStatus()).arg(running_.exitCode()) +
                       said_.right(4000)));
    }

    // Two Scene files opened together: each is imported once and each alert
    // shows in turn, also when the running copy answers late.
    void sceneFilesOpenedTogether_data() {
        QTest::addColumn<int>("stallMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("running copy stopped 7 s") << 7000;
    }
    void sceneFilesOpenedTogether() {
        QFETCH(int, stallMs);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).left(2);
        QStringList files;
        for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
            DeskScene s;
            s.id = QUuid::createUuid();
            s.name = name + QLatin1Char(' ') + tag;
            files << home_.filePath(name + tag + QStringLiteral(".tidewell"));
            SceneFile::write(files.last(), s);
        }
        const QStringList before = sceneNames();
        if (stallMs > 0) ::kill(pid_t(running_.processId()), SIGSTOP);
        QProcess *copy = later(files);
        if (stallMs > 0) {
            QTest::qWait(stallMs); // on purpose: the later copy finds the running one stopped this long
            ::kill(pid_t(running_.processId()), SIGCONT);
        }
        const Ended ended = waitEnd(copy);
        QVERIFY2(ended.code == 0, qPrintable(ended.err));
        QCOMPARE(answerAlerts(2), 2);
        QCOMPARE(running_.state(), QProcess::Running);
        QCOMPARE(sceneNames(), before + QStringList({"Alpha " + tag, "Beta " + tag}));
    }

    // A link handed over while the running copy is stopped is carried out once.
    void linkWhileStalledIsCarriedOutOnce() {
        const qsizetype before = said_.count(QStringLiteral("Switched to Home"));
        ::kill(pid_t(running_.processId()), SIGSTOP);
        QProcess *copy = later({QStringLiteral("tidewell://switch/Home")});
        QTest::qWait(7000); // on purpose: the later copy finds the running one stopped this long
        ::kill(pid_t(running_.processId()), SIGCONT);
        const Ended ended = waitEnd(copy);
        QVERIFY2(ended.code == 0, qPrintable(ended.err));
        QTRY_COMPARE_WITH_TIMEOUT(said_.count(QStringLiteral("Switched to Home")), before + 1, waitMs);
        // On purpose: a second switch would show within this time.
        QTest::qWait(2000);
        QCOMPARE(said_.count(QStringLiteral("Switched to Home")), before + 1);
    }

    // Options given to a later copy act in the running one, or are refused
    // with a reason and a failing exit.
    void optionsToALaterCopy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("refusal"); // a line of the later copy's standard error, when it fails
        QTest::addColumn<QString>("seen");    // what then shows in the running copy's log
        QTest::newRow("auto-tile") << QStringList{"--auto-tile"} << 0 << QString() << "Auto-tile on";
        QTest::newRow("no auto-tile") << QStringList{"--no-auto-tile"} << 0 << QString() << "Auto-tile off";
        QTest::newRow("strip") << QStringList{"--strip"} << 1 << "tidewell: --strip applies only when Tidewell starts"
                               << QString();
    }
    void optionsToALaterCopy() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, refusal);
        QFETCH(QString, seen);
        const qsizetype before = seen.isEmpty() ? 0 : said_.count(seen);
        const Ended ended = waitEnd(later(arguments));
        QCOMPARE(ended.code, code);
        if (!refusal.isEmpty()) QVERIFY2(ended.err.contains(refusal), qPrintable(ended.err));
        if (!seen.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(said_.count(seen) > before, waitMs);
    }

    void newSceneOpensItsWindow() {
        QVERIFY(windowsTitled(QStringLiteral("New Scene")).isEmpty());
        const Ended ended = waitEnd(later({QStringLiteral("--new-scene")}));
        QVERIFY2(ended.code == 0, qPrintable(ended.err));
        QTRY_COMPARE_WITH_TIMEOUT(windowsTitled(QStringLiteral("New Scene")).size(), 1, waitMs);
    }
};

QTEST_MAIN(TestHandover)
#include "tst_handover.moc"
