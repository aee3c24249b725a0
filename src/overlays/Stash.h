#pragma once

#include "engine/WindowEngine.h"
#include "overlays/PointerHelpers.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>

#include <map>

namespace tw {

// Tucks the focused window against the right edge of its display, leaving a
// sliver on screen; pointing at the sliver slides the window out (a peek),
// leaving it slides it back. Stashing it again brings it home. The sliver is
// what stays visible: a window manager may keep more of the window on screen
// than asked, and all of it starts a peek. A stashed window that closes is
// dropped. Main thread only.
class Stash : public QObject {
    Q_OBJECT
public:
    static constexpr double sliver = 12;
    static constexpr double peekMargin = 20;

    struct Item {
        AXWindow window; // as last seen
        QRectF home;     // where it was
        QRectF hidden;   // where it is tucked
        QRectF zone;     // what shows of it tucked: where a peek starts
        bool peeking = false;
        std::optional<Millis> looked; // when its place was last read for a peek
    };

    explicit Stash(const Platform &platform, QObject *parent = nullptr);

    void setEngine(WindowEngine *engine);
    // Stashes the focused window, or brings it home when it is stashed.
    void toggle();
    // Every stashed window home, the list emptied and the monitor removed (at quit).
    void releaseAll();
    // The monitor's handler: slides windows out and back.
    void peek();

    const std::map<QString, Item> &items() const { return items_; }
    bool monitoring() const { return monitor_.installed(); }

private:
    void updateMonitor();
    AXWindow live(const QString &key, const AXWindow &fallback) const;
    // Drops stashed windows that closed (not those on another desktop).
    void dropClosed();
    // Reads where the tucked window stands once the window manager has placed it.
    void measureSoon(const QString &key);

    Platform p_;
    QPointer<WindowEngine> engine_;
    std::map<QString, Item> items_;
    PointerMonitor monitor_;
    EngineFollower follower_;
};

} // namespace tw
