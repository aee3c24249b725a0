// A real drag on a real desk: Xvfb with openbox and an xterm, the pointer
// driven through XTest. The xterm is carried by its title bar to the left
// edge, the highlight shows below it, and the drop snaps it to the left half.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "tiling/AutoTiler.h"
#include "tiling/DragController.h"
#include "tiling/TileGeometry.h"

#include <QtTest>

#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
} // namespace

class TestDragX11 : public QObject {
    Q_OBJECT

private:
    X11EngineRig rig_;
    std::unique_ptr<AutoTiler> tiler_;
    DragController *drag_ = nullptr;

    void fake(quint8 type, quint8 detail, const QPoint &at = {}) {
        xcb_connection_t *c = rig_.desk->connection().xcb();
        const QPoint root = at + rig_.desk->connection().origin();
        xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, rig_.desk->connection().root(), qint16(root.x()),
                            qint16(root.y()), 0);
        rig_.desk->connection().flush();
    }
    // One step of the drag, handled before the next: the drag reads the
    // pointer when it hears of a move.
    void moveTo(const QPoint &at) {
        QSignalSpy moves(&rig_.desk->input(), &Input::globalEvent);
        fake(XCB_MOTION_NOTIFY, 0, at);
        QVERIFY(QTest::qWaitFor([&] { return !moves.isEmpty(); }, waitMs));
    }

private slots:
    void initTestCase() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        xvfb->xterm(QStringLiteral("tw-drag"), QStringLiteral("50x12+400+300"));
        QVERIFY(rig_.start(xvfb->display()));
        QVERIFY(QTest::qWaitFor([&] { return rig_.titled(QStringLiteral("tw-drag")).has_value(); }, waitMs));
        rig_.settings.set(QStringLiteral("snapping"), true);
        tiler_ = std::make_unique<AutoTiler>(rig_.platform, rig_.log.get());
        tiler_->start(rig_.engine.get());
        drag_ = new DragController(tiler_.get());
    }
    void cleanupTestCase() {
        // Let the tiler's pass run out first.
        if (tiler_) QTRY_VERIFY_WITH_TIMEOUT(!tiler_->applying() && !tiler_->reflowPending(), waitMs);
        tiler_.reset();
        rig_.stop();
    }

    void titleBarDragSnapsToTheLeftHalf() {
        const AXWindow before = *rig_.titled(QStringLiteral("tw-drag"));
        const QRectF area = tiler_->areas().value(0).visible;
        // The title bar: just inside the top of the frame.
        const QPoint grab = QPoint(int(before.frame.x()) + 80, int(before.frame.y()) + 8);
        moveTo(grab);
        fake(XCB_BUTTON_PRESS, 1);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::pressed, waitMs);
        QCOMPARE(tiler_->grabbed, std::optional<QString>(before.id()));

        // The hand goes on until the window follows: openbox starts its move
        // once it has seen the drag, in its own time on a loaded machine, and
        // carries the window from where the pointer is then.
        const auto followed = [&] {
            const auto now = rig_.titled(QStringLiteral("tw-drag"));
            return now && now->frame.topLeft() != before.frame.topLeft();
        };
        QPoint at = grab + QPoint(-40, 0);
        moveTo(at);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (followed()) return true;
                         at.rx() = std::max(at.x() - 2, 40);
                         moveTo(at);
                         return false;
                     },
                     waitMs),
                 "the window manager never moved the window");
        const QPoint edge(2, int(area.center().y()));
        for (int i = 1; i <= 10; ++i)
            moveTo(at + (edge - at) * i / 10);
        QTRY_VERIFY_WITH_TIMEOUT(drag_->overlay() && drag_->overlay()->snapZone(), waitMs);
        const QRectF leftHalf(area.x(), area.y(), area.width() / 2, area.height());
        QCOMPARE(*drag_->overlay()->snapZone(), leftHalf);
        Panel *panel = drag_->overlay()->panel();
        QVERIFY(panel->isShown());
        QCOMPARE(panel->ordering(), (PanelOrdering{PanelOrdering::Kind::below, before.windowID}));

        fake(XCB_BUTTON_RELEASE, 1, edge);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isShown(), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::idle, waitMs);
        const auto now = rig_.engine->frame(before);
        QVERIFY(now);
        QVERIFY2(WindowEngine::framesMatch(*now, leftHalf), qPrintable(rectText(*now)));
    }

    // openbox moves a window only on an unmodified title-bar drag: with Shift
    // held from the press the window stays put, and the drop must still place
    // the window grabbed in the zone under the pointer.
    void shiftHeldFromThePressDropsIntoAZone() {
        // The engine lists the window where the last drop left it.
        const auto listed = [this] { return rig_.titled(QStringLiteral("tw-drag")); };
        QTRY_VERIFY_WITH_TIMEOUT(listed() && rig_.engine->frame(*listed()) == listed()->frame, waitMs);
        const AXWindow before = *listed();
        const QRectF area = tiler_->areas().value(0).visible;
        const QPoint grab = QPoint(int(before.frame.x()) + 80, int(before.frame.y()) + 8);
        moveTo(grab);
        sendKey(rig_.desk->connection().xcb(), 0xffe1, true); // Shift_L
        rig_.desk->connection().flush();
        fake(XCB_BUTTON_PRESS, 1);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::pressed, waitMs);
        QCOMPARE(tiler_->grabbed, std::optional<QString>(before.id()));

        // The middle of the bottom-right zone of six.
        const QRectF zone = sixZones(area).value(5);
        const QPoint target = zone.center().toPoint();
        for (int i = 1; i <= 10; ++i)
            moveTo(grab + (target - grab) * i / 10);
        QTRY_VERIFY_WITH_TIMEOUT(drag_->overlay() && drag_->overlay()->panel()->isShown(), waitMs);

        // Shift goes up once the drop is taken, as a hand lets go.
        fake(XCB_BUTTON_RELEASE, 1, target);
        QTRY_VERIFY_WITH_TIMEOUT(drag_->state() != DragController::State::previewing, waitMs);
        sendKey(rig_.desk->connection().xcb(), 0xffe1, false);
        rig_.desk->connection().flush();
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::idle, waitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            WindowEngine::framesMatch(rig_.engine->frame(before).value_or(QRectF()), zone),
            qPrintable(rectText(rig_.engine->frame(before).value_or(QRectF())) + " in " + rectText(zone)), waitMs);
    }
};

// The panels are drawn by Qt, which has to be on the desk's display.
TW_X11_TEST_MAIN(TestDragX11)
#include "tst_drag_x11.moc"
