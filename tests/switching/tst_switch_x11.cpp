// Switching between two Scenes of real X clients: Xvfb, openbox and xterms
// started from desktop entries of the test's own, in a scratch data folder.

#include "X11SwitchRig.h"
#include "XvfbDesk.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using namespace tw;

namespace {

constexpr int waitMs = 20000;

struct App {
    QString id;  // the desktop entry's id, which is the bundle id
    QRectF unit; // its slot
    QString geometry;
};

const QList<App> sceneA{{"tw-sw-a1", {0, 0, 0.5, 0.5}, "40x10+500+400"},
                        {"tw-sw-a2", {0.5, 0, 0.5, 0.5}, "40x10+520+420"}};
const QList<App> sceneB{{"tw-sw-b1", {0, 0.5, 0.5, 0.5}, "40x10+540+440"},
                        {"tw-sw-b2", {0.5, 0.5, 0.5, 0.5}, "40x10+560+460"}};

} // namespace

class TestSwitchX11 : public QObject {
    Q_OBJECT

private:
    QTemporaryDir data_;
    XvfbDesk xvfb_;
    X11SwitchRig rig_;

    DeskScene scene(const QString &name, const QList<App> &apps) {
        QStringList ids;
        QList<WindowSlot> places;
        for (const App &a : apps) {
            ids << a.id;
            places << WindowSlot{a.id, 0, rig_.mainDisplay(), a.unit, std::nullopt, std::nullopt};
        }
        return rig_.addScene(name, ids, places);
    }
    QRectF target(const App &a) {
        const QRectF v = WindowEngine::displays(rig_.platform).first().visible;
        return {v.x() + a.unit.x() * v.width(), v.y() + a.unit.y() * v.height(), a.unit.width() * v.width(),
                a.unit.height() * v.height()};
    }
    std::optional<AXWindow> windowOf(const QString &bundleID) {
        for (const AXWindow &w : rig_.engine->windows())
            if (w.bundleID == bundleID) return w;
        return std::nullopt;
    }
    void run(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

private slots:
    void initTestCase() {
        QVERIFY(QDir().mkpath(data_.filePath("applications")));
        for (const App &a : sceneA + sceneB) {
            QFile entry(data_.filePath("applications/" + a.id + ".desktop"));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            const QString cls = "Tw" + a.id.section('-', -1).toUpper();
            entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nStartupWMClass=%2\n"
                                       "Exec=xterm -class %2 -T %1 -geometry %3 -e sleep 600\n")
                            .arg(a.id, cls, a.geometry)
                            .toUtf8());
        }
        // Ours first; the window manager finds its own files further on.
        qputenv("XDG_DATA_DIRS", (data_.path() + ":/usr/share").toLocal8Bit());

        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        QVERIFY(rig_.start(xvfb_.display()));
    }

    void cleanupTestCase() {
        // The xterms started by the switch go with the X server.
        rig_.stop();
        // Waits begun by the last X events end on the clock, which is still here.
        QTest::qWait(300);
        xvfb_.stop();
    }

    void switchesBetweenTwoScenesAndUndoes() {
        const DeskScene a = scene("A", sceneA);
        const DeskScene b = scene("B", sceneB);

        run(rig_.switcher->requestSwitch(a));
        QCOMPARE(rig_.switcher->current(), a.id);
        QCOMPARE(rig_.switcher->problemText(), QString());
        QMap<QString, QRectF> framesA;
        for (const App &app : sceneA) {
            const auto w = windowOf(app.id);
            QVERIFY2(w, qPrintable(app.id));
            QVERIFY2(WindowEngine::framesMatch(w->frame, target(app)), qPrintable(app.id));
            framesA.insert(app.id, w->frame);
        }

        run(rig_.switcher->requestSwitch(b));
        QCOMPARE(rig_.switcher->current(), b.id);
        QCOMPARE(rig_.switcher->problemText(), QString());
        QCOMPARE(rig_.switcher->arrangementProblem(), std::nullopt);
        for (const App &app : sceneB) {
            const auto w = windowOf(app.id);
            QVERIFY2(w, qPrintable(app.id));
            QVERIFY2(WindowEngine::framesMatch(w->frame, target(app)), qPrintable(app.id));
            QVERIFY(!w->minimized);
        }
        for (const App &app : sceneA)
            QTRY_VERIFY_WITH_TIMEOUT(windowOf(app.id)->minimized, waitMs);

        run(rig_.switcher->undo(rig_.library->scenes()));
        QCOMPARE(rig_.switcher->current(), a.id);
        QCOMPARE(rig_.switcher->problemText(), QString());
        for (const App &app : sceneA) {
            QTRY_VERIFY_WITH_TIMEOUT(!windowOf(app.id)->minimized, waitMs);
            rig_.engine->refresh();
            const QRectF frame = windowOf(app.id)->frame;
            QVERIFY2(WindowEngine::framesMatch(frame, framesA.value(app.id)),
                     qPrintable(QStringLiteral("%1 came back at %2,%3 %4x%5")
                                    .arg(app.id)
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())));
        }
    }
};

QTEST_MAIN(TestSwitchX11)
#include "tst_switch_x11.moc"
