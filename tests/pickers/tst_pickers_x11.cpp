// The Scene picker on a real desk (Xvfb with openbox): the held modifier is
// read from the X server, so holding Alt keeps the picker open through presses
// of its key and letting go of Alt picks; a quick tap picks at once.

#include "XvfbDesk.h"
#include "engine/HotKeyRegistry.h"
#include "pickers/FloatingNotices.h"
#include "pickers/ScenePicker.h"
#include "pickers/ShortcutSheet.h"
#include "pickers/WindowPicker.h"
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
constexpr quint32 controlL = 0xffe3, superL = 0xffeb, realTab = 0xff09;
const Shortcut optionTab{50, carbon::optionKey};
// Tidewell's own keys: Ctrl+Alt+` for Scenes, Ctrl+Super+Tab for windows.
const Shortcut sceneSwitcher{50, carbon::controlKey | carbon::optionKey};
const Shortcut windowSwitcher{48, carbon::controlKey | carbon::cmdKey};

AXWindow window(Pid pid, const QString &title) {
    AXWindow w;
    w.pid = pid;
    w.title = title;
    w.frame = QRectF(100, 100, 300, 200);
    return w;
}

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
    std::unique_ptr<WindowPicker> windowPicker_;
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
        QVERIFY(registry_->registerHotKey(2, sceneSwitcher, [this] {
            picker_->show(scenes_, scenes_[1].id, scenes_[0].id, sceneSwitcher,
                          [this](const DeskScene &s) { picked_ << s.name; });
        }));
        windowPicker_ = std::make_unique<WindowPicker>(platform_, *registry_);
        QVERIFY(registry_->registerHotKey(3, windowSwitcher, [this] {
            const QList<AXWindow> windows{window(101, QStringLiteral("one")), window(102, QStringLiteral("two"))};
            windowPicker_->show(windows, windows[0], std::nullopt, windowSwitcher);
        }));
    }

    void cleanupTestCase() {
        picker_.reset();
        windowPicker_.reset();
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

    // Held, each picker stays open; however the key and the two modifiers
    // come up, it picks (and closes) once both modifiers are up. While the
    // key is down the keyboard is grabbed, so modifiers let go before it are
    // not heard as they go.
    void releaseInAnyOrder_data() {
        QTest::addColumn<bool>("scenes");
        QTest::addColumn<QList<quint32>>("order");
        for (const bool scenes : {true, false}) {
            const quint32 k = scenes ? tab : realTab, m = scenes ? altL : superL;
            const QList<QList<quint32>> orders{{k, m, controlL}, {k, controlL, m}, {m, k, controlL},
                                               {controlL, k, m}, {m, controlL, k}, {controlL, m, k}};
            const QStringList names{"key, other, Ctrl", "key, Ctrl, other", "other, key, Ctrl",
                                    "Ctrl, key, other", "other, Ctrl, key", "Ctrl, other, key"};
            for (qsizetype i = 0; i < orders.size(); ++i)
                QTest::addRow("%s: %s", scenes ? "scenes" : "windows", qPrintable(names[i])) << scenes << orders[i];
        }
    }
    void releaseInAnyOrder() {
        QFETCH(bool, scenes);
        QFETCH(QList<quint32>, order);
        picked_.clear();
        const quint32 k = scenes ? tab : realTab, m = scenes ? altL : superL;
        const auto isOpen = [&] { return scenes ? picker_->isOpen() : windowPicker_->isOpen(); };
        key(controlL, true);
        key(m, true);
        key(k, true);
        QTRY_VERIFY_WITH_TIMEOUT(isOpen(), waitMs);
        for (const quint32 up : std::as_const(order))
            key(up, false);
        QTRY_VERIFY_WITH_TIMEOUT(!isOpen(), waitMs);
        if (scenes) QCOMPARE(picked_, QStringList{"A"});
        QVERIFY(!registry_->isRegistered(scenes ? ScenePicker::backID : WindowPicker::backID));
    }

    // Mended: a key held long enough for the server to repeat it is one
    // press. Repeats stepped the picker on and, heard late (after the
    // modifiers went up), each picked again.
    void heldKeyIsOnePress() {
        picked_.clear();
        QVERIFY(xvfb_.run(QStringLiteral("xset"),
                          {QStringLiteral("r"), QStringLiteral("rate"), QStringLiteral("50"), QStringLiteral("50")}));
        key(controlL, true);
        key(altL, true);
        key(tab, true);
        QTRY_VERIFY_WITH_TIMEOUT(picker_->isOpen(), waitMs);
        // On purpose: the server repeats the held key many times meanwhile.
        QTest::qWait(500);
        QCOMPARE(picker_->state().selected(), 0);
        key(altL, false);
        key(controlL, false);
        key(tab, false);
        QTRY_VERIFY_WITH_TIMEOUT(!picker_->isOpen(), waitMs);
        QTest::qWait(200);
        QVERIFY(xvfb_.run(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate")}));
        QCOMPARE(picked_, QStringList{"A"});
        QVERIFY(!picker_->isOpen());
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
