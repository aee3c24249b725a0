#pragma once

#include "Scheduler.h"

#include "model/DeskScene.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace tw {

// What the application does with a Scene the scheduler says is due.
enum class DueAction { none, switchNow, waitForPause, ask };

// One entry per switch time of each Scene given, in their order.
QList<SwitchTime> switchTimes(const QList<DeskScene> &activeScenes);

// scene: the Scene of that id among all Scenes (none when it was deleted);
// paused: the user paused Tidewell.
DueAction dueAction(const std::optional<DeskScene> &scene, bool pause, bool paused,
                    const std::optional<QUuid> &current);

// The question asked when a Scene with "ask" is due.
struct SwitchQuestion {
    QString title;   // "Switch to <name>?"
    QString text;    // "It's time for this Scene."
    QString accept;  // "Switch"
    QString decline; // "Not Now"
};
SwitchQuestion switchQuestion(const QString &name);

} // namespace tw
