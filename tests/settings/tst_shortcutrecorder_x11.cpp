// A shortcut recorded in the settings window on a real desk: Xvfb with
// openbox, the window drawn by Qt, the keys typed through XTest. The key the
// recorder catches is grabbed on the root window and fires its action.

#include "VisibleItem.h"
#include "X11EngineRig.h"
#include "XvfbDesk.h"

#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "settings/SettingsView.h"
#include "settings/ShortcutsPage.h"
#include "ui/design/DesignContext.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace tw;

namespace {

constexpr int waitMs = 20000;
constexpr quint32 controlL = 0xffe3, altL = 0xffe9;

} // namespace

class TestShortcutRecorderX11 : public QObject {
    Q_OBJECT

private slots:
    void recordedKeyFiresItsAction() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        X11DeskRig rig;
        QVERIFY(rig.connect(xvfb->display()));
        HotKeyRegistry registry(rig.desk->hotKeys());
        Controls controls(rig.platform, registry);
        QList<ShortcutAction> fired;
        for (ShortcutAction a : allShortcutActions())
            controls.actions[a] = [&fired, a] { fired.append(a); };
        controls.apply();

        SettingsServices services;
        services.platform = rig.platform;
        services.controls = &controls;
        SettingsView view(services);
        view.setAdvanced(true);
        view.selectPage(QStringLiteral("shortcuts"));
        DesignContext design(rig.platform);
        QQuickWindow window;
        QQmlEngine engine;
        DesignContext::install(engine, &design);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tidewell/Settings/qml/SettingsWindow.qml")));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"view", QVariant::fromValue<QObject *>(&view)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        window.resize(1000, 632);
        window.show();
        window.requestActivate();
        QTRY_VERIFY_WITH_TIMEOUT(window.isActive(), waitMs);

        view.shortcuts()->setGroup(QStringLiteral("Windows"));
        QTRY_VERIFY_WITH_TIMEOUT(visibleNamed(root.get(), QStringLiteral("recorder-stash")), waitMs);
        // Pressed as a click would: the row's own handler starts the recorder on its window.
        QVERIFY(QMetaObject::invokeMethod(visibleNamed(root.get(), QStringLiteral("recorder-stash")), "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(controls.recording(), waitMs);

        // Typed on the desk: Control+Option+E reaches the window, not a grab.
        // On the desk's own connection, whose key-code round trip can leave
        // events in xcb's queue until the desk's loop sleeps, which a test's
        // waits never let it do: the desk is told to drain after.
        const auto press = [&rig] {
            pressKeys(rig.desk->connection().xcb(), {controlL, altL, 'e'});
            rig.desk->connection().flush();
        };
        press();
        QTRY_VERIFY_WITH_TIMEOUT(!controls.recording(), waitMs);
        QCOMPARE(controls.shortcuts().shortcut(ShortcutAction::stash), (Shortcut{14, 0x1800}));
        QVERIFY(fired.isEmpty());

        // Now grabbed on the root window: the same keys fire the action.
        press();
        QTRY_COMPARE_WITH_TIMEOUT(fired, QList<ShortcutAction>{ShortcutAction::stash}, waitMs);
        QCOMPARE(controls.lastFired(), std::optional(ShortcutAction::stash));

        root.reset();
        window.hide();
    }
};

TW_X11_TEST_MAIN(TestShortcutRecorderX11)
#include "tst_shortcutrecorder_x11.moc"
