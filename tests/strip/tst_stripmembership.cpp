#include "strip/StripTiler.h"

#include <QtTest>

using namespace tw;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const tw::Display leftDisplay{QStringLiteral("L"), QRectF(0, 25, 1512, 900), false};
const tw::Display rightDisplay{QStringLiteral("R"), QRectF(1512, 25, 1512, 900), false};

AXWindow window(WindowNumber id, const QRectF &frame, Pid pid = 10) {
    AXWindow w;
    w.windowID = id;
    w.pid = pid;
    w.frame = frame;
    return w;
}

Strip stripOf(const QList<QStringList> &columns) {
    Strip s;
    for (const QStringList &keys : columns) {
        StripColumn c;
        c.windows = keys;
        s.columns << c;
    }
    return s;
}

WindowsByKey byKey(const QList<AXWindow> &windows) {
    WindowsByKey out;
    for (const AXWindow &w : windows)
        out.insert(w.id(), w);
    return out;
}

} // namespace

class TestStripMembership : public QObject {
    Q_OBJECT
private slots:
    void onDisplay_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<bool>("onLeft");
        QTest::addColumn<bool>("onRight");
        QTest::newRow("parked left, 8 points showing") << QRectF(-592, 100, 600, 500) << true << false;
        QTest::newRow("parked right, 8 points showing") << QRectF(1504, 100, 600, 500) << true << true;
        QTest::newRow("2 points beyond the right edge") << QRectF(1514, 100, 600, 500) << false << true;
        QTest::newRow("wholly left, within its own width") << QRectF(-650, 100, 600, 500) << true << false;
        QTest::newRow("beyond its own width on the left") << QRectF(-1250, 100, 600, 500) << false << false;
        QTest::newRow("centre below the display") << QRectF(100, 700, 600, 500) << false << false;
        QTest::newRow("near the shared edge") << QRectF(1000, 100, 500, 500) << true << true;
    }
    void onDisplay() {
        QFETCH(QRectF, frame);
        QFETCH(bool, onLeft);
        QFETCH(bool, onRight);
        const QList<AXWindow> windows{window(5, frame)};
        QCOMPARE(isOnDisplay("5", windows, leftDisplay), onLeft);
        QCOMPARE(isOnDisplay("5", windows, rightDisplay), onRight);
        const tw::Display further{QStringLiteral("F"), QRectF(3024, 25, 1512, 900), false};
        QVERIFY(!isOnDisplay("5", windows, further));
        QVERIFY(!isOnDisplay("6", windows, leftDisplay));
    }

    void stayingAndLeaving() {
        const QList<AXWindow> windows{window(1, {100, 100, 600, 500}), window(2, {1600, 100, 600, 500})};
        const Strip strip = stripOf({{"1"}, {"2", "3"}});
        // Window 3 is not listed: only homing keeps it, and a homing window leaves once unlisted.
        QCOMPARE(windowsOnDisplay("L", strip, {leftDisplay, rightDisplay}, windows, {}), QStringList{"1"});
        QCOMPARE(windowsOnDisplay("L", strip, {leftDisplay, rightDisplay}, windows, {"2", "3"}),
                 (QStringList{"1", "2", "3"}));
        QCOMPARE(windowsOnDisplay("gone", strip, {leftDisplay, rightDisplay}, windows, {"2"}), QStringList{"2"});
        QVERIFY(!leavesStrip("2", {}, windows, leftDisplay, {"2"}));
        QVERIFY(leavesStrip("3", {}, windows, leftDisplay, {"3"}));
        QVERIFY(leavesStrip("2", {}, windows, leftDisplay, {}));
        QVERIFY(!leavesStrip("2", {"2"}, windows, leftDisplay, {}));
        QVERIFY(!leavesStrip("1", {}, windows, leftDisplay, {}));
    }

    void displayForFrame() {
        QCOMPARE(tw::displayForFrame({leftDisplay, rightDisplay}, QRectF(1212, 100, 600, 500))->uuid,
                 QStringLiteral("L"));
        QCOMPARE(tw::displayForFrame({leftDisplay, rightDisplay}, QRectF(1400, 100, 600, 500))->uuid,
                 QStringLiteral("R"));
        QVERIFY(!tw::displayForFrame({leftDisplay, rightDisplay}, QRectF(0, 2000, 600, 500)));
        QVERIFY(!tw::displayForFrame({}, QRectF(0, 0, 10, 10)));
    }

    void tabs_data() {
        QTest::addColumn<Pid>("otherPid");
        QTest::addColumn<QRectF>("otherFrame");
        QTest::addColumn<bool>("bothOnScreen");
        QTest::addColumn<std::optional<QString>>("host");
        const QRectF f(100, 100, 600, 500);
        QTest::newRow("same process and frame, one on screen") << Pid(10) << f << false << std::optional<QString>("1");
        QTest::newRow("within 1 point") << Pid(10) << f.adjusted(1, 0, 1, 0) << false << std::optional<QString>("1");
        QTest::newRow("both on screen") << Pid(10) << f << true << std::optional<QString>();
        QTest::newRow("another process") << Pid(11) << f << false << std::optional<QString>();
        QTest::newRow("another frame") << Pid(10) << f.adjusted(0, 0, 2, 0) << false << std::optional<QString>();
    }
    void tabs() {
        QFETCH(Pid, otherPid);
        QFETCH(QRectF, otherFrame);
        QFETCH(bool, bothOnScreen);
        QFETCH(std::optional<QString>, host);
        const WindowsByKey windows = byKey({window(1, {100, 100, 600, 500}, otherPid), window(2, otherFrame)});
        QSet<QString> onScreen{"2"};
        if (bothOnScreen) onScreen.insert("1");
        QCOMPARE(tabHost("2", {"2", "1"}, windows, onScreen), host);
    }

    void tabHostNeedsVisibleNumberedWindows() {
        AXWindow hidden = window(2, {100, 100, 600, 500});
        hidden.appHidden = true;
        QVERIFY(!tabHost("2", {"1"}, byKey({window(1, {100, 100, 600, 500}), hidden}), {}));
        AXWindow minimised = window(1, {100, 100, 600, 500});
        minimised.minimized = true;
        QVERIFY(!tabHost("2", {"1"}, byKey({minimised, window(2, {100, 100, 600, 500})}), {}));
    }

    void updateTabs() {
        const QRectF f(100, 100, 600, 500);
        Strip strip = stripOf({{"0"}, {"1", "9"}});
        strip.tabs = {{"2", "1"}, {"3", "1"}};
        strip.placed.insert("1", f);

        // The host closes: the first tab takes its row and frame, the other follows it.
        Strip closed = strip;
        tw::updateTabs(closed, byKey({window(2, f), window(3, f), window(9, f)}), {"9"});
        const QString promoted = closed.columns[1].windows[0];
        QVERIFY(promoted == "2" || promoted == "3");
        QCOMPARE(closed.columns[1].windows[1], QStringLiteral("9"));
        QCOMPARE(closed.placed.value(promoted), f);
        QVERIFY(!closed.placed.contains("1"));
        QVERIFY(!closed.tabs.contains(promoted));

        // A tab brought to the front swaps with its host.
        Strip front = strip;
        tw::updateTabs(front, byKey({window(1, f), window(2, f), window(3, f)}), {"2"});
        QCOMPARE(front.columns[1].windows[0], QStringLiteral("2"));
        QCOMPARE(front.tabs.value("1"), QStringLiteral("2"));
        QCOMPARE(front.tabs.value("3"), QStringLiteral("2"));

        // Dragged out: both on screen, apart. Gone: forgotten.
        Strip out = strip;
        tw::updateTabs(out, byKey({window(1, f), window(2, f.translated(50, 0))}), {"1", "2"});
        QCOMPARE(out.tabs, (QHash<QString, QString>{}));
        QCOMPARE(out.columns[1].windows[0], QStringLiteral("1"));

        // Behind its host: kept.
        Strip kept = strip;
        tw::updateTabs(kept, byKey({window(1, f), window(2, f), window(3, f)}), {"1"});
        QCOMPARE(kept.tabs, strip.tabs);
    }

    void promoteTabWithoutEntry() {
        Strip strip = stripOf({{"1"}});
        const Strip before = strip;
        StripTiler::promoteTab("5", strip);
        QCOMPARE(strip, before);
    }

    void focusSuccessor_data() {
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<std::optional<QString>>("expected");
        const QStringList all{"a", "b", "m1", "m2", "m3", "c", "d"};
        QTest::newRow("middle of a stack: the one below") << "m2" << all << std::optional<QString>("m3");
        QTest::newRow("bottom of a stack: the one above") << "m3" << all << std::optional<QString>("m2");
        QTest::newRow("single column: the next to the right") << "b" << all << std::optional<QString>("m1");
        QTest::newRow("right end: the nearest to the left") << "d" << all << std::optional<QString>("c");
        QTest::newRow("absent ones skipped") << "c" << QStringList{"a"} << std::optional<QString>("a");
        QTest::newRow("nothing else present") << "c" << QStringList{} << std::optional<QString>();
        QTest::newRow("not in the strip") << "z" << all << std::optional<QString>();
    }
    void focusSuccessor() {
        QFETCH(QString, gone);
        QFETCH(QStringList, present);
        QFETCH(std::optional<QString>, expected);
        const Strip strip = stripOf({{"a"}, {"b"}, {"m1", "m2", "m3"}, {"c"}, {"d"}});
        QCOMPARE(StripTiler::focusSuccessor(gone, strip.columns, QSet<QString>(present.begin(), present.end())),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestStripMembership)
#include "tst_stripmembership.moc"
