#pragma once

#include "engine/WindowEngine.h"
#include "overlays/PointerHelpers.h"
#include "platform/Platform.h"
#include "tiling/AutoTiler.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

// Focus mode and clean space: the focused window fills the visible area of
// the display it mostly lies on (clean space also lays an opaque backdrop over
// the rest of that screen, just below the window), and auto-tiling is held
// until the same toggle puts it back. A window on another virtual desktop
// keeps its mode (the backdrop waits until it shows again); only a window
// that closed ends it. Each move cancels the one before it and starts once
// that one has stopped writing, so the last toggle decides where the window
// ends. Main thread only.
class ScreenModes : public QObject {
    Q_OBJECT
    // Whether a mode is on, and which: clean space or focus mode.
    Q_PROPERTY(bool isOn READ isOn NOTIFY cleanChanged)
    Q_PROPERTY(bool clean READ isClean NOTIFY cleanChanged)
public:
    struct Saved {
        QString id;   // the window the mode was turned on for
        QRectF frame; // its frame before
        AXWindow window{};
    };
    static const QUrl backdropView;

    explicit ScreenModes(const Platform &platform, QObject *parent = nullptr);
    ~ScreenModes() override;

    // Binds the engine; a mode whose window the engine no longer lists ends.
    void setEngine(WindowEngine *engine);
    void setTiler(AutoTiler *tiler) { tiler_ = tiler; }

    // Turns a mode that is on off (whatever the argument); otherwise turns
    // focus mode (false) or clean space (true) on for the focused window.
    void toggle(bool clean);
    // At quit: the window back at its saved frame at once, the backdrop gone.
    void end();

    std::optional<bool> clean() const { return clean_; }
    bool isOn() const { return clean_.has_value(); }
    bool isClean() const { return clean_.value_or(false); }
    const std::optional<Saved> &saved() const { return saved_; }
    Panel *backdrop() const { return backdrop_.get(); }

signals:
    void cleanChanged();

private:
    void setClean(std::optional<bool> clean);
    void setSaved(std::optional<Saved> saved);
    void removeBackdrop();
    void turnOff();
    void turnOn(bool clean);
    void windowsChanged();
    void releaseTiler();
    void showBackdrop(const AXWindow &window);
    // The saved window's listing, or its last one while it lives on another
    // desktop; none once it closed.
    std::optional<AXWindow> savedWindow(bool *elsewhere = nullptr) const;

    struct Move {
        CancelToken token;
        bool done = false;
        std::vector<std::function<void()>> then;
    };
    // Moves the window once the move before has stopped; `after` runs when
    // this move ends, unless a newer one cancelled it.
    void startMove(const AXWindow &window, const QRectF &frame, std::function<void()> after);
    QCoro::Task<> runMove(std::shared_ptr<Move> move, AXWindow window, QRectF frame, std::function<void()> after);

    Platform p_;
    QPointer<WindowEngine> engine_;
    QPointer<AutoTiler> tiler_;
    std::optional<bool> clean_;
    std::optional<Saved> saved_;
    std::unique_ptr<Panel> backdrop_;
    QRectF backdropFrame_;
    std::shared_ptr<Move> move_;
    // The window last put back and where to: turning on again before that
    // move ends keeps that frame as home, not the enlarged one.
    std::optional<Saved> restoring_;
    quint64 instance_ = 0; // rises with every turn on or off
    EngineFollower follower_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The display whose visible frame holds most of the rectangle; the first on
// equal shares (so a window on none goes to the first). -1 for no displays.
int displayHoldingMost(const QList<Display> &displays, const QRectF &frame);

} // namespace tw
