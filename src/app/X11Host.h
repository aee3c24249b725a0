#pragma once

#include "app/MenuBar.h"
#include "app/OnboardingHost.h"
#include "app/PresentationHost.h"
#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "extras/DeskExtras.h"
#include "platform/Platform.h"
#include "platform/QtClock.h"
#include "platform/Settings.h"
#include "platform/XdgLoginItems.h"
#include "platform/linux/DeskPreferences.h"
#include "platform/linux/EventSounds.h"
#include "platform/linux/GnomeKeys.h"
#include "platform/linux/LinuxExtras.h"
#include "platform/linux/SessionSignals.h"
#include "platform/x11/X11Desk.h"

#include <QObject>

#include <memory>
#include <optional>

namespace tw {

// The program on an X11 desk: the desk's services, the clock, the settings
// file, the diagnostics log (echoed to standard error) and the application
// object, started whenever trust is there (at once on X11).
class X11Host : public QObject {
    Q_OBJECT
public:
    struct Options {
        QByteArray display;           // empty: $DISPLAY
        std::optional<bool> autoTile; // turn auto-tiling on or off at start (stored)
        QString windowManager;        // the desk's window manager by its own name, when known
        bool strip = false;           // turn the scrolling strip on at start (not with autoTile)
    };

    explicit X11Host(QObject *parent = nullptr);
    ~X11Host() override;

    // Connects to the X server and starts the application; false (with a
    // sentence saying why) when there is no desk to manage.
    bool start(const Options &options, QString *problem);
    // Releases the desk and lets the work in flight end.
    void shutDown();
    // The X server went or closed the connection: says so in one line and
    // ends the process with status 1 at once. Nothing can be released on a
    // dead display, and taking down what draws on it (GL) would crash.
    [[noreturn]] void displayLost();

    TidewellApp *app() const { return app_.get(); }
    // Whether a system tray shows Tidewell's icon.
    bool trayShown() const;

private:
    void trustChanged();
    void report(const QString &line);
    QString displaysText() const;

    QtClock clock_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<x11::Desk> desk_;
    // The desk's feedback with its sounds played by the sound theme.
    std::unique_ptr<linux_desk::SoundFeedback> sounds_;
    std::unique_ptr<linux_desk::DeskPreferences> deskLook_;
    // On Mutter: the keys it keeps for itself, which count as taken.
    std::unique_ptr<linux_desk::GnomeKeys> gnomeKeys_;
    std::unique_ptr<XdgLoginItems> loginItems_;
    Platform platform_;
    std::unique_ptr<DiagnosticsLog> log_;
    std::unique_ptr<linux_desk::LinuxExtras> linuxExtras_;
    std::unique_ptr<DeskExtras> extras_;
    // Sleep, wake and unlock from the login manager and the screensaver.
    std::unique_ptr<linux_desk::SessionSignals> sessionSignals_;
    std::unique_ptr<TidewellApp> app_;
    // The tray icon and the panel, once the controllers run.
    std::unique_ptr<MenuBar> menuBar_;
    // The setup window, from the first trusted start.
    std::unique_ptr<OnboardingHost> onboarding_;
    // The pickers, the cheat sheet and what shows around a switch.
    std::unique_ptr<PresentationHost> presentation_;
    Options options_;
    bool optionsApplied_ = false;
    bool shutDown_ = false;
};

} // namespace tw
