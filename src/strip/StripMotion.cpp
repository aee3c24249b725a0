#include "StripTiler.h"

#include "engine/DiagnosticsLog.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr double sliver = 8;
constexpr double longestStep = 1.0 / 30;
constexpr Millis landingDelays[] = {Millis(200), Millis(400), Millis(800)};

// Whole pixels. Across, x and the width are each rounded, so a fractional
// offset never widens a frame and a glide only moves windows; down, the
// rectangle grows to whole edges, so the rows of a stack still meet.
QRectF wholePixels(const QRectF &r) {
    const double top = std::floor(r.top());
    return QRectF(strip::rounded(r.left()), top, strip::rounded(r.width()), std::ceil(r.bottom()) - top);
}

bool sameSize(const QRectF &a, const QRectF &b) { return a.width() == b.width() && a.height() == b.height(); }
bool samePosition(const QRectF &a, const QRectF &b) { return a.x() == b.x() && a.y() == b.y(); }

// Whether the window manager kept more than the sliver of a frame parked at
// an edge of the area in view: it then covers a column that shows.
bool pulledIntoView(const QRectF &parked, const QRectF &got, const QRectF &area) {
    constexpr double tolerance = 2;
    if (parked.left() >= area.right() - sliver - 1) return got.left() < parked.left() - tolerance;
    if (parked.right() <= area.left() + sliver + 1) return got.right() > parked.right() + tolerance;
    return false;
}

} // namespace

double StripTiler::mediaNow() const {
    if (p_.frameTicker) return p_.frameTicker->mediaTime();
    return double(p_.clock->monotonicNow().count()) / 1000.0;
}

void StripTiler::settle(const QString &key, const Display &display, bool animated) {
    const auto it = strips_.find(key);
    if (it == strips_.end()) return;
    const QRectF area = strip::area(display);
    const QList<double> widths = stripColumnWidths(it->columns, gap, area);
    if (it->focus >= 0 && it->focus < widths.size())
        it->target = stripScrollTarget(widths, it->focus, area.width(), it->target, centre_);
    apply(key, display, animated);
    save();
}

void StripTiler::apply(const QString &key, const Display &display, bool animated) {
    if (missionControl_) return;
    auto it = strips_.find(key);
    if (it == strips_.end()) return;
    if (!animated || speed_ == StripSpeed::instant || (p_.feedback && p_.feedback->reduceMotion())) {
        it->offset = it->target;
        it->velocity = 0;
    }
    place(key, display);
    it = strips_.find(key);
    if (it == strips_.end()) return;
    if (it->offset != it->target) {
        startTicker();
    } else if (!ticking_) {
        endMotion();
    }
}

void StripTiler::endMotion() {
    releaseHolds();
    if (movedAfresh_) {
        movedAfresh_ = false;
        checkLanding(0);
    }
}

void StripTiler::place(const QString &key, const Display &display) {
    const auto it = strips_.find(key);
    if (it == strips_.end() || !engine_) return;
    Strip &s = *it;
    const QRectF area = strip::area(display);
    const QList<double> widths = stripColumnWidths(s.columns, gap, area);
    QList<QRectF> rects;
    QList<bool> parked;
    // Parked where the scroll ends too: a column only passing out of view on
    // its way in is not minimised (the manager would hand its focus away).
    QList<bool> staysParked;
    double x = area.left() + gap - s.offset;
    double atTarget = area.left() + gap - s.target;
    for (double w : widths) {
        double left = x;
        if (area.left() + sliver > x + w)
            left = area.left() + sliver - w;
        else if (x > area.right() - sliver)
            left = area.right() - sliver;
        rects << QRectF(left, area.top(), w, area.height());
        parked << (left != x);
        staysParked << (area.left() + sliver > atTarget + w || atTarget > area.right() - sliver);
        x += w + gap;
        atTarget += w + gap;
    }
    // A column parked where another monitor shows it would be drawn there: it is minimised.
    const QList<Display> displays = WindowEngine::displays(p_);
    const auto overNeighbour = [&](const QRectF &rect) {
        return std::any_of(displays.begin(), displays.end(), [&](const Display &d) {
            return d.uuid != display.uuid && d.visible.intersected(rect).width() > 0 &&
                   d.visible.intersected(rect).height() > 0;
        });
    };

    QHash<QString, const AXWindow *> listed;
    const QList<AXWindow> &windows = engine_->windows();
    listed.reserve(windows.size());
    for (const AXWindow &w : windows)
        listed.insert(w.id(), &w); // a later window with the same key counts

    for (qsizetype i = 0; i < s.columns.size() && i < rects.size(); ++i) {
        const StripColumn &column = s.columns[i];
        const QList<QRectF> frames = stackFrames(column.windows, column.heights, rects[i]);
        for (qsizetype k = 0; k < column.windows.size(); ++k) {
            const QString &windowKey = column.windows[k];
            const AXWindow *w = listed.value(windowKey);
            if (!w) continue;
            const QRectF frame = wholePixels(frames[k]);
            const bool minimising = parksByMinimising_ && (staysParked[i] || tucked_.contains(windowKey));
            if (parked[i] && (minimising || overNeighbour(frame))) {
                returning_.remove(windowKey);
                if (!tucked_.contains(windowKey)) {
                    mark(*w);
                    engine_->setMinimized(*w, true);
                    tucked_.insert(windowKey);
                    untucking_.remove(windowKey);
                }
                s.placed.insert(windowKey, frame);
                continue;
            }
            const bool back = tucked_.remove(windowKey);
            const auto placed = s.placed.constFind(windowKey);
            if (!back && placed != s.placed.constEnd() && sameSize(*placed, frame)) {
                if (!samePosition(*placed, frame)) {
                    takeHold(w->pid);
                    engine_->move(*w, frame.topLeft());
                    moved_.insert(windowKey);
                    movedAfresh_ = true;
                }
            } else {
                takeHold(w->pid);
                // In one request, so the manager never pulls a parked window on screen between two.
                engine_->setFrameAtOnce(*w, frame);
                // Shown again only once it stands in its column.
                if (back) untuck(*w);
                moved_.insert(windowKey);
                sized_.insert(windowKey);
                movedAfresh_ = true;
            }
            // Unmarked once the desk shows it in view (sync looks).
            if (parked[i]) {
                mark(*w);
                returning_.remove(windowKey);
            }
            s.placed.insert(windowKey, frame);
        }
    }
}

void StripTiler::takeHold(Pid pid) {
    if (holds_.contains(pid)) return;
    holds_.insert(pid);
    if (engine_) engine_->holdEnhancedUI(pid);
}

void StripTiler::startTicker() {
    if (ticking_ || !p_.frameTicker) return;
    lastTick_ = p_.frameTicker->mediaTime();
    QPointer<StripTiler> self(this);
    ticking_ = p_.frameTicker->start([self] {
        if (self) self->tick();
    });
}

void StripTiler::stopTicker() {
    if (!ticking_) return;
    ticking_ = false;
    if (p_.frameTicker) p_.frameTicker->stop();
}

void StripTiler::tick() {
    const double now = mediaNow();
    const double dt0 = now - lastTick_;
    lastTick_ = now;
    const QList<Display> displays = WindowEngine::displays(p_);
    bool busy = false;
    std::optional<QString> toRaise;
    const double dt = std::min(longestStep, dt0);
    for (const Display &display : displays) {
        const QString &key = display.uuid;
        auto it = strips_.find(key);
        if (it == strips_.end()) continue;
        if (swipes_.contains(key)) {
            busy = true;
            if (fingersDown_ && now - lastSwipe_ < 0.3) continue;
            if (const auto raise = glideStep(key, display, dt)) toRaise = raise;
            continue;
        }
        if (it->offset == it->target) continue;
        const SpringStep step = stripSpringStep(it->offset, it->velocity, it->target, speed_, dt);
        it->offset = step.offset;
        it->velocity = step.velocity;
        if (step.offset != it->target || step.velocity != 0) busy = true;
        place(key, display);
    }
    if (toRaise) {
        raiseFocused(toRaise);
        ownFocusUntil_ = p_.clock->monotonicNow() + quietAfterRaise;
    }
    // A display that went takes its glide with it.
    for (auto it = swipes_.begin(); it != swipes_.end();)
        it = std::any_of(displays.begin(), displays.end(), [&](const Display &d) { return d.uuid == it.key(); })
                 ? std::next(it)
                 : swipes_.erase(it);
    if (!busy) {
        stopTicker();
        endMotion();
    }
}

void StripTiler::checkLanding(int pass) {
    landingCheck_.cancel();
    landingCheck_ = p_.clock->after(landingDelays[std::clamp(pass, 0, 2)], [this, alive = alive_, pass] {
        if (*alive) landingPass(pass);
    });
}

void StripTiler::landingPass(int pass) {
    if (!isOn_ || suspended_ || missionControl_ || ticking_ || !engine_) return;
    if (p_.input && p_.input->pressedButtons() != 0) return;
    bool off = false;
    bool pulled = false;
    const QList<Display> displays = WindowEngine::displays(p_);
    for (const Display &display : displays) {
        const auto it = strips_.find(display.uuid);
        if (it == strips_.end()) continue;
        const QRectF area = strip::area(display);
        const double areaWidth = area.width();
        bool recorded = false;
        for (StripColumn &column : it->columns) {
            bool firstSized = true;
            double gotMax = 0, asked = 0;
            for (const QString &key : std::as_const(column.windows)) {
                if (!moved_.contains(key) || tucked_.contains(key)) continue;
                const auto placed = it->placed.constFind(key);
                if (placed == it->placed.constEnd()) continue;
                const auto w = engine_->window(key);
                if (!w) continue;
                const auto got = engine_->frame(*w);
                if (!got) continue;
                const QRectF &want = *placed;
                if (pulledIntoView(want, *got, area)) {
                    // Once more, in case the manager was only slow; seen again,
                    // writing it again would end the same way.
                    if (pass == 0) {
                        engine_->setFrameAtOnce(*w, want);
                        off = true;
                    } else {
                        pulled = true;
                    }
                    continue;
                }
                if (sized_.contains(key)) {
                    const bool ok = WindowEngine::framesMatch(*got, want);
                    if (pass == 2 || ok) {
                        if (!ok) off = true;
                    } else {
                        engine_->setFrameAtOnce(*w, want);
                        off = true;
                    }
                    gotMax = firstSized ? got->width() : std::max(gotMax, got->width());
                    asked = want.width();
                    firstSized = false;
                } else if (std::abs(got->x() - want.x()) > 2 || std::abs(got->y() - want.y()) > 2) {
                    off = true;
                    if (pass != 2) engine_->move(*w, want.topLeft());
                }
            }
            if (pass != 2 || firstSized || column.refused) continue;
            const double diff = gotMax - asked;
            if (diff >= -16 && diff <= 2) continue;
            column.refused = StripColumn::Refused{strip::rounded((areaWidth - gap) * column.width - gap), gotMax};
            log(QStringLiteral("A strip window kept width %1 instead of %2").arg(qint64(gotMax)).arg(qint64(asked)));
            recorded = true;
        }
        if (pass == 2 && recorded) {
            moved_.clear();
            sized_.clear();
            settle(display.uuid, display, true);
            return;
        }
    }
    if (pulled && !parksByMinimising_) {
        parksByMinimising_ = true;
        log(QStringLiteral("The window manager keeps strip windows on screen; parked columns are minimised"));
        for (const Display &display : displays)
            place(display.uuid, display);
    }
    if (!off || pass == 2) {
        moved_.clear();
        sized_.clear();
    } else {
        checkLanding(pass + 1);
    }
}

} // namespace tw
