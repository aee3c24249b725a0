#include "entry/PerformAction.h"

#include <QCoreApplication>

namespace tw {

namespace {

void run(const std::function<void()> &entry) {
    if (entry) entry();
}

} // namespace

void performAction(const TidewellAction &action, const ActionTargets &to) {
    using Kind = TidewellAction::Kind;
    const auto beep = [&] {
        if (to.beep) to.beep();
    };
    switch (action.kind) {
    case Kind::switchTo: {
        if (to.paused()) return beep();
        QList<DeskScene> active;
        for (const DeskScene &scene : to.scenes())
            if (!scene.archived.value_or(false)) active << scene;
        QStringList names;
        for (const DeskScene &scene : active)
            names << scene.name;
        const std::optional<qsizetype> index = sceneIndex(action.text, names);
        if (!index) return beep();
        return to.switchTo(active.at(*index));
    }
    case Kind::last: {
        if (to.paused()) return beep();
        const std::optional<QUuid> previous = to.previous();
        if (previous)
            for (const DeskScene &scene : to.scenes())
                if (scene.id == *previous) return to.switchTo(scene);
        return beep();
    }
    case Kind::undo:
        return run(to.undo);
    case Kind::nextDisplay:
        return run(to.nextDisplay);
    case Kind::previousDisplay:
        return run(to.previousDisplay);
    case Kind::pause:
        return to.setPaused(true);
    case Kind::resume:
        return to.setPaused(false);
    case Kind::togglePause:
        return to.setPaused(!to.paused());
    case Kind::autoTile:
        return to.setDeskAutoTile(action.on.value_or(!to.autoTileIsOn()));
    case Kind::settings:
        if (!to.openSettings || !to.openSettings()) beep();
        return;
    }
}

IntentTarget intentTarget(const QList<DeskScene> &scenes, const QUuid &id, bool paused) {
    if (paused) return {std::nullopt, QCoreApplication::translate("Intents", "Tidewell is paused.")};
    for (const DeskScene &scene : scenes) {
        if (scene.id != id) continue;
        if (scene.archived.value_or(false))
            return {std::nullopt, scene.name + QCoreApplication::translate(
                                                   "Intents", " is archived. Restore it in Settings → Scenes.")};
        return {scene, std::nullopt};
    }
    return {std::nullopt, QCoreApplication::translate("Intents", "That Scene was deleted.")};
}

} // namespace tw
