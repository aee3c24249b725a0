#pragma once

#include "model/DeskScene.h"

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class Clock;
class SceneSwitcher;

// What shows around a switch: the Sorn animation, the feedback veil and the
// floating notices. Each member may be left empty (nothing shows). A screen is
// a display UUID; none means the main screen.
struct SwitchCompanions {
    std::function<void(const DeskScene &scene, bool keepPace)> presentSorn;
    std::function<void()> closeSorn;
    std::function<void()> beginFeedback;
    std::function<void()> finishFeedback;
    std::function<void(std::optional<QString> screen)> showArrangementFailed;
    std::function<void(const DeskScene &scene, const QString &text, std::optional<QString> screen)> showSceneRestored;
    // The main screen and the panel's screen now.
    std::function<std::optional<QString>()> mainScreen;
    std::function<std::optional<QString>()> panelScreen;
};

// The one way into a Scene switch, and the policy around it: one switch runs
// at a time, a request arriving meanwhile is parked (the last one wins) and
// runs when the running one ends; the switch that runs opens and closes the
// companions, a parked request never touches them. Main thread only.
class SwitchCoordinator {
public:
    SwitchCoordinator(SceneSwitcher &switcher, Clock &clock);

    SwitchCompanions companions;
    // Re-arranging does nothing while this answers true.
    std::function<bool()> paused = [] { return false; };

    // Returns at once; the switch runs in a task posted on the clock.
    // reportFailureOnMainScreen: a switch whose windows were not all put in
    // place shows the failure notice on the screen that is main now.
    void switchTo(const DeskScene &scene, bool reportFailureOnMainScreen);
    // Re-arranges the current Scene (the panel's Re-arrange and Retry).
    void restoreScene(const DeskScene &scene);
    // A display connecting: no animation, no veil, no notice of its own.
    QCoro::Task<> runQuietSwitch(DeskScene scene);

    // "<name> · Windows in place: <count>", and the trimmed note on a line of
    // its own when there is one.
    static QString sceneRestoredText(int count, const DeskScene &scene, const QLocale &locale = QLocale());

private:
    QCoro::Task<> runSwitchWithFeedback(DeskScene scene, std::function<void()> reportFailure);
    QCoro::Task<> runSwitchDuringSwitch(DeskScene scene, std::function<void()> reportFailure);
    QCoro::Task<> runRestore(DeskScene scene, std::optional<QString> screen);
    // The failure notice on that screen; the switch that calls it may outlive
    // the coordinator.
    std::function<void()> failureNotice(std::optional<QString> screen);

    SceneSwitcher &switcher_;
    Clock &clock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tw
