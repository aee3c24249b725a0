/*
 * Splits a rectangle into window frames and finds snap targets for dragged windows. tileFrames
 * cuts the area into touching slots, mostly through tileColumns and tileRows, which place the
 * lengths from shareOut end to end. One last pass then insets each slot to open the gaps. Frame i
 * belongs to window i, so each layout must append frames in window order, main window first where
 * there is one.
 */
#include "tiling/TileGeometry.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

QRectF inset(const QRectF &r, double d) { return QRectF(r.x() + d, r.y() + d, r.width() - 2 * d, r.height() - 2 * d); }

// Side by side centred columns of a fixed count, used by threeColumns and fourColumns.
QList<QRectF> fixedColumns(int columns, int count, const QRectF &area) {
    // Windows past the fixed count get no frame. Fewer windows keep the full column width and are
    // centred: 2 of 3 columns over 900 shift by 1 * 0.5 * 300 = 150, covering 150 to 750.
    const int used = std::min(columns, count);
    const double shift = (columns - used) * 0.5 * area.width() / columns;
    QList<QRectF> all = tileColumns(columns, {}, area);
    QList<QRectF> out;
    out.reserve(used);
    for (int i = 0; i < used; ++i)
        out << all.at(i).translated(shift, 0);
    return out;
}

} // namespace

QList<double> shareOut(int n, const QList<double> &minimums, double length) {
    QList<double> out;
    if (n <= 0) return out;
    double sum = 0;
    for (double m : minimums)
        sum += m;
    // This also covers a negative length, so the loop below starts only when the minimums fit.
    if (length < sum) {
        out.fill(length / n, n);
        return out;
    }
    QMap<int, double> fixed;
    double share = length / n;
    // Fixing one slot shrinks the share and can push another below its minimum, hence the repeat.
    // With length 900 and minimums 500, 250, 0 the share goes 300, 200, 150, giving 500, 250, 150.
    // Each round fixes at least one slot or stops, so the loop ends.
    for (;;) {
        double fixedSum = 0;
        for (double v : std::as_const(fixed))
            fixedSum += v;
        const int free = n - int(fixed.size());
        // Stops before the division when no slot is left to share.
        if (free <= 0) break;
        share = (length - fixedSum) / free;
        QList<int> over;
        for (int i = 0; i < minimums.size() && i < n; ++i)
            if (!fixed.contains(i) && minimums.at(i) > share) over << i;
        if (over.isEmpty()) break;
        for (int i : over)
            fixed.insert(i, minimums.at(i));
    }
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << fixed.value(i, share);
    return out;
}

QList<QRectF> tileColumns(int n, const QList<double> &minWidths, const QRectF &rect) {
    QList<QRectF> out;
    if (n <= 0) return out;
    const QList<double> widths = shareOut(n, minWidths, rect.width());
    out.reserve(n);
    double x = rect.x();
    for (double w : widths) {
        out << QRectF(x, rect.y(), w, rect.height());
        x += w;
    }
    return out;
}

QList<QRectF> tileRows(int n, const QList<double> &minHeights, const QRectF &rect) {
    QList<QRectF> out;
    if (n <= 0) return out;
    const QList<double> heights = shareOut(n, minHeights, rect.height());
    out.reserve(n);
    double y = rect.y();
    for (double h : heights) {
        out << QRectF(rect.x(), y, rect.width(), h);
        y += h;
    }
    return out;
}

QList<QRectF> tileFrames(int count, TileKind kind, const MinimumSizes &minimumSizes, const QRectF &rect, double gap,
                         double mainShare) {
    QList<QRectF> frames;
    if (count <= 0) return frames;
    const QRectF area = inset(rect, gap / 2);
    const double W = area.width(), H = area.height(), x0 = area.x(), y0 = area.y();

    // Minimums are kept as slot sizes: the final inset takes half a gap from each side, so a slot
    // needs the window's minimum plus one gap.
    QList<double> minW(count, 0.0), minH(count, 0.0);
    for (int k = 0; k < count && k < minimumSizes.size(); ++k) {
        const auto &m = minimumSizes.at(k);
        if (!m) continue;
        if (m->width() > 0) minW[k] = gap + m->width();
        if (m->height() > 0) minH[k] = gap + m->height();
    }

    switch (kind) {
    case TileKind::grid: {
        // A tall area gets at most two columns. Otherwise 5 windows give ceil(2.24) = 3 columns
        // and (5 + 2) / 3 = 2 rows.
        const int columns = W < H ? std::min(count, 2) : int(std::ceil(std::sqrt(double(count))));
        const int rows = (count + columns - 1) / columns;
        QList<double> rowMins;
        for (int r = 0; r < rows; ++r) {
            double m = 0;
            for (int k = r * columns; k < std::min((r + 1) * columns, count); ++k)
                m = std::max(m, minH[k]);
            rowMins << m;
        }
        const QList<QRectF> rowRects = tileRows(rows, rowMins, area);
        // Each row shares its width among its own windows, so a short last row still fills the
        // area: with 5 windows, the last two get half each.
        for (int r = 0; r < rows; ++r) {
            const int first = r * columns, end = std::min((r + 1) * columns, count);
            frames << tileColumns(end - first, minW.mid(first, end - first), rowRects.at(r));
        }
        break;
    }
    case TileKind::columns:
        frames = tileColumns(count, minW, area);
        break;
    case TileKind::rows:
        frames = tileRows(count, minH, area);
        break;
    case TileKind::mainSide: {
        if (count == 1) {
            frames << area;
            break;
        }
        double m = mainShare * W;
        if (m <= minW[0]) m = minW[0];
        // A side minimum wider than the whole area can never be met; reserving
        // room for it would push the main width below zero. That window fails
        // its own fit check and floats instead.
        double sideMin = 0;
        for (int k = 1; k < count; ++k)
            if (minW[k] <= W) sideMin = std::max(sideMin, minW[k]);
        // The side's minimum wins over the main window's share and minimum: with W 1000, share 0.6
        // and a side minimum of 500, m drops from 600 to 500. The max keeps clamp's upper bound
        // from falling below its lower one.
        m = std::clamp(std::min(m, W - sideMin), 0.0, std::max(W, 0.0));
        frames << QRectF(x0, y0, m, H);
        frames << tileRows(count - 1, minH.mid(1), QRectF(x0 + m, y0, W - m, H));
        break;
    }
    case TileKind::mainTop: {
        if (count == 1) {
            frames << area;
            break;
        }
        const double m = (mainShare - 0.1) * H;
        frames << QRectF(x0, y0, W, m);
        const QRectF rest(x0, y0 + m, W, H - m);
        frames << (H < W ? tileColumns(count - 1, {}, rest) : tileRows(count - 1, {}, rest));
        break;
    }
    case TileKind::threeColumns:
        frames = fixedColumns(3, count, area);
        break;
    case TileKind::fourColumns:
        frames = fixedColumns(4, count, area);
        break;
    case TileKind::centreFocus: {
        // With share 0.6 and W 1000 the main frame spans 250 to 750, and a single window keeps
        // that centred width.
        const double s = mainShare - 0.1;
        const double side = (1 - s) * W * 0.5;
        const QRectF main(x0 + side, y0, W * s, H);
        frames << main;
        if (count == 1) break;
        const QList<QRectF> left = tileRows(count / 2, {}, QRectF(x0, y0, side, H));
        const int rightCount = count - 1 - count / 2;
        const QList<QRectF> right =
            rightCount > 0 ? tileRows(rightCount, {}, QRectF(main.right(), y0, side, H)) : QList<QRectF>{};
        // The others alternate left, right, left. For count 4, left holds 2 and right 1, matching
        // the indexes j / 2 used here.
        for (int j = 0; j < count - 1; ++j)
            frames << (j % 2 == 0 ? left.at(j / 2) : right.at(j / 2));
        break;
    }
    }

    for (QRectF &f : frames)
        f = inset(f, gap / 2);
    return frames;
}

QList<QRectF> sixZones(const QRectF &rect) {
    QList<QRectF> out;
    const double w = rect.width() / 3, h = rect.height() / 2;
    for (int i = 0; i < 6; ++i)
        out << QRectF(rect.x() + (i % 3) * w, rect.y() + (i / 3) * h, w, h);
    return out;
}

std::optional<QRectF> snapZone(const QPointF &p, const QRectF &rect) {
    const double left = rect.left(), right = rect.right(), top = rect.top(), bottom = rect.bottom();
    const double W = rect.width(), H = rect.height();
    // The side edges are tested first, so a corner gives a quarter rather than the whole rect or a
    // third. Points beyond an edge count as on it.
    std::optional<double> column;
    if (p.x() <= left + 6)
        column = left;
    else if (p.x() >= right - 6)
        column = left + W / 2;
    if (column) {
        if (p.y() <= top + H / 6) return QRectF(*column, top, W / 2, H / 2);
        if (p.y() >= bottom - H / 6) return QRectF(*column, top + H / 2, W / 2, H / 2);
        return QRectF(*column, top, W / 2, H);
    }
    if (p.y() <= top + 6) return rect;
    if (p.y() >= bottom - 6) {
        // In a rect from 0 to 1200, x = 500 gives floor(500 / 400) = 1, the middle third.
        const int k = std::clamp(int(std::floor((p.x() - left) / (W / 3))), 0, 2);
        return QRectF(left + k * W / 3, top, W / 3, H);
    }
    return std::nullopt;
}

QStringList swapInOrder(const QStringList &order, const QString &a, const QString &b) {
    const qsizetype i = order.indexOf(a);
    if (i < 0) return order;
    const qsizetype j = order.indexOf(b);
    if (j < 0) return order;
    QStringList out = order;
    out.swapItemsAt(i, j);
    return out;
}

} // namespace tw
