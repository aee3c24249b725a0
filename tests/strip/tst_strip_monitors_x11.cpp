// The strip on two RandR monitors side by side (Xvfb, openbox, xterms on the
// left one): the columns parked right of the left monitor's view never show
// on the right monitor, and display memory leaves the strip's windows to the
// strip when a monitor goes and comes back.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "memory/DisplayMemory.h"
#include "platform/Geometry.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using namespace tw;

namespace {

constexpr int waitMs = 20000;
constexpr int windowCount = 4;
const QRectF leftMonitor(0, 0, 640, 800);
const QRectF rightMonitor(640, 0, 640, 800);

QString title(int i) { return QStringLiteral("tw-monitors-%1").arg(i); }

} // namespace

class TestStripMonitorsX11 : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    X11EngineRig rig_;
    std::unique_ptr<AutoTiler> tiler_;
    std::unique_ptr<StripTiler> strip_;
    std::unique_ptr<DisplayMemory> memory_;

    int screenCount() { return int(rig_.platform.displays->screens().size()); }
    QString leftKey() {
        for (const tw::Display &d : WindowEngine::displays(rig_.platform))
            if (d.visible.left() < 320) return d.uuid;
        return {};
    }

    // Every window as listed now, by title.
    QHash<QString, AXWindow> windows() {
        rig_.engine->refresh();
        QHash<QString, AXWindow> out;
        for (int i = 0; i < windowCount; ++i)
            if (const auto w = rig_.titled(title(i))) out.insert(title(i), *w);
        return out;
    }

    // The strip is still and the window manager has carried out its moves.
    void waitStill() {
        QVERIFY(heldStill(
            [&] {
                QList<QRectF> now;
                if (strip_->isTicking() || !strip_->moved().isEmpty() || !strip_->sized().isEmpty())
                    now << QRectF(-1, -1, 1, 1); // busy: counts as a change until it ends
                for (const AXWindow &w : windows())
                    now << (w.minimized ? QRectF() : w.frame);
                return now;
            },
            1000, waitMs));
    }

    // No window of the left strip shows on the right monitor, and the
    // columns in view stand where the strip put them.
    void checkLeftStrip() {
        const QList<tw::Display> displays = WindowEngine::displays(rig_.platform);
        const QString key = leftKey();
        const auto found =
            std::find_if(displays.begin(), displays.end(), [&](const tw::Display &d) { return d.uuid == key; });
        QVERIFY(found != displays.end());
        const tw::Display left = *found;
        const QRectF area = strip::area(left);
        const Strip s = strip_->strips().value(left.uuid);
        QCOMPARE(s.windowKeys().size(), windowCount);
        const QList<double> widths = stripColumnWidths(s.columns, 8, area);
        double x = area.left() + 8 - s.offset;
        int shown = 0;
        for (int i = 0; i < s.columns.size(); ++i) {
            const bool parked = area.left() + 8 > x + widths[i] || x > area.right() - 8;
            const auto w = rig_.engine->window(s.columns[i].windows.first());
            QVERIFY(w);
            if (!w->minimized) {
                const QRectF over = w->frame.intersected(rightMonitor);
                QVERIFY2(over.width() <= 2, qPrintable(rectText(w->frame)));
            }
            if (!parked) {
                ++shown;
                QVERIFY2(!w->minimized, qPrintable(w->title));
                const QRectF column(x, area.top(), widths[i], area.height());
                QVERIFY2(WindowEngine::framesMatch(w->frame, column),
                         qPrintable(rectText(w->frame) + " / " + rectText(column)));
            }
            x += widths[i] + 8;
        }
        QVERIFY(shown >= 1);
    }

private slots:
    void initTestCase() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        QVERIFY(xvfb_.setLeftMonitor());
        QVERIFY(xvfb_.setRightMonitor());
        for (int i = 0; i < windowCount; ++i)
            xvfb_.xterm(title(i), QStringLiteral("40x10+%1+%2").arg(40 + 60 * i).arg(80 + 120 * i));
        QVERIFY(rig_.start(xvfb_.display()));
        QTRY_COMPARE_WITH_TIMEOUT(screenCount(), 2, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(windows().size(), windowCount, waitMs);
        tiler_ = std::make_unique<AutoTiler>(rig_.platform, rig_.log.get());
        tiler_->start(rig_.engine.get());
        strip_ = std::make_unique<StripTiler>(rig_.platform, rig_.log.get());
        strip_->attach(rig_.engine.get(), tiler_.get());
        memory_ = std::make_unique<DisplayMemory>(rig_.platform, rig_.log.get());
        memory_->start(rig_.engine.get(), tiler_.get());
        // As the application wires them.
        memory_->stripIsOn = [this] { return strip_->isOn(); };
        memory_->resyncStrip = [this] { strip_->resync(); };
        memory_->stripHolds = [this](const QString &key) { return strip_->holdsWindow(key); };
    }

    void cleanupTestCase() {
        if (strip_) {
            strip_->setOn(false);
            QTRY_VERIFY_WITH_TIMEOUT(!strip_->isTicking(), waitMs);
        }
        memory_.reset();
        // Its sleeping tasks wake on a later turn of the loop (a re-check only
        // after its delay), see it gone and end; none may outlive the clock.
        QTest::qWait(int(DisplayMemory::recheckDelay.count()) + 200);
        strip_.reset();
        tiler_.reset();
        rig_.stop();
        xvfb_.stop();
    }

    // The window manager keeps windows anywhere on the root, so nothing but
    // the strip keeps a parked column off the right monitor.
    void parkedColumnsStayOffTheNeighbour() {
        // Remembered places for these monitors, from before the strip was on.
        QTRY_VERIFY_WITH_TIMEOUT(!memory_->settling(), waitMs);
        const AXWindow first = windows().value(title(0));
        QVERIFY(QCoro::waitFor(rig_.engine->setFrame(first, first.frame.translated(10, 0))));
        QTRY_COMPARE_WITH_TIMEOUT(memory_->layouts().value(displaySetKey(WindowEngine::displays(rig_.platform))).size(),
                                  windowCount, waitMs);

        // The strip starts on the focused window's column; new columns go in
        // the engine's order, so the first listed one's is the first and
        // columns are parked right only.
        rig_.engine->refresh();
        const QString firstListed = rig_.engine->windows().first().title;
        QVERIFY(xvfb_.activate(xvfb_.shownWindow(firstListed), waitMs));
        QTRY_COMPARE_WITH_TIMEOUT(rig_.engine->focusedWindow().value_or(AXWindow{}).title, firstListed, waitMs);
        strip_->setOn(true);
        waitStill();
        QCOMPARE(strip_->strips().value(leftKey()).focus, 0);
        checkLeftStrip();
        QVERIFY(!strip_->parksByMinimising());
        QVERIFY(!strip_->tucked().isEmpty());
    }

    // A monitor goes and comes back: the memory's passes see the parked
    // (minimised) windows, yet the strip alone places them when they show.
    void memoryLeavesTheStripsWindows() {
        for (int round = 0; round < 2; ++round) {
            const quint64 before = memory_->generation();
            if (round == 0)
                QVERIFY(xvfb_.removeRightMonitor());
            else
                QVERIFY(xvfb_.setRightMonitor());
            QTRY_COMPARE_WITH_TIMEOUT(screenCount(), round == 0 ? 1 : 2, waitMs);
            QTRY_VERIFY_WITH_TIMEOUT(memory_->generation() > before && !memory_->settling(), waitMs);
        }
        waitStill();
        for (auto it = memory_->whenRestored().cbegin(); it != memory_->whenRestored().cend(); ++it)
            QVERIFY2(!strip_->holdsWindow(it.key()), qPrintable(it.key()));
        // Every column in view once: the parked ones come back to their columns and stay.
        for (const bool first : {false, true}) {
            strip_->focusLast(first);
            waitStill();
            checkLeftStrip();
        }
    }
};

QTEST_MAIN(TestStripMonitorsX11)
#include "tst_strip_monitors_x11.moc"
