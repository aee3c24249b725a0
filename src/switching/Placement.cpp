#include "Placement.h"

#include "model/Capture.h"

#include <cmath>

namespace tw {

namespace {

bool ruledAside(const AutoTiler::Rules &rules, const QString &bundleID) {
    const auto it = rules.constFind(bundleID);
    return it != rules.constEnd() &&
           (it->kind == AppRule::Action::Kind::fixed || it->kind == AppRule::Action::Kind::exclude);
}

// Current minus target: origin within 2, each side between 16 smaller and 2 larger.
bool inPlace(const QRectF &frame, const QRectF &target) {
    const double dx = frame.x() - target.x(), dy = frame.y() - target.y();
    const double dw = frame.width() - target.width(), dh = frame.height() - target.height();
    for (double d : {dx, dy, dw, dh})
        if (!std::isfinite(d)) return false;
    return std::abs(dx) <= 2 && std::abs(dy) <= 2 && dw >= -16 && dw <= 2 && dh >= -16 && dh <= 2;
}

QCoro::Task<int> moveAppWindows(Pid pid, QList<Move> moves, QPointer<WindowEngine> engine) {
    int failed = 0;
    for (const Move &m : std::as_const(moves)) {
        if (m.window.pid != pid) continue;
        bool placed = false;
        if (engine) placed = co_await engine->setFrame(m.window, m.target);
        if (!placed) ++failed;
    }
    co_return failed;
}

} // namespace

std::optional<Move> keepForPlacement(const AXWindow &window, const std::optional<QRectF> &target,
                                     const std::optional<QStringList> &onlyApps, const AutoTiler::Rules &rules) {
    if (!target || target->isEmpty()) return std::nullopt;
    if (onlyApps && !onlyApps->contains(window.bundleID.value_or(QString()))) return std::nullopt;
    if (window.bundleID && ruledAside(rules, *window.bundleID)) return std::nullopt;
    return Move{window, *target};
}

std::vector<QCoro::Task<int>> moveWindowsPerApp(const QList<Pid> &pids, const QList<Move> &moves,
                                                QPointer<WindowEngine> engine) {
    std::vector<QCoro::Task<int>> tasks;
    for (Pid pid : pids)
        tasks.push_back(moveAppWindows(pid, moves, engine));
    return tasks;
}

QCoro::Task<PlacementCounts> placeSavedWindows(Platform p, DeskScene scene, QPointer<WindowEngine> engine,
                                               AutoTiler::Rules rules, std::optional<QStringList> onlyApps) {
    PlacementCounts counts;
    if (!engine) co_return counts;
    QList<AXWindow> candidates;
    for (const AXWindow &w : engine->windows())
        if (!w.fullScreen && w.bundleID && scene.apps.contains(*w.bundleID)) candidates << w;

    const QList<Display> displays = WindowEngine::displays(p);
    for (const WindowSlot &slot : slotsForCurrentDisplays(scene.layouts, displays))
        if (scene.apps.contains(slot.bundleID) && !ruledAside(rules, slot.bundleID)) ++counts.slotCount;

    QStringList bundleIDs;
    QList<quint32> numbers;
    for (const AXWindow &w : std::as_const(candidates)) {
        bundleIDs << *w.bundleID;
        numbers << w.windowID;
    }
    const QList<std::optional<QRectF>> targets = targetFrames(scene, displays, bundleIDs, numbers);

    QList<Move> moves;
    QList<Pid> pids;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const auto move = keepForPlacement(candidates[i], targets.value(i), onlyApps, rules);
        if (!move) continue;
        ++counts.placed;
        if (inPlace(move->window.frame, move->target)) continue;
        moves << *move;
        if (!pids.contains(move->window.pid)) pids << move->window.pid;
    }
    std::vector<QCoro::Task<int>> tasks = moveWindowsPerApp(pids, moves, engine);
    for (auto &task : tasks)
        counts.failed += co_await task;
    co_return counts;
}

bool lacksWindow(const QString &bundleID, const WindowEngine &engine) {
    const QList<AXWindow> &windows = engine.windows();
    return std::none_of(windows.cbegin(), windows.cend(), [&](const AXWindow &w) { return w.bundleID == bundleID; });
}

std::optional<RunningApp> spareFrontmost(const RunningApp &frontmost, std::optional<Pid> startPid,
                                         const QSet<QString> &kept, const QString &ownBundleID) {
    if (startPid && *startPid == frontmost.pid) return std::nullopt;
    if (frontmost.bundleID == ownBundleID) return std::nullopt;
    if (kept.contains(frontmost.bundleID.value_or(QString()))) return std::nullopt;
    return frontmost;
}

} // namespace tw
