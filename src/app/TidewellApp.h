#pragma once

#include "creator/NewSceneWindow.h"
#include "creator/PlatformCreatorDesk.h"
#include "engine/Accessibility.h"
#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "engine/WindowEngine.h"
#include "input/Controls.h"
#include "memory/DisplayMemory.h"
#include "model/SceneLibrary.h"
#include "overlays/Overlays.h"
#include "platform/Platform.h"
#include "platform/QtClock.h"
#include "platform/Settings.h"
#include "platform/XdgLoginItems.h"
#include "platform/x11/X11Desk.h"
#include "strip/StripTiler.h"
#include "switching/SceneSwitcher.h"
#include "switching/StripTilerStrip.h"
#include "tiling/AutoTiler.h"
#include "ui/design/DesignContext.h"

#include <QObject>

#include <memory>
#include <optional>

namespace tw {

// The application object: the desk, the platform bundle and one of each
// controller built so far, made once and kept for the life of the process.
class TidewellApp : public QObject {
    Q_OBJECT
public:
    struct Options {
        QByteArray display;           // empty: $DISPLAY
        std::optional<bool> autoTile; // turn auto-tiling on or off at start (stored)
        QString windowManager;        // the desk's window manager by its own name, when known
        bool strip = false;           // turn the scrolling strip on at start (not with autoTile)
    };

    explicit TidewellApp(QObject *parent = nullptr);
    ~TidewellApp() override;

    // Connects to the X server and starts the controllers; false (with a
    // sentence saying why) when there is no desk to manage.
    bool start(const Options &options, QString *problem);

    // Cancels the work in flight (a layout pass, frame checks, a coalesced
    // refresh) and lets it finish, with nothing new starting.
    void shutDown();

    const Platform &platform() const { return platform_; }
    WindowEngine *engine() const { return engine_.get(); }
    AutoTiler *tiler() const { return tiler_.get(); }
    StripTiler *strip() const { return strip_.get(); }
    Controls *controls() const { return controls_.get(); }
    DisplayMemory *memory() const { return memory_.get(); }
    SceneSwitcher *switcher() const { return switcher_.get(); }
    Overlays *overlays() const { return overlays_.get(); }

    // Opens the New Scene window with a fresh form (once trusted).
    void openNewScene();
    NewSceneWindow *newSceneWindow() const { return newScene_.get(); }

private:
    void startWhenTrusted();
    void startShortcuts();
    void installStripActions();
    // Into the diagnostics log, which echoes every line to standard error.
    void report(const QString &line);
    QString displaysText() const;

    QtClock clock_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<x11::Desk> desk_;
    std::unique_ptr<XdgLoginItems> loginItems_;
    Platform platform_;
    std::unique_ptr<DiagnosticsLog> log_;
    std::unique_ptr<Accessibility> accessibility_;
    std::unique_ptr<SceneLibrary> library_;
    std::unique_ptr<WindowEngine> engine_;
    std::unique_ptr<AutoTiler> tiler_;
    std::unique_ptr<StripTiler> strip_;
    bool stripOn_ = false;
    std::unique_ptr<HotKeyRegistry> hotKeys_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<DisplayMemory> memory_;
    std::unique_ptr<StripTilerStrip> sceneStrip_;
    std::unique_ptr<SceneSwitcher> switcher_;
    std::unique_ptr<Overlays> overlays_;
    std::unique_ptr<DesignContext> design_;
    std::unique_ptr<PlatformCreatorDesk> creatorDesk_;
    std::unique_ptr<NewSceneWindow> newScene_;
    std::optional<bool> autoTile_;
    bool shutDown_ = false;
};

} // namespace tw
