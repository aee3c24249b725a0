#include "creator/PlatformCreatorDesk.h"

#include "engine/WindowEngine.h"
#include "extras/DeskExtras.h"
#include "platform/Feedback.h"
#include "platform/Workspace.h"

#include <QCoro/QCoroTask>
#include <QSet>

namespace tw {

namespace {

QCoro::Task<> readInTurn(DeskExtras *extras, QStringList ids, std::function<void(TabsRead)> done) {
    const TabReading reading = co_await extras->readTabs(ids);
    done(TabsRead{reading.tabs, reading.failed});
}

} // namespace

PlatformCreatorDesk::PlatformCreatorDesk(Platform platform, WindowEngine *engine, DeskExtras *extras)
    : ownPid(platform.ownPid), platform_(std::move(platform)), engine_(engine), extras_(extras) {}

QList<CapturedWindow> PlatformCreatorDesk::capturableWindows() {
    QList<CapturedWindow> windows;
    if (!engine_) return windows;
    engine_->refresh();
    for (const AXWindow &w : engine_->windows())
        if (w.resizable && !w.minimized && !w.appHidden && w.bundleID && !w.bundleID->isEmpty() && w.pid != ownPid)
            windows.append(CapturedWindow::from(w));
    return windows;
}

QList<Display> PlatformCreatorDesk::displays() { return WindowEngine::displays(platform_); }

void PlatformCreatorDesk::readTabs(const QStringList &bundleIDs, std::function<void(TabsRead)> done) {
    if (!extras_) {
        platform_.clock->post([done = std::move(done)] { done({}); });
        return;
    }
    readInTurn(extras_, bundleIDs, std::move(done));
}

QList<AppChoice> PlatformCreatorDesk::runningApps() {
    // One choice per application, though it may run as several processes
    // (three xterms): offered when any of them is.
    QList<AppChoice> choices;
    QSet<QString> offered;
    for (const RunningApp &app : platform_.workspace->runningApplications()) {
        if (app.terminated || app.activationPolicy != ActivationPolicy::regular) continue;
        if (!app.bundleID || app.bundleID->isEmpty() || isOwn(app)) continue;
        if (offered.contains(*app.bundleID)) continue;
        if (WindowEngine::hasOnlyFixedSizeWindows(platform_, app.pid)) continue;
        offered.insert(*app.bundleID);
        if (auto choice = installedApp(*app.bundleID))
            choices.append(*choice);
        else if (app.localizedName)
            // A program known by its windows only (no desktop entry).
            choices.append({*app.bundleID, appChoiceName(*app.localizedName)});
    }
    return choices;
}

std::optional<AppChoice> PlatformCreatorDesk::appKnownAs(const QString &id) {
    if (id.isEmpty()) return std::nullopt;
    if (const auto installed = platform_.workspace->installedAppId(id)) return installedApp(*installed);
    // A program without a desktop entry goes by its window class. Only the
    // workspace's list is read here: the offer's window checks are for
    // runningApps, and templates ask this for many ids.
    for (const RunningApp &app : platform_.workspace->runningApplications()) {
        if (app.terminated || app.activationPolicy != ActivationPolicy::regular || isOwn(app)) continue;
        if (app.bundleID && app.bundleID->compare(id, Qt::CaseInsensitive) == 0)
            return AppChoice{*app.bundleID, appChoiceName(app.localizedName.value_or(*app.bundleID))};
    }
    return std::nullopt;
}

std::optional<AppChoice> PlatformCreatorDesk::installedApp(const QString &bundleID) {
    if (bundleID.isEmpty() || platform_.workspace->applicationPath(bundleID).isEmpty()) return std::nullopt;
    for (const InstalledApp &app : platform_.workspace->installedApplications())
        if (app.bundleID == bundleID) return AppChoice{bundleID, appChoiceName(app.name)};
    for (const RunningApp &app : platform_.workspace->runningApplications())
        if (app.bundleID == bundleID && app.localizedName)
            return AppChoice{bundleID, appChoiceName(*app.localizedName)};
    return AppChoice{bundleID, bundleID};
}

QList<AppChoice> PlatformCreatorDesk::menuApps() {
    QList<AppChoice> apps;
    for (const InstalledApp &app : platform_.workspace->installedApplications())
        if (app.inMenus && app.bundleID != ownBundleID) apps.append({app.bundleID, appChoiceName(app.name)});
    return apps;
}

void PlatformCreatorDesk::hapticTick() { platform_.feedback->hapticTick(); }

void PlatformCreatorDesk::announce(const QString &text) { platform_.feedback->announce(text); }

} // namespace tw
