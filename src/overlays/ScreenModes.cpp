#include "overlays/ScreenModes.h"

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

void ScreenModes::turnOff() {
    const Saved saved = *saved_;
    setSaved(std::nullopt);
    removeBackdrop();
    const std::optional<AXWindow> window = engine_->window(saved.id);
    if (!window) {
        releaseTiler();
        return;
    }
    restore(*window, saved.frame);
}

QCoro::Task<> ScreenModes::restore(AXWindow window, QRectF frame) {
    const auto alive = alive_;
    QPointer<WindowEngine> engine = engine_;
    if (engine) co_await engine->setFrame(window, frame);
    // The tiler takes the window back only once it stands where it was.
    if (*alive) releaseTiler();
}

QCoro::Task<> ScreenModes::enlarge(AXWindow window, QRectF frame) {
    QPointer<WindowEngine> engine = engine_;
    if (engine) co_await engine->setFrame(window, frame);
}

void ScreenModes::turnOn(bool clean) {
    const std::optional<AXWindow> window = engine_->focusedWindow();
    const QList<Display> displays = WindowEngine::displays(p_);
    if (!window || displays.isEmpty()) {
        if (p_.feedback) p_.feedback->beep();
        return;
    }
    const Display target = displays[displayHoldingMost(displays, window->frame)];
    setSaved(Saved{window->id(), window->frame});
    setClean(clean);
    if (tiler_) tiler_->setHeld(true);
    if (clean && window->windowID != 0 && p_.panels && p_.displays) {
        // The screen that holds the centre of the target display's area.
        const QPointF centre = target.visible.center();
        for (const Screen &screen : p_.displays->screens()) {
            if (!screen.frame.contains(centre)) continue;
            backdrop_ =
                p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = false, .activates = false});
            backdrop_->setFrame(screen.frame);
            backdrop_->setContent(backdropView, {});
            backdrop_->orderBelow(window->windowID);
            break;
        }
    }
    enlarge(*window, target.visible);
}

void ScreenModes::windowsChanged() {
    // A mode outliving its window would hold the tiler and, for clean space,
    // cover the screen until the next toggle.
    if (!saved_ || !engine_ || engine_->window(saved_->id)) return;
    setSaved(std::nullopt);
    removeBackdrop();
    releaseTiler();
}

void ScreenModes::end() {
    if (!saved_ || !engine_) return;
    if (const auto window = engine_->window(saved_->id)) engine_->setFrameNow(*window, saved_->frame);
    removeBackdrop();
    setSaved(std::nullopt);
}

} // namespace tw
