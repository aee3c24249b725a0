// The overlays on a real desk: Xvfb with openbox, an xterm and a compositing
// manager (xcompmgr) that this test starts and stops. The screen is read back
// from the server to see what the user would see.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "overlays/Borders.h"
#include "overlays/Dimmer.h"
#include "overlays/ScreenModes.h"
#include "overlays/Stash.h"

#include <QImage>
#include <QtTest>

#include <xcb/xtest.h>

#include <cstdlib>

using namespace tw;

namespace {
constexpr int waitMs = 15000;

int brightness(const QColor &c) { return c.red() + c.green() + c.blue(); }
} // namespace

class TestOverlaysX11 : public QObject {
    Q_OBJECT

private:
    X11EngineRig rig_;
    QProcess *compositor_ = nullptr;
    AXWindow term_;

    // What the screen shows now, in global coordinates.
    QImage screen() {
        const x11::Connection &conn = rig_.desk->connection();
        const xcb_screen_t *s = conn.screen();
        return XvfbDesk::running()->screenshot().copy(
            QRect(conn.origin(), QSize(s->width_in_pixels, s->height_in_pixels)));
    }
    void pointerTo(const QPoint &at) {
        x11::Connection &conn = rig_.desk->connection();
        const QPoint root = at + conn.origin();
        xcb_test_fake_input(conn.xcb(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, conn.root(), qint16(root.x()),
                            qint16(root.y()), 0);
        conn.flush();
    }
    std::optional<QRectF> termFrame() { return rig_.engine->frame(term_); }
    // Waits for the drawn screen to settle after a change.
    void letItDraw() { QTest::qWait(600); }

private slots:
    void initTestCase() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        QVERIFY(xvfb->paintRoot(QColor(0x78, 0x90, 0xA8)));
        compositor_ = xvfb->launch(QStringLiteral("xcompmgr"), {});
        if (compositor_->state() != QProcess::Running) QSKIP("xcompmgr cannot start");
        xvfb->xterm(QStringLiteral("tw-overlays"), QStringLiteral("60x16+300+200"));
        QVERIFY(rig_.start(xvfb->display()));
        const std::optional<AXWindow> term = rig_.waitForTitled(QStringLiteral("tw-overlays"), waitMs);
        QVERIFY(term);
        QVERIFY(QTest::qWaitFor([&] { return rig_.platform.panels->compositing(); }, waitMs));
        term_ = *term;
        letItDraw();
    }
    void cleanupTestCase() {
        QTest::qWait(300);
        rig_.stop();
        if (compositor_) {
            compositor_->terminate();
            compositor_->waitForFinished(3000);
        }
    }

    // The window under the hole shows exactly as before; the rest is darker.
    void dimmerLeavesTheHoleAndDarkensTheRest() {
        const QImage before = screen();
        Dimmer dimmer(rig_.platform);
        dimmer.setEngine(rig_.engine.get());
        dimmer.setIsOn(true);
        QVERIFY(!dimmer.panels().empty() && dimmer.panels()[0]->isShown());
        letItDraw();
        const QImage after = screen();
        const QRectF f = termFrame().value_or(term_.frame);
        // Inside the hole, clear of its rounded corners.
        for (const QPoint &p : {f.center().toPoint(), (f.topLeft() + QPointF(12, 30)).toPoint(),
                                (f.bottomRight() - QPointF(12, 12)).toPoint()})
            QCOMPARE(after.pixelColor(p), before.pixelColor(p));
        for (const QPoint &p : {QPoint(40, 40), QPoint(int(f.right()) + 40, int(f.center().y())),
                                QPoint(int(f.center().x()), int(f.bottom()) + 40)}) {
            const QColor was = before.pixelColor(p), now = after.pixelColor(p);
            QVERIFY2(
                brightness(now) < brightness(was) * 0.9,
                qPrintable(QStringLiteral("%1, %2: %3 then %4").arg(p.x()).arg(p.y()).arg(was.name(), now.name())));
        }
        dimmer.setIsOn(false);
        letItDraw();
    }

    // The border stands just outside the window and directly above it, and
    // follows the window when it moves.
    void borderHugsAndFollowsItsWindow() {
        rig_.settings.set(QStringLiteral("borderColour"), QStringLiteral("#FF2020"));
        Borders borders(rig_.platform);
        borders.setEngine(rig_.engine.get());
        borders.setStyle(Borders::Style::active);
        QCOMPARE(borders.panels().size(), size_t(1));
        auto *panel = static_cast<x11::Panel *>(borders.panels()[0].get());
        QCOMPARE(panel->ordering(), (PanelOrdering{PanelOrdering::Kind::above, term_.windowID}));
        QRectF f = termFrame().value_or(term_.frame);
        QTRY_COMPARE_WITH_TIMEOUT(rig_.desk->connection().outerFrame(panel->xWindow()).value_or(QRect()),
                                  f.adjusted(-3, -3, 3, 3).toRect().translated(rig_.desk->connection().origin()),
                                  waitMs);
        letItDraw();
        QImage shown = screen();
        const QColor line = shown.pixelColor(int(f.left()) - 2, int(f.center().y()));
        QVERIFY2(line.red() > 200 && line.green() < 80, qPrintable(line.name()));

        rig_.engine->setFrameNow(term_, QRectF(500, 300, f.width(), f.height()));
        QTRY_VERIFY_WITH_TIMEOUT(termFrame() && (termFrame()->topLeft() - QPointF(500, 300)).manhattanLength() <= 4,
                                 waitMs);
        f = *termFrame();
        QTRY_COMPARE_WITH_TIMEOUT(panel->frame(), f.adjusted(-3, -3, 3, 3), waitMs);
        letItDraw();
        shown = screen();
        const QColor moved = shown.pixelColor(int(f.left()) - 2, int(f.center().y()));
        QVERIFY2(moved.red() > 200 && moved.green() < 80, qPrintable(moved.name()));
        borders.setStyle(Borders::Style::off);
    }

    // Mended: a virtual-desktop switch takes the window out of the engine's
    // listing; the mode survives it (clean space's backdrop waits) and the
    // next toggle puts the window back where it was before the mode.
    void screenModesSurviveADesktopSwitch_data() {
        QTest::addColumn<bool>("clean");
        QTest::newRow("focus mode") << false;
        QTest::newRow("clean space") << true;
    }
    void screenModesSurviveADesktopSwitch() {
        QFETCH(bool, clean);
        XvfbDesk *xvfb = XvfbDesk::running();
        const auto listed = [&] { return rig_.engine->window(term_.id()).has_value(); };
        const auto termFocused = [&] {
            const auto w = rig_.engine->focusedWindow();
            return w && w->id() == term_.id();
        };
        QVERIFY(xvfb->activate(QByteArray::number(term_.windowID), waitMs));
        QTRY_VERIFY_WITH_TIMEOUT(termFocused(), waitMs);
        const QRectF home = termFrame().value_or(term_.frame);
        ScreenModes modes(rig_.platform);
        modes.setEngine(rig_.engine.get());
        modes.toggle(clean);
        QVERIFY(modes.isOn());
        const QRectF area = WindowEngine::displays(rig_.platform).value(0).visible;
        QTRY_VERIFY_WITH_TIMEOUT(termFrame() && termFrame()->width() > area.width() - 40, waitMs);

        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!listed(), waitMs);
        QTest::qWait(500);
        QVERIFY(modes.isOn());
        if (clean) QVERIFY(modes.backdrop() && !modes.backdrop()->isShown());

        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QStringLiteral("0")}));
        QTRY_VERIFY_WITH_TIMEOUT(listed(), waitMs);
        QVERIFY(modes.isOn());
        if (clean) QTRY_VERIFY_WITH_TIMEOUT(modes.backdrop() && modes.backdrop()->isShown(), waitMs);
        QCOMPARE(modes.saved()->frame, home);
        modes.toggle(clean);
        QVERIFY(!modes.isOn());
        QTRY_VERIFY_WITH_TIMEOUT(termFrame() && (termFrame()->topLeft() - home.topLeft()).manhattanLength() <= 4 &&
                                     std::abs(termFrame()->width() - home.width()) <= 4,
                                 waitMs);
    }

    // Stash leaves a sliver at the right edge (openbox keeps a little more of
    // the window on screen than asked); pointing at it brings the window out
    // against that edge, leaving it tucks it back.
    void stashSliverAndPeek() {
        Stash stash(rig_.platform);
        stash.setEngine(rig_.engine.get());
        const QRectF area = WindowEngine::displays(rig_.platform).value(0).visible;
        const QRectF home = termFrame().value_or(QRectF());
        // Stash takes the focused window: the desk must have said which it is.
        const auto termFocused = [&] {
            const auto w = rig_.engine->focusedWindow();
            return w && w->id() == term_.id();
        };
        QTRY_VERIFY_WITH_TIMEOUT(termFocused(), waitMs);
        stash.toggle();
        QCOMPARE(stash.items().size(), size_t(1));
        const auto peeking = [&] { return stash.items().begin()->second.peeking; };
        auto tucked = [&] {
            const auto f = termFrame();
            return f && f->left() >= area.right() - 40 && f->left() <= area.right() - 10;
        };
        QTRY_VERIFY_WITH_TIMEOUT(tucked(), waitMs);
        const QRectF sliver = *termFrame();

        // Each pointer move is one event: first the stash sees it, then the window moves.
        // Near the left of what shows, not only the 12 points asked for.
        // A hand over the sliver keeps moving a little; the stash measures the
        // sliver a moment after tucking, so a single move may come before that.
        int nudge = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                pointerTo(QPoint(int(sliver.left()) + 3 + (nudge++ % 2), int(sliver.center().y())));
                return QTest::qWaitFor(peeking, 300);
            },
            waitMs));
        QTRY_VERIFY_WITH_TIMEOUT(termFrame() && std::abs(termFrame()->right() - area.right()) <= 2, waitMs);
        pointerTo(QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(!peeking(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(tucked(), waitMs);

        stash.releaseAll();
        QTRY_VERIFY_WITH_TIMEOUT(termFrame() && (termFrame()->topLeft() - home.topLeft()).manhattanLength() <= 4,
                                 waitMs);
    }
};

// The panels are drawn by Qt, which has to be on the desk's display.
TW_X11_TEST_MAIN(TestOverlaysX11)
#include "tst_overlays_x11.moc"
