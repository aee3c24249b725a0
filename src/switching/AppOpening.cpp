#include "AppOpening.h"

#include <QSet>

namespace tw {

namespace {
constexpr Millis openPoll{100};
constexpr Millis windowPoll{250};
constexpr Millis hidePoll{50};
constexpr int hideRounds = 20;
} // namespace

QString appName(Workspace &workspace, const QString &bundleID) {
    for (const RunningApp &app : workspace.runningApplications())
        if (!app.terminated && app.bundleID == bundleID && app.localizedName && !app.localizedName->isEmpty())
            return *app.localizedName;
    for (const InstalledApp &app : workspace.installedApplications())
        if (app.bundleID == bundleID && !app.name.isEmpty()) return app.name;
    return bundleID;
}

std::optional<RunningApp> runningApp(Workspace &workspace, const QString &bundleID) {
    for (const RunningApp &app : workspace.runningApplications())
        if (!app.terminated && app.bundleID == bundleID) return app;
    return std::nullopt;
}

QCoro::Task<bool> openApplication(Platform p, QString bundleID, Millis limit, QStringList arguments) {
    const bool wasRunning = runningApp(*p.workspace, bundleID).has_value();
    if (!p.workspace->launchInBackground(bundleID, wasRunning ? QStringList() : arguments)) co_return false;
    if (wasRunning) co_return true;
    const Millis deadline = p.clock->continuousNow() + limit;
    for (;;) {
        if (runningApp(*p.workspace, bundleID)) co_return true;
        if (p.clock->continuousNow() >= deadline) co_return false;
        co_await p.clock->sleep(openPoll);
    }
}

QCoro::Task<> waitForWindows(Platform p, QPointer<WindowEngine> engine, QStringList apps, Millis timeout) {
    Clock &clock = *p.clock;
    const Millis deadline = clock.continuousNow() + timeout;
    while (engine && clock.continuousNow() < deadline) {
        engine->refresh();
        QSet<QString> have;
        for (const AXWindow &w : engine->windows())
            if (w.bundleID) have.insert(*w.bundleID);
        if (std::all_of(apps.cbegin(), apps.cend(), [&](const QString &b) { return have.contains(b); })) co_return;
        co_await clock.sleep(windowPoll);
    }
}

QCoro::Task<> waitUntilShown(Platform p, QList<Pid> apps) {
    for (int round = 0; round < hideRounds; ++round) {
        const bool anyHidden = std::any_of(apps.cbegin(), apps.cend(), [&](Pid pid) {
            const auto app = p.workspace->application(pid);
            return app && app->hidden && !app->terminated;
        });
        if (anyHidden) co_await p.clock->sleep(hidePoll);
    }
}

QCoro::Task<> waitUntilRestored(Platform p, QPointer<WindowEngine> engine, QList<Pid> apps) {
    for (int round = 0; round < hideRounds && engine && !apps.isEmpty(); ++round) {
        engine->refresh();
        const QList<AXWindow> windows = engine->windows();
        const bool anyMinimised = std::any_of(windows.cbegin(), windows.cend(),
                                              [&](const AXWindow &w) { return w.minimized && apps.contains(w.pid); });
        if (!anyMinimised) co_return;
        co_await p.clock->sleep(hidePoll);
    }
}

QCoro::Task<> keepHidden(Platform p, QList<Pid> apps) {
    for (int round = 0; round < hideRounds; ++round) {
        QList<Pid> visible;
        for (Pid pid : std::as_const(apps)) {
            const auto app = p.workspace->application(pid);
            if (app && !app->hidden && !app->terminated) visible << pid;
        }
        if (visible.isEmpty()) co_return;
        for (Pid pid : std::as_const(visible))
            p.workspace->hide(pid);
        co_await p.clock->sleep(hidePoll);
    }
}

} // namespace tw
