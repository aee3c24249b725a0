// Capturing the desk into Scenes and putting Scenes to sleep, on the
// simulated desk.
#include "engine/WindowEngine.h"
#include "model/DisplayModel.h"
#include "platform/sim/SimDesk.h"
#include "switching/DeskCapture.h"
#include "switching/SceneSleep.h"

#include <QtTest>

using namespace tw;
using namespace std::chrono_literals;

namespace {

struct Desk {
    sim::SimDesk desk;
    // Built from desk.platform(), so desk has to stay declared above it: members are initialised
    // in the order of declaration and destroyed in reverse.
    WindowEngine engine{desk.platform(), nullptr};

    Pid app(const QString &id, const QString &name, bool hidden = false) {
        return desk.addApp({.bundleID = id, .name = name, .hidden = hidden});
    }
    QString key() { return displaySetKey(WindowEngine::displays(desk.platform())); }
};

// Makes a fresh id on each call, so two Scenes with the same applications are still different
// Scenes.
DeskScene sceneOf(const QStringList &apps) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = QStringLiteral("Work");
    s.apps = apps;
    return s;
}

// Keeps the order of the requests and any repeats, so a comparison also checks who was asked first
// and that nobody was asked twice.
QList<Pid> pidsOf(const QList<sim::Records::Request> &requests) {
    QList<Pid> pids;
    for (const auto &r : requests)
        pids << r.pid;
    return pids;
}

} // namespace

class TestSceneSleep : public QObject {
    Q_OBJECT

private slots:
    // One test expects an English list, "Editor and org.example.stubborn", so the language of the
    // machine must not decide the wording.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }
    void capturesOnlyShownResizableWindows();
    void recaptureReplacesOnlyTheCurrentDisplaySet();
    void appsToSleep_data();
    void appsToSleep();
    void nothingRunningIsDoneAfterOneSecond();
    void sleepingAsksQuitsAndReports();
    void theWaitEndsWhenTheSleeperGoes();
};

// Of five windows one qualifies. The others each fail for a single reason: minimised, of fixed
// size, belonging to a hidden application, or belonging to one without a bundle id.
void TestSceneSleep::capturesOnlyShownResizableWindows() {
    Desk d;
    const Pid mail = d.app("com.apple.mail", "Mail");
    const Pid hidden = d.app("com.apple.Notes", "Notes", true);
    const Pid anon = d.app("", "");
    d.desk.addWindow(mail, {.title = "Inbox", .frame = {0, 25, 960, 1055}});
    d.desk.addWindow(mail, {.title = "Draft", .frame = {100, 100, 400, 300}, .minimized = true});
    d.desk.addWindow(mail, {.title = "Fixed", .frame = {200, 200, 300, 200}, .fixedSize = true});
    d.desk.addWindow(hidden, {.title = "Note", .frame = {960, 25, 960, 1055}});
    d.desk.addWindow(anon, {.title = "Anon", .frame = {960, 25, 960, 1055}});
    // The windows were added behind the engine's back, so it has to list them before anything can
    // be captured.
    d.engine.refresh();

    const QList<CapturedWindow> windows = capturableWindows(d.engine, d.desk.platform().ownPid);
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0].bundleID, QStringLiteral("com.apple.mail"));

    const std::optional<DeskScene> scene = captureDeskScene(d.desk.platform(), d.engine, "#D9663A");
    QVERIFY(scene);
    QCOMPARE(scene->apps, QStringList{"com.apple.mail"});
    QCOMPARE(scene->colour, QStringLiteral("#D9663A"));
    QCOMPARE(scene->icon, QStringLiteral("briefcase"));
    QVERIFY(scene->name.isEmpty());
    QCOMPARE(scene->layout, DeskScene::LayoutKind::savedPositions);
    // The places are filed under the displays connected now, and under no other set.
    QCOMPARE(scene->layouts.keys(), QStringList{d.key()});
    QCOMPARE(scene->layouts.value(d.key()).size(), 1);

    // Only windows of applications without a bundle id: nothing to capture.
    Desk bare;
    // With nothing to capture the result is empty, not a Scene without applications.
    bare.desk.addWindow(bare.app("", "Anon"), {.frame = {0, 25, 800, 600}});
    bare.engine.refresh();
    QVERIFY(!captureDeskScene(bare.desk.platform(), bare.engine, "#D9663A"));
}

// A recapture replaces the list of applications and the places for the connected displays. The id,
// the note and the places for other display sets carry over.
void TestSceneSleep::recaptureReplacesOnlyTheCurrentDisplaySet() {
    Desk d;
    const Pid term = d.app("org.example.term", "Term");
    const AXElement w = d.desk.addWindow(term, {.frame = {0, 25, 960, 1055}});
    DeskScene scene = sceneOf({"com.apple.mail", "org.example.term"});
    const WindowSlot old{.bundleID = "com.apple.mail", .index = 0, .displayUUID = "x", .unitFrame = {0, 0, 1, 1}};
    scene.layouts.insert("other+set", {old});
    // The same old slot is stored under both keys, so the checks below can tell the set that was
    // replaced from the one that was kept.
    scene.layouts.insert(d.key(), {old});
    scene.note = QStringLiteral("kept");

    // Not listed yet: the recapture lists afresh.
    const std::optional<DeskScene> again = recaptureLayout(scene, d.desk.platform(), d.engine);
    QVERIFY(again);
    // Mail has no window now and drops out of the applications, although the kept places of the
    // other display set still name it.
    QCOMPARE(again->apps, QStringList{"org.example.term"});
    QCOMPARE(again->layouts.value("other+set"), QList<WindowSlot>{old});
    QCOMPARE(again->layouts.value(d.key()).size(), 1);
    QCOMPARE(again->layouts.value(d.key())[0].bundleID, QStringLiteral("org.example.term"));
    QCOMPARE(again->note, scene.note);
    QCOMPARE(again->id, scene.id);

    // The only window is now minimised, so there is nothing to capture and no Scene comes back
    // that could overwrite the old places.
    d.desk.setMinimized(w, true);
    QVERIFY(!recaptureLayout(scene, d.desk.platform(), d.engine));
}

// The result is the Scene's applications in their order, less those of the current Scene, the file
// managers and Tidewell.
void TestSceneSleep::appsToSleep_data() {
    QTest::addColumn<QStringList>("scene");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Finder, Mail, Notes less Notes")
        << QStringList{"com.apple.finder", "com.apple.mail", "com.apple.Notes"} << QStringList{"com.apple.Notes"}
        << QStringList{"com.apple.mail"};
    QTest::newRow("Linux file managers and Tidewell stay")
        << QStringList{"org.gnome.Nautilus", "thunar", "org.kde.dolphin", "tidewell", "xterm"} << QStringList{}
        << QStringList{"xterm"};
    QTest::newRow("file managers in any case")
        << QStringList{"io.elementary.files", "Thunar", "ORG.XFCE.THUNAR"} << QStringList{} << QStringList{};
    // "B" stays although the current Scene has "b": applications are matched by exact text,
    // whereas the file managers in the row above are recognised in any case.
    QTest::newRow("repeats kept, exact text")
        << QStringList{"a", "a", "B"} << QStringList{"b"} << QStringList{"a", "a", "B"};
    QTest::newRow("empty") << QStringList{} << QStringList{"a"} << QStringList{};
}

void TestSceneSleep::appsToSleep() {
    QFETCH(QStringList, scene);
    QFETCH(QStringList, current);
    QFETCH(QStringList, expected);
    // The qualifier is needed because this test method has the same name and would hide the
    // function.
    QCOMPARE(tw::appsToSleep(scene, current), expected);
}

// Even with nobody to ask, done is not called from within sleepScene but at the first check, one
// second later: 0 calls at 999 ms, 1 at 1000 ms.
void TestSceneSleep::nothingRunningIsDoneAfterOneSecond() {
    Desk d;
    SceneSleeper sleeper(d.desk.platform(), &d.engine);
    int done = 0;
    const QStringList refused = sleeper.sleepScene(sceneOf({"com.apple.mail"}), std::nullopt, [&] { ++done; });
    QVERIFY(refused.isEmpty());
    QVERIFY(d.desk.records().terminations.isEmpty());
    d.desk.clock().advance(999ms);
    QCOMPARE(done, 0);
    d.desk.clock().advance(1ms);
    QCOMPARE(done, 1);
    QCOMPARE(sleeper.waitsInFlight(), 0);
}

// Puts one application of each kind on the desk: file managers, one that quits slowly, one that
// accepts but stays, two whose quit request fails, one shared with the current Scene, and the
// program itself.
void TestSceneSleep::sleepingAsksQuitsAndReports() {
    Desk d;
    const Pid finder = d.app("com.apple.finder", "Finder");
    const Pid nautilus = d.app("org.gnome.Nautilus", "Files");
    const Pid mail = d.app("com.apple.mail", "Mail");
    d.desk.app(mail).quitDelay = 2500ms;
    const Pid notes = d.app("com.apple.Notes", "Notes", true);
    d.desk.app(notes).refusesQuit = true; // stays, asking the user something
    const Pid editor = d.app("org.example.editor", "Editor");
    d.desk.app(editor).quitFails = true;
    // Without a name, so the message has to fall back on the bundle id.
    const Pid stubborn = d.app("org.example.stubborn", "");
    d.desk.app(stubborn).quitFails = true;
    const Pid shared = d.app("org.example.shared", "Shared");
    const Pid own = d.app("org.example.tidewell-dev", "Tidewell");
    d.engine.start();
    // Lets the engine's start-up work run out, so that the times measured below start from a quiet
    // desk.
    d.desk.clock().runUntilIdle();

    SceneSleeper sleeper(d.desk.platform(), &d.engine);
    // The bundle id used here is not the one the file-manager row filters out, so the program has
    // to be recognised by its pid to be left running.
    sleeper.ownPid = own;
    const DeskScene scene =
        sceneOf({"com.apple.finder", "org.gnome.Nautilus", "com.apple.mail", "com.apple.Notes", "org.example.editor",
                 "org.example.stubborn", "org.example.shared", "org.example.tidewell-dev"});
    int done = 0;
    const QStringList refused = sleeper.sleepScene(scene, sceneOf({"org.example.shared"}), [&] { ++done; });
    // Lists those whose request failed outright. Notes took the request and merely stayed, so it
    // is not among them.
    QCOMPARE(refused, (QStringList{"Editor", "org.example.stubborn"}));
    QCOMPARE(didntQuitMessage(refused), QStringLiteral("Editor and org.example.stubborn didn't quit."));
    // The requests follow the order of the Scene's applications, with the four to be kept left
    // out.
    QCOMPARE(pidsOf(d.desk.records().terminations), (QList<Pid>{mail, notes, editor, stubborn}));
    for (Pid kept : {finder, nautilus, shared, own})
        QVERIFY(!pidsOf(d.desk.records().terminations).contains(kept));

    // After a second the hidden one still running comes forward, once; the others are left alone.
    d.desk.clock().advance(999ms);
    QVERIFY(d.desk.records().unhides.isEmpty());
    d.desk.clock().advance(1ms);
    QCOMPARE(pidsOf(d.desk.records().unhides), QList<Pid>{notes});
    QVERIFY(!d.desk.findApp(notes)->hidden);

    // Some never quit: done is never called, and the wait ends by itself.
    d.desk.clock().advance(10min);
    // Nothing is left waiting although Notes, Editor and the nameless one are still running.
    QCOMPARE(sleeper.waitsInFlight(), 0);
    QCOMPARE(done, 0);
    QCOMPARE(pidsOf(d.desk.records().unhides), QList<Pid>{notes});

    // Once everything asked has gone, done follows at the next check.
    Desk e;
    const Pid slow = e.app("com.apple.mail", "Mail");
    e.desk.app(slow).quitDelay = 2500ms;
    SceneSleeper quick(e.desk.platform(), &e.engine);
    quick.sleepScene(sceneOf({"com.apple.mail"}), std::nullopt, [&] { ++done; });
    // The checks come once a second. Mail quits at 2500 ms, so the check at 2 s still finds it and
    // the one at 3 s does not: no call at 2999 ms, one at 3000 ms.
    e.desk.clock().advance(2999ms);
    QCOMPARE(done, 0);
    e.desk.clock().advance(1ms);
    QCOMPARE(done, 1);
}

// Destroying the sleeper must end its wait: the simulated clock runs on afterwards, and a check
// that still fired would reach a sleeper that is gone.
void TestSceneSleep::theWaitEndsWhenTheSleeperGoes() {
    Desk d;
    const Pid notes = d.app("com.apple.Notes", "Notes");
    d.desk.app(notes).refusesQuit = true;
    int done = 0;
    {
        SceneSleeper sleeper(d.desk.platform(), &d.engine);
        sleeper.sleepScene(sceneOf({"com.apple.Notes"}), std::nullopt, [&] { ++done; });
        d.desk.clock().advance(3s);
        // Confirms that a wait is really pending when the scope ends; without one the rest would
        // prove nothing.
        QCOMPARE(sleeper.waitsInFlight(), 1);
    }
    d.desk.clock().advance(10min);
    QCOMPARE(done, 0);
}

// No GUI application is needed, as the desk and its clock are simulated.
QTEST_GUILESS_MAIN(TestSceneSleep)
#include "tst_scenesleep.moc"
