// Display memory on a real desk: Xvfb with two RandR monitors, openbox and
// xterms. A monitor goes, the window manager gathers its windows, the monitor
// comes back and the windows go back to it.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "memory/DisplayMemory.h"
#include "platform/Geometry.h"
#include "tiling/AutoTiler.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QtTest>

using namespace tw;

namespace {

constexpr int waitMs = 20000;
constexpr int windowCount = 3;

QString title(int i) { return QStringLiteral("tw-memory-%1").arg(i); }

} // namespace

class TestDisplayMemoryX11 : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    X11EngineRig rig_;
    std::unique_ptr<AutoTiler> tiler_;
    std::unique_ptr<DisplayMemory> memory_;

    int screenCount() { return int(rig_.platform.displays->screens().size()); }

    // Every window listed, and its frame.
    QHash<QString, QRectF> frames() {
        rig_.engine->refresh();
        QHash<QString, QRectF> out;
        for (int i = 0; i < windowCount; ++i)
            if (const auto w = rig_.titled(title(i))) out.insert(title(i), w->frame);
        return out;
    }

    // The places the memory holds for the set of displays connected now.
    qsizetype remembered() {
        return memory_->layouts().value(displaySetKey(WindowEngine::displays(rig_.platform))).size();
    }

private slots:
    void initTestCase() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        QVERIFY(xvfb_.setLeftMonitor());
        QVERIFY(xvfb_.setRightMonitor());
        QVERIFY(rig_.start(xvfb_.display()));
        QTRY_COMPARE_WITH_TIMEOUT(screenCount(), 2, waitMs);
        tiler_ = std::make_unique<AutoTiler>(rig_.platform, rig_.log.get());
        tiler_->start(rig_.engine.get());
        memory_ = std::make_unique<DisplayMemory>(rig_.platform, rig_.log.get());
        memory_->start(rig_.engine.get(), tiler_.get());
        QCOMPARE(memory_->displayUUIDs().size(), 2);
    }

    void cleanupTestCase() {
        memory_.reset();
        tiler_.reset();
        rig_.stop();
        xvfb_.stop();
    }

    void windowsGoBackToAReturningMonitor() {
        for (int i = 0; i < windowCount; ++i)
            xvfb_.xterm(title(i), QStringLiteral("40x10+%1+%2").arg(700 + 120 * i).arg(80 + 150 * i));
        QTRY_COMPARE_WITH_TIMEOUT(frames().size(), windowCount, waitMs);
        // Windows that appear while the memory settles are saved at the next
        // change of the list; this move is that change.
        QTRY_VERIFY_WITH_TIMEOUT(!memory_->settling(), waitMs);
        const AXWindow first = *rig_.titled(title(0));
        QVERIFY(QCoro::waitFor(rig_.engine->setFrame(first, first.frame.translated(-40, -20))));
        QTRY_COMPARE_WITH_TIMEOUT(remembered(), windowCount, waitMs);

        // A panel's reserved space coming and going is no display change.
        QSignalSpy reconfigured(rig_.platform.displays, &Displays::reconfigured);
        const quint64 settled = memory_->generation();
        const QString id = QString::number(first.windowID);
        const QString strut = QStringLiteral("_NET_WM_STRUT");
        QVERIFY(xvfb_.run(QStringLiteral("xprop"),
                          {QStringLiteral("-id"), id, QStringLiteral("-f"), strut, QStringLiteral("32c"),
                           QStringLiteral("-set"), strut, QStringLiteral("0,0,40,0")}));
        QTRY_VERIFY_WITH_TIMEOUT(reconfigured.count() > 0, waitMs);
        QVERIFY(xvfb_.run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-remove"), strut}));
        QTRY_VERIFY_WITH_TIMEOUT(reconfigured.count() > 1, waitMs);
        QCOMPARE(memory_->generation(), settled);
        const QHash<QString, QRectF> placed = frames();
        for (const QRectF &f : placed)
            QVERIFY2(f.left() >= 640, qPrintable(rectText(f)));

        const quint64 before = memory_->generation();
        QVERIFY(xvfb_.removeRightMonitor());
        QTRY_COMPARE_WITH_TIMEOUT(screenCount(), 1, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(memory_->generation() > before && !memory_->settling(), waitMs);
        // The window manager brings the windows onto the monitor left.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QRectF &f : frames())
                    if (f.left() >= 640) return false;
                return true;
            }(),
            waitMs);

        const quint64 gone = memory_->generation();
        QVERIFY(xvfb_.setRightMonitor());
        QTRY_COMPARE_WITH_TIMEOUT(screenCount(), 2, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(memory_->generation() > gone && !memory_->settling(), waitMs);
        // The windows go back one after another at the desk's pace.
        const auto allBack = [&] {
            const QHash<QString, QRectF> now = frames();
            for (auto it = placed.begin(); it != placed.end(); ++it)
                if (!WindowEngine::framesMatch(now.value(it.key()), it.value())) return false;
            return true;
        };
        if (!QTest::qWaitFor(allBack, waitMs)) qWarning("Not every window went back; the frames follow");
        const QHash<QString, QRectF> back = frames();
        QCOMPARE(back.size(), windowCount);
        for (auto it = placed.begin(); it != placed.end(); ++it)
            QVERIFY2(WindowEngine::framesMatch(back.value(it.key()), it.value()),
                     qPrintable(it.key() + ": " + rectText(back.value(it.key())) + " not at " + rectText(it.value())));
        QVERIFY(!memory_->problem());
    }
};

QTEST_MAIN(TestDisplayMemoryX11)
#include "tst_displaymemory_x11.moc"
