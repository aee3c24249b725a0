#include "X11Workspace.h"
#include "X11Properties.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace tw::x11 {

namespace {

constexpr qsizetype maxStartups = 64;
constexpr quint32 maxStartupIdBytes = 256;

// When the process started, from /proc; nothing when it cannot be read.
std::optional<QDateTime> processStart(Pid pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile sys(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !sys.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray s = stat.readAll();
    const qsizetype close = s.lastIndexOf(')');
    if (close < 0) return std::nullopt;
    // Fields after the command name start at the third; the start time is the 22nd.
    const QList<QByteArray> fields = s.mid(close + 2).split(' ');
    if (fields.size() < 20) return std::nullopt;
    const double ticks = fields[19].toDouble();
    qint64 boot = 0;
    for (const QByteArray &line : sys.readAll().split('\n'))
        if (line.startsWith("btime ")) boot = line.mid(6).trimmed().toLongLong();
    const long hz = sysconf(_SC_CLK_TCK);
    if (boot <= 0 || hz <= 0) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(boot * 1000 + qint64(ticks * 1000.0 / double(hz)));
}

} // namespace

Workspace::Workspace(Connection &connection, DesktopEntries &entries, QObject *parent)
    : tw::Workspace(parent), conn_(connection), entries_(entries) {
    for (xcb_window_t w : conn_.clients())
        track(w, conn_.client(w)->pid);
    if (const ClientInfo *active = conn_.client(conn_.activeWindow())) frontmost_ = active->pid;

    connect(&conn_, &Connection::clientAdded, this, [this](quint32 w, Pid pid) { track(w, pid); });
    connect(&conn_, &Connection::clientRemoved, this, [this](quint32, Pid pid) {
        if (pid > 0 && windowsOf(pid).isEmpty()) untrack(pid);
    });
    connect(&conn_, &Connection::activeChanged, this, [this](quint32, quint32 now) {
        const ClientInfo *info = conn_.client(now);
        if (!info || info->pid <= 0 || info->pid == frontmost_) return;
        frontmost_ = info->pid;
        if (hidden_.remove(frontmost_)) emit notified(WorkspaceEvent::didUnhideApplication, frontmost_);
        emit notified(WorkspaceEvent::didActivateApplication, frontmost_);
    });
    connect(&conn_, &Connection::currentDesktopChanged, this,
            [this] { emit notified(WorkspaceEvent::activeSpaceDidChange, 0); });
    connect(&conn_, &Connection::clientHiddenChanged, this, [this](quint32, Pid pid, bool hidden) {
        if (!hidden && hidden_.remove(pid)) emit notified(WorkspaceEvent::didUnhideApplication, pid);
    });
    launchWatch_.setInterval(1000);
    connect(&launchWatch_, &QTimer::timeout, this, [this] { dropEndedLaunches(); });
}

void Workspace::launched(Pid pid, const DesktopEntry &entry, const QString &startupId) {
    App app;
    app.pid = pid;
    app.bundleID = entry.id;
    app.name = entry.name.isEmpty() ? entry.id : entry.name;
    app.path = entry.path;
    app.launchDate = QDateTime::currentDateTime();
    // A window started through a launcher that forks names the launch by its id.
    startups_.insert(startupId, app);
    startupOrder_.append(startupId);
    while (startupOrder_.size() > maxStartups)
        startups_.remove(startupOrder_.takeFirst());
    if (pid <= 0 || apps_.contains(pid)) return;
    apps_.insert(pid, app);
    order_.append(pid);
    launched_.insert(pid);
    if (!launchWatch_.isActive()) launchWatch_.start();
    emit notified(WorkspaceEvent::didLaunchApplication, pid);
}

std::optional<Workspace::App> Workspace::launchFor(quint32 window) {
    if (startups_.isEmpty()) return std::nullopt;
    const xcb_atom_t property = conn_.atom("_NET_STARTUP_ID");
    QByteArray id = conn_.bytes(window, property, XCB_ATOM_ANY, maxStartupIdBytes);
    if (id.isEmpty()) {
        // Toolkits may put it on the group's leader only.
        const std::vector<quint32> leader = conn_.cardinals(window, conn_.atom("WM_CLIENT_LEADER"), XCB_ATOM_WINDOW, 1);
        if (!leader.empty() && leader.front() != XCB_NONE && leader.front() != window)
            id = conn_.bytes(leader.front(), property, XCB_ATOM_ANY, maxStartupIdBytes);
    }
    const auto it = id.isEmpty() ? startups_.end() : startups_.find(QString::fromUtf8(id));
    if (it == startups_.end()) return std::nullopt;
    const App app = *it;
    startupOrder_.removeOne(it.key());
    startups_.erase(it);
    return app;
}

void Workspace::forgetStartup(Pid pid) {
    for (const QString &id : QStringList(startupOrder_))
        if (startups_.value(id).pid == pid) {
            startups_.remove(id);
            startupOrder_.removeOne(id);
        }
}

// A launched process that ended before it showed a window is gone. Our own
// children only, asked with signal 0, which delivers nothing.
void Workspace::dropEndedLaunches() {
    const QSet<Pid> waiting = launched_;
    for (Pid pid : waiting)
        if (::kill(pid, 0) != 0 && errno == ESRCH) untrack(pid);
    if (launched_.isEmpty()) launchWatch_.stop();
}

void Workspace::track(quint32 window, Pid pid) {
    const ClientInfo *info = conn_.client(window);
    if (pid <= 0 || !info) return;
    const xcb_ewmh_connection_t *e = conn_.ewmh();
    bool regular = true;
    for (xcb_atom_t t : info->types) {
        regular = t == e->_NET_WM_WINDOW_TYPE_NORMAL || t == e->_NET_WM_WINDOW_TYPE_DIALOG ||
                  t == e->_NET_WM_WINDOW_TYPE_UTILITY || t == e->_NET_WM_WINDOW_TYPE_TOOLBAR ||
                  t == e->_NET_WM_WINDOW_TYPE_MENU;
        break; // the first type is the one the window prefers
    }
    if (auto it = apps_.find(pid); it != apps_.end()) {
        // A launched application's first window: it keeps the entry it was launched from.
        if (launched_.remove(pid)) {
            it->regular = regular;
            forgetStartup(pid);
        }
        it->regular = it->regular || regular;
        return;
    }
    App app;
    app.pid = pid;
    app.regular = regular;
    const QString &instance = info->windowClass.instance;
    const QString &klass = info->windowClass.klass;
    if (std::optional<App> launch = launchFor(window)) {
        // Its launch's entry, whatever its class says; the launch's process
        // (a launcher that forked) stands for it no more.
        app.bundleID = launch->bundleID;
        app.name = launch->name;
        app.path = launch->path;
        app.launchDate = launch->launchDate;
        if (launched_.contains(launch->pid)) untrack(launch->pid);
    } else if (auto entry = entries_.forWindowClass(instance, klass)) {
        app.bundleID = entry->id;
        app.name = entry->name.isEmpty() ? klass : entry->name;
        app.path = entry->path;
    } else {
        app.bundleID = klass.isEmpty() ? instance : klass;
        app.name = app.bundleID;
    }
    if (!app.launchDate.isValid())
        app.launchDate = (info->pidConfirmed ? processStart(pid) : std::nullopt).value_or(QDateTime::currentDateTime());
    // Started through a launcher that did not hand over its pid: the window's
    // process stands for the launch from now on.
    const QSet<Pid> waiting = launched_;
    for (Pid launch : waiting)
        if (apps_.value(launch).bundleID == app.bundleID) {
            forgetStartup(launch);
            untrack(launch);
        }
    apps_.insert(pid, app);
    order_.append(pid);
    emit notified(WorkspaceEvent::didLaunchApplication, pid);
}

void Workspace::untrack(Pid pid) {
    launched_.remove(pid);
    if (!apps_.remove(pid)) return;
    order_.removeOne(pid);
    hidden_.remove(pid);
    if (frontmost_ == pid) frontmost_ = 0;
    emit notified(WorkspaceEvent::didTerminateApplication, pid);
}

QList<xcb_window_t> Workspace::windowsOf(Pid pid) {
    QList<xcb_window_t> out;
    for (xcb_window_t w : conn_.clients())
        if (conn_.client(w)->pid == pid) out.append(w);
    return out;
}

RunningApp Workspace::toRunning(const App &app) {
    RunningApp r;
    r.pid = app.pid;
    if (!app.bundleID.isEmpty()) r.bundleID = app.bundleID;
    if (!app.name.isEmpty()) r.localizedName = app.name;
    r.activationPolicy = app.regular ? ActivationPolicy::regular : ActivationPolicy::accessory;
    // Hidden while asked to be, and while its windows are all still minimised:
    // unhiding takes effect when the window manager maps them again.
    r.hidden = hidden_.contains(app.pid) || allWindowsHidden(app.pid);
    r.launchDate = app.launchDate;
    r.bundlePath = app.path;
    return r;
}

QList<RunningApp> Workspace::runningApplications() {
    QList<RunningApp> out;
    for (Pid pid : std::as_const(order_))
        out.append(toRunning(apps_.value(pid)));
    return out;
}

std::optional<RunningApp> Workspace::application(Pid pid) {
    if (auto it = apps_.constFind(pid); it != apps_.constEnd()) return toRunning(*it);
    return std::nullopt;
}

std::optional<Pid> Workspace::frontmostApplication() {
    const ClientInfo *info = conn_.client(conn_.activeWindow());
    if (!info || info->pid <= 0) return std::nullopt;
    return info->pid;
}

bool Workspace::activate(Pid pid) {
    xcb_window_t pick = XCB_NONE;
    for (xcb_window_t w : conn_.stacking()) {
        const ClientInfo *info = conn_.client(w);
        if (!info || info->pid != pid) continue;
        if (!info->hidden || pick == XCB_NONE) pick = w; // the topmost shown one, else any
    }
    if (pick == XCB_NONE) {
        const QList<xcb_window_t> mine = windowsOf(pid);
        if (mine.isEmpty()) return false;
        pick = mine.back();
    }
    conn_.activate(pick);
    return true;
}

bool Workspace::hide(Pid pid) {
    const QList<xcb_window_t> mine = windowsOf(pid);
    if (mine.isEmpty()) return false;
    for (xcb_window_t w : mine)
        conn_.iconify(w);
    if (!hidden_.contains(pid)) {
        hidden_.insert(pid);
        emit notified(WorkspaceEvent::didHideApplication, pid);
    }
    return true;
}

bool Workspace::unhide(Pid pid) {
    if (!apps_.contains(pid)) return false;
    const bool asked = hidden_.remove(pid);
    bool restored = false;
    // Bottom to top, so the stacking order comes back as it was. A hide
    // still on its way to the window manager is undone too.
    for (xcb_window_t w : conn_.stacking()) {
        const ClientInfo *info = conn_.client(w);
        if (info && info->pid == pid && (info->hidden || asked)) {
            conn_.activate(w);
            restored = true;
        }
    }
    if (asked || restored) emit notified(WorkspaceEvent::didUnhideApplication, pid);
    return true;
}

bool Workspace::allWindowsHidden(Pid pid) {
    const QList<xcb_window_t> mine = windowsOf(pid);
    return !mine.isEmpty() && std::all_of(mine.begin(), mine.end(), [&](xcb_window_t w) {
        const ClientInfo *info = conn_.client(w);
        return info && info->hidden;
    });
}

bool Workspace::terminate(Pid pid) {
    const QList<xcb_window_t> mine = windowsOf(pid);
    if (mine.isEmpty() || pid <= 1 || pid == getpid()) return false;
    bool allPolite = true;
    for (xcb_window_t w : mine) {
        if (conn_.client(w)->speaks(conn_.atom("WM_DELETE_WINDOW")))
            conn_.sendDelete(w);
        else
            allPolite = false;
    }
    if (allPolite) return true;
    // Only a pid the server names, now, for every one of these windows is
    // signalled: a window's own _NET_WM_PID could name any process.
    for (Pid confirmed : conn_.serverPids(std::vector<xcb_window_t>(mine.begin(), mine.end())))
        if (confirmed != pid) return false;
    return ::kill(pid, SIGTERM) == 0;
}

bool Workspace::launch(const QString &bundleID, const QStringList &arguments) {
    return start(bundleID, arguments, false);
}

bool Workspace::launchInBackground(const QString &bundleID, const QStringList &arguments) {
    return start(bundleID, arguments, true);
}

bool Workspace::start(const QString &bundleID, const QStringList &arguments, bool background) {
    std::optional<DesktopEntry> entry = entries_.byId(bundleID);
    if (!entry) {
        entries_.reload();
        entry = entries_.byId(bundleID);
    }
    if (!entry) entry = entries_.forWindowClass(QString(), bundleID);
    if (!entry) return false;
    if (arguments.isEmpty())
        for (const App &app : std::as_const(apps_))
            if (app.bundleID == entry->id) return background || activate(app.pid);
    // Several arguments are all meant (a browser's pages): an entry that takes one takes them all.
    std::optional<QStringList> argv =
        execArguments(arguments.size() > 1 ? listFieldCodes(entry->exec) : entry->exec, arguments, *entry);
    if (!argv) return false;
    QProcess process;
    process.setProgram(argv->takeFirst());
    process.setArguments(*argv);
    if (!entry->workingDir.isEmpty()) process.setWorkingDirectory(entry->workingDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(conn_.displayName()));
    // Toolkits put the id on their first window. Time 0 asks it not to take
    // the focus (honoured by clients that implement startup notification).
    const QString startupId = QStringLiteral("tidewell-%1-%2-%3%4")
                                  .arg(getpid())
                                  .arg(QDateTime::currentMSecsSinceEpoch())
                                  .arg(++launches_)
                                  .arg(background ? QStringLiteral("_TIME0") : QString());
    env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
    process.setProcessEnvironment(env);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return false;
    // Running from now on, not from its first window: a slow application is
    // waited for and placed late instead of reported as not opened.
    launched(pid > 0 && pid <= std::numeric_limits<Pid>::max() ? Pid(pid) : 0, *entry, startupId);
    return true;
}

bool Workspace::openUrl(const QUrl &url) {
    if (!url.isValid() || url.scheme().isEmpty()) return false;
    QProcess process;
    process.setProgram(QStringLiteral("xdg-open"));
    process.setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(conn_.displayName()));
    process.setProcessEnvironment(env);
    return process.startDetached();
}

QString Workspace::applicationPath(const QString &bundleID) {
    if (auto entry = entries_.byId(bundleID)) return entry->path;
    return {};
}

std::optional<QString> Workspace::installedAppId(const QString &id) {
    if (auto entry = entries_.forAppId(id)) return entry->id;
    return std::nullopt;
}

QIcon Workspace::applicationIcon(const QString &bundleID) {
    auto entry = entries_.byId(bundleID);
    if (!entry || entry->icon.isEmpty()) return {};
    if (QFileInfo(entry->icon).isAbsolute()) return QIcon(entry->icon);
    return QIcon::fromTheme(entry->icon);
}

QList<InstalledApp> Workspace::installedApplications() {
    QList<InstalledApp> apps;
    for (const DesktopEntry &e : entries_.all())
        apps.append({e.id, e.name.isEmpty() ? e.id : e.name, !e.noDisplay});
    return apps;
}

bool Workspace::fileExists(const QString &path) { return QFileInfo::exists(path); }

} // namespace tw::x11
