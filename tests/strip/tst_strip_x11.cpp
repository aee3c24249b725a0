// The strip on a real desk: Xvfb with openbox and four xterms laid out as
// columns, the ones that do not fit parked at the edge, and a focus action
// that scrolls the strip to the xterm it focuses.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

using namespace tw;

namespace {
constexpr int waitMs = 20000;

bool inside(const QRectF &frame, const QRectF &area) {
    return frame.left() >= area.left() - 2 && frame.right() <= area.right() + 2 && frame.top() >= area.top() - 2 &&
           frame.bottom() <= area.bottom() + 2;
}
} // namespace

class TestStripX11 : public QObject {
    Q_OBJECT

private:
    X11EngineRig rig_;
    std::unique_ptr<AutoTiler> tiler_;
    std::unique_ptr<StripTiler> strip_;
    QStringList titles_;

    std::optional<AXWindow> current(const QString &title) {
        rig_.engine->refresh();
        return rig_.titled(title);
    }
    // The strip is still and its landing checks have had their time.
    void waitStill() {
        QTRY_VERIFY_WITH_TIMEOUT(!strip_->isTicking(), waitMs);
        QTest::qWait(1600);
        QTRY_VERIFY_WITH_TIMEOUT(!strip_->isTicking(), waitMs);
    }

private slots:
    void initTestCase() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        for (int i = 1; i <= 4; ++i) {
            titles_ << QStringLiteral("tw-strip-%1").arg(i);
            xvfb->xterm(titles_.last(), QStringLiteral("60x20+%1+%2").arg(40 * i).arg(30 * i));
        }
        QVERIFY(rig_.start(xvfb->display()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                rig_.engine->refresh();
                for (const QString &t : titles_)
                    if (!rig_.titled(t)) return false;
                return true;
            },
            waitMs));
        tiler_ = std::make_unique<AutoTiler>(rig_.platform, rig_.log.get());
        tiler_->start(rig_.engine.get());
        strip_ = std::make_unique<StripTiler>(rig_.platform, rig_.log.get());
        strip_->attach(rig_.engine.get(), tiler_.get());
    }
    void cleanupTestCase() {
        if (strip_) strip_->setOn(false);
        QTest::qWait(500);
        strip_.reset();
        tiler_.reset();
        rig_.stop();
    }

    void columnsSideBySide() {
        strip_->setOn(true);
        waitStill();
        const QList<tw::Display> displays = WindowEngine::displays(rig_.platform);
        QCOMPARE(displays.size(), 1);
        const tw::Display display = displays.first();
        const QRectF area = strip::area(display);
        const Strip s = strip_->strips().value(display.uuid);
        QCOMPARE(s.columns.size(), 4);

        const QList<double> widths = stripColumnWidths(s.columns, 8, area);
        double x = area.left() + 8 - s.offset;
        int shown = 0, parked = 0;
        for (int i = 0; i < s.columns.size(); ++i) {
            const QString key = s.columns[i].windows.first();
            const auto w = rig_.engine->window(key);
            QVERIFY(w);
            const auto frame = current(w->title)->frame;
            const double w_i = widths[i];
            if (x >= area.left() + 8 - w_i + 8 && x + w_i <= area.right()) {
                // In view: at its column, 8 points from the area's top and from its neighbours,
                // within the frame tolerance (xterm sizes itself in character cells).
                QVERIFY2(WindowEngine::framesMatch(frame, QRectF(x, area.top(), w_i, area.height())),
                         qPrintable(rectText(frame) + " / " + rectText(QRectF(x, area.top(), w_i, area.height()))));
                QVERIFY(inside(frame, display.visible));
                ++shown;
            } else if (x > area.right() - 8 || x + w_i < area.left() + 8) {
                // Parked at the edge: asked to show 8 points; the window manager may keep a
                // little more of it on screen, but it lies beyond the area's edge.
                const bool right = x > area.right() - 8;
                QVERIFY2(right ? frame.left() >= area.right() - 8 - 2 && frame.left() <= area.right() - 8 + 2
                               : frame.left() < area.left() && frame.right() <= area.left() + 8 + 64,
                         qPrintable(rectText(frame)));
                ++parked;
            }
            x += w_i + 8;
        }
        QVERIFY(shown >= 1);
        QVERIFY(parked >= 1);
    }

    void focusActionScrollsToTheWindow() {
        const tw::Display display = WindowEngine::displays(rig_.platform).first();
        const QRectF area = strip::area(display);
        Strip s = strip_->strips().value(display.uuid);
        strip_->focusLast(false);
        waitStill();
        s = strip_->strips().value(display.uuid);
        QCOMPARE(s.focus, int(s.columns.size()) - 1);
        const auto w = rig_.engine->window(s.columns.last().windows.first());
        QVERIFY(w);
        const QRectF frame = current(w->title)->frame;
        QVERIFY2(inside(frame, area), qPrintable(rectText(frame) + " in " + rectText(area)));
    }
};

TW_X11_TEST_MAIN(TestStripX11)
#include "tst_strip_x11.moc"
