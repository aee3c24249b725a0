// The Scene picker and the cheat sheet on the simulated desk: opening,
// stepping, picking on release, the quick tap, Escape, their temporary keys.

#include "PickerFixture.h"
#include "pickers/ScenePicker.h"
#include "pickers/ShortcutSheet.h"

using namespace tw;
using namespace tw::test;

namespace {

struct SceneFixture : PickerFixture {
    ScenePicker picker{platform(), registry, &log};
    QList<DeskScene> scenes{scene("A"), scene("B"), scene("C")};
    QStringList picked;

    void show(const Shortcut &key = optionTab) {
        picker.show(scenes, scenes[1].id, scenes[0].id, key, [this](const DeskScene &s) { picked << s.name; });
    }
};

} // namespace

class TestScenePicker : public QObject {
    Q_OBJECT

private slots:
    // B current, A previous: opens on A; the key steps to B, C and wraps to
    // A; Shift steps back from A to C; letting go picks C.
    void holdStepAndRelease() {
        SceneFixture f;
        f.desk.setModifierFlags(modifier::option);
        f.show();
        QVERIFY(f.picker.isOpen());
        QCOMPARE(f.picker.state().selected(), 0);
        QCOMPARE(f.desk.records().haptics, 0);
        QCOMPARE(f.shownPanels().size(), 1);
        sim::SimPanel *panel = f.shownPanels().first();
        QCOMPARE(panel->level(), panellevel::popUpMenu);
        QVERIFY(!panel->options().clickThrough);
        QVERIFY(!panel->options().activates);
        QCOMPARE(panel->contentUrl(), ScenePicker::view);
        QCOMPARE(panel->contentProperties().value("cards").toList().size(), 3);

        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            f.show(); // the switcher key again, through the application's handler
            seen << f.picker.state().selected();
        }
        QCOMPARE(seen, (QList<int>{1, 2, 0}));
        QVERIFY(f.desk.pressCombination(48, carbon::optionKey | carbon::shiftKey));
        f.turn();
        QCOMPARE(f.picker.state().selected(), 2);
        QCOMPARE(f.desk.records().haptics, 4);
        QVERIFY(f.picked.isEmpty());

        // A change that keeps Option down picks nothing.
        f.desk.sendMouseEvent({MouseEventKind::flagsChanged, {}, modifier::option | modifier::shift, {}});
        f.turn();
        QVERIFY(f.picker.isOpen());

        f.release();
        QCOMPARE(f.picked, QStringList{"C"});
        QVERIFY(!f.picker.isOpen());
        QVERIFY(f.shownPanels().isEmpty());
        QCOMPARE(f.desk.records().haptics, 4); // none on the pick
    }

    // Ids 90 and 91 are held exactly while the picker is open.
    void temporaryKeys() {
        SceneFixture f;
        f.desk.setModifierFlags(modifier::option);
        f.show();
        const auto keys = f.desk.registeredHotKeys();
        QCOMPARE(keys.value(ScenePicker::backID), qMakePair(48u, carbon::optionKey | carbon::shiftKey));
        QCOMPARE(keys.value(ScenePicker::cancelID), qMakePair(53u, carbon::optionKey));
        QVERIFY(f.picker.hasBackKey());
        f.release();
        QVERIFY(!f.holds(ScenePicker::backID));
        QVERIFY(!f.holds(ScenePicker::cancelID));
    }

    // A tap (nothing held any more) picks the previous Scene at once.
    void quickTap() {
        SceneFixture f;
        f.show();
        QCOMPARE(f.picked, QStringList{"A"});
        QVERIFY(!f.picker.isOpen());
        QVERIFY(f.desk.panels()->panels().isEmpty());
        QVERIFY(f.desk.records().hotKeyRegistrations.isEmpty());
        // A key without modifiers can never hold the panel open.
        f.desk.setModifierFlags(modifier::option);
        f.picker.show(f.scenes, std::nullopt, std::nullopt, Shortcut{96, 0},
                      [&f](const DeskScene &s) { f.picked << s.name; });
        QCOMPARE(f.picked, (QStringList{"A", "A"}));
        QVERIFY(!f.picker.isOpen());
    }

    // Alt+Esc closes without picking; a bare Escape is not the picker's.
    void escapeCancels() {
        SceneFixture f;
        f.desk.setModifierFlags(modifier::option);
        f.show();
        QVERIFY(!f.desk.pressCombination(escape, 0));
        QVERIFY(f.desk.pressCombination(escape, carbon::optionKey));
        f.turn();
        QVERIFY(!f.picker.isOpen());
        QVERIFY(!f.holds(ScenePicker::cancelID));
        f.release();
        QVERIFY(f.picked.isEmpty());
    }

    // Mended: Escape cancels a picker that shows whatever is held with it: Ctrl+Alt+`
    // opened it, Alt let go (it stays, Ctrl is down), or Shift or Super added. Letting go
    // afterwards picks nothing; every one of its keys is free again.
    void escapeCancelsWhateverIsHeld_data() {
        QTest::addColumn<quint32>("held");
        QTest::addColumn<quint32>("escapeWith");
        QTest::newRow("Alt let go") << modifier::control << quint32(carbon::controlKey);
        QTest::newRow("Ctrl let go") << modifier::option << quint32(carbon::optionKey);
        QTest::newRow("Shift added") << (modifier::control | modifier::option | modifier::shift)
                                     << quint32(carbon::controlKey | carbon::optionKey | carbon::shiftKey);
        QTest::newRow("Super with Ctrl") << (modifier::control | modifier::command)
                                         << quint32(carbon::controlKey | carbon::cmdKey);
    }
    void escapeCancelsWhateverIsHeld() {
        QFETCH(quint32, held);
        QFETCH(quint32, escapeWith);
        SceneFixture f;
        const Shortcut key{50, carbon::controlKey | carbon::optionKey};
        f.desk.setModifierFlags(modifier::control | modifier::option);
        f.show(key);
        QVERIFY(f.picker.isOpen());
        f.desk.setModifierFlags(held);
        f.desk.sendMouseEvent({MouseEventKind::flagsChanged, {}, held, {}});
        f.turn();
        QVERIFY(f.picker.isOpen());
        QVERIFY(f.desk.pressCombination(escape, escapeWith));
        f.turn();
        QVERIFY(!f.picker.isOpen());
        f.release();
        QVERIFY(f.picked.isEmpty());
        const auto keys = f.desk.registeredHotKeys();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            QVERIFY2(it.value().first != quint32(escape), qPrintable(QString::number(it.key())));
    }

    void emptyList() {
        SceneFixture f;
        f.desk.setModifierFlags(modifier::option);
        f.picker.show({}, std::nullopt, std::nullopt, optionTab, [&f](const DeskScene &s) { f.picked << s.name; });
        QVERIFY(!f.picker.isOpen());
        QVERIFY(f.picked.isEmpty());
        QCOMPARE(f.desk.records().haptics, 0);
        QVERIFY(f.desk.panels()->panels().isEmpty());
    }

    // A switcher key with Shift would make the back key the forward key
    // itself: the picker then has no back key, says so once, and leaves the
    // forward key alone.
    void shiftedShortcutHasNoBackKey() {
        SceneFixture f;
        const Shortcut shifted{48, carbon::optionKey | carbon::shiftKey};
        QVERIFY(f.registry.registerHotKey(1, shifted, [&f] {
            f.picker.show(f.scenes, f.scenes[1].id, f.scenes[0].id, Shortcut{48, carbon::optionKey | carbon::shiftKey},
                          [&f](const DeskScene &s) { f.picked << s.name; });
        }));
        f.desk.setModifierFlags(modifier::option | modifier::shift);
        for (int round = 0; round < 2; ++round) {
            QVERIFY(f.desk.pressHotKey(1));
            f.turn();
            QVERIFY(f.picker.isOpen());
            QVERIFY(!f.picker.hasBackKey());
            QVERIFY(!f.holds(ScenePicker::backID));
            QVERIFY(f.desk.pressHotKey(1)); // still the forward key
            f.turn();
            QCOMPARE(f.picker.state().selected(), 1);
            f.release();
            f.desk.setModifierFlags(modifier::option | modifier::shift);
        }
        QCOMPARE(f.picked, (QStringList{"B", "B"}));
        for (const auto &r : f.desk.records().hotKeyRegistrations)
            QVERIFY(r.id != ScenePicker::backID);
        QCOMPARE(f.log.lines().filter("no back key").size(), 1);
    }

    // A back key another program holds is refused and kept as refused.
    void backKeyHeldElsewhere() {
        SceneFixture f;
        f.desk.holdElsewhere(48, carbon::optionKey | carbon::shiftKey);
        f.desk.setModifierFlags(modifier::option);
        f.show();
        QVERIFY(f.picker.isOpen());
        QVERIFY(!f.picker.hasBackKey());
        QCOMPARE(f.log.lines().filter("back key is held by another program").size(), 1);
    }

    // The cheat sheet toggles; Escape closes it and is free again afterwards.
    void cheatSheet() {
        PickerFixture f;
        ShortcutSheet sheet(f.platform(), f.registry);
        sheet.show(ShortcutSet{}, {scene("Write"), scene("Code"), scene("Mail")});
        QVERIFY(sheet.isShown());
        QCOMPARE(f.desk.registeredHotKeys().value(ShortcutSheet::cancelID), qMakePair(53u, 0u));
        const QVariantList sections = sheet.panel()->contentProperties().value("sections").toList();
        QCOMPARE(sections.size(), 3);
        QCOMPARE(sections[0].toMap().value("rows").toList().size(), 5);
        sheet.show(ShortcutSet{}, {});
        QVERIFY(!sheet.isShown());
        QVERIFY(!f.holds(ShortcutSheet::cancelID));

        sheet.show(ShortcutSet{}, {});
        QVERIFY(f.desk.pressCombination(escape, 0));
        f.turn();
        QVERIFY(!sheet.isShown());
        QVERIFY(!f.desk.pressCombination(escape, 0));
        QVERIFY(f.shownPanels().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestScenePicker)
#include "tst_scenepicker.moc"
