#pragma once

#include "Clock.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace tw {

// One finished child process.
struct ProcessRun {
    bool started = false;
    bool timedOut = false; // killed at its time limit
    int exitCode = -1;
    QByteArray output;        // standard output: its beginning and end when it was long
    QString error;            // why it did not start or did not finish
    qint64 outputLeftOut = 0; // bytes of output between its beginning and end that were not kept

    bool succeeded() const { return started && !timedOut && exitCode == 0; }
    // The output as UTF-8 (invalid sequences replaced), white space trimmed at both ends.
    QString text() const { return QString::fromUtf8(output).trimmed(); }
};

// Every external program goes through here: argv only, never a shell.
class ChildProcesses {
public:
    virtual ~ChildProcesses() = default;
    // Runs the program to its end, or kills it at the limit.
    virtual QCoro::Task<ProcessRun> run(QString program, QStringList arguments, Millis limit) = 0;
};

// Media players on the session bus.
class MediaPlayers {
public:
    virtual ~MediaPlayers() = default;
    // Asks the first player that has a playlist of this name to play it;
    // false when no player has one or the request failed.
    virtual QCoro::Task<bool> playPlaylist(QString name) = 0;
};

// The desk's automation app, where it has one.
class ShortcutsApp {
public:
    virtual ~ShortcutsApp() = default;
    // output: one Shortcut name per line.
    virtual QCoro::Task<ProcessRun> listShortcuts() = 0;
    // The run as started by name; finishes when the Shortcut ends.
    virtual QCoro::Task<ProcessRun> runShortcut(QString name) = 0;
};

struct SoundDevice {
    QString uid; // stable across launches: what a Scene stores
    QString name;

    bool operator==(const SoundDevice &) const = default;
};

class SoundDevices {
public:
    enum class SetResult { done, notConnected, refused };
    virtual ~SoundDevices() = default;
    // input true: microphones; false: outputs.
    virtual QList<SoundDevice> devices(bool input) = 0;
    virtual std::optional<QString> defaultDevice(bool input) = 0;
    virtual SetResult setDefault(const QString &uid, bool input) = 0;
};

// The desk's light or dark setting.
class ColorScheme {
public:
    virtual ~ColorScheme() = default;
    virtual QCoro::Task<bool> isDark() = 0;
    // false when the desk offers no writable setting or refused the change.
    virtual QCoro::Task<bool> setDark(bool dark) = 0;
};

// Browsers' open and saved pages.
class BrowserTabs {
public:
    virtual ~BrowserTabs() = default;
    // The addresses of every open tab; nothing when the browser's session
    // cannot be read.
    virtual QCoro::Task<std::optional<QStringList>> openTabs(QString bundleID) = 0;
    // The same once the browser has quit: what it wrote as it went.
    virtual QCoro::Task<std::optional<QStringList>> quitTabs(QString bundleID) { return openTabs(std::move(bundleID)); }
    // Opens the addresses in the browser, handed over as arguments.
    virtual QCoro::Task<bool> open(QString bundleID, QStringList addresses) = 0;
};

// Files, folders and addresses through the desk's default handlers.
class Opener {
public:
    virtual ~Opener() = default;
    virtual QCoro::Task<bool> openUrl(QUrl url) = 0;
    // Shows the file in the file manager without opening it.
    virtual QCoro::Task<bool> reveal(QString path) = 0;
    // The application (desktop-entry id) that opens this address, if any.
    virtual std::optional<QString> applicationFor(const QUrl &url) = 0;
    virtual bool isInstalled(const QString &bundleID) = 0;
    virtual bool isRunning(const QString &bundleID) = 0;
    // Starts the application with these arguments.
    virtual bool openWith(const QString &bundleID, const QStringList &arguments) = 0;
    // Starts the application with this working directory and no arguments.
    virtual bool startIn(const QString &bundleID, const QString &folder) = 0;
};

// One display's desktop picture, handed back unchanged when it is put back.
struct DesktopPicture {
    QString path;
    QVariantMap options;

    bool operator==(const DesktopPicture &) const = default;
};

class DesktopPictures {
public:
    virtual ~DesktopPictures() = default;
    // Display keys in the desk's screen order.
    virtual QStringList displays() = 0;
    // Nothing when the display's picture cannot be read back.
    virtual std::optional<DesktopPicture> picture(const QString &display) = 0;
    virtual bool setPicture(const QString &display, const DesktopPicture &picture) = 0;
};

// The services a Scene's extras use, bundled like Platform.
struct ExtrasServices {
    ChildProcesses *processes = nullptr;
    MediaPlayers *players = nullptr;
    ShortcutsApp *shortcuts = nullptr;
    SoundDevices *sound = nullptr;
    ColorScheme *colorScheme = nullptr;
    BrowserTabs *browsers = nullptr;
    Opener *opener = nullptr;
    DesktopPictures *pictures = nullptr;
};

} // namespace tw
