#include "overlays/MouseFocus.h"

namespace tw {

namespace {
const QString followsMouseKey = QStringLiteral("focusFollowsMouse");
const QString mouseFollowsKey = QStringLiteral("mouseFollowsFocus");
} // namespace

MouseFocus::MouseFocus(const Platform &platform, QObject *parent) : QObject(parent), p_(platform) {
    if (!p_.settings) return;
    followsMouse_ = p_.settings->boolValue(followsMouseKey).value_or(false);
    mouseFollows_ = p_.settings->boolValue(mouseFollowsKey).value_or(false);
}

MouseFocus::~MouseFocus() { pending_.cancel(); }

void MouseFocus::setFollowsMouse(bool on) {
    const bool changed = followsMouse_ != on;
    followsMouse_ = on;
    if (changed) emit followsMouseChanged();
    if (p_.settings) p_.settings->set(followsMouseKey, on);
    start();
}

void MouseFocus::setMouseFollows(bool on) {
    const bool changed = mouseFollows_ != on;
    mouseFollows_ = on;
    if (changed) emit mouseFollowsChanged();
    if (p_.settings) p_.settings->set(mouseFollowsKey, on);
}

void MouseFocus::setEngine(WindowEngine *engine) {
    engine_ = engine;
    follower_.follow(engine, *p_.clock, this, [this] { followFocus(); });
}

void MouseFocus::start() {
    if (followsMouse_)
        monitor_.install(p_.input, this, forwardToOwner(this, &MouseFocus::pointerMoved));
    else
        monitor_.remove(); // a raise already waiting still runs
}

void MouseFocus::pointerMoved() {
    pending_.cancel();
    pending_ = p_.clock->after(rest, forwardToOwner(this, &MouseFocus::followPointer));
}

void MouseFocus::followPointer() {
    if (!p_.input || p_.input->pressedButtons() != 0) return; // a click or drag is under way
    if (!engine_ || !p_.displays || p_.displays->screens().isEmpty()) return;
    const std::optional<WindowNumber> number = windowUnderPoint(p_, p_.input->pointerLocation());
    if (!number) return;
    std::optional<AXWindow> window;
    for (const AXWindow &w : engine_->windows())
        if (w.windowID == *number) {
            window = w;
            break;
        }
    if (!window) return;
    const std::optional<AXWindow> focused = engine_->focusedWindow();
    if (focused && focused->id() == window->id()) return;
    engine_->raise(window->pid, window->element);
}

void MouseFocus::followFocus() {
    // Called as the engine's listing changes: it is fresh, so it is not asked for again.
    const std::optional<AXWindow> focused = engine_ ? engine_->knownFocusedWindow() : std::nullopt;
    if (mouseFollows_ && focused && lastFocused_ != focused->id() && p_.displays && !p_.displays->screens().isEmpty() &&
        p_.input) {
        lastFocused_ = focused->id();
        const QRectF &f = focused->frame;
        const QPointF pointer = p_.input->pointerLocation();
        const bool inside =
            pointer.x() >= f.left() && pointer.x() < f.right() && pointer.y() >= f.top() && pointer.y() < f.bottom();
        if (!inside) p_.input->warpPointer(f.center());
        return;
    }
    lastFocused_ = focused ? std::optional<QString>(focused->id()) : std::nullopt;
}

} // namespace tw
