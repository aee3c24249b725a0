#pragma once

// The strip's values and the pure arithmetic on them: column widths, stacked
// rows, presets, joining and splitting stacks. Nothing here touches a window.

#include "engine/Display.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tw {

// A column action that cannot be done (the action beeps).
struct StripRefused : std::runtime_error {
    StripRefused() : std::runtime_error("strip action refused") {}
};

// One column of a strip: a stack of windows sharing one width.
struct StripColumn {
    // The last width the column's window would not take.
    struct Refused {
        double asked = 0; // pixel width set on the window
        double got = 0;   // pixel width it kept
        bool operator==(const Refused &) const = default;
    };

    QStringList windows; // window keys, top to bottom; never empty inside a strip
    double width = 0.5;  // fraction of the strip area's width
    // Row fractions, top to bottom; a list of another length reads as equal rows.
    std::optional<QList<double>> heights;
    std::optional<Refused> refused;
    // The width is chosen for the column (a newly seen window) until a width
    // action sets one.
    bool automatic = false;

    bool operator==(const StripColumn &) const = default;
};

// The strip of one display.
struct Strip {
    QList<StripColumn> columns;    // left to right
    int focus = 0;                 // focused column; 0 when there are none
    double offset = 0;             // scroll position from the strip's left end
    double velocity = 0;           // spring speed, points per second
    double target = 0;             // the offset the strip moves to
    QHash<QString, double> unfull; // top window of a full-width column -> width to return to
    QHash<QString, QRectF> placed; // window -> frame last set on it
    QHash<QString, QString> tabs;  // tab window -> the strip window it stands behind

    bool operator==(const Strip &) const = default;

    // Every window key of the columns, column by column, top to bottom.
    QStringList windowKeys() const;
    bool holds(const QString &key) const;
};

enum class StripSpeed { smooth, fast, instant };
enum class StripCentre { always, onOverflow };

QString rawValue(StripSpeed speed);
std::optional<StripSpeed> stripSpeedFromText(const QString &text);
const QList<StripSpeed> &allStripSpeeds();
QString rawValue(StripCentre centre);
std::optional<StripCentre> stripCentreFromText(const QString &text);
const QList<StripCentre> &allStripCentres();

// The fingers of a trackpad gesture from one event to the next.
struct SwipeTracker {
    struct Finger {
        std::optional<quint64> id; // a touch without identity: the null placeholder
        double x = 0;              // 0 to 1, left to right
        double y = 0;              // 0 to 1, bottom to top
    };
    struct Movement {
        enum class Kind { none, vertical, horizontal };
        Kind kind = Kind::none;
        double dx = 0; // trackpad widths, positive when the fingers moved left
    };
    QList<Finger> anchors; // the fingers of the previous event

    // Compares the fingers with the anchors, which they then become.
    Movement update(const QList<Finger> &fingers);
};

namespace strip {
constexpr double gap = 8;
// 1/3, 1/2, 2/3, 1.
const QList<double> &defaultPresets();
// A display's visible frame inset by the gap at the top and the bottom.
QRectF area(const Display &display);
// Nearest integer, halves away from zero.
double rounded(double v);
} // namespace strip

// Pixel width of every column on an area of width W: rounded((W - gap) * width - gap),
// or the width the window kept when the computed one is the one it refused.
QList<double> stripColumnWidths(const QList<StripColumn> &columns, double gap, const QRectF &area);
// Column i's left edge along the strip: gap + sum over earlier columns of (w + gap).
QList<double> stripColumnStarts(const QList<double> &widths, double gap);
// gap + sum of (w + gap): the strip's whole width.
double stripTotalWidth(const QList<double> &widths, double gap);

// The offset that brings column n into view, from the offset (or target)
// `from`: centred (always) or scrolled only as far as needed (onOverflow);
// always within 0 ... max(0, T - W).
double stripScrollTarget(const QList<double> &widths, int n, double viewWidth, double from, StripCentre centre);

struct SpringStep {
    double offset = 0;
    double velocity = 0;
    bool operator==(const SpringStep &) const = default;
};
// One frame of the critically damped spring carrying `offset` to `target`
// (a period of 0.3 s, 0.15 s when fast), the time step capped at 1/30 s so a
// late frame does not jump. Below 5 points a second and half a point from the
// target it lands exactly there with no velocity.
SpringStep stripSpringStep(double offset, double velocity, double target, StripSpeed speed, double dt);

// One frame per key, top to bottom, 8 points apart inside the column rectangle.
QList<QRectF> stackFrames(const QStringList &keys, const std::optional<QList<double>> &heights, const QRectF &column);
// Left, top, width and height each within 1 point.
bool framesNearlyEqual(const QRectF &a, const QRectF &b);

// presets: non-empty, ascending. The next larger preset, wrapping to the first.
double nextPreset(const QList<double> &presets, double width);
// The next larger (direction > 0) or smaller preset; the width itself at the end.
double stepPreset(int direction, const QList<double> &presets, double width);

struct MergedColumns {
    QList<StripColumn> columns;
    int index = 0; // the merged column
};
// Column i's windows go below its neighbour i + direction's.
std::optional<MergedColumns> mergeColumn(const QList<StripColumn> &columns, int index, int direction);
// Row r grows (+1) or shrinks (-1) by a tenth of the column, never below a tenth; 0 makes rows equal.
std::optional<StripColumn> resizeRow(const StripColumn &column, int row, int step);

struct PoppedColumns {
    QList<StripColumn> columns;
    int focus = 0;
};
// The focused row's window leaves its stack for a column of its own, left
// (direction < 0) or right of it. Throws StripRefused for a one-window column.
PoppedColumns popOutWindow(const QList<StripColumn> &columns, int focus, int row, int direction);

// "33, 50, 67, 100".
QString formatStripPresets(const QList<double> &presets);
// Percentages 10 to 100 separated by commas, semicolons or spaces; fractions
// ascending without duplicates, or nothing when any piece is not one.
std::optional<QList<double>> parseStripPresets(const QString &text);
// Fractions each within 0.1 ... 1 (the presets text's 10 to 100 percent), non-empty.
bool validStripPresets(const QList<double> &presets);

} // namespace tw

Q_DECLARE_METATYPE(tw::StripSpeed)
Q_DECLARE_METATYPE(tw::StripCentre)
