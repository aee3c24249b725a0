#include "StripModel.h"
#include "StripTiler.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace tw {

QStringList Strip::windowKeys() const {
    QStringList out;
    for (const StripColumn &c : columns)
        out += c.windows;
    return out;
}

bool Strip::holds(const QString &key) const {
    for (const StripColumn &c : columns)
        if (c.windows.contains(key)) return true;
    return false;
}

QString rawValue(StripSpeed speed) {
    switch (speed) {
    case StripSpeed::smooth:
        return QStringLiteral("smooth");
    case StripSpeed::fast:
        return QStringLiteral("fast");
    case StripSpeed::instant:
        return QStringLiteral("instant");
    }
    return {};
}

std::optional<StripSpeed> stripSpeedFromText(const QString &text) {
    for (StripSpeed s : allStripSpeeds())
        if (rawValue(s) == text) return s;
    return std::nullopt;
}

const QList<StripSpeed> &allStripSpeeds() {
    static const QList<StripSpeed> all{StripSpeed::smooth, StripSpeed::fast, StripSpeed::instant};
    return all;
}

QString rawValue(StripCentre centre) {
    return centre == StripCentre::always ? QStringLiteral("always") : QStringLiteral("onOverflow");
}

std::optional<StripCentre> stripCentreFromText(const QString &text) {
    for (StripCentre c : allStripCentres())
        if (rawValue(c) == text) return c;
    return std::nullopt;
}

const QList<StripCentre> &allStripCentres() {
    static const QList<StripCentre> all{StripCentre::always, StripCentre::onOverflow};
    return all;
}

namespace strip {

const QList<double> &defaultPresets() {
    static const QList<double> presets{1.0 / 3, 1.0 / 2, 2.0 / 3, 1.0};
    return presets;
}

QRectF area(const Display &display) { return display.visible.adjusted(0, gap, 0, -gap); }

double rounded(double v) { return std::round(v); }

} // namespace strip

QList<double> stripColumnWidths(const QList<StripColumn> &columns, double gap, const QRectF &area) {
    QList<double> out;
    out.reserve(columns.size());
    for (const StripColumn &c : columns) {
        const double w = strip::rounded((area.width() - gap) * c.width - gap);
        out << ((c.refused && c.refused->asked == w) ? c.refused->got : w);
    }
    return out;
}

QList<double> stripColumnStarts(const QList<double> &widths, double gap) {
    QList<double> out;
    out.reserve(widths.size());
    double x = gap;
    for (double w : widths) {
        out << x;
        x += w + gap;
    }
    return out;
}

double stripTotalWidth(const QList<double> &widths, double gap) {
    double t = gap;
    for (double w : widths)
        t += w + gap;
    return t;
}

double stripScrollTarget(const QList<double> &widths, int n, double viewWidth, double from, StripCentre centre) {
    const QList<double> starts = stripColumnStarts(widths, strip::gap);
    const double most = std::max(0.0, stripTotalWidth(widths, strip::gap) - viewWidth);
    if (n < 0 || n >= widths.size()) return from;
    const double x = starts[n], w = widths[n];
    if (centre == StripCentre::always) return std::min(std::max(0.0, x + w / 2 - viewWidth / 2), most);
    const double left = x - strip::gap;
    const double right = x + w + strip::gap;
    if (from > left) return std::min(std::max(0.0, left), most);
    if (right > from + viewWidth) return right - viewWidth;
    return std::min(most, from);
}

SpringStep stripSpringStep(double offset, double velocity, double target, StripSpeed speed, double dt) {
    constexpr double longestStep = 1.0 / 30;
    constexpr double restSpeed = 5;
    constexpr double restDistance = 0.5;
    const double omega = 2 * M_PI / (speed == StripSpeed::fast ? 0.15 : 0.3);
    dt = std::min(longestStep, dt);
    const double x = offset - target;
    const double c = velocity + omega * x;
    const double decay = std::exp(-omega * dt);
    const double x1 = (x + c * dt) * decay;
    const double v1 = (velocity - c * omega * dt) * decay;
    if (std::abs(v1) < restSpeed && std::abs(x1) < restDistance) return {target, 0};
    return {target + x1, v1};
}

QList<QRectF> stackFrames(const QStringList &keys, const std::optional<QList<double>> &heights, const QRectF &column) {
    const qsizetype n = std::max<qsizetype>(1, keys.size());
    QList<double> fractions;
    if (heights && heights->size() == keys.size())
        fractions = *heights;
    else
        fractions = QList<double>(n, 1.0 / double(n));
    const double available = column.height() - strip::gap * double(n - 1);
    QList<QRectF> out;
    double y = column.top();
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const double h = std::floor(fractions[k] * available);
        out << QRectF(column.left(), y, column.width(), h);
        y += h + strip::gap;
    }
    return out;
}

bool framesNearlyEqual(const QRectF &a, const QRectF &b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

QList<StripColumn> StripTiler::autoWidths(QList<StripColumn> columns, double defaultWidth) {
    if (columns.isEmpty()) return columns;
    for (const StripColumn &c : columns)
        if (!c.automatic) return columns;
    const double w = std::max(defaultWidth, 1.0 / double(columns.size()));
    for (StripColumn &c : columns)
        c.width = w;
    return columns;
}

double nextPreset(const QList<double> &presets, double width) {
    for (double p : presets)
        if (width + 0.01 < p) return p;
    return presets.value(0, width);
}

double stepPreset(int direction, const QList<double> &presets, double width) {
    if (direction > 0) {
        for (double p : presets)
            if (width + 0.01 < p) return p;
    } else {
        for (auto it = presets.crbegin(); it != presets.crend(); ++it)
            if (width - 0.01 > *it) return *it;
    }
    return width;
}

std::optional<MergedColumns> mergeColumn(const QList<StripColumn> &columns, int index, int direction) {
    const int n = int(columns.size());
    const int neighbour = index + direction;
    if (index < 0 || index >= n || neighbour < 0 || neighbour >= n) return std::nullopt;
    QList<StripColumn> out = columns;
    out[neighbour].windows += columns[index].windows;
    out[neighbour].heights.reset();
    out.removeAt(index);
    return MergedColumns{out, direction < 0 ? index + direction : index + direction - 1};
}

std::optional<StripColumn> resizeRow(const StripColumn &column, int row, int step) {
    const qsizetype n = column.windows.size();
    if (n < 2 || row < 0 || row >= n) return std::nullopt;
    // The column is copied once, at the end: copied first and returned, GCC's
    // optimiser took the empty heights for an uninitialised list.
    std::optional<QList<double>> heights;
    if (step != 0) {
        QList<double> f =
            (column.heights && column.heights->size() == n) ? *column.heights : QList<double>(n, 1.0 / double(n));
        const double e = f[row];
        const double g = std::min(1 - 0.1 * double(n - 1), std::max(0.1, e + 0.1 * step));
        const double rest = 1 - g;
        for (qsizetype i = 0; i < n; ++i) {
            if (i == row) continue;
            f[i] = (1 - e > 0) ? f[i] / (1 - e) * rest : rest / double(n - 1);
        }
        f[row] = g;
        heights = std::move(f);
    }
    StripColumn out = column;
    out.heights = std::move(heights);
    return std::optional<StripColumn>(std::move(out));
}

PoppedColumns popOutWindow(const QList<StripColumn> &columns, int focus, int row, int direction) {
    if (focus < 0 || focus >= columns.size()) throw StripRefused();
    const StripColumn &from = columns[focus];
    if (from.windows.size() <= 1 || row < 0 || row >= from.windows.size()) throw StripRefused();
    QList<StripColumn> out = columns;
    const QString key = out[focus].windows.takeAt(row);
    out[focus].heights.reset();
    StripColumn alone;
    alone.windows = {key};
    alone.width = from.width;
    alone.automatic = false;
    const int at = direction >= 0 ? focus + 1 : focus;
    out.insert(at, alone);
    return {out, at};
}

QString formatStripPresets(const QList<double> &presets) {
    QStringList parts;
    for (double p : presets)
        parts << QString::number(qint64(strip::rounded(p * 100)));
    return parts.join(QStringLiteral(", "));
}

namespace {

// The C-locale conversion; the whole piece must be a number, without leading blanks.
std::optional<double> cNumber(const QString &piece) {
    const QByteArray bytes = piece.toUtf8();
    if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front()))) return std::nullopt;
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    char *end = nullptr;
    errno = 0;
    const double v = strtod_l(bytes.constData(), &end, c);
    if (end != bytes.constData() + bytes.size()) return std::nullopt;
    return v;
}

} // namespace

std::optional<QList<double>> parseStripPresets(const QString &text) {
    static const QRegularExpression separators(QStringLiteral("[,; ]"));
    const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
    if (pieces.isEmpty()) return std::nullopt;
    QList<double> out;
    for (QString piece : pieces) {
        piece.remove(QLatin1Char('%'));
        const auto v = cNumber(piece);
        if (!v || std::isnan(*v) || *v < 10 || *v > 100) return std::nullopt;
        const double fraction = strip::rounded(*v * 100) / 10000;
        if (!out.contains(fraction)) out << fraction;
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool validStripPresets(const QList<double> &presets) {
    if (presets.isEmpty()) return false;
    for (double p : presets)
        if (!(p >= 0.1 && p <= 1)) return false;
    return true;
}

QList<QRectF> StripTiler::releaseFrames(const QList<QRectF> &frames, const QRectF &screen) {
    constexpr double step = 32;
    QList<QRectF> clamped;
    QList<QRectF> occupied;
    for (const QRectF &f : frames) {
        QRectF c = f;
        c.moveLeft(std::max(screen.left(), std::min(f.left(), screen.right() - f.width())));
        clamped << c;
        if (c.left() == f.left()) occupied << c;
    }
    QList<QRectF> out;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        QRectF c = clamped[i];
        if (c.left() == frames[i].left()) {
            out << c;
            continue;
        }
        const double dx = c.center().x() > screen.center().x() ? -step : step;
        const auto crowded = [&] {
            for (const QRectF &o : occupied)
                if (std::abs(o.left() - c.left()) < step && std::abs(o.top() - c.top()) < step) return true;
            return false;
        };
        while (crowded()) {
            const QRectF moved = c.translated(dx, 0);
            if (moved.left() < screen.left() || moved.right() > screen.right()) break;
            c = moved;
        }
        occupied << c;
        out << c;
    }
    return out;
}

} // namespace tw
