// What a switch shows on a real desk (Xvfb with openbox and an xterm), once
// without a compositing manager and once with xcompmgr. The screen is read
// back from the server: without a compositor the desk's windows must show
// wherever the switch picture, the veil and the arrival card draw nothing.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "engine/HotKeyRegistry.h"
#include "model/Capture.h"
#include "model/DisplayModel.h"
#include "onboarding/MenuBarHint.h"
#include "pickers/FloatingNotices.h"
#include "pickers/ScenePicker.h"
#include "pickers/ShortcutSheet.h"
#include "pickers/Sorn.h"
#include "pickers/SwitchFeedback.h"
#include "tiling/DropZoneOverlay.h"
#include "ui/design/DesignContext.h"

#include <QImage>
#include <QQmlEngine>
#include <QtTest>

#include <cstdlib>

using namespace tw;

namespace {
// Qt Quick, sanitized, draws the panels here: on a loaded machine that takes
// many seconds.
constexpr int waitMs = 60000;
const QColor termColour(0x30, 0xD0, 0x50);
const QColor rootColour(0x78, 0x90, 0xA8);

bool near(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 12;
}
QString name(const QPoint &p, const QColor &c) {
    return QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(c.name());
}
} // namespace

class TestPresentationX11 : public QObject {
    Q_OBJECT

private:
    X11EngineRig rig_;
    std::unique_ptr<DesignContext> design_;
    std::unique_ptr<HotKeyRegistry> registry_;
    QRect term_;

    QColor pixel(const QPoint &at) {
        return XvfbDesk::running()
            ->screenshot(QRect(at + rig_.desk->connection().origin(), QSize(1, 1)))
            .pixelColor(0, 0);
    }
    QImage screen() {
        const x11::Connection &conn = rig_.desk->connection();
        const xcb_screen_t *s = conn.screen();
        return XvfbDesk::running()->screenshot().copy(
            QRect(conn.origin(), QSize(s->width_in_pixels, s->height_in_pixels)));
    }

    // A Scene with one saved window in the lower right of the screen, away from the xterm.
    DeskScene scene() {
        DeskScene s;
        s.id = QUuid::createUuid();
        s.name = QStringLiteral("Write");
        s.icon = QStringLiteral("pencil");
        s.colour = QStringLiteral("#8B5CF6");
        s.note = QStringLiteral("Draft the letter");
        const QList<tw::Display> displays = WindowEngine::displays(rig_.platform);
        WindowSlot slot;
        slot.bundleID = QStringLiteral("org.example.editor");
        slot.displayUUID = displays.value(0).uuid;
        slot.unitFrame = QRectF(0.62, 0.72, 0.3, 0.22);
        s.layouts.insert(displaySetKey(displays), {slot});
        return s;
    }

private slots:
    void initTestCase() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        QVERIFY(xvfb->paintRoot(rootColour));
        xvfb->xterm(QStringLiteral("tw-behind"), QStringLiteral("60x12+300+160"), termColour);
        QVERIFY(rig_.start(xvfb->display()));
        const std::optional<AXWindow> term = rig_.waitForTitled(QStringLiteral("tw-behind"), waitMs);
        QVERIFY(term);
        term_ = term->frame.toRect();
        design_ = std::make_unique<DesignContext>(rig_.platform);
        rig_.platform.panels->setViewSetup(
            [context = design_.get()](QQmlEngine &engine) { DesignContext::install(engine, context); });
        registry_ = std::make_unique<HotKeyRegistry>(rig_.desk->hotKeys());
    }
    void cleanupTestCase() {
        registry_.reset();
        if (rig_.platform.panels) rig_.platform.panels->setViewSetup({});
        design_.reset();
        rig_.stop();
    }

    // Mended: without a compositor the cheat sheet, the Scene picker and the
    // hint leave the desk in sight at their rounded corners, and the drop
    // zones and the snap highlight are outlines that leave the windows in sight.
    void plainFormsWithoutACompositor_data() {
        QTest::addColumn<QString>("what");
        for (const char *what : {"cheat sheet", "Scene picker", "menu-bar hint", "drop zones", "snap highlight"})
            QTest::newRow(what) << QString(what);
    }
    void plainFormsWithoutACompositor() {
        QFETCH(QString, what);
        QCOMPARE(rig_.platform.panels->compositing(), false);
        const QImage before = screen();
        const QPoint origin = rig_.desk->connection().origin();
        const tw::Display area = WindowEngine::displays(rig_.platform).value(0);
        const std::optional<AXWindow> term = rig_.waitForTitled(QStringLiteral("tw-behind"), waitMs);
        QVERIFY(term);
        QList<DeskScene> scenes{scene(), scene()};
        scenes[1].name = QStringLiteral("Read");
        constexpr quint32 altL = 0xffe9;

        ShortcutSheet sheet(rig_.platform, *registry_);
        ScenePicker picker(rig_.platform, *registry_);
        MenuBarHint hint(rig_.platform);
        DropZoneOverlay zones(rig_.platform);
        Panel *panel = nullptr;
        if (what == "cheat sheet") {
            sheet.show(ShortcutSet{}, scenes);
            panel = sheet.panel();
        } else if (what == "Scene picker") {
            // Held, so the picker stays up rather than picking at once.
            sendKey(rig_.desk->connection().xcb(), altL, true);
            picker.show(scenes, scenes[0].id, scenes[1].id, Shortcut{50, carbon::optionKey}, [](const DeskScene &) {});
            panel = picker.panel();
        } else if (what == "menu-bar hint") {
            hint.iconGeometry = [] { return std::optional<QRect>(QRect(600, 0, 24, 24)); };
            hint.show();
            panel = hint.panel();
        } else if (what == "drop zones") {
            // The left zone holds the xterm: its middle shows through.
            const QRectF left(area.visible.topLeft(), QSizeF(area.visible.width() / 2, area.visible.height()));
            zones.showZones({left, left.translated(left.width(), 0)}, area, left.center());
            panel = zones.panel();
        } else {
            const QRectF zone(area.visible.right() - 400, area.visible.bottom() - 300, 360, 260);
            zones.showSnap(term->windowID, zone, zone);
            panel = zones.panel();
        }
        QVERIFY(panel);
        const QRect frame = panel->frame().toRect();
        // Where it draws, and where the desk must still show.
        QPoint drawn = frame.center(), clear = frame.topLeft();
        if (what == "drop zones" || what == "snap highlight") drawn = frame.topLeft() + QPoint(5, frame.height() / 2);
        if (what == "drop zones") clear = term_.center();
        if (what == "snap highlight") clear = frame.center();
        clear -= origin;
        drawn -= origin;
        const QColor under = before.pixelColor(drawn);
        QTRY_VERIFY2_WITH_TIMEOUT(!near(pixel(drawn), under), qPrintable(name(drawn, pixel(drawn))), waitMs / 2);
        const QImage during = screen();
        during.save(QStringLiteral("%1/plain-%2.png").arg(QDir::tempPath(), QString(what).replace(' ', '-')));
        QVERIFY2(near(during.pixelColor(clear), before.pixelColor(clear)),
                 qPrintable(name(clear, before.pixelColor(clear)) + " then " + during.pixelColor(clear).name()));
        sheet.close();
        picker.close();
        zones.hide();
        if (what == "Scene picker") sendKey(rig_.desk->connection().xcb(), altL, false);
    }

    void switchShowsTheDeskWhereItDrawsNothing_data() {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("without a compositor") << false;
        QTest::newRow("with a compositor") << true;
    }
    void switchShowsTheDeskWhereItDrawsNothing() {
        QFETCH(bool, compositor);
        XvfbDesk *xvfb = XvfbDesk::running();
        QProcess *manager = nullptr;
        if (compositor) {
            manager = xvfb->launch(QStringLiteral("xcompmgr"), {});
            QVERIFY2(manager->waitForStarted(5000), "xcompmgr cannot start");
            QVERIFY(QTest::qWaitFor([&] { return rig_.platform.panels->compositing(); }, waitMs));
        }
        QCOMPARE(rig_.platform.panels->compositing(), compositor);
        const QPoint inTerm = term_.center();
        const QPoint onRoot(40, 40);
        // The desk as drawn, by the compositor too once it has painted: it
        // draws the root a plain grey of its own, not the root's colour, so
        // until then the picture is the server's. Single pixels while waiting
        // keep the server free to draw.
        const auto drawnDesk = [&] {
            const bool rootShown = near(pixel(onRoot), rootColour);
            return near(pixel(inTerm), termColour) && rootShown != compositor;
        };
        QVERIFY2(QTest::qWaitFor(drawnDesk, waitMs),
                 qPrintable(name(inTerm, pixel(inTerm)) + " " + name(onRoot, pixel(onRoot))));
        const QImage before = screen();

        const DeskScene s = scene();
        Sorn sorn(rig_.platform, rig_.log.get());
        SwitchFeedback veil(rig_.platform, *registry_, rig_.log.get());
        veil.setOn(true);
        FloatingNotices notices(rig_.platform, rig_.log.get());
        veil.begin();
        sorn.present(s, false);
        notices.showArrival(s);
        QVERIFY(!sorn.panels().empty());
        // Drawn once Qt has shown a frame of it: a switch waits for that
        // before it moves a window.
        QVERIFY(!sorn.panels().front()->isDrawn());
        const QCoro::Task<> sornDrawn = sorn.untilDrawn(std::chrono::milliseconds(waitMs));
        QTRY_VERIFY_WITH_TIMEOUT(sornDrawn.isReady(), waitMs);
        for (const auto &panel : sorn.panels())
            QVERIFY(panel->isDrawn());

        const QRectF card = notices.panel()->frame();
        // Below the arrival card, in its panel's shadow margin.
        const QPoint underCard(int(card.center().x()), int(card.bottom()) - 6);
        // The saved window's tile, well inside it.
        const QList<tw::Display> displays = WindowEngine::displays(rig_.platform);
        const QRectF area = displays.value(0).visible;
        const QPoint inTile((area.left() + area.width() * 0.77), (area.top() + area.height() * 0.85));
        // Drawn: the tile and the card stand out from the desk around them,
        // and a compositor's veil tints the rest. The picture goes again
        // within seconds, so the wait reads single pixels, which keeps the
        // server free to draw, then the whole screen once.
        const bool drawn = QTest::qWaitFor(
            [&] {
                const QColor around = pixel(onRoot);
                bool shown = !near(pixel(inTile), around) && !near(pixel(card.center().toPoint()), around);
                if (compositor)
                    for (const QPoint &p : {inTerm, onRoot})
                        shown = shown && !near(pixel(p), before.pixelColor(p));
                return shown;
            },
            waitMs);
        const QImage during = screen();
        const QImage shot = during;
        shot.save(QStringLiteral("%1/presentation-%2.png")
                      .arg(QDir::tempPath(), compositor ? QStringLiteral("composited") : QStringLiteral("plain")));
        const QPoint cardCentre = card.center().toPoint();
        const QString seen = name(inTile, during.pixelColor(inTile)) + QStringLiteral("; ") +
                             name(cardCentre, during.pixelColor(cardCentre)) + QStringLiteral("; ") +
                             name(inTerm, during.pixelColor(inTerm)) + QStringLiteral("; ") +
                             name(onRoot, during.pixelColor(onRoot));
        QVERIFY2(drawn, qPrintable(seen));
        const QColor tile = during.pixelColor(inTile);
        QVERIFY2(!near(tile, before.pixelColor(inTile)) && !near(tile, Qt::black), qPrintable(name(inTile, tile)));
        if (!compositor) {
            for (const QPoint &p : {inTerm, onRoot, underCard})
                QVERIFY2(near(during.pixelColor(p), before.pixelColor(p)),
                         qPrintable(name(p, before.pixelColor(p)) + " then " + during.pixelColor(p).name()));
            QVERIFY(veil.panels().empty());
        } else {
            // The veil and the backdrop tint everything.
            for (const QPoint &p : {inTerm, onRoot})
                QVERIFY2(!near(during.pixelColor(p), before.pixelColor(p)),
                         qPrintable(name(p, before.pixelColor(p)) + " stayed"));
            QVERIFY(!veil.panels().empty());
        }

        veil.end();
        sorn.close();
        // Gone again: the desk shows where the picture and the veil were.
        for (const QPoint &p : {inTerm, onRoot, inTile})
            QTRY_VERIFY2_WITH_TIMEOUT(near(pixel(p), before.pixelColor(p)),
                                      qPrintable(name(p, before.pixelColor(p)) + " then " + pixel(p).name()), waitMs);
        if (manager) {
            manager->terminate();
            manager->waitForFinished(3000);
            QVERIFY(QTest::qWaitFor([&] { return !rig_.platform.panels->compositing(); }, waitMs));
        }
    }
};

// The panels are drawn by Qt, which has to be on the desk's display.
TW_X11_TEST_MAIN(TestPresentationX11)
#include "tst_presentation_x11.moc"
