// The setup window's views offscreen: Return through the introduction and
// the steps, what each step shows, the feature tour's browser and preview
// inside the wizard, the language question, with no QML warning; writes
// <build>/gallery/onboarding-*.png, light and dark.

#include "../ui/design/DesignHarness.h"
#include "../ui/design/PopupChecks.h"
#include "../ui/design/ViewBounds.h"
#include "WizardRig.h"
#include "onboarding/LanguageMenu.h"
#include "onboarding/MenuBarHint.h"
#include "onboarding/OnboardingWindow.h"

#include <QDir>
#include <QQmlContext>
#include <QTest>

using namespace tw;

namespace {

// One setup window for a test: a harness that draws and sends keys, a rig that owns the wizard,
// and a language menu on the rig's settings. Members are destroyed in reverse order, so language,
// which refers to those settings, must stay declared after rig. A test changes the rig or makes
// its own wizard first, then calls load(), then acts and reads items by name.
struct ViewRig {
    DesignHarness h;
    WizardRig rig;
    LanguageMenu language{*rig.platform.settings, Relauncher{}};
    QQuickItem *root = nullptr;

    explicit ViewRig(bool dark = false) {
        h.desk.setAppearance(dark ? Appearance::dark : Appearance::light);
        // Motion is reduced before any view exists, so a state change doesn't leave a test reading
        // or saving a half-finished animation.
        h.desk.setReduceMotion(true);
        h.window.resize(780, 512);
        h.window.setColor(h.context.windowBackground());
        h.settle();
    }
    // The view goes first and is settled away while the wizard, the language menu and the engine
    // it is bound to still live. root stays null in tests that never call load(), and deleting
    // null does nothing.
    ~ViewRig() {
        delete root;
        h.settle();
    }
    bool load() {
        // A wizard made earlier by make() or makeUntrusted() is kept; only without one is the
        // default made here. Anything that shapes the wizard, such as rig.accessStep, therefore
        // has to be set before this call.
        if (!rig.view) rig.make();
        // Both context properties must be in place before show(), because the Loader reads them as
        // soon as it completes. It hands them to setSource() as initial properties, so the view
        // has its wizard from the moment it is created.
        h.engine.rootContext()->setContextProperty("testWizard", rig.view.get());
        h.engine.rootContext()->setContextProperty("testLanguage", &language);
        root = h.show(QStringLiteral("Loader { width: 780; height: 512; Component.onCompleted: "
                                     "setSource(\"qrc:/tidewell/onboarding/OnboardingView.qml\", "
                                     "{ wizard: testWizard, languageMenu: testLanguage }) }"));
        settle();
        return root != nullptr;
    }
    QQuickItem *find(const QString &name) { return DesignHarness::child(root, name); }
    // Three rounds, because one round of loading or layout can queue more work that only the next
    // one carries out.
    void settle() {
        for (int i = 0; i < 3; ++i)
            h.settle();
    }
    void returnKey() {
        QTest::keyClick(&h.window, Qt::Key_Return);
        settle();
    }
    void click(const QString &name) {
        QQuickItem *item = find(name);
        // On a missing item this returns from click() alone. The test is marked failed but its
        // next lines still run.
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(item));
        settle();
    }
    // The cards of the feature grid.
    int cards() {
        int n = 0;
        // Only direct children whose name has the prefix add one each; whatever else the grid
        // holds counts as nothing. The grid must exist, so the wizard has to stand on a feature
        // step.
        for (QQuickItem *c : find("featureGrid")->childItems())
            n += c->objectName().startsWith("feature-");
        return n;
    }
    QString text(const QString &name) {
        QQuickItem *item = find(name);
        // A missing item gives a text such as "<no kicker>", so the comparison fails with the name
        // in its message instead of stopping on a null pointer.
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    void save(const QString &file) {
        // Settles by itself, so a caller may change the wizard and save at once.
        settle();
        QDir().mkpath(GALLERY_DIR);
        const QImage image = h.window.grabWindow();
        QVERIFY(!image.isNull());
        // The folder and the slash are joined as adjacent literals, so GALLERY_DIR has to be
        // defined as a string literal.
        QVERIFY(image.save(QStringLiteral(GALLERY_DIR "/") + file));
    }
    // Three apps that fill a 1440 wide desk from y 25 to 900 without overlap: the editor on the
    // left half, the browser (25 to 545) above the terminal (545 to 900) on the right. Three
    // different apps are what make the capture's caption say "3 apps".
    void desk() {
        rig.openWindow("org.example.editor", QRectF(0, 25, 720, 875));
        rig.openWindow("org.example.browser", QRectF(720, 25, 720, 520));
        rig.openWindow("org.example.terminal", QRectF(720, 545, 720, 355));
    }
};

} // namespace

// Each test builds its own rig, so no wizard, library or clock carries over and the tests may run
// alone or in another order. A slot ending in _data gives the rows for the test of the same name,
// which Qt Test runs once per row.
class TestOnboardingViews : public QObject {
    Q_OBJECT

private slots:
    // Where trust is never asked for, the access step is no step: the
    // count starts at First Scene and Back cannot lead to it.
    void stepNumbers_data() {
        QTest::addColumn<bool>("accessStep");
        QTest::addColumn<QString>("kicker");
        QTest::addColumn<int>("afterBack");
        // Both rows stand on step index 1. With the access step the kicker counts indices 0 to 6,
        // so index 1 is step 2 of 7; without it the count runs over 1 to 6, so the same index is
        // step 1 of 6. Going back from there reaches 0 in the first row and stays at 1 in the
        // second.
        QTest::newRow("trust asked for") << true << "Step 2 of 7" << 0;
        QTest::newRow("nothing to ask for") << false << "Step 1 of 6" << 1;
    }
    void stepNumbers() {
        QFETCH(bool, accessStep);
        QFETCH(QString, kicker);
        QFETCH(int, afterBack);
        ViewRig v;
        // Set before load(), which makes the wizard from the rig.
        v.rig.accessStep = accessStep;
        QVERIFY(v.load());
        v.rig.view->resumeSetupStep();
        v.rig.view->finishIntro();
        v.settle();
        QCOMPARE(v.rig.view->step(), 1);
        QCOMPARE(v.text("kicker"), kicker);
        QCOMPARE(v.find("back")->isVisible(), accessStep);
        // Rows are named by step index, not by the number shown. Leaving out the access step
        // removes stepRow0 but renames nothing, so stepRow6 is the last row either way.
        QCOMPARE(v.find("stepRow0") != nullptr, accessStep);
        QVERIFY(v.find("stepRow6"));
        // goToStep() takes a distance, not a target: -1 is one step back. Tests that need a
        // certain step pass the target minus step().
        v.rig.view->goToStep(-1);
        QCOMPARE(v.rig.view->step(), afterBack);
    }

    // The capture's caption counts apps in the singular and the plural.
    void savedCaption_data() {
        QTest::addColumn<int>("apps");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one app") << 1 << "Work is saved with 1 app.";
        QTest::newRow("two apps") << 2 << "Work is saved with 2 apps.";
    }
    void savedCaption() {
        QFETCH(int, apps);
        QFETCH(QString, caption);
        ViewRig v;
        QVERIFY(v.load());
        v.rig.view->resumeSetupStep();
        v.settle();
        // Three presses page to the last introduction page and the fourth leaves it, so the next
        // Return belongs to the first Scene step.
        for (int page = 0; page < 4; ++page)
            v.returnKey();
        // Every window gets an app name of its own, so the number of windows is also the number of
        // apps the caption counts. They stand side by side, at x 0 and 400.
        for (int i = 0; i < apps; ++i)
            v.rig.openWindow(QStringLiteral("org.example.app%1").arg(i), QRectF(i * 400, 25, 400, 400));
        v.settle();
        v.returnKey(); // captures
        QCOMPARE(v.text("caption"), caption);
    }

    // Return captures, continues, switches and finishes; the footer follows.
    void returnThroughTheSteps() {
        ViewRig v;
        QVERIFY(v.load());
        v.rig.view->resumeSetupStep();
        v.settle();
        // The introduction first: Return pages through it, then the wizard.
        QVERIFY(v.find("introTitle"));
        QVERIFY(!v.find("wizardFrame")->isVisible());
        QCOMPARE(v.text("introTitle"), "One key. Your whole desk.");
        // Pages are counted from 0, so three presses lead from the first page to the last of four.
        for (int page = 1; page < 4; ++page)
            v.returnKey();
        QCOMPARE(v.text("introTitle"), "Nothing moves until you say so.");
        QCOMPARE(v.text("introNext"), "Set Up Tidewell");
        // The wizard already has its step while the introduction still covers it; finishing the
        // introduction only uncovers that step.
        QCOMPARE(v.rig.view->step(), 1);
        v.returnKey();
        QVERIFY(!v.rig.view->intro());
        // The Loader's item is null, so the introduction is unloaded and not merely hidden.
        // Nothing of it is left to take keys.
        QVERIFY(!v.find("intro")->property("item").value<QObject *>());
        QVERIFY(v.find("wizardFrame")->isVisible());
        QCOMPARE(v.rig.view->step(), 1);
        QCOMPARE(v.text("kicker"), "Step 2 of 7");
        QCOMPARE(v.text("stepTitle"), "Make your first Scene");
        QVERIFY(v.find("placeholder")->isVisible());
        QCOMPARE(v.text("caption"), "No windows yet. Open an app and it shows here.");
        // With no Scene saved there is nothing to go on with, so Continue stays off until the
        // capture below.
        QVERIFY(!v.find("continue")->isEnabled());
        QVERIFY(v.find("back")->isVisible());

        v.desk();
        v.settle();
        QVERIFY(v.find("deskMap")->isVisible());
        QCOMPARE(v.text("caption"), "This is your desk right now. Move a window and it moves here too.");
        // The same key does two jobs on this step: with no capture yet it captures and stays, and
        // once a Scene is saved the next press continues.
        v.returnKey(); // captures
        QCOMPARE(v.rig.library.scenes().size(), 1);
        QCOMPARE(v.text("caption"), "Work is saved with 3 apps.");
        QCOMPARE(v.text("capture"), "Capture Again");
        QVERIFY(v.find("continue")->isEnabled());

        v.returnKey();
        QCOMPARE(v.rig.view->step(), 2);
        QVERIFY(v.find("skipStep")->isVisible());
        // Before a switch has been tried, the way past this step is skipStep. After the switch
        // that button goes and undoSwitch comes on, which the checks after the next Return
        // confirm.
        QVERIFY(!v.find("continue")->isEnabled());
        QVERIFY(!v.find("undoSwitch")->isEnabled());
        QCOMPARE(v.text("switchTo"), "Switch to Work");
        QVERIFY(v.find("keyReminder")->isVisible());
        v.returnKey(); // switches
        // The rig records switches, so this proves that Return asked for exactly one, and not just
        // that the buttons changed.
        QCOMPARE(v.rig.switches.size(), 1);
        QVERIFY(!v.find("skipStep")->isVisible());
        QVERIFY(v.find("undoSwitch")->isEnabled());

        v.returnKey();
        QCOMPARE(v.rig.view->step(), 3);
        QVERIFY(v.find("feature-cheat")->isVisible());
        v.returnKey();
        QVERIFY(v.find("advancedRow")->isVisible());
        QVERIFY(v.find("feature-display")->isVisible());
        v.returnKey();
        QCOMPARE(v.rig.view->step(), 5);
        QCOMPARE(v.find("perScreenPicker")->property("current").toInt(), 0);
        // The tiling rows are dimmed, not hidden, as long as the test has left the layout choices
        // at their defaults.
        QCOMPARE(v.find("tilingRows")->opacity(), 0.55);
        // Counted on both sides of the step change, so that the hint is tied to reaching the last
        // step and is shown once.
        QCOMPARE(v.rig.hints, 0);
        v.returnKey();
        QCOMPARE(v.rig.view->step(), 6);
        QCOMPARE(v.rig.hints, 1);
        QCOMPARE(v.text("continue"), "Start Using Tidewell");
        // An item with opacity 0 keeps its place in the layout and still takes input in Qt Quick,
        // so it has to be disabled as well.
        QCOMPARE(v.find("skipSetup")->opacity(), 0.0);
        QVERIFY(!v.find("skipSetup")->isEnabled());
        QVERIFY(v.find("key-scene1")->isVisible());
        QVERIFY(v.find("cheatSheetKey")->isVisible());
        // Done steps can be revisited from the list, later ones cannot.
        QVERIFY(v.find("stepRow1")->isEnabled());
        v.returnKey();
        QCOMPARE(v.rig.dones, 1);
        // Checked last, so it covers every step walked above. The warnings are joined into the
        // message, and a failure shows their text.
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    void allowAccessStep() {
        ViewRig v;
        // Made before load(), which would otherwise make the default wizard. The introduction is
        // finished before the view exists, so the view opens straight on the access step.
        OnboardingView &view = v.rig.makeUntrusted();
        view.finishIntro();
        QVERIFY(v.load());
        QVERIFY(v.find("instructions")->isVisible());
        QVERIFY(!v.find("accessOn")->isVisible());
        QVERIFY(!v.find("back")->isVisible());
        QVERIFY(!v.find("continue")->isEnabled());
        // Return follows the disabled Continue: without trust it does nothing and the step stays
        // 0.
        v.returnKey();
        QCOMPARE(view.step(), 0);
        // Granted while the window is open: no click needed.
        v.rig.desk.setTrusted(true);
        // The rig's clock moves only by hand, so a second and a half passes here without waiting.
        // Trust is noticed within that time with no input from the user.
        v.rig.desk.clock().advance(std::chrono::milliseconds(1500));
        v.settle();
        QVERIFY(v.find("accessOn")->isVisible());
        QVERIFY(!v.find("instructions")->isVisible());
        QVERIFY(v.find("continue")->isEnabled());
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    // "Skip Intro" and Escape leave the introduction on any page; seen again
    // from the wizard, it starts on its first page and gives back the step.
    void introduction() {
        ViewRig v;
        QVERIFY(v.load());
        v.returnKey();
        QCOMPARE(v.text("introTitle"), "A Scene is a desk you can come back to.");
        v.click("skipIntro");
        QVERIFY(!v.rig.view->intro());
        v.rig.view->resumeSetupStep();
        // From index 1, where an empty library resumes, one step forward is index 2, shown as step
        // 3 of 7.
        v.rig.view->goToStep(1);
        v.settle();
        QCOMPARE(v.text("kicker"), "Step 3 of 7");
        v.click("seeIntro");
        QVERIFY(v.rig.view->intro());
        QCOMPARE(v.text("introTitle"), "One key. Your whole desk.");
        QVERIFY(!v.find("introBack")->isVisible());
        // The wizard's Return waits while the introduction shows.
        v.returnKey();
        QCOMPARE(v.text("introTitle"), "A Scene is a desk you can come back to.");
        QCOMPARE(v.rig.view->step(), 2);
        // Pressed on the second page, so it shows that Escape leaves from there too and doesn't
        // just go back a page. The wizard must still be on index 2 afterwards.
        QTest::keyClick(&v.h.window, Qt::Key_Escape);
        v.settle();
        QVERIFY(!v.rig.view->intro());
        QCOMPARE(v.text("kicker"), "Step 3 of 7");
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    // Every day and Extras show the tour's browser: six and nine cards, a card
    // opens its page in place (hint and switch gone), Escape and a step change
    // bring the grid back.
    void featureSteps() {
        ViewRig v;
        OnboardingView &view = v.rig.make();
        view.finishIntro();
        // The Scene has to be in the library before resumeSetupStep(): with one saved, setup
        // resumes at index 2 instead of 1. One step further is 3, the step checked below.
        QVERIFY(v.rig.library.add(v.rig.scene("Focus")));
        view.resumeSetupStep();
        view.goToStep(1);
        QVERIFY(v.load());
        QCOMPARE(view.step(), 3);
        QCOMPARE(v.cards(), 6);
        v.click("feature-undo");
        QCOMPARE(view.features()->openFeature(), "undo");
        QVERIFY(v.find("featurePage")->isVisible());
        QCOMPARE(v.text("featureTitle"), "Undo Layout");
        QVERIFY(!v.find("featureHint")->isVisible());
        QVERIFY(!v.find("featureSettings")->isVisible());
        // With a feature page open, Escape closes that page only; the wizard stays where it is and
        // the grid's hint returns.
        QTest::keyClick(&v.h.window, Qt::Key_Escape);
        v.settle();
        QCOMPARE(view.features()->openFeature(), "");
        QVERIFY(v.find("featureHint")->isVisible());

        v.returnKey();
        QCOMPARE(view.step(), 4);
        QCOMPARE(v.cards(), 9);
        v.click("feature-display");
        QVERIFY(!v.find("advancedRow")->isVisible());
        // Return is pressed with the display page still open. It continues the wizard all the
        // same, and the step change clears the open feature, so the next step doesn't inherit it.
        v.returnKey();
        QCOMPARE(view.step(), 5);
        QCOMPARE(view.features()->openFeature(), "");
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    // Make it yours: the tour's preview follows the pickers; past the limit,
    // windows stack on the last tile.
    void layoutPreview() {
        ViewRig v;
        OnboardingView &view = v.rig.make();
        view.finishIntro();
        QVERIFY(v.rig.library.add(v.rig.scene("Focus")));
        view.resumeSetupStep();
        // The saved Scene makes setup resume at index 2, and three further is 5.
        view.goToStep(3);
        QVERIFY(v.load());
        QCOMPARE(view.step(), 5);
        QQuickItem *preview = v.find("preview");
        QVERIFY(preview);
        QCOMPARE(preview->size(), QSizeF(150, 94));
        QCOMPARE(preview->property("count").toInt(), 4);
        view.makeItYours()->setTiling(true);
        view.makeItYours()->setTileKindIndex(1); // columns
        v.settle();
        const auto frame = [&](int index) {
            QQuickItem *w = DesignHarness::child(preview, QStringLiteral("window-%1").arg(index));
            // A window that isn't there gives an empty rectangle at the origin, so the checks on
            // it fail instead of reading through null.
            return w ? QRectF(w->position(), w->size()) : QRectF();
        };
        // In columns each window begins beyond the right edge of the one before, so a gap is left
        // between them. The second check does the same for the last pair.
        QVERIFY(frame(1).left() > frame(0).right());
        QVERIFY(frame(3).left() > frame(2).right());
        view.makeItYours()->setPerScreenIndex(2);
        v.settle();
        QCOMPARE(preview->property("limit").toInt(), 2);
        // With two tiles, window 2 has none of its own and lands on window 1's. It starts a little
        // to the right of window 1's left edge, so both can be seen, and ends on the same right
        // edge.
        QVERIFY(frame(2).left() > frame(1).left() && frame(2).left() < frame(1).right());
        QCOMPARE(frame(2).right(), frame(1).right());
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    // One window, kept: the first opening resumes, a later one keeps the step.
    // Mended: on a desk with no tray, Try it and the last step say how to reach Tidewell
    // there (its keys, starting it again, tidewell://settings) instead of pointing at a
    // tray icon; in the setup window as a user sees it, in English and German
    // (onboarding-step2-notray-*.png, onboarding-step6-notray-*.png).
    void withoutATray_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        QTest::newRow("de") << QStringLiteral("de");
    }
    void withoutATray() {
        QFETCH(QString, language);
        // Held for the whole test and declared before the rig, so the views are gone before the
        // translation is. It may be null, and then the texts stay English and the pictures are
        // named "en".
        const auto translated = ViewLanguage::forLanguage(language);
        QVERIFY(!translated || translated->loaded());
        const QString look = translated ? language : QStringLiteral("en");
        ViewRig v;
        OnboardingView &view = v.rig.make();
        view.setTray(false);
        QVERIFY(v.rig.library.add(v.rig.scene("Focus")));
        LanguageMenu menu(*v.rig.platform.settings, Relauncher{});
        // Brings its own window, so load() isn't used here. It is declared after the menu and the
        // rig and therefore closes before the objects it shows.
        OnboardingWindow window(&view, &menu, &v.h.context);
        window.open();
        v.settle();
        if (view.intro()) view.finishIntro();
        // Opening may have resumed at a step of its own choosing, so the distance is worked out
        // from where the view stands: from 1 it is 1, from 2 it is 0.
        view.goToStep(2 - view.step());
        v.settle();
        QQuickItem *root = window.root();
        const auto text = [&](const QString &name) {
            QQuickItem *item = DesignHarness::child(root, name);
            // Unlike the rig's text(), this gives nothing for a hidden item. A sentence that
            // exists but isn't shown can't pass the checks.
            return item && item->isVisible() ? item->property("text").toString() : QString();
        };
        const auto save = [&](const QString &file) {
            v.settle();
            QDir().mkpath(GALLERY_DIR);
            // Grabs the setup window itself; the rig's save() would take the harness's window,
            // which is another one.
            QVERIFY(window.window()->grabWindow().save(QStringLiteral(GALLERY_DIR "/") + file));
        };
        const QString tryIt = text("reminderWayIn");
        QVERIFY2(tryIt.contains("tidewell tidewell://settings"), qPrintable(tryIt));
        // Works both ways: untranslated, the sentence must start like this, and translated it must
        // not, so a sentence left in English fails the German row. The command before it is the
        // same in every language.
        QCOMPARE(tryIt.startsWith("With no tray on this desk"), !translated);
        save("onboarding-step2-notray-" + look + ".png");
        view.goToStep(6 - view.step());
        v.settle();
        const QString finish = text("wayIn");
        QVERIFY2(finish.contains("tidewell tidewell://settings"), qPrintable(finish));
        QCOMPARE(finish.startsWith("This desk has no tray"), !translated);
        save("onboarding-step6-notray-" + look + ".png");
        // A tray that comes later is spoken of again.
        view.setTray(true);
        v.settle();
        QVERIFY(!text("wayIn").contains("tidewell://settings"));
        v.h.warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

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
        // Added only after the first opening, which found no Scene and so resumed at 1. Two steps
        // forward is 3.
        QVERIFY(v.rig.library.add(v.rig.scene("Focus")));
        view.goToStep(2);
        window.close();
        QVERIFY(!window.window()->isVisible());
        // With a Scene in the library, resuming afresh would lead to index 2. Finding 3 shows that
        // a second opening keeps the user's step.
        window.open();
        QCOMPARE(view.step(), 3);
        // Offscreen windows cannot be raised; the desk's can.
        v.h.warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    // The language menu and its question on the introduction and the layout menu of Make it
    // yours, opened by the control a user clicks: the size of their content, inside the
    // window, holding the keyboard; Escape closes each (on the question it is Later) and
    // leaves the window where it was. Written to onboarding-box-*.png open (light, dark
    // and in German).
    void boxesOpenAndCloseWithEscape_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::newRow("light") << false << QString();
        QTest::newRow("dark") << true << QString();
        QTest::newRow("de") << false << QStringLiteral("de");
    }
    void boxesOpenAndCloseWithEscape() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const auto translated = ViewLanguage::forLanguage(language);
        QVERIFY(!translated || translated->loaded());
        const QString look = translated ? language : dark ? "dark" : "light";
        ViewRig v(dark);
        QVERIFY(v.load());
        QVERIFY(v.rig.view->intro());
        const auto clickOn = [&](QQuickItem *item) {
            QVERIFY(item);
            QTest::mouseClick(&v.h.window, Qt::LeftButton, {}, DesignHarness::centreOf(item));
            v.settle();
        };
        const auto opens = [&](QObject *popup, const QString &name) {
            QVERIFY(popup);
            // A popup's opened turns true only when it is fully open, later than visible. Waiting
            // for it keeps the size check and the picture from catching a half-open box.
            QTRY_VERIFY(popup->property("opened").toBool());
            v.settle();
            TW_VERIFY_POPUP(v.h.window, popup);
            v.save("onboarding-box-" + name + "-" + look + ".png");
        };
        const auto escapeCloses = [&](QObject *popup) {
            QTest::keyClick(&v.h.window, Qt::Key_Escape);
            v.settle();
            // visible stays true until the closing is over, so this waits for the end of it. The
            // next click would otherwise meet a box still on its way out.
            QTRY_VERIFY(!popup->property("visible").toBool());
        };

        // A popup is a QObject and not an item, so it is looked up as one. Its parent is the
        // button that opens it, which gives the item to click.
        QObject *languages = DesignHarness::child<QObject>(v.root, "languages");
        QVERIFY(languages);
        auto *languageButton = qobject_cast<QQuickItem *>(languages->parent());
        clickOn(languageButton);
        opens(languages, "languages");
        escapeCloses(languages);
        // Escape also leaves the introduction when no box is open, so this checks that the menu
        // used up the key.
        QVERIFY(v.rig.view->intro());

        clickOn(languageButton);
        QTRY_VERIFY(languages->property("opened").toBool());
        // The rows live in the popup's own box, not under the root, hence popupBox(). Choosing a
        // row for another language doesn't switch at once but raises the question.
        clickOn(DesignHarness::child(popupBox(languages), "menuRow-2"));
        QVERIFY(v.language.asking());
        QObject *question = DesignHarness::child<QObject>(v.root, "reopenQuestion");
        opens(question, "reopen");
        escapeCloses(question);
        // Hiding the question isn't enough: the menu behind it must stop asking too, or its state
        // and the view would part.
        QVERIFY(!v.language.asking());
        QVERIFY(v.rig.view->intro());

        v.click("skipIntro");
        v.rig.view->resumeSetupStep();
        v.rig.view->goToStep(5 - v.rig.view->step());
        QCOMPARE(v.rig.view->step(), 5);
        v.rig.view->makeItYours()->setTiling(true);
        v.settle();
        // Remembered before the menu opens, since the key test below compares with it. One Down
        // and Return must give kind + 1, which needs a further entry after the current one.
        const int kind = v.rig.view->makeItYours()->tileKindIndex();
        QQuickItem *layoutButton = v.find("layoutPicker");
        QVERIFY(layoutButton);
        QObject *layouts = DesignHarness::child<QObject>(layoutButton, "layoutMenu");
        clickOn(layoutButton);
        opens(layouts, "layouts");
        escapeCloses(layouts);
        // Keys pick in the menu; the wizard's Return waits.
        clickOn(layoutButton);
        QTRY_VERIFY(layouts->property("opened").toBool());
        QTest::keyClick(&v.h.window, Qt::Key_Down);
        QTest::keyClick(&v.h.window, Qt::Key_Return);
        v.settle();
        QCOMPARE(v.rig.view->makeItYours()->tileKindIndex(), kind + 1);
        // The Return that picked a layout must not also reach the wizard, which would have moved
        // it to step 6.
        QCOMPARE(v.rig.view->step(), 5);
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    void languageQuestion() {
        ViewRig v;
        int quits = 0;
        // Nothing is really started or quit: the start function just reports success, and the quit
        // function counts. The menu is declared after the rig and so is destroyed before it, which
        // is why the view is deleted by hand at the end.
        LanguageMenu menu(*v.rig.platform.settings,
                          Relauncher{"/usr/bin/tidewell", 5, [](const QString &, const QStringList &) { return true; },
                                     [&quits] { ++quits; }});
        v.h.engine.rootContext()->setContextProperty("testMenu", &menu);
        v.root = v.h.show(QStringLiteral("Item { width: 780; height: 512; Loader { x: 20; y: 20; "
                                         "Component.onCompleted: setSource(\"qrc:/tidewell/onboarding/"
                                         "LanguageMenu.qml\", { menu: testMenu }) } }"));
        v.settle();
        // The question doesn't exist until a language is chosen; it is created on demand, not
        // hidden.
        QVERIFY(!v.find("reopenQuestion"));
        menu.choose("de");
        v.settle();
        // Searched from the window's content item, because Qt Quick shows popups in the window's
        // overlay and not below the Loader that made them.
        auto *title = DesignHarness::child(v.h.window.contentItem(), "questionTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), "Reopen Tidewell in Deutsch?");
        v.save("onboarding-language-" + QString(v.h.context.dark() ? "dark" : "light") + ".png");
        menu.reopen();
        v.settle();
        // The start function returned true, so reopening goes on to quit, once.
        QCOMPARE(quits, 1);
        // The view goes before the menu it binds to.
        delete v.root;
        // Cleared so that the rig's destructor doesn't delete the view a second time.
        v.root = nullptr;
        v.settle();
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
    }

    // Every text longer, as a long language makes it, and in German, and a long Scene name: the introduction
    // and every step stay inside the fixed window. Writes onboarding-longest-*.png and onboarding-de-*.png.
    void longestTexts_data() { addLongLanguageRows(); }
    void longestTexts() {
        QFETCH(QString, language);
        const ViewLanguage shown(language);
        QVERIFY(shown.loaded());
        const QString prefix = QStringLiteral("onboarding-%1-").arg(shown.name);
        {
            ViewRig v;
            v.rig.controls.apply();
            OnboardingView &view = v.rig.makeUntrusted();
            QVERIFY(v.load());
            const QRectF window(0, 0, 780, 512);
            for (int page = 0; page < 4; ++page) {
                v.save(prefix + QStringLiteral("intro%1.png").arg(page));
                TW_VERIFY_INSIDE(v.root, window);
                // No press on the last page, where Return would leave the introduction before the
                // trust cards are measured.
                if (page < 3) v.returnKey();
            }
            // The promise cards hold their texts, with room below.
            for (int i = 0; i < 3; ++i) {
                QQuickItem *card = v.find(QStringLiteral("trustCard-%1").arg(i));
                QVERIFY(card);
                QQuickItem *text = DesignHarness::child(card, "trustText");
                // The text's rectangle is brought into the card's coordinates, so nesting and
                // margins in between are counted. Its bottom must leave 12 pixels: in a card 100
                // high it may end at 88 at the latest.
                const double bottom = text->mapRectToItem(card, text->boundingRect()).bottom();
                QVERIFY2(bottom <= card->height() - 12, qPrintable(QStringLiteral("%1 ends at %2 in a card %3 high")
                                                                       .arg(text->property("text").toString())
                                                                       .arg(bottom)
                                                                       .arg(card->height())));
            }
            view.finishIntro();
            v.settle();
            v.save(prefix + "step0.png");
            TW_VERIFY_INSIDE(v.root, window);
        }
        {
            ViewRig v;
            v.rig.controls.apply();
            // load() finds this wizard and keeps it, so the view opens with the introduction
            // already done.
            v.rig.make().finishIntro();
            QVERIFY(v.load());
            const QRectF window(0, 0, 780, 512);
            v.rig.view->resumeSetupStep();
            v.desk();
            v.rig.view->firstScene()->setName("The long afternoons of quarterly planning and review");
            v.settle();
            v.save(prefix + "step1.png");
            TW_VERIFY_INSIDE(v.root, window);
            // Only rows that name a language are searched for texts left untranslated.
            if (!language.isEmpty())
                QVERIFY2(untranslatedTexts(v.root).isEmpty(), qPrintable(untranslatedTexts(v.root).join(", ")));
            // Saved through the model and not by a key, and needed by what follows: the later
            // steps have a Scene to switch to and to name.
            v.rig.view->firstScene()->captureFirstScene();
            v.settle();
            v.save(prefix + "step1-saved.png");
            TW_VERIFY_INSIDE(v.root, window);
            for (int step = 2; step <= 6; ++step) {
                // Moves one step per round, starting from 1, so step always equals the step on
                // show and the file names are right.
                v.rig.view->goToStep(1);
                // Each step is put into its fullest state before it is measured: step 2 after a
                // switch, step 5 with tiling on.
                if (step == 2) v.rig.view->tryIt()->trySwitch();
                if (step == 5) v.rig.view->makeItYours()->setTiling(true);
                v.settle();
                v.save(prefix + QStringLiteral("step%1.png").arg(step));
                TW_VERIFY_INSIDE(v.root, window);
                // Sentences around a key and the feature names are read whole.
                for (const char *name : {"keyReminder", "keyCheck", "featureGrid"})
                    for (QQuickItem *item : v.root->findChildren<QQuickItem *>(name))
                        if (item->isVisible())
                            QVERIFY2(cutTexts(item).isEmpty(), qPrintable(cutTexts(item).join(", ")));
                // A word split across two lines isn't cut, so cutTexts() doesn't cover it and the
                // grid gets this second check.
                for (QQuickItem *item : v.root->findChildren<QQuickItem *>("featureGrid"))
                    QVERIFY2(brokenWords(item).isEmpty(), qPrintable(brokenWords(item).join(", ")));
            }
            QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
        }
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
            v.rig.controls.apply();
            OnboardingView &view = v.rig.makeUntrusted();
            QVERIFY(v.load());
            v.save("onboarding-intro0-" + look + ".png");
            // Two presses go from page 0 to page 2; the page between isn't written.
            v.returnKey();
            v.returnKey();
            v.save("onboarding-intro2-" + look + ".png");
            view.finishIntro();
            v.save("onboarding-step0-" + look + ".png");
            QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));
        }
        ViewRig v(dark);
        // Applied before the wizard is made, as in the untrusted rig above.
        v.rig.controls.apply();
        v.rig.make().finishIntro();
        QVERIFY(v.load());
        v.save("onboarding-step0-trusted-" + look + ".png");
        v.rig.view->resumeSetupStep();
        v.save("onboarding-step1-empty-" + look + ".png");
        v.desk();
        v.save("onboarding-step1-" + look + ".png");
        v.rig.view->firstScene()->captureFirstScene();
        v.rig.view->firstScene()->tidyMyDesk();
        v.save("onboarding-step1-saved-" + look + ".png");
        for (int step = 2; step <= 6; ++step) {
            v.rig.view->goToStep(1);
            // Step 2 is written twice, before and after the switch: onboarding-step2-light.png,
            // then onboarding-step2-switched-light.png.
            if (step == 2) v.save("onboarding-step2-" + look + ".png");
            if (step == 2) v.rig.view->tryIt()->trySwitch();
            if (step == 5) v.rig.view->makeItYours()->setTiling(true);
            // The last arg() takes two strings and fills %2 and %3 together. For steps other than
            // 2 the first of them is empty, which gives names such as onboarding-step3-dark.png.
            v.save(QStringLiteral("onboarding-step%1-%2%3.png").arg(step).arg(step == 2 ? "switched-" : "", look));
            if (step == 5) {
                v.rig.view->makeItYours()->setPerScreenIndex(2);
                v.save("onboarding-step5-limit-" + look + ".png");
            }
            // A feature's page inside the step.
            if (step == 3 || step == 4) {
                v.rig.view->features()->setOpenFeature(step == 3 ? "strip" : "tile");
                v.save(QStringLiteral("onboarding-step%1-feature-%2.png").arg(step).arg(look));
                // Back to the grid, so the next round starts from a plain step.
                v.rig.view->features()->setOpenFeature({});
            }
        }
        QVERIFY(v.rig.desk.pressHotKey(hotKeyId(ShortcutAction::cheatSheet)));
        // Runs whatever the key press has put on the hand-moved clock, so the picture shows the
        // step after the key was heard.
        v.rig.desk.clock().runUntilIdle();
        v.save("onboarding-step6-heard-" + look + ".png");
        QVERIFY2(v.h.warnings.isEmpty(), qPrintable(v.h.warnings.join('\n')));

        // The hint bubble, both ways up.
        for (bool below : {true, false}) {
            v.h.engine.rootContext()->setContextProperty("testBelow", below);
            // The rectangle fills the whole window in the theme's background colour, so the bubble
            // is seen on the ground it would have in light or dark.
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

    // Mended: the arrow's tip is over the icon's centre, also for an icon at
    // the screen's edge (a tray at the top right), where the bubble stops.
    void hintArrowPointsAtTheIcon_data() {
        QTest::addColumn<QRectF>("icon");
        // The icons' centres are at x 640, 1268, 12 and 1268 on a screen 1280 wide. In the corners
        // the bubble can't be centred on the icon without leaving the screen, so its arrow has to
        // move along the bubble instead.
        QTest::newRow("middle") << QRectF(628, 0, 24, 24);
        QTest::newRow("top right corner") << QRectF(1256, 0, 24, 24);
        QTest::newRow("top left corner") << QRectF(0, 0, 24, 24);
        QTest::newRow("bottom right corner") << QRectF(1256, 776, 24, 24);
    }
    void hintArrowPointsAtTheIcon() {
        QFETCH(QRectF, icon);
        const QRectF screen(0, 0, 1280, 800);
        const HintPlacement at = MenuBarHint::placement(icon, screen);
        QVERIFY(screen.contains(at.frame));
        DesignHarness h;
        // The window is exactly as large as the bubble, so a pixel's x in the picture is its
        // screen x less the frame's left edge.
        h.window.resize(int(MenuBarHint::width), int(MenuBarHint::height));
        QQuickItem *bubble = h.show(QStringLiteral("Loader { Component.onCompleted: "
                                                   "setSource(\"qrc:/tidewell/onboarding/MenuBarHint.qml\", "
                                                   "{ tipX: %1, below: %2 }) }")
                                        .arg(at.tipX)
                                        .arg(at.below ? "true" : "false"));
        QVERIFY(bubble);
        for (int i = 0; i < 3; ++i)
            h.settle();
        const QImage image = h.window.grabWindow();
        // The arrow's orange across two rows; its edges meet at the tip.
        const auto span = [&](double fromTip) {
            // A bubble below the icon has its arrow at the top, so rows count down from 0; above
            // the icon they count up from the bottom edge.
            const int y = at.below ? int(fromTip) : int(MenuBarHint::height - fromTip);
            // If no pixel matches, left stays at the picture's width and right at -1. The span
            // then comes out negative and fails the check for an arrow below.
            int left = image.width(), right = -1;
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 150 && c.blue() < 120) {
                    left = std::min(left, x);
                    // One past the pixel, so right - left is the full width: a single matching
                    // pixel at 10 gives 10 to 11, width 1 and centre 10.5.
                    right = std::max(right, x + 1);
                }
            }
            return std::pair<double, double>((left + right) / 2.0, right - left);
        };
        // Half values, because they are the middle of pixel rows: 2.5 is the centre of row 2.
        const double d1 = 2.5, d2 = 6.5;
        const auto [c1, w1] = span(d1);
        const auto [c2, w2] = span(d2);
        // The arrow must widen away from its tip. This also keeps the division below from dividing
        // by zero.
        QVERIFY2(w1 > 0 && w2 > w1, qPrintable(QStringLiteral("no arrow: %1, %2").arg(w1).arg(w2)));
        // The tip itself is too thin to find by colour, so both edges are extended to where the
        // width becomes zero. Widths of 4 and 12 at 2.5 and 6.5 shrink by 2 per pixel, so the tip
        // lies at 2.5 - 4 * 4 / 8 = 0.5.
        const double d0 = d1 - w1 * (d2 - d1) / (w2 - w1);
        // The centre line is followed to the same distance, since a leaning arrow has its tip off
        // the middle of its rows. With centres 100 and 102 and d0 at 0.5, the tip is at 100 + 2 *
        // -2 / 4 = 99.
        const double tip = c1 + (c2 - c1) * (d0 - d1) / (d2 - d1);
        // The icon's centre in the window's coordinates.
        const double iconX = icon.center().x() - at.frame.x();
        QVERIFY2(qAbs(tip - iconX) <= 1.5, qPrintable(QStringLiteral("tip at %1, icon at %2").arg(tip).arg(iconX)));
        delete bubble;
        QVERIFY2(h.warnings.isEmpty(), qPrintable(h.warnings.join('\n')));
    }
};

// The test class with its Q_OBJECT is declared in a .cpp, so the code moc generates for it has to
// be included after it; without that include the program doesn't link.
QTEST_MAIN(TestOnboardingViews)
#include "tst_onboardingviews.moc"
