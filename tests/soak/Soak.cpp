/*
 * Plays a long random list of user actions and faults against the whole application on a simulated
 * desk, and checks after each event that a few invariants still hold. generate() makes the list
 * from a seed, run() plays it on a fresh Soak up to the first failure, and shrink() cuts a failing
 * list down with the help of a test its caller supplies. Time is the desk's virtual clock, which
 * moves only when the soak advances it. A failure is a single text whose part before the colon
 * names the broken invariant, and describe() and parse() turn lists into text and back.
 */
#include "Soak.h"

#include "app/EntryPoints.h"
#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "entry/RunningCopy.h"
#include "entry/SceneImport.h"
#include "input/Controls.h"
#include "memory/DisplayMemory.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

using namespace std::chrono_literals;

namespace tw::soak {

namespace {

// How often each kind comes, per thousand: windows and keys most, damage least.
struct Weight {
    // Shares are relative. generate() divides by the sum of all weights, 943 here, so hotKey's 170
    // makes about 18 events in a hundred. Changing one weight or the order of the table changes
    // the events every seed gives.
    Kind kind;
    int weight;
};
constexpr std::array weights{
    Weight{Kind::openWindow, 80},    Weight{Kind::closeWindow, 55}, Weight{Kind::moveWindow, 80},
    Weight{Kind::minimise, 35},      Weight{Kind::focus, 80},       Weight{Kind::refuseFrames, 15},
    Weight{Kind::launchApp, 30},     Weight{Kind::hangApp, 12},     Weight{Kind::crashApp, 8},
    Weight{Kind::quitApp, 15},       Weight{Kind::plugDisplay, 10}, Weight{Kind::unplugDisplay, 10},
    Weight{Kind::rearrange, 10},     Weight{Kind::sleepWake, 10},   Weight{Kind::hotKey, 170},
    Weight{Kind::url, 70},           Weight{Kind::undo, 30},        Weight{Kind::leave, 15},
    Weight{Kind::tidy, 15},          Weight{Kind::toggleStrip, 15}, Weight{Kind::toggleAutoTile, 20},
    Weight{Kind::createScene, 35},   Weight{Kind::editScene, 35},   Weight{Kind::archiveScene, 12},
    Weight{Kind::importScene, 12},   Weight{Kind::deleteScene, 12}, Weight{Kind::damageScenes, 6},
    Weight{Kind::damageSettings, 4}, Weight{Kind::diskFull, 6},     Weight{Kind::relaunch, 6},
    Weight{Kind::idle, 30},
};

// Kept in the order of the Kind enum: describe() uses the enum value as an index here, and parse()
// turns the position of a name back into a Kind.
const std::array<const char *, 31> kindNames{
    "openWindow",  "closeWindow", "moveWindow",   "minimise",    "focus",         "refuseFrames", "launchApp",
    "hangApp",     "crashApp",    "quitApp",      "plugDisplay", "unplugDisplay", "rearrange",    "sleepWake",
    "hotKey",      "url",         "undo",         "leave",       "tidy",          "toggleStrip",  "toggleAutoTile",
    "createScene", "editScene",   "archiveScene", "importScene", "deleteScene",   "damageScenes", "damageSettings",
    "diskFull",    "relaunch",    "idle",
};

// The position in this list carries meaning. It pairs an application with its launch delay, and it
// is the bit that puts the application into a Scene in fillScene().
const QStringList bundles{
    QStringLiteral("org.ex.Term"), QStringLiteral("org.ex.Edit"), QStringLiteral("org.ex.Web"),
    QStringLiteral("org.ex.Mail"), QStringLiteral("org.ex.Chat"), QStringLiteral("org.ex.Notes"),
};
// From a quick start to one that keeps a switch waiting past its patience.
const std::array<Millis, 6> launchDelays{0ms, 300ms, 2s, 4s, 1s, 12s};

const QString mainUuid = QStringLiteral("11111111-1111-1111-1111-111111111111");
// Names for the displays that can be plugged in besides the main one. plug() takes the first that
// is not in use, so no two screens share a name.
const QStringList plugUuids{
    QStringLiteral("22222222-2222-2222-2222-222222222222"),
    QStringLiteral("33333333-3333-3333-3333-333333333333"),
    QStringLiteral("44444444-4444-4444-4444-444444444444"),
};
const std::array<QSizeF, 4> screenSizes{QSizeF(1920, 1080), QSizeF(2560, 1440), QSizeF(1280, 800), QSizeF(3840, 2160)};

// X11 carries positions as INT16 and sizes as CARD16, and a window has no
// side of 0; the sizes the program may send are kept to the positive INT16
// range, which every server takes.
constexpr double coordMin = -32768, coordMax = 32767;

// The longest a switch may run: the wait for an application to be listed,
// then for the windows of those it launched, then the late windows' start,
// with every read of a hung application failing at the engine's timeout.
constexpr Millis longestSwitch = SceneSwitcher::openWait + SceneSwitcher::launchWait + SceneSwitcher::reopenWait + 10s;
// One hung application never holds the loop longer than this in one turn.
constexpr Millis longestStall = 350ms;

QRectF screenFrame(quint32 pick, double x, double y) {
    const QSizeF size = screenSizes[pick % screenSizes.size()];
    return {x, y, size.width(), size.height()};
}

// The second rectangle starts 25 lower than the screen and ends at the same bottom: a screen 1080
// high leaves 1055 in it.
Screen makeScreen(quint32 id, const QString &uuid, const QRectF &frame) {
    return Screen{id, uuid, frame, frame.adjusted(0, 25, 0, 0), false};
}

// Chooses one of 24 links, a mix of good commands and ones the application has to turn down. The
// form picks the kind of link and the pick its target, so the same two numbers give the same link
// as long as the Scenes are the same.
QString urlFor(quint32 form, quint32 pick, const QList<DeskScene> &scenes) {
    switch (form % 24) {
    case 0:
        // Reaches past the Scenes there are: with three of them the number runs from 0 to 4, so
        // some links have no Scene to lead to.
        return QStringLiteral("tidewell://switch/%1").arg(pick % (scenes.size() + 2));
    case 1:
        // Scene names hold spaces and accented letters, so the name is percent-encoded before it
        // goes into the link.
        return scenes.isEmpty() ? QStringLiteral("tidewell://switch/Nobody")
                                : QStringLiteral("tidewell://switch/") +
                                      QString::fromUtf8(QUrl::toPercentEncoding(scenes[pick % scenes.size()].name));
    case 2:
        return QStringLiteral("tidewell://switch/%C3%89t%C3%A9");
    case 3:
        return QStringLiteral("tidewell://last");
    case 4:
        return QStringLiteral("tidewell://undo");
    case 5:
        return QStringLiteral("tidewell://pause");
    case 6:
        return QStringLiteral("tidewell://resume");
    case 7:
        return QStringLiteral("tidewell://toggle-pause");
    case 8:
        return QStringLiteral("tidewell://next-display");
    case 9:
        return QStringLiteral("tidewell://previous-display");
    case 10:
        return QStringLiteral("tidewell://settings");
    case 11:
        return QStringLiteral("tidewell://auto-tile");
    case 12:
        return QStringLiteral("tidewell://auto-tile/on");
    case 13:
        return QStringLiteral("tidewell://auto-tile/off");
    case 14:
        return QStringLiteral("tidewell://auto-tile/toggle");
    case 15:
        return QStringLiteral("tidewell://switch/");
    case 16:
        // These two bytes decode to no valid UTF-8 text.
        return QStringLiteral("tidewell://switch/%FF%FE");
    case 17:
        return QStringLiteral("TIDEWELL://LAST");
    case 18:
        return QStringLiteral("tidewell://nowhere");
    case 19:
        return QStringLiteral("http://example.com/switch/1");
    case 20:
        return QStringLiteral("tidewell://switch/") + QString(5000, QLatin1Char('a'));
    case 21:
        return QStringLiteral("tidewell:");
    case 22:
        return QStringLiteral("tidewell://switch/-1");
    default:
        // Twenty digits are more than a 64-bit integer holds, so reading the number has to fail
        // without wrapping round to some real Scene.
        return QStringLiteral("tidewell://switch/99999999999999999999");
    }
}

// The whole application on one simulated desk, with the soak's bookkeeping.
class Soak {
public:
    Soak() {
        desk.setScreens({makeScreen(1, mainUuid, QRectF(0, 0, 1920, 1080))});
        // All six applications can be launched, including the three that run from the start, so
        // one that quits or crashes can come back. Every second one shows its window half a second
        // late.
        for (qsizetype i = 0; i < bundles.size(); ++i) {
            const QString &id = bundles[i];
            desk.addInstallable({.app = {.bundleID = id, .name = id.section('.', -1)},
                                 .launchDelay = launchDelays[size_t(i)],
                                 .windows = {sim::WindowSpec{.title = id, .frame = {200.0 + 40 * i, 150, 900, 600}}},
                                 .windowDelay = i % 2 ? 500ms : 0ms});
        }
        for (qsizetype i = 0; i < 3; ++i) {
            const Pid pid = desk.addApp({.bundleID = bundles[i], .name = bundles[i].section('.', -1)});
            desk.addWindow(pid, {.title = bundles[i], .frame = {100.0 + 60 * i, 80.0 + 40 * i, 1000, 700}});
        }
        importDir = QDir(desk.appDataDir()).filePath(QStringLiteral("imports"));
        QDir().mkpath(importDir);
        // Comes last, since the application should find screens, running applications and their
        // windows already there when it starts.
        startApp();
    }

    // runAll() leaves the application running after a failure. It is ended here, in the body,
    // while the desk and the other members it uses still exist.
    ~Soak() {
        if (app) quitApp();
    }

    // Stops at the first failure and gives the index of its event. If only the final quit fails,
    // the last event is named. A failure can come up inside step() already, from the undo check or
    // the switch timer, and check() is then left out.
    Outcome runAll(const QList<Event> &events) {
        Outcome out;
        for (int i = 0; i < events.size(); ++i) {
            step(events[i]);
            ++figures.events;
            if (!failure) check();
            if (failure) {
                out.failure = failure;
                out.failedAt = i;
                break;
            }
        }
        if (!failure) {
            quitApp();
            if (failure) out.failedAt = int(events.size()) - 1;
            out.failure = failure;
        }
        // Taken after the quit, so that the check made there is counted too.
        out.figures = figures;
        return out;
    }

private:
    // ------------------------------------------------------------ the application's life

    void startApp() {
        settings = std::make_unique<Settings>(QDir(desk.appDataDir()).filePath(QStringLiteral("settings.json")));
        platform = desk.platform();
        // The desk's platform is used except for its settings, which are replaced by ones read
        // from a file in the desk's data folder. That gives every relaunch the settings the last
        // run saved.
        platform.settings = settings.get();
        log = std::make_unique<DiagnosticsLog>(platform);
        app = std::make_unique<TidewellApp>(platform, log.get());
        app->startUp(true);
        historySeen.clear();
        // The application is the context of the connection, so the handler goes when the
        // application does and cannot run against a freed switcher.
        QObject::connect(&app->switcher(), &SceneSwitcher::switchingChanged, app.get(), [this] {
            const auto &history = app->switcher().history().items();
            // An undo takes its record off just before it starts; a parked
            // one undoes whatever ran before it, not the record seen at the key.
            if (app->switcher().switching() && history.size() == historySeen.size() - 1) {
                // The history is one shorter than when last seen, so this switch is an undo and
                // the record that has gone is the one it restores. With five records seen and four
                // left, that is the fifth. checkUndo() compares the desk with it later.
                undone = historySeen.last();
                historyAfterUndo = history.size();
                memorySettlingAtUndo = app->memory().settling();
            }
            // Updated only after the comparison above, which needs the list as it was before this
            // signal.
            historySeen = history;
            if (app->switcher().switching()) {
                ++figures.switches;
                // Virtual time at which the running switch began. The same signal at its end gives
                // the length, and checkSwitching() uses the mark for a switch that has not ended.
                switchingSince = desk.clock().monotonicNow();
            } else if (switchingSince) {
                const Millis took = desk.clock().monotonicNow() - *switchingSince;
                switchingSince.reset();
                if (took > longestSwitch) fail("switching", QStringLiteral("a switch ran %1 ms").arg(took.count()));
            }
        });
        // Every action gets a key of its own, so every one can be pressed.
        ShortcutSet keys;
        // The position of an action serves as its key code, together with all four modifiers, so
        // no two actions share a key.
        const auto &actions = allShortcutActions();
        for (size_t i = 0; i < actions.size(); ++i)
            keys.assign(Shortcut{qint64(i), carbon::controlKey | carbon::optionKey | carbon::shiftKey | carbon::cmdKey},
                        actions[i]);
        app->controls().saveShortcuts(keys);
        app->controls().setSwitchOnAppFocus(true);
        copy = std::make_unique<RunningCopy>(QDir(desk.appDataDir()).filePath(QStringLiteral("copy")));
        entry = std::make_unique<EntryPoints>(*app, *copy);
        entry->start({});
        // Scenes the library holds at start are the user's from then on.
        for (const DeskScene &s : app->library().scenes())
            userScenes.insert(s.id);
        settle(1s);
    }

    // Quits as the host does, with the clock run while it waits, and checks
    // that nothing is left running.
    void quitApp() {
        // The entry points hold references to both the running copy and the application, so they
        // have to go first.
        entry.reset();
        copy.reset();
        // The application waits for its last work through this callback. Nothing would finish if
        // the virtual clock stood still, so each call moves it on by two minutes.
        app->shutDown([this] { desk.clock().advance(120s); });
        ++figures.checks;
        if (app->hasSwitcher() && app->switcher().switching()) fail("quit", QStringLiteral("a switch still ran"));
        if (app->tiler().applying()) fail("quit", QStringLiteral("a layout pass still ran"));
        if (app->engine().tasksInFlight() > 0)
            fail("quit", QStringLiteral("%1 engine tasks still ran").arg(app->engine().tasksInFlight()));
        // Without this, the time of a switch cut off by the quit would go on counting in the next
        // run of the application.
        switchingSince.reset();
        // The application was given pointers to the log and the settings, so both must outlive it.
        app.reset();
        log.reset();
        settings.reset();
        // Nothing the application left on the clock may run into what it freed.
        desk.clock().advance(120s);
        scenesDamaged = false;
        failingCommits = 0;
    }

    // ------------------------------------------------------------ what is there

    QList<Pid> liveApps() const {
        // Follows the order of bundles, not the order of launching, so the same pick finds the
        // same application whenever the same ones run.
        QList<Pid> pids;
        for (const QString &id : bundles)
            if (const auto pid = desk.pidOf(id)) pids << *pid;
        return pids;
    }
    QList<AXElement> liveWindows() const {
        QList<AXElement> windows;
        for (Pid pid : liveApps())
            windows << desk.windowsOf(pid);
        return windows;
    }
    // Folds any number onto the list, so an event stays playable whatever the desk holds: 10 on a
    // list of three gives index 1. An empty list gives nothing, and the event then does nothing.
    // Shrinking relies on this, since dropping events changes what the later ones find.
    template <typename T> static std::optional<T> pick(const QList<T> &list, quint32 n) {
        if (list.isEmpty()) return std::nullopt;
        return list[qsizetype(n % quint32(list.size()))];
    }

    // ------------------------------------------------------------ events

    void step(const Event &e) {
        // The history from just before the event is what the switching handler compares with to
        // recognise an undo.
        historySeen = app->switcher().history().items();
        undone.reset();
        // Relaunching ends the application, which no turn of its own loop may do.
        if (e.kind == Kind::relaunch || e.kind == Kind::damageSettings) {
            apply(e);
        } else {
            // Runs inside a turn of the simulated loop, as real input would, when settle() below
            // advances the clock. The event is captured by value because it is used later.
            desk.clock().post([this, e] { apply(e); });
        }
        // Waits between 50 and 2049 ms. That is often shorter than a switch, so later events fall
        // into the middle of running work.
        settle(Millis(50 + e.c % 2000));
        // Adds 30 to 90 seconds in which late timers and slow launches can finish.
        if (e.kind == Kind::idle) settle(Millis(30000 + e.b % 60000));
        if (e.kind == Kind::undo) checkUndo();
    }

    // The field a mostly picks the target, b and c shape what happens to it. Higher bits of the
    // same number are used for further choices, so one event can vary several things.
    void apply(const Event &e) {
        switch (e.kind) {
        case Kind::openWindow: {
            const auto pid = pick(liveApps(), e.a);
            if (!pid) return;
            // The window starts between -100 and 1699 across and 0 and 899 down, and is 200 to
            // 1599 wide and 150 to 1049 high, so some hang over the edge of a screen.
            sim::WindowSpec spec{.title = QStringLiteral("w%1").arg(e.b % 100),
                                 .frame = {double(e.b % 1800) - 100, double(e.c % 900), 200.0 + (e.b >> 8) % 1400,
                                           150.0 + (e.c >> 8) % 900}};
            // Half of the new windows are awkward in one way: a least size, sizes in steps, a
            // fixed size, slow frames, or a dialog in place of a standard window.
            switch ((e.c >> 20) % 10) {
            case 0:
                spec.minSize = {700, 500};
                break;
            case 1:
                spec.sizeStep = {7, 13};
                spec.sizeBase = {4, 4};
                break;
            case 2:
                spec.fixedSize = true;
                break;
            case 3:
                spec.frameDelay = 300ms;
                break;
            case 4:
                spec.subrole = QStringLiteral("AXDialog");
                break;
            default:
                break;
            }
            desk.addWindow(*pid, spec);
            return;
        }
        case Kind::closeWindow:
            if (const auto w = pick(liveWindows(), e.a)) desk.closeWindow(*w);
            return;
        case Kind::moveWindow:
            if (const auto w = pick(liveWindows(), e.a))
                desk.moveWindow(*w, {double(e.b % 2400) - 300, double(e.c % 1300) - 100, 100.0 + (e.b >> 8) % 1800,
                                     80.0 + (e.c >> 8) % 1100});
            return;
        case Kind::minimise:
            if (const auto w = pick(liveWindows(), e.a)) desk.setMinimized(*w, !desk.window(*w).minimized);
            return;
        case Kind::focus:
            if (const auto w = pick(liveWindows(), e.a)) desk.focusWindow(*w);
            return;
        case Kind::refuseFrames: {
            const auto w = pick(liveWindows(), e.a);
            if (!w) return;
            sim::Window &win = desk.window(*w);
            // Most of these switch on and off again with a second event on the same window. The
            // least size stays once set. checkUndo() leaves out windows in any of these states,
            // since they cannot be held to a frame.
            switch (e.b % 5) {
            case 0:
                win.ignoresMoves = !win.ignoresMoves;
                break;
            case 1:
                win.ignoresResizes = !win.ignoresResizes;
                break;
            case 2:
                win.fixedSize = !win.fixedSize;
                break;
            case 3:
                win.frameDelay = win.frameDelay > 0ms ? 0ms : 400ms;
                break;
            default:
                win.minSize = {900, 700};
                break;
            }
            ++figures.faults;
            return;
        }
        case Kind::launchApp:
            platform.workspace->launch(bundles[e.a % bundles.size()]);
            return;
        case Kind::hangApp: {
            const auto pid = pick(liveApps(), e.a);
            // An application that already hangs is left alone, so it keeps to the one timer that
            // makes it answer again after 1 to 9 seconds.
            if (!pid || desk.app(*pid).hung) return;
            desk.app(*pid).hung = true;
            ++figures.faults;
            // Answers again after a few seconds; a quit application stays gone.
            desk.clock().after(Millis(1000 + e.b % 8000), [this, p = *pid] { desk.app(p).hung = false; });
            return;
        }
        case Kind::crashApp:
            if (const auto pid = pick(liveApps(), e.a)) {
                // Unlike an ordinary quit, the application has stopped answering by the time it
                // goes.
                desk.app(*pid).hung = true;
                desk.quitApp(*pid);
                ++figures.faults;
            }
            return;
        case Kind::quitApp:
            if (const auto pid = pick(liveApps(), e.a)) desk.quitApp(*pid);
            return;
        case Kind::plugDisplay:
            plug(e.a, e.b);
            return;
        case Kind::unplugDisplay:
            unplug(e.a, e.b);
            return;
        case Kind::rearrange:
            rearrange(e.a, e.b);
            return;
        case Kind::sleepWake:
            desk.machineSleeps();
            // The displays change while the machine sleeps, so the application meets a different
            // set on waking: one fewer, one more or, in a third of the cases, the same.
            if (e.b % 3 == 0) unplug(e.a, e.b);
            if (e.b % 3 == 1) plug(e.a, e.b);
            // Sleeps from one minute to about two hours of virtual time.
            desk.machineWakes(Millis(60000 + e.c % 7200000));
            if (e.a % 2) desk.unlockScreen();
            return;
        case Kind::hotKey: {
            // Picks among the keys registered at this moment, so a press always goes to a key the
            // application holds.
            const QList<quint32> ids = desk.registeredHotKeys().keys();
            if (const auto id = pick(ids, e.a)) desk.pressHotKey(*id);
            return;
        }
        case Kind::url:
            entry->mailbox().receiveUrl(urlFor(e.a, e.b, app->library().activeScenes()));
            return;
        case Kind::undo:
            // Undo comes by link or by its key's action, so both ways into it are tried.
            if (e.a % 2)
                entry->mailbox().receiveUrl(QStringLiteral("tidewell://undo"));
            else
                runAction(ShortcutAction::undo);
            return;
        case Kind::leave:
            runAction(ShortcutAction::leaveScene);
            return;
        case Kind::tidy:
            app->switcher().tidyDesk(e.a % 3 ? std::nullopt : std::optional(TileKind::columns));
            return;
        case Kind::toggleStrip:
            app->switcher().toggleDeskStrip(!app->switcher().deskStrip());
            return;
        case Kind::toggleAutoTile:
            app->switcher().toggleDeskAutoTile(!app->tiler().isOn());
            return;
        case Kind::createScene: {
            DeskScene s;
            s.id = QUuid::createUuid();
            s.name = QStringLiteral("Scene %1").arg(e.a % 1000);
            fillScene(s, e);
            // Expected from now on only if the library took it, so a Scene it refuses is not
            // reported as lost later.
            if (app->library().add(s)) userScenes.insert(s.id);
            return;
        }
        case Kind::editScene: {
            // A copy of the Scene. Nothing changes in the library until update() hands it back.
            auto s = pick(app->library().scenes(), e.a);
            if (!s) return;
            if (e.b % 4 == 0) s->name = QStringLiteral("Édité %1").arg(e.c % 100);
            fillScene(*s, e);
            app->library().update(*s);
            return;
        }
        case Kind::archiveScene: {
            auto s = pick(app->library().scenes(), e.a);
            if (!s) return;
            s->archived = !s->archived.value_or(false);
            app->library().update(*s);
            return;
        }
        case Kind::importScene:
            importScene(e);
            return;
        case Kind::deleteScene:
            if (const auto s = pick(app->library().scenes(), e.a)) {
                // A Scene deleted on purpose leaves the expected set as well, or checkScenes()
                // would report it missing.
                userScenes.remove(s->id);
                app->library().remove(s->id);
            }
            return;
        case Kind::damageScenes: {
            QFile f(app->library().store().url());
            // Overwrites the file behind the running application's back, with JSON cut off in the
            // middle or with up to 63 bytes of 0xFF.
            if (f.open(QIODevice::WriteOnly))
                f.write(e.a % 2 ? QByteArray("{\"version\": 1, \"scenes\": [") : QByteArray(int(e.b % 64), '\xff'));
            // Until the file decodes again, checkScenes() does not count its state as a failure,
            // and relaunch() does nothing.
            scenesDamaged = true;
            ++figures.faults;
            return;
        }
        case Kind::damageSettings: {
            QFile f(settings->filePath());
            if (f.open(QIODevice::WriteOnly)) f.write(e.a % 2 ? QByteArray("{\"version\":") : QByteArray("[1, 2"));
            ++figures.faults;
            relaunch();
            return;
        }
        case Kind::diskFull:
            // The next saves find the disk full.
            failingCommits = int(1 + e.a % 3);
            app->library().store().beforeCommit = [this](const QString &) { return failingCommits-- <= 0; };
            ++figures.faults;
            return;
        case Kind::relaunch:
            relaunch();
            return;
        case Kind::idle:
            return;
        }
    }

    void runAction(ShortcutAction action) {
        // Calls the same handler the action's key would. An action without one is passed over.
        const auto it = app->controls().actions.find(action);
        if (it != app->controls().actions.end() && it->second) it->second();
    }

    void relaunch() {
        // A damaged Scenes file falls back to its backup at start; that is
        // the store's own promise, tested there, and not a loss to count here.
        if (scenesDamaged) return;
        quitApp();
        startApp();
    }

    void fillScene(DeskScene &s, const Event &e) {
        s.apps.clear();
        // The lowest six bits of b choose the applications: b = 5 has bits 0 and 2 set and gives
        // the first and the third. If all six are clear, one application is chosen by a, so no
        // Scene is left without any.
        for (qsizetype i = 0; i < bundles.size(); ++i)
            if ((e.b >> i) & 1) s.apps << bundles[i];
        if (s.apps.isEmpty()) s.apps << bundles[e.a % bundles.size()];
        s.layout = DeskScene::LayoutKind(e.c % 3);
        // These switches are either on or absent and never an explicit false. Each reads c from a
        // different bit upwards so that they vary against each other.
        s.onlySceneApps = (e.c >> 2) % 3 == 0 ? std::optional(true) : std::nullopt;
        s.dimBehind = (e.c >> 4) % 5 == 0 ? std::optional(true) : std::nullopt;
        s.hideDesktopIcons = (e.c >> 6) % 5 == 0 ? std::optional(true) : std::nullopt;
        s.switchOnDisplay = (e.c >> 8) % 4 == 0 ? std::optional(plugUuids[(e.c >> 10) % 3]) : std::nullopt;
        if ((e.c >> 12) % 6 == 0) {
            // Due within minutes of the virtual day.
            const QTime now = desk.clock().wallNow().time();
            // Minutes since midnight, one to five minutes ahead and wrapped at the end of the day.
            // At 23:58 with four minutes to go, 1438 + 4 = 1442 becomes 2, which is 00:02.
            s.switchAt = QList<qint64>{(now.hour() * 60 + now.minute() + 1 + (e.c >> 14) % 5) % 1440};
            s.scheduleMode = DeskScene::ScheduleMode((e.c >> 17) % 3);
        } else {
            // An edited Scene may carry a schedule from before. Clearing both fields keeps it from
            // having a mode without a time.
            s.switchAt.reset();
            s.scheduleMode.reset();
        }
    }

    void importScene(const Event &e) {
        DeskScene s;
        s.id = QUuid::createUuid();
        s.name = QStringLiteral("Imported %1").arg(e.a % 100);
        fillScene(s, e);
        QByteArray bytes = SceneFile::data(s);
        // A quarter of the files are cut off somewhere before their end, another quarter are one
        // byte repeated up to 299 times, and the rest are whole.
        if (e.a % 4 == 0) bytes.truncate(qsizetype(e.b % quint32(bytes.size())));
        if (e.a % 4 == 1) bytes = QByteArray(int(e.b % 300), char(e.c));
        const QString path = QDir(importDir).filePath(QStringLiteral("%1.tidewell").arg(imports++));
        if (writeFileAtomically(path, bytes)) return;
        const ImportOutcome out = importSceneFile(app->library(), path);
        // A broken file may still yield a Scene, or none. What counts is what the import says it
        // added, and from then on that Scene must not be lost.
        if (out.added) userScenes.insert(out.added->id);
        // With b at 0 the cut leaves nothing of the file, and nothing can hold no Scene.
        if (e.a % 4 == 0 && e.b == 0 && out.added)
            fail("scenes", QStringLiteral("an empty file was imported as a Scene"));
    }

    void plug(quint32 a, quint32 b) {
        const QList<Screen> screens = desk.screens();
        // Three screens at most, the main one included.
        if (screens.size() >= 3) return;
        QSet<QString> used;
        double right = 0;
        quint32 id = 2;
        for (const Screen &s : screens) {
            used << s.uuid;
            right = std::max(right, s.frame.right());
            // One above the highest id in use and at least 2, so the new screen never shares an id
            // with one that is connected.
            id = std::max(id, s.displayId + 1);
        }
        for (int i = 0; i < 3; ++i) {
            const QString &uuid = plugUuids[(a + i) % 3];
            if (used.contains(uuid)) continue;
            // Joins on at the right edge of the rightmost screen, 200 higher, level or 200 lower,
            // so it covers none of the others.
            desk.addScreen(makeScreen(id, uuid, screenFrame(b, right, double(b % 3) * 200 - 200)));
            ++lastDisplayChange;
            return;
        }
    }

    void unplug(quint32 a, quint32 b) {
        const QList<Screen> screens = desk.screens();
        if (screens.size() > 1) {
            // Starts at index 1 because the first screen is the main one and stays. With three
            // screens the choice is between indexes 1 and 2.
            desk.removeScreen(screens[1 + qsizetype(a % quint32(screens.size() - 1))].displayId);
            ++figures.faults;
        } else {
            // The only screen changes its mode.
            Screen s = screens.first();
            desk.changeScreen(makeScreen(s.displayId, s.uuid, screenFrame(b, 0, 0)));
        }
        ++lastDisplayChange;
    }

    void rearrange(quint32 a, quint32 b) {
        QList<Screen> screens = desk.screens();
        if (screens.size() < 2) return;
        // The first screen in the list is treated as the main one, so swapping the first two
        // changes the main display and leaves every frame where it was.
        if (a % 3 == 0) {
            // Another display becomes the main one.
            std::swap(screens[0], screens[1]);
            desk.setScreens(screens);
        } else {
            Screen s = screens[1 + qsizetype(a % quint32(screens.size() - 1))];
            const QRectF main = screens.first().frame;
            const QSizeF size = s.frame.size();
            // Puts the display to the left of the main one, above it, or to its right with the
            // bottom edges level. The first two bring negative coordinates into play.
            const QPointF at = b % 3 == 0   ? QPointF(main.left() - size.width(), 0)
                               : b % 3 == 1 ? QPointF(0, main.top() - size.height())
                                            : QPointF(main.right(), main.bottom() - size.height());
            desk.changeScreen(makeScreen(s.displayId, s.uuid, QRectF(at, size)));
        }
        ++lastDisplayChange;
    }

    void settle(Millis d) { desk.clock().advance(d); }

    // "<invariant>: <how>"; shrinking keeps a failure of the same invariant.
    void fail(const char *invariant, const QString &how) {
        // The first failure stands. Later ones may only follow from it and would hide where the
        // trouble began.
        if (!failure) failure = QString::fromLatin1(invariant) + QStringLiteral(": ") + how;
    }

    // ------------------------------------------------------------ invariants

    void check() {
        checkFrames();
        checkStalls();
        checkSwitching();
        checkScenes();
    }

    void checkFrames() {
        const auto &writes = desk.records().writes;
        // writesSeen marks how far the desk's records have been read, so each write is judged
        // once. It carries on over a relaunch, because the records belong to the desk and not to
        // the application.
        for (; writesSeen < writes.size(); ++writesSeen) {
            const sim::Records::Write &w = writes[writesSeen];
            if (w.attribute == ax::position) {
                ++figures.checks;
                // A value of the wrong type gives a null pointer here and counts as a failure,
                // just like a number out of range.
                const QPointF *p = std::get_if<QPointF>(&w.value);
                if (!p || !std::isfinite(p->x()) || !std::isfinite(p->y()) || p->x() < coordMin || p->x() > coordMax ||
                    p->y() < coordMin || p->y() > coordMax)
                    fail("frames", QStringLiteral("a position out of range was sent: %1,%2")
                                       .arg(p ? p->x() : qQNaN())
                                       .arg(p ? p->y() : qQNaN()));
            } else if (w.attribute == ax::size) {
                ++figures.checks;
                const QSizeF *s = std::get_if<QSizeF>(&w.value);
                // Written as "not above 0" so that NaN, which compares false with everything, is
                // caught as well.
                if (!s || !(s->width() > 0) || !(s->height() > 0) || s->width() > coordMax || s->height() > coordMax)
                    fail("frames", QStringLiteral("a size out of range was sent: %1x%2")
                                       .arg(s ? s->width() : qQNaN())
                                       .arg(s ? s->height() : qQNaN()));
            }
        }
    }

    void checkStalls() {
        const auto &stalls = desk.records().stalls;
        for (; stallsSeen < stalls.size(); ++stallsSeen) {
            const sim::Records::Stall &s = stalls[stallsSeen];
            // Stalls add up per application within one turn of the loop. Two of 200 ms each on the
            // same application make 400 and fail, though neither would alone. A new turn starts
            // from nothing.
            if (s.turn != stallTurn) {
                stallTurn = s.turn;
                stalledFor.clear();
            }
            ++figures.checks;
            const Millis total = stalledFor[s.pid] += s.took;
            if (total > longestStall)
                fail("stall", QStringLiteral("the loop stalled %1 ms in one turn on hung application %2")
                                  .arg(total.count())
                                  .arg(desk.app(s.pid).bundleID));
        }
    }

    // Catches a switch that never ends. One that ends too late is reported by the handler set up
    // in startApp().
    void checkSwitching() {
        ++figures.checks;
        if (switchingSince && desk.clock().monotonicNow() - *switchingSince > longestSwitch)
            fail("switching",
                 QStringLiteral("a switch has run %1 ms").arg((desk.clock().monotonicNow() - *switchingSince).count()));
    }

    void checkScenes() {
        ++figures.checks;
        QSet<QUuid> held;
        // The library in memory is checked first, then the file. A Scene can be lost in either,
        // and the two messages tell which.
        for (const DeskScene &s : app->library().scenes())
            held << s.id;
        for (const QUuid &id : userScenes)
            if (!held.contains(id)) return fail("scenes", QStringLiteral("Scene %1 went missing").arg(id.toString()));

        const QString path = app->library().store().url();
        const std::optional<QByteArray> bytes = readRegularFile(path, nullptr);
        if (!bytes) {
            // No file is fine as long as there is no Scene to keep.
            if (!userScenes.isEmpty() && !scenesDamaged) fail("scenes", QStringLiteral("the Scenes file is gone"));
            return;
        }
        QList<DeskScene> onDisk;
        try {
            onDisk = SceneStore::decode(*bytes);
        } catch (const std::exception &e) {
            // Damage from outside stays until the next save replaces it.
            if (!scenesDamaged)
                fail("scenes", QStringLiteral("the Scenes file does not decode: ") + QString::fromUtf8(e.what()));
            return;
        }
        // The file decodes, so whatever damage there was has been replaced and the strict checks
        // apply again.
        scenesDamaged = false;
        QSet<QUuid> saved;
        for (const DeskScene &s : onDisk)
            saved << s.id;
        // Only the expected Scenes are looked for, so further ones in the file do no harm.
        for (const QUuid &id : userScenes)
            if (!saved.contains(id))
                return fail("scenes", QStringLiteral("Scene %1 is not in the file").arg(id.toString()));
    }

    // The desk an undo leaves is the one it took off the history: the recorded
    // Scene current, every window that takes frames at its recorded frame or
    // counted in "N windows didn't move back". Nothing recorded since.
    void checkUndo() {
        // Gives the undo up to a minute of virtual time to finish, checking once a second.
        for (int i = 0; i < 60 && app->switcher().switching(); ++i)
            settle(1s);
        // Nothing to compare if the event started no undo, for instance with an empty history, or
        // if something has been added to or taken from the history since.
        if (!undone || app->switcher().history().items().size() != historyAfterUndo) return;
        const SceneSwitcher::Snapshot &snapshot = *undone;
        ++figures.checks;
        if (app->switcher().current() != snapshot.scene)
            return fail(
                "undo",
                QStringLiteral("undo left Scene %1 current, not the recorded one").arg(app->switcher().currentText()));
        // Display memory puts windows back after a display change while other
        // work runs; its passes may move windows over an undo until it settles.
        if (snapshot.autoTile || snapshot.strip || app->tiler().isOn() || lastDisplayChange != displayChangeAtUndo ||
            memorySettlingAtUndo || app->memory().settling())
            return void(displayChangeAtUndo = lastDisplayChange);
        static const QRegularExpression notBack(QStringLiteral("(\\d+) windows? didn't move back"));
        // The application says how many windows it could not put back: "3 windows didn't move
        // back" allows for three. Without such a text the number is 0.
        const QRegularExpressionMatch counted = notBack.match(app->switcher().problemText());
        const int reported = counted.hasMatch() ? counted.captured(1).toInt() : 0;
        int off = 0;
        QString firstOff;
        for (const auto &[window, frame] : snapshot.frames) {
            const std::optional<AXElement> element = desk.windowByNumber(window.windowID);
            // A window closed since the record was made has nothing to return to its place.
            if (!element) continue;
            const sim::Window &w = desk.window(*element);
            const sim::App &a = desk.app(w.pid);
            if (w.closed || w.minimized || w.fullScreen || w.fixedSize || w.ignoresMoves || w.ignoresResizes ||
                w.frameDelay > 0ms || w.minSize != QSizeF(0, 0) || w.sizeStep != QSizeF(0, 0) || a.hung ||
                a.terminated || a.hidden)
                continue;
            // A window that is not a standard one is listed only while it is
            // minimised or its application hidden; undo moves listed windows.
            if (w.subrole != ax::standardWindow && !app->engine().window(window.id())) continue;
            ++figures.checks;
            // Uses the engine's own idea of two frames being the same, so the check is no stricter
            // than the code it tests.
            if (WindowEngine::framesMatch(w.frame, frame)) continue;
            // All windows that are off are counted, but only the first is described, to keep the
            // message readable.
            if (++off == 1)
                firstOff = QStringLiteral("%1 at %2,%3 %4x%5, not at %6,%7 %8x%9")
                               .arg(w.title)
                               .arg(w.frame.x())
                               .arg(w.frame.y())
                               .arg(w.frame.width())
                               .arg(w.frame.height())
                               .arg(frame.x())
                               .arg(frame.y())
                               .arg(frame.width())
                               .arg(frame.height());
        }
        // Reported windows may include some that the loop left out, so a higher number is
        // accepted. Two off with three reported passes, two off with one reported fails.
        if (off > reported)
            fail("undo", QStringLiteral("undo left %1 window(s) off their recorded frames, %2 reported: %3")
                             .arg(off)
                             .arg(reported)
                             .arg(firstOff));
    }

public:
    // In memory where the machine has it: every save syncs, and thousands of
    // them on a disk would slow the soak, not test more.
    QTemporaryDir folder{QDir(QStringLiteral("/dev/shm")).exists()
                             ? QStringLiteral("/dev/shm/tidewell-soak-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/tidewell-soak-XXXXXX")};
    // Declared after the folder whose path it takes and before everything that uses the desk, so
    // it is built and destroyed in the right order.
    sim::SimDesk desk{folder.path()};
    Platform platform;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<DiagnosticsLog> log;
    std::unique_ptr<TidewellApp> app;
    std::unique_ptr<RunningCopy> copy;
    std::unique_ptr<EntryPoints> entry;

    Figures figures;
    std::optional<QString> failure;
    // Ids of the Scenes that must exist in the library and in its file. Start-up, creating and
    // importing add to it, and only a deletion takes one out.
    QSet<QUuid> userScenes;
    QString importDir;
    int imports = 0;
    bool scenesDamaged = false;
    int failingCommits = 0;
    std::optional<Millis> switchingSince;
    qsizetype writesSeen = 0;
    qsizetype stallsSeen = 0;
    // The turn the sums in stalledFor belong to. Both are kept between calls, so stalls of one
    // turn still add up when two checks see them.
    quint64 stallTurn = 0;
    QHash<Pid, Millis> stalledFor;
    int lastDisplayChange = 0;
    // The display count when checkUndo() last stopped short of comparing frames. If displays have
    // changed since, that undo's frames are not judged, the count is brought up to date, and the
    // next undo can be judged again.
    int displayChangeAtUndo = 0;
    QList<SceneSwitcher::Snapshot> historySeen;
    std::optional<SceneSwitcher::Snapshot> undone;
    qsizetype historyAfterUndo = 0;
    // Whether display memory was still moving windows when the undo began. Its moves could land
    // over the undo's, so frames are not compared in that case.
    bool memorySettlingAtUndo = false;
};

} // namespace

// Takes the engine's numbers directly with a remainder. The standard fixes what mt19937_64 yields
// for a seed but not what its distributions make of it, so a seed gives the same list with every
// standard library.
QList<Event> generate(quint64 seed, int count) {
    std::mt19937_64 random(seed);
    int total = 0;
    for (const Weight &w : weights)
        total += w.weight;
    QList<Event> events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        int roll = int(random() % quint64(total));
        Kind kind = Kind::idle;
        // Walks down the table and takes each weight off the roll until it fits. A roll of 100
        // passes openWindow's 80, and the remaining 20 is below closeWindow's 55, so a window is
        // closed.
        for (const Weight &w : weights) {
            if (roll < w.weight) {
                kind = w.kind;
                break;
            }
            roll -= w.weight;
        }
        // The numbers inside braces are drawn from left to right, which keeps a, b and c in a
        // fixed order for a given seed.
        events << Event{kind, quint32(random()), quint32(random()), quint32(random())};
    }
    return events;
}

// Writes an event the way it would stand in C++ source, so a failing list can be pasted into a
// test or read back by parse().
QString describe(const Event &event) {
    return QStringLiteral("{Kind::%1, %2u, %3u, %4u}")
        .arg(QString::fromLatin1(kindNames[size_t(event.kind)]))
        .arg(event.a)
        .arg(event.b)
        .arg(event.c);
}

QString describe(const QList<Event> &events) {
    QStringList lines;
    for (const Event &e : events)
        lines << describe(e) + QLatin1Char(',');
    return lines.join(QLatin1Char('\n'));
}

QList<Event> parse(const QString &text) {
    static const QRegularExpression line(QStringLiteral("\\{Kind::(\\w+), (\\d+)u, (\\d+)u, (\\d+)u\\}"));
    QList<Event> events;
    // Finds events anywhere in the text, so a whole log can be handed in, commas and other lines
    // included.
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto name = std::find(kindNames.begin(), kindNames.end(), m.captured(1).toLatin1());
        // A name that is not in the table is skipped and the events after it are still read.
        if (name == kindNames.end()) continue;
        events << Event{Kind(name - kindNames.begin()), m.captured(2).toUInt(), m.captured(3).toUInt(),
                        m.captured(4).toUInt()};
    }
    return events;
}

// From "stall: the loop stalled ..." this gives "stall". Comparing that part keeps shrinking on
// the same kind of failure even if the numbers in the text change.
QString invariantOf(const QString &failure) { return failure.section(QLatin1Char(':'), 0, 0); }

Outcome run(const QList<Event> &events) {
    // A new desk, folder and application for each run, so a shortened list is judged on its own
    // and not by what an earlier run left behind.
    Soak soak;
    return soak.runAll(events);
}

// Tries leaving out ever smaller pieces, half the list first and single events last: 8 events are
// tried in pieces of 4, 2 and 1. The list passed in should already fail. A piece may cover all
// that is left, so the given test has to cope with an empty list.
QList<Event> shrink(QList<Event> events, const std::function<bool(const QList<Event> &)> &fails) {
    for (qsizetype chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (qsizetype at = 0; at < events.size() && events.size() > 1;) {
            QList<Event> without = events;
            without.remove(at, std::min(chunk, events.size() - at));
            // If it still fails without the piece, the shorter list is kept and the position
            // stays, because the next events have moved up into it. Otherwise the piece is needed
            // and is stepped over.
            if (fails(without))
                events = without;
            else
                at += chunk;
        }
    }
    return events;
}

} // namespace tw::soak
