// Clicks as people give them, on a real desk (Xvfb, the window manager this
// test is built for, an xterm), with the pointer driven through XTest: a
// Shift-click or a Shift-selection in the xterm leaves it where it is; a
// Shift-drag by its title bar drops it into a zone; a press in one of our own
// windows is never heard by the drag code, so the xterm behind it stays too.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "tiling/AutoTiler.h"
#include "tiling/DragController.h"
#include "tiling/TileGeometry.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QtTest>

#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
XvfbDesk *theDesk = nullptr;
constexpr quint32 shiftKey = 0xffe1; // Shift_L
} // namespace

class TestDragClicksX11 : public QObject {
    Q_OBJECT

private:
    X11EngineRig rig_;
    std::unique_ptr<AutoTiler> tiler_;
    DragController *drag_ = nullptr;

    x11::Connection &conn() { return rig_.desk->connection(); }
    void fake(quint8 type, quint8 detail, const QPoint &at = {}) {
        const QPoint root = at + conn().origin();
        xcb_test_fake_input(conn().xcb(), type, detail, XCB_CURRENT_TIME, conn().root(), qint16(root.x()),
                            qint16(root.y()), 0);
        conn().flush();
    }
    // One step of the hand, heard before the next.
    void moveTo(const QPoint &at) {
        QSignalSpy moves(&rig_.desk->input(), &Input::globalEvent);
        fake(XCB_MOTION_NOTIFY, 0, at);
        QVERIFY(QTest::qWaitFor([&] { return !moves.isEmpty(); }, waitMs));
    }
    void shift(bool down) {
        sendKey(conn().xcb(), shiftKey, down);
        conn().flush();
    }
    AXWindow xterm() { return *rig_.titled(QStringLiteral("tw-clicks")); }
    QRectF frameNow(const AXWindow &w) { return rig_.engine->frame(w).value_or(QRectF()); }
    bool zonesShown() { return drag_->overlay() && drag_->overlay()->panel()->isShown(); }

private slots:
    void initTestCase() {
        if (!theDesk) QSKIP("no X server");
        theDesk->xterm(QStringLiteral("tw-clicks"), QStringLiteral("50x12+400+300"));
        QVERIFY(rig_.start(theDesk->display()));
        QVERIFY(rig_.waitForTitled(QStringLiteral("tw-clicks"), waitMs));
        tiler_ = std::make_unique<AutoTiler>(rig_.platform, rig_.log.get());
        tiler_->start(rig_.engine.get());
        drag_ = new DragController(tiler_.get());
    }
    void cleanupTestCase() {
        if (tiler_) QTRY_VERIFY_WITH_TIMEOUT(!tiler_->applying() && !tiler_->reflowPending(), waitMs);
        tiler_.reset();
        rig_.stop();
    }

    // With Shift held, a click in the xterm's text, or a selection dragged
    // across it, is the xterm's: no zones show and the window stays.
    void shiftClickInsideLeavesTheWindow_data() {
        QTest::addColumn<QPoint>("travel");
        QTest::newRow("click") << QPoint();
        QTest::newRow("selection") << QPoint(200, 60);
    }
    void shiftClickInsideLeavesTheWindow() {
        QFETCH(QPoint, travel);
        const AXWindow w = xterm();
        QVERIFY(heldStill([&] { return frameNow(w); }, 500, waitMs));
        const QRectF before = frameNow(w);
        const QPoint at = before.center().toPoint();
        moveTo(at);
        shift(true);
        fake(XCB_BUTTON_PRESS, 1);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::pressed, waitMs);
        for (int i = 1; !travel.isNull() && i <= 10; ++i) {
            moveTo(at + travel * i / 10);
            QVERIFY(!zonesShown());
        }
        fake(XCB_BUTTON_RELEASE, 1);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::idle, waitMs);
        shift(false);
        QVERIFY(heldStill([&] { return frameNow(w); }, 1000, waitMs));
        QCOMPARE(frameNow(w), before);
        QVERIFY(!tiler_->dragInProgress());
    }

    // A manager that moves nothing on a Shift-drag of the title bar leaves
    // the window in place, one that does carries it: either way the drop
    // puts it in the zone under the pointer.
    void shiftDragByTheTitleBarDropsIntoAZone() {
        const AXWindow w = xterm();
        QVERIFY(heldStill([&] { return frameNow(w); }, 500, waitMs));
        const QRectF before = frameNow(w);
        const int top = conn().frameExtents(xcb_window_t(w.windowID)).top();
        QVERIFY2(top >= 6, "the manager drew no title bar");
        const QPoint grab(int(before.x()) + 80, int(before.y()) + top / 2);
        moveTo(grab);
        shift(true);
        fake(XCB_BUTTON_PRESS, 1);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::pressed, waitMs);

        const QRectF zone = sixZones(tiler_->areas().value(0).visible).value(5);
        const QPoint target = zone.center().toPoint();
        for (int i = 1; i <= 10; ++i)
            moveTo(grab + (target - grab) * i / 10);
        QTRY_VERIFY_WITH_TIMEOUT(zonesShown(), waitMs);
        fake(XCB_BUTTON_RELEASE, 1, target);
        QTRY_VERIFY_WITH_TIMEOUT(drag_->state() != DragController::State::previewing, waitMs);
        shift(false);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::idle, waitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(WindowEngine::framesMatch(frameNow(w), zone),
                                  qPrintable(rectText(frameNow(w)) + " in " + rectText(zone)), waitMs);
    }

    // A press in one of our windows, framed by the manager or not, inside it
    // or on its title bar, is never heard: the drag code sees the next press
    // elsewhere first, and the xterm behind ours stays where it is.
    void pressInOurWindowIsNotHeard_data() {
        QTest::addColumn<bool>("framed");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("window") << true << false;
        QTest::newRow("its title bar") << true << true;
        QTest::newRow("window no manager frames") << false << false;
    }
    void pressInOurWindowIsNotHeard() {
        QFETCH(bool, framed);
        QFETCH(bool, titleBar);
        const AXWindow w = xterm();
        QVERIFY(heldStill([&] { return frameNow(w); }, 500, waitMs));
        const QRectF before = frameNow(w);

        QRasterWindow ours;
        ours.setTitle(QStringLiteral("tw-ours"));
        if (!framed) ours.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        ours.setGeometry(before.toRect().adjusted(-100, -60, 100, 60));
        ours.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ours, waitMs));
        QVERIFY(heldStill([&] { return ours.frameGeometry(); }, 500, waitMs));
        const QRect frame = ours.frameGeometry();
        QPoint at;
        if (titleBar) {
            QVERIFY2(ours.geometry().top() - frame.top() >= 6, "the manager drew no title bar");
            at = QPoint(frame.left() + 40, (frame.top() + ours.geometry().top()) / 2);
        } else {
            const QRect over = ours.geometry().intersected(before.toRect());
            QVERIFY(!over.isEmpty());
            at = over.center();
        }

        QList<MouseEvent> heard;
        const auto listening =
            connect(&rig_.desk->input(), &Input::globalEvent, this, [&](const MouseEvent &e) { heard << e; });
        fake(XCB_MOTION_NOTIFY, 0, at);
        shift(true);
        fake(XCB_BUTTON_PRESS, 1);
        for (int i = 1; i <= 10; ++i) {
            fake(XCB_MOTION_NOTIFY, 0, at + QPoint(15, 8) * i);
            QTest::qWait(20);
        }
        fake(XCB_BUTTON_RELEASE, 1);
        shift(false);

        // Then a click on the bare desk, heard as the first press.
        const QPoint bare(1200, 60);
        fake(XCB_MOTION_NOTIFY, 0, bare);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
        const auto firstLeft = [&]() -> std::optional<MouseEvent> {
            for (const MouseEvent &e : heard)
                if (e.kind == MouseEventKind::leftDown || e.kind == MouseEventKind::leftDragged ||
                    e.kind == MouseEventKind::leftUp)
                    return e;
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstLeft().has_value(), waitMs);
        disconnect(listening);
        QCOMPARE(firstLeft()->kind, MouseEventKind::leftDown);
        QCOMPARE(firstLeft()->location, QPointF(bare));
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::idle, waitMs);
        QCOMPARE(frameNow(w), before);
    }
};

// Qt draws our window on the desk, so the desk comes first.
int main(int argc, char **argv) {
    XvfbDesk desk;
    desk.useWindowManager(QStringLiteral(WINDOW_MANAGER),
                          QString::fromUtf8(WINDOW_MANAGER_ARGUMENTS).split(u' ', Qt::SkipEmptyParts));
    QString why;
    if (desk.start(&why)) {
        theDesk = &desk;
        qputenv("DISPLAY", desk.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qWarning("%s", qPrintable(why));
    }
    int rc = 0;
    {
        QGuiApplication app(argc, argv);
        TestDragClicksX11 test;
        rc = QTest::qExec(&test, argc, argv);
    }
    theDesk = nullptr;
    desk.stop();
    return rc;
}

#include "tst_drag_clicks_x11.moc"
