#pragma once

#include "engine/WindowEngine.h"
#include "overlays/PointerHelpers.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace tw {

// Focus follows the mouse (the window under a resting pointer comes forward)
// and the mouse follows the focus (the pointer jumps to the centre of a newly
// focused window it lies outside). Both off by default. Main thread only.
class MouseFocus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool followsMouse READ followsMouse WRITE setFollowsMouse NOTIFY followsMouseChanged)
    Q_PROPERTY(bool mouseFollows READ mouseFollows WRITE setMouseFollows NOTIFY mouseFollowsChanged)
public:
    static constexpr Millis rest{200};

    explicit MouseFocus(const Platform &platform, QObject *parent = nullptr);
    ~MouseFocus() override;

    bool followsMouse() const { return followsMouse_; }
    // Writes "focusFollowsMouse" and installs or removes the monitor.
    void setFollowsMouse(bool on);
    bool mouseFollows() const { return mouseFollows_; }
    // Writes "mouseFollowsFocus".
    void setMouseFollows(bool on);

    // Binds the engine and follows the focus on each of its changes; the
    // focus already there when it starts is not followed.
    void setEngine(WindowEngine *engine);
    // Installs or removes the pointer monitor to match followsMouse.
    void start();

    void pointerMoved();
    void followPointer();
    void followFocus();

    bool monitoring() const { return monitor_.installed(); }
    const std::optional<QString> &lastFocused() const { return lastFocused_; }

signals:
    void followsMouseChanged();
    void mouseFollowsChanged();

private:
    Platform p_;
    QPointer<WindowEngine> engine_;
    bool followsMouse_ = false;
    bool mouseFollows_ = false;
    PointerMonitor monitor_;
    EngineFollower follower_;
    TimerHandle pending_;
    std::optional<QString> lastFocused_;
};

} // namespace tw
