/*
 * Checks the rules for displays: the key of a set, the roles given out, the area left after a
 * reserve, the split into virtual screens, stepping to a neighbour, and the JSON form of the
 * settings. Most tests pair a _data method, which lists rows, with a method that runs once for
 * each row. The split ties several rules together: it works on the area after the reserve and adds
 * the # suffix that baseDisplayKey takes off again.
 */
#include "model/DisplayModel.h"
#include "model/Json.h"
#include "tiling/TileKind.h"

#include <QJsonDocument>
#include <QtTest>

using namespace tw;

namespace {
tw::Display display(const char *uuid, QRectF visible, bool builtIn = false) {
    return tw::Display{QLatin1String(uuid), visible, builtIn};
}
using Roles = QHash<QString, DisplayRole>;
} // namespace

Q_DECLARE_METATYPE(QList<tw::Display>)
Q_DECLARE_METATYPE(tw::Reserve)

class TestDisplayModel : public QObject {
    Q_OBJECT

private slots:
    void setKey_data() {
        // Sorting makes the key independent of the order in which displays are listed. It goes by
        // character code, so 19 comes before A1, and repeats are kept.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("key");
        QTest::newRow("sorted whichever order") << QStringList{"B", "A"} << "A+B";
        QTest::newRow("digits before capitals") << QStringList{"A1", "19"} << "19+A1";
        QTest::newRow("one") << QStringList{"X"} << "X";
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("twice is joined twice") << QStringList{"B", "A", "B"} << "A+B+B";
    }
    void setKey() {
        QFETCH(QStringList, keys);
        QFETCH(QString, key);
        QCOMPARE(displaySetKey(keys), key);
    }

    void roles_data() {
        // The built-in display gets the laptop role and does not compete for main. Among the
        // others the largest area wins: M has 2560 * 1440 = 3,686,400 against 1920 * 1080 =
        // 2,073,600 for S.
        QTest::addColumn<QList<tw::Display>>("displays");
        QTest::addColumn<Roles>("roles");
        QTest::newRow("laptop, larger main, smaller second")
            << QList<tw::Display>{display("P", {0, 0, 1512, 945}, true), display("S", {1512, 0, 1920, 1080}),
                                  display("M", {3432, 0, 2560, 1440})}
            << Roles{{"P", DisplayRole::laptop}, {"M", DisplayRole::main}, {"S", DisplayRole::second}};
        // Both areas are 2,073,600, so the key decides and A wins though listed second. The roles
        // then do not change with list order.
        QTest::newRow("equal areas: lower key is main")
            << QList<tw::Display>{display("B", {0, 0, 1920, 1080}), display("A", {1920, 0, 1080, 1920})}
            << Roles{{"A", DisplayRole::main}, {"B", DisplayRole::second}};
        QTest::newRow("laptop alone has no main")
            << QList<tw::Display>{display("P", {0, 0, 1512, 945}, true)} << Roles{{"P", DisplayRole::laptop}};
        // The panel is far larger here, 6,000,000 against 480,000, and still does not become main.
        QTest::newRow("one external beside the laptop is main")
            << QList<tw::Display>{display("P", {0, 0, 3000, 2000}, true), display("E", {3000, 0, 800, 600})}
            << Roles{{"P", DisplayRole::laptop}, {"E", DisplayRole::main}};
    }
    void roles() {
        QFETCH(QList<tw::Display>, displays);
        QFETCH(Roles, roles);
        QCOMPARE(displayRoles(displays), roles);
    }

    void reserve_data() {
        // A reserve is held between 0 and half of the display along its own axis. In the left row
        // that is 1440 / 2 = 720, so x becomes 100 + 720 = 820; at the bottom it is 900 / 2 = 450.
        QTest::addColumn<Reserve>("reserve");
        QTest::addColumn<QRectF>("result");
        // tw::Display 1440 by 900 at (100, 50).
        QTest::newRow("left beyond half") << Reserve{Reserve::Edge::left, 2000} << QRectF(820, 50, 720, 900);
        QTest::newRow("negative takes nothing") << Reserve{Reserve::Edge::top, -10} << QRectF(100, 50, 1440, 900);
        // Top and left move the origin as well as shrinking the area, while bottom and right only
        // shrink it.
        QTest::newRow("top") << Reserve{Reserve::Edge::top, 30} << QRectF(100, 80, 1440, 870);
        QTest::newRow("bottom beyond half") << Reserve{Reserve::Edge::bottom, 1000} << QRectF(100, 50, 1440, 450);
        QTest::newRow("right") << Reserve{Reserve::Edge::right, 200} << QRectF(100, 50, 1240, 900);
    }
    void reserve() {
        QFETCH(Reserve, reserve);
        QFETCH(QRectF, result);
        QCOMPARE(reserve.apply(QRectF(100, 50, 1440, 900)), result);
    }

    void virtualScreens_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<QRectF>>("rects");
        // Each third is 1000 wide and grows by half the gap of 10 on a side that touches a
        // neighbour: 500..1505, 1495..2505 and 2495..3500. Neighbours overlap by the whole gap,
        // and the outer edges stay on the display.
        const QList<QRectF> three{{500, 0, 1005, 1000}, {1495, 0, 1010, 1000}, {2495, 0, 1005, 1000}};
        const QStringList threeKeys{"D#1", "D#2", "D#3"};
        QTest::newRow("3") << qint64(3) << threeKeys << three;
        QTest::newRow("5 acts as 3") << qint64(5) << threeKeys << three;
        QTest::newRow("2") << qint64(2) << QStringList{"D#1", "D#2"}
                           << QList<QRectF>{{500, 0, 1505, 1000}, {1995, 0, 1505, 1000}};
        // Below 2 the area stays whole and keeps the plain key, with no # suffix.
        QTest::newRow("1 is the display") << qint64(1) << QStringList{"D"} << QList<QRectF>{{500, 0, 3000, 1000}};
        QTest::newRow("0 is the display") << qint64(0) << QStringList{"D"} << QList<QRectF>{{500, 0, 3000, 1000}};
    }
    void virtualScreens() {
        QFETCH(qint64, count);
        QFETCH(QStringList, keys);
        QFETCH(QList<QRectF>, rects);
        DisplaySettings settings;
        settings.virtualScreens = count;
        const QList<tw::Display> areas = splitVirtualScreens(display("D", {500, 0, 3000, 1000}, true), settings, 10);
        // Compared first because the loop indexes keys and rects by the number of areas.
        QCOMPARE(areas.size(), keys.size());
        for (qsizetype i = 0; i < areas.size(); ++i) {
            QCOMPARE(areas[i].uuid, keys[i]);
            QCOMPARE(areas[i].visible, rects[i]);
            QVERIFY(areas[i].builtIn);
        }
    }

    void virtualScreensTakeTheReserveFirst() {
        DisplaySettings settings;
        // 300 is under half of 3300, so it is taken in full and leaves 300..3300. The default
        // count leaves the area undivided, which shows that the reserve applies even without a
        // split.
        settings.reserved = Reserve{Reserve::Edge::left, 300};
        const QList<tw::Display> areas = splitVirtualScreens(display("D", {0, 0, 3300, 1000}), settings, 0);
        QCOMPARE(areas, QList<tw::Display>{display("D", {300, 0, 3000, 1000})});
    }

    void baseKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("base");
        // The base is the first non-empty piece between # signs, so a leading # is skipped. "##"
        // has no such piece and comes back unchanged.
        QTest::newRow("virtual screen") << "X#2"
                                        << "X";
        QTest::newRow("plain") << "X"
                               << "X";
        QTest::newRow("only hashes") << "##"
                                     << "##";
        QTest::newRow("leading hash") << "#X#1"
                                      << "X";
    }
    void baseKey() {
        QFETCH(QString, key);
        QFETCH(QString, base);
        QCOMPARE(baseDisplayKey(key), base);
    }

    void neighbour_data() {
        // Displays are ordered by left edge, then top: A, B, C, D. Steps wrap in both directions,
        // so 9 from A is 9 mod 4 = 1 step and ends on B.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("to"); // empty: none
        // Listed out of position order; B and C share their left edge.
        QTest::newRow("right-most +1 wraps to left-most") << "D" << 1 << "A";
        QTest::newRow("left-most -1 wraps to right-most") << "A" << -1 << "D";
        QTest::newRow("same x ordered by y") << "B" << 1 << "C";
        QTest::newRow("two steps") << "A" << 2 << "C";
        QTest::newRow("far beyond the end") << "A" << 9 << "B";
        QTest::newRow("unknown key") << "Z" << 1 << "";
    }
    void neighbour() {
        QFETCH(QString, from);
        QFETCH(int, step);
        QFETCH(QString, to);
        const QList<tw::Display> displays{display("D", {3000, 0, 100, 100}), display("C", {1000, 500, 100, 100}),
                                          display("A", {0, 0, 100, 100}), display("B", {1000, 0, 100, 100})};
        const auto got = neighbourDisplay(from, step, displays);
        // No neighbour becomes a null QString, which equals the empty text of the last row.
        QCOMPARE(got ? got->uuid : QString(), to);
    }

    void neighbourOfALoneDisplayIsNone() {
        // Wrapping would lead from A back to itself, and that counts as no neighbour.
        QVERIFY(!neighbourDisplay(QStringLiteral("A"), 1, {display("A", {0, 0, 10, 10})}));
    }

    void settingsJson_data() {
        // virtualScreens is required, while kind and reserved may be absent or null. A value that
        // is given has to be valid: names match by case, and a reserve needs its size.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reads");
        QTest::newRow("full") << QByteArray(R"({"kind": "columns", "reserved": {"edge": "left", "size": 200},
            "tiling": true, "virtualScreens": 2, "shape": "ultrawide", "maxWindowWidth": 1800})")
                              << true;
        QTest::newRow("no virtualScreens") << QByteArray(R"({"tiling": true})") << false;
        QTest::newRow("kind in other case")
            << QByteArray(R"({"tiling": true, "virtualScreens": 1, "kind": "Grid"})") << false;
        QTest::newRow("null optionals")
            << QByteArray(R"({"tiling": false, "virtualScreens": 1, "kind": null, "reserved": null})") << true;
        QTest::newRow("reserve without size")
            << QByteArray(R"({"tiling": true, "virtualScreens": 1, "reserved": {"edge": "top"}})") << false;
        QTest::newRow("unknown edge")
            << QByteArray(R"({"tiling": true, "virtualScreens": 1, "reserved": {"edge": "middle", "size": 1}})")
            << false;
    }
    void settingsJson() {
        QFETCH(QByteArray, text);
        QFETCH(bool, reads);
        try {
            const DisplaySettings s = displaySettingsFromJson(QJsonDocument::fromJson(text).object());
            QVERIFY(reads);
            // If toJson wrote something the reader refuses, the JsonError would reach the catch
            // below and fail the row there, since it is marked as readable.
            QCOMPARE(displaySettingsFromJson(toJson(s)), s);
        } catch (const JsonError &) {
            QVERIFY(!reads);
        }
    }

    // The model stores the tiler's kinds by name; its names must follow the tiler's cases.
    void settingsKindNames() {
        // Listed by hand, so a kind added to TileKind is covered only once it is added here.
        // Renaming one would make settings already written with it unreadable.
        const QList<std::pair<TileKind, QString>> kinds{{TileKind::grid, "grid"},
                                                        {TileKind::columns, "columns"},
                                                        {TileKind::rows, "rows"},
                                                        {TileKind::mainSide, "mainSide"},
                                                        {TileKind::mainTop, "mainTop"},
                                                        {TileKind::threeColumns, "threeColumns"},
                                                        {TileKind::fourColumns, "fourColumns"},
                                                        {TileKind::centreFocus, "centreFocus"}};
        for (const auto &[kind, name] : kinds) {
            DisplaySettings s;
            s.kind = kind;
            QCOMPARE(toJson(s)[QStringLiteral("kind")].toString(), name);
            QCOMPARE(displaySettingsFromJson(toJson(s)).kind, kind);
        }
    }

    void settingsWriteLeavesAbsentOut() {
        const QJsonObject o = toJson(DisplaySettings{});
        // keys() returns the names sorted. Unset optionals are left out instead of being written
        // as null, though the reader accepts both.
        QCOMPARE(o.keys(), (QStringList{"tiling", "virtualScreens"}));
    }
};

QTEST_GUILESS_MAIN(TestDisplayModel)
#include "tst_displaymodel.moc"
