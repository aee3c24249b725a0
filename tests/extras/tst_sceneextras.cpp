// A Scene's extras on the simulated desk: every service call is recorded.
#include "extras/DeskExtras.h"
#include "extras/ExtrasTables.h"
#include "model/SceneLibrary.h"
#include "platform/Settings.h"
#include "platform/sim/ManualClock.h"
#include "platform/sim/SimExtras.h"
#include "platform/x11/DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace std::chrono_literals;

namespace {

// The extras with a simulated desk, a manual clock and a scratch folder.
struct Rig {
    // Members are built in this order, and later ones use earlier ones: the desk holds on to the
    // clock, and the extras take the addresses of the clock and settings through platform().
    // Moving the extras up would hand them objects that do not exist yet.
    sim::ManualClock clock;
    sim::SimExtras desk{clock};
    Settings settings;
    QTemporaryDir dir;
    Workspace *workspace = nullptr;
    DeskExtras extras{platform(), desk.services()};

    // The workspace is borrowed, so it has to outlive the Rig. The pointer is set before the
    // extras are built, which is when platform() reads it; with no argument the extras get a null
    // workspace.
    explicit Rig(Workspace *w = nullptr) : workspace(w) {}
    // Called while the Rig is still being built, to initialise the extras, so it may only touch
    // members declared above them.
    Platform platform() {
        Platform p;
        p.clock = &clock;
        p.settings = &settings;
        p.workspace = workspace;
        return p;
    }

    // Runs the task, moving the clock on while it waits.
    template <typename T> T run(QCoro::Task<T> task) {
        // The result lands here through a reference the wrapper coroutine holds. An empty optional
        // means the task is still waiting, which a plain T could not tell from an empty result.
        std::optional<T> out;
        // The lambda captures nothing and takes the task and the result slot as parameters.
        // Parameters live in the coroutine frame, while the closure itself is gone at the end of
        // this statement.
        auto w = [](QCoro::Task<T> t, std::optional<T> &o) -> QCoro::Task<> { o = co_await t; }(std::move(task), out);
        // A QCoro task starts at once, so one that never waits is finished before the loop and the
        // clock stays put. Otherwise the loop allows 1000 steps of 100 ms, that is 100 simulated
        // seconds.
        for (int i = 0; i < 1000 && !out; ++i)
            clock.advance(100ms);
        // A task still waiting after the last step gives an empty T rather than hanging the test.
        return out.value_or(T{});
    }
    // The same loop for tasks without a result; a flag takes the place of the optional.
    void run(QCoro::Task<> task) {
        bool done = false;
        auto w = [](QCoro::Task<> t, bool &d) -> QCoro::Task<> {
            co_await t;
            d = true;
        }(std::move(task), done);
        for (int i = 0; i < 1000 && !done; ++i)
            clock.advance(100ms);
    }
    // Writes into the scratch folder and returns the full path, so a test can put the result
    // straight into a Scene. To get a missing file, tests use dir.filePath() instead, which
    // creates nothing.
    QString file(const QString &name, const QByteArray &content = "text", bool executable = false) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        // The owner's execute bit is added to the present permissions, so the file stays readable
        // and writable.
        if (executable) f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }
    // Filters the desk's record and keeps its order. The prefix is plain text: "open" also matches
    // "openWith", while "open " with its space does not.
    QStringList callsStartingWith(const QString &prefix) const {
        QStringList out;
        for (const QString &c : desk.calls())
            if (c.startsWith(prefix)) out << c;
        return out;
    }
};

// The desk's matcher over a folder of desktop entries, as the X11 desk has
// it: Debian's xterm entries (their text as the package ships it), Debian's
// Firefox ESR entry and two entries of the shape snapd installs.
class EntriesWorkspace : public Workspace {
public:
    // The files are written after entries_ has been constructed on the still empty folder, so
    // lookups depend on the entries being read later than that. The file name without its suffix
    // is the id the tests expect, such as debian-xterm.
    EntriesWorkspace() {
        write("debian-xterm.desktop", "[Desktop Entry]\nName=XTerm\nComment=standard terminal emulator for the X "
                                      "window system\nExec=xterm\nTerminal=false\nType=Application\n"
                                      "Icon=mini.xterm\nCategories=System;TerminalEmulator;\nStartupWMClass=XTerm\n");
        write("debian-uxterm.desktop", "[Desktop Entry]\nName=UXTerm\nComment=xterm wrapper for Unicode "
                                       "environments\nExec=uxterm\nTerminal=false\nType=Application\n"
                                       "Icon=mini.xterm\nCategories=System;TerminalEmulator;\nStartupWMClass=UXTerm\n");
        write("firefox-esr.desktop", "[Desktop Entry]\nName=Firefox ESR\nExec=/usr/lib/firefox-esr/firefox-esr %u\n"
                                     "Type=Application\nIcon=firefox-esr\nCategories=Network;WebBrowser;\n");
        // In the two snap entries the command begins with env and a variable assignment, so the
        // program is only the third word: /snap/bin/firefox here. Taking the first word would make
        // both programs "env".
        write("firefox_firefox.desktop",
              "[Desktop Entry]\nName=Firefox Web Browser\nType=Application\nExec=env "
              "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop /snap/bin/firefox "
              "%u\n");
        write("chromium_chromium.desktop",
              "[Desktop Entry]\nName=Chromium Web Browser\nType=Application\nExec=env "
              "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/chromium_chromium.desktop "
              "/snap/bin/chromium %U\n");
    }
    // Lists the ids as the entries report them, so a test can declare exactly these installed on
    // the simulated desk.
    QStringList ids() {
        QStringList out;
        for (const x11::DesktopEntry &e : entries_.all())
            out << e.id;
        return out;
    }

    // Answers with the id of the entry that matched, which can differ from the id asked for.
    // Callers must go on with the returned id.
    std::optional<QString> installedAppId(const QString &id) override {
        if (const auto entry = entries_.forAppId(id)) return entry->id;
        return std::nullopt;
    }
    // Running programs are set on the simulated desk through its running set, so this workspace
    // reports none, and the actions below refuse.
    QList<RunningApp> runningApplications() override { return {}; }
    std::optional<RunningApp> application(Pid) override { return std::nullopt; }
    std::optional<Pid> frontmostApplication() override { return std::nullopt; }
    bool activate(Pid) override { return false; }
    bool hide(Pid) override { return false; }
    bool unhide(Pid) override { return false; }
    bool terminate(Pid) override { return false; }
    bool launch(const QString &, const QStringList &) override { return false; }
    bool openUrl(const QUrl &) override { return false; }
    // Unlike installedAppId, this looks the entry up by its id with byId; no such entry gives an
    // empty path.
    QString applicationPath(const QString &id) override {
        const auto entry = entries_.byId(id);
        return entry ? entry->path : QString();
    }
    QIcon applicationIcon(const QString &) override { return {}; }
    bool fileExists(const QString &) override { return false; }

private:
    // QVERIFY and QCOMPARE return from the enclosing function when they fail, which is why this is
    // a void helper. A failure leaves only this function: the constructor goes on to the next
    // entry.
    void write(const QString &name, const QByteArray &text) {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(text), text.size());
    }

    // Declared before entries_, which is initialised with this folder's path.
    QTemporaryDir dir_;
    x11::DesktopEntries entries_{{dir_.path()}};
};

// Every other field keeps its default, so a test sets just what it is about. The fresh id keeps
// two Scenes apart even if they share a name.
DeskScene scene(const QString &name) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    return s;
}

} // namespace

// Every test builds its own Rig, so remembered links, devices and recorded calls never pass from
// one test to the next. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class TestSceneExtras : public QObject {
    Q_OBJECT

private slots:
    void notesComeInTheirOrder();
    void tabsOnlyForLaunchedBrowsersAndOnlyMissingOnes();
    void executablesAreShownNotOpened();
    void largeFilesAreHandedOver();
    void linksOpenOncePerRun();
    void wallpapers();
    void extrasApps();
    void devProject();
    void companionAddresses_data();
    void companionAddresses();
    void terminalGetsTheFolderOnce();
    void shortcuts_data();
    void shortcuts();
    void playlistNameIsAnArgument();
    void soundDevicesComeBack();
    void appearanceRemembered();
    void leavingRestoreFinishesBeforeTheNextSwitchReads();
    void captureKeepsTabsOfBrowsersThatCouldNotBeRead();
    void browsersAsTheDeskNamesThem_data();
    void browsersAsTheDeskNamesThem();
    void terminalAsTheDeskInstallsIt_data();
    void terminalAsTheDeskInstallsIt();
};

// One failure of each kind, to fix the order of the notes: tabs, links, project, files, wallpaper.
// Missing files are counted in a single note, so gone1.txt and gone2.txt give "2 files are
// missing".
void TestSceneExtras::notesComeInTheirOrder() {
    Rig rig;
    rig.desk.installed = {"firefox"};
    rig.desk.failingBrowsers = {"firefox"};
    rig.desk.failingUrls = {"https://fails.example"};
    rig.desk.pictureDisplays = {"D1", "D2"};
    DeskScene s = scene("Work");
    s.tabs = QMap<QString, QStringList>{{"firefox", {"https://a.example"}}};
    s.files = QStringList{rig.file("a.txt"), rig.dir.filePath("gone1.txt"), rig.dir.filePath("gone2.txt")};
    s.links = QStringList{"https://fails.example"};
    // The fields in order are the folder, editor, terminal, port, whether to start the server, and
    // the profile. Empty braces leave a field unset.
    s.project = DevProject{rig.dir.filePath("no-project"), {}, {}, {}, {}, {}};
    s.wallpaper = rig.dir.filePath("no-picture.png");
    // The second argument holds the apps launched for this switch. Without firefox in it, its tabs
    // would not be tried and the first note would be absent.
    const QStringList notes = rig.run(rig.extras.openSceneExtras(s, {"firefox"}));
    QCOMPARE(notes,
             (QStringList{"firefox tabs didn't open", "https://fails.example didn't open",
                          "the project folder is missing", "2 files are missing", "the wallpaper couldn't be set"}));
    // The first file opened; the wallpaper tried once, not once per display.
    QCOMPARE(rig.callsStartingWith("open file://"),
             QStringList{"open " + QUrl::fromLocalFile(s.files->at(0)).toString()});
    QCOMPARE(rig.callsStartingWith("picture").size(), 1);
    QCOMPARE(missingFilesNote(1), QStringLiteral("1 file is missing"));
}

// Saved tabs are opened for a browser only if it was launched for this switch, and only those
// pages it does not already show.
void TestSceneExtras::tabsOnlyForLaunchedBrowsersAndOnlyMissingOnes() {
    Rig rig;
    rig.desk.installed = {"firefox", "google-chrome"};
    rig.desk.running = {"firefox"};
    rig.desk.readableTabs = {{"firefox", {"https://b.example", "about:blank"}}};
    DeskScene s = scene("Web");
    s.tabs = QMap<QString, QStringList>{
        {"firefox", {"https://a.example", "https://b.example", "HTTPS://caps.example", "file:///etc/passwd"}},
        {"google-chrome", {"https://c.example"}},
        {"editor", {"https://d.example"}}};
    QVERIFY(rig.run(rig.extras.openSceneExtras(s, {})).isEmpty());
    QVERIFY(rig.callsStartingWith("tabs").isEmpty());

    // Of Firefox's four saved addresses, b.example is already open, and the one with a capital
    // scheme and the file address are left out, so a.example remains. Chrome was not launched, and
    // the editor gets no tab call although it was launched.
    QVERIFY(rig.run(rig.extras.openSceneExtras(s, {"firefox", "editor"})).isEmpty());
    QCOMPARE(rig.callsStartingWith("tabs"), (QStringList{"tabs read firefox", "tabs open firefox https://a.example"}));

    // Every saved page already open: nothing runs.
    rig.desk.clearCalls();
    rig.desk.readableTabs["firefox"] << "https://a.example";
    QVERIFY(rig.run(rig.extras.openSceneExtras(s, {"firefox"})).isEmpty());
    // The read still takes place, because it is what shows that no page is missing.
    QCOMPARE(rig.callsStartingWith("tabs"), QStringList{"tabs read firefox"});
}

// Anything that could run code is revealed in the file manager instead of opened, and the calls
// follow the order of the Scene's files.
void TestSceneExtras::executablesAreShownNotOpened() {
    Rig rig;
    DeskScene s = scene("Files");
    // run.sh has no execute bit and is revealed all the same, so the bit alone does not decide. A
    // folder opens normally. The tool's content is split into two literals because a hex escape
    // swallows following hex digits, and E is one.
    s.files = QStringList{rig.file("notes.txt"), rig.file("run.sh", "#!/bin/sh\nrm -rf ~\n"),
                          rig.file("tool",
                                   "\x7f"
                                   "ELF",
                                   true),
                          rig.file("app.desktop", "[Desktop Entry]\nExec=x\n"), rig.dir.path()};
    QVERIFY(rig.run(rig.extras.openSceneExtras(s, {})).isEmpty());
    QCOMPARE(rig.desk.calls(),
             (QStringList{"open " + QUrl::fromLocalFile(s.files->at(0)).toString(), "reveal " + s.files->at(1),
                          "reveal " + s.files->at(2), "reveal " + s.files->at(3),
                          "open " + QUrl::fromLocalFile(rig.dir.path()).toString()}));

    // With no file manager to show them, the switch says so.
    rig.desk.fileManager = false;
    // Only run.sh earns a note, by its file name and not its full path; notes.txt opens without a
    // file manager.
    s.files = QStringList{s.files->at(0), s.files->at(1)};
    QCOMPARE(rig.run(rig.extras.openSceneExtras(s, {})),
             QStringList{"run.sh could run code, so it isn't opened, and no file manager showed it"});
}

// A film or a disk image opens whatever its size: only its start is read.
void TestSceneExtras::largeFilesAreHandedOver() {
    Rig rig;
    DeskScene s = scene("Big");
    s.files = QStringList{rig.file("film.mkv", "\x1a\x45\xdf\xa3"), rig.file("installer",
                                                                             "\x7f"
                                                                             "ELF",
                                                                             true)};
    for (const QString &path : *s.files) {
        QFile f(path);
        // Growing a file keeps its first bytes and its permissions and fills the rest with zeros,
        // so both files look the same at their start as before. 600 shifted by 20 bits is
        // 629,145,600 bytes, or 600 MiB.
        QVERIFY(f.resize(qint64(600) << 20)); // sparse: no room taken
    }
    QVERIFY(rig.run(rig.extras.openSceneExtras(s, {})).isEmpty());
    QCOMPARE(rig.desk.calls(),
             (QStringList{"open " + QUrl::fromLocalFile(s.files->at(0)).toString(), "reveal " + s.files->at(1)}));
}

// Opened links are remembered by the extras across Scenes, not per Scene.
void TestSceneExtras::linksOpenOncePerRun() {
    Rig rig;
    DeskScene a = scene("A");
    // Three of the six open: the ftp address and the bare word are passed over, and the repeated
    // x.example opens once.
    a.links = QStringList{"https://x.example", "mailto:me@example.org", "applenotes:note/1", "ftp://old.example",
                          "bare-word",         "https://x.example"};
    DeskScene b = scene("B");
    // The first address was opened for A and is skipped. The second differs by its final slash,
    // which is enough to count as another link.
    b.links = QStringList{"https://x.example", "https://x.example/"};
    rig.run(rig.extras.openSceneExtras(a, {}));
    rig.run(rig.extras.openSceneExtras(a, {}));
    rig.run(rig.extras.openSceneExtras(b, {}));
    QCOMPARE(rig.desk.calls(), (QStringList{"open https://x.example", "open mailto:me@example.org",
                                            "open applenotes:note/1", "open https://x.example/"}));
}

// Only displays that report a picture are remembered, together with their options. D1 reports
// none, so putting the remembered set back touches D2 alone.
void TestSceneExtras::wallpapers() {
    Rig rig;
    const QString picture = rig.file("p.png");
    rig.desk.pictureDisplays = {"D1", "D2"};
    rig.desk.pictures = {{"D2", {picture, {{"fill", true}}}}};
    const Wallpapers current = rig.extras.currentWallpapers();
    QCOMPARE(current, (Wallpapers{{"D2", {picture, {{"fill", true}}}}}));
    QVERIFY(rig.extras.setWallpapers(current));
    QCOMPARE(rig.desk.calls(), QStringList{"picture D2 " + picture});
    // An empty set counts as success and makes no call.
    QVERIFY(rig.extras.setWallpapers({}));
    rig.desk.failingPictures = {"D1"};
    // One failing display makes the whole result false but does not stop the others. The total of
    // three below is one call from the restore above plus two from here.
    QVERIFY(!rig.extras.setWallpapers({{"D1", {picture, {}}}, {"D2", {picture, {}}}}));
    QCOMPARE(rig.callsStartingWith("picture").size(), 3); // D2 still set after D1 failed
}

// Works out which apps the extras may involve, without a launch. The PDF was never created, so its
// extension is enough to find the handler.
void TestSceneExtras::extrasApps() {
    Rig rig;
    rig.desk.handlers = {{"pdf", "org.gnome.Evince"}, {"http", "firefox"}, {"mailto", "thunderbird"}};
    rig.desk.installed = {"code"};
    DeskScene s = scene("Apps");
    s.files = QStringList{rig.dir.filePath("paper.pdf")};
    s.links = QStringList{"mailto:me@example.org"};
    // A browser with saved tabs counts even if its list is empty and it is not installed.
    s.tabs = QMap<QString, QStringList>{{"not-installed-browser", {}}};
    // The editor appears in the result twice, by its stored id and by the installed id it maps to,
    // "code". The terminal has no installed match and stays under its stored id. The port means a
    // local http page, which fits the http handler being in the result although no link is a web
    // address.
    s.project = DevProject{rig.dir.path(), "com.microsoft.VSCode", "com.apple.Terminal", 3000, {}, {}};
    QCOMPARE(rig.extras.extrasApps(s),
             (QSet<QString>{"org.gnome.Evince", "thunderbird", "firefox", "not-installed-browser",
                            "com.microsoft.VSCode", "code", "com.apple.Terminal"}));
}

// The project's steps run in the order editor, terminal, local page, server. A step that fails
// adds its note and the later ones still run.
void TestSceneExtras::devProject() {
    Rig rig;
    rig.desk.installed = {"code"};
    // A failing address is still recorded as a call, so this one shows up both in the calls and as
    // a note.
    rig.desk.failingUrls = {"runnelo://start-stack?folder=" + rig.dir.path()};
    // This terminal id has no friendlier name to show, so the note uses the id itself, whereas the
    // editor's id is reported as "VS Code" further down.
    DevProject p{rig.dir.path(), "com.microsoft.VSCode", "some.other.Terminal", 3000, true, {}};
    QCOMPARE(rig.run(rig.extras.openDevProject(p)),
             (QStringList{"some.other.Terminal isn't installed",
                          "Runnelo isn't installed, so the dev server didn't start"}));
    QCOMPARE(rig.desk.calls(), (QStringList{"openWith code " + rig.dir.path(), "open http://localhost:3000",
                                            "open runnelo://start-stack?folder=" + rig.dir.path()}));
    // The local page opens once per run; ports out of range open nothing.
    rig.desk.clearCalls();
    p.startServer = false;
    p.terminal.reset();
    rig.run(rig.extras.openDevProject(p));
    // Both values lie outside the valid ports 1 to 65535. They are passed over silently, without a
    // note.
    for (qint64 port : {0, 70000}) {
        p.port = port;
        QVERIFY(rig.run(rig.extras.openDevProject(p)).isEmpty());
    }
    // The trailing space matters: the editor is opened again on each of these runs, and its
    // "openWith" calls must not be counted.
    QCOMPARE(rig.callsStartingWith("open "), QStringList());
    p.editor = "com.microsoft.VSCode";
    // With the terminal unset, the server off and the port still 70000, the editor is the only
    // step left that can fail.
    rig.desk.installed.clear();
    QCOMPARE(rig.run(rig.extras.openDevProject(p)), QStringList{"VS Code isn't installed"});
    QCOMPARE(devToolName("dev.warp.Warp-Stable"), QStringLiteral("Warp"));
}

void TestSceneExtras::companionAddresses_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("runnelo");
    QTest::addColumn<QString>("envarro");
    QTest::newRow("plain") << QString("/home/me/app") << QString("dev")
                           << QString("runnelo://start-stack?folder=/home/me/app")
                           << QString("envarro://switch?folder=/home/me/app&profile=dev");
    // Characters that would end or split a query value are escaped: & becomes %26, = becomes %3D,
    // ; becomes %3B and + becomes %2B. Otherwise "prod&admin=1" would add a second parameter.
    // Slashes stay as they are.
    QTest::newRow("delimiters inside") << QString("/w/a&b=c;d+e") << QString("prod&admin=1")
                                       << QString("runnelo://start-stack?folder=/w/a%26b%3Dc%3Bd%2Be")
                                       << QString(
                                              "envarro://switch?folder=/w/a%26b%3Dc%3Bd%2Be&profile=prod%26admin%3D1");
    // A space becomes %20, and é becomes its two UTF-8 bytes, %C3%A9. An empty profile still
    // yields the "profile=" key.
    QTest::newRow("spaces and accents") << QString("/w/my app/é") << QString("")
                                        << QString("runnelo://start-stack?folder=/w/my%20app/%C3%A9")
                                        << QString("envarro://switch?folder=/w/my%20app/%C3%A9&profile=");
}

void TestSceneExtras::companionAddresses() {
    QFETCH(QString, folder);
    QFETCH(QString, profile);
    QFETCH(QString, runnelo);
    QFETCH(QString, envarro);
    // FullyEncoded is needed because the default form of toString decodes spaces and accented
    // letters, which would hide what is actually sent.
    QCOMPARE(runneloURL(folder)->toString(QUrl::FullyEncoded), runnelo);
    QCOMPARE(envarroURL(folder, profile)->toString(QUrl::FullyEncoded), envarro);
    // And so they reach the desk.
    Rig rig;
    // The row's folder is only text and need not exist on this machine, and a missing folder is
    // reported rather than opened. A real folder therefore stands with the row's profile.
    QVERIFY(QDir().mkpath(rig.dir.filePath("p")));
    DevProject p{rig.dir.filePath("p"), {}, {}, {}, true, profile};
    rig.run(rig.extras.openDevProject(p));
    // The server address comes before the profile's. A profile that is set but empty, as in the
    // last row, still opens its address, while the unset one in devProject opens none.
    QCOMPARE(rig.desk.calls(), (QStringList{"open " + runneloURL(p.path)->toString(QUrl::FullyEncoded),
                                            "open " + envarroURL(p.path, profile)->toString(QUrl::FullyEncoded)}));
    QVERIFY(rig.desk.calls().at(1).endsWith("profile=" + queryValue(profile)));
}

// A terminal gets a folder once for as long as it keeps running. The five runs give three starts:
// the first for p, the first for q, and p again after the terminal has quit.
void TestSceneExtras::terminalGetsTheFolderOnce() {
    Rig rig;
    rig.desk.installed = {"org.gnome.Terminal"};
    const QString other = rig.dir.filePath("other");
    QVERIFY(QDir().mkpath(other));
    DevProject p{rig.dir.path(), {}, "com.apple.Terminal", {}, {}, {}};
    DevProject q{other, {}, "com.apple.Terminal", {}, {}, {}};
    rig.run(rig.extras.openDevProject(p));
    rig.desk.running = {"org.gnome.Terminal"};
    rig.run(rig.extras.openDevProject(p));
    rig.run(rig.extras.openDevProject(q));
    rig.run(rig.extras.openDevProject(q));
    rig.desk.running.clear();
    rig.run(rig.extras.openDevProject(p));
    QCOMPARE(rig.desk.calls(),
             (QStringList{"startIn org.gnome.Terminal " + rig.dir.path(), "startIn org.gnome.Terminal " + other,
                          "startIn org.gnome.Terminal " + rig.dir.path()}));
    // Three starts leave two stored entries, one for each folder, so a repeated start adds no
    // duplicate.
    QCOMPARE(rig.settings.textList("openedTerminals")->size(), 2);
}

void TestSceneExtras::shortcuts_data() {
    // An unset list means the desk has no Shortcuts app at all, which is reported differently from
    // a list that lacks the name.
    QTest::addColumn<std::optional<QStringList>>("listed");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("calls");
    const QStringList list{"shortcuts list"};
    // The listed "Focus On" matches the stored "focus on", and the run uses the stored spelling.
    QTest::newRow("found ignoring case, run by the stored name")
        << std::optional<QStringList>(QStringList{"Morning", "Focus On"}) << false << QStringList()
        << (list + QStringList{"shortcuts run focus on"});
    // Only case is ignored. Spaces are not trimmed, so the name is not found and no run follows
    // the listing.
    QTest::newRow("spaces around the listed name") << std::optional<QStringList>(QStringList{" Focus On "}) << false
                                                   << QStringList{"The Shortcut \"focus on\" wasn't found."} << list;
    QTest::newRow("stops with an error later") << std::optional<QStringList>(QStringList{"focus on"}) << true
                                               << QStringList{"The Shortcut \"focus on\" stopped with an error."}
                                               << (list + QStringList{"shortcuts run focus on"});
    QTest::newRow("no Shortcuts app on this desk")
        << std::optional<QStringList>() << false
        << QStringList{"The Shortcut \"focus on\" didn't run: no Shortcuts app."} << list;
}

void TestSceneExtras::shortcuts() {
    QFETCH(std::optional<QStringList>, listed);
    QFETCH(bool, fails);
    QFETCH(QStringList, reports);
    QFETCH(QStringList, calls);
    Rig rig;
    rig.desk.shortcutNames = listed;
    if (fails) rig.desk.failingShortcuts = {"focus on"};
    rig.desk.runTime = 30s; // the Shortcut runs on after the call returns
    // The report callback writes here after runShortcut has returned, so this list must live until
    // the clock has moved past the end of the Shortcut.
    QStringList got;
    bool returned = false;
    auto body = [&]() -> QCoro::Task<> {
        co_await rig.extras.runShortcut("focus on", [&](const QString &t) { got << t; });
        returned = true;
    };
    auto t = body();
    // The clock has not moved since the call, so this shows that runShortcut does not wait for the
    // 30 seconds the Shortcut takes.
    QVERIFY(returned);
    // An error is known only when the Shortcut ends, so nothing may have been reported yet.
    if (fails) QVERIFY(got.isEmpty());
    // One second more than the run time, so the end of the Shortcut and its report fall within
    // this step.
    rig.clock.advance(31s);
    QCOMPARE(got, reports);
    QCOMPARE(rig.desk.calls(), calls);
}

// The name reaches the desk whole and unaltered, quotes and semicolon included. A name the desk
// lacks is reported through the callback.
void TestSceneExtras::playlistNameIsAnArgument() {
    Rig rig;
    rig.desk.playlists = {"Say \"hi\"; rm -rf"};
    QStringList got;
    rig.run(rig.extras.playPlaylist("Say \"hi\"; rm -rf", [&](const QString &t) { got << t; }));
    rig.run(rig.extras.playPlaylist("Other", [&](const QString &t) { got << t; }));
    QCOMPARE(rig.desk.calls(), (QStringList{"playlist Say \"hi\"; rm -rf", "playlist Other"}));
    QCOMPARE(got, QStringList{"The media player couldn't play the playlist \"Other\"."});
}

// The output remembered is the one from before the first Scene that changed it. Going from X to Y
// must not replace W as the device to return to, so C, which names none, brings back W.
void TestSceneExtras::soundDevicesComeBack() {
    Rig rig;
    rig.desk.outputs = {{"W", "Speakers"}, {"X", "Desk"}, {"Y", "Headset"}};
    rig.desk.inputs = {{"M", "Mic"}};
    rig.desk.defaultOutput = "W";
    DeskScene a = scene("A"), b = scene("B"), c = scene("C");
    a.outputDevice = "X";
    b.outputDevice = "Y";
    QVERIFY(rig.run(rig.extras.applySceneSoundAndLook(a)).isEmpty());
    QCOMPARE(rig.desk.defaultOutput, std::optional<QString>("X"));
    QVERIFY(rig.run(rig.extras.applySceneSoundAndLook(b)).isEmpty());
    QCOMPARE(rig.desk.defaultOutput, std::optional<QString>("Y"));
    QVERIFY(rig.run(rig.extras.applySceneSoundAndLook(c)).isEmpty());
    QCOMPARE(rig.desk.defaultOutput, std::optional<QString>("W"));
    // Forgotten: another Scene without a device changes nothing.
    rig.desk.clearCalls();
    // Filtering on "sound set" leaves reads out of the check; only a change of device would fail
    // it.
    rig.run(rig.extras.applySceneSoundAndLook(c));
    QVERIFY(rig.callsStartingWith("sound set").isEmpty());

    // An unplugged output still lets the microphone and the appearance through.
    DeskScene d = scene("D");
    // This id is in no list of outputs, so that step fails while the microphone and dark mode go
    // ahead.
    d.outputDevice = "unplugged";
    d.inputDevice = "M";
    d.appearance = DeskScene::Appearance::dark;
    QCOMPARE(rig.run(rig.extras.applySceneSoundAndLook(d)), QStringList{"the sound output isn't connected"});
    QCOMPARE(rig.desk.defaultInput, std::optional<QString>("M"));
    QVERIFY(rig.desk.dark);
    // Now all three steps fail, which fixes the order of their notes: output, microphone,
    // appearance.
    rig.desk.refusedDevices = {"M"};
    rig.desk.colorSchemeWritable = false;
    d.appearance = DeskScene::Appearance::light;
    QCOMPARE(rig.run(rig.extras.applySceneSoundAndLook(d)),
             (QStringList{"the sound output isn't connected", "the microphone couldn't be changed",
                          "dark mode didn't change"}));
    // No Scene brings back the device from before the first Scene.
    rig.desk.colorSchemeWritable = true;
    // The desk is still dark from D's first run, as the change to light was refused. The refusal
    // did not lose the remembered light appearance, so it returns here.
    rig.run(rig.extras.applySceneSoundAndLook(std::nullopt));
    QCOMPARE(rig.desk.defaultOutput, std::optional<QString>("W"));
    QVERIFY(!rig.desk.dark);
}

// A reads light and sets dark, and B reads dark and sets light. C wants neither, so the original
// light is due back; the read finds it already there and nothing is set. The second C has nothing
// remembered and does not even read.
void TestSceneExtras::appearanceRemembered() {
    Rig rig;
    DeskScene a = scene("A"), b = scene("B"), c = scene("C");
    a.appearance = DeskScene::Appearance::dark;
    b.appearance = DeskScene::Appearance::light;
    rig.run(rig.extras.applySceneSoundAndLook(a));
    rig.run(rig.extras.applySceneSoundAndLook(b));
    rig.run(rig.extras.applySceneSoundAndLook(c));
    rig.run(rig.extras.applySceneSoundAndLook(c));
    QCOMPARE(rig.callsStartingWith("scheme"),
             (QStringList{"scheme read light", "scheme set dark", "scheme now dark", "scheme read dark",
                          "scheme set light", "scheme now light", "scheme read light"}));
}

void TestSceneExtras::leavingRestoreFinishesBeforeTheNextSwitchReads() {
    Rig rig;
    DeskScene a = scene("A"), b = scene("B");
    a.appearance = DeskScene::Appearance::dark;
    // Both Scenes want dark on purpose. Had B read before the restore was done, it would have
    // found dark and had nothing to change, and the restore would then have left B on a light
    // desk.
    b.appearance = DeskScene::Appearance::dark;
    rig.run(rig.extras.applySceneSoundAndLook(a));
    QVERIFY(rig.desk.dark);
    rig.desk.clearCalls();
    // The delay keeps the restore unfinished when B's switch begins, which is the overlap under
    // test.
    rig.desk.colorSchemeDelay = 2s;
    // Leaving: not waited for.
    auto leaving = rig.extras.applySceneSoundAndLook(std::nullopt);
    std::optional<QStringList> next;
    // The lambda outlives its coroutine, whose frame refers to its captures.
    auto body = [&]() -> QCoro::Task<> { next = co_await rig.extras.applySceneSoundAndLook(b); };
    auto sw = body();
    rig.clock.advance(10s);
    // An unset value would mean the switch never finished; an empty list means it finished without
    // notes.
    QVERIFY(next && next->isEmpty());
    // B read the light desk the restore left, remembered it and went dark again.
    QCOMPARE(rig.desk.calls(), (QStringList{"scheme read dark", "scheme set light", "scheme now light",
                                            "scheme read light", "scheme set dark", "scheme now dark"}));
    QVERIFY(rig.desk.dark);
    // Proves that B remembered light. Had it remembered the dark desk it first met, leaving would
    // keep it dark.
    rig.run(rig.extras.applySceneSoundAndLook(std::nullopt));
    QVERIFY(!rig.desk.dark);
}

// Each browser takes a different path. Firefox is read and its saved tabs replaced; Chrome runs
// but cannot be read, so it is reported and keeps its saved tabs; Chromium is not running and
// loses them; "code" is no browser and is ignored.
void TestSceneExtras::captureKeepsTabsOfBrowsersThatCouldNotBeRead() {
    Rig rig;
    SceneLibrary library(rig.dir.path());
    DeskScene s = scene("Web");
    s.tabs = QMap<QString, QStringList>{{"firefox", {"https://old.example"}},
                                        {"google-chrome", {"https://saved.example"}},
                                        {"chromium", {"https://gone.example"}}};
    QVERIFY(library.add(s));
    rig.desk.running = {"firefox", "google-chrome", "code"};
    rig.desk.readableTabs = {{"firefox", {"https://new.example", "about:blank"}}};
    const QStringList failed =
        rig.run(rig.extras.captureTabs(s.id, {"firefox", "google-chrome", "chromium", "code"}, &library));
    QCOMPARE(failed, QStringList{"google-chrome"});
    // What cannot be reopened is told apart; a blank tab is no loss.
    rig.desk.readableTabs["firefox"] << "about:config"
                                     << "file:///home/me/a.pdf"
                                     << "moz-extension://x/p.html";
    // Pages that cannot be reopened come back as lost, so they can be named instead of vanishing.
    // about:blank is read as well but not listed.
    QCOMPARE(rig.run(rig.extras.readTabs({"firefox"})).lost,
             (QMap<QString, QStringList>{
                 {"firefox", {"about:config", "file:///home/me/a.pdf", "moz-extension://x/p.html"}}}));
    QCOMPARE(*library.scenes().first().tabs,
             (QMap<QString, QStringList>{{"firefox", {"https://new.example"}},
                                         {"google-chrome", {"https://saved.example"}}}));
    // No browser running clears the saved tabs; a deleted Scene stores nothing.
    rig.desk.running.clear();
    QVERIFY(rig.run(rig.extras.captureTabs(s.id, {"firefox"}, &library)).isEmpty());
    // The tabs become unset, not an empty map.
    QCOMPARE(library.scenes().first().tabs, std::nullopt);
    rig.desk.running = {"google-chrome"};
    // Unreadable browsers are reported even though the id matches no Scene.
    QCOMPARE(rig.run(rig.extras.captureTabs(QUuid::createUuid(), {"google-chrome"}, &library)),
             QStringList{"google-chrome"});
}

// Sets up a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestSceneExtras)
// A running browser's tabs are read whatever form of its id the desk gives it.
void TestSceneExtras::browsersAsTheDeskNamesThem_data() {
    QTest::addColumn<QString>("appId");
    QTest::addColumn<bool>("browser");
    QTest::newRow("Debian's ESR entry") << "firefox-esr" << true;
    // This differs from the entry's id only in its capital F, and the entry has no StartupWMClass
    // line to match it by.
    QTest::newRow("ESR known by its window class") << "Firefox-esr" << true;
    QTest::newRow("Firefox as a snap") << "firefox_firefox" << true;
    QTest::newRow("Chromium as a snap") << "chromium_chromium" << true;
    QTest::newRow("a terminal") << "debian-xterm" << false;
    // No entry in the folder matches this id, so nothing marks it as a browser.
    QTest::newRow("a program the desk knows only by its class") << "Xpdf" << false;
}

void TestSceneExtras::browsersAsTheDeskNamesThem() {
    QFETCH(QString, appId);
    QFETCH(bool, browser);
    // Declared before the Rig so that it is destroyed after it; the Rig keeps only a pointer.
    EntriesWorkspace desk;
    Rig rig(&desk);
    rig.desk.installed = {appId};
    rig.desk.running = {appId};
    // Tabs are offered for the programs that are not browsers too. Their empty result then shows
    // that they were passed over, not that there was nothing to read.
    rig.desk.readableTabs.insert(appId, {"https://example.org/"});
    const TabReading reading = rig.run(rig.extras.readTabs({appId}));
    // Results are keyed by the id as the desk gave it, not by a normalised one; value() gives an
    // empty list for an id that is absent.
    QCOMPARE(reading.tabs.value(appId), browser ? QStringList{"https://example.org/"} : QStringList());
}

// A Scene's terminal, stored by its macOS id or the table's Linux id, opens
// Debian's xterm entry.
void TestSceneExtras::terminalAsTheDeskInstallsIt_data() {
    QTest::addColumn<QString>("terminal");
    // An empty value means no terminal is started.
    QTest::addColumn<QString>("started");
    QTest::newRow("the macOS id") << "com.apple.Terminal"
                                  << "debian-xterm";
    QTest::newRow("the table's Linux id") << "xterm"
                                          << "debian-xterm";
    QTest::newRow("the entry's own id") << "debian-uxterm"
                                        << "debian-uxterm";
    // A known terminal that is not installed is not replaced by another, although two xterm
    // entries are present.
    QTest::newRow("none installed") << "dev.warp.Warp-Stable"
                                    << "";
}

void TestSceneExtras::terminalAsTheDeskInstallsIt() {
    QFETCH(QString, terminal);
    QFETCH(QString, started);
    EntriesWorkspace desk;
    Rig rig(&desk);
    const QStringList installed = desk.ids();
    // The simulated desk and the workspace must agree on what is installed, so the set is filled
    // from the entries' own ids.
    rig.desk.installed = QSet<QString>(installed.begin(), installed.end());
    // Only the folder and the terminal are set, so the calls and notes below can come from the
    // terminal step alone.
    DevProject p{rig.dir.path(), {}, terminal, {}, {}, {}};
    const QStringList notes = rig.run(rig.extras.openDevProject(p));
    if (started.isEmpty()) {
        QCOMPARE(notes, QStringList{"Warp isn't installed"});
        QVERIFY(rig.desk.calls().isEmpty());
    } else {
        QCOMPARE(notes, QStringList());
        // The desk is given the id of the installed entry, not the one stored in the project:
        // "xterm" starts debian-xterm.
        QCOMPARE(rig.desk.calls(), QStringList{"startIn " + started + " " + rig.dir.path()});
    }
}

#include "tst_sceneextras.moc"
