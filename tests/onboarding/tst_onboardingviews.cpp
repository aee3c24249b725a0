// The setup window's views offscreen: Return through the steps, what each
// step shows, the language question, with no QML warning; writes
// <build>/gallery/onboarding-*.png, light and dark.

#include "../ui/design/DesignHarness.h"
#include "WizardRig.h"
#include "onboarding/LanguageMenu.h"
#include "onboarding/OnboardingWindow.h"

#include <QDir>
#include <QQmlContext>
#include <QTest>

using namespace tw;

namespace {

struct ViewRig {
    DesignHarness h;
    WizardRig rig;
    QQuickItem *root = nullptr;

    explicit ViewRig(bool dark = false) {
        h.desk.setAppearance(dark ? Appearance::dark : Appearance::light);
        h.desk.setReduceMotion(true);
        h.window.resize(780, 512);
        h.window.setColor(h.context.windowBackground());
        h.settle();
    }
    ~ViewRig() {
        delete root;
        h.settle();
    }
    bool load() {
        if (!rig.view) rig.make();
        h.engine.rootContext()->setContextProperty("testWizard", rig.view.get());
        root = h.show(QStringLiteral("Loader { width: 780; height: 512; Component.onCompleted: "
                                     "setSource(\"qrc:/tidewell/onboarding/OnboardingView.qml\", "
                                     "{ wizard: testWizard }) }"));
        settle();
        return root != nullptr;
    }
    QQuickItem *find(const QString &name) { return DesignHarness::child(root, name); }
    void settle() {
        for (int i = 0; i < 3; ++i)
            h.settle();
    }
    void returnKey() {
        QTest::keyClick(&h.window, Qt::Key_Return);
        settle();
    }
    QString text(const QString &name) {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    void save(const QString &file) {
        settle();
        QDir().mkpath(GALLERY_DIR);
        const QImage image = h.window.grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QStringLiteral(GALLERY_DIR "/") + file));
    }
    void desk() {
        rig.openWindow("org.example.editor", QRectF(0, 25, 720, 875));
        rig.openWindow("org.example.browser", QRectF(720, 25, 720, 520));
        rig.openWindow("org.example.terminal", QRectF(720, 545, 720, 355));
    }
};

} // namespace

class TestOnboardingViews : public QObject {
    Q_OBJECT

private slots:
    // Return captures, continues, switches and finishes; the footer follows.
    void returnThroughTheSteps() {
        ViewRig v;
        QVERIFY(v.load());
        v.rig.view->resumeSetupStep();
        v.settle();
        QCOMPARE(v.rig.view->step(), 1);
        QCOMPARE(v.text("kicker"), "Step 2 of 7");
        QCOMPARE(v.text("stepTitle"), "Make your first Scene");
        QVERIFY(v.find("placeholder")->isVisible());
        QCOMPARE(v.text("caption"), "No windows yet. Open an app and it shows here.");
        QVERIFY(!v.find("continue")->isEnabled());
        QVERIFY(v.find("back")->isVisible());

        v.desk();
        v.settle();
        QVERIFY(v.find("deskMap")->isVisible());
        QCOMPARE(v.text("caption"), "This is your desk right now. Move a window and it moves here too.");
        v.returnKey(); // captures
        QCOMPARE(v.rig.library.scenes().size(), 1);
        QCOMPARE(v.text("caption"), "Work is saved with 3 apps.");
        QCOMPARE(v.text("capture"), "Capture Again");
        QVERIFY(v.find("continue")->isEnabled());

        v.returnKey();
        QCOMPARE(v.rig.view->step(), 2);
        QVERIFY(v.find("skipStep")->isVisible());
        QVERIFY(!v.find("continue")->isEnabled());
        QVERIFY(!v.find("undoSwitch")->isEnabled());
        QCOMPARE(v.text("switchTo"), "Switch to Work");
        QVERIFY(v.find("keyReminder")->isVisible());
        v.returnKey(); // switches
        QCOMPARE(v.rig.switches.size(), 1);
        QVERIFY(!v.find("skipStep")->isVisible());
        QVERIFY(v.find("undoSwitch")->isEnabled());

        v.returnKey();
        QCOMPARE(v.rig.view->step(), 3);
        QVERIFY(v.find("card-cheat")->isVisible());
        v.returnKey();
        QVERIFY(v.find("advancedRow")->isVisible());
        QVERIFY(v.find("card-display")->isVisible());
        v.returnKey();
        QCOMPARE(v.rig.view->step(), 5);
        QCOMPARE(v.find("perScreenPicker")->property("current").toInt(), 0);
        QCOMPARE(v.find("tilingRows")->opacity(), 0.55);
        QCOMPARE(v.rig.hints, 0);
        v.returnKey();
        QCOMPARE(v.rig.view->step(), 6);
        QCOMPARE(v.rig.hints, 1);
        QCOMPARE(v.text("continue"), "Start Using Tidewell");
        QCOMPARE(v.find("skipSetup")->opacity(), 0.0);
        QVERIFY(!v.find("skipSetup")->isEnabled());
        QVERIFY(v.find("key-scene1")->isVisible());
        QVERIFY(v.find("cheatSheetKey")->isVisible());
        // Done steps can be revisited from the list, later ones cannot.
        QVERIFY(v.find("stepRow1")->isEnabled());
        v.returnKey();
        QCOMPARE(v.rig.dones, 1);
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    void allowAccessStep() {
        ViewRig v;
        OnboardingView &view = v.rig.makeUntrusted();
        QVERIFY(v.load());
        QVERIFY(v.find("instructions")->isVisible());
        QVERIFY(!v.find("accessOn")->isVisible());
        QVERIFY(!v.find("back")->isVisible());
        QVERIFY(!v.find("continue")->isEnabled());
        v.returnKey();
        QCOMPARE(view.step(), 0);
        // Granted while the window is open: no click needed.
        v.rig.desk.setTrusted(true);
        v.rig.desk.clock().advance(std::chrono::milliseconds(1500));
        v.settle();
        QVERIFY(v.find("accessOn")->isVisible());
        QVERIFY(!v.find("instructions")->isVisible());
        QVERIFY(v.find("continue")->isEnabled());
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    // One window, kept: the first opening resumes, a later one keeps the step.
    void window() {
        ViewRig v;
        OnboardingView &view = v.rig.make();
        LanguageMenu menu(*v.rig.platform.settings, Relauncher{});
        OnboardingWindow window(&view, &menu, &v.h.context);
        QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
        QCOMPARE(window.window()->title(), "Welcome to Tidewell");
        QCOMPARE(window.window()->size(), QSize(780, 512));
        window.open();
        v.settle();
        QVERIFY(window.window()->isVisible());
        QCOMPARE(view.step(), 1);
        QVERIFY(v.rig.library.add(v.rig.scene("Focus")));
        view.goToStep(2);
        window.close();
        QVERIFY(!window.window()->isVisible());
        window.open();
        QCOMPARE(view.step(), 3);
        // Offscreen windows cannot be raised; the desk's can.
        v.h.warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    void languageQuestion() {
        ViewRig v;
        int quits = 0;
        LanguageMenu menu(*v.rig.platform.settings,
                          Relauncher{"/usr/bin/tidewell", 5, [](const QString &, const QStringList &) { return true; },
                                     [&quits] { ++quits; }});
        v.h.engine.rootContext()->setContextProperty("testMenu", &menu);
        v.root = v.h.show(QStringLiteral("Item { width: 780; height: 512; Loader { x: 20; y: 20; "
                                         "Component.onCompleted: setSource(\"qrc:/tidewell/onboarding/"
                                         "LanguageMenu.qml\", { menu: testMenu }) } }"));
        v.settle();
        QVERIFY(!v.find("reopenQuestion"));
        menu.choose("de");
        v.settle();
        auto *title = DesignHarness::child(v.h.window.contentItem(), "questionTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), "Reopen Tidewell in Deutsch?");
        v.save("onboarding-language-" + QString(v.h.context.dark() ? "dark" : "light") + ".png");
        menu.reopen();
        v.settle();
        QCOMPARE(quits, 1);
        // The view goes before the menu it binds to.
        delete v.root;
        v.root = nullptr;
        v.settle();
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    void gallery_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void gallery() {
        QFETCH(bool, dark);
        const QString look = dark ? "dark" : "light";
        {
            ViewRig v(dark);
            v.rig.makeUntrusted();
            QVERIFY(v.load());
            v.save("onboarding-step0-" + look + ".png");
        }
        ViewRig v(dark);
        v.rig.controls.apply();
        QVERIFY(v.load());
        v.save("onboarding-step0-trusted-" + look + ".png");
        v.rig.view->resumeSetupStep();
        v.save("onboarding-step1-empty-" + look + ".png");
        v.desk();
        v.save("onboarding-step1-" + look + ".png");
        v.rig.view->captureFirstScene();
        v.rig.view->tidyMyDesk();
        v.save("onboarding-step1-saved-" + look + ".png");
        for (int step = 2; step <= 6; ++step) {
            v.rig.view->goToStep(1);
            if (step == 2) v.save("onboarding-step2-" + look + ".png");
            if (step == 2) v.rig.view->trySwitch();
            if (step == 5) v.rig.view->setTiling(true);
            v.save(QStringLiteral("onboarding-step%1-%2%3.png").arg(step).arg(step == 2 ? "switched-" : "", look));
        }
        QVERIFY(v.rig.desk.pressHotKey(hotKeyId(ShortcutAction::cheatSheet)));
        v.rig.desk.clock().runUntilIdle();
        v.save("onboarding-step6-heard-" + look + ".png");
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));

        // The hint bubble, both ways up.
        for (bool below : {true, false}) {
            v.h.engine.rootContext()->setContextProperty("testBelow", below);
            QQuickItem *bubble = v.h.show(QStringLiteral("Rectangle { width: 780; height: 512; color: \"%1\"; "
                                                         "Loader { x: 200; y: 100; Component.onCompleted: "
                                                         "setSource(\"qrc:/tidewell/onboarding/MenuBarHint.qml\", "
                                                         "{ tipX: 220, below: testBelow }) } }")
                                              .arg(v.h.context.windowBackground().name()));
            QVERIFY(bubble);
            v.save(QStringLiteral("onboarding-hint-%1-%2.png").arg(below ? "below" : "above", look));
            delete bubble;
        }
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }
};

QTEST_MAIN(TestOnboardingViews)
#include "tst_onboardingviews.moc"
