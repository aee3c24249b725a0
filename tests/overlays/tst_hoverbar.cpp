// The hover bar against the recording panels and the simulated pointer.

#include "OverlayFixture.h"
#include "overlays/HoverBar.h"

using namespace tw;
using namespace tw::test;

struct BarFixture : OverlayFixture {
    ScreenModes modes{desk.platform()};
    HoverBar bar{desk.platform()};
    AXElement element;
    AXWindow window;

    BarFixture() {
        desk.panels()->setContentSize({200, 40});
        auto &t = startTiler();
        element = open({100, 100, 600, 400});
        t.setIsOn(true);
        settle(5s);
        window = listed(element);
        modes.setEngine(&engine);
        modes.setTiler(&t);
        bar.start(&engine, &t, &modes);
    }
    // The pointer rests at a point for the bar's full delay.
    void restAt(const QPointF &at) {
        movePointer(at);
        clock().advance(HoverBar::rest);
    }
};

class TestHoverBar : public QObject {
    Q_OBJECT

private slots:
    // 6 points above the top edge counts, 7 does not; 18 below does, and the
    // 140-point span is centred.
    void zoneEdges_data() {
        QTest::addColumn<QPointF>("offset"); // from the top edge's middle
        QTest::addColumn<bool>("shows");
        QTest::newRow("6 above") << QPointF(0, -6) << true;
        QTest::newRow("7 above") << QPointF(0, -7) << false;
        QTest::newRow("17.5 below") << QPointF(0, 17.5) << true;
        QTest::newRow("18 below") << QPointF(0, 18) << false;
        QTest::newRow("left end") << QPointF(-70, 0) << true;
        QTest::newRow("past the left end") << QPointF(-70.5, 0) << false;
        QTest::newRow("past the right end") << QPointF(70, 0) << false;
    }
    void zoneEdges() {
        QFETCH(QPointF, offset);
        QFETCH(bool, shows);
        BarFixture f;
        f.restAt(QPointF(f.window.frame.center().x(), f.window.frame.top()) + offset);
        QCOMPARE(f.bar.panel() != nullptr, shows);
        if (!shows) return;
        const Panel *p = f.bar.panel();
        QCOMPARE(p->frame(), QRectF(f.window.frame.center().x() - 100, f.window.frame.top() + 2, 200, 40));
        QVERIFY(p->isShown());
        QCOMPARE(p->level(), panellevel::floating);
        QVERIFY(!static_cast<const sim::SimPanel *>(p)->options().clickThrough);
        QCOMPARE(p->contentProperties().value(QStringLiteral("floating")).toBool(), false);
        QCOMPARE(p->contentProperties().value(QStringLiteral("mates")).toList().size(), 0);
    }

    // Only after the full rest; never with a button held, tiling off or paused.
    void delayAndConditions() {
        BarFixture f;
        const QPointF top(f.window.frame.center().x(), f.window.frame.top() + 4);
        f.movePointer(top);
        f.clock().advance(179ms);
        QVERIFY(!f.bar.panel());
        f.movePointer(top + QPointF(1, 0)); // a move starts the wait again
        f.clock().advance(179ms);
        QVERIFY(!f.bar.panel());
        f.clock().advance(1ms);
        QVERIFY(f.bar.panel());
        f.bar.hide();

        f.desk.setPressedButtons(1);
        f.restAt(top);
        QVERIFY(!f.bar.panel());
        f.desk.setPressedButtons(0);
        f.tiler->setSuspended(true);
        f.restAt(top);
        QVERIFY(!f.bar.panel());
        f.tiler->setSuspended(false);
        f.bar.setEnabled(false);
        f.restAt(top);
        QVERIFY(!f.bar.panel());
        QCOMPARE(f.desk.settings()->boolValue(QStringLiteral("hoverBar")), std::optional(false));
    }

    // Moving within 16 points of the bar keeps it; leaving the margin hides it.
    void keepMargin() {
        BarFixture f;
        f.restAt(QPointF(f.window.frame.center().x(), f.window.frame.top() + 4));
        const QRectF shown = f.bar.panel()->frame();
        f.movePointer(QPointF(shown.right() + 15, shown.center().y()));
        f.settle(10ms);
        QVERIFY(f.bar.panel());
        f.movePointer(QPointF(shown.right() + 17, shown.center().y()));
        f.settle(10ms);
        QVERIFY(!f.bar.panel());
        QVERIFY(!f.bar.waiting());
    }

    // A floated window gets the single Tile button, which tiles it again;
    // Focus turns focus mode on.
    void actions() {
        BarFixture f;
        f.tiler->setFloating(true, f.window);
        f.settle(5s);
        f.window = f.listed(f.element);
        const QPointF top(f.window.frame.center().x(), f.window.frame.top() + 4);
        f.restAt(top);
        QVERIFY(f.bar.panel());
        QCOMPARE(f.bar.panel()->contentProperties().value(QStringLiteral("floating")).toBool(), true);
        auto *actions = f.bar.panel()->contentProperties().value(QStringLiteral("actions")).value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(actions, "toggleFloat"));
        QVERIFY(!f.bar.panel());
        QVERIFY(!f.tiler->floated().contains(f.window.id()));

        f.settle(5s);
        f.window = f.listed(f.element);
        f.restAt(QPointF(f.window.frame.center().x(), f.window.frame.top() + 4));
        actions = f.bar.panel()->contentProperties().value(QStringLiteral("actions")).value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(actions, "focus"));
        QVERIFY(f.modes.isOn() && !f.modes.isClean());
    }
};

QTEST_GUILESS_MAIN(TestHoverBar)
#include "tst_hoverbar.moc"
