#include "StripMembership.h"
#include "StripTiler.h"

#include "engine/WindowEngine.h"
#include "platform/Platform.h"

namespace tw {

namespace {

const AXWindow *findListed(const QString &key, const QList<AXWindow> &windows) {
    for (const AXWindow &w : windows)
        if (w.id() == key) return &w;
    return nullptr;
}

// Known, with a window number, not minimised, its application not hidden.
const AXWindow *tabCandidate(const QString &key, const WindowsByKey &windows) {
    const auto it = windows.constFind(key);
    if (it == windows.constEnd()) return nullptr;
    if (it->windowID == 0 || it->minimized || it->appHidden) return nullptr;
    return &*it;
}

} // namespace

bool isOnDisplay(const QString &key, const QList<AXWindow> &windows, const Display &display) {
    const AXWindow *w = findListed(key, windows);
    if (!w) return false;
    const QRectF &f = w->frame;
    const QRectF &v = display.visible;
    const double midY = f.center().y();
    return v.top() <= midY && midY <= v.bottom() && f.right() >= v.left() - f.width() && f.left() <= v.right() + 1;
}

QStringList windowsOnDisplay(const QString &displayKey, const Strip &strip, const QList<Display> &displays,
                             const QList<AXWindow> &windows, const QSet<QString> &homing) {
    const Display *display = nullptr;
    for (const Display &d : displays)
        if (d.uuid == displayKey) {
            display = &d;
            break;
        }
    QStringList out;
    for (const QString &key : strip.windowKeys())
        if (homing.contains(key) || (display && isOnDisplay(key, windows, *display))) out << key;
    return out;
}

bool leavesStrip(const QString &key, const QStringList &keep, const QList<AXWindow> &windows, const Display &display,
                 const QSet<QString> &homing) {
    if (keep.contains(key) || isOnDisplay(key, windows, display)) return false;
    if (!homing.contains(key)) return true;
    return findListed(key, windows) == nullptr;
}

std::optional<Display> displayForFrame(const QList<Display> &displays, const QRectF &rect) {
    const Display *best = nullptr;
    double bestArea = 0;
    for (const Display &d : displays) {
        const QRectF common = d.visible.intersected(rect);
        const double area = common.isEmpty() ? 0 : common.width() * common.height();
        if (!best || area > bestArea) {
            best = &d;
            bestArea = area;
        }
    }
    if (!best || bestArea <= 0) return std::nullopt;
    return *best;
}

std::optional<Display> displayUnderPointer(const Platform &platform) {
    if (!platform.input || !platform.displays) return std::nullopt;
    const QPointF pointer = platform.input->pointerLocation();
    for (const Screen &screen : platform.displays->screens()) {
        // Half-open, so a point on a shared edge belongs to one screen only.
        if (!(screen.frame.left() <= pointer.x() && pointer.x() < screen.frame.right() &&
              screen.frame.top() <= pointer.y() && pointer.y() < screen.frame.bottom()))
            continue;
        const auto key = WindowEngine::displayUUID(screen);
        if (!key) return std::nullopt;
        for (const Display &d : WindowEngine::displays(platform))
            if (d.uuid == *key) return d;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> tabHost(const QString &newKey, const QStringList &candidates, const WindowsByKey &windows,
                               const QSet<QString> &onScreen) {
    const AXWindow *fresh = tabCandidate(newKey, windows);
    if (!fresh) return std::nullopt;
    const bool freshOn = onScreen.contains(QString::number(fresh->windowID));
    for (const QString &key : candidates) {
        if (key == newKey) continue;
        const AXWindow *c = tabCandidate(key, windows);
        if (!c || c->pid != fresh->pid || !framesNearlyEqual(c->frame, fresh->frame)) continue;
        if (freshOn && onScreen.contains(QString::number(c->windowID))) continue;
        return key;
    }
    return std::nullopt;
}

void updateTabs(Strip &strip, const WindowsByKey &windows, const QSet<QString> &onScreen) {
    const auto shown = [&](const AXWindow &w) { return onScreen.contains(QString::number(w.windowID)); };
    // Promoting changes the map, so work through a copy of the entries.
    const QHash<QString, QString> entries = strip.tabs;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QString &tab = it.key();
        if (!strip.tabs.contains(tab)) continue;
        const QString host = strip.tabs.value(tab);
        const auto t = windows.constFind(tab);
        if (t == windows.constEnd()) {
            strip.tabs.remove(tab);
            continue;
        }
        const auto h = windows.constFind(host);
        if (h == windows.constEnd()) {
            StripTiler::promoteTab(tab, strip);
            continue;
        }
        const bool tabOn = shown(*t);
        const bool hostOn = shown(*h);
        if (!tabOn) continue;
        if (hostOn) {
            if (!framesNearlyEqual(t->frame, h->frame)) strip.tabs.remove(tab);
            continue;
        }
        StripTiler::promoteTab(tab, strip);
    }
}

void StripTiler::promoteTab(const QString &tab, Strip &strip) {
    const auto it = strip.tabs.constFind(tab);
    if (it == strip.tabs.constEnd()) return;
    const QString host = *it;
    for (StripColumn &c : strip.columns) {
        const qsizetype row = c.windows.indexOf(host);
        if (row >= 0) c.windows[row] = tab;
    }
    for (auto e = strip.tabs.begin(); e != strip.tabs.end(); ++e)
        if (e.value() == host) e.value() = tab;
    strip.tabs.remove(tab);
    strip.tabs.insert(host, tab);
    const auto placed = strip.placed.constFind(host);
    if (placed != strip.placed.constEnd()) {
        const QRectF frame = *placed;
        strip.placed.remove(host);
        strip.placed.insert(tab, frame);
    } else {
        strip.placed.remove(tab);
    }
}

std::optional<QString> StripTiler::focusSuccessor(const QString &gone, const QList<StripColumn> &columns,
                                                  const QSet<QString> &present) {
    qsizetype col = -1, row = -1;
    for (qsizetype c = 0; c < columns.size() && col < 0; ++c) {
        row = columns[c].windows.indexOf(gone);
        if (row >= 0) col = c;
    }
    if (col < 0) return std::nullopt;
    const QStringList &own = columns[col].windows;
    QStringList candidates;
    for (qsizetype r = row + 1; r < own.size(); ++r)
        candidates << own[r];
    for (qsizetype r = row - 1; r >= 0; --r)
        candidates << own[r];
    for (qsizetype c = col + 1; c < columns.size(); ++c)
        candidates += columns[c].windows;
    for (qsizetype c = col - 1; c >= 0; --c)
        candidates += columns[c].windows;
    for (const QString &k : candidates)
        if (present.contains(k)) return k;
    return std::nullopt;
}

} // namespace tw
