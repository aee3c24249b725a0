#include "overlays/Stash.h"

namespace tw {

Stash::Stash(const Platform &platform, QObject *parent) : QObject(parent), p_(platform) {}

AXWindow Stash::live(const QString &key, const AXWindow &fallback) const {
    if (!engine_) return fallback;
    return engine_->window(key).value_or(fallback);
}

void Stash::toggle() {
    const std::optional<AXWindow> focused = engine_ ? engine_->focusedWindow() : std::nullopt;
    if (!focused) {
        if (p_.feedback) p_.feedback->beep();
        return;
    }
    const QString key = focused->id();
    if (auto it = items_.find(key); it != items_.end()) {
        const Item item = it->second;
        items_.erase(it);
        engine_->setFrameNow(live(key, *focused), item.home);
        updateMonitor();
        return;
    }
    std::optional<QRectF> area;
    for (const Display &display : WindowEngine::displays(p_))
        if (display.visible.intersects(focused->frame)) {
            area = display.visible;
            break;
        }
    if (!area) {
        if (p_.feedback) p_.feedback->beep();
        return;
    }
    const QRectF &f = focused->frame;
    const QRectF hidden(area->right() - sliver, f.y(), f.width(), f.height());
    items_[key] = Item{*focused, f, hidden, false};
    engine_->setFrameNow(*focused, hidden);
    updateMonitor();
}

void Stash::updateMonitor() {
    if (items_.empty())
        monitor_.remove();
    else
        monitor_.install(p_.input, this, forwardToOwner(this, &Stash::peek));
}

void Stash::peek() {
    if (!engine_ || !p_.displays || p_.displays->screens().isEmpty() || !p_.input) return;
    const QPointF pointer = p_.input->pointerLocation();
    auto contains = [](const QRectF &r, const QPointF &p) {
        return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
    };
    for (auto &[key, item] : items_) {
        if (const auto w = engine_->window(key)) item.window = *w;
        const QPointF peekAt(item.hidden.x() + sliver - item.home.width(), item.hidden.y());
        if (item.peeking) {
            const QRectF out =
                QRectF(peekAt, item.home.size()).adjusted(-peekMargin, -peekMargin, peekMargin, peekMargin);
            if (!contains(out, pointer)) {
                item.peeking = false;
                engine_->move(item.window, item.hidden.topLeft());
            }
        } else if (contains(item.hidden, pointer)) {
            item.peeking = true;
            engine_->move(item.window, peekAt);
        }
    }
}

void Stash::releaseAll() {
    if (!engine_) return;
    for (const auto &[key, item] : items_)
        engine_->setFrameNow(live(key, item.window), item.home);
    items_.clear();
    monitor_.remove();
}

} // namespace tw
