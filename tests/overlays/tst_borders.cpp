// Window borders against the recording panels.

#include "OverlayFixture.h"
#include "overlays/Borders.h"

using namespace tw;
using namespace tw::test;

namespace {
double opacityOf(const Panel *p) { return p->contentProperties().value(QStringLiteral("active")).toBool() ? 1 : 0.4; }
} // namespace

class TestBorders : public QObject {
    Q_OBJECT

private slots:
    void settingsReadWithFallbacks() {
        OverlayFixture f;
        f.desk.settings()->set(QStringLiteral("borderStyle"), QStringLiteral("sparkly"));
        f.desk.settings()->set(QStringLiteral("borderWidth"), QStringLiteral("wide"));
        Borders borders(f.platform());
        QCOMPARE(borders.style(), Borders::Style::off);
        QCOMPARE(borders.width(), 3.0);
        QCOMPARE(borders.radius(), 10.0);
        QCOMPARE(borders.colour(), QStringLiteral("#0A84FF"));
    }

    // All: every visible numbered window, the focused one at full strength,
    // each panel directly above its window; minimized and hidden ones get none.
    void allFramesTheVisibleWindows() {
        OverlayFixture f;
        const Pid other = f.desk.addApp({.bundleID = QStringLiteral("com.example.notes")});
        const AXElement hiddenApp = f.desk.addWindow(other, {.title = QStringLiteral("h")});
        f.desk.hideApp(other);
        const AXElement a = f.open({0, 100, 400, 300}, QStringLiteral("a"));
        const AXElement m = f.open({500, 100, 400, 300}, QStringLiteral("m"));
        f.desk.setMinimized(m, true);
        const AXElement b = f.open({100, 500, 400, 300}, QStringLiteral("b"));
        const AXElement c = f.open({600, 500, 400, 300}, QStringLiteral("c"));
        Q_UNUSED(hiddenApp);
        Borders borders(f.platform());
        borders.setEngine(&f.engine);
        borders.setStyle(Borders::Style::all);
        QCOMPARE(borders.panels().size(), size_t(3));
        QMap<WindowNumber, const Panel *> byWindow;
        for (const auto &p : borders.panels()) {
            QCOMPARE(p->ordering().kind, PanelOrdering::Kind::above);
            byWindow[p->ordering().relativeTo] = p.get();
            QVERIFY(static_cast<sim::SimPanel *>(p.get())->options().clickThrough);
        }
        const AXWindow focused = f.listed(c);
        QCOMPARE(opacityOf(byWindow.value(focused.windowID)), 1.0);
        QCOMPARE(opacityOf(byWindow.value(f.listed(a).windowID)), 0.4);
        QCOMPARE(opacityOf(byWindow.value(f.listed(b).windowID)), 0.4);
        QCOMPARE(byWindow.value(focused.windowID)->frame(), QRectF(597, 497, 406, 306));
        QCOMPARE(f.desk.settings()->text(QStringLiteral("borderStyle")), std::optional(QStringLiteral("all")));

        // Down to one: the others are ordered out and dropped, one panel reused.
        const Panel *first = borders.panels()[0].get();
        borders.setStyle(Borders::Style::active);
        QCOMPARE(borders.panels().size(), size_t(1));
        QCOMPARE(borders.panels()[0].get(), first);
        QCOMPARE(borders.panels()[0]->ordering().relativeTo, focused.windowID);
    }

    // The border follows its window on every engine change.
    void followsTheWindow() {
        OverlayFixture f;
        const AXElement w = f.open({100, 100, 400, 300});
        Borders borders(f.platform());
        borders.setEngine(&f.engine);
        borders.setStyle(Borders::Style::active);
        f.desk.moveWindow(w, {300, 200, 500, 300});
        f.settle();
        QCOMPARE(borders.panels()[0]->frame(), QRectF(297, 197, 506, 306));
        f.desk.closeWindow(w);
        f.settle();
        QVERIFY(borders.panels().empty());
    }

    // Glow: the panel reaches 4 line widths past the window; without a
    // compositor the focused window gets a plain line and the setting says why.
    void glowNeedsACompositor_data() {
        QTest::addColumn<bool>("compositing");
        QTest::addColumn<double>("pad");
        QTest::newRow("with a compositor") << true << 12.0;
        QTest::newRow("without one") << false << 3.0;
    }
    void glowNeedsACompositor() {
        QFETCH(bool, compositing);
        QFETCH(double, pad);
        OverlayFixture f;
        f.desk.panels()->setCompositing(compositing);
        f.open({100, 100, 400, 300});
        Borders borders(f.platform(), &f.log);
        borders.setEngine(&f.engine);
        borders.setStyle(Borders::Style::glow);
        const Panel *p = borders.panels()[0].get();
        QCOMPARE(p->frame(), QRectF(100 - pad, 100 - pad, 400 + 2 * pad, 300 + 2 * pad));
        QCOMPARE(p->contentProperties().value(QStringLiteral("glow")).toBool(), compositing);
        QCOMPARE(borders.explanation().isEmpty(), compositing);
        QCOMPARE(f.log.lines().filter(QStringLiteral("glow")).size(), compositing ? 0 : 1);
        // A plain line is drawn in its ring alone, so the window shows through.
        QCOMPARE(p->mask().isEmpty(), compositing);
        if (!compositing) {
            QVERIFY(p->mask().contains(QPoint(1, 150)));
            QVERIFY(!p->mask().contains(QPoint(200, 150)));
        }
    }

    void offOrNoFocusMeansNoPanels() {
        OverlayFixture f;
        Borders borders(f.platform());
        borders.setEngine(&f.engine);
        borders.setStyle(Borders::Style::active);
        QVERIFY(borders.panels().empty());
        f.open({100, 100, 400, 300});
        borders.setWidth(3); // the same value still writes and rebuilds
        QCOMPARE(borders.panels().size(), size_t(1));
        QCOMPARE(f.desk.settings()->doubleValue(QStringLiteral("borderWidth")), std::optional(3.0));
        borders.setStyle(Borders::Style::off);
        QVERIFY(borders.panels().empty());
    }
};

QTEST_GUILESS_MAIN(TestBorders)
#include "tst_borders.moc"
