/*
 * Carries out the parts of a Scene beyond its windows: tabs, files, links, a dev project, the
 * wallpaper, sound devices, dark mode, Shortcuts and playlists. A switch first asks
 * launchArguments for the pages a browser starts with, and openSceneExtras later opens only what
 * that start left out. Changes to sound and dark mode run one caller at a time, because they share
 * the memory of the settings to give back. Most failures become short notes or go to a report
 * callback, and the remaining work goes on.
 */
#include "DeskExtras.h"

#include "ExtrasTables.h"
#include "model/SceneLibrary.h"
#include "platform/Files.h"
#include "switching/AppOpening.h"

#include <QFileInfo>

#include <limits>
#include <utility>
#include <vector>

namespace tw {

namespace {

const QString openedTerminalsKey = QLatin1String("openedTerminals");

QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

QString didntRun(const QString &name, const QString &error) {
    QString said = QLatin1String("The Shortcut ") + quoted(name) + QLatin1String(" didn't run: ") + error;
    if (!said.endsWith(QLatin1Char('.'))) said += QLatin1Char('.');
    return said;
}

// The Shortcut's own run, watched to its end after the caller has moved on.
QCoro::Task<> watchShortcut(ShortcutsApp *app, QString name, DeskExtras::Report report) {
    // The name and the callback are held by value because this coroutine outlives its caller. The
    // app is a bare pointer and has to stay alive until the run ends.
    const ProcessRun run = co_await app->runShortcut(name);
    // A run that ends in time with exit code 0 is silent. Only a run that never started has an
    // error text to pass on.
    if (!run.started)
        report(didntRun(name, run.error));
    else if (run.timedOut || run.exitCode != 0)
        report(QLatin1String("The Shortcut ") + quoted(name) + QLatin1String(" stopped with an error."));
}

} // namespace

// The services are kept as pointers and used without a null check, so each has to be set before a
// method that needs it is called, and has to outlive that call.
DeskExtras::DeskExtras(Platform platform, ExtrasServices services)
    : platform_(std::move(platform)), services_(services) {}

// Returning true means the caller goes on without suspending: a free turn is taken on the spot.
// Otherwise await_suspend puts the caller at the end of the queue.
bool DeskExtras::Turn::await_ready() const noexcept {
    if (owner.inTurn_) return false;
    owner.inTurn_ = true;
    return true;
}

void DeskExtras::Turn::await_suspend(std::coroutine_handle<> h) { owner.waiting_.push_back(h); }

// While callers wait, inTurn_ stays true through the hand-over, so a newcomer arriving before the
// next one resumes has to queue behind it.
void DeskExtras::endTurn() {
    if (waiting_.empty()) {
        inTurn_ = false;
        return;
    }
    // The turn passes straight to the next caller, on the next loop turn.
    const std::coroutine_handle<> next = waiting_.front();
    waiting_.pop_front();
    // Posted rather than resumed here, so the ending caller can return its notes first and a long
    // queue does not nest one resume inside another.
    platform_.clock->post([next] { next.resume(); });
}

// Without a workspace to ask, the bundle ID itself stands in for the name.
QString DeskExtras::appName(const QString &bundleID) const {
    return platform_.workspace ? tw::appName(*platform_.workspace, bundleID) : bundleID;
}

std::optional<QString> DeskExtras::installedEntry(const QString &bundleID) {
    return installedDevTool(bundleID, platform_.workspace, *services_.opener);
}

// Gives a browser about to start the pages it can take as arguments. Other kinds of browser get
// none, and their tabs are left wholly to openSceneExtras.
QStringList DeskExtras::launchArguments(const DeskScene &scene, const QString &bundleID) {
    startedWith_.remove(bundleID); // from a switch that ended before its extras
    const std::optional<BrowserKind> kind = browserKind(bundleID, platform_.workspace);
    if (!scene.tabs || (kind != BrowserKind::firefox && kind != BrowserKind::chromium)) return {};
    // Each page its own argument, never an option: only web addresses.
    QStringList pages;
    qsizetype length = 0;
    for (const QString &address : scene.tabs->value(bundleID)) {
        // The limits act differently. An address that is too long or not a web address is skipped,
        // and the next one gets its chance, but the first to overrun the total ends the list. Were
        // the total 100, addresses of 60, 50 and 30 characters would give only the first, though
        // the third would have fitted.
        if (pages.size() >= startTabs) break;
        if (!isWebAddress(address) || address.size() > startTabLength) continue;
        if (length + address.size() > startTabsLength) break;
        length += address.size();
        pages << address;
    }
    if (pages.isEmpty()) return {};
    // Remembers exactly what was handed over, so openSceneExtras can tell these pages from those
    // beyond the limits.
    startedWith_.insert(bundleID, pages);
    return pages;
}

// Tabs, files, links, the project, missing files, the wallpaper: in this order.
QCoro::Task<QStringList> DeskExtras::openSceneExtras(DeskScene scene, QStringList launched) {
    QStringList notes;
    // Taking the whole record clears it, so it serves one switch only. The local copy also stays
    // fixed across the waits below, during which launchArguments may write a new one.
    const QMap<QString, QStringList> startedWith = std::exchange(startedWith_, {});
    const QMap<QString, QStringList> tabs = scene.tabs.value_or(QMap<QString, QStringList>());
    for (auto it = tabs.constBegin(); it != tabs.constEnd(); ++it) {
        const QString browser = it.key();
        // A browser that is not in `launched` is passed over, whatever tabs the Scene holds for
        // it.
        if (!launched.contains(browser) || !browserKind(browser, platform_.workspace)) continue;
        // Its start opened these already.
        QStringList missing;
        for (const QString &address : it.value())
            if (isWebAddress(address) && !startedWith.value(browser).contains(address)) missing << address;
        if (missing.isEmpty()) continue;
        // The browser may show some pages already, so it is asked before anything is opened. With
        // A, B and C saved, A given at its start and B found open, only C is opened. A browser
        // absent from the reading counts as having none open.
        const TabReading reading = co_await readTabs(QStringList(browser));
        const QStringList open = reading.tabs.value(browser);
        QStringList toOpen;
        for (const QString &address : std::as_const(missing))
            if (!open.contains(address)) toOpen << address;
        if (toOpen.isEmpty()) continue;
        const bool opened = co_await services_.browsers->open(browser, toOpen);
        if (!opened) notes << appName(browser) + QLatin1String(" tabs didn't open");
    }

    const QStringList files = scene.files.value_or(QStringList());
    QStringList missing;
    for (const QString &path : files)
        if (!QFileInfo::exists(path)) missing << path;
    // Every file and link is handed over at once, side by side: a handler
    // that is slow to answer holds back none of the others.
    std::vector<QCoro::Task<bool>> handOvers;
    QStringList failedNotes; // for each hand-over, its note should it fail; empty for none
    for (const QString &path : files) {
        if (missing.contains(path)) continue;
        const QFileInfo info(path);
        const QString absolute = info.absoluteFilePath();
        // None means the file could not be read and ends in a note. A folder gets an empty start
        // instead, which lets it pass that test.
        std::optional<QByteArray> start;
        if (info.isDir())
            start = QByteArray();
        else // read without blocking: a FIFO or a device named here would hold the desk
            start = readRegularFileStart(absolute, nullptr, std::numeric_limits<qint64>::max(), sceneFileStart);
        if (!start) {
            notes << info.fileName() + QLatin1String(" couldn't open");
            continue;
        }
        // A file from a Scene made elsewhere could run code: show it instead.
        if (runsCodeWhenOpened(absolute, *start)) {
            handOvers.push_back(services_.opener->reveal(absolute));
            failedNotes << info.fileName() + QLatin1String(" could run code, so it isn't opened, and no file manager "
                                                           "showed it");
        } else {
            handOvers.push_back(services_.opener->openUrl(QUrl::fromLocalFile(absolute)));
            // This empty entry keeps both lists the same length: the loop that awaits the
            // hand-overs finds each note by its index.
            failedNotes << QString();
        }
    }
    for (const QString &link : scene.links.value_or(QStringList())) {
        const QUrl url(link, QUrl::StrictMode);
        // A link that is malformed or has a scheme outside the accepted ones is left out without a
        // note.
        if (!url.isValid() || url.scheme().isEmpty() || !isAcceptedLinkScheme(url.scheme())) continue;
        // The set is shared with openDevProject, which enters the dev server's page by its text. A
        // link with exactly that text is therefore opened once, not twice.
        if (openedThisRun_.contains(link)) continue;
        openedThisRun_.insert(link);
        handOvers.push_back(services_.opener->openUrl(url));
        failedNotes << link + QLatin1String(" didn't open");
    }
    // QCoro tasks start when they are called, so the work is already under way and this loop only
    // collects results. Awaiting in list order keeps the notes in the order of the items,
    // whichever finishes first.
    for (size_t i = 0; i < handOvers.size(); ++i) {
        const bool opened = co_await std::move(handOvers[i]);
        if (!opened && !failedNotes.at(qsizetype(i)).isEmpty()) notes << failedNotes.at(qsizetype(i));
    }

    if (scene.project) notes << co_await openDevProject(*scene.project);

    if (!missing.isEmpty()) notes << missingFilesNote(missing.size());

    if (scene.wallpaper) {
        // The first display that refuses ends the loop, so there is at most one wallpaper note.
        for (const QString &display : services_.pictures->displays())
            if (!services_.pictures->setPicture(display, DesktopPicture{*scene.wallpaper, {}})) {
                notes << QLatin1String("the wallpaper couldn't be set");
                break;
            }
    }
    co_return notes;
}

// Works out which apps the extras would involve, without opening anything: the handlers of files,
// links and the dev server's page, the browsers with saved tabs, and the project's tools. An
// address for which no app is found adds nothing.
QSet<QString> DeskExtras::extrasApps(const DeskScene &scene) {
    QList<QUrl> addresses;
    for (const QString &path : scene.files.value_or(QStringList()))
        addresses << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    for (const QString &link : scene.links.value_or(QStringList())) {
        const QUrl url(link, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty()) addresses << url;
    }
    if (scene.project && scene.project->port)
        if (auto page = devServerURL(*scene.project->port)) addresses << *page;
    QSet<QString> apps;
    for (const QUrl &url : std::as_const(addresses))
        if (auto app = services_.opener->applicationFor(url)) apps.insert(*app);
    if (scene.tabs)
        for (const QString &browser : scene.tabs->keys())
            apps.insert(browser);
    if (scene.project)
        for (const std::optional<QString> &tool : {scene.project->editor, scene.project->terminal}) {
            if (!tool) continue;
            // Both the ID in the Scene and the installed entry go in, as the two can differ and
            // either may be the one a caller compares with.
            apps.insert(*tool);
            if (auto entry = installedEntry(*tool)) apps.insert(*entry);
        }
    return apps;
}

// A display whose picture can't be read is left out of the map, and setWallpapers then leaves that
// display alone.
Wallpapers DeskExtras::currentWallpapers() {
    Wallpapers map;
    for (const QString &display : services_.pictures->displays())
        if (auto picture = services_.pictures->picture(display)) map.insert(display, *picture);
    return map;
}

// Goes on after a failure, so one stubborn display does not keep the others from being set.
// Pictures for displays no longer present are ignored and don't count as failures; an empty map
// gives true.
bool DeskExtras::setWallpapers(const Wallpapers &pictures) {
    bool all = true;
    for (const QString &display : services_.pictures->displays()) {
        const auto it = pictures.constFind(display);
        if (it != pictures.constEnd() && !services_.pictures->setPicture(display, *it)) all = false;
    }
    return all;
}

// Returns none on success, else a note in lower case without a full stop, like the other notes
// here.
std::optional<QString> DeskExtras::setDefault(const QString &uid, bool input) {
    const QString role = input ? QLatin1String("microphone") : QLatin1String("sound output");
    switch (services_.sound->setDefault(uid, input)) {
    case SoundDevices::SetResult::done:
        return std::nullopt;
    case SoundDevices::SetResult::notConnected:
        return QLatin1String("the ") + role + QLatin1String(" isn't connected");
    case SoundDevices::SetResult::refused:
        break;
    }
    return QLatin1String("the ") + role + QLatin1String(" couldn't be changed");
}

// Gives back the remembered device for each direction asked for: false in the loop is the output,
// true the input. A direction with nothing remembered is left as it is.
void DeskExtras::restorePrevious(bool output, bool input) {
    for (const bool in : {false, true}) {
        if (!(in ? input : output)) continue;
        std::optional<QString> &before = in ? inputBefore_ : outputBefore_;
        if (!before) continue;
        // Copied first because `before` refers to the member itself, which the next line empties.
        // Once emptied, the next Scene that names a device records the setting afresh.
        const QString uid = *before;
        before.reset();
        setDefault(uid, in);
    }
}

// No Scene means that everything remembered is given back. A Scene that is silent on one setting
// gives back just that one.
QCoro::Task<QStringList> DeskExtras::applySceneSoundAndLook(std::optional<DeskScene> scene) {
    // The dark mode calls below suspend. Without the turn, a second switch could run in between
    // and take a setting made by a Scene for the user's own.
    co_await Turn{*this};
    QStringList notes;
    // No initializer lists in coroutines: g++ 12 cannot keep their arrays in the frame.
    for (int direction = 0; direction < 2; ++direction) {
        const bool input = direction == 1;
        const std::optional<QString> wanted = !scene ? std::nullopt : input ? scene->inputDevice : scene->outputDevice;
        if (!wanted) continue;
        std::optional<QString> &before = input ? inputBefore_ : outputBefore_;
        // Recorded only when nothing is remembered yet, so a chain of Scenes keeps the user's own
        // device. From A, a Scene wanting B stores A; the next, wanting C, leaves A stored; one
        // that names no device then brings A back.
        if (!before) before = services_.sound->defaultDevice(input);
        if (auto note = setDefault(*wanted, input)) notes << *note;
    }
    // Each flag is true where the Scene names no device, so a direction set in the loop above is
    // not undone here.
    restorePrevious(!scene || !scene->outputDevice, !scene || !scene->inputDevice);

    const std::optional<DeskScene::Appearance> appearance = scene ? scene->appearance : std::nullopt;
    // With no wish from the Scene and nothing remembered, the color scheme is not even asked.
    if (appearance || darkModeBefore_) {
        const bool current = co_await services_.colorScheme->isDark();
        bool target = false;
        if (!appearance) {
            target = *darkModeBefore_;
            darkModeBefore_.reset();
        } else {
            // Stores the state from before this Scene's change. From light, a dark Scene stores
            // false and calls setDark(true); a later Scene without an appearance finds dark
            // current, takes false as its target and switches back to light.
            if (!darkModeBefore_) darkModeBefore_ = current;
            target = *appearance == DeskScene::Appearance::dark;
        }
        if (current != target) {
            const bool changed = co_await services_.colorScheme->setDark(target);
            if (!changed) notes << QLatin1String("dark mode didn't change");
        }
    }
    // Has to be reached on every way out: an early co_return above that skipped it would leave
    // inTurn_ set and all later callers waiting.
    endTurn();
    co_return notes;
}

// A missing folder ends the whole project, its page and dev server included. Any later failure
// only adds a note or is passed over.
QCoro::Task<QStringList> DeskExtras::openDevProject(DevProject project) {
    if (!QFileInfo::exists(project.path)) co_return QStringList(QLatin1String("the project folder is missing"));
    QStringList notes;
    const QString folder = QFileInfo(project.path).absoluteFilePath();
    QList<std::optional<QString>> tools;
    tools << project.editor << project.terminal;
    for (const std::optional<QString> &tool : std::as_const(tools)) {
        if (!tool) continue;
        const std::optional<QString> entry = installedEntry(*tool);
        if (!entry) {
            notes << devToolName(*tool) + QLatin1String(" isn't installed");
            continue;
        }
        if (project.terminal && *tool == *project.terminal) {
            // The tool and the folder together make the entry, so the same terminal is remembered
            // separately for each project. It is kept in the settings and thus outlasts this
            // object.
            const QString remembered = *tool + QLatin1Char(' ') + project.path;
            QStringList memory = platform_.settings
                                     ? platform_.settings->textList(openedTerminalsKey).value_or(QStringList())
                                     : QStringList();
            // Both conditions are needed. A remembered terminal that has since quit is started
            // again, and a running one not yet remembered for this folder is started there too.
            if (memory.contains(remembered) && services_.opener->isRunning(*entry)) continue;
            if (!memory.contains(remembered)) {
                memory << remembered;
                if (platform_.settings) platform_.settings->set(openedTerminalsKey, memory);
            }
            // A terminal is given the folder as its working directory, never as a command.
            services_.opener->startIn(*entry, folder);
            continue;
        }
        // The editor gets the folder as something to open, unlike the terminal above.
        services_.opener->openWith(*entry, QStringList(folder));
    }
    if (project.port)
        if (const std::optional<QUrl> page = devServerURL(*project.port)) {
            const QString text = page->toString();
            if (!openedThisRun_.contains(text)) {
                openedThisRun_.insert(text);
                co_await services_.opener->openUrl(*page);
            }
        }
    // An unset choice counts as no. When no URL can be made for the path, the step is skipped
    // without a note.
    if (project.startServer.value_or(false))
        if (const std::optional<QUrl> url = runneloURL(project.path)) {
            const bool opened = co_await services_.opener->openUrl(*url);
            if (!opened) notes << QLatin1String("Runnelo isn't installed, so the dev server didn't start");
        }
    if (project.envProfile)
        if (const std::optional<QUrl> url = envarroURL(project.path, *project.envProfile)) {
            const bool opened = co_await services_.opener->openUrl(*url);
            if (!opened) notes << QLatin1String("Envarro isn't installed, so the .env profile didn't change");
        }
    co_return notes;
}

// Reads browsers in one state only: running ones are asked for their open tabs, the others for the
// tabs they had when they quit. A browser in the other state, or an ID that is no browser, is
// skipped and not counted as failed.
QCoro::Task<TabReading> DeskExtras::readTabsOf(QStringList bundleIDs, bool running) {
    TabReading reading;
    for (const QString &id : std::as_const(bundleIDs)) {
        if (services_.opener->isRunning(id) != running || !browserKind(id, platform_.workspace)) continue;
        // Each awaited on its own: g++ 12 destroys a task chosen by ?: twice.
        std::optional<QStringList> open;
        if (running)
            open = co_await services_.browsers->openTabs(id);
        else
            open = co_await services_.browsers->quitTabs(id);
        // None is a failed reading, while an empty list is a good one that found no tabs.
        // captureTabs relies on the difference: it keeps the saved tabs only after a failure.
        if (!open) {
            reading.failed << appName(id);
            reading.failedIDs << id;
            continue;
        }
        QStringList pages;
        // Cleared before filling, so an ID listed twice ends with its last reading instead of both
        // added together.
        reading.lost.remove(id);
        // Web addresses are kept, empty pages are dropped, and anything else goes to `lost` so a
        // caller can tell what won't come back.
        for (const QString &address : *open)
            if (isWebAddress(address))
                pages << address;
            else if (!isEmptyPage(address))
                reading.lost[id] << address;
        if (!pages.isEmpty())
            reading.tabs.insert(id, pages);
        else
            reading.tabs.remove(id);
    }
    co_return reading;
}

// Stores the tabs now open in the Scene and returns the names of browsers it couldn't read. The
// pointer is used after the wait, so a library passed in has to live until the reading is done.
QCoro::Task<QStringList> DeskExtras::captureTabs(QUuid sceneID, QStringList browsers, SceneLibrary *library) {
    const TabReading reading = co_await readTabs(browsers);
    if (!library) co_return reading.failed;
    const QList<DeskScene> &scenes = library->scenes();
    // Looked up only after the reading, as the Scene may have been changed or removed meanwhile.
    // If it is gone, nothing is written.
    const auto it = std::find_if(scenes.begin(), scenes.end(), [&](const DeskScene &s) { return s.id == sceneID; });
    if (it == scenes.end()) co_return reading.failed;
    DeskScene scene = *it;
    // The new reading replaces the saved map as a whole. With a saved for one browser and b for
    // another, reading x from the first and failing on the second stores x and b.
    QMap<QString, QStringList> tabs = reading.tabs;
    // A browser that could not be read keeps the tabs saved for it before.
    if (scene.tabs)
        for (const QString &id : reading.failedIDs)
            if (scene.tabs->contains(id)) tabs.insert(id, scene.tabs->value(id));
    // A Scene left without tabs stores none rather than an empty map.
    scene.tabs = tabs.isEmpty() ? std::nullopt : std::optional(tabs);
    library->update(scene);
    co_return reading.failed;
}

// Looks the name up first, so a missing Shortcut gets its own message instead of a general error.
// It returns once the run is under way, not when it ends.
QCoro::Task<> DeskExtras::runShortcut(QString name, Report report) {
    const ProcessRun listing = co_await services_.shortcuts->listShortcuts();
    if (!listing.started) {
        report(didntRun(name, listing.error));
        co_return;
    }
    const QStringList lines = QString::fromUtf8(listing.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Case is ignored in this comparison, but the Shortcut is then run under the name as given.
    const bool listed = std::any_of(lines.begin(), lines.end(),
                                    [&](const QString &l) { return l.compare(name, Qt::CaseInsensitive) == 0; });
    if (!listed) {
        report(QLatin1String("The Shortcut ") + quoted(name) + QLatin1String(" wasn't found."));
        co_return;
    }
    // Runs on after this returns; only a failure is reported, when it ends.
    watchShortcut(services_.shortcuts, name, std::move(report));
}

// Success is silent; the callback is called only when the player reports failure.
QCoro::Task<> DeskExtras::playPlaylist(QString name, Report report) {
    const bool played = co_await services_.players->playPlaylist(name);
    if (!played)
        report(QLatin1String("The media player couldn't play the playlist ") + quoted(name) + QLatin1String("."));
}

} // namespace tw
