// The Scene picker on a real desk (Xvfb with openbox): the held modifier is
// read from the X server, so holding Alt keeps the picker open through presses
// of its key and letting go of Alt picks; a quick tap picks at once.

#include "XvfbDesk.h"
#include "engine/HotKeyRegistry.h"
#include "pickers/FloatingNotices.h"
#include "pickers/ScenePicker.h"
#include "pickers/ShortcutSheet.h"
#include "platform/QtClock.h"
#include "platform/Settings.h"
#include "platform/x11/X11Desk.h"
#include "ui/design/DesignContext.h"

#include <QQmlEngine>
#include <QtTest>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
// Option+` (openbox holds Alt+Tab and Alt+Shift+Tab itself).
constexpr quint32 altL = 0xffe9, shiftL = 0xffe1, tab = '`';
const Shortcut optionTab{50, carbon::optionKey};

DeskScene scene(const QString &name) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.icon = QStringLiteral("briefcase");
    s.colour = QStringLiteral("#10B981");
    return s;
}
} // namespace

class TestPickersX11 : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    std::unique_ptr<x11::Desk> desk_;
    QtClock clock_;
    Settings settings_;
    Platform platform_;
    std::unique_ptr<DesignContext> design_;
    std::unique_ptr<HotKeyRegistry> registry_;
    std::unique_ptr<ScenePicker> picker_;
    QList<DeskScene> scenes_{scene("A"), scene("B"), scene("C")};
    QStringList picked_;

    // On the desk's own connection, where finding the key code is a round
    // trip: events read meanwhile (the grabbed key's press) wait in xcb's
    // queue. The desk takes them up before its loop sleeps, which a test's
    // waits never let it do, so it is told to drain.
    void key(quint32 keysym, bool down) {
        sendKey(desk_->connection().xcb(), keysym, down);
        desk_->connection().flush();
    }
    void tap(quint32 keysym) {
        key(keysym, true);
        key(keysym, false);
    }

private slots:
    void initTestCase() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        desk_ = std::make_unique<x11::Desk>(xvfb_.display());
        QVERIFY(desk_->isValid());
        desk_->fill(platform_);
        platform_.clock = &clock_;
        platform_.settings = &settings_;
        design_ = std::make_unique<DesignContext>(platform_);
        platform_.panels->setViewSetup(
            [context = design_.get()](QQmlEngine &engine) { DesignContext::install(engine, context); });
        registry_ = std::make_unique<HotKeyRegistry>(desk_->hotKeys());
        picker_ = std::make_unique<ScenePicker>(platform_, *registry_);
        // What the application's switcher action does.
        QVERIFY(registry_->registerHotKey(1, optionTab, [this] {
            picker_->show(scenes_, scenes_[1].id, scenes_[0].id, optionTab,
                          [this](const DeskScene &s) { picked_ << s.name; });
        }));
    }

    void cleanupTestCase() {
        picker_.reset();
        registry_.reset();
        if (platform_.panels) platform_.panels->setViewSetup({});
        design_.reset();
        desk_.reset();
        xvfb_.stop();
    }

    void holdStepAndRelease() {
        key(altL, true);
        tap(tab);
        QTRY_VERIFY_WITH_TIMEOUT(picker_->isOpen(), waitMs);
        QCOMPARE(picker_->state().selected(), 0);
        QVERIFY(picker_->panel()->isShown());
        QVERIFY(picker_->hasBackKey());
        tap(tab);
        QTRY_COMPARE_WITH_TIMEOUT(picker_->state().selected(), 1, waitMs);
        key(shiftL, true);
        tap(tab);
        key(shiftL, false);
        QTRY_COMPARE_WITH_TIMEOUT(picker_->state().selected(), 0, waitMs);
        QVERIFY(picker_->isOpen());
        QVERIFY(picked_.isEmpty());
        key(altL, false);
        QTRY_COMPARE_WITH_TIMEOUT(picked_, QStringList{"A"}, waitMs);
        QVERIFY(!picker_->isOpen());
        QVERIFY(!registry_->isRegistered(ScenePicker::backID));
    }

    // Alt goes up before the key is handled: the previous Scene at once.
    void quickTap() {
        picked_.clear();
        key(altL, true);
        tap(tab);
        key(altL, false);
        QTRY_COMPARE_WITH_TIMEOUT(picked_, QStringList{"A"}, waitMs);
        // On purpose: a picker opened late, or a second pick, would show within this time.
        QTest::qWait(200);
        QVERIFY(!picker_->isOpen());
        QCOMPARE(picked_, QStringList{"A"});
    }

    // Mended: on two RandR monitors of different sizes, the sheet, the
    // picker, the arrival card and the notices open on, and fit, the monitor
    // under the pointer (no window has the focus), not the primary one.
    void openOnThePointersMonitor() {
        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("big"),
                                                     QStringLiteral("960/250x800/210+0+0"), QStringLiteral("screen")}));
        QVERIFY(xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("small"),
                                                     QStringLiteral("320/85x480/125+960+0"), QStringLiteral("none")}));
        QTRY_COMPARE_WITH_TIMEOUT(platform_.displays->screens().size(), 2, waitMs);
        const QRectF small = platform_.displays->screens().value(1).visibleFrame;
        QCOMPARE(small.left(), 960.0);
        QVERIFY(xvfb_.run(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("1100"), QStringLiteral("200")}));
        QTRY_VERIFY_WITH_TIMEOUT(small.contains(platform_.input->pointerLocation()), waitMs);
        const auto where = [](const QRectF &f) {
            return QStringLiteral("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
        };

        ShortcutSheet sheet(platform_, *registry_);
        sheet.show(ShortcutSet{}, scenes_);
        QVERIFY(sheet.panel());
        QVERIFY2(small.contains(sheet.panel()->frame()), qPrintable(where(sheet.panel()->frame())));
        sheet.close();

        picked_.clear();
        key(altL, true);
        tap(tab);
        QTRY_VERIFY_WITH_TIMEOUT(picker_->isOpen(), waitMs);
        const QRectF frame = picker_->panel()->frame();
        key(altL, false);
        QTRY_VERIFY_WITH_TIMEOUT(!picker_->isOpen(), waitMs);
        QVERIFY2(small.contains(frame), qPrintable(where(frame)));

        FloatingNotices notices(platform_);
        notices.showArrival(scenes_[0]);
        QVERIFY(notices.panel());
        QVERIFY2(small.contains(notices.panel()->frame()), qPrintable(where(notices.panel()->frame())));
        notices.showArrangementFailed(std::nullopt);
        QVERIFY(notices.panel());
        QVERIFY2(small.contains(notices.panel()->frame()), qPrintable(where(notices.panel()->frame())));

        xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("small")});
        xvfb_.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("big")});
    }
};

QTEST_MAIN(TestPickersX11)
#include "tst_pickers_x11.moc"
