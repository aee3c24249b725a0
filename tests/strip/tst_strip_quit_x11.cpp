// The tidewell executable with the strip on, on openbox (keeps a tenth of a
// window on screen, so parked columns are minimised), fluxbox (lets windows
// sit off screen) and Mutter (un-minimises only what it is asked to
// activate): quitting from another desktop, and the start after a crash,
// show every window again on the screen without the parked mark; leaving a
// saved-positions Scene keeps the places the user saved in it, not the
// strip's columns.

#include "StripChecks.h"
#include "XvfbDesk.h"
#include "model/DisplayModel.h"
#include "model/SceneLibrary.h"
#include "platform/x11/X11Desk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tw;

namespace {
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;
constexpr int termCount = 4;
const QRect screenRect(0, 0, 1280, 800);
const QString app = QStringLiteral("tw-quit");
} // namespace

class TestStripQuitX11 : public QObject {
    Q_OBJECT

    std::unique_ptr<XvfbDesk> xvfb_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<x11::Desk> desk_;
    QString said_;

    x11::Connection &x() { return desk_->connection(); }
    QList<xcb_window_t> terms() {
        QList<xcb_window_t> out;
        for (xcb_window_t w : x().clients())
            if (x().title(w).startsWith(QStringLiteral("tw-quit-"))) out << w;
        return out;
    }
    bool marked(xcb_window_t w) { return stripchecks::marked(x(), w); }
    int markedCount() {
        const QList<xcb_window_t> all = terms();
        return int(std::count_if(all.begin(), all.end(), [&](xcb_window_t w) { return marked(w); }));
    }
    // Every window shown, on the screen across (where the strip parks) and
    // without the parked mark; why not when one is not.
    bool allBack(QString *why) {
        const QList<xcb_window_t> all = terms();
        if (all.size() != termCount) {
            *why = QStringLiteral("%1 windows").arg(all.size());
            return false;
        }
        for (xcb_window_t w : all)
            if (!stripchecks::back(x(), w, screenRect, why)) return false;
        return true;
    }
    QList<QRect> frames() {
        QList<QRect> out;
        for (xcb_window_t w : terms())
            out << (x().client(w) && x().client(w)->hidden ? QRect() : x().outerFrame(w).value_or(QRect()));
        return out;
    }
    bool showDesktop(int desktop) {
        return xvfb_->run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QString::number(desktop)}) &&
               QTest::qWaitFor([&] { return int(x().currentDesktop()) == desktop; }, waitMs);
    }

    std::unique_ptr<QProcess> start(const QStringList &arguments) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(tidewellEnvironment(home_->path(), xvfb_->display()));
        said_.clear();
        QProcess *raw = p.get();
        connect(raw, &QProcess::readyReadStandardError, this,
                [this, raw] { said_ += QString::fromLocal8Bit(raw->readAllStandardError()); });
        p->start(QStringLiteral(TIDEWELL_EXECUTABLE), arguments);
        if (!p->waitForStarted(5000)) return nullptr;
        if (!QTest::qWaitFor([&] { return said_.contains(QStringLiteral("Started Tidewell")); }, startMs))
            return nullptr;
        return p;
    }
    // A later copy hands the link to the running one and ends.
    bool hand(const QString &link) {
        QProcess later;
        later.setProcessEnvironment(tidewellEnvironment(home_->path(), xvfb_->display()));
        later.start(QStringLiteral(TIDEWELL_EXECUTABLE), {link});
        return later.waitForFinished(waitMs) && later.exitCode() == 0;
    }
    bool parkedAndStill() {
        return QTest::qWaitFor([&] { return markedCount() >= 2; }, waitMs) &&
               heldStill([&] { return frames(); }, 1000, waitMs) && markedCount() >= 2;
    }
    bool quit(std::unique_ptr<QProcess> p) {
        p->terminate();
        // A sanitizer's report makes the exit code non-zero.
        return p->waitForFinished(waitMs) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    }

private slots:
    void cleanup() {
        desk_.reset();
        xvfb_.reset();
        home_.reset();
    }

    void quitsFromAnotherDesktop_data() {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("sessionBus");
        QTest::addColumn<bool>("crash"); // openbox's crash is tst_strip_crash_x11's
        QTest::newRow("openbox") << "openbox" << QStringList{"--sm-disable"} << false << false;
        QTest::newRow("fluxbox") << "fluxbox" << QStringList() << false << true;
        QTest::newRow("mutter") << "mutter" << QStringList{"--x11", "--replace"} << true << true;
    }
    void quitsFromAnotherDesktop() {
        QFETCH(QString, manager);
        QFETCH(QStringList, arguments);
        QFETCH(bool, sessionBus);
        QFETCH(bool, crash);
        home_ = std::make_unique<QTemporaryDir>();
        xvfb_ = std::make_unique<XvfbDesk>();
        xvfb_->useWindowManager(manager, arguments, sessionBus);
        QString why;
        if (!xvfb_->start(&why)) QSKIP(qPrintable(why));
        desk_ = std::make_unique<x11::Desk>(xvfb_->display());
        QVERIFY(desk_->isValid());

        // The xterms are the Scenes' application through an entry of their own.
        QVERIFY(QDir().mkpath(home_->filePath("data/applications")));
        QFile entry(home_->filePath("data/applications/" + app + ".desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(
            "[Desktop Entry]\nType=Application\nName=Quit Term\nStartupWMClass=TwQuit\nExec=xterm -class TwQuit\n");
        entry.close();
        QStringList titles;
        for (int i = 0; i < termCount; ++i) {
            titles << QStringLiteral("tw-quit-%1").arg(i);
            xvfb_->launch(QStringLiteral("xterm"),
                          {"-class", "TwQuit", "-T", titles.last(), "-geometry",
                           QStringLiteral("60x20+%1+%2").arg(60 + 60 * i).arg(60 + 40 * i), "-e", "sleep", "600"});
        }
        QVERIFY(xvfb_->waitShown(titles, waitMs));

        // Beta, current, with the user's places; Alpha to switch to.
        DeskScene alpha, beta;
        alpha.id = QUuid::createUuid();
        alpha.name = QStringLiteral("Alpha");
        alpha.apps = {app};
        beta = alpha;
        beta.id = QUuid::createUuid();
        beta.name = QStringLiteral("Beta");
        QList<WindowSlot> places;
        for (const QRectF &unit :
             {QRectF(0.1, 0.1, 0.5, 0.5), QRectF(0.3, 0.3, 0.5, 0.5), QRectF(0.5, 0.45, 0.45, 0.5)})
            places << WindowSlot{app,  places.size(),     QStringLiteral("tw-quit-display"),
                                 unit, DisplayRole::main, std::nullopt};
        beta.layouts.insert(QStringLiteral("tw-quit-display"), places);
        {
            QVERIFY(QDir().mkpath(home_->filePath("data/Tidewell")));
            SceneLibrary library(home_->filePath("data/Tidewell"));
            QVERIFY(library.add(alpha));
            QVERIFY(library.add(beta));
        }
        QVERIFY(QDir().mkpath(home_->filePath("config/Tidewell")));
        QFile settings(home_->filePath("config/Tidewell/settings.json"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(
            R"({"values": {"onboarded": {"bool": true}, "arranged": {"bool": true}, "currentScene": {"text": ")" +
            beta.id.toString(QUuid::WithoutBraces).toUpper().toUtf8() + R"("}}, "version": 1})");
        settings.close();

        // Quit from the second desktop.
        std::unique_ptr<QProcess> running = start({QStringLiteral("--strip")});
        QVERIFY(running);
        QVERIFY2(parkedAndStill(), qPrintable(said_));
        QVERIFY(showDesktop(1));
        QVERIFY(quit(std::move(running)));
        QVERIFY(showDesktop(0));
        QVERIFY2(QTest::qWaitFor([&] { return allBack(&why); }, waitMs), qPrintable(why));

        // Leaving Beta with the strip on keeps the places saved in it.
        const QList<DeskScene> before = SceneLibrary(home_->filePath("data/Tidewell")).scenes();
        running = start({QStringLiteral("--strip")});
        QVERIFY(running);
        QVERIFY2(parkedAndStill(), qPrintable(said_));
        QVERIFY(hand(QStringLiteral("tidewell://switch/Alpha")));
        QVERIFY2(QTest::qWaitFor([&] { return said_.contains(QStringLiteral("Switched to Alpha")); }, waitMs),
                 qPrintable(said_));
        QCOMPARE(SceneLibrary(home_->filePath("data/Tidewell")).scenes(), before);
        QVERIFY(quit(std::move(running)));

        if (!crash) return;
        // Killed with columns parked: the next start brings them back.
        running = start({QStringLiteral("--strip")});
        QVERIFY(running);
        QVERIFY2(parkedAndStill(), qPrintable(said_));
        ::kill(pid_t(running->processId()), SIGKILL);
        QVERIFY(running->waitForFinished(waitMs));
        running = start({});
        QVERIFY(running);
        QVERIFY2(QTest::qWaitFor([&] { return allBack(&why); }, waitMs), qPrintable(why));
        QVERIFY(quit(std::move(running)));
    }
};

QTEST_MAIN(TestStripQuitX11)
#include "tst_strip_quit_x11.moc"
