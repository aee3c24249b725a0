// The pickers, the cheat sheet and the switch presentation behind the
// application's keys and switches, on the simulated desk.

#include "app/PresentationHost.h"
#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "model/SceneLibrary.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"
#include "platform/sim/SimPanels.h"
#include "switching/SceneSwitcher.h"

#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace tw;

namespace {

struct Desk {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    std::unique_ptr<TidewellApp> app;
    std::unique_ptr<PresentationHost> host;
    Pid editor = desk.addApp({.bundleID = QStringLiteral("org.ex.Editor"), .name = QStringLiteral("Editor")});
    AXElement first = desk.addWindow(editor, {.title = QStringLiteral("one"), .frame = QRectF(0, 40, 700, 500)});
    AXElement second = desk.addWindow(editor, {.title = QStringLiteral("two"), .frame = QRectF(600, 300, 700, 500)});

    explicit Desk(const std::function<void(Settings &)> &before = {}) {
        desk.setScreens({Screen{1, QStringLiteral("11111111-1111-1111-1111-111111111111"), QRectF(0, 0, 1440, 900),
                                QRectF(0, 25, 1440, 875), false}});
        desk.focusWindow(second);
        if (before) before(*desk.settings());
        app = std::make_unique<TidewellApp>(desk.platform(), &log);
        app->startUp(true);
        host = std::make_unique<PresentationHost>(*app);
        settle();
    }
    ~Desk() {
        settle(60s);
        host.reset();
        app.reset();
    }
    void settle(std::chrono::milliseconds d = 1s) { desk.clock().advance(d); }
    DeskScene scene(const QString &name, const QString &note = {}) {
        DeskScene s;
        s.id = QUuid::createUuid();
        s.name = name;
        s.apps = {QStringLiteral("org.ex.Editor")};
        if (!note.isEmpty()) s.note = note;
        app->library().add(s);
        return s;
    }
    // Events reach the program when the loop turns.
    bool press(ShortcutAction action) {
        const bool taken = desk.pressHotKey(hotKeyId(action));
        desk.clock().runUntilIdle();
        return taken;
    }
    void letGo() {
        desk.setModifierFlags(0);
        desk.sendMouseEvent({MouseEventKind::flagsChanged, {}, 0, {}});
        desk.clock().runUntilIdle();
    }
    int shown(const QUrl &view) {
        int n = 0;
        for (sim::SimPanel *p : desk.panels()->panels())
            if (p->isShown() && p->contentUrl() == view) ++n;
        return n;
    }
};

} // namespace

class TestPresentation : public QObject {
    Q_OBJECT

private slots:
    // Held, the switcher key opens the picker and steps; letting go switches
    // with the switch picture up until the Scene is ready, the ready sound
    // once (the veil was up) and the arrival card for the note.
    void pickAndSwitch() {
        Desk d([](Settings &s) { s.set(SwitchFeedback::settingKey, true); });
        d.scene(QStringLiteral("A"));
        d.scene(QStringLiteral("B"), QStringLiteral("Standup at ten"));
        d.desk.setModifierFlags(modifier::option);
        QVERIFY(d.press(ShortcutAction::switcher));
        QVERIFY(d.host->scenePicker().isOpen());
        QCOMPARE(d.shown(ScenePicker::view), 1);
        QVERIFY(d.press(ShortcutAction::switcher));
        QCOMPARE(d.host->scenePicker().state().selected(), 1);
        d.letGo();
        QVERIFY(!d.host->scenePicker().isOpen());
        QCOMPARE(d.shown(Sorn::view), 1);

        d.settle(2s);
        QCOMPARE(d.app->switcher().current(), d.app->library().scenes().at(1).id);
        QCOMPARE(d.shown(SwitchFeedback::view), 0);
        QCOMPARE(d.shown(Sorn::view), 0);
        QCOMPARE(d.desk.records().sounds, QStringList{SwitchFeedback::readySound});
        QCOMPARE(d.shown(FloatingNotices::arrivalView), 1);
    }

    // A key the user gave the window picker opens it over the Scene's windows
    // and letting go raises the one selected; the cheat sheet's key toggles
    // it. Once the host is gone the keys show nothing.
    void windowPickerAndSheet() {
        Desk d([](Settings &s) {
            ShortcutSet keys;
            keys.assign(Shortcut{48, carbon::controlKey | carbon::optionKey}, ShortcutAction::windowSwitcher);
            s.set(Controls::shortcutsKey, keys.toJson());
        });
        d.desk.setModifierFlags(modifier::control | modifier::option);
        QVERIFY(d.press(ShortcutAction::windowSwitcher));
        QVERIFY(d.host->windowPicker().isOpen());
        QCOMPARE(d.host->windowPicker().windows().size(), 2);
        d.letGo();
        QVERIFY(!d.host->windowPicker().isOpen());
        QCOMPARE(d.desk.records().raises(d.first), 1);

        QVERIFY(d.press(ShortcutAction::cheatSheet));
        QCOMPARE(d.shown(ShortcutSheet::view), 1);
        QVERIFY(d.press(ShortcutAction::cheatSheet));
        QCOMPARE(d.shown(ShortcutSheet::view), 0);

        d.host.reset();
        QVERIFY(d.press(ShortcutAction::cheatSheet));
        QVERIFY(d.desk.panels()->panels().isEmpty());
    }
};

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
