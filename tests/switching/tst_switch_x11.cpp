// Switching between two Scenes of real X clients: Xvfb, openbox and xterms
// started from desktop entries of the test's own, in a scratch data folder.

#include "X11SwitchRig.h"
#include "XvfbDesk.h"
#include "switching/AppOpening.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using namespace tw;

namespace {

constexpr int waitMs = 20000;
// A window that comes after the switch is placed for as long as this.
constexpr int lateMs = int(SceneSwitcher::lateWait.count());

struct App {
    QString id;  // the desktop entry's id, which is the bundle id
    QRectF unit; // its slot
    QString geometry;
};

const QList<App> sceneA{{"tw-sw-a1", {0, 0, 0.5, 0.5}, "40x10+500+400"},
                        {"tw-sw-a2", {0.5, 0, 0.5, 0.5}, "40x10+520+420"}};
const QList<App> sceneB{{"tw-sw-b1", {0, 0.5, 0.5, 0.5}, "40x10+540+440"},
                        {"tw-sw-b2", {0.5, 0.5, 0.5, 0.5}, "40x10+560+460"}};
// Its first window comes 12 s after its launch.
const App lateApp{"tw-sw-late", {0.25, 0.25, 0.5, 0.5}, "40x10+600+500"};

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
    // The application's window shows at its slot. A window that comes later
    // than a switch waits for (on a loaded machine, an xterm may) is placed
    // when it comes.
    bool placed(const App &a) {
        rig_.engine->refresh();
        const auto w = windowOf(a.id);
        return w && WindowEngine::framesMatch(w->frame, target(a));
    }
    void run(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }
    // The front application has not changed for a second: the raises a switch
    // set off (and their second tries) are over.
    bool frontHeldStill() {
        return heldStill([this] { return rig_.platform.workspace->frontmostApplication(); }, 1000, waitMs);
    }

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
        const auto write = [&](const QString &id, const QByteArray &text) {
            QFile entry(data_.filePath("applications/" + id + ".desktop"));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write(text);
        };
        write(lateApp.id, QStringLiteral("[Desktop Entry]\nType=Application\nName=Late App\nStartupWMClass=TwLATE\n"
                                         "Exec=sh -c \"sleep 12; exec xterm -class TwLATE -T %1 -geometry %2 -e sleep "
                                         "600\"\n")
                              .arg(lateApp.id, lateApp.geometry)
                              .toUtf8());
        write(QStringLiteral("tw-sw-broken"), "[Desktop Entry]\nType=Application\nName=Broken App\n"
                                              "Exec=/nonexistent/tw-sw-broken\n");
        // Ours first; the window manager finds its own files further on.
        qputenv("XDG_DATA_DIRS", (data_.path() + ":/usr/share").toLocal8Bit());

        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        QVERIFY(rig_.start(xvfb_.display()));
    }

    void cleanupTestCase() {
        // The xterms started by the switch go with the X server.
        rig_.stop();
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
            QTRY_VERIFY2_WITH_TIMEOUT(placed(app), qPrintable(app.id), lateMs);
            framesA.insert(app.id, windowOf(app.id)->frame);
        }

        run(rig_.switcher->requestSwitch(b));
        QCOMPARE(rig_.switcher->current(), b.id);
        QCOMPARE(rig_.switcher->problemText(), QString());
        QCOMPARE(rig_.switcher->arrangementProblem(), std::nullopt);
        for (const App &app : sceneB) {
            QTRY_VERIFY2_WITH_TIMEOUT(placed(app), qPrintable(app.id), lateMs);
            QVERIFY(!windowOf(app.id)->minimized);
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

    // Windows hidden by an earlier switch come back before the Scene is laid
    // out: the tiler and the strip see both, side by side.
    void hiddenWindowsAreBackBeforeTheLayout_data() {
        QTest::addColumn<bool>("strip");
        QTest::newRow("auto-tile") << false;
        QTest::newRow("strip") << true;
    }
    void hiddenWindowsAreBackBeforeTheLayout() {
        QFETCH(bool, strip);
        const DeskScene a = scene("A", sceneA);
        const DeskScene b = scene("B", sceneB);
        DeskScene tiled = b;
        tiled.id = QUuid::createUuid();
        tiled.name = QStringLiteral("Tiled B");
        tiled.layout = strip ? DeskScene::LayoutKind::strip : DeskScene::LayoutKind::autoTile;
        rig_.library->add(tiled);
        run(rig_.switcher->requestSwitch(b));
        // Settled: the focus the switch's raises asked for has arrived, so the
        // next switch does not take a late focus change for the user's.
        QTRY_VERIFY_WITH_TIMEOUT(runningApp(*rig_.platform.workspace, sceneB[0].id)->pid ==
                                         rig_.platform.workspace->frontmostApplication() ||
                                     runningApp(*rig_.platform.workspace, sceneB[1].id)->pid ==
                                         rig_.platform.workspace->frontmostApplication(),
                                 waitMs);
        QVERIFY(frontHeldStill());
        run(rig_.switcher->requestSwitch(a));
        for (const App &app : sceneB)
            QTRY_VERIFY_WITH_TIMEOUT(windowOf(app.id)->minimized, waitMs);

        run(rig_.switcher->requestSwitch(tiled));
        QCOMPARE(rig_.switcher->current(), tiled.id);
        const QRectF visible = WindowEngine::displays(rig_.platform).first().visible;
        const auto sideBySide = [&](QString *why) {
            rig_.engine->refresh();
            const auto one = windowOf(sceneB[0].id), two = windowOf(sceneB[1].id);
            if (!one || !two || one->minimized || two->minimized) return false;
            const QRectF left = one->frame.x() <= two->frame.x() ? one->frame : two->frame;
            const QRectF right = one->frame.x() <= two->frame.x() ? two->frame : one->frame;
            *why = rectText(left) + " and " + rectText(right);
            return left.right() <= right.left() + 2 && std::abs(left.top() - right.top()) <= 2 &&
                   left.width() < visible.width() * 0.75 && right.width() < visible.width() * 0.75 &&
                   visible.intersects(left) && visible.intersects(right);
        };
        QString why;
        QVERIFY2(QTest::qWaitFor([&] { return sideBySide(&why); }, waitMs), qPrintable(why));
        // Back to a desk without tiling for what follows.
        run(rig_.switcher->requestSwitch(a));
    }

    // A launched application is running from its launch: the switch does
    // not call it unopened, and its first window, 12 s later, is placed.
    void lateWindowOfALaunchedApplicationIsPlaced() {
        const DeskScene late = scene("Late", {lateApp});
        run(rig_.switcher->requestSwitch(late));
        QCOMPARE(rig_.switcher->current(), late.id);
        QCOMPARE(rig_.switcher->problemText(), QString());
        QVERIFY(runningApp(*rig_.platform.workspace, lateApp.id));
        QRectF frame;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         rig_.engine->refresh();
                         const auto w = windowOf(lateApp.id);
                         frame = w ? w->frame : QRectF();
                         return w && WindowEngine::framesMatch(w->frame, target(lateApp));
                     },
                     40000),
                 qPrintable(rectText(frame) + " / " + rectText(target(lateApp))));
    }

    // Notes name an application by its entry's Name.
    void notesNameTheEntry() {
        const DeskScene broken = scene("Broken", {App{"tw-sw-broken", {0, 0, 1, 1}, {}}});
        run(rig_.switcher->requestSwitch(broken));
        QCOMPARE(rig_.switcher->problemText(), QString("Switched to Broken, but Broken App didn't open."));
    }

    // A frame written and read back is the same frame: moving a window away
    // and back, as stashing and undo do, never leaves it a pixel off.
    void framesRoundTripToThePixel() {
        run(rig_.switcher->requestSwitch(scene("A", sceneA)));
        QTRY_VERIFY_WITH_TIMEOUT(!windowOf(sceneA[0].id)->minimized, waitMs);
        rig_.engine->refresh();
        const auto window = windowOf(sceneA[0].id);
        QVERIFY(window);
        QVERIFY(!window->minimized);
        // Home is where its slot put it; away is elsewhere on the screen.
        QVERIFY(QCoro::waitFor(rig_.engine->setFrame(*window, target(sceneA[0]))));
        const auto frameNow = [&] {
            rig_.engine->refresh();
            return rig_.engine->frame(*window).value_or(QRectF());
        };
        QTRY_VERIFY_WITH_TIMEOUT(WindowEngine::framesMatch(frameNow(), target(sceneA[0])), waitMs);
        const QRectF home = frameNow();
        const QRectF away = home.translated(home.width() / 2, 40);
        for (int round = 0; round < 20; ++round) {
            QVERIFY(QCoro::waitFor(rig_.engine->setFrame(*window, away)));
            QVERIFY(QCoro::waitFor(rig_.engine->setFrame(*window, home)));
            // The server's word on the last write may come after the write is done.
            QRectF now;
            QVERIFY2(QTest::qWaitFor([&] { return (now = frameNow()) == home; }, waitMs),
                     qPrintable(QStringLiteral("round %1: %2, was %3").arg(round).arg(rectText(now), rectText(home))));
        }
    }
};

QTEST_MAIN(TestSwitchX11)
#include "tst_switch_x11.moc"
