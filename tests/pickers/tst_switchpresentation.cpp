// What a switch shows: the veil with its cap and ready sound, the switch
// picture's two paces and its close, and the floating cards.

#include "PickerFixture.h"
#include "pickers/FloatingNotices.h"
#include "pickers/ShortcutSheet.h"
#include "pickers/Sorn.h"
#include "pickers/SwitchFeedback.h"

using namespace tw;
using namespace tw::test;

namespace {

const Screen leftScreen{1, QStringLiteral("11111111-1111-1111-1111-111111111111"), QRectF(0, 0, 1440, 900),
                        QRectF(0, 25, 1440, 875), false};
const Screen rightScreen{2, QStringLiteral("22222222-2222-2222-2222-222222222222"), QRectF(1440, 0, 1440, 900),
                         QRectF(1440, 0, 1440, 900), false};

// A Scene with `left` and `right` saved windows on the two screens.
DeskScene savedScene(int left, int right) {
    DeskScene s = scene(QStringLiteral("Write"));
    QList<WindowSlot> places;
    for (int i = 0; i < left + right; ++i) {
        WindowSlot slot;
        slot.bundleID = QStringLiteral("com.example.editor");
        slot.index = i;
        slot.displayUUID = i < left ? leftScreen.uuid : rightScreen.uuid;
        slot.unitFrame = QRectF(0.1 * (i % 4), 0.1, 0.5, 0.5);
        places << slot;
    }
    s.layouts.insert(QStringList{leftScreen.uuid, rightScreen.uuid}.join('+'), places);
    return s;
}

struct ShowFixture : PickerFixture {
    ShowFixture() { desk.setScreens({leftScreen, rightScreen}); }
    void advance(Millis d) { desk.clock().advance(d); }
};

} // namespace

class TestSwitchPresentation : public QObject {
    Q_OBJECT

private slots:
    // Off unless turned on; every assignment is written.
    void veilSetting() {
        ShowFixture f;
        SwitchFeedback veil(f.platform(), f.registry);
        QVERIFY(!veil.isOn());
        veil.begin();
        veil.finish();
        QVERIFY(f.desk.panels()->panels().isEmpty());
        QVERIFY(f.desk.records().sounds.isEmpty());
        veil.setOn(false);
        QCOMPARE(f.desk.settings()->boolValue(SwitchFeedback::settingKey), std::optional(false));
    }

    // A 3 s switch: the veil is up for 3 s and the ready sound plays once.
    void shortSwitchPlaysTheSound() {
        ShowFixture f;
        SwitchFeedback veil(f.platform(), f.registry);
        veil.setOn(true);
        veil.begin();
        veil.begin(); // no second veil
        QCOMPARE(f.shownPanels().size(), 2);
        QCOMPARE(f.shownPanels()[1]->frame(), rightScreen.frame);
        QCOMPARE(f.shownPanels()[0]->level(), panellevel::floating);
        QVERIFY(f.shownPanels()[0]->options().clickThrough);
        QCOMPARE(f.desk.registeredHotKeys().value(SwitchFeedback::escapeID), qMakePair(53u, 0u));
        f.advance(3s);
        veil.finish();
        QVERIFY(f.shownPanels().isEmpty());
        QCOMPARE(f.desk.records().sounds, QStringList{"complete"});
        QVERIFY(!f.holds(SwitchFeedback::escapeID));
        f.advance(20s);
        QCOMPARE(f.desk.records().sounds, QStringList{"complete"});
    }

    // A 20 s switch: the veil comes down at 15 s and the end is silent.
    void longSwitchIsCapped() {
        ShowFixture f;
        SwitchFeedback veil(f.platform(), f.registry);
        veil.setOn(true);
        veil.begin();
        f.advance(14999ms);
        QCOMPARE(f.shownPanels().size(), 2);
        f.advance(1ms);
        QVERIFY(f.shownPanels().isEmpty());
        QVERIFY(!f.holds(SwitchFeedback::escapeID));
        f.advance(5s);
        veil.finish();
        QVERIFY(f.desk.records().sounds.isEmpty());
    }

    // Escape takes the veil down at once; the end is then silent.
    void escapeEndsTheVeil() {
        ShowFixture f;
        SwitchFeedback veil(f.platform(), f.registry);
        veil.setOn(true);
        veil.begin();
        QVERIFY(f.desk.pressCombination(escape, 0));
        f.turn();
        QVERIFY(f.shownPanels().isEmpty());
        veil.finish();
        QVERIFY(f.desk.records().sounds.isEmpty());
        QVERIFY(!f.desk.pressCombination(escape, 0));
    }

    // Mended: without a compositor a see-through panel paints black, so the
    // veil is left out, the switch picture and the cards are told to draw
    // plain, and the diagnostics log says so once for each.
    void withoutACompositorNothingSeeThrough() {
        ShowFixture f;
        f.desk.panels()->setCompositing(false);
        SwitchFeedback veil(f.platform(), f.registry, &f.log);
        veil.setOn(true);
        Sorn sorn(f.platform(), &f.log);
        FloatingNotices notices(f.platform(), &f.log);
        for (int i = 0; i < 2; ++i) {
            veil.begin();
            QVERIFY(veil.panels().empty());
            QVERIFY(!f.holds(SwitchFeedback::escapeID));
            veil.finish();
            sorn.present(savedScene(1, 1), false);
            QVERIFY(!sorn.panels().empty());
            for (const auto &panel : sorn.panels())
                QCOMPARE(panel->contentProperties().value("composited"), QVariant(false));
            sorn.close();
            notices.showArrival(scene(QStringLiteral("Write")));
            QCOMPARE(notices.panel()->contentProperties().value("composited"), QVariant(false));
            f.advance(5s);
        }
        QVERIFY(f.desk.records().sounds.isEmpty());
        const QStringList lines = f.log.lines();
        QCOMPARE(lines.filter("veil left out").size(), 1);
        QCOMPARE(lines.filter("switch picture drawn plain").size(), 1);
        QCOMPARE(lines.filter("Notices drawn plain").size(), 1);
    }

    // Mended: the cheat sheet and the veil both close with Escape, which the
    // desk grabs once: the one shown last takes it and hands it back.
    void escapeClosesTheTopOneThenTheOther_data() {
        QTest::addColumn<bool>("sheetFirst");
        QTest::newRow("sheet, then veil") << true;
        QTest::newRow("veil, then sheet") << false;
    }
    void escapeClosesTheTopOneThenTheOther() {
        QFETCH(bool, sheetFirst);
        ShowFixture f;
        SwitchFeedback veil(f.platform(), f.registry);
        veil.setOn(true);
        ShortcutSheet sheet(f.platform(), f.registry);
        const auto veilUp = [&] { return !veil.panels().empty(); };
        if (sheetFirst) {
            sheet.show(ShortcutSet{}, {});
            veil.begin();
        } else {
            veil.begin();
            sheet.show(ShortcutSet{}, {});
        }
        QVERIFY(sheet.isShown() && veilUp());
        QVERIFY(f.desk.pressCombination(escape, 0));
        f.turn();
        QCOMPARE(sheet.isShown(), sheetFirst);
        QCOMPARE(veilUp(), !sheetFirst);
        QVERIFY(f.desk.pressCombination(escape, 0));
        f.turn();
        QVERIFY(!sheet.isShown() && !veilUp());
        QVERIFY(!f.desk.pressCombination(escape, 0));

        // Closed from elsewhere, the lower one keeps nothing; the upper one hands back.
        sheet.show(ShortcutSet{}, {});
        veil.begin();
        sheet.close();
        QVERIFY(f.desk.pressCombination(escape, 0));
        f.turn();
        QVERIFY(!veilUp());
    }

    // The first presentation is full, one within 30 s quick, one after 30 s full.
    void paces() {
        ShowFixture f;
        Sorn sorn(f.platform());
        const DeskScene s = savedScene(3, 3);
        sorn.present(s, false);
        QCOMPARE(sorn.pace(), Sorn::Pace::full);
        f.advance(29900ms);
        sorn.present(s, false);
        QCOMPARE(sorn.pace(), Sorn::Pace::quick);
        f.advance(1s);
        sorn.present(s, true); // keeps the quick pace whatever the time
        QCOMPARE(sorn.pace(), Sorn::Pace::quick);
        f.advance(30s);
        sorn.present(s, false);
        QCOMPARE(sorn.pace(), Sorn::Pace::full);
        // Two displays with three tiles each: the title on the first.
        QCOMPARE(sorn.panels().size(), 2u);
        QVERIFY(sorn.panels()[0]->contentProperties().value("titled").toBool());
        QVERIFY(!sorn.panels()[1]->contentProperties().value("titled").toBool());
        QCOMPARE(sorn.panels()[0]->contentProperties().value("tiles").toList().size(), 3);
        QCOMPARE(sorn.panels()[0]->level(), panellevel::statusBar);
    }

    // Only the screen with tiles gets a panel; titled only at the full pace.
    void screensWithoutTiles() {
        ShowFixture f;
        Sorn sorn(f.platform());
        sorn.present(savedScene(0, 2), false);
        QCOMPARE(sorn.panels().size(), 1u);
        QCOMPARE(sorn.panels()[0]->frame(), rightScreen.frame);
        QVERIFY(sorn.panels()[0]->contentProperties().value("titled").toBool());
        sorn.present(savedScene(0, 2), false);
        QCOMPARE(sorn.panels().size(), 1u);
        QVERIFY(!sorn.panels()[0]->contentProperties().value("titled").toBool());
        // A strip Scene: the title alone at the full pace, nothing when quick.
        DeskScene strip = scene(QStringLiteral("Code"));
        strip.layout = DeskScene::LayoutKind::strip;
        sorn.present(strip, false);
        QVERIFY(sorn.panels().empty());
        f.advance(40s);
        sorn.present(strip, false);
        QCOMPARE(sorn.panels().size(), 1u);
        QCOMPARE(sorn.panels()[0]->frame(), leftScreen.frame);
        QVERIFY(sorn.panels()[0]->contentProperties().value("tiles").toList().isEmpty());
    }

    // Closing 0.1 s after a full presentation: the fade starts at 0.6 s and
    // the panels go at 0.84 s. Closing after 1 s fades at once.
    void closingTimes() {
        ShowFixture f;
        Sorn sorn(f.platform());
        sorn.present(savedScene(3, 3), false);
        const auto panels = sorn.panels();
        f.advance(100ms);
        sorn.close();
        f.advance(499ms);
        QVERIFY(!sorn.state()->leaving());
        f.advance(1ms);
        QVERIFY(sorn.state()->leaving());
        f.advance(239ms);
        QVERIFY(panels[0]->isShown());
        f.advance(1ms);
        QVERIFY(!panels[0]->isShown() && !panels[1]->isShown());
        QVERIFY(sorn.panels().empty());

        f.advance(40s);
        sorn.present(savedScene(3, 3), false);
        f.advance(1s);
        sorn.close();
        QVERIFY(sorn.state()->leaving());
        f.advance(240ms);
        QVERIFY(sorn.panels().empty());
    }

    // No close at all: the safety closes 2.5 s after the presentation; a
    // newer presentation is never removed by an older close.
    void safetyAndNewerPresentation() {
        ShowFixture f;
        Sorn sorn(f.platform());
        sorn.present(savedScene(3, 3), false);
        f.advance(2499ms);
        QVERIFY(!sorn.state()->leaving());
        f.advance(1ms);
        QVERIFY(sorn.state()->leaving());
        f.advance(100ms); // fading; a new switch comes
        sorn.present(savedScene(3, 3), true);
        SornState *newer = sorn.state();
        f.advance(200ms);
        QCOMPARE(sorn.state(), newer);
        QCOMPARE(sorn.panels().size(), 2u);
        QVERIFY(sorn.panels()[0]->isShown());
    }

    // Later presentations show in the panels and views the first one made,
    // on the screens they need; a minute after the last one ended they go.
    void panelsAreKept() {
        ShowFixture f;
        const auto made = [&] { return f.desk.panels()->panels().size(); };
        Sorn sorn(f.platform());
        sorn.present(savedScene(3, 3), false);
        const std::vector<Panel *> first{sorn.panels()[0].get(), sorn.panels()[1].get()};
        sorn.close();
        f.advance(1s);
        QVERIFY(sorn.panels().empty());
        sorn.present(savedScene(0, 2), false);
        QCOMPARE(sorn.panels().size(), 1u);
        QCOMPARE(sorn.panels()[0].get(), first[0]);
        QCOMPARE(sorn.panels()[0]->frame(), rightScreen.frame);
        QVERIFY(first[0]->isShown() && !first[1]->isShown());
        sorn.present(savedScene(3, 3), true);
        QCOMPARE(sorn.panels().size(), 2u);
        QVERIFY(sorn.panels()[0].get() == first[0] && sorn.panels()[1].get() == first[1]);
        QCOMPARE(made(), 2);
        for (const sim::SimPanel *panel : f.desk.panels()->panels())
            QCOMPARE(panel->contentLoads(), 1);
        // Quick: the fade starts 0.2 s after the presentation, the panels go out 0.16 s later.
        sorn.close();
        f.advance(360ms);
        QVERIFY(!first[0]->isShown() && !first[1]->isShown());
        f.advance(Sorn::keptFor - 1ms);
        QCOMPARE(made(), 2);
        f.advance(1ms);
        QCOMPARE(made(), 0);
        sorn.present(savedScene(3, 3), false);
        QCOMPARE(made(), 2);
    }

    // Turned off, or Reduce Motion: nothing shows and the pace is untouched.
    void disabled() {
        ShowFixture f;
        Sorn sorn(f.platform());
        QVERIFY(Sorn::showsSorn(f.desk.settings()));
        f.desk.settings()->set(Sorn::settingKey, QStringLiteral("no"));
        QVERIFY(Sorn::showsSorn(f.desk.settings()));
        f.desk.settings()->set(Sorn::settingKey, false);
        sorn.present(savedScene(3, 3), false);
        QVERIFY(sorn.panels().empty());
        f.desk.settings()->remove(Sorn::settingKey);
        f.desk.setReduceMotion(true);
        sorn.present(savedScene(3, 3), false);
        QVERIFY(sorn.panels().empty());
        f.desk.setReduceMotion(false);
        sorn.present(savedScene(3, 3), false);
        QCOMPARE(sorn.pace(), Sorn::Pace::full);
    }

    void tilePlaces() {
        const QList<MapTile> tiles{{"a#0", "a", QRectF(0, 0, 0.5, 1)}, {"b#0", "b", QRectF(0.2, 0.3, 0.5, 0.4)}};
        const QList<SornTile> placed = sornTiles(tiles, QRectF(0, 25, 1000, 800));
        QCOMPARE(placed[0].place, QRectF(4, 29, 492, 792));
        QCOMPARE(placed[1].place, QRectF(204, 269, 492, 312));
        QCOMPARE(placed[1].iconSpot, QPointF(0.5, 0.5));
        QCOMPARE(placed[0].iconSpot, QPointF(0.25, 0.5)); // its centre is covered
    }

    // The arrival card: 4 s with a note, 1.4 s without; none without a note
    // while the switch picture plays.
    void arrival() {
        ShowFixture f;
        FloatingNotices notices(f.platform());
        DeskScene s = scene(QStringLiteral("Write"));
        s.note = QStringLiteral("  Finish the chapter.\n");
        notices.showArrival(s);
        QVERIFY(notices.panel());
        sim::SimPanel *card = f.shownPanels().value(0);
        QVERIFY(card);
        QCOMPARE(card->contentProperties().value("note").toString(), "Finish the chapter.");
        QCOMPARE(card->level(), panellevel::statusBar);
        QVERIFY(card->options().clickThrough);
        QCOMPARE(card->frame().top(), leftScreen.visibleFrame.top());
        f.advance(3999ms);
        QVERIFY(card->isShown());
        f.advance(1ms);
        QVERIFY(card->contentProperties().value("leaving").toBool());
        f.advance(250ms);
        QVERIFY(!notices.panel());

        s.note = QStringLiteral(" \n ");
        notices.sornPlays = [] { return true; };
        notices.showArrival(s);
        QVERIFY(!notices.panel());
        notices.sornPlays = [] { return false; };
        notices.showArrival(s);
        f.advance(1400ms);
        QVERIFY(f.shownPanels().first()->contentProperties().value("leaving").toBool());
    }

    // A newer card removes the shown one at once, and only its own timer hides anything.
    void replacement() {
        ShowFixture f;
        FloatingNotices notices(f.platform());
        notices.showArrangementFailed(std::nullopt);
        // Watched, not compared by address: a new panel may take the old one's.
        QPointer<sim::SimPanel> first = f.shownPanels().value(0);
        QVERIFY(first);
        QCOMPARE(f.desk.records().announcements,
                 QStringList{"Window arrangement failed. Open Tidewell from its tray icon to retry."});
        f.advance(3900ms); // the failure's 4 s almost over
        notices.showSceneRestored(scene(QStringLiteral("Write")), QStringLiteral("Write: 3 windows in place"), 2);
        QVERIFY(!first); // gone at once, no fade
        QCOMPARE(f.shownPanels().size(), 1);
        sim::SimPanel *second = f.shownPanels().first();
        f.advance(200ms);
        QVERIFY(second->isShown());
        QVERIFY(!second->contentProperties().contains("leaving"));
        // On the preferred screen, hung 8 points below its top, 315 wide plus padding.
        QCOMPARE(second->frame().top(), rightScreen.visibleFrame.top() + 8);
        QCOMPARE(second->frame().center().x(), rightScreen.visibleFrame.center().x());
        QCOMPARE(second->contentProperties().value("noticeWidth").toDouble(), 315.0);
        // It faded in from 4 points higher.
        QCOMPARE(second->frameChanges().first().to.top(), rightScreen.visibleFrame.top() + 4);
        QCOMPARE(second->frameChanges().last().duration, 180ms);
        f.advance(2800ms);
        QVERIFY(second->contentProperties().value("leaving").toBool());
        f.advance(140ms);
        QVERIFY(!notices.panel());
        QCOMPARE(FloatingNotices::toastWidth(300), 268.0);
    }

    // Reduce Motion: the toast shows in place at once and goes without fading;
    // an unknown preferred screen gives the main one.
    void reduceMotion() {
        ShowFixture f;
        f.desk.setReduceMotion(true);
        FloatingNotices notices(f.platform());
        notices.showArrangementFailed(7);
        sim::SimPanel *toast = f.shownPanels().value(0);
        QVERIFY(toast);
        QCOMPARE(toast->frameChanges().size(), 1);
        QCOMPARE(toast->frame().top(), leftScreen.visibleFrame.top() + 8);
        QVERIFY(!toast->contentProperties().value("fadeIn").toBool());
        f.advance(4s);
        QVERIFY(!notices.panel());
        // No screen at all: announced, not shown.
        f.desk.setScreens({});
        notices.showArrangementFailed(std::nullopt);
        QVERIFY(!notices.panel());
        QCOMPARE(f.desk.records().announcements.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSwitchPresentation)
#include "tst_switchpresentation.moc"
