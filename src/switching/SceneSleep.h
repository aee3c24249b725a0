#pragma once

#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class WindowEngine;

// The desk's file managers, whatever the case of their ids.
bool isFileManager(const QString &bundleID);
// Applications a sleeping Scene never quits: the file managers (the desk
// needs them) and Tidewell itself.
bool keptAwake(const QString &bundleID);

// The Scene's applications that the current Scene does not use, in order,
// repeats kept, less those kept awake.
QStringList appsToSleep(const QStringList &sceneApps, const QStringList &currentApps);

// Every running application of each id, in the order of the ids.
QList<RunningApp> runningApps(Workspace &workspace, const QStringList &bundleIDs);

// "<names> didn't quit." with the names joined as a list in the user's
// language; empty when there are none.
QString didntQuitMessage(const QStringList &names);

// Puts Scenes to sleep: asks their applications to quit (on X11 a polite
// close) and waits in the background until they are gone. Main thread only;
// the waits end when the sleeper goes.
class SceneSleeper {
public:
    static constexpr Millis firstLook{1000};
    static constexpr Millis checkEvery{1000};
    static constexpr int checks = 600;

    SceneSleeper(Platform platform, WindowEngine *engine);
    ~SceneSleeper();
    SceneSleeper(const SceneSleeper &) = delete;
    SceneSleeper &operator=(const SceneSleeper &) = delete;

    // This program's process: never asked to quit, whatever its bundle id.
    Pid ownPid;

    // Asks the applications of appsToSleep to quit and starts the wait;
    // returns at once the names of those that refused. `done` runs once
    // every one asked has gone; never when some still run after the wait.
    QStringList sleepScene(const DeskScene &scene, const std::optional<DeskScene> &current, std::function<void()> done);

    int waitsInFlight() const { return *waits_; }

private:
    QCoro::Task<> waitUntilQuit(QList<RunningApp> apps, std::function<void()> done);
    bool gone(Pid pid);

    Platform p_;
    WindowEngine *engine_;
    CancelToken ending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<int> waits_ = std::make_shared<int>(0);
};

} // namespace tw
