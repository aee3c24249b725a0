// The extras services against real programs the test starts itself: stand-in
// executables, a private session bus with a player of its own, a sound
// server with null sinks, and an Xvfb desk whose background is read back.
#include "SoundServer.h"
#include "XvfbDesk.h"
#include "extras/DeskExtras.h"
#include "platform/QtClock.h"
#include "platform/linux/BrowserSessions.h"
#include "platform/linux/DeskColorScheme.h"
#include "platform/linux/DeskPreferences.h"
#include "platform/linux/DeskWallpaper.h"
#include "platform/linux/MprisPlayers.h"
#include "platform/linux/ProcessRunner.h"
#include "platform/linux/PulseSoundDevices.h"
#include "platform/x11/X11Desk.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <lz4.h>

#include <signal.h>
#include <sys/stat.h>

using namespace tw;
using namespace tw::linux_desk;
using namespace std::chrono_literals;

struct Playlist {
    QDBusObjectPath id;
    QString name;
    QString icon;
};
Q_DECLARE_METATYPE(Playlist)

QDBusArgument &operator<<(QDBusArgument &a, const Playlist &p) {
    a.beginStructure();
    a << p.id << p.name << p.icon;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, Playlist &p) {
    a.beginStructure();
    a >> p.id >> p.name >> p.icon;
    a.endStructure();
    return a;
}

// The file manager's ShowItems, noting what it was asked to show.
class TestFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList &uris, const QString &) { shown << uris; }
};

// A small media player that keeps two playlists and notes what it is asked to play.
class TestPlayer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Playlists")
public:
    QList<QString> activated;

public slots:
    QList<Playlist> GetPlaylists(uint index, uint maxCount, const QString &, bool) {
        QList<Playlist> all{{QDBusObjectPath("/pl/1"), QStringLiteral("Deep \"Focus\""), {}},
                            {QDBusObjectPath("/pl/2"), QStringLiteral("Evening"), {}}};
        return all.mid(index, maxCount);
    }
    void ActivatePlaylist(const QDBusObjectPath &id) { activated << id.path(); }
};

// The settings portal's Read for the appearance's keys (a key set to -1 is
// missing, as on older portals), and its SettingChanged signal.
class TestPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;
    int contrast = -1;
    int motion = -1;
    bool wrappedTwice = true; // older portals wrap the value once more

    void change(const QString &key, uint value) {
        (key == QLatin1String("contrast") ? contrast : motion) = int(value);
        emit SettingChanged(QStringLiteral("org.freedesktop.appearance"), key,
                            QDBusVariant(QVariant::fromValue(value)));
    }

signals:
    void SettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

public slots:
    QDBusVariant Read(const QString &ns, const QString &key) {
        std::optional<uint> value;
        if (ns == QLatin1String("org.freedesktop.appearance")) {
            if (key == QLatin1String("color-scheme")) value = scheme;
            if (key == QLatin1String("contrast") && contrast >= 0) value = uint(contrast);
            if (key == QLatin1String("reduced-motion") && motion >= 0) value = uint(motion);
        }
        if (!value) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
            return {};
        }
        const QVariant v = QVariant::fromValue(*value);
        return wrappedTwice ? QDBusVariant(QVariant::fromValue(QDBusVariant(v))) : QDBusVariant(v);
    }
};

// The desktop portal's OpenURI: notes what it was handed (a file by the path
// its descriptor names) and answers on the request object with `response`.
class TestOpenURI : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")
public:
    QStringList handed;
    uint response = 0;

public slots:
    QDBusObjectPath OpenURI(const QString &, const QString &uri, const QVariantMap &options) {
        handed << uri;
        return answer(options);
    }
    QDBusObjectPath OpenFile(const QString &, const QDBusUnixFileDescriptor &fd, const QVariantMap &options) {
        handed << "fd:" + QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd.fileDescriptor()));
        return answer(options);
    }

private:
    QDBusObjectPath answer(const QVariantMap &options) {
        QString sender = message().service().mid(1);
        sender.replace('.', '_');
        const QString path = "/org/freedesktop/portal/desktop/request/" + sender + "/" +
                             options.value(QStringLiteral("handle_token")).toString();
        // After the reply, as the portal does once the handler has started.
        QDBusMessage answered = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        answered << response << QVariantMap();
        QTimer::singleShot(20, this, [bus = connection(), answered]() mutable { bus.send(answered); });
        return QDBusObjectPath(path);
    }
};

// Xfce's settings service, holding the desktop channel's properties.
class TestXfconf : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.xfce.Xfconf")
public:
    QVariantMap desktop;

signals:
    void PropertyChanged(const QString &channel, const QString &property, const QDBusVariant &value);
    void PropertyRemoved(const QString &channel, const QString &property);

public slots:
    QVariantMap GetAllProperties(const QString &channel, const QString &base) {
        QVariantMap out;
        if (channel != QLatin1String("xfce4-desktop")) return out;
        for (auto it = desktop.cbegin(); it != desktop.cend(); ++it)
            if (it.key().startsWith(base)) out.insert(it.key(), it.value());
        return out;
    }
    void SetProperty(const QString &channel, const QString &property, const QDBusVariant &value) {
        if (channel != QLatin1String("xfce4-desktop")) return;
        desktop.insert(property, value.variant());
        emit PropertyChanged(channel, property, value);
    }
};

// One display, as the desk reports it.
class OneDisplay : public Displays {
public:
    QList<Screen> screens() override { return {Screen{1, QStringLiteral("D1"), {0, 0, 1280, 800}, {}, false}}; }
};

namespace {

// Notes the programs it is asked to run, and runs none.
struct NotingRunner : ChildProcesses {
    QStringList ran;
    QCoro::Task<ProcessRun> run(QString program, QStringList arguments, Millis) override {
        ran << program + " " + arguments.join(' ');
        co_return ProcessRun{true, false, 0, {}, {}, 0};
    }
};

// Runs the task on the event loop to its end (20 s at most).
template <typename T> T runTask(QCoro::Task<T> task) {
    std::optional<T> result;
    auto wrapper = [](QCoro::Task<T> t, std::optional<T> &out) -> QCoro::Task<> { out = co_await t; };
    auto running = wrapper(std::move(task), result);
    (void)QTest::qWaitFor([&] { return result.has_value(); }, 20000);
    return result.value_or(T{});
}

bool started(QProcess &p, const QString &program, const QStringList &args, QString *why) {
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        *why = program + QStringLiteral(" is not installed");
        return false;
    }
    p.start(program, args);
    if (!p.waitForStarted(5000)) {
        *why = program + QStringLiteral(" did not start: ") + p.errorString();
        return false;
    }
    return true;
}

// Running and not only waiting to be reaped (an orphan's parent may be slow to).
bool running(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text.at(close + 2) != 'Z';
}

void stop(QProcess &p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// A private session bus of the test's own; connections made through it are
// closed before the daemon stops.
struct PrivateBus {
    QProcess daemon;
    QString address;
    QStringList names;

    bool start(const QString &socket, QString *why) {
        if (!started(daemon, QStringLiteral("dbus-daemon"),
                     {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:path=" + socket},
                     why))
            return false;
        QDeadlineTimer deadline(20000);
        while (!daemon.canReadLine() && daemon.state() == QProcess::Running && !deadline.hasExpired())
            daemon.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        if (address.isEmpty()) *why = QStringLiteral("dbus-daemon gave no address");
        return !address.isEmpty();
    }
    QDBusConnection connect(const QString &name) {
        names << name;
        return QDBusConnection::connectToBus(address, name);
    }
    ~PrivateBus() {
        for (const QString &name : std::as_const(names))
            QDBusConnection::disconnectFromBus(name);
        stop(daemon);
    }
};

// The environment of a desk without a desktop of its own: XDG folders under
// `root`, no session bus, and a BROWSER that refuses, so xdg-open only ever
// starts what the test's own mimeapps.list names.
QProcessEnvironment bareDesk(const QString &root, const QString &refuse) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("XDG_DATA_DIRS", "/usr/share");
    env.insert("DISPLAY", ":tidewell-none");
    env.insert("BROWSER", refuse);
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return env;
}

bool gsettingsHas(const QString &schema, const QString &key) {
    QProcess p;
    p.start(QStringLiteral("gsettings"), {"writable", schema, key});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           p.readAllStandardOutput().trimmed() == "true";
}

QString gsettingsGet(const QString &schema, const QString &key) {
    QProcess p;
    p.start(QStringLiteral("gsettings"), {"get", schema, key});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A platform with only a real clock, for DeskExtras over a test's services.
struct ClockOnly {
    QtClock clock;
    Platform platform() {
        Platform p;
        p.clock = &clock;
        return p;
    }
};

} // namespace

class TestLinuxExtras : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qDBusRegisterMetaType<Playlist>(), qDBusRegisterMetaType<QList<Playlist>>(); }

    void runnerAgainstStandIns_data();
    void runnerAgainstStandIns();
    void runnerKillsAChildAtItsLimit();
    void runnerTellsAFailedExecAtOnce_data();
    void runnerTellsAFailedExecAtOnce();
    void runnerEndsAFloodingGroupAtItsLimit();
    void playlistReachesAPlayerOnAPrivateBus();
    void soundServerDefaultsReadAndChanged();
    void wallpaperDrawnOnTheRootWindow();
    void desktopPictureFollowsTheRoot();
    void firefoxSessionTabs_data();
    void firefoxSessionTabs();
    void firefoxSessionFromTheNewerFile_data();
    void firefoxSessionFromTheNewerFile();
    void firefoxInstallHash_data();
    void firefoxInstallHash();
    void firefoxProfileOfTheEntrysInstall_data();
    void firefoxProfileOfTheEntrysInstall();
    void chromiumSessionTabs();
    void chromiumProfilesFromLocalState_data();
    void chromiumProfilesFromLocalState();
    void applicationsStartedFromTheirEntries();
    void colorSchemeThroughTheGnomeKey();
    void colorSchemeChangeThatDoesNotTakeIsAFailure();
    void colorSchemeThroughTheSettingsPortal_data();
    void colorSchemeThroughTheSettingsPortal();
    void wallpaperThroughTheGnomeKey();
    void deskLookFromTheSettingsPortal();
    void deskLookFromGnomeAndKdeSettings();
    void wallpaperThroughXfconf_data();
    void wallpaperThroughXfconf();
    void filesAndLinksThroughXdgOpenAndTheFileManager();
    void linksAndFilesThroughTheDesktopPortal_data();
    void linksAndFilesThroughTheDesktopPortal();
    void pathsThatAreNotPlainFilesAreNeverRead_data();
    void pathsThatAreNotPlainFilesAreNeverRead();

private:
    QString standIn(const QString &name, const QByteArray &body) {
        const QString path = scratch_.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir scratch_;
};

void TestLinuxExtras::runnerAgainstStandIns_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("text");
    QTest::newRow("trimmed output") << QByteArray("printf '  word\\n'\n") << true << 0 << QByteArray("  word\n")
                                    << QString("word");
    QTest::newRow("nothing printed") << QByteArray("exit 0\n") << true << 0 << QByteArray() << QString("");
    QTest::newRow("non-zero exit") << QByteArray("echo half; echo oops >&2; exit 3\n") << false << 3
                                   << QByteArray("half\n") << QString("half");
    QTest::newRow("arguments are not a shell") << QByteArray("printf '%s|' \"$@\"\n") << true << 0
                                               << QByteArray("a b|$(touch x)|;rm|") << QString("a b|$(touch x)|;rm|");
}

void TestLinuxExtras::runnerAgainstStandIns() {
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QString, text);
    ProcessRunner runner;
    const QString program = standIn(QStringLiteral("standin"), body);
    const QStringList args = QString::fromUtf8(QTest::currentDataTag()) == QLatin1String("arguments are not a shell")
                                 ? QStringList{"a b", "$(touch x)", ";rm"}
                                 : QStringList{};
    const ProcessRun run = runTask(runner.run(program, args, 10s));
    QVERIFY(run.started);
    QCOMPARE(run.succeeded(), succeeded);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.output, output);
    QCOMPARE(run.text(), text);
    QVERIFY(!QFile::exists(QDir::current().filePath("x")));
}

void TestLinuxExtras::runnerKillsAChildAtItsLimit() {
    ProcessRunner runner;
    // Large output keeps its beginning and its end.
    const QString big = standIn(QStringLiteral("big"), "seq 1 1000000\n");
    const ProcessRun large = runTask(runner.run(big, {}, 20s));
    QVERIFY(large.succeeded());
    QVERIFY(large.output.startsWith("1\n2\n3\n"));
    QVERIFY(large.output.endsWith("\n999999\n1000000\n"));
    QCOMPARE(large.output.size(), ProcessRunner::keptHead + ProcessRunner::keptTail);
    QCOMPARE(large.outputLeftOut, 6888896 - large.output.size()); // seq's 6,888,896 bytes

    const QString pidFile = scratch_.filePath(QStringLiteral("pid"));
    const QString hung = standIn(QStringLiteral("hung"), "echo $$ > \"$1\"\nexec sleep 60\n");
    const ProcessRun run = runTask(runner.run(hung, {pidFile}, 500ms));
    QVERIFY(run.started);
    QVERIFY(run.timedOut);
    QVERIFY(!run.succeeded());
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(f.readAll().trimmed().toInt());
    QVERIFY(pid > 0);
    QVERIFY(::kill(pid, 0) != 0); // gone, and reaped

    const ProcessRun missing = runTask(runner.run(scratch_.filePath("no-such-program"), {}, 1s));
    QVERIFY(!missing.started);
    QVERIFY(!missing.error.isEmpty());
}

// A program that cannot be run is told as soon as its exec fails: with a limit
// far beyond runTask's wait, a run that waits for the limit never ends here.
void TestLinuxExtras::runnerTellsAFailedExecAtOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("makeFile");
    QTest::newRow("missing") << "not-there" << false;
    QTest::newRow("not executable") << "plain-file" << true;
}

void TestLinuxExtras::runnerTellsAFailedExecAtOnce() {
    QFETCH(QString, name);
    QFETCH(bool, makeFile);
    const QString path = scratch_.filePath(name);
    if (makeFile) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
    }
    ProcessRunner runner;
    std::optional<ProcessRun> run;
    auto wrapper = [](QCoro::Task<ProcessRun> t, std::optional<ProcessRun> &out) -> QCoro::Task<> { out = co_await t; };
    auto running = wrapper(runner.run(path, {}, std::chrono::hours(1)), run);
    QTRY_VERIFY_WITH_TIMEOUT(run.has_value(), 60000);
    QVERIFY(!run->started);
    QVERIFY(!run->timedOut);
    QVERIFY(!run->error.isEmpty());
}

// A child that floods its output and leaves children that ignore SIGTERM:
// what is kept stays small, and the whole group is gone when the run ends.
void TestLinuxExtras::runnerEndsAFloodingGroupAtItsLimit() {
    ProcessRunner runner;
    const QString pids = scratch_.filePath(QStringLiteral("group"));
    const QString flood = standIn(QStringLiteral("flood"), "for i in 1 2 3; do\n"
                                                           "  sh -c 'trap \"\" TERM; exec sleep 60' &\n"
                                                           "  echo $! >> \"$1\"\n"
                                                           "done\n"
                                                           "echo $$ >> \"$1\"\n"
                                                           "trap '' TERM\n"
                                                           "exec yes flood\n");
    const ProcessRun run = runTask(runner.run(flood, {pids}, 1500ms));
    QVERIFY(run.started);
    QVERIFY(run.timedOut);
    QVERIFY(run.output.size() <= ProcessRunner::keptHead + ProcessRunner::keptTail);
    QVERIFY(run.output.startsWith("flood\nflood\n"));
    QVERIFY(run.outputLeftOut > 0);
    QFile f(pids);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QList<pid_t> group;
    for (const QByteArray &line : lines)
        if (line.toInt() > 0) group << pid_t(line.toInt());
    QCOMPARE(group.size(), 4);
    // SIGKILL has been sent to the group; the kernel ends its members at once.
    for (pid_t pid : group)
        QTRY_VERIFY2_WITH_TIMEOUT(!running(pid), qPrintable(QString::number(pid)), 20000);
}

void TestLinuxExtras::playlistReachesAPlayerOnAPrivateBus() {
    PrivateBus bus;
    QString why;
    if (!bus.start(scratch_.filePath("bus"), &why)) QSKIP(qPrintable(why));
    QDBusConnection playerBus = bus.connect(QStringLiteral("player"));
    QDBusConnection ourBus = bus.connect(QStringLiteral("ours"));
    QVERIFY(playerBus.isConnected() && ourBus.isConnected());
    TestPlayer player;
    QVERIFY(
        playerBus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), &player, QDBusConnection::ExportAllSlots));
    QVERIFY(playerBus.registerService(QStringLiteral("org.mpris.MediaPlayer2.testplayer")));

    TestFileManager files;
    QVERIFY(playerBus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &files,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(playerBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    ProcessRunner runner;
    XdgOpener opener(runner, nullptr, {scratch_.path()}, ourBus);
    QVERIFY(runTask(opener.reveal(QStringLiteral("/tmp/a b/run.sh"))));
    QCOMPARE(files.shown, QStringList{"file:///tmp/a%20b/run.sh"});

    MprisPlayers players(ourBus);
    QVERIFY(runTask(players.playPlaylist(QStringLiteral("Deep \"Focus\""))));
    QCOMPARE(player.activated, QStringList{"/pl/1"});
    QVERIFY(!runTask(players.playPlaylist(QStringLiteral("deep \"focus\""))));
    QVERIFY(!runTask(players.playPlaylist(QStringLiteral("Nowhere"))));
    QCOMPARE(player.activated.size(), 1);
}

void TestLinuxExtras::soundServerDefaultsReadAndChanged() {
    QTemporaryDir home;
    const QString socket = home.filePath(QStringLiteral("native"));
    QProcess server;
    QString why;
    if (!startSoundServer(server, home,
                          {"module-null-sink sink_name=desk_a sink_properties=device.description=DeskA",
                           "module-null-sink sink_name=desk_b sink_properties=device.description=DeskB",
                           "module-null-source source_name=mic_a"},
                          &why))
        QSKIP(qPrintable(why));
    PulseSoundDevices sound(("unix:" + socket).toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(!sound.devices(false).isEmpty() || server.state() == QProcess::NotRunning, 20000);
    if (server.state() == QProcess::NotRunning) QSKIP("the sound server stopped at once (see its messages above)");

    const QList<SoundDevice> outputs = sound.devices(false);
    QCOMPARE(outputs, (QList<SoundDevice>{{"desk_a", "DeskA"}, {"desk_b", "DeskB"}}));
    const QList<SoundDevice> inputs = sound.devices(true);
    QVERIFY(std::any_of(inputs.begin(), inputs.end(), [](const SoundDevice &d) { return d.uid == "mic_a"; }));
    QVERIFY(
        std::none_of(inputs.begin(), inputs.end(), [](const SoundDevice &d) { return d.uid.endsWith(".monitor"); }));

    QCOMPARE(sound.setDefault(QStringLiteral("desk_b"), false), SoundDevices::SetResult::done);
    QCOMPARE(sound.defaultDevice(false), std::optional<QString>("desk_b"));
    QCOMPARE(sound.setDefault(QStringLiteral("desk_a"), false), SoundDevices::SetResult::done);
    QCOMPARE(sound.defaultDevice(false), std::optional<QString>("desk_a"));
    QCOMPARE(sound.setDefault(QStringLiteral("unplugged"), false), SoundDevices::SetResult::notConnected);
    QCOMPARE(sound.defaultDevice(false), std::optional<QString>("desk_a"));
    // An output is not a microphone.
    QCOMPARE(sound.setDefault(QStringLiteral("desk_a"), true), SoundDevices::SetResult::notConnected);
    stop(server);

    PulseSoundDevices gone(("unix:" + socket).toUtf8());
    QVERIFY(gone.devices(false).isEmpty());
    QCOMPARE(gone.defaultDevice(false), std::nullopt);
}

void TestLinuxExtras::wallpaperDrawnOnTheRootWindow() {
    XvfbDesk xvfb;
    QString why;
    if (!xvfb.start(&why)) QSKIP(qPrintable(why));
    x11::Desk desk(xvfb.display());
    const QList<Screen> screens = desk.displays().screens();
    QVERIFY(!screens.isEmpty() && !screens.first().uuid.isEmpty());
    DeskWallpaper wallpaper(&desk.displays(), xvfb.display(), false);
    QCOMPARE(wallpaper.displays().size(), screens.size());
    const QString uuid = screens.first().uuid;
    QCOMPARE(wallpaper.picture(uuid), std::nullopt);

    QImage picture(640, 400, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QPainter(&picture).fillRect(320, 0, 320, 400, QColor(20, 40, 210));
    const QString path = scratch_.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(path));
    QVERIFY(!wallpaper.setPicture(uuid, {scratch_.filePath("missing.png"), {}}));
    QVERIFY(wallpaper.setPicture(uuid, {path, {{"fill", true}}}));
    QCOMPARE(wallpaper.picture(uuid), (DesktopPicture{path, {{"fill", true}}}));

    const QString shot = scratch_.filePath(QStringLiteral("root.png"));
    QVERIFY(xvfb.run(QStringLiteral("import"), {"-window", "root", shot}));
    const QImage root(shot);
    QCOMPARE(root.size(), QSize(1280, 800));
    QCOMPARE(QColor(root.pixel(100, 400)), QColor(200, 30, 30));
    QCOMPARE(QColor(root.pixel(1180, 400)), QColor(20, 40, 210));
    QByteArray props;
    QVERIFY(xvfb.run(QStringLiteral("xprop"), {"-root", "_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}, &props));
    QVERIFY2(props.count("PIXMAP") == 2, props.constData());

    // A background another program drew reads back, kept as a picture of our
    // own, and is put back over one set since.
    QTemporaryDir kept;
    DeskWallpaper ours(&desk.displays(), xvfb.display(), false, kept.path());
    const std::optional<DesktopPicture> before = ours.picture(uuid);
    QVERIFY(before);
    QVERIFY(before->path.startsWith(kept.path()));
    QImage green(64, 64, QImage::Format_RGB32);
    green.fill(QColor(10, 180, 20));
    const QString greenPath = scratch_.filePath(QStringLiteral("green.png"));
    QVERIFY(green.save(greenPath));
    QVERIFY(ours.setPicture(uuid, {greenPath, {}}));
    QVERIFY(xvfb.run(QStringLiteral("import"), {"-window", "root", shot}));
    QCOMPARE(QColor(QImage(shot).pixel(100, 400)), QColor(10, 180, 20));
    QVERIFY(ours.setPicture(uuid, *before));
    QVERIFY(xvfb.run(QStringLiteral("import"), {"-window", "root", shot}));
    const QImage back(shot);
    QCOMPARE(QColor(back.pixel(100, 400)), QColor(200, 30, 30));
    QCOMPARE(QColor(back.pixel(1180, 400)), QColor(20, 40, 210));
}

// The panel's map asks for the desk's picture at every opening: it is read
// once for each picture the root shows, and a new picture is a new address.
void TestLinuxExtras::desktopPictureFollowsTheRoot() {
    XvfbDesk xvfb;
    QString why;
    if (!xvfb.start(&why)) QSKIP(qPrintable(why));
    x11::Desk desk(xvfb.display());
    const QList<Screen> screens = desk.displays().screens();
    QVERIFY(!screens.isEmpty());
    const Screen screen = screens.first();
    QSignalSpy changed(&desk.displays(), &Displays::desktopPictureChanged);
    DeskWallpaper wallpaper(&desk.displays(), xvfb.display(), false, scratch_.filePath("kept"));
    const auto pictureOf = [&](const QColor &colour) {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = scratch_.filePath(colour.name().mid(1) + ".png");
        return picture.save(path) && wallpaper.setPicture(screen.uuid, {path, {{"fill", true}}});
    };
    const auto shownColour = [&](const QUrl &url) { return QImage(url.toLocalFile()).pixelColor(100, 100); };

    QVERIFY(pictureOf(QColor(200, 30, 30)));
    QUrl red;
    QTRY_VERIFY_WITH_TIMEOUT(shownColour(red = desk.displays().desktopPicture(screen)) == QColor(200, 30, 30), 20000);
    QVERIFY(changed.size() > 0);

    QVERIFY(pictureOf(QColor(10, 180, 20)));
    QUrl green;
    QTRY_VERIFY_WITH_TIMEOUT(shownColour(green = desk.displays().desktopPicture(screen)) == QColor(10, 180, 20), 20000);
    QVERIFY(green != red);
}

namespace {
// A session as the Firefox family stores it: "mozLz40", the size, LZ4 block.
QByteArray mozLz4(const QJsonObject &session) {
    const QByteArray json = QJsonDocument(session).toJson(QJsonDocument::Compact);
    QByteArray packed(LZ4_compressBound(int(json.size())), Qt::Uninitialized);
    packed.resize(LZ4_compress_default(json.constData(), packed.data(), int(json.size()), int(packed.size())));
    QByteArray file("mozLz40\0", 8);
    const quint32 size = qToLittleEndian(quint32(json.size()));
    file.append(reinterpret_cast<const char *>(&size), 4);
    return file + packed;
}

// The tabs of a session written while the browser ran, and of one written as it quit.
const QStringList runningTabs{"http://127.0.0.1/1", "http://127.0.0.1/2"};
const QStringList quitTabs{"http://127.0.0.1/1", "http://127.0.0.1/2", "http://127.0.0.1/3"};

// One window of tabs, each on one page.
QJsonObject firefoxSession(const QStringList &pages) {
    QJsonArray tabs;
    for (const QString &page : pages)
        tabs << QJsonObject{{"entries", QJsonArray{QJsonObject{{"url", page}}}}};
    return {{"windows", QJsonArray{QJsonObject{{"tabs", tabs}}}}};
}

} // namespace

// Firefox keeps older profiles in ~/.mozilla and makes new ones in the XDG
// folder, which $XDG_CONFIG_HOME may put elsewhere.
void TestLinuxExtras::firefoxSessionTabs_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("config");
    QTest::newRow("older folder") << ".mozilla/firefox"
                                  << ".config";
    QTest::newRow("XDG folder") << ".config/mozilla/firefox"
                                << ".config";
    QTest::newRow("XDG_CONFIG_HOME elsewhere") << "settings/mozilla/firefox"
                                               << "settings";
}

void TestLinuxExtras::firefoxSessionTabs() {
    QFETCH(QString, root);
    QFETCH(QString, config);
    QJsonObject session{
        {"windows",
         QJsonArray{QJsonObject{
             {"tabs", QJsonArray{QJsonObject{{"index", 2},
                                             {"entries", QJsonArray{QJsonObject{{"url", "https://old.example"}},
                                                                    QJsonObject{{"url", "https://a.example/"}}}}},
                                 QJsonObject{{"entries", QJsonArray{QJsonObject{{"url", "about:blank"}}}}}}}}}}};
    const QByteArray file = mozLz4(session);

    QCOMPARE(BrowserSessions::sessionTabs(file), (QStringList{"https://a.example/", "about:blank"}));
    QByteArray lying = file;
    const quint32 huge = qToLittleEndian(quint32(0xF0000000u));
    lying.replace(8, 4, reinterpret_cast<const char *>(&huge), 4);
    QCOMPARE(BrowserSessions::sessionTabs(lying), std::nullopt);
    QCOMPARE(BrowserSessions::sessionTabs(file.left(20)), std::nullopt);
    QCOMPARE(BrowserSessions::sessionTabs(QByteArray("{}")), std::nullopt);

    // Read through the profile the browser names as its default.
    QTemporaryDir home;
    QDir(home.path()).mkpath(root + "/abc.default/sessionstore-backups");
    QFile ini(home.filePath(root + "/profiles.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Profile0]\nName=default\nIsRelative=1\nPath=abc.default\nDefault=1\n");
    ini.close();
    QFile out(home.filePath(root + "/abc.default/sessionstore-backups/recovery.jsonlz4"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    ProcessRunner runner;
    XdgOpener opener(runner, nullptr, {scratch_.path()});
    BrowserSessions sessions(opener, home.path(), home.filePath(config));
    QCOMPARE(runTask(sessions.openTabs(QStringLiteral("firefox-esr"))),
             std::optional<QStringList>(QStringList{"https://a.example/", "about:blank"}));
    QCOMPARE(runTask(sessions.openTabs(QStringLiteral("google-chrome"))), std::nullopt);

    // A profile path that climbs out of the browser's folder is not followed.
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Profile0]\nIsRelative=1\nPath=../../../etc\nDefault=1\n");
    ini.close();
    QCOMPARE(sessions.profileFolder(QStringLiteral("firefox")), std::nullopt);
}

// While the browser runs its tabs are in the file it writes every 15 s, which
// can miss the last ones; once it has quit, in the one it wrote as it went,
// unless it crashed. The previous quit's file stays while it runs. The folder
// and profiles.ini are as Firefox ESR makes them.
void TestLinuxExtras::firefoxSessionFromTheNewerFile_data() {
    QTest::addColumn<bool>("quit");     // read once the browser has quit
    QTest::addColumn<bool>("recovery"); // sessionstore-backups/recovery.jsonlz4 is there
    QTest::addColumn<bool>("recoveryNewer");
    QTest::addColumn<std::optional<QStringList>>("tabs");
    QTest::newRow("running") << false << true << true << std::optional(runningTabs);
    QTest::newRow("just started, nothing written yet") << false << false << false << std::optional<QStringList>();
    QTest::newRow("running, previous quit newer") << false << true << false << std::optional(runningTabs);
    QTest::newRow("quit") << true << false << false << std::optional(quitTabs);
    QTest::newRow("quit, older recovery left") << true << true << false << std::optional(quitTabs);
    QTest::newRow("crashed") << true << true << true << std::optional(runningTabs);
}

void TestLinuxExtras::firefoxSessionFromTheNewerFile() {
    QFETCH(bool, quit);
    QFETCH(bool, recovery);
    QFETCH(bool, recoveryNewer);
    QFETCH(std::optional<QStringList>, tabs);
    QTemporaryDir home;
    const QDir root(home.filePath(".config/mozilla/firefox"));
    QVERIFY(root.mkpath("rnzpdsed.default-esr/sessionstore-backups") && root.mkpath("849m40w9.default"));
    // The profile of this install is not the one marked Default.
    const QByteArray ini = "[Profile1]\nName=default\nIsRelative=1\nPath=849m40w9.default\nDefault=1\n\n"
                           "[Profile0]\nName=default-esr\nIsRelative=1\nPath=rnzpdsed.default-esr\n\n"
                           "[General]\nStartWithLastProfile=1\nVersion=2\n\n"
                           "[Install90A273AEE843583A]\nDefault=rnzpdsed.default-esr\nLocked=1\n";
    const auto write = [&](const QString &path, const QByteArray &bytes, const QDateTime &time) {
        QFile f(root.filePath(path));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush());
        QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    };
    const QDateTime now = QDateTime::currentDateTime();
    write("profiles.ini", ini, now);
    write("rnzpdsed.default-esr/sessionstore.jsonlz4", mozLz4(firefoxSession(quitTabs)),
          recoveryNewer ? now.addSecs(-600) : now);
    if (recovery)
        write("rnzpdsed.default-esr/sessionstore-backups/recovery.jsonlz4", mozLz4(firefoxSession(runningTabs)),
              recoveryNewer ? now : now.addSecs(-600));
    ProcessRunner runner;
    XdgOpener opener(runner, nullptr, {scratch_.path()});
    BrowserSessions sessions(opener, home.path(), home.filePath(".config"));
    QCOMPARE(runTask(quit ? sessions.quitTabs(QStringLiteral("firefox-esr"))
                          : sessions.openTabs(QStringLiteral("firefox-esr"))),
             tabs);
}

// profiles.ini names each install after its program's folder; these are
// the names Firefox gives its usual folders.
void TestLinuxExtras::firefoxInstallHash_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("hash");
    QTest::newRow("16 units") << "/usr/lib/firefox"
                              << "4F96D1932A9F858E";
    QTest::newRow("20 units") << "/opt/firefox-nightly"
                              << "6BA5C87ECB35E12F";
    QTest::newRow("32 units") << "C:\\Program Files\\Mozilla Firefox"
                              << "308046B0AF4A39CB";
    QTest::newRow("40 units") << "/Applications/Firefox.app/Contents/MacOS"
                              << "2656FF1E876E9973";
    QTest::newRow("48 units") << "/Applications/Firefox Nightly.app/Contents/MacOS"
                              << "31210A081F86E80E";
}

void TestLinuxExtras::firefoxInstallHash() {
    QFETCH(QString, folder);
    QFETCH(QString, hash);
    QCOMPARE(BrowserSessions::installHash(folder), hash);
}

// Two Firefox installs share the profiles folder, each with its own profile:
// the Scene's entry decides, through the program it runs; where that cannot
// be told, the profile used last.
void TestLinuxExtras::firefoxProfileOfTheEntrysInstall_data() {
    QTest::addColumn<QString>("exec");     // relative to the scratch folder, but for "/..."
    QTest::addColumn<QString>("usedLast"); // the profile whose session is newer
    QTest::addColumn<bool>("installs");    // profiles.ini has its Install sections
    QTest::addColumn<QString>("profile");
    const QString release = "aaaa.default-release", esr = "bbbb.default-esr";
    QTest::newRow("ESR entry through its link, release used last") << "bin/firefox-esr" << release << true << esr;
    QTest::newRow("release entry, ESR used last") << "lib/firefox/firefox" << esr << true << release;
    QTest::newRow("program missing: release used last") << "/nonexistent/firefox" << release << true << release;
    QTest::newRow("program missing: ESR used last") << "/nonexistent/firefox" << esr << true << esr;
    QTest::newRow("an install without a section: used last") << "lib/other/firefox" << esr << true << esr;
    QTest::newRow("no install sections: marked default") << "bin/firefox-esr" << esr << false << release;
}

void TestLinuxExtras::firefoxProfileOfTheEntrysInstall() {
    QFETCH(QString, exec);
    QFETCH(QString, usedLast);
    QFETCH(bool, installs);
    QFETCH(QString, profile);
    QTemporaryDir home, apps, programs;
    for (const char *program : {"lib/firefox/firefox", "lib/firefox-esr/firefox-esr", "lib/other/firefox"}) {
        QVERIFY(QDir(programs.path()).mkpath(QFileInfo(program).path()));
        QFile f(programs.filePath(program));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }
    QVERIFY(QDir(programs.path()).mkpath("bin"));
    QVERIFY(QFile::link("../lib/firefox-esr/firefox-esr", programs.filePath("bin/firefox-esr")));
    QFile entry(apps.filePath("firefox-esr.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Firefox ESR\nExec=" +
                (exec.startsWith('/') ? exec : programs.filePath(exec)).toUtf8() + " %u\n");
    entry.close();

    // As Firefox writes it once both installs have run.
    const QDir root(home.filePath(".mozilla/firefox"));
    const QString releaseHash = BrowserSessions::installHash(programs.filePath("lib/firefox"));
    const QString esrHash = BrowserSessions::installHash(programs.filePath("lib/firefox-esr"));
    QByteArray ini = "[Profile1]\nName=default-esr\nIsRelative=1\nPath=bbbb.default-esr\n\n"
                     "[Profile0]\nName=default-release\nIsRelative=1\nPath=aaaa.default-release\nDefault=1\n\n"
                     "[General]\nStartWithLastProfile=1\nVersion=2\n";
    if (installs)
        ini = "[Install" + releaseHash.toLatin1() + "]\nDefault=aaaa.default-release\nLocked=1\n\n" + ini +
              "\n[Install" + esrHash.toLatin1() + "]\nDefault=bbbb.default-esr\nLocked=1\n";
    QVERIFY(root.mkpath("."));
    QFile iniFile(root.filePath("profiles.ini"));
    QVERIFY(iniFile.open(QIODevice::WriteOnly) && iniFile.write(ini) == ini.size());
    iniFile.close();
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &folder : {QStringLiteral("aaaa.default-release"), QStringLiteral("bbbb.default-esr")}) {
        QVERIFY(root.mkpath(folder + "/sessionstore-backups"));
        QFile f(root.filePath(folder + "/sessionstore-backups/recovery.jsonlz4"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(mozLz4(firefoxSession({"https://" + folder + ".example/"}))) > 0 && f.flush());
        QVERIFY(f.setFileTime(folder == usedLast ? now : now.addSecs(-3600), QFileDevice::FileModificationTime));
    }

    ProcessRunner runner;
    XdgOpener opener(runner, nullptr, {apps.path()});
    BrowserSessions sessions(opener, home.path(), home.filePath(".config"));
    QCOMPARE(sessions.profileFolder(QStringLiteral("firefox-esr")), std::optional(root.filePath(profile)));
    QCOMPARE(runTask(sessions.openTabs(QStringLiteral("firefox-esr"))),
             std::optional(QStringList{"https://" + profile + ".example/"}));
}

namespace {

// A Chromium session file as the browser writes it: "SNSS", its version,
// then commands of a 16-bit size, an id and a payload.
struct SnssWriter {
    QByteArray bytes{"SNSS\x03\0\0\0", 8};

    static QByteArray le(qint32 v) {
        const qint32 x = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char *>(&x), 4);
    }
    void command(quint8 id, const QByteArray &payload) {
        const quint16 size = qToLittleEndian(quint16(payload.size() + 1));
        bytes.append(reinterpret_cast<const char *>(&size), 2);
        bytes.append(char(id));
        bytes.append(payload);
    }
    void pair(quint8 id, qint32 a, qint32 b) { command(id, le(a) + le(b)); }
    void navigation(qint32 tab, qint32 index, const QByteArray &url) {
        QByteArray body = le(tab) + le(index) + le(qint32(url.size())) + url;
        body.append(QByteArray((4 - url.size() % 4) % 4, '\0'));
        body += le(0) + le(0); // an empty title, an empty page state
        command(6, le(qint32(body.size())) + body);
    }
};

} // namespace

void TestLinuxExtras::chromiumSessionTabs() {
    SnssWriter w;
    w.pair(0, 1, 10); // tab 10 in window 1
    w.pair(0, 1, 11);
    w.pair(0, 2, 12);
    w.pair(2, 10, 1); // tab 10 is the second in its window
    w.pair(2, 11, 0);
    w.navigation(10, 0, "https://old.example/");
    w.navigation(10, 1, "https://a.example/");
    w.pair(7, 10, 1); // showing its second page
    w.navigation(11, 0, "https://b.example/x?y=1");
    w.navigation(12, 0, "https://in-a-closed-window.example/");
    w.command(17, SnssWriter::le(2));
    w.pair(0, 1, 13);
    w.navigation(13, 0, "https://closed-tab.example/");
    w.command(16, SnssWriter::le(13));
    const QStringList open{"https://b.example/x?y=1", "https://a.example/"};
    QCOMPARE(BrowserSessions::chromiumTabs(w.bytes), std::optional<QStringList>(open));
    QCOMPARE(BrowserSessions::chromiumTabs(w.bytes.left(w.bytes.size() - 3)), std::nullopt);
    QCOMPARE(BrowserSessions::chromiumTabs("SNSX" + w.bytes.mid(4)), std::nullopt);

    // Read from the newest session file of the browser's profile.
    QTemporaryDir home;
    const QString sessions = home.filePath(".config/google-chrome/Default/Sessions");
    QVERIFY(QDir().mkpath(sessions));
    SnssWriter older;
    older.pair(0, 1, 1);
    older.navigation(1, 0, "https://yesterday.example/");
    for (const auto &[name, bytes] : {std::pair{QStringLiteral("Session_13300000000000000"), w.bytes},
                                      {QStringLiteral("Session_9300000000000000"), older.bytes}}) {
        QFile f(sessions + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ProcessRunner runner;
    XdgOpener opener(runner, nullptr, {scratch_.path()});
    BrowserSessions browsers(opener, home.path(), home.filePath(".config"));
    QCOMPARE(runTask(browsers.openTabs(QStringLiteral("google-chrome"))), std::optional<QStringList>(open));
    QCOMPARE(runTask(browsers.openTabs(QStringLiteral("brave-browser"))), std::nullopt);

    // The profiles open when the browser last ran, each from its own folder.
    SnssWriter work;
    work.pair(0, 1, 1);
    work.navigation(1, 0, "https://work.example/");
    const QString workSessions = home.filePath(".config/google-chrome/Profile 2/Sessions");
    QVERIFY(QDir().mkpath(workSessions));
    QFile workFile(workSessions + "/Session_13300000000000001");
    QVERIFY(workFile.open(QIODevice::WriteOnly));
    workFile.write(work.bytes);
    workFile.close();
    QFile state(home.filePath(".config/google-chrome/Local State"));
    QVERIFY(state.open(QIODevice::WriteOnly));
    state.write(R"({"profile":{"last_used":"Default","last_active_profiles":["Profile 2","Default"]}})");
    state.close();
    QCOMPARE(runTask(browsers.openTabs(QStringLiteral("google-chrome"))),
             std::optional<QStringList>(QStringList{"https://work.example/"} + open));
}

void TestLinuxExtras::chromiumProfilesFromLocalState_data() {
    QTest::addColumn<QByteArray>("localState");
    QTest::addColumn<QStringList>("profiles");
    QTest::newRow("no file") << QByteArray() << QStringList{"Default"};
    QTest::newRow("not JSON") << QByteArray("{\"profile\":") << QStringList{"Default"};
    QTest::newRow("last used") << QByteArray(R"({"profile":{"last_used":"Profile 1"}})") << QStringList{"Profile 1"};
    QTest::newRow("last active win") << QByteArray(R"({"profile":{"last_used":"Profile 1",)"
                                                   R"("last_active_profiles":["Profile 3","Default"]}})")
                                     << QStringList{"Profile 3", "Default"};
    QTest::newRow("no active: last used")
        << QByteArray(R"({"profile":{"last_used":"P","last_active_profiles":[]}})") << QStringList{"P"};
    QTest::newRow("names that leave the folder")
        << QByteArray(R"({"profile":{"last_active_profiles":["../../.ssh","a/b","..",".","",7,"Work"]}})")
        << QStringList{"Work"};
    QTest::newRow("only bad names") << QByteArray(R"({"profile":{"last_used":"../x"}})") << QStringList{"Default"};
    QTest::newRow("repeated") << QByteArray(R"({"profile":{"last_active_profiles":["A","A","B"]}})")
                              << QStringList{"A", "B"};
    QByteArray many(R"({"profile":{"last_active_profiles":[)");
    QStringList first;
    for (int i = 0; i < 1000; ++i) {
        many += (i ? ",\"P" : "\"P") + QByteArray::number(i) + "\"";
        if (i < 16) first << "P" + QString::number(i);
    }
    QTest::newRow("a thousand: the first 16") << many + "]}}" << first;
}

void TestLinuxExtras::chromiumProfilesFromLocalState() {
    QFETCH(QByteArray, localState);
    QFETCH(QStringList, profiles);
    QCOMPARE(BrowserSessions::chromiumProfiles(localState), profiles);
}

void TestLinuxExtras::applicationsStartedFromTheirEntries() {
    QTemporaryDir apps;
    const QString log = scratch_.filePath(QStringLiteral("started.log"));
    const QString program = standIn(QStringLiteral("recorder"), "echo \"$(pwd) $*\" >> \"$LOG\"\n");
    auto entry = [&](const QString &id, const QString &exec) {
        QFile f(apps.filePath(id + ".desktop"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n").arg(id, exec).toUtf8());
    };
    entry(QStringLiteral("term"), program);
    entry(QStringLiteral("editor"), program + QStringLiteral(" %F"));
    entry(QStringLiteral("browser"), program + QStringLiteral(" %u"));
    // As Debian's Firefox ESR entry has it: one address, yet Firefox takes many.
    entry(QStringLiteral("firefox-esr"), program + QStringLiteral(" --new-window %u"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LOG"), log);
    ProcessRunner runner(env);
    XdgOpener opener(runner, nullptr, {apps.path()}, QDBusConnection(QStringLiteral("none")), env);
    BrowserSessions browsers(opener, apps.path(), QDir(apps.path()).filePath(".config"));
    const QString folder = scratch_.filePath(QStringLiteral("project; rm -rf"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(opener.isInstalled(QStringLiteral("term")));
    QVERIFY(!opener.isInstalled(QStringLiteral("nothing")));
    QVERIFY(opener.startIn(QStringLiteral("term"), folder));
    QVERIFY(opener.openWith(QStringLiteral("editor"), {folder}));
    QVERIFY(runTask(browsers.open(QStringLiteral("browser"), {"https://a.example/?q=\"x\"", "https://b.example"})));
    QVERIFY(runTask(
        browsers.open(QStringLiteral("firefox-esr"), {"https://c.example", "https://d.example", "https://e.example"})));
    QVERIFY(!opener.startIn(QStringLiteral("nothing"), folder));
    QStringList lines;
    (void)QTest::qWaitFor(
        [&] {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
            return lines.size() >= 5;
        },
        20000);
    lines.sort();
    const QString here = QDir::currentPath();
    QStringList expected{folder + " ", here + " " + folder, here + " https://a.example/?q=\"x\"",
                         here + " https://b.example",
                         here + " --new-window https://c.example https://d.example https://e.example"};
    expected.sort();
    QCOMPARE(lines, expected);
}

void TestLinuxExtras::colorSchemeThroughTheGnomeKey() {
    // GIO reads its backend once, so this runs with the key file backend in a scratch folder.
    if (DeskColorScheme::gnomeScheme() == std::nullopt && !qEnvironmentVariableIsSet("GSETTINGS_BACKEND"))
        QSKIP("GNOME's interface schema with a lasting settings backend is not available");
    DeskColorScheme scheme{QDBusConnection(QStringLiteral("none"))};
    QVERIFY(runTask(scheme.setDark(true)));
    QCOMPARE(DeskColorScheme::gnomeScheme(), std::optional<QString>("prefer-dark"));
    QVERIFY(runTask(scheme.isDark()));
    QVERIFY(runTask(scheme.setDark(false)));
    QCOMPARE(DeskColorScheme::gnomeScheme(), std::optional<QString>("default"));
    QVERIFY(!runTask(scheme.isDark()));
}

// dconf with no session bus to reach its service takes the write and keeps
// nothing. GIO picks its backend once, so this runs the test in a child of
// its own with dconf and no bus.
void TestLinuxExtras::colorSchemeChangeThatDoesNotTakeIsAFailure() {
    if (!qEnvironmentVariableIsSet("TW_TEST_DCONF_CHILD")) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TW_TEST_DCONF_CHILD", "1");
        env.insert("GSETTINGS_BACKEND", "dconf");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        env.insert("XDG_CONFIG_HOME", scratch_.filePath("dconf-config"));
        env.insert("XDG_RUNTIME_DIR", scratch_.filePath("dconf-runtime"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"colorSchemeChangeThatDoesNotTakeIsAFailure"});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAll();
        if (out.contains("SKIP   :")) QSKIP("dconf or GNOME's interface schema is not available");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
        return;
    }
    // Without the dconf module GIO keeps settings in memory, which reads as nothing here.
    if (DeskColorScheme::gnomeScheme() == std::nullopt) QSKIP("dconf or GNOME's interface schema is not available");
    DeskColorScheme scheme{QDBusConnection(QStringLiteral("none"))};
    ClockOnly desk;
    ExtrasServices services;
    services.colorScheme = &scheme;
    DeskExtras extras(desk.platform(), services);
    DeskScene dark;
    dark.appearance = DeskScene::Appearance::dark;
    QCOMPARE(runTask(extras.applySceneSoundAndLook(dark)), QStringList{"dark mode didn't change"});
    QCOMPARE(DeskColorScheme::gnomeScheme(), std::optional<QString>("default"));
}

void TestLinuxExtras::colorSchemeThroughTheSettingsPortal_data() {
    QTest::addColumn<bool>("portal");
    QTest::addColumn<uint>("scheme");
    QTest::addColumn<bool>("wrappedTwice");
    QTest::addColumn<QString>("gnomeKey");
    QTest::addColumn<bool>("dark");
    // The portal's answer wins over GNOME's key.
    QTest::newRow("prefers dark") << true << 1u << true << "default" << true;
    QTest::newRow("prefers dark, wrapped once") << true << 1u << false << "default" << true;
    QTest::newRow("prefers light") << true << 2u << true << "prefer-dark" << false;
    QTest::newRow("no preference") << true << 0u << true << "prefer-dark" << false;
    QTest::newRow("no portal: GNOME's key") << false << 0u << true << "prefer-dark" << true;
}

void TestLinuxExtras::colorSchemeThroughTheSettingsPortal() {
    QFETCH(bool, portal);
    QFETCH(uint, scheme);
    QFETCH(bool, wrappedTwice);
    QFETCH(QString, gnomeKey);
    QFETCH(bool, dark);
    if (DeskColorScheme::gnomeScheme() == std::nullopt) QSKIP("GNOME's interface schema is not available");
    PrivateBus bus;
    QString why;
    if (!bus.start(scratch_.filePath("portal-bus"), &why)) QSKIP(qPrintable(why));
    QDBusConnection portalBus = bus.connect(QStringLiteral("portal"));
    QDBusConnection ourBus = bus.connect(QStringLiteral("ours"));
    TestPortal settings;
    settings.scheme = scheme;
    settings.wrappedTwice = wrappedTwice;
    if (portal) {
        QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    QVERIFY(DeskColorScheme::setGnomeScheme(gnomeKey));
    DeskColorScheme colors(ourBus);
    QCOMPARE(runTask(colors.isDark()), dark);
}

void TestLinuxExtras::deskLookFromTheSettingsPortal() {
    PrivateBus bus;
    QString why;
    if (!bus.start(scratch_.filePath("look-bus"), &why)) QSKIP(qPrintable(why));
    QDBusConnection portalBus = bus.connect(QStringLiteral("look-portal"));
    QDBusConnection ourBus = bus.connect(QStringLiteral("look-ours"));
    TestPortal portal;
    portal.scheme = 1;
    portal.contrast = 1;
    portal.motion = 1;
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    // GNOME's keys say otherwise; the portal speaks for the desk.
    if (gsettingsHas("org.gnome.desktop.interface", "enable-animations"))
        QProcess::execute("gsettings", {"set", "org.gnome.desktop.interface", "enable-animations", "true"});
    DeskPreferences prefs(ourBus, scratch_.filePath("no-kdeglobals"));
    QSignalSpy changed(&prefs, &DeskPreferences::changed);
    // What the views and the strip read it from.
    x11::Connection noDisplay(QByteArrayLiteral(":tidewell-none"));
    x11::Feedback feedback(noDisplay);
    followDeskLook(prefs, feedback);
    prefs.start();
    QTRY_COMPARE(prefs.look(), (DeskLook{true, true, Appearance::dark}));
    QVERIFY(feedback.reduceMotion() && feedback.increaseContrast());
    QCOMPARE(feedback.appearance(), Appearance::dark);
    // Followed while running.
    QSignalSpy told(&feedback, &Feedback::preferencesChanged);
    portal.change(QStringLiteral("reduced-motion"), 0);
    QTRY_COMPARE(prefs.look().reduceMotion, false);
    QVERIFY(!feedback.reduceMotion());
    QCOMPARE(told.size(), 1);
    portal.change(QStringLiteral("contrast"), 0);
    QTRY_COMPARE(prefs.look().increaseContrast, false);
    QCOMPARE(prefs.look().appearance, Appearance::dark);
    QVERIFY(changed.size() >= 3);
}

void TestLinuxExtras::deskLookFromGnomeAndKdeSettings() {
    const QString iface = QStringLiteral("org.gnome.desktop.interface");
    const QString a11y = QStringLiteral("org.gnome.desktop.a11y.interface");
    if (!gsettingsHas(iface, "enable-animations") || !gsettingsHas(a11y, "high-contrast"))
        QSKIP("gsettings with GNOME's interface schemas is not available");
    auto set = [](const QString &schema, const QString &key, const QString &value) {
        QCOMPARE(QProcess::execute("gsettings", {"set", schema, key, value}), 0);
    };
    set(iface, "enable-animations", "true");
    set(a11y, "high-contrast", "false");
    set(iface, "color-scheme", "default");
    const QString kdeglobals = scratch_.filePath("kdeglobals");
    QFile::remove(kdeglobals);

    // No portal on this bus: the desks' own keys answer.
    DeskPreferences prefs(QDBusConnection(QStringLiteral("none")), kdeglobals);
    prefs.start();
    // GIO sees the tool's writes through its file monitor, on the event loop.
    QTRY_COMPARE(prefs.look(), DeskLook{});
    // Changed by GNOME's own tool while running.
    set(iface, "enable-animations", "false");
    QTRY_COMPARE(prefs.look().reduceMotion, true);
    set(a11y, "high-contrast", "true");
    QTRY_COMPARE(prefs.look().increaseContrast, true);
    set(iface, "color-scheme", "'prefer-dark'");
    QTRY_COMPARE(prefs.look().appearance, Appearance::dark);
    set(iface, "enable-animations", "true");
    QTRY_COMPARE(prefs.look().reduceMotion, false);

    // KDE's animation speed at its slowest stop turns motion off, and back.
    auto writeKde = [&](const QByteArray &factor) {
        QSaveFile file(kdeglobals);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nColorScheme=Breeze\n\n[KDE]\nAnimationDurationFactor=" + factor + "\n");
        QVERIFY(file.commit());
    };
    writeKde("0");
    QTRY_COMPARE(prefs.look().reduceMotion, true);
    writeKde("0.5");
    QTRY_COMPARE(prefs.look().reduceMotion, false);
    set(a11y, "high-contrast", "false");
    set(iface, "color-scheme", "default");
}

void TestLinuxExtras::wallpaperThroughTheGnomeKey() {
    const QString schema = QStringLiteral("org.gnome.desktop.background");
    if (!gsettingsHas(schema, QStringLiteral("picture-uri")))
        QSKIP("gsettings with GNOME's background schema is not available");
    DeskWallpaper wallpaper(nullptr, {}, true);
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = scratch_.filePath(QStringLiteral("desk picture.png"));
    QVERIFY(picture.save(path));
    // A picture the user chose with GNOME's own tool reads back.
    const QString theirs = scratch_.filePath(QStringLiteral("theirs.png"));
    QVERIFY(picture.save(theirs));
    const QString theirsDark = scratch_.filePath(QStringLiteral("theirs-dark.png"));
    QVERIFY(picture.save(theirsDark));
    const bool hasDark = gsettingsHas(schema, QStringLiteral("picture-uri-dark"));
    const auto gset = [&](const QString &key, const QString &file) {
        QProcess p;
        p.start(QStringLiteral("gsettings"), {"set", schema, key, QUrl::fromLocalFile(file).toString()});
        return p.waitForFinished(10000) && p.exitCode() == 0;
    };
    QVERIFY(gset(QStringLiteral("picture-uri"), theirs));
    if (hasDark) QVERIFY(gset(QStringLiteral("picture-uri-dark"), theirsDark));
    // The key file backend sees another process's write when its file monitor fires.
    QTRY_COMPARE(wallpaper.picture(QStringLiteral("D1")).value_or(DesktopPicture{}).path, theirs);
    const std::optional<DesktopPicture> before = wallpaper.picture(QStringLiteral("D1"));
    QVERIFY(before);
    QVERIFY(!wallpaper.setPicture(QStringLiteral("D1"), {scratch_.filePath("missing.png"), {}}));
    QVERIFY(wallpaper.setPicture(QStringLiteral("D1"), {path, {}}));
    QCOMPARE(wallpaper.picture(QStringLiteral("D1")), (DesktopPicture{path, {}}));
    // GNOME's own tool reads what was written, light and dark alike.
    const QString uri = "'" + QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + "'";
    QCOMPARE(gsettingsGet(schema, QStringLiteral("picture-uri")), uri);
    if (hasDark) QCOMPARE(gsettingsGet(schema, QStringLiteral("picture-uri-dark")), uri);
    // Undo puts theirs back, light and dark.
    QVERIFY(wallpaper.setPicture(QStringLiteral("D1"), *before));
    QCOMPARE(gsettingsGet(schema, QStringLiteral("picture-uri")),
             "'" + QUrl::fromLocalFile(theirs).toString(QUrl::FullyEncoded) + "'");
    if (hasDark)
        QCOMPARE(gsettingsGet(schema, QStringLiteral("picture-uri-dark")),
                 "'" + QUrl::fromLocalFile(theirsDark).toString(QUrl::FullyEncoded) + "'");
}

void TestLinuxExtras::wallpaperThroughXfconf_data() {
    QTest::addColumn<bool>("service");
    QTest::newRow("settings service") << true;
    QTest::newRow("channel file only") << false;
}

// Under Xfce the picture in use is read from its backdrops, one per
// workspace, and put back there; with no settings service it still reads
// from the channel's file but cannot be set.
void TestLinuxExtras::wallpaperThroughXfconf() {
    QFETCH(bool, service);
    PrivateBus bus;
    QString why;
    if (!bus.start(scratch_.filePath("xfconf-bus"), &why)) QSKIP(qPrintable(why));
    QDBusConnection xfconfBus = bus.connect(QStringLiteral("xfconf"));
    QDBusConnection ourBus = bus.connect(QStringLiteral("xfconf-ours"));
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString theirs0 = scratch_.filePath(QStringLiteral("xfce-0.png"));
    const QString theirs1 = scratch_.filePath(QStringLiteral("xfce 1.png"));
    const QString ours = scratch_.filePath(QStringLiteral("scene.png"));
    for (const QString &path : {theirs0, theirs1, ours})
        QVERIFY(image.save(path));
    const QString first = QStringLiteral("/backdrop/screen0/monitorVirtual-1/workspace0/last-image");
    const QString second = QStringLiteral("/backdrop/screen0/monitorVirtual-1/workspace1/last-image");
    TestXfconf xfconf;
    xfconf.desktop = {{first, theirs0},
                      {second, theirs1},
                      {QStringLiteral("/backdrop/screen0/monitorVirtual-1/workspace0/image-style"), 5}};
    if (service) {
        QVERIFY(xfconfBus.registerObject(QStringLiteral("/org/xfce/Xfconf"), &xfconf,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(xfconfBus.registerService(QStringLiteral("org.xfce.Xfconf")));
    }
    // What the service last saved: older than what it holds now.
    const QString channel = scratch_.filePath(QStringLiteral("xfce4-desktop.xml"));
    {
        QFile f(channel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-desktop" version="1.0">
  <property name="backdrop" type="empty">
    <property name="screen0" type="empty">
      <property name="monitorVirtual-1" type="empty">
        <property name="workspace0" type="empty">
          <property name="image-style" type="int" value="5"/>
          <property name="last-image" type="string" value=")" +
                theirs0.toUtf8() + R"("/>
        </property>
      </property>
    </property>
  </property>
</channel>
)");
    }
    if (service) {
        xfconf.desktop.insert(first, theirs1);
        xfconf.desktop.insert(second, theirs0);
    }

    OneDisplay displays;
    DeskWallpaper wallpaper(&displays, QByteArrayLiteral(":tidewell-none"), false);
    wallpaper.followXfconf(ourBus, channel);
    const QString shown = service ? theirs1 : theirs0;
    QTRY_COMPARE(wallpaper.picture(QStringLiteral("D1")).value_or(DesktopPicture{}).path, shown);
    const std::optional<DesktopPicture> before = wallpaper.picture(QStringLiteral("D1"));
    QVERIFY(before);
    if (!service) {
        QVERIFY(!wallpaper.setPicture(QStringLiteral("D1"), {ours, {}}));
        return;
    }
    // A Scene's picture goes to every workspace of the display.
    QVERIFY(wallpaper.setPicture(QStringLiteral("D1"), {ours, {}}));
    QTRY_COMPARE(xfconf.desktop.value(first).toString(), ours);
    QTRY_COMPARE(xfconf.desktop.value(second).toString(), ours);
    QCOMPARE(wallpaper.picture(QStringLiteral("D1")).value_or(DesktopPicture{}).path, ours);
    QCOMPARE(xfconf.desktop.value(QStringLiteral("/backdrop/screen0/monitorVirtual-1/workspace0/image-style")), 5);
    // Undo puts each workspace's own back.
    QVERIFY(wallpaper.setPicture(QStringLiteral("D1"), *before));
    QTRY_COMPARE(xfconf.desktop.value(first).toString(), theirs1);
    QTRY_COMPARE(xfconf.desktop.value(second).toString(), theirs0);
    QTRY_COMPARE(wallpaper.picture(QStringLiteral("D1")), before);
}

void TestLinuxExtras::filesAndLinksThroughXdgOpenAndTheFileManager() {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) QSKIP("xdg-open is not installed");
    PrivateBus bus;
    QString why;
    if (!bus.start(scratch_.filePath("files-bus"), &why)) QSKIP(qPrintable(why));
    QDBusConnection managerBus = bus.connect(QStringLiteral("manager"));
    QDBusConnection ourBus = bus.connect(QStringLiteral("ours"));
    TestFileManager files;
    QVERIFY(managerBus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &files,
                                      QDBusConnection::ExportAllSlots));
    QVERIFY(managerBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    // The desk's default handlers: a recorder for text files and mail
    // addresses, a browser that keeps running for web addresses; "message:"
    // addresses have none.
    QTemporaryDir root;
    const QString log = root.filePath(QStringLiteral("opened.log"));
    const QString recorder = standIn(QStringLiteral("opened"), "printf '%s\\n' \"$*\" >> \"$OPENED\"\n");
    const QString browser =
        standIn(QStringLiteral("browser"), "echo $$ > \"$OPENED.pid\"\nprintf 'browser %s\\n' \"$*\" >> \"$OPENED\"\n"
                                           "exec sleep 60\n");
    const QString refuse = standIn(QStringLiteral("refuse"), "printf 'refused %s\\n' \"$*\" >> \"$OPENED\"\nexit 1\n");
    QVERIFY(QDir().mkpath(root.filePath("data/applications")) && QDir().mkpath(root.filePath("config")));
    for (const auto &[id, exec] :
         {std::pair{QStringLiteral("tw-opened"), recorder}, {QStringLiteral("tw-browser"), browser}}) {
        QFile entry(root.filePath("data/applications/" + id + ".desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(("[Desktop Entry]\nType=Application\nName=" + id + "\nExec=" + exec + " %u\n").toUtf8());
    }
    QFile mimeapps(root.filePath("config/mimeapps.list"));
    QVERIFY(mimeapps.open(QIODevice::WriteOnly));
    mimeapps.write("[Default Applications]\nx-scheme-handler/mailto=tw-opened.desktop\ntext/plain=tw-opened.desktop\n"
                   "x-scheme-handler/https=tw-browser.desktop\n");
    mimeapps.close();
    QProcessEnvironment env = bareDesk(root.path(), refuse);
    env.insert(QStringLiteral("OPENED"), log);

    ProcessRunner runner(env);
    XdgOpener opener(runner, nullptr, {root.filePath("data/applications")}, ourBus, env);
    ClockOnly desk;
    ExtrasServices services;
    services.processes = &runner;
    services.opener = &opener;
    DeskExtras extras(desk.platform(), services);

    DeskScene scene;
    scene.name = QStringLiteral("Files");
    const QString notes = root.filePath(QStringLiteral("notes.txt"));
    {
        QFile text(notes);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("plain words\n");
    }
    const QString script = standIn(QStringLiteral("run.sh"), "touch \"$OPENED.ran\"\n");
    scene.files = QStringList{notes, script, root.filePath(QStringLiteral("gone.txt"))};
    const QString mail = QStringLiteral("mailto:me@example.org?subject=a&body=b;c");
    const QString web = QStringLiteral("https://example.org/?a=1&b=2");
    const QString unhandled = QStringLiteral("message:tw-nothing-handles-this");
    scene.links = QStringList{mail, web, unhandled, mail};
    // The browser still runs: handing the page over was enough.
    QCOMPARE(runTask(extras.openSceneExtras(scene, {})),
             (QStringList{unhandled + " didn't open", "1 file is missing"}));
    // The shell makes the file before it writes the number into it.
    const auto readPid = [&] {
        QFile pidFile(log + ".pid");
        return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(readPid() > 1, 20000);
    const qint64 browserPid = readPid();
    QVERIFY(::kill(pid_t(browserPid), 0) == 0);
    ::kill(pid_t(browserPid), SIGTERM);

    // The handlers run on their own time once handed their item.
    const auto opened = [&] {
        QFile f(log);
        QStringList lines;
        if (f.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    };
    QStringList expected{notes, mail, "browser " + web};
    expected.sort();
    QTRY_COMPARE(opened(), expected);
    // The script was shown in the file manager, never run.
    QCOMPARE(files.shown, QStringList{QUrl::fromLocalFile(script).toString(QUrl::FullyEncoded)});
    QVERIFY(!QFile::exists(log + ".ran"));
}

void TestLinuxExtras::linksAndFilesThroughTheDesktopPortal_data() {
    QTest::addColumn<bool>("portal");
    QTest::addColumn<uint>("response");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("opened");
    QTest::newRow("link, portal opens it") << true << 0u << false << true;
    QTest::newRow("file, portal opens it") << true << 0u << true << true;
    QTest::newRow("link, portal finds no handler") << true << 2u << false << false;
    QTest::newRow("link, no portal: gio") << false << 0u << false << true;
    QTest::newRow("file, no portal: gio") << false << 0u << true << true;
}

// Where a desktop portal answers, addresses and files go to it (a file by
// its descriptor) and its answer counts; elsewhere gio or xdg-open takes them.
void TestLinuxExtras::linksAndFilesThroughTheDesktopPortal() {
    QFETCH(bool, portal);
    QFETCH(uint, response);
    QFETCH(bool, file);
    QFETCH(bool, opened);
    PrivateBus bus;
    QString why;
    if (!bus.start(scratch_.filePath("openuri-bus"), &why)) QSKIP(qPrintable(why));
    QDBusConnection portalBus = bus.connect(QStringLiteral("openuri-portal"));
    QDBusConnection ourBus = bus.connect(QStringLiteral("openuri-ours"));
    TestOpenURI openURI;
    openURI.response = response;
    if (portal) {
        QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &openURI,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    const QString path = scratch_.filePath(QStringLiteral("a page.html"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>page</p>\n");
    }
    const QUrl url = file ? QUrl::fromLocalFile(path) : QUrl(QStringLiteral("https://example.org/?a=1&b=two words"));
    NotingRunner runner;
    XdgOpener opener(runner, nullptr, {scratch_.path()}, ourBus);
    QCOMPARE(runTask(opener.openUrl(url)), opened);
    if (portal) {
        QCOMPARE(openURI.handed, QStringList(file ? "fd:" + path : url.toString(QUrl::FullyEncoded)));
        QCOMPARE(runner.ran, QStringList());
    } else {
        QCOMPARE(runner.ran.size(), 1);
        QVERIFY2(runner.ran.first().endsWith(url.toString(QUrl::FullyEncoded)), qPrintable(runner.ran.first()));
    }
}

void TestLinuxExtras::pathsThatAreNotPlainFilesAreNeverRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("1 GB sparse file") << "sparse";
}

// A Scene's files, a browser's session and the desk's mimeapps.list may name
// anything: what is not a regular file is not opened, a session or list of
// no sane size is not read, and the read never blocks (a FIFO with no writer
// would hold the desk for good). A Scene's large file is handed over (the
// extras' tests).
void TestLinuxExtras::pathsThatAreNotPlainFilesAreNeverRead() {
    QFETCH(QString, kind);
    QTemporaryDir root;
    const auto make = [&](const QString &path) {
        const QByteArray name = QFile::encodeName(path);
        if (kind == "fifo") return ::mkfifo(name.constData(), 0600) == 0;
        if (kind == "zero") return QFile::link(QStringLiteral("/dev/zero"), path);
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30);
    };

    const QString item = root.filePath(QStringLiteral("item.txt"));
    QVERIFY(make(item));
    ProcessRunner runner;
    XdgOpener opener(runner, nullptr, {root.path()}, QDBusConnection(QStringLiteral("none")));
    ClockOnly desk;
    ExtrasServices services;
    services.processes = &runner;
    services.opener = &opener;
    DeskExtras extras(desk.platform(), services);
    DeskScene scene;
    scene.name = QStringLiteral("Odd files");
    scene.files = QStringList{item};
    QCOMPARE(extras.extrasApps(scene), QSet<QString>());
    if (kind != "sparse") QCOMPARE(runTask(extras.openSceneExtras(scene, {})), QStringList{"item.txt couldn't open"});

    QDir(root.path()).mkpath(".mozilla/firefox/p.default/sessionstore-backups");
    QFile ini(root.filePath(".mozilla/firefox/profiles.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Profile0]\nIsRelative=1\nPath=p.default\nDefault=1\n");
    ini.close();
    QVERIFY(make(root.filePath(".mozilla/firefox/p.default/sessionstore-backups/recovery.jsonlz4")));
    BrowserSessions sessions(opener, root.path(), root.filePath(".config"));
    QCOMPARE(sessions.profileFolder(QStringLiteral("firefox")), root.filePath(".mozilla/firefox/p.default"));
    QCOMPARE(runTask(sessions.openTabs(QStringLiteral("firefox"))), std::nullopt);

    QVERIFY(QDir(root.path()).mkpath("config"));
    QVERIFY(make(root.filePath("config/mimeapps.list")));
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
    const std::optional<QString> handler = XdgOpener::defaultFor(QStringLiteral("x-scheme-handler/tw-none"));
    qputenv("XDG_CONFIG_HOME", configHome);
    QCOMPARE(handler, std::nullopt);
}

int main(int argc, char **argv) {
    // The key file backend keeps GNOME's keys in a scratch folder, not the user's.
    QTemporaryDir config;
    if (!qEnvironmentVariableIsSet("TW_TEST_DCONF_CHILD")) {
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    QCoreApplication app(argc, argv);
    TestLinuxExtras test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linux_extras.moc"
