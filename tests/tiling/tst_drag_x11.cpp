// A real drag on a real desk: Xvfb with openbox and an xterm, the pointer
// driven through XTest. The xterm is carried by its title bar to the left
// edge, the highlight shows below it, and the drop snaps it to the left half.

#include "XvfbDesk.h"
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "platform/QtClock.h"
#include "platform/x11/X11Desk.h"
#include "tiling/AutoTiler.h"
#include "tiling/DragController.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int waitMs = 15000;
XvfbDesk *xvfb = nullptr;
} // namespace

class TestDragX11 : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    std::unique_ptr<x11::Desk> desk_;
    QtClock clock_;
    Settings settings_;
    Platform platform_;
    std::unique_ptr<DiagnosticsLog> log_;
    std::unique_ptr<WindowEngine> engine_;
    std::unique_ptr<AutoTiler> tiler_;
    DragController *drag_ = nullptr;

    std::optional<AXWindow> titled(const QString &title) {
        for (const AXWindow &w : engine_->windows())
            if (w.title == title) return w;
        return std::nullopt;
    }
    void fake(quint8 type, quint8 detail, const QPoint &at = {}) {
        xcb_connection_t *c = desk_->connection().xcb();
        const QPoint root = at + desk_->connection().origin();
        xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, desk_->connection().root(), qint16(root.x()),
                            qint16(root.y()), 0);
        desk_->connection().flush();
    }
    void moveTo(const QPoint &at) {
        fake(XCB_MOTION_NOTIFY, 0, at);
        QTest::qWait(30);
    }

private slots:
    void initTestCase() {
        if (!xvfb) QSKIP("no X server");
        xvfb->xterm(QStringLiteral("tw-drag"), QStringLiteral("50x12+400+300"));
        desk_ = std::make_unique<x11::Desk>(xvfb->display());
        QVERIFY(desk_->isValid());
        desk_->fill(platform_);
        platform_.clock = &clock_;
        platform_.settings = &settings_;
        platform_.appDataDir = folder_.path();
        log_ = std::make_unique<DiagnosticsLog>(platform_);
        engine_ = std::make_unique<WindowEngine>(platform_, log_.get());
        engine_->start();
        QVERIFY(QTest::qWaitFor([&] { return titled(QStringLiteral("tw-drag")).has_value(); }, waitMs));
        settings_.set(QStringLiteral("snapping"), true);
        tiler_ = std::make_unique<AutoTiler>(platform_, log_.get());
        tiler_->start(engine_.get());
        drag_ = new DragController(tiler_.get());
    }
    void cleanupTestCase() {
        // Let the engine's coalesced refresh and the tiler's pass run out first.
        QTest::qWait(1000);
        tiler_.reset();
        engine_.reset();
        log_.reset();
        desk_.reset();
    }

    void titleBarDragSnapsToTheLeftHalf() {
        const AXWindow before = *titled(QStringLiteral("tw-drag"));
        const QRectF area = tiler_->areas().value(0).visible;
        // The title bar: just inside the top of the frame.
        const QPoint grab = QPoint(int(before.frame.x()) + 80, int(before.frame.y()) + 8);
        moveTo(grab);
        fake(XCB_BUTTON_PRESS, 1);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::pressed, waitMs);
        QCOMPARE(tiler_->grabbed, std::optional<QString>(before.id()));

        const QPoint edge(2, int(area.center().y()));
        for (int i = 1; i <= 10; ++i)
            moveTo(grab + (edge - grab) * i / 10);
        QTRY_VERIFY_WITH_TIMEOUT(drag_->overlay() && drag_->overlay()->snapZone(), waitMs);
        const QRectF leftHalf(area.x(), area.y(), area.width() / 2, area.height());
        QCOMPARE(*drag_->overlay()->snapZone(), leftHalf);
        Panel *panel = drag_->overlay()->panel();
        QVERIFY(panel->isShown());
        QCOMPARE(panel->ordering(), (PanelOrdering{PanelOrdering::Kind::below, before.windowID}));

        fake(XCB_BUTTON_RELEASE, 1, edge);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isShown(), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(drag_->state(), DragController::State::idle, waitMs);
        const auto now = engine_->frame(before);
        QVERIFY(now);
        QVERIFY2(WindowEngine::framesMatch(*now, leftHalf), qPrintable(rectText(*now)));
    }
};

int main(int argc, char **argv) {
    XvfbDesk desk;
    QString why;
    if (desk.start(&why)) {
        xvfb = &desk;
        // The panels are drawn by Qt, which has to be on the desk's display.
        qputenv("DISPLAY", desk.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int rc = 0;
    {
        QGuiApplication app(argc, argv);
        TestDragX11 test;
        rc = QTest::qExec(&test, argc, argv);
    }
    desk.stop();
    return rc;
}
#include "tst_drag_x11.moc"
