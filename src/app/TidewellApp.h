#pragma once

#include "app/SwitchCoordinator.h"
#include "engine/AXWindow.h"
#include "engine/Shortcut.h"
#include "input/Controls.h"
#include "input/ShortcutModel.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class Accessibility;
class AutoTiler;
class DiagnosticsLog;
class DisplayMemory;
class HotKeyRegistry;
class SceneLibrary;
class NewSceneWindow;
class PlatformCreatorDesk;
class SceneExtras;
class Scheduler;
class SystemNotifications;
class SceneSwitcher;
class Sleeping;
class StripTiler;
class StripTilerStrip;
class WindowEngine;
struct Overlays;

// The application object: one of every long-lived controller, each made on
// first use and kept for the life of the process, and the routines that wire
// them to one another. It runs on any desk: the X11 host gives it the real
// one, tests the simulated one. Main thread only.
class TidewellApp : public QObject {
    Q_OBJECT
public:
    // What other parts of the program show or run for the shell; each may be
    // left empty until its host exists.
    struct Hooks {
        // The hold-to-pick Scene switcher: the active Scenes, the current and
        // previous ids, the key held, and what a pick does.
        std::function<void(const QList<DeskScene> &scenes, std::optional<QUuid> current, std::optional<QUuid> previous,
                           Shortcut key, std::function<void(const DeskScene &)> pick)>
            showScenePicker;
        std::function<void(const QList<AXWindow> &windows, std::optional<AXWindow> front,
                           std::optional<QStringList> sceneApps, Shortcut key)>
            showWindowPicker;
        std::function<void(const ShortcutSet &shortcuts, const QList<DeskScene> &scenes)> showCheatSheet;
        // The arrival notice after a switch.
        std::function<void(const DeskScene &scene)> showArrival;
        // Runs a named Shortcut or plays a playlist; a failure is told to report.
        // No runShortcut: the desk has no Shortcuts service, and a Scene's
        // Shortcuts are kept but not run.
        std::function<void(const QString &name, std::function<void(const QString &)> report)> runShortcut;
        std::function<void(const QString &name, std::function<void(const QString &)> report)> playPlaylist;
        // Asks whether to switch to a Scene whose time has come; answer(true) switches.
        std::function<void(const DeskScene &scene, std::function<void(bool)> answer)> ask;
        // The scheduler's wait for a pause in the user's input.
        std::function<void(const QUuid &scene)> waitForPause;
        // Opens the settings window (or brings it forward); false when there is none.
        std::function<bool()> openSettings;
        // A first-setup wizard exists; until it is finished or skipped
        // ("arranged"), the shortcuts stay paused.
        bool firstSetup = false;
        // Opens the setup window (the panel's welcome action).
        std::function<void()> openSetup;
    };

    // log may be null.
    TidewellApp(const Platform &platform, DiagnosticsLog *log, QObject *parent = nullptr);
    ~TidewellApp() override;

    Hooks hooks;
    // The desk's Scene extras, handed to the switcher when it is made.
    void setExtras(SceneExtras *extras) { extras_ = extras; }

    // --- The controllers, each made on first use ---
    Accessibility &accessibility();
    // The program's host loads it in the background (set before first use).
    bool libraryInBackground = false;
    SceneLibrary &library();
    WindowEngine &engine();
    AutoTiler &tiler();
    StripTiler &strip();
    DisplayMemory &memory();
    HotKeyRegistry &hotKeys();
    Controls &controls();
    SceneSwitcher &switcher();
    Overlays &overlays();
    SwitchCoordinator &coordinator();
    Scheduler &scheduler();
    // Putting Scenes to sleep (the More menu and the bus); reads tabs where the desk has the real extras.
    Sleeping &sleeping();
    bool hasSwitcher() const { return switcher_ != nullptr; }
    const Platform &platform() const { return platform_; }
    // Opens the New Scene window (once trusted): with a fresh form, or, for
    // the Scenes page's New Scene row, with the form as it was left.
    void openNewScene(bool afresh = true);
    // What the New Scene window and the Scene editor read of the desk.
    PlatformCreatorDesk &creatorDesk();
    SceneExtras *extras() const { return extras_; }
    NewSceneWindow *newSceneWindow() const { return newScene_.get(); }
    DiagnosticsLog *log() const { return log_; }

    // --- Start-up and the end ---
    // Runs at the start and again at every change of trust; only a trusted
    // run starts the window machinery, wires the controllers and registers
    // the hot keys. Observers are installed once; later runs replace closures.
    void startUp(bool trusted);
    int trustedStartUps() const { return trustedStartUps_; }
    // After wake, a session back and an unlocked screen.
    void handleWake();
    // What the will-terminate observer runs: the strip's windows back on
    // their displays, stashed windows home, a screen mode ended, the sound
    // devices a Scene replaced back.
    void prepareToQuit();
    // The process is about to end: runs the will-terminate observers.
    void willTerminate();
    // Ends work in flight (a layout pass, frame checks, a switch) and lets it
    // finish, with nothing new starting. Runs willTerminate first, and
    // beforeWait (the desk stops its events) once nothing new can start.
    void shutDown(const std::function<void()> &beforeWait = {});
    // Leaves the current Scene when it is no longer among these (deleted or archived).
    void sceneIdsChanged(const QList<QUuid> &ids);

    // --- Switch requests ---
    void switchTo(const DeskScene &scene, bool reportFailureOnMainScreen);
    void restoreScene(const DeskScene &scene);
    // The Scene of the library whose id is current (archived included).
    std::optional<DeskScene> currentDeskScene();

    // --- The shortcut action table and its helpers ---
    Controls::Actions actionTable();
    void showScenePicker();
    void undoFromShortcut();
    void toggleNoPeek();
    void togglePauseFromShortcut();
    void showCheatSheet();
    void stripFocusFirst();
    void showWindowPicker();
    void switchToSceneNumber(int n);

    // --- Controller callbacks ---
    void sceneUpdated(const DeskScene &old, const DeskScene &now);
    void autoTileTurnedOn(std::optional<QUuid> &stripOffScene);
    void autoTileTurnedOff(std::optional<QUuid> &stripOffScene);
    void appActivated(const QString &bundleID);
    void leavingScene(const QUuid &id);
    void switchedScene(const DeskScene &scene, std::optional<QUuid> previousID, bool handled);
    QList<QPair<QUuid, qint64>> scheduleTimes();
    void scheduledSceneDue(const QUuid &sceneID, bool afterPause);
    void displaysConnected(const QStringList &addedUUIDs);

    // The Scene an application brought forward leads to: none for the file
    // manager, for an application of the current Scene, or when no other
    // active Scene lists it; else the first such Scene.
    static std::optional<DeskScene> sceneForApp(const QString &bundleID, std::optional<QUuid> current,
                                                const QList<DeskScene> &scenes);

private:
    void report(const QString &line);
    void observeSystemNotifications();
    void observeAppActivation(std::function<void(const QString &)> handler);
    void followActiveScenes();

    Platform platform_;
    DiagnosticsLog *log_;
    std::unique_ptr<Accessibility> accessibility_;
    std::unique_ptr<SceneLibrary> library_;
    std::unique_ptr<WindowEngine> engine_;
    std::unique_ptr<AutoTiler> tiler_;
    std::unique_ptr<StripTiler> strip_;
    std::unique_ptr<DisplayMemory> memory_;
    std::unique_ptr<HotKeyRegistry> hotKeys_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<StripTilerStrip> sceneStrip_;
    std::unique_ptr<SceneSwitcher> switcher_;
    std::unique_ptr<Overlays> overlays_;
    std::unique_ptr<SwitchCoordinator> coordinator_;
    SceneExtras *extras_ = nullptr;
    std::unique_ptr<PlatformCreatorDesk> creatorDesk_;
    std::unique_ptr<NewSceneWindow> newScene_;
    std::unique_ptr<SystemNotifications> systemNotifications_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Sleeping> sleeping_;

    int trustedStartUps_ = 0;
    bool started_ = false; // the engine and the controllers on it run
    bool systemObserved_ = false;
    bool activationObserved_ = false;
    std::function<void(const QString &)> activationHandler_;
    QList<std::function<void()>> terminateObservers_;
    std::optional<QList<QUuid>> activeIds_;
    bool shutDown_ = false;
    bool toldShortcutsLeftOut_ = false; // said once a run, in the log
};

} // namespace tw
