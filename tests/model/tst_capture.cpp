/*
 * Checks how windows become stored slots and how those slots become window frames again.
 * capturePlaces turns frames into unit frames, which are fractions of a display's visible area,
 * and targetFrames multiplies them back out, on the saved displays or on others that take over
 * their roles. Further tests merge a new capture into a saved Scene, choose the saved layout that
 * serves the connected displays, and check preview rectangles and the free point of a tile.
 * Displays and windows are plain literals, and no test depends on another having run.
 */
#include "model/Capture.h"

#include <QtTest>

using namespace tw;
using D = tw::Display;

namespace {
// Fills WindowSlot by position, so the arguments follow the order of its fields. Without a role a
// slot can find its display by key alone, and without an id it belongs to no particular window.
WindowSlot slot(const char *app, qint64 index, const char *display, QRectF unit,
                std::optional<DisplayRole> role = std::nullopt, std::optional<quint32> id = std::nullopt) {
    return WindowSlot{QLatin1String(app), index, QLatin1String(display), unit, role, id};
}

// The saved desk: a laptop panel "P" with a large external display "M".
DeskScene savedScene() {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.apps = {QStringLiteral("safari"), QStringLiteral("notes")};
    // The layout key joins the display keys in sorted order. Each slot carries its display's key
    // and its role: the key finds the same display again, and the role lets another one stand in
    // when that key is absent.
    s.layouts.insert(QStringLiteral("M+P"), {slot("safari", 0, "M", {0, 0, 0.5, 1}, DisplayRole::main),
                                             slot("notes", 0, "P", {0.5, 0, 0.5, 0.5}, DisplayRole::laptop)});
    return s;
}
} // namespace

// The macro has to be used at global scope, so it comes after the namespace closes.
Q_DECLARE_METATYPE(QList<tw::Display>)
Q_DECLARE_METATYPE(QList<std::optional<QRectF>>)

class TestCapture : public QObject {
    Q_OBJECT

private slots:
    // The display holding the largest share of the window gets it, and the unit frame is measured
    // from that display's corner. The first row has 300 on A and 700 on B, giving (700 - 1000) /
    // 1000 = -0.3, so a unit frame may lie partly outside 0..1.
    void displayChoiceAndPullIn_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QRectF>("unit");
        // A at x 0..1000, B at x 1000..2000, both 1000 high.
        QTest::newRow("mostly on B") << QRectF(700, 0, 1000, 1000) << "B" << QRectF(-0.3, 0, 1, 1);
        // Exactly half on the display is enough: 500 of 1000 are on A, so x stays 0.5 and nothing
        // is pulled in.
        QTest::newRow("split in half: first listed") << QRectF(500, 0, 1000, 500) << "A" << QRectF(0.5, 0, 1, 0.5);
        // Only 400 of 1000 are on A, so x moves from -0.6 to 0 and the size stays. The next row
        // has 600 on A and keeps its -0.4.
        QTest::newRow("less than half on: pulled in") << QRectF(-600, 0, 1000, 500) << "A" << QRectF(0, 0, 1, 0.5);
        QTest::newRow("more than half on: kept") << QRectF(-400, 0, 1000, 500) << "A" << QRectF(-0.4, 0, 1, 0.5);
    }
    void displayChoiceAndPullIn() {
        QFETCH(QRectF, frame);
        QFETCH(QString, display);
        QFETCH(QRectF, unit);
        const QList<D> displays{D{"A", {0, 0, 1000, 1000}, false}, D{"B", {1000, 0, 1000, 1000}, false}};
        const Capture c = capturePlaces({{QStringLiteral("app"), frame, 0}}, displays);
        // QCOMPARE leaves the test on failure, so the lookups below are reached only with one
        // place present.
        QCOMPARE(c.places.size(), 1);
        QCOMPARE(c.places[0].displayUUID, display);
        QCOMPARE(c.places[0].unitFrame, unit);
        QVERIFY(c.places[0].role.has_value());
        // Window number 0 stands for an unknown window and must come out as no windowID, not as 0.
        QVERIFY(!c.places[0].windowID);
        QCOMPARE(c.key, QStringLiteral("A+B"));
    }

    // Indexes count the windows of one app from 0 in the order given, and a window on no display
    // uses none up: safari 1, 3 and 4 get 0, 1 and 2 although 9 came between. Apps are listed
    // once, by first appearance.
    void indexesAppsAndDroppedWindows() {
        const QList<D> displays{D{"A", {0, 0, 1000, 1000}, true}};
        const Capture c = capturePlaces({{"safari", {0, 0, 10, 10}, 1},
                                         {"safari", {5000, 0, 10, 10}, 9}, // on no display
                                         {"notes", {0, 0, 10, 10}, 2},
                                         {"safari", {0, 0, 10, 10}, 3},
                                         {"safari", {0, 0, 10, 10}, 4}},
                                        displays);
        QCOMPARE(c.apps, (QStringList{"safari", "notes"}));
        QList<qint64> indexes;
        for (const WindowSlot &s : c.places)
            indexes.append(s.index);
        QCOMPARE(indexes, (QList<qint64>{0, 0, 1, 2}));
        QCOMPARE(c.places[0].role, DisplayRole::laptop);
        QCOMPARE(c.places[0].windowID, 1u);

        const Capture none = capturePlaces({{"safari", {0, 0, 10, 10}, 1}}, {});
        QVERIFY(none.places.isEmpty());
        QCOMPARE(none.key, QString());
    }

    // This method hides the free function of the same name inside the class, hence tw:: on the
    // calls. After the Scene come the windows captured now, the numbers of uncaptured windows
    // whose slots stay, and the displays.
    void rememberWindows() {
        const QList<D> displays{D{"P", {0, 0, 1000, 1000}, true}};
        DeskScene s;
        s.apps = {"safari", "notes"};
        s.layouts.insert("P", {slot("safari", 0, "P", {0, 0, 1, 1}, DisplayRole::laptop, 10),
                               slot("safari", 1, "P", {0, 0, 1, 1}, DisplayRole::laptop, 11),
                               slot("notes", 0, "P", {0, 0, 1, 1}, DisplayRole::laptop, 20)});
        // A layout for displays that are not connected. It has to come through untouched, since
        // only the entry under the current key, P, is rewritten.
        s.layouts.insert("other", {slot("x", 0, "Q", {0, 0, 1, 1})});

        // Nothing of the Scene's on a display: unchanged.
        QCOMPARE(
            tw::rememberWindows(s, {{"safari", {5000, 0, 10, 10}, 12}, {"mail", {0, 0, 10, 10}, 30}}, {}, displays), s);

        // Safari captured again; its minimised window 11 keeps its slot, window 10's old slot goes;
        // Notes had nothing captured and keeps its slot.
        const DeskScene r =
            tw::rememberWindows(s, {{"safari", {0, 0, 500, 500}, 12}, {"mail", {0, 0, 10, 10}, 30}}, {11}, displays);
        QCOMPARE(r.layouts.value("other"), s.layouts.value("other"));
        const QList<WindowSlot> p = r.layouts.value("P");
        // Window 10 was neither captured nor kept aside, and mail is not one of the Scene's apps,
        // so neither has a slot here.
        QCOMPARE(p.size(), 3);
        QCOMPARE(p[0].windowID, 12u);
        QCOMPARE(p[0].unitFrame, QRectF(0, 0, 0.5, 0.5));
        QCOMPARE(p[1].windowID, 11u);
        QCOMPARE(p[2].bundleID, QStringLiteral("notes"));

        // The first window kept aside: its slot is numbered after the one captured now.
        const QList<WindowSlot> q =
            tw::rememberWindows(s, {{"safari", {0, 0, 500, 500}, 12}}, {10}, displays).layouts.value("P");
        // This time window 11 is the one that loses its slot. Window 10 was stored with index 0
        // and moves to 1, because window 12 now takes 0.
        QCOMPARE(q.size(), 3);
        QCOMPARE(q[0].index, 0);
        QCOMPARE(q[1].windowID, 10u);
        QCOMPARE(q[1].index, 1);
    }

    // Which stored entry serves the displays connected now.
    void slotsForDisplays() {
        // Without an entry for the exact key, a layout scores by the roles it shares with the
        // connected displays, not by its number of slots. P holds three slots but one role, and
        // still loses to E+P with two slots and two roles.
        QMap<QString, QList<WindowSlot>> layouts;
        layouts.insert("E+P", {slot("a", 0, "E", {}, DisplayRole::main), slot("b", 0, "P", {}, DisplayRole::laptop)});
        layouts.insert("P", {slot("a", 0, "P", {}, DisplayRole::laptop), slot("b", 0, "P", {}, DisplayRole::laptop),
                             slot("c", 0, "P", {}, DisplayRole::laptop)});
        const QList<D> three{D{"P", {0, 0, 100, 100}, true}, D{"M", {100, 0, 300, 300}, false},
                             D{"S", {400, 0, 200, 200}, false}};
        // Panel and two externals: laptop+main scores 2, laptop alone 1.
        QCOMPARE(slotsForCurrentDisplays(layouts, three), layouts.value("E+P"));
        // Panel alone: E+P scores 0, P scores 1.
        const QList<D> panel{D{"P", {0, 0, 100, 100}, true}};
        QCOMPARE(slotsForCurrentDisplays(layouts, panel), layouts.value("P"));
        // Equal scores: more slots wins; equal counts: the key sorting first.
        QMap<QString, QList<WindowSlot>> tie;
        // The three layouts have only laptop slots and so score the same against the panel. A
        // drops out with one slot against two, and B sorts before C.
        tie.insert("A", {slot("a", 0, "A", {}, DisplayRole::laptop)});
        tie.insert("B", {slot("b", 0, "B", {}, DisplayRole::laptop), slot("c", 0, "B", {}, DisplayRole::laptop)});
        tie.insert("C", {slot("d", 0, "C", {}, DisplayRole::laptop), slot("e", 0, "C", {}, DisplayRole::laptop)});
        QCOMPARE(slotsForCurrentDisplays(tie, panel), tie.value("B"));
        // An exact entry wins even when empty.
        tie.insert("P", {});
        // An empty entry has to be told apart from no entry: a Scene saved with no windows on this
        // desk must not borrow the layout of another.
        QCOMPARE(slotsForCurrentDisplays(tie, panel), QList<WindowSlot>{});
        QCOMPARE(slotsForCurrentDisplays({}, panel), QList<WindowSlot>{});
    }

    // The Scene was saved on "M+P"; each row is a desk connected now.
    void placementAcrossDisplaySets_data() {
        // A frame is the display's origin plus the unit frame times its size. Safari holds the
        // left half of main: on M, x = 1000 + 0 * 2000 = 1000 and the width is 0.5 * 2000 = 1000.
        QTest::addColumn<QList<D>>("displays");
        QTest::addColumn<QList<std::optional<QRectF>>>("frames"); // safari, notes
        QTest::newRow("same displays") << QList<D>{D{"P", {0, 0, 1000, 600}, true},
                                                   D{"M", {1000, 0, 2000, 1200}, false}}
                                       << QList<std::optional<QRectF>>{QRectF(1000, 0, 1000, 1200),
                                                                       QRectF(500, 0, 500, 300)};
        QTest::newRow("other external takes the main slot")
            << QList<D>{D{"P", {0, 0, 1000, 600}, true}, D{"N", {-800, 0, 800, 600}, false}}
            << QList<std::optional<QRectF>>{QRectF(-800, 0, 400, 600), QRectF(500, 0, 500, 300)};
        // Roles decide here, not list order: Q is larger than S and becomes main although S comes
        // first, and L is the laptop by its built-in flag.
        QTest::newRow("new panel and new main")
            << QList<D>{D{"S", {0, 0, 500, 500}, false}, D{"Q", {500, 0, 1000, 1000}, false},
                        D{"L", {0, 500, 1000, 500}, true}}
            << QList<std::optional<QRectF>>{QRectF(500, 0, 500, 1000), QRectF(500, 500, 500, 250)};
        // Safari's main role fits nothing, so its half is taken of L. Notes finds the panel by
        // role and starts at 100 + 0.5 * 1000 = 600.
        QTest::newRow("no main now: first display")
            << QList<D>{D{"L", {100, 0, 1000, 1000}, true}}
            << QList<std::optional<QRectF>>{QRectF(100, 0, 500, 1000), QRectF(600, 0, 500, 500)};
        // The result still has one entry for each window asked about, here without a frame.
        QTest::newRow("no displays") << QList<D>{} << QList<std::optional<QRectF>>{std::nullopt, std::nullopt};
    }
    void placementAcrossDisplaySets() {
        QFETCH(QList<D>, displays);
        QFETCH(QList<std::optional<QRectF>>, frames);
        QCOMPARE(targetFrames(savedScene(), displays, {"safari", "notes"}, {0, 0}), frames);
    }

    void windowsKeepTheirOwnSlotsFirst() {
        DeskScene s;
        const QList<D> displays{D{"A", {0, 0, 100, 100}, false}};
        s.layouts.insert("A", {slot("app", 0, "A", {0, 0, 0.5, 1}, {}, 7), slot("app", 1, "A", {0.5, 0, 0.5, 1}, {}, 8),
                               slot("gone", 0, "Z", {0, 0, 1, 1})});
        // The second window still has number 7; the first takes what is left.
        const auto frames = targetFrames(s, displays, {"app", "app", "other"}, {99, 7, 0});
        // Window 99 matches no stored number, so it gets the right half left over from window 8.
        // Handing out slots strictly in order would have given it the left half, which belongs to
        // window 7.
        QCOMPARE(frames[0], QRectF(50, 0, 50, 100));
        QCOMPARE(frames[1], QRectF(0, 0, 50, 100));
        QVERIFY(!frames[2]);
        // A slot whose display is gone and which has no role lands on the first display.
        QCOMPARE(displayForSlot(slot("gone", 0, "Z", {}), displays)->uuid, QStringLiteral("A"));
    }

    // A stored unit frame is outside input: whatever it says, the frame sent
    // lies within the display it was placed on.
    void placedFramesStayOnTheDisplay_data() {
        // The display spans 100..500 both ways. The size is limited to 0..400, and the position to
        // what keeps that size inside, so the far away row ends at y = 500 - 200 = 300.
        QTest::addColumn<QRectF>("unit");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("inside") << QRectF(0.25, 0.5, 0.5, 0.25) << QRectF(200, 300, 200, 100);
        QTest::newRow("huge") << QRectF(0, 0, 1e7, 1e7) << QRectF(100, 100, 400, 400);
        QTest::newRow("far away") << QRectF(-1e9, 1e9, 0.5, 0.5) << QRectF(100, 300, 200, 200);
        QTest::newRow("hanging off the right") << QRectF(0.75, 0, 0.5, 1) << QRectF(300, 100, 200, 400);
        QTest::newRow("negative size") << QRectF(0.5, 0.5, -1, -1) << QRectF(300, 300, 0, 0);
        // NaN compares false with every number, so ordinary bounds checks can let it through. Here
        // x falls back to the display's edge and the width to 0, while the valid height still
        // gives 400.
        QTest::newRow("not a number") << QRectF(qQNaN(), 0, qQNaN(), 1) << QRectF(100, 100, 0, 400);
    }
    void placedFramesStayOnTheDisplay() {
        QFETCH(QRectF, unit);
        QFETCH(QRectF, frame);
        DeskScene s;
        s.layouts.insert("A", {slot("app", 0, "A", unit)});
        const QList<D> displays{D{"A", {100, 100, 400, 400}, false}};
        QCOMPARE(targetFrames(s, displays, {"app"}, {0}), QList<std::optional<QRectF>>{frame});
    }

    void mergeAndMissing() {
        const QList<WindowSlot> have{slot("a", 0, "A", {}, {}, 1)};
        const QList<WindowSlot> more{slot("a", 0, "A", {}, {}, 1), slot("b", 0, "A", {}, {}, 2),
                                     slot("c", 0, "A", {}, {}, 3), slot("d", 0, "A", {})};
        // Window 1 is already held, 3 is not in the live list and d has no number, so only b
        // joins. Slots already held stay whatever the live list says, as the next check shows.
        QCOMPARE(mergeLiveWindows(have, more, {1, 2}), (QList<WindowSlot>{have[0], more[1]}));
        QCOMPARE(mergeLiveWindows(have, more, {}), have);
        QCOMPARE(missingStrings({"a", "b"}, {"c", "a", "c", "d"}), (QStringList{"c", "c", "d"}));
    }

    void preview_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<QList<QRectF>>("rects");
        // QRectF compares approximately, so these thirds need not match the computed ones to the
        // last bit.
        const double t = 1.0 / 3;
        QTest::newRow("none") << 0 << false << QList<QRectF>{};
        QTest::newRow("one strip") << 1 << true << QList<QRectF>{{0, 0, 1, 1}};
        QTest::newRow("two") << 2 << false << QList<QRectF>{{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}};
        QTest::newRow("three") << 3 << false << QList<QRectF>{{0, 0, 0.6, 1}, {0.6, 0, 0.4, 0.5}, {0.6, 0.5, 0.4, 0.5}};
        // A strip may run past the right edge: each tile is 0.46 wide, so the third spans
        // 0.92..1.38.
        QTest::newRow("three strip") << 3 << true
                                     << QList<QRectF>{{0, 0, 0.46, 1}, {0.46, 0, 0.46, 1}, {0.92, 0, 0.46, 1}};
        // Rows hold up to three tiles here and a shorter last row is stretched: five gives thirds
        // above halves, seven ends in one full-width tile.
        QTest::newRow("five") << 5 << false
                              << QList<QRectF>{{0, 0, t, 0.5},
                                               {t, 0, t, 0.5},
                                               {2 * t, 0, t, 0.5},
                                               {0, 0.5, 0.5, 0.5},
                                               {0.5, 0.5, 0.5, 0.5}};
        QTest::newRow("seven") << 7 << false
                               << QList<QRectF>{{0, 0, t, t}, {t, 0, t, t},     {2 * t, 0, t, t}, {0, t, t, t},
                                                {t, t, t, t}, {2 * t, t, t, t}, {0, 2 * t, 1, t}};
    }
    void preview() {
        QFETCH(int, count);
        QFETCH(bool, strip);
        QFETCH(QList<QRectF>, rects);
        QCOMPARE(previewRects(count, strip ? DeskScene::LayoutKind::strip : DeskScene::LayoutKind::autoTile), rects);
    }

    void uncovered() {
        // The first argument picks the tile, and the answer is a fraction of that tile. When later
        // tiles cover it completely, its centre is the fallback.
        QCOMPARE(uncoveredPoint(0, {{0, 0, 100, 100}, {0, 0, 100, 100}}), QPointF(0.5, 0.5));
        // Centre covered, left middle free.
        QCOMPARE(uncoveredPoint(0, {{0, 0, 100, 100}, {40, 0, 60, 100}}), QPointF(0.25, 0.5));
        // Right and bottom edges lie outside: a tile ending at the centre does not cover it.
        QCOMPARE(uncoveredPoint(0, {{0, 0, 100, 100}, {0, 0, 50, 50}}), QPointF(0.5, 0.5));
        // Earlier tiles lie behind.
        QCOMPARE(uncoveredPoint(1, {{0, 0, 100, 100}, {0, 0, 100, 100}}), QPointF(0.5, 0.5));
    }
};

QTEST_GUILESS_MAIN(TestCapture)
#include "tst_capture.moc"
