#pragma once

#include "model/DeskScene.h"
#include "platform/ExtrasServices.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tw {

// One display's desktop picture, handed back unchanged when it is put back.
using Wallpaper = DesktopPicture;
// Display UUID -> picture.
using Wallpapers = QMap<QString, Wallpaper>;

// Everything a switch does beside windows and applications: tabs, files,
// links, the code project, the wallpaper, the sound devices and the
// appearance. Each call reports what did not work as notes, short clauses
// that read inside "Switched to <name>, but <notes>.", and never fails the
// switch.
class SceneExtras {
public:
    virtual ~SceneExtras() = default;

    // What the switch starts this application of the Scene with, when it is
    // not running: a browser's saved pages, so they open as its own window.
    virtual QStringList launchArguments(const DeskScene &, const QString &) { return {}; }
    // Opens the Scene's extras; `launched` are the applications the switch
    // itself started (only those get tabs).
    virtual QCoro::Task<QStringList> openSceneExtras(DeskScene scene, QStringList launched) = 0;
    // The applications the extras open: kept visible by a switch and counted
    // among the Scene's own.
    virtual QSet<QString> extrasApps(const DeskScene &scene) = 0;
    // Every display's picture that can be read back.
    virtual Wallpapers currentWallpapers() = 0;
    // False when any display's picture could not be set; true for an empty map.
    virtual bool setWallpapers(const Wallpapers &wallpapers) = 0;
    // The Scene's sound devices and appearance; no Scene brings back what was
    // in force before the first Scene changed them.
    virtual QCoro::Task<QStringList> applySceneSoundAndLook(std::optional<DeskScene> scene) = 0;
    // At quit: the sound devices a Scene replaced go back, output then input,
    // at once; the appearance stays.
    virtual void restoreSoundDevices() {}
};

// A desk without extras: nothing opens, nothing changes, nothing fails.
class NoSceneExtras : public SceneExtras {
public:
    QCoro::Task<QStringList> openSceneExtras(DeskScene, QStringList) override { co_return QStringList(); }
    QSet<QString> extrasApps(const DeskScene &) override { return {}; }
    Wallpapers currentWallpapers() override { return {}; }
    bool setWallpapers(const Wallpapers &) override { return true; }
    QCoro::Task<QStringList> applySceneSoundAndLook(std::optional<DeskScene>) override { co_return QStringList(); }
};

} // namespace tw
