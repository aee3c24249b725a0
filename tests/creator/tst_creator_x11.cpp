// `tidewell --new-scene` on a private desk with three xterms: Return captures
// the desk, a typed name and Return save it, and the Scenes file then holds
// the Scene with the three windows' places.

#include "XvfbDesk.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;
} // namespace

class TestCreatorX11 : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    QTemporaryDir home_;

private slots:
    void captureAndSave() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        xvfb_.xterm("one", "60x20+10+10");
        xvfb_.xterm("two", "60x20+500+10");
        xvfb_.xterm("three", "60x20+10+400");
        // All shown before tidewell starts: one mapped later would take the
        // focus from the window the keys are typed into.
        QVERIFY(xvfb_.waitShown({"one", "two", "three"}, waitMs));

        QProcess app;
        const QProcessEnvironment env = tidewellEnvironment(home_.path(), xvfb_.display());
        QVERIFY(!env.isEmpty());
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TIDEWELL_EXECUTABLE, {"--display", QString::fromLatin1(xvfb_.display()), "--new-scene"});
        QVERIFY(app.waitForStarted(5000));

        QByteArray window;
        QVERIFY(QTest::qWaitFor([&] { return !(window = xvfb_.shownWindow("^New Scene$")).isEmpty(); }, startMs));
        QVERIFY(xvfb_.activate(window, waitMs));
        // Each key goes once the program has handled what came before it
        // (the focus, then the page the Return turns to, its name field focused).
        QVERIFY(answersPing(xvfb_.display(), window, waitMs));
        QVERIFY(xvfb_.run("xdotool", {"key", "Return"}));
        QVERIFY(answersPing(xvfb_.display(), window, waitMs));
        QVERIFY(xvfb_.run("xdotool", {"type", "--delay", "30", "Desk"}));
        QVERIFY(xvfb_.run("xdotool", {"key", "Return"}));

        const QString file = home_.filePath("data/Tidewell/scenes.json");
        QJsonObject scene;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QFile f(file);
                if (!f.open(QIODevice::ReadOnly)) return false;
                const QJsonArray scenes = QJsonDocument::fromJson(f.readAll()).object().value("scenes").toArray();
                if (scenes.isEmpty()) return false;
                scene = scenes.first().toObject();
                return true;
            },
            waitMs));
        QCOMPARE(scene.value("name").toString(), "Desk");
        const QJsonObject layouts = scene.value("layouts").toObject();
        QCOMPARE(layouts.size(), 1);
        const QJsonArray places = layouts.begin().value().toArray();
        QCOMPARE(places.size(), 3);
        QCOMPARE(scene.value("apps").toArray().size(), 1); // three windows of one program

        app.terminate();
        QVERIFY(app.waitForFinished(waitMs));
        QCOMPARE(app.exitCode(), 0);
    }

    void cleanupTestCase() { xvfb_.stop(); }
};

QTEST_MAIN(TestCreatorX11)
#include "tst_creator_x11.moc"
