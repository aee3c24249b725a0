#pragma once

#include "platform/ExtrasServices.h"

#include <QHash>
#include <QSet>

namespace tw::sim {

// Every service a Scene's extras use, simulated: the test scripts the answers
// and asserts on calls(), one line per request in the order made. Answers that
// take time (a child process, the colour scheme) wait on the clock.
class SimExtras : public ChildProcesses,
                  public MediaPlayers,
                  public ShortcutsApp,
                  public SoundDevices,
                  public ColorScheme,
                  public BrowserTabs,
                  public Opener,
                  public DesktopPictures {
public:
    explicit SimExtras(Clock &clock) : clock_(clock) {}

    ExtrasServices services();
    const QStringList &calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Child processes: the answer by program name (default: started, exit 0).
    QHash<QString, ProcessRun> runs;
    // How long a run takes before it answers.
    Millis runTime{0};
    // Playlists that some player has.
    QStringList playlists;
    // Shortcuts: nullopt = no automation app (the list does not start).
    std::optional<QStringList> shortcutNames;
    QSet<QString> failingShortcuts;
    // Sound: devices per direction, the defaults, UIDs whose change is refused.
    QList<SoundDevice> outputs, inputs;
    std::optional<QString> defaultOutput, defaultInput;
    QSet<QString> refusedDevices;
    // Colour scheme; writable false refuses every change.
    bool dark = false;
    bool colorSchemeWritable = true;
    Millis colorSchemeDelay{0};
    // Browsers: open tabs per browser (absent = session cannot be read).
    QHash<QString, QStringList> readableTabs;
    QSet<QString> failingBrowsers;
    // Opener.
    QSet<QString> failingUrls;        // addresses (FullyEncoded) that do not open
    bool fileManager = true;          // false: no file manager shows a file
    QHash<QString, QString> handlers; // scheme or file suffix -> application
    QSet<QString> installed;
    QSet<QString> running;
    // Pictures per display key, in order.
    QStringList pictureDisplays;
    QHash<QString, DesktopPicture> pictures;
    QSet<QString> unreadablePictures, failingPictures;

    QCoro::Task<ProcessRun> run(QString program, QStringList arguments, Millis limit) override;
    QCoro::Task<bool> playPlaylist(QString name) override;
    QCoro::Task<ProcessRun> listShortcuts() override;
    QCoro::Task<ProcessRun> runShortcut(QString name) override;
    QList<SoundDevice> devices(bool input) override;
    std::optional<QString> defaultDevice(bool input) override;
    SetResult setDefault(const QString &uid, bool input) override;
    QCoro::Task<bool> isDark() override;
    QCoro::Task<bool> setDark(bool dark) override;
    QCoro::Task<std::optional<QStringList>> openTabs(QString bundleID) override;
    QCoro::Task<bool> open(QString bundleID, QStringList addresses) override;
    QCoro::Task<bool> openUrl(QUrl url) override;
    QCoro::Task<bool> reveal(QString path) override;
    std::optional<QString> applicationFor(const QUrl &url) override;
    bool isInstalled(const QString &bundleID) override;
    bool isRunning(const QString &bundleID) override;
    bool openWith(const QString &bundleID, const QStringList &arguments) override;
    bool startIn(const QString &bundleID, const QString &folder) override;
    QStringList displays() override;
    std::optional<DesktopPicture> picture(const QString &display) override;
    bool setPicture(const QString &display, const DesktopPicture &picture) override;

private:
    Clock &clock_;
    QStringList calls_;
};

} // namespace tw::sim
