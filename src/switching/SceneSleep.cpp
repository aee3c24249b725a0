#include "SceneSleep.h"

#include "engine/WindowEngine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

namespace tw {

namespace {

// macOS's Finder and the usual Linux file managers by desktop-entry id, in
// lower case: ids are matched ignoring case.
const QSet<QString> &fileManagerIDs() {
    static const QSet<QString> ids{
        QStringLiteral("com.apple.finder"),
        QStringLiteral("org.gnome.nautilus"),
        QStringLiteral("nautilus"),
        QStringLiteral("org.kde.dolphin"),
        QStringLiteral("dolphin"),
        QStringLiteral("thunar"),
        QStringLiteral("org.xfce.thunar"),
        QStringLiteral("nemo"),
        QStringLiteral("caja"),
        QStringLiteral("pcmanfm"),
        QStringLiteral("pcmanfm-qt"),
        QStringLiteral("spacefm"),
        QStringLiteral("io.elementary.files"),
    };
    return ids;
}

} // namespace

bool isFileManager(const QString &bundleID) { return fileManagerIDs().contains(bundleID.toLower()); }

// This program too, by desktop id and window class.
bool keptAwake(const QString &bundleID) {
    return isFileManager(bundleID) || bundleID.compare(QLatin1String("tidewell"), Qt::CaseInsensitive) == 0;
}

QStringList appsToSleep(const QStringList &sceneApps, const QStringList &currentApps) {
    QStringList apps;
    for (const QString &id : sceneApps)
        if (!currentApps.contains(id) && !keptAwake(id)) apps << id;
    return apps;
}

QList<RunningApp> runningApps(Workspace &workspace, const QStringList &bundleIDs) {
    const QList<RunningApp> all = workspace.runningApplications();
    QList<RunningApp> apps;
    for (const QString &id : bundleIDs)
        for (const RunningApp &app : all)
            if (app.bundleID == id && !app.terminated) apps << app;
    return apps;
}

QString didntQuitMessage(const QStringList &names) {
    if (names.isEmpty()) return {};
    return QCoreApplication::translate("Tidewell", "%1 didn't quit.").arg(QLocale().createSeparatedList(names));
}

SceneSleeper::SceneSleeper(Platform platform, WindowEngine *engine)
    : ownPid(platform.ownPid), p_(std::move(platform)), engine_(engine) {}

SceneSleeper::~SceneSleeper() {
    *alive_ = false;
    ending_.cancel();
}

QStringList SceneSleeper::sleepScene(const DeskScene &scene, const std::optional<DeskScene> &current,
                                     std::function<void()> done) {
    if (!p_.workspace) return {};
    const QStringList ids = appsToSleep(scene.apps, current ? current->apps : QStringList());
    QList<RunningApp> running;
    for (const RunningApp &app : runningApps(*p_.workspace, ids))
        if (app.pid != ownPid) running << app;
    QStringList refused;
    for (const RunningApp &app : std::as_const(running))
        if (!p_.workspace->terminate(app.pid))
            refused << app.localizedName.value_or(app.bundleID.value_or(QStringLiteral("An app")));
    waitUntilQuit(running, std::move(done));
    return refused;
}

bool SceneSleeper::gone(Pid pid) {
    const std::optional<RunningApp> app = p_.workspace->application(pid);
    return !app || app->terminated;
}

QCoro::Task<> SceneSleeper::waitUntilQuit(QList<RunningApp> apps, std::function<void()> done) {
    const auto alive = alive_;
    struct Counted {
        std::shared_ptr<int> n;
        explicit Counted(std::shared_ptr<int> count) : n(std::move(count)) { ++*n; }
        ~Counted() { --*n; }
    } counted(waits_);
    co_await p_.clock->sleep(firstLook, ending_);
    if (!*alive) co_return;
    // One still running and hidden may be asking the user something.
    for (const RunningApp &app : std::as_const(apps)) {
        if (gone(app.pid)) continue;
        const std::optional<RunningApp> now = p_.workspace->application(app.pid);
        if (!now || !now->hidden) continue;
        p_.workspace->unhide(app.pid);
        if (engine_) engine_->raise(app.pid);
    }
    for (int i = 0; i < checks; ++i) {
        if (std::all_of(apps.cbegin(), apps.cend(), [&](const RunningApp &a) { return gone(a.pid); })) {
            if (done) done();
            co_return;
        }
        co_await p_.clock->sleep(checkEvery, ending_);
        if (!*alive) co_return;
    }
}

} // namespace tw
