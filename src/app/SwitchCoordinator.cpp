#include "SwitchCoordinator.h"

#include "platform/Clock.h"
#include "switching/SceneSwitcher.h"

#include <QCoreApplication>

#include <memory>

namespace tw {

namespace {
template <typename F, typename... A> void call(const F &f, A &&...a) {
    if (f) f(std::forward<A>(a)...);
}
} // namespace

SwitchCoordinator::SwitchCoordinator(SceneSwitcher &switcher, Clock &clock) : switcher_(switcher), clock_(clock) {}

void SwitchCoordinator::switchTo(const DeskScene &scene, bool reportFailureOnMainScreen) {
    std::function<void()> reportFailure;
    if (reportFailureOnMainScreen)
        reportFailure = failureNotice(companions.mainScreen ? companions.mainScreen() : std::nullopt);
    if (switcher_.switching()) {
        // Shown with the keystroke, at the pace of the one showing.
        call(companions.presentSorn, scene, true);
        clock_.post([this, alive = std::weak_ptr<bool>(alive_), scene, reportFailure] {
            if (!alive.expired()) runSwitchDuringSwitch(scene, reportFailure);
        });
        return;
    }
    clock_.post([this, alive = std::weak_ptr<bool>(alive_), scene, reportFailure] {
        if (!alive.expired()) runSwitchWithFeedback(scene, reportFailure);
    });
}

QCoro::Task<> SwitchCoordinator::runSwitchWithFeedback(DeskScene scene, std::function<void()> reportFailure) {
    const std::weak_ptr<bool> alive = alive_;
    if (switcher_.switching()) {
        // A switch started after the request: this one only parks. The veil
        // and the animation belong to the switch that runs; finishing them
        // here would take its veil down before its Scene is ready.
        call(companions.presentSorn, scene, true);
        co_await switcher_.requestSwitch(std::move(scene), std::move(reportFailure));
        co_return;
    }
    call(companions.presentSorn, scene, false);
    call(companions.beginFeedback);
    // Switches, then runs whatever parked meanwhile, until nothing is left.
    co_await switcher_.requestSwitch(std::move(scene), std::move(reportFailure));
    // The coordinator may have gone while the switch ran.
    if (alive.expired()) co_return;
    call(companions.finishFeedback);
    call(companions.closeSorn);
}

QCoro::Task<> SwitchCoordinator::runSwitchDuringSwitch(DeskScene scene, std::function<void()> reportFailure) {
    // Parks while the switch runs; if it has ended meanwhile, switches without
    // a veil, and the animation presented by the request closes by itself.
    co_await switcher_.requestSwitch(std::move(scene), std::move(reportFailure));
}

QCoro::Task<> SwitchCoordinator::runQuietSwitch(DeskScene scene) { co_await switcher_.requestSwitch(std::move(scene)); }

void SwitchCoordinator::restoreScene(const DeskScene &scene) {
    if (paused && paused()) return;
    if (switcher_.switching()) return;
    if (switcher_.current() != scene.id) return;
    const std::optional<QString> screen = companions.panelScreen ? companions.panelScreen() : std::nullopt;
    clock_.post([this, alive = std::weak_ptr<bool>(alive_), scene, screen] {
        if (!alive.expired()) runRestore(scene, screen);
    });
}

QCoro::Task<> SwitchCoordinator::runRestore(DeskScene scene, std::optional<QString> screen) {
    // The closures run inside the switch, which may outlive the coordinator.
    const std::weak_ptr<bool> alive = alive_;
    std::function<void()> reportFailure = failureNotice(screen);
    // Parked, only the failure closure is kept: a later full success shows
    // the arrival notice instead.
    std::function<void(int)> onPlaced;
    if (!switcher_.switching())
        onPlaced = [this, alive, scene, screen](int count) {
            if (!alive.expired()) call(companions.showSceneRestored, scene, sceneRestoredText(count, scene), screen);
        };
    co_await switcher_.requestSwitch(std::move(scene), std::move(reportFailure), std::move(onPlaced));
}

std::function<void()> SwitchCoordinator::failureNotice(std::optional<QString> screen) {
    return [this, alive = std::weak_ptr<bool>(alive_), screen] {
        if (!alive.expired()) call(companions.showArrangementFailed, screen);
    };
}

QString SwitchCoordinator::sceneRestoredText(int count, const DeskScene &scene, const QLocale &locale) {
    QString text =
        QCoreApplication::translate("Tidewell", "%1 · Windows in place: %2").arg(scene.name, locale.toString(count));
    const QString note = scene.note.value_or(QString()).trimmed();
    if (!note.isEmpty()) text += QLatin1Char('\n') + note;
    return text;
}

} // namespace tw
