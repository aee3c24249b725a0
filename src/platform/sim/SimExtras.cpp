#include "SimExtras.h"

#include <QFileInfo>

namespace tw::sim {

ExtrasServices SimExtras::services() { return {this, this, this, this, this, this, this, this}; }

QCoro::Task<ProcessRun> SimExtras::run(QString program, QStringList arguments, Millis limit) {
    calls_ << QStringLiteral("run %1 %2").arg(program, arguments.join(QLatin1Char(' ')));
    ProcessRun r = runs.value(program, ProcessRun{true, false, 0, {}, {}});
    if (runTime > limit) {
        co_await clock_.sleep(limit);
        calls_ << QStringLiteral("killed %1").arg(program);
        co_return ProcessRun{true, true, -1, {}, QStringLiteral("timed out")};
    }
    if (runTime > Millis(0)) co_await clock_.sleep(runTime);
    co_return r;
}

QCoro::Task<bool> SimExtras::playPlaylist(QString name) {
    calls_ << QStringLiteral("playlist %1").arg(name);
    co_return playlists.contains(name);
}

QCoro::Task<ProcessRun> SimExtras::listShortcuts() {
    calls_ << QStringLiteral("shortcuts list");
    if (!shortcutNames) co_return ProcessRun{false, false, -1, {}, QStringLiteral("no Shortcuts app")};
    co_return ProcessRun{true, false, 0, shortcutNames->join(QLatin1Char('\n')).toUtf8(), {}};
}

QCoro::Task<ProcessRun> SimExtras::runShortcut(QString name) {
    calls_ << QStringLiteral("shortcuts run %1").arg(name);
    if (!shortcutNames) co_return ProcessRun{false, false, -1, {}, QStringLiteral("no Shortcuts app")};
    if (runTime > Millis(0)) co_await clock_.sleep(runTime);
    co_return ProcessRun{true, false, failingShortcuts.contains(name) ? 1 : 0, {}, {}};
}

QList<SoundDevice> SimExtras::devices(bool input) {
    calls_ << QStringLiteral("sound list %1").arg(input ? u"in" : u"out");
    return input ? inputs : outputs;
}

std::optional<QString> SimExtras::defaultDevice(bool input) {
    calls_ << QStringLiteral("sound default %1").arg(input ? u"in" : u"out");
    return input ? defaultInput : defaultOutput;
}

SoundDevices::SetResult SimExtras::setDefault(const QString &uid, bool input) {
    calls_ << QStringLiteral("sound set %1 %2").arg(input ? u"in" : u"out", uid);
    const QList<SoundDevice> &list = input ? inputs : outputs;
    if (std::none_of(list.begin(), list.end(), [&](const SoundDevice &d) { return d.uid == uid; }))
        return SetResult::notConnected;
    if (refusedDevices.contains(uid)) return SetResult::refused;
    (input ? defaultInput : defaultOutput) = uid;
    return SetResult::done;
}

QCoro::Task<bool> SimExtras::isDark() {
    calls_ << QStringLiteral("scheme read %1").arg(dark ? u"dark" : u"light");
    co_return dark;
}

QCoro::Task<bool> SimExtras::setDark(bool value) {
    calls_ << QStringLiteral("scheme set %1").arg(value ? u"dark" : u"light");
    if (colorSchemeDelay > Millis(0)) co_await clock_.sleep(colorSchemeDelay);
    if (!colorSchemeWritable) co_return false;
    dark = value;
    calls_ << QStringLiteral("scheme now %1").arg(dark ? u"dark" : u"light");
    co_return true;
}

QCoro::Task<std::optional<QStringList>> SimExtras::openTabs(QString bundleID) {
    calls_ << QStringLiteral("tabs read %1").arg(bundleID);
    if (failingBrowsers.contains(bundleID) || !readableTabs.contains(bundleID)) co_return std::nullopt;
    co_return readableTabs.value(bundleID);
}

QCoro::Task<bool> SimExtras::open(QString bundleID, QStringList addresses) {
    calls_ << QStringLiteral("tabs open %1 %2").arg(bundleID, addresses.join(QLatin1Char(' ')));
    co_return installed.contains(bundleID) && !failingBrowsers.contains(bundleID);
}

QCoro::Task<bool> SimExtras::openUrl(QUrl url) {
    const QString text = url.toString(QUrl::FullyEncoded);
    calls_ << QStringLiteral("open %1").arg(text);
    co_return !failingUrls.contains(text);
}

QCoro::Task<bool> SimExtras::reveal(QString path) {
    calls_ << QStringLiteral("reveal %1").arg(path);
    co_return fileManager;
}

std::optional<QString> SimExtras::applicationFor(const QUrl &url) {
    const QString key = url.isLocalFile() ? QFileInfo(url.toLocalFile()).suffix() : url.scheme();
    if (handlers.contains(key)) return handlers.value(key);
    return std::nullopt;
}

bool SimExtras::isInstalled(const QString &bundleID) { return installed.contains(bundleID); }
bool SimExtras::isRunning(const QString &bundleID) { return running.contains(bundleID); }

bool SimExtras::openWith(const QString &bundleID, const QStringList &arguments) {
    calls_ << QStringLiteral("openWith %1 %2").arg(bundleID, arguments.join(QLatin1Char(' ')));
    return installed.contains(bundleID);
}

bool SimExtras::startIn(const QString &bundleID, const QString &folder) {
    calls_ << QStringLiteral("startIn %1 %2").arg(bundleID, folder);
    return installed.contains(bundleID);
}

QStringList SimExtras::displays() { return pictureDisplays; }

std::optional<DesktopPicture> SimExtras::picture(const QString &display) {
    if (unreadablePictures.contains(display) || !pictures.contains(display)) return std::nullopt;
    return pictures.value(display);
}

bool SimExtras::setPicture(const QString &display, const DesktopPicture &picture) {
    calls_ << QStringLiteral("picture %1 %2").arg(display, picture.path);
    if (failingPictures.contains(display) || !QFileInfo(picture.path).isFile()) return false;
    pictures.insert(display, picture);
    return true;
}

} // namespace tw::sim
