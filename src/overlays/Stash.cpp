#include "overlays/Stash.h"

namespace tw {

Stash::Stash(const Platform &platform, QObject *parent) : QObject(parent), p_(platform) {}

void Stash::setEngine(WindowEngine *engine) {
    engine_ = engine;
    if (engine && p_.clock) follower_.follow(engine, *p_.clock, this, [this] { dropClosed(); });
}

void Stash::dropClosed() {
    if (!engine_ || items_.empty()) return;
    QSet<WindowNumber> known;
    bool listedAll = false;
    for (auto it = items_.begin(); it != items_.end();) {
        if (engine_->window(it->first)) {
            ++it;
            continue;
        }
        // Unlisted: on another desktop while the window server still knows it.
        if (!listedAll && p_.windowServer) {
            known = WindowEngine::allWindowIDs(p_);
            listedAll = true;
        }
        const WindowNumber number = it->second.window.windowID;
        if (number != 0 && known.contains(number))
            ++it;
        else
            it = items_.erase(it);
    }
    updateMonitor();
}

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
    items_[key] = Item{*focused, f, hidden, hidden, false, std::nullopt};
    engine_->setFrameNow(*focused, hidden);
    measureSoon(key);
    updateMonitor();
}

void Stash::measureSoon(const QString &key) {
    if (!p_.clock) return;
    p_.clock->after(Millis(250), [self = QPointer<Stash>(this), key] {
        if (!self || !self->engine_) return;
        const auto it = self->items_.find(key);
        if (it == self->items_.end() || it->second.peeking) return;
        Item &item = it->second;
        const double edge = item.hidden.x() + sliver;
        const std::optional<QRectF> seen = self->engine_->frame(item.window);
        // Still across the edge, further in than asked: all of what shows is the sliver.
        if (seen && seen->right() > edge && seen->left() < item.hidden.left() &&
            seen->left() > edge - item.home.width())
            item.zone = QRectF(seen->left(), seen->top(), edge - seen->left(), seen->height());
        else
            item.zone = item.hidden;
    });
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
        const double edge = item.hidden.x() + sliver;
        const QPointF peekAt(edge - item.home.width(), item.hidden.y());
        // The sliver as it shows: a window still across the edge may stand
        // further in than asked.
        const auto across = [&](const QRectF &seen) {
            return seen.right() > edge && seen.left() < item.hidden.left() && seen.left() > edge - item.home.width();
        };
        if (across(item.window.frame))
            item.zone = QRectF(item.window.frame.left(), item.window.frame.top(), edge - item.window.frame.left(),
                               item.window.frame.height());
        QRectF zone = item.zone.united(item.hidden);
        // Pointing just left of the sliver known: the window manager may have
        // placed the window since; where it stands now decides.
        const QRectF band(edge - item.home.width(), item.hidden.top(), item.home.width(), item.hidden.height());
        const Millis now = p_.clock ? p_.clock->monotonicNow() : Millis(0);
        const bool lookAgain = !item.looked || now - *item.looked >= Millis(500);
        if (!item.peeking && lookAgain && !contains(zone, pointer) && contains(band, pointer)) {
            item.looked = now;
            const std::optional<QRectF> seen = engine_->frame(item.window);
            if (seen && across(*seen)) {
                item.zone = QRectF(seen->left(), seen->top(), edge - seen->left(), seen->height());
                zone = item.zone.united(item.hidden);
            }
        }
        if (item.peeking) {
            const QRectF out =
                QRectF(peekAt, item.home.size()).adjusted(-peekMargin, -peekMargin, peekMargin, peekMargin);
            if (!contains(out, pointer)) {
                item.peeking = false;
                engine_->move(item.window, item.hidden.topLeft());
                measureSoon(key);
            }
        } else if (contains(zone, pointer)) {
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
