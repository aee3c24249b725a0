#include "StripTiler.h"

namespace tw {

std::optional<StripTiler::Context> StripTiler::context() {
    if (!isOn_ || suspended_) return std::nullopt;
    const QList<Display> displays = WindowEngine::displays(p_);
    std::optional<AXWindow> focused;
    if (engine_) {
        focused = engine_->knownFocusedWindow();
        if (!focused) focused = engine_->focusedWindow();
    }
    std::optional<std::pair<QString, int>> found;
    const Display *chosen = nullptr;
    if (focused) {
        found = locate(focused->id());
        if (found)
            for (const Display &d : displays)
                if (d.uuid == found->first) {
                    chosen = &d;
                    break;
                }
    }
    if (!chosen) {
        if (displays.isEmpty()) return std::nullopt;
        chosen = &displays.first();
        found.reset();
    }
    if (p_.clock->monotonicNow() >= ownFocusUntil_ && focused && found) {
        const auto it = strips_.find(chosen->uuid);
        if (it != strips_.end()) it->focus = found->second;
        focusedID_ = focused->id();
    }
    return Context{chosen->uuid, *chosen};
}

bool StripTiler::columnAction(const std::function<bool(Strip &, int)> &change) {
    const auto ctx = context();
    if (!ctx) return false;
    const auto it = strips_.find(ctx->key);
    if (it == strips_.end()) return false;
    const int f = it->focus;
    if (f < 0 || f >= it->columns.size()) return false;
    Strip changed = *it;
    if (!change(changed, f)) {
        if (p_.feedback) p_.feedback->beep();
        return false;
    }
    strips_.insert(ctx->key, changed);
    settle(ctx->key, ctx->display, true);
    emit stripsChanged();
    return true;
}

void StripTiler::focusBy(int delta) {
    const auto ctx = context();
    if (!ctx) return;
    const auto it = strips_.find(ctx->key);
    if (it == strips_.end() || it->columns.isEmpty()) return;
    it->focus = std::clamp(it->focus + delta, 0, int(it->columns.size()) - 1);
    const QString top = it->columns[it->focus].windows.value(0);
    settle(ctx->key, ctx->display, true);
    raiseFocused(top);
    ownFocusUntil_ = p_.clock->monotonicNow() + quietAfterRaise;
}

void StripTiler::focusLast(bool first) {
    const auto ctx = context();
    if (!ctx) return;
    const auto it = strips_.constFind(ctx->key);
    if (it == strips_.cend() || it->columns.isEmpty()) return;
    focusBy(first ? -it->focus : int(it->columns.size()) - 1 - it->focus);
}

void StripTiler::cycleWidth() {
    columnAction([this](Strip &s, int f) {
        s.columns[f].automatic = false;
        s.columns[f].width = nextPreset(presets_, s.columns[f].width);
        return true;
    });
}

void StripTiler::resizeColumn(int direction) {
    columnAction([this, direction](Strip &s, int f) {
        s.columns[f].automatic = false;
        s.columns[f].width = stepPreset(direction, presets_, s.columns[f].width);
        return true;
    });
}

void StripTiler::toggleFull() {
    columnAction([](Strip &s, int f) {
        StripColumn &c = s.columns[f];
        const QString top = c.windows.value(0);
        c.automatic = false;
        const auto kept = s.unfull.constFind(top);
        if (kept != s.unfull.constEnd()) {
            const double back = *kept;
            s.unfull.remove(top);
            if (c.width >= 1) {
                c.width = back;
                return true;
            }
        }
        s.unfull.insert(top, c.width);
        c.width = 1;
        return true;
    });
}

void StripTiler::centreColumn() {
    const auto ctx = context();
    if (!ctx) return;
    const auto it = strips_.find(ctx->key);
    if (it == strips_.end()) return;
    const QRectF area = strip::area(ctx->display);
    const QList<double> widths = stripColumnWidths(it->columns, gap, area);
    it->target = (it->focus >= 0 && it->focus < widths.size())
                     ? stripScrollTarget(widths, it->focus, area.width(), it->target, StripCentre::always)
                     : 0;
    apply(ctx->key, ctx->display, true);
}

void StripTiler::toggleStack() {
    columnAction([](Strip &s, int f) {
        StripColumn &c = s.columns[f];
        if (c.windows.size() == 1) {
            if (f == 0) return false;
            s.columns[f - 1].windows << c.windows.first();
            s.columns.removeAt(f);
            s.focus = f - 1;
            return true;
        }
        StripColumn alone;
        alone.windows = {c.windows.takeLast()};
        alone.width = c.width;
        alone.automatic = false;
        s.columns.insert(f + 1, alone);
        s.focus = f + 1;
        return true;
    });
}

void StripTiler::stackIntoRight(int direction) {
    columnAction([direction](Strip &s, int f) {
        const auto merged = mergeColumn(s.columns, f, direction);
        if (!merged) return false;
        s.columns = merged->columns;
        s.focus = merged->index;
        return true;
    });
}

void StripTiler::popOut(int direction) {
    columnAction([this, direction](Strip &s, int f) {
        try {
            const PoppedColumns popped = popOutWindow(s.columns, f, focusedRow(s), direction);
            s.columns = popped.columns;
            s.focus = popped.focus;
            return true;
        } catch (const StripRefused &) {
            return false;
        }
    });
}

void StripTiler::moveInStack(int direction) {
    columnAction([this, direction](Strip &s, int f) {
        StripColumn &c = s.columns[f];
        const int r = focusedRow(s);
        const int to = r + direction;
        if (r < 0 || r >= c.windows.size() || to < 0 || to >= c.windows.size()) return false;
        c.windows.swapItemsAt(r, to);
        if (c.heights && r < c.heights->size() && to < c.heights->size()) c.heights->swapItemsAt(r, to);
        return true;
    });
}

void StripTiler::resizeInStack(int step) {
    columnAction([this, step](Strip &s, int f) {
        const auto resized = resizeRow(s.columns[f], focusedRow(s), step);
        if (!resized) return false;
        s.columns[f] = *resized;
        return true;
    });
}

void StripTiler::moveColumn(int direction) {
    columnAction([direction](Strip &s, int f) {
        const int g = f + direction;
        if (g < 0 || g >= s.columns.size()) return false;
        s.columns.swapItemsAt(f, g);
        s.focus = g;
        return true;
    });
}

int StripTiler::focusedRow(const Strip &strip) {
    if (!engine_) return 0;
    auto focused = engine_->knownFocusedWindow();
    if (!focused) focused = engine_->focusedWindow();
    if (!focused) return 0;
    const QString key = strip.tabs.value(focused->id(), focused->id());
    if (strip.focus < 0 || strip.focus >= strip.columns.size()) return 0;
    return std::max(0, int(strip.columns[strip.focus].windows.indexOf(key)));
}

} // namespace tw
