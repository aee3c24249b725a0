#pragma once

#include "model/DeskScene.h"
#include "platform/ExtrasServices.h"
#include "platform/Platform.h"
#include "switching/SceneExtras.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <coroutine>
#include <deque>
#include <functional>
#include <optional>

namespace tw {

class SceneLibrary;

// What reading browsers' tabs gave: the open web pages per browser, and the
// names of the browsers that could not be read, in the order asked.
struct TabReading {
    QMap<QString, QStringList> tabs;
    // Pages that were open but cannot be reopened (file:, about:, extension
    // pages), by browser; blank tabs are not among them.
    QMap<QString, QStringList> lost;
    QStringList failed;
    QStringList failedIDs; // the same browsers by bundle id
};

// A Scene's extras: tabs, files, links, the code project, the wallpaper, the
// sound devices, the appearance, its Shortcuts and playlist. Everything goes
// through the extras services; every failure is a note, never an error.
// Main thread only; one per program (links and local pages open once per run).
class DeskExtras : public SceneExtras {
public:
    using Report = std::function<void(const QString &)>;

    // A browser's start takes at most this many saved pages, each at most
    // this long and all of them at most this many characters; the rest are
    // handed over once it runs.
    static constexpr qsizetype startTabs = 100;
    static constexpr qsizetype startTabLength = 8192;
    static constexpr qsizetype startTabsLength = 256 * 1024;

    DeskExtras(Platform platform, ExtrasServices services);

    // A browser's saved web pages, within the bounds above; remembered, so
    // the extras do not hand them over again.
    QStringList launchArguments(const DeskScene &scene, const QString &bundleID) override;
    QCoro::Task<QStringList> openSceneExtras(DeskScene scene, QStringList launched) override;
    QSet<QString> extrasApps(const DeskScene &scene) override;
    Wallpapers currentWallpapers() override;
    bool setWallpapers(const Wallpapers &pictures) override;
    QCoro::Task<QStringList> applySceneSoundAndLook(std::optional<DeskScene> scene) override;
    // Puts back the remembered devices, output then input (at quit).
    void restorePrevious(bool output, bool input);
    void restoreSoundDevices() override { restorePrevious(true, true); }

    QCoro::Task<QStringList> openDevProject(DevProject project);
    // The tabs of the running browsers among these applications.
    QCoro::Task<TabReading> readTabs(QStringList bundleIDs) { return readTabsOf(std::move(bundleIDs), true); }
    // The tabs these browsers wrote as they quit.
    QCoro::Task<TabReading> readQuitTabs(QStringList bundleIDs) { return readTabsOf(std::move(bundleIDs), false); }
    // Reads the browsers' tabs into the Scene; a browser that could not be
    // read keeps what the Scene had saved for it. Returns the failed names.
    QCoro::Task<QStringList> captureTabs(QUuid sceneID, QStringList browsers, SceneLibrary *library);

    // Runs the Shortcut of this name when the desk lists it (ignoring case);
    // returns once it has started, reporting a failure later.
    QCoro::Task<> runShortcut(QString name, Report report);
    QCoro::Task<> playPlaylist(QString name, Report report);

    // The devices of a direction for the settings window.
    QList<SoundDevice> devices(bool input) { return services_.sound->devices(input); }

    const QSet<QString> &openedThisRun() const { return openedThisRun_; }

private:
    QCoro::Task<TabReading> readTabsOf(QStringList bundleIDs, bool running);
    // Holds applySceneSoundAndLook calls in turn: a restore still running
    // when the next switch comes is finished before that switch reads anything.
    struct Turn {
        DeskExtras &owner;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() const noexcept {}
    };
    void endTurn();

    QString appName(const QString &bundleID) const;
    std::optional<QString> setDefault(const QString &uid, bool input);
    std::optional<QString> installedEntry(const QString &bundleID);

    Platform platform_;
    ExtrasServices services_;
    QSet<QString> openedThisRun_;
    QMap<QString, QStringList> startedWith_; // browser -> pages its start was given
    std::optional<QString> outputBefore_, inputBefore_;
    std::optional<bool> darkModeBefore_;
    bool inTurn_ = false;
    std::deque<std::coroutine_handle<>> waiting_;
};

} // namespace tw
