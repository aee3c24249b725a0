#include "model/Capture.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
double intersectionArea(const QRectF &a, const QRectF &b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return w > 0 && h > 0 ? w * h : 0;
}

double intersectionWidth(const QRectF &a, const QRectF &b) {
    return std::max(0.0, std::min(a.right(), b.right()) - std::max(a.left(), b.left()));
}
} // namespace

QRectF unitFrame(const QRectF &f, const QRectF &r) {
    if (!(r.width() > 0 && r.height() > 0)) return QRectF(0, 0, 0, 0);
    return QRectF((f.x() - r.x()) / r.width(), (f.y() - r.y()) / r.height(), f.width() / r.width(),
                  f.height() / r.height());
}

Capture capturePlaces(const QList<CapturedWindow> &windows, const QList<Display> &displays) {
    Capture capture;
    const QHash<QString, DisplayRole> roles = displayRoles(displays);
    QHash<QString, qint64> counts;
    for (const CapturedWindow &w : windows) {
        const Display *best = nullptr;
        double bestArea = 0;
        for (const Display &d : displays) {
            const double area = intersectionArea(d.visible, w.frame);
            if (area > bestArea) {
                bestArea = area;
                best = &d;
            }
        }
        if (!best) continue;
        const qint64 index = counts.value(w.bundleID, 0);
        counts.insert(w.bundleID, index + 1);
        if (index == 0) capture.apps.append(w.bundleID);

        QRectF frame = w.frame;
        const QRectF &v = best->visible;
        if (intersectionWidth(v, frame) < frame.width() / 2)
            frame.moveLeft(std::max(v.left(), std::min(v.right() - frame.width(), frame.x())));

        WindowSlot slot;
        slot.bundleID = w.bundleID;
        slot.index = index;
        slot.displayUUID = best->uuid;
        slot.unitFrame = unitFrame(frame, v);
        slot.role = roles.value(best->uuid);
        if (w.windowNumber != 0) slot.windowID = w.windowNumber;
        capture.places.append(slot);
    }
    capture.key = displaySetKey(displays);
    return capture;
}

DeskScene rememberWindows(DeskScene scene, const QList<CapturedWindow> &windows, const QSet<quint32> &keep,
                          const QList<Display> &displays) {
    QList<CapturedWindow> own;
    for (const CapturedWindow &w : windows)
        if (scene.apps.contains(w.bundleID)) own.append(w);
    const Capture capture = capturePlaces(own, displays);
    if (capture.places.isEmpty()) return scene;

    QList<WindowSlot> merged = capture.places;
    QHash<QString, qint64> taken;
    for (const WindowSlot &slot : capture.places)
        taken[slot.bundleID] = std::max(taken.value(slot.bundleID), slot.index + 1);
    for (WindowSlot old : slotsForCurrentDisplays(scene.layouts, displays)) {
        const bool otherApp = !capture.apps.contains(old.bundleID);
        const bool keptAside = old.windowID && keep.contains(*old.windowID);
        if (!otherApp && keptAside) old.index = taken[old.bundleID]++; // after the windows captured now
        if (otherApp || keptAside) merged.append(old);
    }
    scene.layouts.insert(capture.key, merged);
    return scene;
}

QList<WindowSlot> slotsForCurrentDisplays(const QMap<QString, QList<WindowSlot>> &layouts,
                                          const QList<Display> &displays) {
    const QString key = displaySetKey(displays);
    if (const auto it = layouts.constFind(key); it != layouts.cend()) return it.value();
    if (layouts.isEmpty()) return {};

    QSet<DisplayRole> current;
    for (DisplayRole role : displayRoles(displays))
        current.insert(role);

    const QList<WindowSlot> *best = nullptr;
    int bestScore = 0;
    // QMap walks its keys in ascending order.
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        QSet<DisplayRole> roles;
        for (const WindowSlot &slot : it.value())
            if (slot.role) roles.insert(*slot.role);
        int score = 0;
        for (DisplayRole role : roles)
            score += current.contains(role) ? 1 : -1;
        if (!best || score > bestScore || (score == bestScore && it.value().size() > best->size())) {
            best = &it.value();
            bestScore = score;
        }
    }
    return *best;
}

std::optional<Display> displayForSlot(const WindowSlot &slot, const QList<Display> &displays) {
    for (const Display &d : displays)
        if (d.uuid == slot.displayUUID) return d;
    if (slot.role) {
        const QHash<QString, DisplayRole> roles = displayRoles(displays);
        for (const Display &d : displays)
            if (roles.value(d.uuid) == *slot.role) return d;
    }
    if (displays.isEmpty()) return std::nullopt;
    return displays.first();
}

namespace {
// lo for NaN; hi below lo gives lo.
double within(double value, double lo, double hi) { return std::max(lo, std::min(value, hi)); }
} // namespace

QRectF placeUnitFrame(const QRectF &u, const QRectF &v) {
    const double width = within(u.width() * v.width(), 0, v.width());
    const double height = within(u.height() * v.height(), 0, v.height());
    return QRectF(within(v.x() + u.x() * v.width(), v.left(), v.right() - width),
                  within(v.y() + u.y() * v.height(), v.top(), v.bottom() - height), width, height);
}

QList<std::optional<QRectF>> targetFrames(const DeskScene &scene, const QList<Display> &displays,
                                          const QStringList &bundleIDs, const QList<quint32> &windowNumbers) {
    const qsizetype count = std::min(bundleIDs.size(), windowNumbers.size());
    QList<std::optional<QRectF>> frames(count);
    if (displays.isEmpty()) return frames;

    QList<WindowSlot> pool = slotsForCurrentDisplays(scene.layouts, displays);
    QList<std::optional<WindowSlot>> chosen(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (windowNumbers[i] == 0) continue;
        const auto it = std::find_if(pool.begin(), pool.end(), [&](const WindowSlot &s) {
            return s.bundleID == bundleIDs[i] && s.windowID && *s.windowID == windowNumbers[i];
        });
        if (it != pool.end()) {
            chosen[i] = *it;
            pool.erase(it);
        }
    }
    for (qsizetype i = 0; i < count; ++i) {
        if (chosen[i]) continue;
        const auto it =
            std::find_if(pool.begin(), pool.end(), [&](const WindowSlot &s) { return s.bundleID == bundleIDs[i]; });
        if (it != pool.end()) {
            chosen[i] = *it;
            pool.erase(it);
        }
    }
    for (qsizetype i = 0; i < count; ++i) {
        if (!chosen[i]) continue;
        const std::optional<Display> d = displayForSlot(*chosen[i], displays);
        if (!d) continue;
        frames[i] = placeUnitFrame(chosen[i]->unitFrame, d->visible);
    }
    return frames;
}

QList<WindowSlot> mergeLiveWindows(const QList<WindowSlot> &places, const QList<WindowSlot> &more,
                                   const QSet<quint32> &live) {
    QSet<quint32> ids;
    for (const WindowSlot &s : places)
        if (s.windowID) ids.insert(*s.windowID);
    QList<WindowSlot> out = places;
    for (const WindowSlot &s : more)
        if (s.windowID && live.contains(*s.windowID) && !ids.contains(*s.windowID)) out.append(s);
    return out;
}

QStringList missingStrings(const QStringList &have, const QStringList &list) {
    const QSet<QString> present(have.cbegin(), have.cend());
    QStringList out;
    for (const QString &s : list)
        if (!present.contains(s)) out.append(s);
    return out;
}

QList<QRectF> previewRects(int count, DeskScene::LayoutKind kind) {
    if (count <= 0) return {};
    if (count == 1) return {QRectF(0, 0, 1, 1)};
    QList<QRectF> rects;
    if (kind == DeskScene::LayoutKind::strip) {
        for (int i = 0; i < count; ++i)
            rects.append(QRectF(0.46 * i, 0, 0.46, 1));
        return rects;
    }
    if (count == 3) return {QRectF(0, 0, 0.6, 1), QRectF(0.6, 0, 0.4, 0.5), QRectF(0.6, 0.5, 0.4, 0.5)};
    const int columns = std::max(2, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const int inRow = row == rows - 1 ? count - columns * (rows - 1) : columns;
        rects.append(
            QRectF(static_cast<double>(column) / inRow, static_cast<double>(row) / rows, 1.0 / inRow, 1.0 / rows));
    }
    return rects;
}

QPointF uncoveredPoint(qsizetype index, const QList<QRectF> &rects) {
    static const QPointF candidates[] = {{0.5, 0.5},   {0.25, 0.5},  {0.75, 0.5},  {0.5, 0.25}, {0.5, 0.75},
                                         {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    const QRectF &r = rects.at(index);
    for (const QPointF &unit : candidates) {
        const QPointF p(r.x() + r.width() * unit.x(), r.y() + r.height() * unit.y());
        bool covered = false;
        for (qsizetype j = index + 1; j < rects.size() && !covered; ++j) {
            const QRectF &f = rects[j];
            covered = p.x() >= f.left() && p.x() < f.right() && p.y() >= f.top() && p.y() < f.bottom();
        }
        if (!covered) return unit;
    }
    return {0.5, 0.5};
}

} // namespace tw
