// The strip at work on the simulated desk: sync, placement and the spring
// driven frame by frame, landing checks, focus following, actions, the wheel
// and swipes.

#include "StripFixture.h"
#include "input/KeyboardWorld.h"
#include "input/ModifierBits.h"

#include <functional>

using namespace tw;
using namespace tw::test;

namespace {

const QRectF mainArea = strip::area(tw::Display{mainUuid, mainScreen().visibleFrame, false});

// Where placement puts column i of a strip at its offset.
QRectF columnRect(const QList<double> &widths, int i, double offset, const QRectF &area = mainArea) {
    double x = area.left() + strip::gap - offset;
    for (int j = 0; j < i; ++j)
        x += widths[j] + strip::gap;
    const double w = widths[i];
    double left = x;
    if (area.left() + 8 > x + w)
        left = area.left() + 8 - w;
    else if (x > area.right() - 8)
        left = area.right() - 8;
    return QRectF(left, area.top(), w, area.height());
}

// A window manager that keeps a tenth of every window on screen, and a
// window of its own application for each name, the focus on the first.
QList<AXElement> openOnAManagerThatKeepsATenth(StripFixture &f, const QStringList &names) {
    f.desk.setKeptOnScreen(0.1);
    QList<AXElement> windows;
    for (const QString &name : names)
        windows << f.open(f.app("com.example." + name), name);
    f.desk.focusWindow(windows[0]);
    f.settle();
    return windows;
}

GestureEvent swipe(int fingers, double x, double y, bool began = false) {
    GestureEvent e;
    for (int i = 0; i < fingers; ++i)
        e.touches << GestureTouch{quint64(i + 1), QPointF(x + 0.05 * i, y), began};
    return e;
}
} // namespace

// The desk's strip with windows X, Y, Z of one application.
struct MotionFixture : StripFixture {
    Pid pid = 0;
    QHash<QString, AXElement> byName;

    explicit MotionFixture(const QList<Screen> &screens = {mainScreen()}) : StripFixture(screens) { pid = app(editor); }

    AXElement add(const QString &name, const QRectF &frame = {100, 100, 800, 600}) {
        const AXElement w = open(pid, name, frame);
        byName.insert(name, w);
        return w;
    }
    QString k(const QString &name) { return key(byName.value(name)); }
    QString nameOf(const QString &windowKey) {
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            if (key(it.value()) == windowKey) return it.key();
        return windowKey;
    }
    // The top window of every column, by name.
    QStringList names() {
        QStringList out;
        for (const QStringList &column : columnsOf(mainUuid))
            out << nameOf(column.value(0));
        return out;
    }
    QString focusedName() { return names().value(mainStrip().focus); }
    Strip mainStrip() { return strip->strips().value(mainUuid); }
    // Runs the animation to its end.
    int run() { return desk.framesUntilStill(1.0 / 60); }
    // Windows of these names, the focus on `focus` (when named), the strip
    // made, set up by `configure` and turned on, its motion run out.
    StripTiler &start(const QStringList &names, const QString &focus = {},
                      const std::function<void(StripTiler &)> &configure = {}) {
        for (const QString &name : names)
            add(name);
        settle();
        if (!focus.isEmpty()) {
            desk.focusWindow(byName.value(focus));
            settle();
        }
        StripTiler &s = make();
        if (configure) configure(s);
        s.setOn(true);
        run();
        return s;
    }
};

class TestStripMotion : public QObject {
    Q_OBJECT
private slots:
    // X Y Z with the focus on Y; A, B, C open together: X Y A B C Z, focus on C.
    void newWindowsOpenRightOfTheFocus() {
        MotionFixture f;
        f.add("X");
        const AXElement y = f.add("Y");
        f.add("Z");
        f.desk.focusWindow(y);
        f.settle();
        f.turnOn();
        QCOMPARE(f.names(), (QStringList{"X", "Y", "Z"}));
        QCOMPARE(f.focusedName(), QStringLiteral("Y"));
        f.add("A");
        f.add("B");
        f.add("C");
        f.settle(200ms);
        QCOMPARE(f.names(), (QStringList{"X", "Y", "A", "B", "C", "Z"}));
        QCOMPARE(f.focusedName(), QStringLiteral("C"));
        QVERIFY(f.strip->isTicking());
        f.run();
        QVERIFY(!f.strip->isTicking());

        // At rest: every window at its column's frame, the off-view ones parked with 8 points showing.
        const Strip s = f.mainStrip();
        QCOMPARE(s.offset, s.target);
        const QList<double> widths = stripColumnWidths(s.columns, 8, mainArea);
        QCOMPARE(s.target, stripScrollTarget(widths, 4, mainArea.width(), 0, StripCentre::onOverflow));
        int parked = 0;
        for (int i = 0; i < s.columns.size(); ++i) {
            const QRectF expected = columnRect(widths, i, s.offset);
            QCOMPARE(f.desk.frameOf(f.byName.value(f.names()[i])), expected);
            if (expected.right() == mainArea.left() + 8 || expected.left() == mainArea.right() - 8) ++parked;
        }
        QVERIFY(parked >= 2);
        QVERIFY(f.strip->holds().isEmpty());
    }

    // A window that keeps a wider frame: set again at 0.2 and 0.6 s, recorded as refused at 1.4 s.
    void refusedWidthIsLearned() {
        MotionFixture f;
        const AXElement a = f.add("A");
        f.add("B");
        f.settle();
        f.desk.window(a).minSize = QSizeF(784, 0);
        f.turnOn();
        f.run();
        const QString line = QStringLiteral("A strip window kept width 784 instead of 744");
        f.desk.clock().advance(1300ms);
        QCOMPARE(f.logLines(line), 0);
        f.desk.clock().advance(200ms);
        QCOMPARE(f.logLines(line), 1);
        const Strip s = f.mainStrip();
        const int column = f.names().indexOf("A");
        QCOMPARE(s.columns[column].refused, std::optional(StripColumn::Refused{744, 784}));
        QCOMPARE(stripColumnWidths(s.columns, 8, mainArea)[column], 784.0);
        f.run();
        // The strip is laid out around the width it kept.
        const QList<double> widths = stripColumnWidths(s.columns, 8, mainArea);
        const int other = 1 - column;
        QCOMPARE(f.desk.frameOf(f.byName.value(f.names()[other])).left(),
                 columnRect(widths, other, f.mainStrip().offset).left());
    }

    // A second window of the process in the same frame, off screen, is a tab; closing its host promotes it.
    void tabs() {
        MotionFixture f;
        const AXElement host = f.add("Host");
        f.add("Other", {200, 200, 700, 500});
        f.settle();
        f.turnOn();
        f.run();
        sim::WindowSpec tab{.title = "Tab", .frame = f.desk.frameOf(host), .otherSpace = true};
        const AXElement t = f.desk.addWindow(f.pid, tab);
        f.byName.insert("Tab", t);
        f.desk.focusWindow(host); // the new window took the focus; the user goes back
        f.settle();
        QCOMPARE(f.mainStrip().columns.size(), 2);
        QCOMPARE(f.mainStrip().tabs.value(f.k("Tab")), f.k("Host"));
        const int column = f.names().indexOf("Host");
        f.desk.closeWindow(host);
        f.settle();
        QCOMPARE(f.mainStrip().columns.size(), 2);
        QCOMPARE(f.names().value(column), QStringLiteral("Tab"));
    }

    // Beeps come only from the actions that cannot be done.
    void beeps_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("beeps");
        QTest::newRow("focus left at the first column") << "focusLeft" << 0;
        QTest::newRow("move column left at the first column") << "moveLeft" << 1;
        QTest::newRow("move column right") << "moveRight" << 0;
        QTest::newRow("stack the first one-window column") << "stack" << 1;
        QTest::newRow("stack into the right") << "stackRight" << 0;
        QTest::newRow("pop out of a one-window column") << "popOut" << 1;
        QTest::newRow("up in a one-window column") << "up" << 1;
        QTest::newRow("row taller in a one-window column") << "taller" << 1;
        QTest::newRow("cycle width") << "width" << 0;
        QTest::newRow("wider at full width") << "widerTwice" << 0;
        QTest::newRow("full width") << "full" << 0;
        QTest::newRow("centre") << "centre" << 0;
    }
    void beeps() {
        QFETCH(QString, action);
        QFETCH(int, beeps);
        MotionFixture f;
        StripTiler &s = f.start({"A", "B"}, "A");
        QCOMPARE(f.focusedName(), QStringLiteral("A"));
        f.desk.clearRecords();
        if (action == "focusLeft") s.focusBy(-1);
        if (action == "moveLeft") s.moveColumn(-1);
        if (action == "moveRight") s.moveColumn(+1);
        if (action == "stack") s.toggleStack();
        if (action == "stackRight") s.stackIntoRight();
        if (action == "popOut") s.popOut(+1);
        if (action == "up") s.moveInStack(-1);
        if (action == "taller") s.resizeInStack(+1);
        if (action == "width") s.cycleWidth();
        if (action == "widerTwice") {
            s.resizeColumn(+1);
            s.resizeColumn(+1);
            s.resizeColumn(+1);
        }
        if (action == "full") s.toggleFull();
        if (action == "centre") s.centreColumn();
        QCOMPARE(f.desk.records().beeps, beeps);
    }

    void actionsChangeTheStrip() {
        MotionFixture f;
        StripTiler &s = f.start({"A", "B", "C"}, "A");
        s.moveColumn(+1);
        QCOMPARE(f.names(), (QStringList{"B", "A", "C"}));
        QCOMPARE(f.focusedName(), QStringLiteral("A"));
        s.stackIntoRight();
        QCOMPARE(f.columnsOf(mainUuid).size(), 2);
        QCOMPARE(f.columnsOf(mainUuid)[1], (QStringList{f.k("C"), f.k("A")}));
        s.toggleFull();
        QCOMPARE(f.mainStrip().columns[1].width, 1.0);
        s.toggleFull();
        QCOMPARE(f.mainStrip().columns[1].width, 0.5);
        s.cycleWidth();
        QCOMPARE(f.mainStrip().columns[1].width, 2.0 / 3);
        QVERIFY(!f.mainStrip().columns[1].automatic);
        f.run();
        // The stack's rows share the column.
        const QRectF top = f.desk.frameOf(f.byName.value("C"));
        const QRectF bottom = f.desk.frameOf(f.byName.value("A"));
        QCOMPARE(top.width(), bottom.width());
        QCOMPARE(bottom.top(), top.bottom() + 8);
    }

    // Two quick focus moves go two columns; a focus change within 0.3 s of the strip's raise is not followed.
    void ownRaisesAreNotFollowed() {
        MotionFixture f;
        StripTiler &s = f.start({"A", "B", "C", "D"}, "A");
        const AXElement a = f.byName.value("A"), d = f.byName.value("D");
        s.focusBy(+1);
        f.desk.clock().advance(50ms);
        s.focusBy(+1);
        QCOMPARE(f.focusedName(), QStringLiteral("C"));
        QCOMPARE(f.desk.records().raises(f.byName.value("C")), 1);
        f.desk.focusWindow(d); // within the quiet period: not followed
        f.desk.clock().advance(100ms);
        QCOMPARE(f.focusedName(), QStringLiteral("C"));
        f.desk.clock().advance(300ms);
        f.desk.focusWindow(a); // later: followed
        f.desk.clock().advance(100ms);
        QCOMPARE(f.focusedName(), QStringLiteral("A"));
    }

    // No common desk binds the wheel under the chord (openbox takes Control+Alt and Alt).
    void wheelChordIsFreeOnCommonDesks() {
        qint64 stored = 0;
        if (StripTiler::wheelChord & modifier::control) stored |= modifier_bits::control;
        if (StripTiler::wheelChord & modifier::option) stored |= modifier_bits::option;
        if (StripTiler::wheelChord & modifier::command) stored |= modifier_bits::cmd;
        if (StripTiler::wheelChord & modifier::shift) stored |= modifier_bits::shift;
        QVERIFY(stored != 0);
        const auto held = deskWheelChords().values(stored);
        QVERIFY2(held.isEmpty(), qPrintable(held.value(0).desk));
        QVERIFY(deskWheelChords().contains(modifier_bits::control | modifier_bits::option));
    }

    // Three wheel steps with the chord move one column; a step without the keys starts again.
    void wheel() {
        MotionFixture f;
        f.start({"A", "B", "C"}, "A", [](StripTiler &s) { s.setWheel(true); });
        const auto scroll = [&](double dy, quint32 mods) {
            f.desk.sendMouseEvent(
                {.kind = MouseEventKind::scroll, .location = {500, 500}, .modifiers = mods, .scrollDelta = {0, dy}});
            f.desk.clock().advance(10ms);
        };
        const quint32 both = StripTiler::wheelChord;
        scroll(-1, both);
        scroll(-1, both);
        QCOMPARE(f.focusedName(), QStringLiteral("A"));
        scroll(-1, both | modifier::shift);
        QCOMPARE(f.focusedName(), QStringLiteral("B"));
        f.desk.clock().advance(400ms);
        scroll(-1, both);
        scroll(-1, both);
        scroll(-1, modifier::control);
        scroll(-1, both);
        QCOMPARE(f.focusedName(), QStringLiteral("B"));
        scroll(+10, both); // one big step: one column back
        QCOMPARE(f.focusedName(), QStringLiteral("A"));
    }

    // A three-finger swipe is swallowed, moves the strip, glides, settles on
    // the nearest column and raises its top window; a vertical swipe passes.
    void swipes() {
        MotionFixture f;
        f.start({"A", "B", "C", "D"}, "A", [](StripTiler &s) { s.setSwipeFingers(3); });
        QCOMPARE(f.mainStrip().offset, 0.0);
        f.desk.setPointer({700, 400});
        f.desk.clearRecords();

        f.desk.sendGesture(swipe(3, 0.6, 0.5, true));
        f.desk.clock().advance(8ms);
        for (int i = 1; i <= 4; ++i) {
            f.desk.sendGesture(swipe(3, 0.6 - 0.05 * i, 0.5));
            f.desk.frame(1.0 / 120);
        }
        const QList<sim::Records::Gesture> &g = f.desk.records().gestures;
        QCOMPARE(g.size(), 5);
        QVERIFY(!g[0].swallowed); // landing only records the fingers
        for (int i = 1; i < 5; ++i)
            QVERIFY(g[i].swallowed);
        const double moved = f.mainStrip().offset;
        QVERIFY(moved > 0);
        GestureEvent lift;
        lift.ended = true;
        f.desk.sendGesture(lift);
        f.desk.frame(1.0 / 120);
        f.run();
        const Strip after = f.mainStrip();
        QVERIFY(after.offset > moved); // it glided on
        QCOMPARE(after.offset, after.target);
        // Settled on the column nearest the middle of the view, whose window was raised.
        const QList<double> widths = stripColumnWidths(after.columns, 8, mainArea);
        const QList<double> starts = stripColumnStarts(widths, 8);
        const double middle = after.offset + mainArea.width() / 2;
        for (int i = 0; i < widths.size(); ++i)
            QVERIFY(std::abs(starts[after.focus] + widths[after.focus] / 2 - middle) <=
                    std::abs(starts[i] + widths[i] / 2 - middle));
        QCOMPARE(f.desk.records().raises(f.byName.value(f.names()[after.focus])), 1);

        // Vertical: passes, nothing moves.
        const double before = f.mainStrip().offset;
        f.desk.sendGesture(swipe(3, 0.5, 0.6, true));
        f.desk.sendGesture(swipe(3, 0.5, 0.5));
        f.desk.clock().advance(10ms);
        QCOMPARE(g.size(), 8);
        QVERIFY(!g[6].swallowed);
        QVERIFY(!g[7].swallowed);
        QCOMPARE(f.mainStrip().offset, before);
        // Two fingers with three set: passes.
        f.desk.sendGesture(swipe(2, 0.5, 0.5, true));
        f.desk.sendGesture(swipe(2, 0.3, 0.5));
        f.desk.clock().advance(10ms);
        QVERIFY(!g.last().swallowed);
    }

    // A window manager that keeps a tenth of every window on screen pulls
    // parked columns over the ones in view: once the landing check finds
    // that, parked columns are minimised instead, each shown again when its
    // column comes back, and all of them when the strip is turned off.
    void parkingByMinimising() {
        StripFixture f;
        const QList<AXElement> w = openOnAManagerThatKeepsATenth(f, {"a", "b", "c", "d"});
        StripTiler &s = f.turnOn();
        f.desk.framesUntilStill(1.0 / 60);
        f.settle();
        QVERIFY(s.parksByMinimising());
        QCOMPARE(f.logLines("parked columns are minimised"), 1);
        const auto minimised = [&] {
            QList<bool> out;
            for (const AXElement &e : w)
                out << f.desk.window(e).minimized;
            return out;
        };
        QCOMPARE(f.columnsOf(mainUuid),
                 (QList<QStringList>{{f.key(w[0])}, {f.key(w[1])}, {f.key(w[2])}, {f.key(w[3])}}));
        QCOMPARE(minimised(), (QList<bool>{false, false, true, true}));
        QCOMPARE(s.tucked(), (QSet<QString>{f.key(w[2]), f.key(w[3])}));

        s.focusLast(false);
        f.desk.framesUntilStill(1.0 / 60);
        f.settle();
        QCOMPARE(f.columnsOf(mainUuid).size(), 4);
        QCOMPARE(minimised(), (QList<bool>{true, true, false, false}));
        const Strip last = s.strips().value(mainUuid);
        QCOMPARE(f.desk.window(w[3]).frame, columnRect(stripColumnWidths(last.columns, 8, mainArea), 3, last.offset));
        QCOMPARE(f.engine.focusedWindow().value_or(AXWindow{}).id(), f.key(w[3]));
        QCOMPARE(f.logLines("parked columns are minimised"), 1);

        s.setOn(false);
        f.settle();
        QCOMPARE(minimised(), (QList<bool>{false, false, false, false}));
        QVERIFY(s.tucked().isEmpty());
    }

    // A new window opens right of the focused last column while the parked
    // ones are minimised: the strip scrolls to it from the edge, and it is
    // never minimised on the way (the manager would hand the focus back to
    // the window it left, and the strip would follow it there).
    void newColumnIsNotMinimisedOnItsWayIn() {
        StripFixture f;
        openOnAManagerThatKeepsATenth(f, {"a", "b", "c"});
        StripTiler &s = f.turnOn();
        f.desk.framesUntilStill(1.0 / 60);
        f.settle();
        QVERIFY(s.parksByMinimising());
        s.focusLast(false);
        f.desk.framesUntilStill(1.0 / 60);
        f.settle();

        const AXElement fresh = f.open(f.app("com.example.d"), "d");
        f.desk.focusWindow(fresh);
        for (int ms = 0; ms < 200; ++ms) {
            f.settle(1ms);
            QVERIFY(!f.desk.window(fresh).minimized);
        }
        QCOMPARE(f.columnsOf(mainUuid).last(), QStringList{f.key(fresh)});
        while (f.desk.tickerRunning()) {
            f.desk.frame(1.0 / 60);
            QVERIFY(!f.desk.window(fresh).minimized);
        }
        f.settle();
        QVERIFY(!f.desk.window(fresh).minimized);
        QCOMPARE(s.strips().value(mainUuid).focus, 3);
    }

    // Parked over the monitor beside it, a column is minimised. Two of one
    // application then stand at one parked frame, both out of sight: neither
    // is taken for the other's tab nor by the neighbour's strip, and the desk
    // goes quiet. Brought back, each shows in its own column.
    void parkedOverTheNeighbourStayInTheirStrip() {
        MotionFixture f({mainScreen(), sideScreen()});
        for (const QString &name : QStringList{"A", "B", "C", "D"})
            f.add(name);
        f.settle();
        f.desk.focusWindow(f.byName.value("A"));
        f.settle();
        StripTiler &s = f.make();
        s.setOn(true);
        const auto quiet = [&] { return f.desk.clock().advanceAtMost(2s, 20000); };
        const auto minimised = [&] {
            QStringList out;
            for (const QString &name : QStringList{"A", "B", "C", "D"})
                if (f.desk.window(f.byName.value(name)).minimized) out << name;
            return out;
        };
        // Every window in one column of one strip, none a tab.
        const auto heldOnce = [&] {
            QStringList held;
            for (const Strip &strip : s.strips()) {
                held += strip.windowKeys();
                held += strip.tabs.keys();
            }
            held.sort();
            QStringList all;
            for (const AXElement &w : std::as_const(f.byName))
                all << f.key(w);
            all.sort();
            return held == all && s.strips().value(mainUuid).tabs.isEmpty();
        };
        QVERIFY(quiet());
        QCOMPARE(f.names(), (QStringList{"A", "B", "C", "D"}));
        QVERIFY(heldOnce());
        QCOMPARE(minimised(), (QStringList{"C", "D"}));

        s.focusLast(false);
        f.run();
        QVERIFY(quiet());
        QCOMPARE(f.names(), (QStringList{"A", "B", "C", "D"}));
        QVERIFY(heldOnce());
        QCOMPARE(minimised(), QStringList());
        QCOMPARE(f.desk.frameOf(f.byName.value("D")).right(), mainArea.right() - 8);
    }

    // Windows that take their frames late are not taken for a manager that
    // keeps them on screen.
    void slowWindowsStillParkOffScreen() {
        StripFixture f;
        QList<AXElement> w;
        for (const QString &name : QStringList{"a", "b", "c", "d"}) {
            w << f.open(f.app("com.example." + name), name);
            f.desk.window(w.last()).frameDelay = 300ms;
        }
        f.desk.focusWindow(w[0]);
        f.settle();
        StripTiler &s = f.turnOn();
        f.desk.framesUntilStill(1.0 / 60);
        f.settle(3s);
        QVERIFY(!s.parksByMinimising());
        QVERIFY(s.tucked().isEmpty());
        QCOMPARE(f.desk.window(w[3]).frame.left(), mainArea.right() - 8);
    }

    // A display that goes mid-glide takes the glide with it: nothing resumes
    // or raises a window when it returns.
    void glideEndsWithItsDisplay() {
        StripFixture f({mainScreen(), sideScreen()});
        const Pid pid = f.app(editor);
        QList<AXElement> side;
        for (int i = 0; i < 4; ++i)
            side << f.open(pid, QStringLiteral("S%1").arg(i), {1600, 100, 800, 600});
        f.settle();
        StripTiler &s = f.make();
        s.setSwipeFingers(3);
        s.setOn(true);
        f.desk.framesUntilStill(1.0 / 60);
        QCOMPARE(f.columnsOf(sideUuid).size(), 4);

        f.desk.setPointer({2200, 400});
        f.desk.sendGesture(swipe(3, 0.6, 0.5, true));
        f.desk.clock().advance(8ms);
        for (int i = 1; i <= 4; ++i) {
            f.desk.sendGesture(swipe(3, 0.6 + 0.05 * i, 0.5));
            f.desk.frame(1.0 / 120);
        }
        GestureEvent lift;
        lift.ended = true;
        f.desk.sendGesture(lift);
        f.desk.frame(1.0 / 120);
        QVERIFY(s.swipes().contains(sideUuid));

        f.desk.setScreens({mainScreen()});
        f.mouseUp();
        QVERIFY(!s.swipes().contains(sideUuid));
        f.desk.clearRecords();
        f.desk.setScreens({mainScreen(), sideScreen()});
        f.mouseUp();
        f.desk.framesUntilStill(1.0 / 60);
        for (const AXElement &w : side)
            QCOMPARE(f.desk.records().raises(w), 0);
    }

    // Scrolling passes fractional offsets: the windows are only moved, never
    // sized, on the way.
    void glideOnlyMoves() {
        MotionFixture f;
        StripTiler &s = f.start({"A", "B", "C", "D"}, "A");
        f.desk.clearRecords();
        s.focusLast(false);
        QVERIFY(f.run() > 2);
        QVERIFY(!f.desk.records().writes.isEmpty());
        for (const AXElement &w : std::as_const(f.byName)) {
            QCOMPARE(f.desk.records().writesTo(w, ax::size).size(), 0);
            QCOMPARE(f.desk.records().writesTo(w, ax::frame).size(), 0);
        }
    }

    void offOrSuspendedDoesNothing() {
        MotionFixture f;
        StripTiler &s = f.start({"A", "B"});
        s.setSuspended(true);
        const Strip before = f.mainStrip();
        f.desk.clearRecords();
        s.focusBy(+1);
        s.moveColumn(-1);
        s.toggleStack();
        QCOMPARE(f.mainStrip(), before);
        QCOMPARE(f.desk.records().beeps, 0);
        QVERIFY(f.desk.records().writes.isEmpty());
    }

    // Under the desk's Reduce Motion a focus move lands at once, with no
    // frames of glide; turned back off, the next move glides again.
    void reduceMotionLandsAtOnce() {
        MotionFixture f;
        StripTiler &s = f.start({"A", "B", "C", "D", "E"}, "A");
        f.desk.setReduceMotion(true);
        f.desk.clock().advance(1ms);
        s.focusBy(+3);
        QCOMPARE(f.mainStrip().offset, f.mainStrip().target);
        QCOMPARE(f.run(), 0);
        f.desk.setReduceMotion(false);
        f.desk.clock().advance(1ms);
        s.focusBy(-3);
        QVERIFY(f.mainStrip().offset != f.mainStrip().target);
        QVERIFY(f.run() > 1);
    }
};

QTEST_GUILESS_MAIN(TestStripMotion)
#include "tst_stripmotion.moc"
