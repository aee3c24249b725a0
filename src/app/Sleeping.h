#pragma once

#include "extras/DeskExtras.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class SceneLibrary;
class SceneSleeper;
class SceneSwitcher;
class SleepEnd;
class WindowEngine;

// Puts a Scene to sleep: the tabs of its running browsers are saved into it,
// then the applications the current Scene does not use are asked to quit;
// once every one has gone the Scene is marked asleep, and the next switch to
// it launches them again. A browser whose tabs were not read, or not saved,
// keeps running, so no page is lost. Main thread only.
class Sleeping {
public:
    using Answer = std::optional<QString>;
    // How a sleep ended: a problem when the Scene is not asleep; else the
    // pages that will not come back, said as a note (empty for none).
    struct Outcome {
        Answer problem;
        QString note;
    };
    using Ended = std::function<void(const Outcome &)>;
    using TabReader = std::function<QCoro::Task<TabReading>(QStringList bundleIDs)>;

    Sleeping(const Platform &platform, SceneLibrary &library, SceneSwitcher &switcher, WindowEngine *engine);
    ~Sleeping();
    Sleeping(const Sleeping &) = delete;
    Sleeping &operator=(const Sleeping &) = delete;

    // Reads the tabs of the running browsers among these applications; the
    // desk's extras install it. Without one no browser counts as read.
    TabReader readTabs;
    // Reads what the browsers wrote as they quit, once they have: a browser
    // writes its session only now and then while it runs.
    TabReader readQuitTabs;

    // Not the current Scene and not asleep already.
    bool canSleep(const DeskScene &scene) const;
    // None when all went well, else what kept it from going as asked; said
    // once the quits are asked for. `ended` runs once, when the sleep has
    // ended: the Scene marked asleep, or kept from it.
    QCoro::Task<Answer> putSceneToSleep(DeskScene scene, Ended ended = {});
    // The menu's choice: the answer replaces the switcher's problem text.
    QCoro::Task<> sleepFromMenu(DeskScene scene);
    // Once every application asked has quit: asleep, unless it is current
    // now; what kept it awake, if anything.
    Answer markAsleep(const QUuid &id);

    SceneSleeper &sleeper() { return *sleeper_; }

private:
    // Once every application asked has quit: the browsers' tabs read again, then asleep.
    // names: the browsers to read again, by id; told: the pages already
    // named as not coming back; said: the lines that named them.
    QCoro::Task<> finishSleep(QUuid id, QMap<QString, QString> names, QMap<QString, QStringList> told, QStringList said,
                              std::shared_ptr<SleepEnd> end);
    // The line naming a browser's pages that will not come back.
    static QString lostLine(const QString &name, const QStringList &lost);
    // Why this Scene cannot sleep now: it is current, or a switch to it runs or waits.
    Answer busy(const DeskScene &scene) const;
    std::optional<DeskScene> currentScene() const;
    QString appName(const QString &bundleID) const;

    Platform p_;
    SceneLibrary &library_;
    SceneSwitcher &switcher_;
    std::unique_ptr<SceneSleeper> sleeper_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tw
