#include "strip/StripTiler.h"

#include <QtTest>

using namespace tw;

using Doubles = QList<double>;
using Rects = QList<QRectF>;
Q_DECLARE_METATYPE(std::optional<Doubles>)
Q_DECLARE_METATYPE(std::optional<tw::StripColumn::Refused>)

namespace {

StripColumn column(double width, QStringList windows = {QStringLiteral("1")}, bool automatic = false) {
    StripColumn c;
    c.windows = std::move(windows);
    c.width = width;
    c.automatic = automatic;
    return c;
}

const QRectF area1512(0, 33, 1512, 900);

bool near(const Doubles &a, const Doubles &b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-9) return false;
    return true;
}

} // namespace

class TestStripModel : public QObject {
    Q_OBJECT
private slots:
    void columnWidths_data() {
        QTest::addColumn<double>("areaWidth");
        QTest::addColumn<double>("width");
        QTest::addColumn<std::optional<StripColumn::Refused>>("refused");
        QTest::addColumn<double>("expected");
        const std::optional<StripColumn::Refused> none;
        QTest::newRow("half") << 1512.0 << 0.5 << none << 744.0;
        QTest::newRow("full") << 1512.0 << 1.0 << none << 1496.0;
        QTest::newRow("third, rounded") << 1512.0 << 1.0 / 3 << none << 493.0;
        QTest::newRow("refused at the width asked")
            << 1512.0 << 0.5 << std::optional(StripColumn::Refused{744, 760}) << 760.0;
        QTest::newRow("refusal of another display ignored")
            << 1920.0 << 0.5 << std::optional(StripColumn::Refused{744, 760}) << 948.0;
    }
    void columnWidths() {
        QFETCH(double, areaWidth);
        QFETCH(double, width);
        QFETCH(std::optional<StripColumn::Refused>, refused);
        QFETCH(double, expected);
        StripColumn c = column(width);
        c.refused = refused;
        QCOMPARE(stripColumnWidths({c}, 8, QRectF(0, 0, areaWidth, 900)), Doubles{expected});
    }

    // Two half columns fill the area with 8 points before, between and after them.
    void stripCoordinates() {
        const Doubles w = stripColumnWidths({column(0.5), column(0.5)}, 8, area1512);
        QCOMPARE(stripColumnStarts(w, 8), (Doubles{8, 760}));
        QCOMPARE(stripTotalWidth(w, 8), 1512.0);
        const tw::Display d{QStringLiteral("d"), QRectF(0, 25, 1512, 900), false};
        QCOMPARE(strip::area(d), QRectF(0, 33, 1512, 884));
    }

    // Where the strip scrolls to bring column n into view on a 1512-point area.
    void scrollTarget_data() {
        QTest::addColumn<Doubles>("widths");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("from");
        QTest::addColumn<StripCentre>("centre");
        QTest::addColumn<double>("expected");
        const Doubles halves2{744, 744}, halves3{744, 744, 744};
        const Doubles thirds5{493, 493, 493, 493, 493};
        const auto overflow = StripCentre::onOverflow, always = StripCentre::always;
        QTest::newRow("right edge exactly at the view's end") << halves2 << 1 << 0.0 << overflow << 0.0;
        QTest::newRow("right of the view: only as far as needed") << halves3 << 2 << 0.0 << overflow << 752.0;
        QTest::newRow("left of the view: back to its left gap") << halves3 << 0 << 752.0 << overflow << 0.0;
        QTest::newRow("in view: stays") << halves3 << 1 << 300.0 << overflow << 300.0;
        QTest::newRow("in view past the end: held at the end") << halves3 << 2 << 900.0 << overflow << 752.0;
        QTest::newRow("centred near the start: 0") << Doubles{493} << 0 << 0.0 << always << 0.0;
        QTest::newRow("centred past the end: the end") << thirds5 << 4 << 0.0 << always << 1001.0;
        QTest::newRow("centred in the middle") << thirds5 << 2 << 0.0 << always << 500.5;
        QTest::newRow("no such column: unchanged") << halves3 << 3 << 123.0 << overflow << 123.0;
        QTest::newRow("no columns: unchanged") << Doubles{} << 0 << 40.0 << always << 40.0;
    }
    void scrollTarget() {
        QFETCH(Doubles, widths);
        QFETCH(int, n);
        QFETCH(double, from);
        QFETCH(StripCentre, centre);
        QFETCH(double, expected);
        QCOMPARE(stripScrollTarget(widths, n, 1512, from, centre), expected);
    }

    // Single spring frames, worked out by hand from the critically damped
    // spring; dt 0 leaves x and v as they are, so it shows the rest rule.
    void springStep_data() {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<StripSpeed>("speed");
        QTest::addColumn<double>("dt");
        QTest::addColumn<double>("expectedOffset");
        QTest::addColumn<double>("expectedVelocity");
        const auto smooth = StripSpeed::smooth, fast = StripSpeed::fast;
        // target 752 throughout
        QTest::newRow("100 points out, one 120 Hz frame")
            << 852.0 << 0.0 << smooth << 1.0 / 120 << 850.6430539 << -306.9992362;
        QTest::newRow("fast: twice the frequency") << 852.0 << 0.0 << fast << 1.0 / 120 << 847.1559121 << -1031.3322535;
        QTest::newRow("late frame: only 1/30 s") << 852.0 << 0.0 << smooth << 0.2 << 836.4844195 << -727.4467824;
        QTest::newRow("from the start towards 752") << 0.0 << 0.0 << smooth << 1.0 / 60 << 36.4275414 << 3877.8092730;
        QTest::newRow("moving towards the target")
            << 762.0 << -200.0 << smooth << 1.0 / 120 << 760.4645567 << -169.3534964;
        QTest::newRow("slow and near: lands exactly") << 752.49 << 4.9 << smooth << 0.0 << 752.0 << 0.0;
        QTest::newRow("half a point out: moves on") << 752.5 << 4.9 << smooth << 0.0 << 752.5 << 4.9;
        QTest::newRow("5 points a second: moves on") << 752.49 << -5.0 << smooth << 0.0 << 752.49 << -5.0;
    }
    void springStep() {
        QFETCH(double, offset);
        QFETCH(double, velocity);
        QFETCH(StripSpeed, speed);
        QFETCH(double, dt);
        QFETCH(double, expectedOffset);
        QFETCH(double, expectedVelocity);
        const SpringStep step = stripSpringStep(offset, velocity, 752, speed, dt);
        QVERIFY2(std::abs(step.offset - expectedOffset) < 1e-6, qPrintable(QString::number(step.offset, 'f', 7)));
        QVERIFY2(std::abs(step.velocity - expectedVelocity) < 1e-6, qPrintable(QString::number(step.velocity, 'f', 7)));
    }

    void stackFrames_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<std::optional<Doubles>>("heights");
        QTest::addColumn<Rects>("expected");
        QTest::newRow("one window") << 1 << std::optional<Doubles>() << Rects{{10, 0, 744, 900}};
        QTest::newRow("two equal rows") << 2 << std::optional<Doubles>()
                                        << Rects{{10, 0, 744, 446}, {10, 454, 744, 446}};
        QTest::newRow("heights kept") << 2 << std::optional(Doubles{0.7, 0.3})
                                      << Rects{{10, 0, 744, 624}, {10, 632, 744, 267}};
        QTest::newRow("heights of another length read as equal thirds")
            << 3 << std::optional(Doubles{0.7, 0.3})
            << Rects{{10, 0, 744, 294}, {10, 302, 744, 294}, {10, 604, 744, 294}};
        QTest::newRow("no windows") << 0 << std::optional<Doubles>() << Rects{};
    }
    void stackFrames() {
        QFETCH(int, count);
        QFETCH(std::optional<Doubles>, heights);
        QFETCH(Rects, expected);
        QStringList keys;
        for (int i = 0; i < count; ++i)
            keys << QString::number(i);
        QCOMPARE(tw::stackFrames(keys, heights, QRectF(10, 0, 744, 900)), expected);
    }

    void framesNearlyEqual() {
        const QRectF a(10, 10, 100, 100);
        QVERIFY(tw::framesNearlyEqual(a, QRectF(11, 9, 101, 99)));
        QVERIFY(!tw::framesNearlyEqual(a, QRectF(11.5, 10, 100, 100)));
        QVERIFY(!tw::framesNearlyEqual(a, QRectF(10, 10, 100, 101.5)));
    }

    void autoWidths_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("allAutomatic");
        QTest::addColumn<double>("expected");
        QTest::newRow("one fills the area") << 1 << true << 1.0;
        QTest::newRow("two take half") << 2 << true << 0.5;
        QTest::newRow("three take the default") << 3 << true << 0.5;
        QTest::newRow("one chosen width: unchanged") << 3 << false << 0.25;
    }
    void autoWidths() {
        QFETCH(int, count);
        QFETCH(bool, allAutomatic);
        QFETCH(double, expected);
        QList<StripColumn> columns;
        for (int i = 0; i < count; ++i)
            columns << column(0.25, {QString::number(i)}, allAutomatic || i > 0);
        for (const StripColumn &c : StripTiler::autoWidths(columns, 0.5))
            QCOMPARE(c.width, expected);
        QVERIFY(StripTiler::autoWidths({}, 0.5).isEmpty());
    }

    void presetSteps_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("expected");
        QTest::newRow("next from a half") << "next" << 0.5 << 2.0 / 3;
        QTest::newRow("next wraps from full") << "next" << 1.0 << 1.0 / 3;
        QTest::newRow("next from just below a half") << "next" << 0.495 << 2.0 / 3;
        QTest::newRow("wider") << "wider" << 0.5 << 2.0 / 3;
        QTest::newRow("wider at the largest") << "wider" << 1.0 << 1.0;
        QTest::newRow("narrower") << "narrower" << 0.5 << 1.0 / 3;
        QTest::newRow("narrower at the smallest") << "narrower" << 1.0 / 3 << 1.0 / 3;
    }
    void presetSteps() {
        QFETCH(QString, operation);
        QFETCH(double, from);
        QFETCH(double, expected);
        const Doubles &p = strip::defaultPresets();
        const double got = operation == "next"    ? nextPreset(p, from)
                           : operation == "wider" ? stepPreset(+1, p, from)
                                                  : stepPreset(-1, p, from);
        QCOMPARE(got, expected);
    }

    void mergeColumn() {
        QList<StripColumn> columns{column(0.5, {"a"}), column(0.4, {"b", "c"}), column(0.3, {"d"})};
        columns[1].heights = Doubles{0.6, 0.4};
        const auto merged = tw::mergeColumn(columns, 0, +1);
        QVERIFY(merged);
        QCOMPARE(merged->index, 0);
        QCOMPARE(merged->columns.size(), 2);
        QCOMPARE(merged->columns[0].windows, (QStringList{"b", "c", "a"}));
        QCOMPARE(merged->columns[0].width, 0.4);
        QVERIFY(!merged->columns[0].heights);
        const auto left = tw::mergeColumn(columns, 2, -1);
        QVERIFY(left);
        QCOMPARE(left->index, 1);
        QCOMPARE(left->columns[1].windows, (QStringList{"b", "c", "d"}));
        QVERIFY(!tw::mergeColumn(columns, 2, +1));
        QVERIFY(!tw::mergeColumn(columns, 3, -1));
    }

    void resizeRow_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("step");
        QTest::addColumn<std::optional<Doubles>>("expected");
        QTest::newRow("taller once") << 2 << 1 << 1 << std::optional(Doubles{0.6, 0.4});
        QTest::newRow("taller stops at 0.9") << 2 << 6 << 1 << std::optional(Doubles{0.9, 0.1});
        QTest::newRow("shorter stops at 0.1") << 2 << 6 << -1 << std::optional(Doubles{0.1, 0.9});
        QTest::newRow("three rows stop at 0.8") << 3 << 8 << 1 << std::optional(Doubles{0.8, 0.1, 0.1});
        QTest::newRow("equal") << 2 << 1 << 0 << std::optional<Doubles>();
    }
    void resizeRow() {
        QFETCH(int, rows);
        QFETCH(int, steps);
        QFETCH(int, step);
        QFETCH(std::optional<Doubles>, expected);
        StripColumn c = column(0.5);
        c.windows.clear();
        for (int i = 0; i < rows; ++i)
            c.windows << QString::number(i);
        c.heights = Doubles(rows, 1.0 / rows);
        for (int i = 0; i < steps; ++i) {
            const auto next = tw::resizeRow(c, 0, step);
            QVERIFY(next);
            c = *next;
        }
        QCOMPARE(bool(c.heights), bool(expected));
        if (expected) QVERIFY2(near(*c.heights, *expected), qPrintable(QString::number(c.heights->first())));
    }

    void resizeRowRefuses() {
        QVERIFY(!tw::resizeRow(column(0.5), 0, 1));
        StripColumn two = column(0.5, {"a", "b"});
        QVERIFY(!tw::resizeRow(two, 2, 1));
    }

    void popOut() {
        QList<StripColumn> columns{column(0.5, {"a"}), column(0.4, {"b", "c", "d"})};
        columns[1].heights = Doubles{0.5, 0.3, 0.2};
        columns[1].automatic = true;
        const PoppedColumns right = popOutWindow(columns, 1, 1, +1);
        QCOMPARE(right.focus, 2);
        QCOMPARE(right.columns[1].windows, (QStringList{"b", "d"}));
        QVERIFY(!right.columns[1].heights);
        QCOMPARE(right.columns[2].windows, QStringList{"c"});
        QCOMPARE(right.columns[2].width, 0.4);
        QVERIFY(!right.columns[2].automatic);
        const PoppedColumns left = popOutWindow(columns, 1, 0, -1);
        QCOMPARE(left.focus, 1);
        QCOMPARE(left.columns[1].windows, QStringList{"b"});
        QVERIFY_THROWS_EXCEPTION(StripRefused, popOutWindow(columns, 0, 0, +1));
        QVERIFY_THROWS_EXCEPTION(StripRefused, popOutWindow(columns, 1, 3, +1));
        QVERIFY_THROWS_EXCEPTION(StripRefused, popOutWindow(columns, 2, 0, +1));
    }

    void presetsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Doubles>>("expected");
        QTest::newRow("the defaults' own text") << "33, 50, 67, 100" << std::optional(Doubles{0.33, 0.5, 0.67, 1});
        QTest::newRow("percent signs and a semicolon") << "50%;25%" << std::optional(Doubles{0.25, 0.5});
        QTest::newRow("duplicates once") << "50 50" << std::optional(Doubles{0.5});
        QTest::newRow("hundredths of a percent") << "33.333" << std::optional(Doubles{0.3333});
        QTest::newRow("bounds included") << "10,100" << std::optional(Doubles{0.1, 1});
        QTest::newRow("empty") << "" << std::optional<Doubles>();
        QTest::newRow("only separators") << " ,; " << std::optional<Doubles>();
        QTest::newRow("below 10") << "5" << std::optional<Doubles>();
        QTest::newRow("above 100") << "101" << std::optional<Doubles>();
        QTest::newRow("a word") << "half" << std::optional<Doubles>();
        QTest::newRow("a word among numbers") << "33, half, 50" << std::optional<Doubles>();
        QTest::newRow("not a number") << "nan" << std::optional<Doubles>();
        QTest::newRow("trailing letters") << "50x" << std::optional<Doubles>();
        QTest::newRow("a decimal comma splits") << "33,5" << std::optional<Doubles>();
    }
    void presetsText() {
        QFETCH(QString, text);
        QFETCH(std::optional<Doubles>, expected);
        const auto got = parseStripPresets(text);
        QCOMPARE(bool(got), bool(expected));
        if (expected) QVERIFY(near(*got, *expected));
    }

    void presetsFormat() {
        QCOMPARE(formatStripPresets(strip::defaultPresets()), QStringLiteral("33, 50, 67, 100"));
        QCOMPARE(formatStripPresets({0.3333, 0.125}), QStringLiteral("33, 13"));
    }

    void releaseFrames_data() {
        QTest::addColumn<Rects>("frames");
        QTest::addColumn<Rects>("expected");
        QTest::newRow("parked left comes to the edge") << Rects{{-400, 100, 600, 500}} << Rects{{0, 100, 600, 500}};
        QTest::newRow("a second one steps right once")
            << Rects{{-400, 100, 600, 500}, {-400, 100, 600, 500}} << Rects{{0, 100, 600, 500}, {32, 100, 600, 500}};
        QTest::newRow("parked right steps left")
            << Rects{{1504, 100, 600, 500}, {1504, 110, 600, 500}} << Rects{{912, 100, 600, 500}, {880, 110, 600, 500}};
        QTest::newRow("a frame inside stays and others step away from it")
            << Rects{{-300, 100, 600, 500}, {0, 100, 600, 500}} << Rects{{32, 100, 600, 500}, {0, 100, 600, 500}};
        QTest::newRow("wider than the screen ends at its left edge")
            << Rects{{200, 0, 2000, 500}} << Rects{{0, 0, 2000, 500}};
        QTest::newRow("no room to step: stays")
            << Rects{{-10, 0, 1500, 500}, {-10, 0, 1500, 500}} << Rects{{0, 0, 1500, 500}, {0, 0, 1500, 500}};
    }
    void releaseFrames() {
        QFETCH(Rects, frames);
        QFETCH(Rects, expected);
        QCOMPARE(StripTiler::releaseFrames(frames, QRectF(0, 0, 1512, 900)), expected);
    }

    void enumNames() {
        for (StripSpeed s : allStripSpeeds())
            QCOMPARE(stripSpeedFromText(rawValue(s)), s);
        for (StripCentre c : allStripCentres())
            QCOMPARE(stripCentreFromText(rawValue(c)), c);
        QVERIFY(!stripSpeedFromText(QStringLiteral("slow")));
    }
};

QTEST_GUILESS_MAIN(TestStripModel)
#include "tst_stripmodel.moc"
