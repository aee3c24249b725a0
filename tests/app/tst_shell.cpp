// The application object on the simulated desk: start-up, quitting, the
// switch coordinators, the shortcut action table and the controller callbacks.

#include "../platform/NewerSettings.h"
#include "app/Appearance.h"
#include "app/SettingsHost.h"
#include "app/SwitchCoordinator.h"
#include "app/SwitchQuestionBox.h"
#include "app/TidewellApp.h"
#include "creator/NewSceneWindow.h"
#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "engine/WindowEngine.h"
#include "entry/SceneImport.h"
#include "memory/DisplayMemory.h"
#include "model/DisplayModel.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "overlays/Overlays.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"
#include "platform/sim/SimPanels.h"
#include "settings/SettingsView.h"
#include "strip/StripTiler.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;

namespace tw {

namespace {
// The identifier of the one screen that Shell puts on the desk. The saved window slot in
// restoreTheCurrentScene names its screen by the same value, so the two must stay equal for that
// layout to find its screen.
const QString mainUuid = QStringLiteral("11111111-1111-1111-1111-111111111111");

// The desk's hot keys, with a look at the application each time one registers.
class ProbedHotKeys : public HotKeys {
public:
    // The inner object is held by reference and must outlive this one. Connecting its signal to
    // this object's own passes key presses on, so code that listens to the wrapper still hears
    // them.
    explicit ProbedHotKeys(HotKeys &inner) : inner_(inner) {
        connect(&inner, &HotKeys::pressed, this, &HotKeys::pressed);
    }
    // The probe runs before the registration is passed on, so it sees the application as it stood
    // when it asked for the key. It runs at every call; a probe that wants the first one alone
    // must guard itself.
    bool registerKey(quint32 id, quint32 keyCode, quint32 modifiers) override {
        if (probe) probe();
        return inner_.registerKey(id, keyCode, modifiers);
    }
    void unregisterKey(quint32 id) override { inner_.unregisterKey(id); }
    std::function<void()> probe;

private:
    HotKeys &inner_;
};

// Extras that only count what quitting puts back.
class CountingExtras : public SceneExtras {
public:
    // The co_return makes this a coroutine, as the Task return type requires. It awaits nothing,
    // so it takes no simulated time and hands back an empty list.
    QCoro::Task<QStringList> openSceneExtras(DeskScene, QStringList) override { co_return QStringList{}; }
    QSet<QString> extrasApps(const DeskScene &) override { return {}; }
    Wallpapers currentWallpapers() override { return {}; }
    bool setWallpapers(const Wallpapers &) override { return true; }
    QCoro::Task<QStringList> applySceneSoundAndLook(std::optional<DeskScene>) override { co_return QStringList{}; }
    // The one call that is counted, so a test can tell a second release of the sound devices from
    // the first.
    void restoreSoundDevices() override { ++restores; }
    int restores = 0;
};

// The stage for most of the tests. The order of the members is part of the design: each is built
// from those above it, and they are destroyed in reverse, so the desk and the hot keys outlive the
// log and the application that hold pointers to them. A test usually adds running applications,
// calls start(), adds Scenes, makes a request, moves the clock with settle() and then compares
// switched() and events.
struct Shell {
    sim::SimDesk desk;
    ProbedHotKeys hotKeys{*desk.platform().hotKeys};
    // A copy of the desk's platform with one pointer replaced. The application registers its keys
    // through the probe, while the registrations still reach the desk and show in desk.records().
    Platform platform = [this] {
        Platform p = desk.platform();
        p.hotKeys = &hotKeys;
        return p;
    }();
    DiagnosticsLog log{platform};
    // Held by pointer so that the destructor can end the application while the desk, the platform
    // and the log all still stand.
    std::unique_ptr<TidewellApp> app = std::make_unique<TidewellApp>(platform, &log);
    QStringList events; // what the companions and notices were asked to show

    // Both rectangles end at y = 900: the second starts 25 lower and is 25 shorter (25 + 875).
    // This body runs after the member initialisers, so the application object already exists when
    // the screen appears, but it has not been started.
    Shell() { desk.setScreens({Screen{1, mainUuid, QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), false}}); }
    // Simulated time is run on first, so that switches and timers a test left behind can end while
    // the application exists. Destroying it at once would cut them off in the middle.
    ~Shell() {
        settle(200s);
        app.reset();
    }

    // The recording closures go in after startUp(), replacing whatever the coordinator and the
    // hook held by then. A test that wants a companion or the arrival hook of its own must
    // therefore set it after start(), or it is overwritten here.
    void start() {
        app->startUp(true);
        SwitchCompanions &c = app->coordinator().companions;
        // The keep flag becomes part of the text: a request for B with keep set reads "sorn B
        // keep", without it "sorn B". Tests compare these strings exactly, so a change of wording
        // here breaks them.
        c.presentSorn = [this](const DeskScene &s, bool keep) { events << "sorn " + s.name + (keep ? " keep" : ""); };
        c.closeSorn = [this] { events << "close"; };
        c.beginFeedback = [this] { events << "begin"; };
        c.finishFeedback = [this] { events << "finish"; };
        c.showArrangementFailed = [this](std::optional<QString>) { events << "failed"; };
        app->hooks.showArrival = [this](const DeskScene &s) { events << "arrival " + s.name; };
        settle();
    }
    // Moves the simulated clock, so settle(30s) does not cost thirty real seconds. The tests with
    // real message boxes need the real event loop instead and use the QTRY macros.
    void settle(Millis d = 1s) { desk.clock().advance(d); }

    // Adds a running application with one window. The name is the part after the last dot, so
    // "org.ex.Term" is called "Term", while the window's title is the whole identifier.
    Pid app_(const QString &bundleID, QRectF frame = {100, 100, 600, 400}) {
        const Pid pid = desk.addApp({.bundleID = bundleID, .name = bundleID.section('.', -1)});
        desk.addWindow(pid, {.title = bundleID, .frame = frame});
        return pid;
    }
    // An application that takes a second to start: a switch to it runs that long.
    void slowApp(const QString &bundleID) {
        // The application is installable but not running, so a switch to a Scene that holds it has
        // to launch it. One second for the launch and one for the window make up the two seconds
        // during which tests can make further requests.
        desk.addInstallable({.app = {.bundleID = bundleID, .name = bundleID.section('.', -1)},
                             .launchDelay = 1s,
                             .windows = {sim::WindowSpec{.title = bundleID, .frame = {300, 300, 500, 400}}},
                             .windowDelay = 1s});
    }
    // "org.ex.Slow" holds a switch to it for two seconds; "org.ex.Term" runs.
    void startWithASlowApp() {
        slowApp(QStringLiteral("org.ex.Slow"));
        app_(QStringLiteral("org.ex.Term"));
        start();
    }
    // Adds the Scene to the library and returns a separate value. Changing that value later does
    // nothing by itself; tests must hand it back through library().update(). Each call makes a new
    // id, so two Scenes may share a name.
    DeskScene scene(const QString &name, const QStringList &apps,
                    DeskScene::LayoutKind layout = DeskScene::LayoutKind::savedPositions) {
        DeskScene s;
        s.id = QUuid::createUuid();
        s.name = name;
        s.apps = apps;
        s.layout = layout;
        app->library().add(s);
        return s;
    }
    // Reads the finished switches out of the log, in order. It takes the text after " Switched to
    // " and cuts it at the first space, comma or full stop, so "... Switched to B2, ..." gives
    // "B2". A Scene named "Deep Work" would come out as "Deep", so Scenes checked this way need
    // one-word names.
    QStringList switched() {
        QStringList out;
        for (const QString &line : log.lines())
            if (line.contains(QStringLiteral(" Switched to ")))
                out << line.section(QStringLiteral(" Switched to "), 1).section(QRegularExpression("[ ,.]"), 0, 0);
        return out;
    }
    // Taken from the desk's records and not from the application's own registry, so it shows what
    // the platform accepted. Refused registrations are left out, and an id accepted twice appears
    // twice.
    QList<quint32> registeredIDs() {
        QList<quint32> ids;
        for (const auto &r : desk.records().hotKeyRegistrations)
            if (r.accepted) ids << r.id;
        return ids;
    }
};

// Gives the first line that holds the text, or a null string when none does, so a caller can test
// the result's size for "not there".
QString named(const QStringList &lines, const QString &text) {
    for (const QString &l : lines)
        if (l.contains(text)) return l;
    return {};
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row. Slots share nothing
// through this class: each builds its own Shell or its own desk, so one can be run alone or moved
// without disturbing the others.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    // A Scene set to ask at its time: the question runs no loop of its own
    // (it comes from a timer); each way of answering is told once.
    void askingToSwitchReturnsAtOnce_data() {
        // The first column is the label of the button to press. An empty label closes the window
        // instead, which must count as a "no" and not as silence.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Switch") << "Switch" << true;
        QTest::newRow("Not Now") << "Not Now" << false;
        QTest::newRow("window closed") << "" << false;
    }
    void askingToSwitchReturnsAtOnce() {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        QObject owner;
        int answers = 0;
        std::optional<bool> answer;
        // A loop of its own would never return here: nobody is there to answer.
        QTimer::singleShot(5000, &owner, [] { QFAIL("the question waited for its answer"); });
        // A QPointer turns null when the box is deleted, which is how the test later sees that the
        // box went by itself.
        QPointer<QMessageBox> box = askToSwitch(
            QStringLiteral("Work"),
            [&](bool accepted) {
                ++answers;
                answer = accepted;
            },
            &owner);
        QVERIFY(box);
        // The closure must not have run inside askToSwitch(). An optional is used so that "not
        // answered yet" differs from an answer of false.
        QVERIFY(!answer);
        QTRY_VERIFY(box->isVisible());
        if (how.isEmpty()) {
            box->close();
        } else {
            QAbstractButton *button = nullptr;
            for (QAbstractButton *b : box->buttons())
                if (b->text() == how) button = b;
            QVERIFY(button);
            button->click();
        }
        // An unanswered question stays empty, and empty does not equal false, so the "Not Now" and
        // "window closed" rows fail if the closure is not called.
        QTRY_COMPARE(answer, std::optional<bool>(yes));
        QTRY_VERIFY(!box); // it goes once answered
        // Counted after the box has gone, so that a second answer sent while it closes or is
        // deleted would show as 2.
        QCOMPARE(answers, 1);
    }
    // A Scene's name with markup in it shows as typed, in the question and in the opened-file alert.
    void alertsShowNamesAsTyped() {
        QObject owner;
        // These boxes are not answered, so the test deletes them itself. The owner is declared
        // first and so is destroyed last; otherwise the owner and the pointer could both delete
        // the same box.
        std::unique_ptr<QMessageBox> question(askToSwitch(
            QStringLiteral("<b>Work</b>"), [](bool) {}, &owner));
        std::unique_ptr<QMessageBox> alert(plainMessageBox(QStringLiteral("“<i>Deep</i>” was imported."),
                                                           QStringLiteral("Its <b>apps</b> are missing.")));
        for (QMessageBox *box : {question.get(), alert.get()}) {
            int marked = 0;
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->text().contains(QLatin1Char('<'))) continue;
                ++marked;
                // The label must be set to plain text outright. With Qt's automatic format, a text
                // that looks like markup is drawn as rich text and the tags vanish from the name.
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
            }
            // Makes sure that the loop above checked something. Without it a box whose labels had
            // lost the name would pass.
            QVERIFY(marked >= 1);
        }
        QVERIFY(alert->findChildren<QLabel *>().size() >= 2);
    }
    void askingToSwitchGoesWithItsOwner() {
        auto owner = std::make_unique<QObject>();
        bool answered = false;
        QPointer<QMessageBox> box = askToSwitch(
            QStringLiteral("Work"), [&](bool) { answered = true; }, owner.get());
        QVERIFY(box);
        // Destroying the owner stands for the application going while the question is open. The
        // box must go too, but without an answer, since a closure may refer to things that went
        // with its owner.
        owner.reset();
        QTRY_VERIFY(!box);
        QVERIFY(!answered);
    }

    // ------------------------------------------------------------ start-up

    void startUpWiresOnlyWhenTrustedInOrder() {
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        // An untrusted start-up comes first: it must register no key, observe nothing and make no
        // switcher. The same application object is then started again as trusted, so the first
        // call must not stand in the way of the second.
        s.app->startUp(false);
        s.settle();
        QVERIFY(s.desk.records().hotKeyRegistrations.isEmpty());
        QVERIFY(s.desk.records().observers.isEmpty());
        QVERIFY(!s.app->hasSwitcher());

        // At the first registration the engine already observes the desk and
        // the callbacks are in; the remembered Scene is adopted after.
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        // Stored before the trusted start-up, so that there is a Scene to adopt. The id is written
        // without braces, the form start-up is expected to read back.
        s.platform.settings->set(QStringLiteral("currentScene"), a.id.toString(QUuid::WithoutBraces));
        int observersAtKeys = -1;
        std::optional<QUuid> currentAtKeys;
        bool memoryWired = false;
        s.hotKeys.probe = [&] {
            // The probe runs at each registration, but only the first one tells the order of the
            // steps. The count starts at -1, so that a reading of 0 observers also counts as taken
            // and fails the check below.
            if (observersAtKeys >= 0) return;
            observersAtKeys = int(s.desk.records().observers.size());
            currentAtKeys = s.app->switcher().current();
            memoryWired = bool(s.app->memory().stripIsOn);
        };
        s.start();
        QVERIFY(observersAtKeys > 0);
        QVERIFY(memoryWired);
        // No current Scene at the first key, but A once start-up has settled: together these two
        // checks place the adoption after the registration.
        QVERIFY(!currentAtKeys);
        QCOMPARE(s.app->switcher().current(), a.id);
        QVERIFY(s.registeredIDs().contains(1));   // the Scene switcher
        QVERIFY(s.registeredIDs().contains(5));   // scene1
        QVERIFY(!s.registeredIDs().contains(27)); // toggleTidewell has no key by default
    }

    void unfinishedFirstSetupKeepsShortcutsPaused() {
        Shell s;
        // The hook and the shortcuts are set before start(), because start-up decides there and
        // then whether to pause and which keys to hold. toggleTidewell gets a key by hand since it
        // has none by default, and with none there would be no pause key to find registered.
        s.app->hooks.firstSetup = true;
        s.app->controls().saveShortcuts([] {
            ShortcutSet set;
            set.assign(Shortcut{17, carbon::controlKey | carbon::optionKey}, ShortcutAction::toggleTidewell);
            return set;
        }());
        s.start();
        QVERIFY(s.app->controls().paused());
        QVERIFY(s.app->tiler().suspended());
        QVERIFY(s.app->strip().suspended());
        QVERIFY(s.app->memory().suspended());
        // Said where the user looks: the log is also printed on standard error.
        QCOMPARE(s.log.lines().filter(QStringLiteral("Paused until setup is finished or skipped")).size(), 1);
        // Only the pause key is held.
        QCOMPARE(s.desk.records().hotKeyRegistrations.last().id, 27u);
        QVERIFY(!s.app->hotKeys().isRegistered(1));
        QVERIFY(s.app->hotKeys().isRegistered(27));
    }

    // Two trusted start-ups, then quit: the strip's windows, the stashed window
    // and the screen mode are put back, and the sound devices, once.
    void quittingReleasesOnceAfterTwoStartUps() {
        Shell s;
        CountingExtras extras;
        const Pid term = s.app_(QStringLiteral("org.ex.Term"), {100, 100, 600, 400});
        const Pid edit = s.app_(QStringLiteral("org.ex.Edit"), {200, 150, 600, 400});
        s.start();
        s.app->startUp(true);
        s.settle();
        QCOMPARE(s.app->trustedStartUps(), 2);
        // Set after the second start-up, and taken away again at the end of the test.
        s.app->switcher().setExtras(&extras);

        // Term is brought to the front for the stash and Edit for the screen mode. The settle()
        // after each step lets it end before the next begins, so that all three overlays are in
        // use together when quitting starts.
        s.desk.activateApp(term);
        s.settle();
        s.app->overlays().stash.toggle();
        s.settle();
        QCOMPARE(s.app->overlays().stash.items().size(), size_t(1));
        s.desk.activateApp(edit);
        s.settle();
        s.app->overlays().modes.toggle(false);
        s.settle();
        QVERIFY(s.app->overlays().modes.isOn());
        s.app->strip().setOn(true);
        s.settle(2s);
        // With the stash and mode checks above, this shows that there is something to put back.
        // Without them the checks after quitting would pass on a desk where nothing had been
        // turned on.
        QVERIFY(s.app->strip().isOn());

        s.app->willTerminate();
        s.settle();
        QVERIFY(!s.app->strip().isOn());
        QVERIFY(s.app->overlays().stash.items().empty());
        QVERIFY(!s.app->overlays().modes.isOn());
        // One restore after two trusted start-ups: a second start-up must not hook the release up
        // again. The single log line below checks the same for the desk as a whole.
        QCOMPARE(extras.restores, 1);
        const QStringList released = s.log.lines().filter(QStringLiteral("Releasing the desk"));
        QCOMPARE(released.size(), 1);
        QVERIFY2(released.first().contains("strip windows back, stashed windows home, screen mode ended"),
                 qPrintable(released.first()));
        // Every window of both applications must lie wholly within the screen, whichever of the
        // overlays had moved it.
        for (const AXElement &w : s.desk.windowsOf(term) + s.desk.windowsOf(edit))
            QVERIFY(QRectF(0, 0, 1440, 900).contains(s.desk.frameOf(w)));
        // The extras were declared after the Shell and so are destroyed before it, while the
        // Shell's destructor still runs the clock and ends the application. Left in place, the
        // switcher would keep a pointer to an object that is gone.
        s.app->switcher().setExtras(nullptr);
    }

    // Compares the number of recorded registrations before and after the wake. A larger number
    // shows that the keys were asked for again and not just taken to be still held.
    void wakeRegistersTheKeysAfresh() {
        Shell s;
        s.start();
        const qsizetype before = s.desk.records().hotKeyRegistrations.size();
        s.desk.machineWakes(10min);
        s.settle();
        QVERIFY(s.desk.records().hotKeyRegistrations.size() > before);
    }

    void currentSceneLeftWhenItLeavesTheActiveList_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("left");
        QTest::newRow("archived") << "archive" << true;
        QTest::newRow("deleted") << "delete" << true;
        QTest::newRow("another Scene renamed") << "other" << false;
    }
    // A is made current first, then the library changes under it. Archiving or deleting A must
    // leave no current Scene, while an update to B must not touch it: the switcher has to look at
    // which Scene changed, not merely that one did.
    void currentSceneLeftWhenItLeavesTheActiveList() {
        QFETCH(QString, change);
        QFETCH(bool, left);
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        s.app->switchTo(a, false);
        s.settle(30s);
        QCOMPARE(s.app->switcher().current(), a.id);
        if (change == "archive") {
            a.archived = true;
            s.app->library().update(a);
        } else if (change == "delete") {
            s.app->library().remove(a.id);
        } else {
            b.name = QStringLiteral("B2");
            s.app->library().update(b);
        }
        s.settle();
        QCOMPARE(!s.app->switcher().current().has_value(), left);
    }

    void appearanceIsStoredAndApplied_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read"); // AppAppearance
        QTest::newRow("light") << "light" << int(AppAppearance::light);
        QTest::newRow("dark") << "dark" << int(AppAppearance::dark);
        QTest::newRow("system") << "system" << int(AppAppearance::system);
        QTest::newRow("unknown") << "sepia" << int(AppAppearance::system);
        QTest::newRow("none") << "" << int(AppAppearance::system);
    }
    // Follows the setting through three stages: reading it, applying it at start-up, and changing
    // it while running. A missing value and an unknown one such as "sepia" both read as system, so
    // a settings file with a strange value still starts.
    void appearanceIsStoredAndApplied() {
        QFETCH(QString, stored);
        QFETCH(int, read);
        Shell s;
        if (!stored.isEmpty()) s.platform.settings->set(appearanceKey, stored);
        QCOMPARE(int(storedAppearance(*s.platform.settings)), read);
        s.start(); // start-up applies the stored look
        QCOMPARE(s.app->overlays().design.appearance(), appearanceOverride(AppAppearance(read)));
        // Dark is expected for the stored value dark alone. The system rows expect false, so this
        // also relies on the simulated desk's own look being light.
        QCOMPARE(s.app->overlays().design.dark(), read == int(AppAppearance::dark));
        applyAppearance(*s.platform.settings, AppAppearance::dark, &s.app->overlays().design);
        QVERIFY(s.app->overlays().design.dark());
        // Going back to system is stored as the word "system", yet the design ends with no
        // override at all. The two checks below keep those two apart.
        applyAppearance(*s.platform.settings, AppAppearance::system, &s.app->overlays().design);
        QCOMPARE(s.platform.settings->text(appearanceKey), QStringLiteral("system"));
        QVERIFY(!s.app->overlays().design.appearance());
    }

    // The program's own windows have a taskbar entry only while "showInDock"
    // says so: as each is shown, every time (the window manager dropped the
    // marks when it was hidden), and at each change while it shows; a tool
    // window and a panel are left alone.
    void taskbarEntryFollowsTheSetting() {
        // The Shell is not started here, so the setting has to be followed from the moment the
        // application object exists.
        Shell s;
        auto window = std::make_unique<QWindow>();
        QWindow tool;
        tool.setFlags(Qt::Tool);
        QWindow panel;
        panel.setFlags(Qt::Window | Qt::BypassWindowManagerHint);
        for (QWindow *w : {window.get(), &tool, &panel})
            w->show();
        // The answer has three states: an entry, no entry, or nullopt. An ordinary window must be
        // marked explicitly as having none, while the tool window and the panel must still give
        // nullopt at the end.
        QCOMPARE(s.desk.panels()->inTaskbar(window.get()), std::optional(false));
        s.platform.settings->set(showInDockKey, true);
        QCOMPARE(s.desk.panels()->inTaskbar(window.get()), std::optional(true));
        s.platform.settings->set(showInDockKey, false);
        QCOMPARE(s.desk.panels()->inTaskbar(window.get()), std::optional(false));
        // Closed, the marks dropped, and opened again.
        window->hide();
        // Puts the wrong mark on by hand while the window is hidden. The setting does not change
        // afterwards, so only marking the window again as it is shown can bring the value back to
        // false.
        s.desk.panels()->setInTaskbar(window.get(), true);
        window->show();
        QCOMPARE(s.desk.panels()->inTaskbar(window.get()), std::optional(false));
        QCOMPARE(s.desk.panels()->inTaskbar(&tool), std::nullopt);
        QCOMPARE(s.desk.panels()->inTaskbar(&panel), std::nullopt);
    }

    // The New Scene window keeps to the setting as the settings and setup
    // windows do.
    void newSceneWindowFollowsTheTaskbarSetting() {
        Shell s;
        s.start();
        s.app->openNewScene();
        QVERIFY(s.app->newSceneWindow() && s.app->newSceneWindow()->window());
        QWindow *window = s.app->newSceneWindow()->window();
        QCOMPARE(s.desk.panels()->inTaskbar(window), std::optional(false));
        // Changed while the window is open, so the entry must follow without the window being
        // closed and opened again.
        s.platform.settings->set(showInDockKey, true);
        QCOMPARE(s.desk.panels()->inTaskbar(window), std::optional(true));
        s.app->newSceneWindow()->close();
    }

    // ------------------------------------------------------------ coordinators

    // Requests made while a switch runs park; the last one wins and runs after
    // it; the veil and the animation are closed once, by the switch that ran.
    void requestsDuringASwitch_data() {
        // How many requests are made while A is still running: 1 sends B, 2 sends B and then C.
        QTest::addColumn<int>("more");
        QTest::newRow("two requests") << 1;
        QTest::newRow("three requests") << 2;
    }
    void requestsDuringASwitch() {
        QFETCH(int, more);
        Shell s;
        s.startWithASlowApp();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Slow")});
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        const DeskScene c = s.scene(QStringLiteral("C"), {QStringLiteral("org.ex.Term")});
        s.app->switchTo(a, false);
        // A takes about two seconds because of its slow application, so 200 ms lands inside the
        // switch. The check that follows guards against a change of timing that would turn this
        // into a test of two separate switches.
        s.settle(200ms);
        QVERIFY(s.app->switcher().switching());
        s.app->switchTo(b, false);
        if (more == 2) s.app->switchTo(c, false);
        s.settle(200ms);
        QVERIFY(!s.events.contains("finish"));
        s.settle(30s);
        // With three requests the trace is sorn A, begin, sorn B keep, sorn C keep, arrival A,
        // arrival C, finish, close. B was parked and then replaced by C, so it shows its veil but
        // has no arrival and no log line, and the feedback that A began ends once, after C.
        const QString last = more == 2 ? "C" : "B";
        QCOMPARE(s.switched(), QStringList({"A", last}));
        QStringList expected{"sorn A", "begin", "sorn B keep"};
        if (more == 2) expected << "sorn C keep";
        expected << "arrival A"
                 << "arrival " + last << "finish"
                 << "close";
        QCOMPARE(s.events, expected);
    }

    // Two requests in one turn both find no switch running: the second parks
    // when its task runs and leaves the first one's veil and animation alone.
    void aRequestThatParksLeavesTheRunningFeedbackAlone() {
        Shell s;
        s.startWithASlowApp();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Slow")});
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        s.app->switchTo(a, false);
        // No settle() between the two requests: the task of the first has not yet marked the
        // switcher as busy, so the second cannot tell at once that it will have to park.
        s.app->switchTo(b, false);
        s.settle(200ms);
        QCOMPARE(s.events, QStringList({"sorn A", "begin", "sorn B keep"}));
        s.settle(30s);
        QCOMPARE(s.switched(), QStringList({"A", "B"}));
        QCOMPARE(s.events.count("finish"), 1);
        QCOMPARE(s.events.count("close"), 1);
        QCOMPARE(s.events.last(), "close");
        QCOMPARE(s.desk.records().sounds.size(), 0);
    }

    void undoAgainstSwitch_data() {
        QTest::addColumn<bool>("undoLast");
        QTest::newRow("undo, then switch: the switch runs") << false;
        QTest::newRow("switch, then undo: the undo runs") << true;
    }
    // A is current and the switch to B is in flight when an undo and a request for C arrive, in
    // either order. Whichever came last must win: undo last ends at A, C last ends at C.
    void undoAgainstSwitch() {
        QFETCH(bool, undoLast);
        Shell s;
        s.startWithASlowApp();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Slow")});
        const DeskScene c = s.scene(QStringLiteral("C"), {QStringLiteral("org.ex.Term")});
        s.app->switchTo(a, false);
        s.settle(30s);
        s.app->switchTo(b, false);
        s.settle(200ms);
        const Controls::Actions table = s.app->actionTable();
        if (undoLast) {
            s.app->switchTo(c, false);
            table.at(ShortcutAction::undo)();
        } else {
            table.at(ShortcutAction::undo)();
            // Gives the undo's own task time to run before C is requested. In the other branch the
            // two follow each other in one turn, so both timings are covered.
            s.settle(10ms);
            s.app->switchTo(c, false);
        }
        s.settle(30s);
        QCOMPARE(s.app->switcher().current(), undoLast ? a.id : c.id);
    }

    void requestForTheSceneBeingSwitchedToIsDropped() {
        Shell s;
        s.slowApp(QStringLiteral("org.ex.Slow"));
        s.start();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Slow")});
        s.app->switchTo(a, false);
        s.settle(200ms);
        s.app->switchTo(a, false);
        s.settle(30s);
        // One entry shows that the second request was dropped. Had it been parked, it could have
        // run after the first and left a second A.
        QCOMPARE(s.switched(), QStringList({"A"}));
    }

    // Once quitting has begun nothing new starts: what was parked, and a
    // switch or an undo asked for while the last tasks end, is dropped; the
    // switch in flight runs to its end.
    void quittingStartsNoSwitch() {
        Shell s;
        s.startWithASlowApp();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Slow")});
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        // Completing B first gives undo a Scene to go back to, so that refusing the undo later
        // means something.
        s.app->switchTo(b, false);
        s.settle(30s);
        s.app->switchTo(a, false);
        s.settle(200ms);
        QVERIFY(s.app->switcher().switching());
        s.app->switchTo(b, false);
        const Controls::Actions table = s.app->actionTable();
        // The closure takes the place of the wait for the last tasks. Its first 30 seconds let A
        // finish; after that the switcher is idle, so the new switch and the undo are refused
        // because the application is quitting and not because something else is running.
        s.app->shutDown([&] {
            s.settle(30s);
            s.app->switchTo(b, false);
            s.settle(100ms);
            table.at(ShortcutAction::undo)();
            s.settle(30s);
        });
        QVERIFY(!s.app->switcher().switching());
        // A was in flight and still completes, but the parked B does not run, nor does anything
        // asked for inside the closure.
        QCOMPARE(s.switched(), QStringList({"B", "A"}));
        QCOMPARE(s.app->switcher().current(), a.id);
    }

    // A coordinator that goes while its switch runs is not touched when the
    // switch ends.
    void coordinatorGoneWhileItsSwitchRuns() {
        Shell s;
        s.startWithASlowApp();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Slow")});
        // A coordinator of the test's own on the application's switcher, so that it can be
        // destroyed halfway while the switch itself goes on.
        auto coordinator = std::make_unique<SwitchCoordinator>(s.app->switcher(), s.desk.clock());
        int finished = 0;
        coordinator->companions.finishFeedback = [&] { ++finished; };
        coordinator->switchTo(a, false);
        s.settle(200ms);
        QVERIFY(s.app->switcher().switching());
        coordinator.reset();
        s.settle(30s);
        QCOMPARE(s.switched(), QStringList({"A"}));
        // The switch was logged as complete, yet the closure of the destroyed coordinator was not
        // called. A task that kept a bare pointer to the coordinator would reach into freed memory
        // at this point.
        QCOMPARE(finished, 0);
    }

    // A display connecting while a switch runs: its Scene parks without any
    // closure and runs after, with no animation and no veil of its own.
    void quietSwitchParksWithoutClosures() {
        Shell s;
        s.startWithASlowApp();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Slow")});
        DeskScene q = s.scene(QStringLiteral("Q"), {QStringLiteral("org.ex.Term")});
        q.switchOnDisplay = QStringLiteral("22222222-2222-2222-2222-222222222222");
        s.app->library().update(q);
        DeskScene r = s.scene(QStringLiteral("R"), {QStringLiteral("org.ex.Term")});
        // Q and R both name the same display. The expected list holds Q alone, so the one that
        // comes first in the library is taken and the other does not follow it.
        r.switchOnDisplay = q.switchOnDisplay;
        s.app->library().update(r);
        s.app->switchTo(a, true);
        s.settle(200ms);
        s.app->displaysConnected({*q.switchOnDisplay});
        s.settle(200ms);
        QVERIFY(s.app->switcher().hasParkedSwitch());
        s.settle(30s);
        QCOMPARE(s.switched(), QStringList({"A", "Q"}));
        QVERIFY(!named(s.events, "sorn Q").size());
        // The single "begin" belongs to A. Q ran after it without an animation of its own.
        QCOMPARE(s.events.count("begin"), 1);
    }

    // Re-arranging the current Scene shows "Scene restored" and no arrival
    // notice; it refuses quietly for another Scene and while paused.
    void restoreTheCurrentScene() {
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        s.app->coordinator().companions.showSceneRestored = [&](const DeskScene &, const QString &text, auto) {
            s.events << "restored " + text;
        };
        DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        // The layout is stored under a key made from the displays that the engine sees now. A key
        // from another set of displays would not match, and there would be no saved place to
        // restore.
        const QList<tw::Display> displays = WindowEngine::displays(s.platform);
        // One slot, covering the left half of the main screen at full height in fractions of its
        // size. One window for one slot is what gives "Windows in place: 1" below.
        a.layouts.insert(displaySetKey(displays), {WindowSlot{QStringLiteral("org.ex.Term"), 0, mainUuid,
                                                              QRectF(0, 0, 0.5, 1), std::nullopt, std::nullopt}});
        s.app->library().update(a);
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        s.app->switchTo(a, false);
        s.settle(30s);
        // Drops the events of the switch itself, so that the next comparison also proves that
        // restoring brings no arrival notice and no veil.
        s.events.clear();
        s.app->restoreScene(a);
        s.settle(30s);
        QCOMPARE(s.events, QStringList({"restored A · Windows in place: 1"}));
        s.app->restoreScene(b); // not current
        s.app->controls().setPaused(true);
        s.app->restoreScene(a); // paused
        s.settle(30s);
        // The first A is the switch and the second is the restore that worked. Neither the restore
        // of B nor the one made while paused adds a line.
        QCOMPARE(s.switched(), QStringList({"A", "A"}));
    }

    void sceneRestoredText() {
        DeskScene scene;
        scene.name = QStringLiteral("Write");
        scene.note = QStringLiteral("  Draft the letter\n");
        // The locale is passed in, so the comma in "1,234" does not depend on the machine that
        // runs the test. The note is trimmed and goes on a line of its own; a note of nothing but
        // spaces and line breaks adds no line at all.
        QCOMPARE(SwitchCoordinator::sceneRestoredText(1234, scene, QLocale(QLocale::English)),
                 QStringLiteral("Write · Windows in place: 1,234\nDraft the letter"));
        scene.note = QStringLiteral(" \n ");
        QCOMPARE(SwitchCoordinator::sceneRestoredText(2, scene, QLocale(QLocale::English)),
                 QStringLiteral("Write · Windows in place: 2"));
    }

    // ------------------------------------------------------------ action table

    void actionTableHoldsEveryAction() {
        Shell s;
        s.start();
        const Controls::Actions table = s.app->actionTable();
        // A new action needs an entry both in the list and in the table, and both numbers raised
        // here.
        QCOMPARE(table.size(), size_t(45));
        QCOMPARE(allShortcutActions().size(), size_t(45));
        for (size_t i = 0; i < allShortcutActions().size(); ++i) {
            const ShortcutAction action = allShortcutActions()[i];
            QVERIFY(table.count(action));
            QVERIFY(bool(table.at(action)));
            // Its hot-key id is its place plus one.
            if (s.app->controls().shortcuts().shortcut(action))
                QVERIFY2(s.app->hotKeys().isRegistered(quint32(i + 1)), qPrintable(toRaw(action)));
        }
    }

    void scenePickerOpensWithItsKey_data() {
        QTest::addColumn<bool>("unassigned");
        QTest::newRow("default key") << false;
        QTest::newRow("unassigned") << true;
    }
    void scenePickerOpensWithItsKey() {
        QFETCH(bool, unassigned);
        Shell s;
        s.start();
        s.scene(QStringLiteral("A"), {});
        // Taking the key away must keep the picker from opening at all, because the hook is handed
        // a definite key and there would be none to give.
        if (unassigned) s.app->controls().setShortcut(std::nullopt, ShortcutAction::switcher);
        std::optional<Shortcut> shown;
        qsizetype scenes = 0;
        s.app->hooks.showScenePicker = [&](const QList<DeskScene> &list, auto, auto, Shortcut key, auto) {
            shown = key;
            scenes = list.size();
        };
        s.app->showScenePicker();
        if (unassigned) {
            QVERIFY(!shown);
        } else {
            QCOMPARE(shown, Shortcut({50, carbon::controlKey | carbon::optionKey})); // Ctrl+Alt+`
            QCOMPARE(scenes, 1);
        }
    }

    // scene3 with two active Scenes (a third archived) does nothing.
    void sceneNumberCountsActiveScenesOnly() {
        // The library holds A, Gone and B, with Gone archived. Counting active Scenes makes B the
        // second, so scene2 reaches B and scene3 finds nothing, not even a veil to show.
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        DeskScene gone = s.scene(QStringLiteral("Gone"), {QStringLiteral("org.ex.Term")});
        gone.archived = true;
        s.app->library().update(gone);
        s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        const Controls::Actions table = s.app->actionTable();
        table.at(ShortcutAction::scene3)();
        s.settle(30s);
        QVERIFY(s.switched().isEmpty());
        QVERIFY(s.events.isEmpty());
        table.at(ShortcutAction::scene2)();
        s.settle(30s);
        QCOMPARE(s.switched(), QStringList({"B"}));
    }

    void pauseKeyTogglesAndHoldsOnlyItself() {
        Shell s;
        s.start();
        // The action has no key by default, so it is given one. Otherwise there would be no id 27
        // to stay registered during the pause.
        s.app->controls().setShortcut(Shortcut{17, carbon::controlKey | carbon::optionKey},
                                      ShortcutAction::toggleTidewell);
        const Controls::Actions table = s.app->actionTable();
        table.at(ShortcutAction::toggleTidewell)();
        QVERIFY(s.app->controls().paused());
        QVERIFY(s.app->tiler().suspended());
        QVERIFY(!s.app->hotKeys().isRegistered(1));
        // The pause key has to survive the pause, since it is the key that ends it. The ordinary
        // keys, such as id 1, are let go and come back when the same action is run again.
        QVERIFY(s.app->hotKeys().isRegistered(27));
        table.at(ShortcutAction::toggleTidewell)();
        QVERIFY(!s.app->controls().paused());
        QVERIFY(s.app->hotKeys().isRegistered(1));
    }

    // ------------------------------------------------------------ callbacks

    void editingTheCurrentScene_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("layouts");
        QTest::newRow("renamed") << "name" << 0;
        QTest::newRow("layout kind changed") << "layout" << 1;
        QTest::newRow("only its apps turned on") << "only" << 1;
        QTest::newRow("app added, only its apps off") << "apps" << 0;
    }
    // Whether the desk was arranged again is read from the switcher's history. A change of the
    // layout kind, or turning on "only its apps", adds one item; a new name, or an added
    // application while that option is off, adds none.
    void editingTheCurrentScene() {
        QFETCH(QString, edit);
        QFETCH(int, layouts);
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        s.app->switchTo(a, false);
        s.settle(30s);
        // The first switch may have left items of its own, so the test counts from here.
        const qsizetype before = s.app->switcher().history().items().size();
        if (edit == "name")
            a.name = QStringLiteral("A2");
        else if (edit == "layout")
            a.layout = DeskScene::LayoutKind::autoTile;
        else if (edit == "only")
            a.onlySceneApps = true;
        else
            a.apps << QStringLiteral("org.ex.Other");
        QVERIFY(s.app->library().update(a));
        s.settle(10s);
        QCOMPARE(s.app->switcher().history().items().size() - before, layouts);
    }

    void focusingAnApplication_data() {
        QTest::addColumn<QString>("bundleID");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("switchedTo");
        QTest::newRow("an app of another Scene") << "org.ex.Edit" << false << "B";
        QTest::newRow("the file manager") << "org.gnome.Nautilus" << false << "";
        QTest::newRow("the macOS file manager") << "com.apple.finder" << false << "";
        QTest::newRow("an app of the current Scene") << "org.ex.Term" << false << "";
        QTest::newRow("while paused") << "org.ex.Edit" << true << "";
    }
    // Both file managers are listed in B on purpose, so that the absence of a switch shows them
    // being passed over and not merely unknown. Edit belongs to B and to C, and the expected B
    // shows that the first Scene in the library wins.
    void focusingAnApplication() {
        QFETCH(QString, bundleID);
        QFETCH(bool, paused);
        QFETCH(QString, switchedTo);
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Edit"), QStringLiteral("org.gnome.Nautilus"),
                                      QStringLiteral("com.apple.finder")});
        s.scene(QStringLiteral("C"), {QStringLiteral("org.ex.Edit")});
        s.app->switchTo(a, false);
        s.settle(30s);
        // Turned on after the switch to A has ended, so that the only focus change it has to judge
        // is the one made below.
        s.app->controls().setSwitchOnAppFocus(true);
        s.app->controls().setPaused(paused);
        const Pid pid = s.app_(bundleID);
        s.desk.activateApp(pid);
        s.settle(30s);
        const QStringList expected = switchedTo.isEmpty() ? QStringList{"A"} : QStringList{"A", switchedTo};
        QCOMPARE(s.switched(), expected);
    }

    // A switch that hides the frontmost application hands the focus on to the
    // next one, maybe one of the Scene it leaves: that is not the user focusing
    // it, and must not switch back (nor again and again).
    void focusHandedOnByASwitchIsNotFollowed() {
        Shell s;
        const Pid web = s.app_(QStringLiteral("org.ex.Web"));
        const Pid term = s.app_(QStringLiteral("org.ex.Term"));
        const Pid mail = s.app_(QStringLiteral("org.ex.Mail"));
        s.start();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term"), QStringLiteral("org.ex.Web")});
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Mail")});
        s.app->switchTo(a, false);
        s.settle(30s);
        // Activated in this order, Web ends up in front with Term next and Mail behind them.
        // Hiding Web for B therefore hands the focus to Term, a Scene A application, which is just
        // the case that could pull the desk back to A.
        for (Pid pid : {mail, term, web})
            s.desk.activateApp(pid);
        s.app->controls().setSwitchOnAppFocus(true);
        s.app->switchTo(b, false);
        s.settle(30s);
        QCOMPARE(s.switched(), (QStringList{"A", "B"}));
        QCOMPARE(s.desk.frontmost(), std::optional<Pid>(mail));
    }

    void scheduledScenes_data() {
        QTest::addColumn<QString>("mode"); // the Scene's schedule mode
        QTest::addColumn<QString>("what"); // what happens before it fires
        QTest::addColumn<bool>("afterPause");
        QTest::addColumn<bool>("switches");
        QTest::newRow("switch now") << "switchNow"
                                    << "" << false << true;
        QTest::newRow("paused") << "switchNow"
                                << "pause" << false << false;
        QTest::newRow("already current") << "switchNow"
                                         << "current" << false << false;
        QTest::newRow("after a pause") << "waitForPause"
                                       << "" << true << true;
        QTest::newRow("after a pause, archived meanwhile") << "waitForPause"
                                                           << "archive" << true << false;
        QTest::newRow("wait: no switch yet") << "waitForPause"
                                             << "" << false << false;
        QTest::newRow("asked, yes") << "ask"
                                    << "" << false << true;
        QTest::newRow("asked, archived while asking") << "ask"
                                                      << "archiveWhileAsking" << false << false;
    }
    // Each row sets up the Scene's state, reports it as due once and counts the switches that
    // follow. The state is judged at the moment of firing, so a Scene that is paused, already
    // current or archived by then must not run.
    void scheduledScenes() {
        QFETCH(QString, mode);
        QFETCH(QString, what);
        QFETCH(bool, afterPause);
        QFETCH(bool, switches);
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        b.switchAt = QList<qint64>{540};
        b.scheduleMode = mode == "ask"            ? DeskScene::ScheduleMode::ask
                         : mode == "waitForPause" ? DeskScene::ScheduleMode::waitForPause
                                                  : DeskScene::ScheduleMode::switchNow;
        s.app->library().update(b);
        const QList<QPair<QUuid, qint64>> times{{b.id, 540}};
        QCOMPARE(s.app->scheduleTimes(), times);
        std::optional<QUuid> waiting;
        // The hook only notes the id, as nothing here waits for a real pause. The rows with
        // afterPause set call scheduledSceneDue() the way it is called once the pause has come.
        s.app->hooks.waitForPause = [&](const QUuid &id) { waiting = id; };
        // Answers yes inside the call itself. In the last row the Scene is archived just before
        // that yes, so the answer must be checked against the library again and not against the
        // copy that was asked about.
        s.app->hooks.ask = [&](const DeskScene &, std::function<void(bool)> answer) {
            if (what == "archiveWhileAsking") {
                b.archived = true;
                s.app->library().update(b);
            }
            answer(true);
        };
        if (what == "pause") s.app->controls().setPaused(true);
        if (what == "current") {
            s.app->switchTo(b, false);
            s.settle(30s);
        }
        if (what == "archive") {
            b.archived = true;
            s.app->library().update(b);
        }
        // Counted after the preparation, because the "current" row has already logged one switch
        // by then.
        const qsizetype before = s.switched().size();
        s.app->scheduledSceneDue(b.id, afterPause);
        s.settle(30s);
        QCOMPARE(s.switched().size() - before, switches ? 1 : 0);
        if (mode == "waitForPause" && !afterPause) QCOMPARE(waiting, b.id);
    }

    void switchingEndsWithTheScenesOwnDesk() {
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        a.asleep = true;
        a.dimBehind = true;
        a.shortcutOnSwitch = QStringLiteral("Focus on");
        a.playlist = QStringLiteral("Calm");
        s.app->library().update(a);
        QStringList ran;
        s.app->hooks.runShortcut = [&](const QString &name, auto) { ran << "shortcut " + name; };
        // Starting the playlist reports a problem back through the closure. It must reach the
        // switcher's problem text, while the rest of the switch still completes and announces its
        // arrival.
        s.app->hooks.playPlaylist = [&](const QString &name, auto report) {
            ran << "playlist " + name;
            report(QStringLiteral("Calm could not play"));
        };
        s.app->switchTo(a, false);
        s.settle(30s);
        QCOMPARE(ran, QStringList({"shortcut Focus on", "playlist Calm"}));
        QVERIFY(s.app->switcher().problemText().contains("Calm could not play"));
        // The switch clears the asleep mark in the library, not just in the value that was passed
        // in.
        QVERIFY(!s.app->library().scenes().first().asleep.has_value());
        QVERIFY(s.app->overlays().dimmer.isOn());
        QVERIFY(s.events.contains("arrival A"));
    }

    // Without a Shortcuts service a Scene's Shortcuts are kept; switching says
    // so once, in the log, and never as a failure.
    void shortcutsLeftOutAreSaidOnce() {
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        a.shortcutOnSwitch = QStringLiteral("Focus on");
        a.shortcutOnLeave = QStringLiteral("Focus off");
        s.app->library().update(a);
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        // An empty hook means that there is no Shortcuts service. This replaces whatever the hook
        // held after start-up.
        s.app->hooks.runShortcut = nullptr;
        // A, B and A again make two entries to A and one leaving of it: three moments at which a
        // Shortcut would have run, for one line in the log.
        for (const DeskScene &to : {a, b, a}) {
            s.app->switchTo(to, false);
            s.settle(30s);
            QCOMPARE(s.app->switcher().problemText(), QString());
        }
        QCOMPARE(s.log.lines().filter(QStringLiteral("run only where the Shortcuts service exists")).size(), 1);
        QCOMPARE(s.app->library().scenes().first().shortcutOnSwitch, QStringLiteral("Focus on"));
    }

    void stripComesBackOnlyInTheSameScene_data() {
        QTest::addColumn<bool>("switchBetween");
        QTest::newRow("same Scene: the strip comes back") << false;
        QTest::newRow("a switch between: it stays off") << true;
    }
    void stripComesBackOnlyInTheSameScene() {
        QFETCH(bool, switchBetween);
        Shell s;
        s.app_(QStringLiteral("org.ex.Term"));
        s.start();
        const DeskScene a = s.scene(QStringLiteral("A"), {QStringLiteral("org.ex.Term")});
        const DeskScene b = s.scene(QStringLiteral("B"), {QStringLiteral("org.ex.Term")});
        s.app->switchTo(a, false);
        s.settle(30s);
        s.app->strip().setOn(true);
        s.settle();
        // Turning automatic tiling on takes the strip's place, which the check below confirms.
        // Turning it off again brings the strip back only if the Scene is still the one in which
        // it was on.
        s.app->tiler().setIsOn(true);
        s.settle();
        QVERIFY(!s.app->strip().isOn());
        if (switchBetween) {
            s.app->switchTo(b, false);
            s.settle(30s);
        }
        s.app->tiler().setIsOn(false);
        s.settle();
        QCOMPARE(s.app->strip().isOn(), !switchBetween);
    }

    // ------------------------------------------------------------ import

    void importLeavesOutWhatWouldRunUnasked() {
        Shell s;
        // Built by hand and not with scene(), which would add it to the library before the import
        // could.
        DeskScene scene;
        scene.id = QUuid::createUuid();
        scene.name = QStringLiteral("Night");
        scene.apps = {QStringLiteral("org.ex.Term")};
        scene.switchAt = QList<qint64>{1320};
        scene.scheduleMode = DeskScene::ScheduleMode::switchNow;
        scene.shortcutOnSwitch = QStringLiteral("Lights off");
        scene.shortcutOnLeave = QStringLiteral("Lights on");
        scene.playlist = QStringLiteral("Calm");
        // The Scene goes through its file form and back, so the test covers writing as well as
        // reading.
        const ImportOutcome out = importSceneBytes(s.app->library(), SceneFile::data(scene));
        QVERIFY(out.added);
        QCOMPARE(out.message, QStringLiteral("Night is now one of your Scenes."));
        QVERIFY(out.informative.contains("switch times"));
        const DeskScene kept = s.app->library().scenes().last();
        // The switch times, the schedule mode and both Shortcuts are removed, since each could act
        // later without being asked. The playlist and the applications stay, and the message tells
        // the user about the switch times.
        QVERIFY(!kept.switchAt && !kept.scheduleMode && !kept.shortcutOnSwitch && !kept.shortcutOnLeave);
        QCOMPARE(kept.playlist, QStringLiteral("Calm"));
        QCOMPARE(kept.apps, scene.apps);

        // Valid JSON that holds no Scene must be refused with a message and add nothing.
        const ImportOutcome bad = importSceneBytes(s.app->library(), "{}");
        QCOMPARE(bad.message, QStringLiteral("That file isn't a Tidewell Scene."));
        QVERIFY(!bad.added);
    }

    // The Scenes page's New Scene row shows the creator as it was left; the
    // panel's opening starts it afresh.
    void newSceneRowKeepsAHalfMadeScene() {
        Shell s;
        s.start();
        s.app->openNewScene();
        // The pointer is fetched once and used after both later openings, so the application must
        // go on using the same window and form.
        NewSceneWindow *window = s.app->newSceneWindow();
        QVERIFY(window && window->form());
        window->form()->setName(QStringLiteral("Half made"));
        SettingsHost settings(*s.app, {}, nullptr);
        QVERIFY(settings.open());
        // The settings page reaches the creator by a different call from the panel's. The
        // half-made name must survive this one, while openNewScene() on the application then
        // clears it.
        settings.view()->services().openNewScene();
        QCOMPARE(window->form()->name(), QStringLiteral("Half made"));
        s.app->openNewScene();
        QCOMPARE(window->form()->name(), QString());
        window->close();
    }

    // A settings window whose content cannot be made is not shown, and the
    // caller hears so (a link then beeps).
    // A change the settings file will not take is said in the log (and so
    // on standard error), not lost quietly.
    void aSettingsChangeThatIsNotSavedIsSaid() {
        // Built without Shell, because the platform must carry the replaced settings before the
        // application is created. The settings and the log are declared before the application and
        // so outlive it.
        sim::SimDesk desk;
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        QVERIFY(test::writeNewerSettings(path));
        Settings stored(path);
        Platform platform = desk.platform();
        platform.settings = &stored;
        DiagnosticsLog log{platform};
        TidewellApp app(platform, &log);
        app.tiler().setIsOn(true);
        const QStringList said =
            log.lines().filter("Z Settings are not saved: the file was saved by a newer version of Tidewell.");
        // Turning tiling on is a change that would be stored. The refusal must be told exactly
        // once.
        QCOMPARE(said.size(), 1);
    }

    // A change made just before quitting reaches the file while the log is
    // still there to say it did not.
    void aChangeJustBeforeQuitIsSavedOrSaid_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("saved") << true;
        QTest::newRow("cannot be written") << false;
    }
    void aChangeJustBeforeQuitIsSavedOrSaid() {
        QFETCH(bool, writable);
        sim::SimDesk desk;
        QTemporaryDir dir;
        // A folder that is a file stands for a disk that takes nothing.
        if (!writable) {
            QFile blocker(dir.filePath("config"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString path = dir.filePath(writable ? "settings.json" : "config/settings.json");
        Settings stored(path);
        Platform platform = desk.platform();
        platform.settings = &stored;
        DiagnosticsLog log{platform};
        TidewellApp app(platform, &log);
        // Nothing waits between the change and shutDown(), so a save put off for later would still
        // be pending, and shutDown() itself has to see it through.
        app.tiler().setIsOn(true);
        app.shutDown();
        if (writable) {
            // Read from the disk with a separate file object, as the settings object could answer
            // from memory without having written anything.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll().contains("autoTile"), "the change did not reach the file");
        } else {
            // The failure must name the file. If no such line exists, the whole log is printed to
            // show what was said instead.
            QVERIFY2(!log.lines().filter(QStringLiteral("settings.json")).isEmpty(),
                     qPrintable(log.lines().join('\n')));
        }
    }

    void settingsThatCannotLoadAreRefused() {
        Shell s;
        s.start();
        SettingsHost settings(*s.app, {}, nullptr);
        // Must be set before open(), which loads it. The resource path leads nowhere, so loading
        // fails; the window object is still there to be asked about, but stays hidden, and the
        // reasons are kept in errors().
        settings.content = QUrl(QStringLiteral("qrc:/nowhere/Missing.qml"));
        QVERIFY(!settings.open());
        QVERIFY(!settings.window()->isVisible());
        QVERIFY(!settings.errors().isEmpty());
    }
};

} // namespace tw

QTEST_MAIN(tw::TestShell)
#include "tst_shell.moc"
