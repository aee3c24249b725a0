#pragma once

#include "engine/WindowEngine.h"
#include "model/DeskScene.h"
#include "tiling/AutoTiler.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <optional>
#include <vector>

namespace tw {

// A window and where it goes.
struct Move {
    AXWindow window;
    QRectF target;
};

struct PlacementCounts {
    int slotCount = 0; // saved slots of the Scene's applications that placement may use
    int placed = 0;    // the Scene's windows given a place, those already there included
    int failed = 0;    // windows that did not take their frame

    bool operator==(const PlacementCounts &) const = default;
};

// The move for the window, or none when it has no target, is outside
// `onlyApps`, or its application is ruled fixed or left alone.
std::optional<Move> keepForPlacement(const AXWindow &window, const std::optional<QRectF> &target,
                                     const std::optional<QStringList> &onlyApps, const AutoTiler::Rules &rules);

// One task per application: its windows move one after another, different
// applications side by side. Each task yields the number of its failed moves.
std::vector<QCoro::Task<int>> moveWindowsPerApp(const QList<Pid> &pids, const QList<Move> &moves,
                                                QPointer<WindowEngine> engine);

// Puts the Scene's listed windows at their saved places on the displays
// connected now. Works from the engine's present list (callers refresh first);
// `onlyApps` narrows the windows moved, not the slots counted.
QCoro::Task<PlacementCounts> placeSavedWindows(Platform platform, DeskScene scene, QPointer<WindowEngine> engine,
                                               AutoTiler::Rules rules, std::optional<QStringList> onlyApps);

// Whether the engine lists a window of the application (no refresh).
bool lacksWindow(const QString &bundleID, const WindowEngine &engine);
inline bool hasWindow(const QString &bundleID, const WindowEngine &engine) { return !lacksWindow(bundleID, engine); }

// The frontmost application when the user brought it forward during the
// switch and the Scene does not keep it; none otherwise.
std::optional<RunningApp> spareFrontmost(const RunningApp &frontmost, std::optional<Pid> startPid,
                                         const QSet<QString> &kept, const QString &ownBundleID);

} // namespace tw
