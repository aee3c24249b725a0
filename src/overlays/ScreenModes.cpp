#include "overlays/ScreenModes.h"

#include <utility>

namespace tw {

const QUrl ScreenModes::backdropView(QStringLiteral("qrc:/tidewell/overlays/BackdropView.qml"));

int displayHoldingMost(const QList<Display> &displays, const QRectF &frame) {
    int best = -1;
    double bestArea = -1;
    for (qsizetype i = 0; i < displays.size(); ++i) {
        const QRectF overlap = displays[i].visible.intersected(frame);
        const double area = overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
        if (area > bestArea) {
            best = int(i);
            bestArea = area;
        }
    }
    return best;
}

ScreenModes::ScreenModes(const Platform &platform, QObject *parent) : QObject(parent), p_(platform) {}

ScreenModes::~ScreenModes() { *alive_ = false; }

void ScreenModes::setEngine(WindowEngine *engine) {
    engine_ = engine;
    follower_.follow(engine, *p_.clock, this, [this] { windowsChanged(); });
}

void ScreenModes::setClean(std::optional<bool> clean) {
    if (clean_ == clean) return;
    clean_ = clean;
    emit cleanChanged();
}

void ScreenModes::setSaved(std::optional<Saved> saved) {
    saved_ = std::move(saved);
    if (!saved_) setClean(std::nullopt);
}

void ScreenModes::removeBackdrop() {
    if (backdrop_) backdrop_->orderOut();
    backdrop_.reset();
}

void ScreenModes::releaseTiler() {
    if (tiler_) tiler_->setHeld(false);
}

void ScreenModes::toggle(bool clean) {
    if (!engine_) return;
    if (saved_)
        turnOff();
    else
        turnOn(clean);
}

std::optional<AXWindow> ScreenModes::savedWindow(bool *elsewhere) const {
    if (elsewhere) *elsewhere = false;
    if (!saved_ || !engine_) return std::nullopt;
    if (auto listed = engine_->window(saved_->id)) return listed;
    // The engine lists the current desktop's windows; one still known to the
    // window server lives on another.
    const WindowNumber number = saved_->window.windowID;
    if (number == 0 || !p_.windowServer || !WindowEngine::allWindowIDs(p_).contains(number)) return std::nullopt;
    if (elsewhere) *elsewhere = true;
    return saved_->window;
}

void ScreenModes::startMove(const AXWindow &window, const QRectF &frame, std::function<void()> after) {
    const std::shared_ptr<Move> previous = move_;
    auto move = std::make_shared<Move>();
    move_ = move;
    const auto alive = alive_;
    auto run = [this, alive, move, window, frame, after = std::move(after)]() mutable {
        if (*alive) runMove(move, window, frame, std::move(after));
    };
    if (!previous || previous->done) {
        run();
        return;
    }
    // A cancelled move still writes its target until it notices: start after it.
    previous->token.cancel();
    previous->then.push_back(std::move(run));
}

QCoro::Task<> ScreenModes::runMove(std::shared_ptr<Move> move, AXWindow window, QRectF frame,
                                   std::function<void()> after) {
    const auto alive = alive_;
    QPointer<WindowEngine> engine = engine_;
    if (engine && !move->token.isCancelled()) co_await engine->setFrame(window, frame, move->token);
    move->done = true;
    const bool superseded = move->token.isCancelled();
    for (auto &next : std::exchange(move->then, {}))
        next();
    if (*alive && !superseded && after) after();
}

void ScreenModes::turnOff() {
    const Saved saved = *saved_;
    const std::optional<AXWindow> window = savedWindow();
    ++instance_;
    setSaved(std::nullopt);
    removeBackdrop();
    if (!window) {
        releaseTiler();
        return;
    }
    restoring_ = saved;
    const quint64 instance = instance_;
    // The tiler takes the window back only once it stands where it was.
    startMove(*window, saved.frame, [this, instance] {
        if (instance_ != instance) return;
        restoring_.reset();
        releaseTiler();
    });
}

void ScreenModes::showBackdrop(const AXWindow &window) {
    if (!backdrop_) return;
    backdrop_->setFrame(backdropFrame_);
    backdrop_->orderBelow(window.windowID);
}

void ScreenModes::turnOn(bool clean) {
    const std::optional<AXWindow> window = engine_->focusedWindow();
    const QList<Display> displays = WindowEngine::displays(p_);
    if (!window || displays.isEmpty()) {
        if (p_.feedback) p_.feedback->beep();
        return;
    }
    // Still on its way back from the last mode: home is where it is going.
    const QRectF home = restoring_ && restoring_->id == window->id() ? restoring_->frame : window->frame;
    const Display target = displays[displayHoldingMost(displays, home)];
    restoring_.reset();
    ++instance_;
    setSaved(Saved{window->id(), home, *window});
    setClean(clean);
    if (tiler_) tiler_->setHeld(true);
    if (clean && window->windowID != 0 && p_.panels && p_.displays) {
        // The screen that holds the centre of the target display's area.
        const QPointF centre = target.visible.center();
        for (const Screen &screen : p_.displays->screens()) {
            if (!screen.frame.contains(centre)) continue;
            backdrop_ =
                p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = false, .activates = false});
            backdropFrame_ = screen.frame;
            backdrop_->setContent(backdropView, {});
            showBackdrop(*window);
            break;
        }
    }
    startMove(*window, target.visible, {});
}

void ScreenModes::windowsChanged() {
    if (!saved_ || !engine_) return;
    bool elsewhere = false;
    const std::optional<AXWindow> window = savedWindow(&elsewhere);
    if (window) {
        // The backdrop covers every desktop's screen: it waits while its window is away.
        if (backdrop_ && elsewhere && backdrop_->isShown()) backdrop_->orderOut();
        if (backdrop_ && !elsewhere && !backdrop_->isShown()) showBackdrop(*window);
        return;
    }
    // A mode outliving its window would hold the tiler and, for clean space,
    // cover the screen until the next toggle.
    ++instance_;
    setSaved(std::nullopt);
    removeBackdrop();
    releaseTiler();
}

void ScreenModes::end() {
    if (!saved_ || !engine_) return;
    if (move_) move_->token.cancel();
    if (const auto window = savedWindow()) engine_->setFrameNow(*window, saved_->frame);
    ++instance_;
    removeBackdrop();
    setSaved(std::nullopt);
}

} // namespace tw
