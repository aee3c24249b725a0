#include "StripTiler.h"

#include <cmath>

namespace tw {

namespace {
constexpr double moveThreshold = 0.0005;
constexpr double scrollFactor = 0.35;
constexpr double shortestStep = 1.0 / 240;
constexpr double momentumWindow = 0.05;
constexpr double glideEnd = 5;
} // namespace

SwipeTracker::Movement SwipeTracker::update(const QList<Finger> &fingers) {
    Movement out;
    if (!anchors.isEmpty() && anchors.size() == fingers.size()) {
        double sx = 0, sy = 0;
        bool movedX = false, movedY = false, matched = true;
        for (const Finger &f : fingers) {
            const auto a =
                std::find_if(anchors.cbegin(), anchors.cend(), [&](const Finger &a) { return a.id == f.id; });
            if (a == anchors.cend()) {
                matched = false;
                break;
            }
            const double dx = a->x - f.x, dy = a->y - f.y;
            sx += dx;
            sy += dy;
            movedX = movedX || std::abs(dx) > moveThreshold;
            movedY = movedY || std::abs(dy) > moveThreshold;
        }
        if (matched) {
            if (std::abs(sx) >= std::abs(sy)) {
                if (movedX) out = Movement{Movement::Kind::horizontal, sx / double(fingers.size())};
            } else if (movedY) {
                out = Movement{Movement::Kind::vertical, 0};
            }
        }
    }
    anchors = fingers;
    return out;
}

bool StripTiler::handleGesture(const GestureEvent &event) {
    if (event.kind != GestureEvent::Kind::gesture) {
        if (swipeTap_ && p_.input) p_.input->enableGestureTap();
        return false;
    }
    if (!isOn_ || suspended_ || missionControl_ || swipeFingers_ < 3) return false;
    if (event.ended) {
        tracker_.anchors.clear();
        fingersDown_ = false;
        swipeTaken_ = false;
        if (mediaNow() - lastSwipe_ > momentumWindow)
            for (double &v : swipes_)
                v = 0;
        return false;
    }
    if (event.touches.size() != swipeFingers_) {
        if (!event.touches.isEmpty()) tracker_.anchors.clear();
        return false;
    }
    const bool landed =
        std::any_of(event.touches.cbegin(), event.touches.cend(), [](const GestureTouch &t) { return t.began; });
    if (landed) {
        tracker_.anchors.clear();
        fingersDown_ = true;
        lastSwipe_ = mediaNow();
        for (double &v : swipes_)
            v = 0;
    }
    QList<SwipeTracker::Finger> fingers;
    for (const GestureTouch &t : event.touches)
        fingers << SwipeTracker::Finger{t.identity, t.position.x(), t.position.y()};
    const SwipeTracker::Movement movement = tracker_.update(fingers);
    switch (movement.kind) {
    case SwipeTracker::Movement::Kind::none:
        return swipeTaken_;
    case SwipeTracker::Movement::Kind::vertical:
        return false;
    case SwipeTracker::Movement::Kind::horizontal:
        scrollBySwipe(movement.dx);
        return true;
    }
    return false;
}

void StripTiler::scrollBySwipe(double dx) {
    swipeTaken_ = true;
    const auto display = displayUnderPointer(p_);
    if (!display) return;
    const auto it = strips_.find(display->uuid);
    if (it == strips_.end() || it->columns.isEmpty()) return;
    const double now = mediaNow();
    const double since = now - lastSwipe_;
    lastSwipe_ = now;
    fingersDown_ = true;
    const double previous = swipes_.value(display->uuid, 0);
    const double s = scrollFactor * dx;
    const double v = s / std::max(shortestStep, since) * 0.3 + 0.7 * previous;
    const QRectF area = strip::area(*display);
    const double most = std::max(0.0, stripTotalWidth(stripColumnWidths(it->columns, gap, area), gap) - area.width());
    const double offset = std::min(most, std::max(0.0, it->offset + area.width() * s));
    it->offset = offset;
    it->target = offset;
    it->velocity = 0;
    swipes_.insert(display->uuid, v);
    place(display->uuid, *display);
    startTicker();
}

std::optional<QString> StripTiler::glideStep(const QString &key, const Display &display, double dt) {
    const auto it = strips_.find(key);
    if (it == strips_.end()) return std::nullopt;
    const QRectF area = strip::area(display);
    const double width = area.width();
    const QList<double> widths = stripColumnWidths(it->columns, gap, area);
    const QList<double> starts = stripColumnStarts(widths, gap);
    const double most = std::max(0.0, stripTotalWidth(widths, gap) - width);
    const double v = swipes_.value(key);
    const double s = width * v * dt;
    const double o = it->offset;
    std::optional<QString> raise;
    if (std::abs(s) < glideEnd) {
        swipes_.remove(key);
        int nearest = 0;
        double best = 0;
        for (int i = 0; i < widths.size(); ++i) {
            const double d = std::abs(starts[i] + widths[i] / 2 - (o + width / 2));
            if (i == 0 || d < best) {
                nearest = i;
                best = d;
            }
        }
        it->focus = nearest;
        it->target = nearest < widths.size() ? stripScrollTarget(widths, nearest, width, o, centre_) : o;
        if (nearest < it->columns.size()) raise = it->columns[nearest].windows.value(0);
    } else {
        const double next = std::min(most, std::max(0.0, o + s));
        swipes_.insert(key, next == o ? 0 : v * std::exp(-4 * dt));
        it->offset = next;
        it->target = next;
    }
    place(key, display);
    return raise;
}

} // namespace tw
