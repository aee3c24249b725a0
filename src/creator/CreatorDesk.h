#pragma once

#include "creator/AppChoices.h"
#include "engine/Display.h"
#include "model/Capture.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tw {

// What reading browsers' tabs after a capture gave.
struct TabsRead {
    QMap<QString, QStringList> tabs; // browser id -> its open web pages
    QStringList failed;              // names of the browsers that could not be read
};

// What the Scene creator asks of the desk. The application hands it a real
// one (PlatformCreatorDesk); tests use a fake.
class CreatorDesk {
public:
    virtual ~CreatorDesk() = default;

    // The windows a capture takes, read afresh: resizable, not minimised,
    // not of a hidden application, of an application with an id, not this
    // program's.
    virtual QList<CapturedWindow> capturableWindows() = 0;
    virtual QList<Display> displays() = 0;
    // Reads the tabs of those of these applications that are running
    // browsers; `done` runs later on the main thread, exactly once.
    virtual void readTabs(const QStringList &bundleIDs, std::function<void(TabsRead)> done) = 0;

    // The running applications a Scene can place, in the desk's order, each
    // once however many processes it runs.
    virtual QList<AppChoice> runningApps() = 0;
    // The installed application with this id; none when it is not here.
    virtual std::optional<AppChoice> installedApp(const QString &bundleID) = 0;
    // The application a table (a starter template) names by this id: the
    // installed one known by it, else a running one whose windows carry it.
    virtual std::optional<AppChoice> appKnownAs(const QString &id) { return installedApp(id); }
    // The applications the user sees in the desktop's menus.
    virtual QList<AppChoice> menuApps() = 0;

    virtual void hapticTick() = 0;
    virtual void announce(const QString &text) = 0;
};

// The installed applications of these ids, in order; missing ones left out.
inline QList<AppChoice> installedChoices(CreatorDesk &desk, const QStringList &bundleIDs) {
    QList<AppChoice> found;
    for (const QString &id : bundleIDs)
        if (auto choice = desk.installedApp(id)) found.append(*choice);
    return found;
}

} // namespace tw
