/*
 * Drives the new-scene form and the app-editing sheet with no window on screen, then checks their
 * getters, the desk's recorded ticks and announcements, and the scenes that reach the library.
 * Most tests build a Rig, which joins a form to a fake desk and a library in a temporary folder.
 * Tab reading is split from the capture: captureDesk leaves a request in desk.reads, and the test
 * ends it later with finish(index, result), so a test chooses when and in which order readings
 * arrive. The text, sorting and ticking helpers are called directly, and the filter for running
 * applications is tested on the simulated platform instead of the fake desk.
 */
#include "FakeCreatorDesk.h"
#include "creator/EditApps.h"
#include "creator/NewSceneForm.h"
#include "creator/PlatformCreatorDesk.h"
#include "model/SceneLibrary.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;

namespace {

// A form over a fake desk and a library in a scratch folder.
struct Rig {
    // Member order matters: the form is declared after the library, desk and settings whose
    // pointers it is given, so it is destroyed before them, and the folder goes last.
    QTemporaryDir dir;
    FakeCreatorDesk desk;
    Settings settings;
    std::unique_ptr<SceneLibrary> library = std::make_unique<SceneLibrary>(dir.path());
    std::unique_ptr<NewSceneForm> form;
    // Counts calls of the form's dismiss callback. Together with switched, which collects the
    // scenes passed to switchTo, it shows whether a save closed the form, switched, or did
    // neither.
    int dismissed = 0;
    QList<DeskScene> switched;

    // Browser and Editor come with a window, and the extra window is appended directly because
    // Browser is already known. Notes has no window, so it is offered for ticking but is no part
    // of a capture.
    Rig() {
        // Three windows of two applications, the browser's first.
        desk.addApp("org.example.browser", "Browser", QRectF(0, 0, 500, 500), 11);
        desk.addApp("org.example.editor", "Editor", QRectF(500, 0, 500, 500), 12);
        desk.windows.append({"org.example.browser", QRectF(0, 500, 500, 500), 13});
        desk.addApp("org.example.notes", "Notes");
        makeForm();
    }
    // Replaces the form, so a reference taken from *form earlier is dead afterwards. Both
    // callbacks are set before show(). They capture this, so the Rig has to stay where it was
    // built.
    void makeForm() {
        form = std::make_unique<NewSceneForm>(library.get(), &desk, &settings);
        form->dismiss = [this] { ++dismissed; };
        form->switchTo = [this](const DeskScene &s) { switched.append(s); };
        form->show();
    }
    // Returns null when the library holds no scene with this id, which is how lateTabs recognises
    // a deleted scene.
    const DeskScene *stored(const QUuid &id) const {
        for (const DeskScene &s : library->scenes())
            if (s.id == id) return &s;
        return nullptr;
    }
};

// Gives the index that pickTemplate and templateCards expect. An unknown name gives -1, which
// pickTemplate takes as the blank scene, so a misspelt name picks blank instead of stopping the
// test.
int templateIndex(const QString &name) {
    const auto &all = DeskScene::templates();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).name == name) return i;
    return -1;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the rows of its namesake ending in
// _data. The tests build their own desk and library, so none depends on what another left behind.
class TestNewSceneForm : public QObject {
    Q_OBJECT

private slots:
    // The rows cover the singular and plural wording, including zero, which takes the plural.
    void summaries_data() {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("apps");
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("scene");
        QTest::newRow("one") << 1 << 1 << "1 window from 1 app, exactly where they are now."
                             << "Saved positions · 1 app";
        QTest::newRow("many") << 3 << 2 << "3 windows from 2 apps, exactly where they are now."
                              << "Saved positions · 2 apps";
        QTest::newRow("none") << 0 << 0 << "0 windows from 0 apps, exactly where they are now."
                              << "Saved positions · 0 apps";
    }
    void summaries() {
        QFETCH(int, windows);
        QFETCH(int, apps);
        QFETCH(QString, desk);
        QFETCH(QString, scene);
        QCOMPARE(deskSummaryText(windows, apps), desk);
        DeskScene s;
        // The summary depends on how many apps there are, so plain numbers serve as ids.
        for (int i = 0; i < apps; ++i)
            s.apps.append(QString::number(i));
        QCOMPARE(sceneSummary(s), scene);
        s.layout = DeskScene::LayoutKind::strip;
        s.asleep = true;
        // replace() changes the fetched string in place, which is harmless here because this is
        // its last use.
        QCOMPARE(sceneSummary(s), scene.replace("Saved positions", "Scrolling strip") + " · asleep");
    }

    // Checks the pure list helpers behind the form: sorting, name cleaning, ticking and merging.
    void appRules() {
        QList<AppChoice> apps{{"c", "Browser"}, {"b", "App 10"}, {"a", "app 2"}, {"d", "Browser"}};
        sortAppChoices(apps);
        // Sorting ignores case and compares numbers by value, so "app 2" comes before "App 10".
        // The two entries named Browser fall back to their ids, c before d.
        QCOMPARE(apps, (QList<AppChoice>{{"a", "app 2"}, {"b", "App 10"}, {"c", "Browser"}, {"d", "Browser"}}));
        QCOMPARE(appChoiceName("Mail.app"), "Mail");
        // The ".app" part is cut out of the middle of a name as well as from its end.
        QCOMPARE(appChoiceName("My.app Thing"), "My Thing");

        QStringList picked{"A", "B", "C"};
        togglePicked(picked, "B");
        QCOMPARE(picked, (QStringList{"A", "C"}));
        togglePicked(picked, "B");
        // Ticking again appends, so the list records the order of ticking: A, B, C loses B and
        // then becomes A, C, B.
        QCOMPARE(picked, (QStringList{"A", "C", "B"}));

        QList<AppChoice> choices{{"A", "Alpha"}, {"B", "Beta"}};
        picked = {"A"};
        // Merging ticks all the incoming apps without duplicates. A is known and keeps the name
        // Alpha, B is known but gets ticked, and N is added to both lists.
        mergeAppChoices(choices, picked, {{"A", "Other name"}, {"B", "Beta"}, {"N", "New"}});
        QCOMPARE(choices, (QList<AppChoice>{{"A", "Alpha"}, {"B", "Beta"}, {"N", "New"}}));
        QCOMPARE(picked, (QStringList{"A", "B", "N"}));
    }

    // On the simulated desk: regular applications only, each once, not this
    // program (by its id or its process), not one showing only windows that
    // cannot be resized.
    void runningAppsOfTheDesk() {
        sim::SimDesk sim;
        auto add = [&](const QString &id, const QString &name, ActivationPolicy policy = ActivationPolicy::regular) {
            sim.addInstallable({.app = {.bundleID = id, .name = name}});
            return sim.addApp({.bundleID = id, .name = name, .policy = policy});
        };
        add("org.example.zed", "Zed");
        // Calculator shows just a fixed-size window and must drop out, while Clock below has no
        // window at all and must stay.
        const Pid fixed = add("org.example.calc", "Calculator");
        sim.addWindow(fixed, {.fixedSize = true});
        const Pid empty = add("org.example.clock", "Clock");
        Q_UNUSED(empty);
        add("org.example.helper", "Helper", ActivationPolicy::accessory);
        add("tidewell", "Tidewell");
        // This process under the id the X11 desk gives its windows.
        const Pid own = add("Tidewell", "Tidewell");
        const Pid resizable = add("org.example.app10", "App 10");
        sim.addWindow(resizable);
        // One application in two processes, the first showing a fixed window.
        sim.addWindow(add("org.example.term", "Term"), {.fixedSize = true});
        // The second Term process has a resizable window, which is enough to list the application,
        // and the two processes must still give one entry.
        sim.addWindow(sim.addApp({.bundleID = "org.example.term", .name = "Term"}));
        // Lets the simulated desk work off what the additions queued before the list is read.
        sim.clock().runUntilIdle();

        PlatformCreatorDesk desk(sim.platform(), nullptr);
        // The test's real process id means nothing on the simulated desk, so the one made above
        // stands for this program. Its id differs in case from "tidewell", which leaves the
        // process check to exclude it.
        desk.ownPid = own;
        QList<AppChoice> apps = desk.runningApps();
        // Sorting first keeps the comparison free of the order in which the desk returns its
        // processes.
        sortAppChoices(apps);
        QCOMPARE(apps, (QList<AppChoice>{{"org.example.app10", "App 10"},
                                         {"org.example.clock", "Clock"},
                                         {"org.example.term", "Term"},
                                         {"org.example.zed", "Zed"}}));
        QVERIFY(desk.installedApp("org.example.zed"));
        QVERIFY(!desk.installedApp("org.example.absent"));
    }

    // Covers the defaults of a form just shown, before any capture, template or typing.
    void firstShowing() {
        Rig rig;
        NewSceneForm &f = *rig.form;
        QCOMPARE(f.name(), QString());
        QCOMPARE(f.icon(), "briefcase");
        QCOMPARE(f.colour(), "#3B82F6");
        QVERIFY(!f.details());
        QCOMPARE(f.choices().size(), 3);
        QCOMPARE(f.choices().first().name, "Browser");
        QVERIFY(f.desk());
        // The preview lists an application once, at its first window: browser, editor, browser
        // gives two ids, while the summary below still counts three windows.
        QCOMPARE(f.desk()->apps, (QStringList{"org.example.browser", "org.example.editor"}));
        QCOMPARE(f.deskSummary(), "3 windows from 2 apps, exactly where they are now.");
        QCOMPARE(f.desk()->colour, "#D9663A");

        // No window: no preview.
        rig.desk.windows.clear();
        // The old form is destroyed here, so f must not be used below and the check goes through
        // rig.form.
        rig.makeForm();
        QVERIFY(!rig.form->desk());
    }

    // Follows one capture from the ticks it sets, through the pending tab reading, to its result,
    // and then captures an empty desk.
    void capture() {
        Rig rig;
        NewSceneForm &f = *rig.form;
        f.setName("Kept");
        f.toggleApp("org.example.notes");
        f.captureDesk();
        // The capture replaces the ticks instead of adding to them: Notes, ticked just before, has
        // no window and is gone. The typed name survives.
        QCOMPARE(f.picked(), (QStringList{"org.example.browser", "org.example.editor"}));
        QCOMPARE(f.capturedCount(), std::optional(3));
        QCOMPARE(f.sweeps(), 1);
        QCOMPARE(rig.desk.ticks, 1);
        QCOMPARE(f.name(), "Kept");
        QCOMPARE(rig.desk.reads.size(), 1);
        QCOMPARE(rig.desk.reads.first().ids, f.picked());
        QVERIFY(f.readingTabs());

        // Unticking keeps the count of captured positions.
        f.toggleApp("org.example.editor");
        QCOMPARE(f.capturedCount(), std::optional(3));
        // The draft leaves out places of unticked apps: of browser, editor, browser, two remain.
        // The count above still reports the three captured.
        QCOMPARE(f.draftScene().layouts.value("MAIN").size(), 2);

        // The reading arrives.
        rig.desk.finish(0, {{{"org.example.browser", {"https://a.example"}}}, {"Chrome", "Safari"}});
        QVERIFY(!f.readingTabs());
        QCOMPARE(f.capturedTabs().value("org.example.browser"), QStringList{"https://a.example"});
        // The second list given to finish() names the browsers whose tabs could not be read, and
        // the warning joins those names with conjunctionList.
        QCOMPARE(f.tabsWarning(), "Chrome and Safari's tabs weren't saved. Allow Tidewell in Privacy & Security → "
                                  "Automation, then capture again.");
        QCOMPARE(conjunctionList({"A", "B", "C"}), "A, B and C");
        QCOMPARE(conjunctionList({"A"}), "A");

        // A capture of an empty desk still runs.
        rig.desk.windows.clear();
        f.captureDesk();
        QVERIFY(f.picked().isEmpty());
        // Zero is a real result here and differs from an unset count, which means there is no
        // capture.
        QCOMPARE(f.capturedCount(), std::optional(0));
        QCOMPARE(f.sweeps(), 2);
    }

    // Only the newest reading counts, whichever ends first.
    void capturesCompletingOutOfOrder() {
        Rig rig;
        NewSceneForm &f = *rig.form;
        f.captureDesk();
        f.captureDesk();
        // Index 1 is the second request, so the newer reading ends first. The older one then
        // brings other tabs and a failed browser, and neither may show up.
        rig.desk.finish(1, {{{"org.example.browser", {"https://new.example"}}}, {}});
        rig.desk.finish(0, {{{"org.example.browser", {"https://old.example"}}}, {"Old"}});
        QCOMPARE(f.capturedTabs().value("org.example.browser"), QStringList{"https://new.example"});
        QVERIFY(f.tabsFailed().isEmpty());

        // The older one ending first is dropped too.
        f.captureDesk();
        f.captureDesk();
        // Requests stay in the list, so the second pair has indexes 2 and 3. Dropping the older
        // result must leave the form waiting, with the earlier tabs still in place until index 3
        // ends.
        rig.desk.finish(2, {{{"org.example.browser", {"https://third.example"}}}, {}});
        QVERIFY(f.readingTabs());
        QCOMPARE(f.capturedTabs().value("org.example.browser"), QStringList{"https://new.example"});
        rig.desk.finish(3, {{{"org.example.browser", {"https://fourth.example"}}}, {}});
        QCOMPARE(f.capturedTabs().value("org.example.browser"), QStringList{"https://fourth.example"});
    }

    void templates() {
        Rig rig;
        // Linux counterparts of the template's applications.
        rig.desk.installed.insert("firefox-esr", "Firefox ESR");
        rig.desk.installed.insert("libreoffice-writer", "LibreOffice Writer");
        rig.makeForm();
        // Bound after makeForm() because that call replaces the form.
        NewSceneForm &f = *rig.form;
        f.setLayout(DeskScene::LayoutKind::strip);
        f.setSwitchOnDisplayText("EXT");
        f.setName("Typed");
        f.captureDesk();
        f.pickTemplate(templateIndex("Writing"));
        // One tick comes from the capture and one from picking the template.
        QCOMPARE(rig.desk.ticks, 2);
        QVERIFY(f.details());
        // The template overwrites the typed name, icon, colour and ticks, but leaves the layout
        // and display chosen before.
        QCOMPARE(f.name(), "Writing");
        QCOMPARE(f.icon(), "pencil");
        QCOMPARE(f.colour(), "#F59E0B");
        QCOMPARE(f.picked(), (QStringList{"libreoffice-writer", "firefox-esr"}));
        QCOMPARE(f.layout(), DeskScene::LayoutKind::strip);
        QCOMPARE(f.switchOnDisplay(), QString("EXT"));
        QVERIFY(!f.hasCapture());
        // Picking a template discards the capture, so the count is unset and not zero. The desk
        // preview stays available.
        QCOMPARE(f.capturedCount(), std::nullopt);
        QVERIFY(f.desk());
        // Firefox ESR is installed but is not one of the desk's running apps, so the template
        // itself has to add it to the offered list.
        QVERIFY(f.choices().contains(AppChoice{"firefox-esr", "Firefox ESR"}));
        // The card shows the installed applications only.
        const auto card = f.templateCards().at(templateIndex("Writing")).toMap();
        QCOMPARE(card.value("scene").value<DeskScene>().apps, (QStringList{"libreoffice-writer", "firefox-esr"}));

        // Blank empties the form but keeps the offered apps, layout and display.
        const qsizetype offered = f.choices().size();
        f.pickTemplate(-1);
        QCOMPARE(f.name(), QString());
        QCOMPARE(f.icon(), "briefcase");
        QCOMPARE(f.colour(), "#3B82F6");
        QVERIFY(f.picked().isEmpty());
        QVERIFY(!f.templateName());
        QCOMPARE(f.choices().size(), offered);
        QCOMPARE(f.layout(), DeskScene::LayoutKind::strip);
        QCOMPARE(f.switchOnDisplay(), QString("EXT"));
    }

    // Mended: a capture given up for a template brings no tabs back.
    void templateDropsTheReading() {
        Rig rig;
        NewSceneForm &f = *rig.form;
        f.captureDesk();
        f.pickTemplate(-1);
        QVERIFY(!f.readingTabs());
        // The request outlives the capture on the desk and can still end. The form must ignore
        // both its tabs and its failure list.
        rig.desk.finish(0, {{{"org.example.browser", {"https://gone.example"}}}, {"X"}});
        QVERIFY(f.capturedTabs().isEmpty());
        QVERIFY(f.tabsFailed().isEmpty());

        f.setName("Blank one");
        f.toggleApp("org.example.browser");
        f.saveNewScene(false);
        QVERIFY(f.created());
        // Tabs are optional: the field must be unset, in the created scene and in the stored one,
        // and not an empty map.
        QVERIFY(!f.created()->tabs);
        QVERIFY(!rig.library->scenes().first().tabs);
    }

    void hints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pick"); // "blank", "template", "apps"
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("hint");
        QTest::newRow("spaces") << "  \t"
                                << "apps" << false << "Name it to continue";
        // Zero-width spaces are invisible, so a name made of them counts as missing just like
        // spaces and tabs.
        QTest::newRow("zero-width spaces") << "\u200B\u200B"
                                           << "apps" << false << "Name it to continue";
        QTest::newRow("missing apps") << "Mine"
                                      << "template" << false << "None of its apps are on this computer. Pick your own.";
        QTest::newRow("nothing ticked") << "Mine"
                                        << "blank" << false << "Pick at least one app";
        // The name is empty and nothing is ticked, so two other hints would fit as well. This row
        // fixes that the read-only hint comes first.
        QTest::newRow("read-only") << ""
                                   << "blank" << true << "Scenes are read-only.";
        QTest::newRow("ready") << "Mine"
                               << "apps" << false << "";
    }
    // Brings a form into the state of one row and checks that a scene can be created exactly when
    // the hint is empty.
    void hints() {
        QFETCH(QString, name);
        QFETCH(QString, pick);
        QFETCH(bool, readOnly);
        QFETCH(QString, hint);
        Rig rig;
        // The file with version 99 has to exist before the library is built, which then reports
        // itself read-only. The form needs rebuilding too, since the old one was given the
        // replaced library.
        if (readOnly) {
            QFile file(rig.dir.filePath("scenes.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"version": 99, "scenes": []})");
            file.close();
            rig.library = std::make_unique<SceneLibrary>(rig.dir.path());
            QVERIFY(rig.library->readOnly());
            rig.makeForm();
        }
        NewSceneForm &f = *rig.form;
        if (pick == "template")
            f.pickTemplate(templateIndex("Meetings"));
        else if (pick == "blank")
            f.pickTemplate(-1);
        else
            f.captureDesk();
        // The name is set after the pick because picking a template, or blank, overwrites it.
        f.setName(name);
        QCOMPARE(f.hint(), hint);
        QCOMPARE(f.canCreateScene(), hint.isEmpty());
    }

    // Follows one scene from template, capture and edits into the library, and checks which source
    // each field comes from.
    void createdScene() {
        Rig rig;
        NewSceneForm &f = *rig.form;
        // Presenting's extras follow the template, not the name or a later capture.
        f.pickTemplate(templateIndex("Presenting"));
        f.captureDesk();
        rig.desk.finish(0,
                        {{{"org.example.browser", {"https://a.example"}}, {"org.example.other", {"https://b"}}}, {}});
        // Ticked: editor, then browser; the capture had browser, editor, browser.
        f.toggleApp("org.example.browser");
        // Unticking and ticking moves the browser behind the editor. The saved apps follow that
        // order, while the saved places keep the order of the captured windows.
        f.toggleApp("org.example.browser");
        // Surrounding spaces and tabs are trimmed on saving, so the scene, the announcement and
        // the detail line all say "Talk".
        f.setName(" \tTalk ");
        f.setLayout(DeskScene::LayoutKind::strip);
        f.setSwitchOnDisplayText("EXT");
        f.saveNewScene(false);

        QVERIFY(f.created());
        const DeskScene &s = *f.created();
        QCOMPARE(s.name, "Talk");
        QCOMPARE(s.icon, "play.rectangle");
        QCOMPARE(s.apps, (QStringList{"org.example.editor", "org.example.browser"}));
        QCOMPARE(s.layout, DeskScene::LayoutKind::strip);
        QCOMPARE(s.switchOnDisplay, QString("EXT"));
        const auto places = s.layouts.value("MAIN");
        QCOMPARE(places.size(), 3);
        QCOMPARE(places.at(0).bundleID, "org.example.browser");
        QCOMPARE(places.at(1).bundleID, "org.example.editor");
        QCOMPARE(places.at(2).windowID, 13u);
        // The reading also held tabs for org.example.other, which is not ticked, so they are left
        // out of the scene.
        QCOMPARE(s.tabs, (QMap<QString, QStringList>{{"org.example.browser", {"https://a.example"}}}));
        // No Shortcuts: this desk has no service to run them.
        QVERIFY(!s.shortcutOnSwitch && !s.shortcutOnLeave);
        QCOMPARE(s.hideDesktopIcons, true);
        QVERIFY(!s.wallpaper && !s.note && !s.asleep && !s.archived);
        QCOMPARE(rig.library->scenes(), QList<DeskScene>{s});
        // Template, capture and successful save give one tick apiece.
        QCOMPARE(rig.desk.ticks, 3);
        QCOMPARE(rig.desk.announced.last(), "Scene saved: Talk");
        QCOMPARE(f.savedDetail(), "Talk · Window positions saved: 3");
        // Saving with false keeps the form open on the created scene. Closing and switching wait
        // for switchToCreated().
        QCOMPARE(rig.dismissed, 0);

        f.switchToCreated();
        QCOMPARE(rig.dismissed, 1);
        QCOMPARE(rig.switched, QList<DeskScene>{s});
    }

    // Saving with true skips the created state: the form closes and passes the scene to switchTo
    // at once, and the scene is stored as well.
    void createAndSwitch() {
        Rig rig;
        NewSceneForm &f = *rig.form;
        f.pickTemplate(-1);
        f.setName("Quick");
        f.toggleApp("org.example.notes");
        f.saveNewScene(true);
        QVERIFY(!f.created());
        QCOMPARE(rig.dismissed, 1);
        QCOMPARE(rig.switched.size(), 1);
        QCOMPARE(rig.switched.first().apps, QStringList{"org.example.notes"});
        // There was no capture, so the scene carries no places.
        QVERIFY(rig.switched.first().layouts.isEmpty());
        QVERIFY(!rig.switched.first().shortcutOnSwitch);
        QCOMPARE(rig.library->scenes().size(), 1);
    }

    void failedSave() {
        QTemporaryDir dir;
        FakeCreatorDesk desk;
        desk.addApp("org.example.editor", "Editor", QRectF(0, 0, 100, 100), 1);
        // The library's folder is a file: nothing can be written under it.
        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SceneLibrary library(dir.filePath("blocked"));
        // The form is given no settings here and must work without them.
        NewSceneForm f(&library, &desk, nullptr);
        int dismissed = 0;
        f.dismiss = [&] { ++dismissed; };
        f.show();
        f.captureDesk();
        f.setName("Work");
        // Taken after the capture's own tick, so that the comparison below shows a failed save
        // adds none.
        const int ticks = desk.ticks;
        f.saveNewScene(false);
        QVERIFY(!f.created());
        QVERIFY(f.saveProblem());
        QVERIFY(f.saveProblem()->startsWith("Scenes couldn't be saved: "));
        QCOMPARE(desk.announced, QStringList{*f.saveProblem()});
        QCOMPARE(desk.ticks, ticks);
        // The failure leaves name, ticks and capture as they were, so the user can try again
        // without entering anything twice.
        QCOMPARE(f.name(), "Work");
        QCOMPARE(f.picked(), QStringList{"org.example.editor"});
        QCOMPARE(f.capturedCount(), std::optional(1));
        QVERIFY(f.canCreateScene());
        QCOMPARE(dismissed, 0);
        // The scene must not linger in memory when it could not be written.
        QVERIFY(library.scenes().isEmpty());
    }

    // Tabs read after the save go into the stored Scene, also when the form
    // is gone; when the Scene is gone, nothing happens.
    void lateTabs_data() {
        QTest::addColumn<bool>("closeForm");
        QTest::addColumn<bool>("deleteScene");
        QTest::newRow("form open") << false << false;
        QTest::newRow("form closed") << true << false;
        QTest::newRow("scene deleted") << true << true;
    }
    // Saves while the reading is still pending, changes the surroundings as the row asks, and then
    // lets the reading end.
    void lateTabs() {
        QFETCH(bool, closeForm);
        QFETCH(bool, deleteScene);
        Rig rig;
        NewSceneForm &f = *rig.form;
        f.captureDesk();
        f.setName("Late");
        f.saveNewScene(false);
        // A copy, because the form may be destroyed below and its created scene with it.
        const DeskScene saved = *f.created();
        QVERIFY(!saved.tabs);
        // Meanwhile the Scene gets a note elsewhere; the patch keeps it.
        DeskScene noted = saved;
        noted.note = QStringLiteral("kept");
        QVERIFY(rig.library->update(noted));
        if (closeForm) rig.form.reset();
        if (deleteScene) rig.library->remove(saved.id);

        // The result arrives after the save, so it has to reach the library without relying on the
        // form. The unticked app's tabs are left out of the stored scene.
        rig.desk.finish(0, {{{"org.example.browser", {"https://late.example"}}, {"org.unticked", {"https://x"}}}, {}});
        const DeskScene *now = rig.stored(saved.id);
        if (deleteScene) {
            QVERIFY(!now);
            QVERIFY(rig.library->scenes().isEmpty());
            return;
        }
        QVERIFY(now);
        QCOMPARE(now->tabs, (QMap<QString, QStringList>{{"org.example.browser", {"https://late.example"}}}));
        QCOMPARE(now->note, QString("kept"));
        // An open form keeps the whole reading, both entries, although the stored scene gets just
        // the one for a ticked app.
        if (!closeForm) QCOMPARE(rig.form->capturedTabs().size(), 2);
    }

    // Covers the naming of displays, the rows offered for them and the layouts on offer.
    void displays() {
        const QList<tw::Display> all{{"LAPTOP", QRectF(0, 0, 1512, 944), true},
                                     {"B", QRectF(0, 0, 1920.7, 1055.4), false},
                                     {"A", QRectF(0, 0, 1920.7, 1055.4), false}};
        const auto roles = displayRoles(all);
        // A and B have equal frames, and A is the main display although it comes last, so list
        // order does not decide. Sizes are cut, not rounded: 1920.7 gives 1920.
        QCOMPARE(displayLabel(all.at(2), roles), "Main display, 1920 × 1055");
        QCOMPARE(displayLabel(all.at(1), roles), "Second display, 1920 × 1055");

        Rig rig;
        rig.desk.screens = all;
        const QVariantList rows = rig.form->displayRows();
        // The laptop's own screen gets no row, so three displays give two rows, and the laptop
        // alone gives none.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value("key"), "B");
        rig.desk.screens = {all.at(0)};
        QVERIFY(rig.form->displayRows().isEmpty());

        QCOMPARE(rig.form->layoutKinds(), (QStringList{"savedPositions", "strip"}));
        // The same form picks up the changed setting the next time layoutKinds() is called.
        rig.settings.set("showAdvanced", true);
        QCOMPARE(rig.form->layoutKinds(), (QStringList{"savedPositions", "autoTile", "strip"}));
    }

    void previewIcons() {
        Rig rig;
        NewSceneForm &f = *rig.form;
        QList<AppChoice> many;
        for (int i = 0; i < 12; ++i)
            many.append({QStringLiteral("app%1").arg(i), QStringLiteral("App %1").arg(i)});
        f.addAppChoices(many);
        QCOMPARE(f.picked().size(), 12);
        // The preview stops at ten icons, while the ticks and the summary still cover all twelve
        // apps.
        QCOMPARE(f.previewIcons().size(), 10);
        QCOMPARE(f.draftSummary(), "Saved positions · 12 apps");
        QCOMPARE(f.previewTitle(), "New Scene");
        f.setName("  Work ");
        QCOMPARE(f.previewTitle(), "Work");
    }

    // Covers the sheet that changes a stored scene's apps, including changes made to the library
    // while it is open.
    void editApps() {
        QTemporaryDir dir;
        SceneLibrary library(dir.path());
        FakeCreatorDesk desk;
        desk.addApp("A", "Alpha");
        desk.addApp("B", "Beta");
        desk.addApp("C", "Gamma");
        desk.addApp("R", "Running");
        DeskScene scene;
        scene.id = QUuid::createUuid();
        scene.name = "Work";
        scene.colour = "#10B981";
        // No app on the desk has the id "gone". The sheet does not offer it, yet must keep it
        // ticked so that saving does not lose it.
        scene.apps = {"gone", "A", "B", "C"};
        scene.layouts = {{"MAIN", {{.bundleID = "A"}, {.bundleID = "C"}, {.bundleID = "B"}}},
                         {"OTHER", {{.bundleID = "C"}}}};
        scene.tabs = QMap<QString, QStringList>{{"C", {"https://c"}}};
        QVERIFY(library.add(scene));

        EditAppsSheet sheet(scene, &library, &desk);
        int closed = 0;
        sheet.dismiss = [&] { ++closed; };
        sheet.show();
        QCOMPARE(sheet.choices(), (QList<AppChoice>{{"A", "Alpha"}, {"B", "Beta"}, {"C", "Gamma"}, {"R", "Running"}}));
        QCOMPARE(sheet.choicesForView().at(0).toMap().value("order"), 1);
        sheet.toggleApp("B");
        sheet.toggleApp("C");
        sheet.toggleApp("B");
        // The ticks go from gone, A, B, C to gone, A, C, then gone, A, and end as gone, A, B.
        QCOMPARE(sheet.picked(), (QStringList{"gone", "A", "B"}));

        // Mended: places stored while the sheet was open are kept.
        DeskScene meanwhile = library.scenes().first();
        meanwhile.layouts["MAIN"].append({.bundleID = "A", .index = 1});
        meanwhile.note = QStringLiteral("note");
        QVERIFY(library.update(meanwhile));

        sheet.save();
        QCOMPARE(closed, 1);
        const DeskScene &now = library.scenes().first();
        QCOMPARE(now.apps, (QStringList{"gone", "A", "B"}));
        // Saving works on the scene as stored now, not on the copy the sheet opened with. Its
        // places were A, C, B and the added A, and dropping C leaves three.
        QCOMPARE(now.layouts.value("MAIN").size(), 3);
        QVERIFY(now.layouts.contains("OTHER"));
        // Display OTHER held a single place, for C. Its entry stays with an empty list, and the
        // tabs likewise stay set but empty.
        QVERIFY(now.layouts.value("OTHER").isEmpty());
        QVERIFY(now.tabs);
        QVERIFY(now.tabs->isEmpty());
        QCOMPARE(now.note, QString("note"));

        // A Scene deleted meanwhile is not brought back.
        EditAppsSheet late(now, &library, &desk);
        late.show();
        library.remove(now.id);
        late.save();
        QVERIFY(library.scenes().isEmpty());

        // Nothing ticked: no save.
        QVERIFY(library.add(scene));
        EditAppsSheet empty(scene, &library, &desk);
        empty.show();
        // The check before toggling matters because toggleApp would tick an app that is not ticked
        // yet.
        for (const QString &id : scene.apps)
            if (empty.picked().contains(id)) empty.toggleApp(id);
        QVERIFY(!empty.canSave());
        empty.save();
        QCOMPARE(library.scenes().first(), scene);
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNewSceneForm)
#include "tst_newsceneform.moc"
