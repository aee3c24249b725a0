#include "ScheduledSwitches.h"

namespace tw {

QList<SwitchTime> switchTimes(const QList<DeskScene> &activeScenes) {
    QList<SwitchTime> times;
    for (const DeskScene &scene : activeScenes)
        for (qint64 minutes : scene.switchAt.value_or(QList<qint64>()))
            times.append({scene.id, minutes});
    return times;
}

DueAction dueAction(const std::optional<DeskScene> &scene, bool pause, bool paused,
                    const std::optional<QUuid> &current) {
    if (!scene || paused || (current && *current == scene->id)) return DueAction::none;
    if (pause) return DueAction::switchNow;
    switch (scene->scheduleMode.value_or(DeskScene::ScheduleMode::switchNow)) {
    case DeskScene::ScheduleMode::waitForPause:
        return DueAction::waitForPause;
    case DeskScene::ScheduleMode::ask:
        return DueAction::ask;
    case DeskScene::ScheduleMode::switchNow:
        break;
    }
    return DueAction::switchNow;
}

SwitchQuestion switchQuestion(const QString &name) {
    return {QCoreApplication::translate("Tidewell", "Switch to %1?").arg(name),
            QCoreApplication::translate("Tidewell", "It's time for this Scene."),
            QCoreApplication::translate("Tidewell", "Switch"), QCoreApplication::translate("Tidewell", "Not Now")};
}

} // namespace tw
