#pragma once

#include "creator/CreatorDesk.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPointer>

namespace tw {

class DeskExtras;
class WindowEngine;

// The creator's desk over the platform: the engine's windows, the
// workspace's applications, the extras' tab reading. Where another capture
// is preferred, the application installs it in `windows`.
class PlatformCreatorDesk : public CreatorDesk {
public:
    PlatformCreatorDesk(Platform platform, WindowEngine *engine, DeskExtras *extras = nullptr);

    // This program, known by its process whatever id the desk gives its
    // windows, and by its desktop id; it is never offered.
    QString ownBundleID = QStringLiteral("tidewell");
    Pid ownPid;

    QList<CapturedWindow> capturableWindows() override;
    QList<Display> displays() override;
    void readTabs(const QStringList &bundleIDs, std::function<void(TabsRead)> done) override;
    QList<AppChoice> runningApps() override;
    std::optional<AppChoice> installedApp(const QString &bundleID) override;
    std::optional<AppChoice> appKnownAs(const QString &id) override;
    QList<AppChoice> menuApps() override;
    void hapticTick() override;
    void announce(const QString &text) override;

private:
    bool isOwn(const RunningApp &app) const { return app.pid == ownPid || app.bundleID == ownBundleID; }

    Platform platform_;
    QPointer<WindowEngine> engine_;
    DeskExtras *extras_;
};

} // namespace tw
