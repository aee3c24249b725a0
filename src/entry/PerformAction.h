#pragma once

#include "entry/TidewellAction.h"
#include "model/DeskScene.h"

#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tw {

// What carrying out a link's action reaches; the application fills it in.
struct ActionTargets {
    std::function<bool()> paused;
    std::function<void(bool)> setPaused;
    // Every Scene, archived ones included, in library order.
    std::function<QList<DeskScene>()> scenes;
    std::function<std::optional<QUuid>()> previous;
    std::function<void(const DeskScene &)> switchTo;
    // The shortcut table's entries; an empty one does nothing.
    std::function<void()> undo;
    std::function<void()> nextDisplay;
    std::function<void()> previousDisplay;
    std::function<bool()> autoTileIsOn;
    std::function<void(bool on)> setDeskAutoTile;
    // False when the settings window cannot be opened.
    std::function<bool()> openSettings;
    std::function<void()> beep;
};

void performAction(const TidewellAction &action, const ActionTargets &to);

// The Scene a request from another program names by id: none with the
// refusal to answer (paused for a switch, deleted, archived).
struct IntentTarget {
    std::optional<DeskScene> scene;
    std::optional<QString> refusal;
};
IntentTarget intentTarget(const QList<DeskScene> &scenes, const QUuid &id, bool paused);

} // namespace tw
