// The Shortcuts, Advanced and search views offscreen with every controller:
// each state loads without a QML warning in both appearances and is written
// to <build>/gallery/settings-*.png; the recorder reads the window's keys and
// the rows, fields and results answer.

#include "../ui/design/PopupChecks.h"
#include "../ui/design/ViewBounds.h"
#include "SettingsWindowRig.h"

#include "input/Controls.h"
#include "overlays/Borders.h"
#include "overlays/Dimmer.h"
#include "overlays/HoverBar.h"
#include "overlays/MouseFocus.h"
#include "pickers/SwitchFeedback.h"
#include "settings/AdvancedPage.h"
#include "settings/ShortcutsPage.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

using namespace tw;

namespace {

// A settings window over a desk with every controller the three pages use.
struct Rig : SettingsWindowRig {
    explicit Rig(Appearance appearance) : SettingsWindowRig(appearance) {
        const Platform &p = f.desk.platform();
        controls = own<Controls>(p, registry);
        for (ShortcutAction a : allShortcutActions())
            controls->actions[a] = [] {};
        controls->apply();
        strip = own<StripTiler>(p);
        tiler = own<AutoTiler>(p);
        hoverBar = own<HoverBar>(p);
        dimmer = own<Dimmer>(p);
        borders = own<Borders>(p);
        mouseFocus = own<MouseFocus>(p);
        feedback = own<SwitchFeedback>(p, registry);
        SettingsServices s = f.services();
        s.controls = controls;
        s.strip = strip;
        s.tiler = tiler;
        s.hoverBar = hoverBar;
        s.dimmer = dimmer;
        s.borders = borders;
        s.mouseFocus = mouseFocus;
        s.switchFeedback = feedback;
        makeView(s);
    }

    QQuickItem *named(const QString &name) const { return visibleNamed(object.get(), name); }
    // Scrolls the page until the item is in the window.
    void reveal(QQuickItem *item) {
        auto *content = page()->property("contentItem").value<QQuickItem *>();
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal shown = page()->property("contentY").toReal();
        if (y >= shown && y + item->height() <= shown + page()->height()) return;
        page()->setProperty("contentY", std::max<qreal>(0, y - 40));
        settle();
    }
    void click(QQuickItem *item) {
        QVERIFY(item);
        reveal(item);
        SettingsWindowRig::click(item);
    }
    QString text(const QString &name) const {
        QQuickItem *item = named(name);
        return item ? item->property("text").toString() : QString();
    }

    Controls *controls;
    StripTiler *strip;
    AutoTiler *tiler;
    HoverBar *hoverBar;
    Dimmer *dimmer;
    Borders *borders;
    MouseFocus *mouseFocus;
    SwitchFeedback *feedback;
};

constexpr qint64 ctl = 0x1000, opt = 0x800, cmd = 0x100;

} // namespace

class TestAdvancedViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The pages' pop-up boxes, opened by the control a user clicks: the size of their
    // content, inside the window, holding the keyboard; the colour field takes a typed
    // colour; Escape closes each. Written to settings-box-*.png open (light, dark and in
    // German).
    void boxesOpenAndCloseWithEscape_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        for (const QString look : {"light", "dark", "de"}) {
            const bool dark = look == "dark";
            const QString language = look == "de" ? look : QString();
            QTest::newRow(qPrintable("language menu " + look)) << "general"
                                                               << "languagePicker"
                                                               << "menu" << dark << language;
            QTest::newRow(qPrintable("explanation " + look)) << "general"
                                                             << "info"
                                                             << "popover" << dark << language;
            QTest::newRow(qPrintable("colour " + look)) << "Windows"
                                                        << "colourWell"
                                                        << "colourChooser" << dark << language;
        }
    }
    void boxesOpenAndCloseWithEscape() {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QString, box);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const auto translated = ViewLanguage::forLanguage(language);
        QVERIFY(!translated || translated->loaded());
        Rig rig(dark ? Appearance::dark : Appearance::light);
        rig.view->setAdvanced(true);
        rig.borders->setStyle(Borders::Style::active);
        if (page == "general") {
            rig.view->selectPage(page);
        } else {
            rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(page));
            rig.view->selectPage(QStringLiteral("advanced"));
        }
        QVERIFY(rig.show());
        QQuickItem *button = rig.named(control);
        QVERIFY(button);
        rig.click(button);
        QObject *popup = findNamed<QObject>(button, box);
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        rig.settle();
        TW_VERIFY_POPUP(rig.window, popup);
        QVERIFY(!rig.saveToGallery(QStringLiteral("settings-box-%1-%2")
                                       .arg(box, translated ? language
                                                 : dark     ? "dark"
                                                            : "light"))
                     .isNull());

        if (control == "colourWell") {
            QTest::keyClick(&rig.window, Qt::Key_A, Qt::ControlModifier);
            rig.type("#10B981");
            QTest::keyClick(&rig.window, Qt::Key_Return);
            rig.settle();
            QCOMPARE(rig.borders->colour(), QStringLiteral("#10B981"));
            QTRY_VERIFY(!popup->property("visible").toBool());
            rig.click(button);
            QTRY_VERIFY(popup->property("opened").toBool());
        }
        QTest::keyClick(&rig.window, Qt::Key_Escape);
        rig.settle();
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    void statesRender_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        for (const char *state : {"shortcuts", "shortcuts-recording", "shortcuts-taken", "shortcuts-reserved",
                                  "shortcuts-plain", "advanced-Tiling", "advanced-Apps", "advanced-Strip",
                                  "advanced-Windows", "advanced-Switching", "search-results", "search-nothing"})
            for (bool dark : {false, true})
                QTest::newRow(qPrintable(QString::fromLatin1(state) + (dark ? "-dark" : "-light")))
                    << QString::fromLatin1(state) << dark;
    }
    void statesRender() {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        Rig rig(dark ? Appearance::dark : Appearance::light);
        rig.view->setAdvanced(state != QLatin1String("shortcuts-plain"));
        // Something in every card.
        rig.f.desk.addInstallable({.app = {.bundleID = "org.gnome.Calculator", .name = "Calculator"}});
        rig.f.desk.addInstallable({.app = {.bundleID = "org.example.Notes", .name = "Notes"}});
        rig.tiler->setRule(AppRule::Action::floatRule(), "org.example.Notes");
        rig.tiler->setMainShare(0.55);
        rig.tiler->setReserveAll(Reserve{Reserve::Edge::top, 32});
        rig.tiler->setSnapping(true);
        rig.f.facts.edgeTiling = true;
        rig.borders->setStyle(Borders::Style::active);
        rig.controls->setShortcut(Shortcut{3, ctl | opt}, ShortcutAction::focus);
        if (state.startsWith("shortcuts")) rig.view->selectPage(QStringLiteral("shortcuts"));
        if (state.startsWith("advanced")) {
            rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(state.mid(9)));
            rig.view->selectPage(QStringLiteral("advanced"));
        }
        if (state == QLatin1String("search-results")) rig.view->setSearch(QStringLiteral("window"));
        if (state == QLatin1String("search-nothing")) rig.view->setSearch(QStringLiteral("zzqx"));
        if (state == QLatin1String("shortcuts-taken")) rig.f.desk.holdElsewhere(6, ctl | opt);
        QVERIFY(rig.show());
        rig.showWholePage();
        if (state == QLatin1String("shortcuts-recording")) rig.click(rig.named(QStringLiteral("recorder-undo")));
        if (state == QLatin1String("shortcuts-taken")) {
            rig.controls->apply();
            rig.settle();
            QVERIFY(rig.named(QStringLiteral("takenNote")));
        }
        if (state == QLatin1String("shortcuts-reserved")) {
            rig.controls->desk = {QStringLiteral("openbox")};
            rig.view->shortcuts()->recordShortcutChange(Shortcut{48, opt}, ShortcutAction::undo);
            rig.settle();
            QCOMPARE(rig.text(QStringLiteral("questionTitle")),
                     QStringLiteral("openbox uses Alt+Tab for switching windows."));
        }
        QVERIFY(!rig.saveToGallery("settings-" + state + (dark ? "-dark" : "-light")).isNull());
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    // A recorder pressed, then keys typed into the window: a key without
    // control, option or command beeps, the next one is the action's key.
    void recorderReadsTheWindowsKeys() {
        Rig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("shortcuts"));
        QVERIFY(rig.show());
        rig.click(rig.named(QStringLiteral("recorder-undo")));
        QVERIFY(rig.controls->recording());
        QCOMPARE(visibleNamed(rig.named(QStringLiteral("recorder-undo")), QStringLiteral("recorderLabel"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Press keys…"));
        QTest::keyClick(&rig.window, Qt::Key_A, Qt::ShiftModifier);
        rig.settle();
        QCOMPARE(rig.f.desk.records().beeps, 1);
        QVERIFY(rig.controls->recording());
        QTest::keyClick(&rig.window, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
        rig.settle();
        QVERIFY(!rig.controls->recording());
        QCOMPARE(rig.controls->shortcuts().shortcut(ShortcutAction::undo), (Shortcut{32, ctl | opt}));
        // The key is registered again for the action (undo is the second action).
        QCOMPARE(rig.f.desk.registeredHotKeys().value(2), (QPair<quint32, quint32>(32, ctl | opt)));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    void groupsAndButtonsFollowAdvanced() {
        Rig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("shortcuts"));
        QVERIFY(rig.show());
        rig.showWholePage();
        QVERIFY(!rig.named(QStringLiteral("vimKeys")));
        QVERIFY(!rig.named(QStringLiteral("segment-Windows")));
        rig.click(rig.named(QStringLiteral("segment-Scrolling strip")));
        QVERIFY(rig.named(QStringLiteral("recorder-stripLeft")));
        QVERIFY(!rig.named(QStringLiteral("recorder-undo")));
        rig.view->setAdvanced(true);
        rig.showWholePage();
        rig.click(rig.named(QStringLiteral("vimKeys")));
        QCOMPARE(rig.controls->shortcuts().changed.size(), 7);
        QVERIFY(rig.named(QStringLiteral("segment-Windows")));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    void stripWidthsField() {
        Rig rig(Appearance::light);
        rig.view->setAdvanced(true);
        rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(QStringLiteral("Strip")));
        rig.view->selectPage(QStringLiteral("advanced"));
        QVERIFY(rig.show());
        QQuickItem *field = rig.named(QStringLiteral("field"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("33, 50, 67, 100"));
        rig.click(field);
        QTest::keyClick(&rig.window, Qt::Key_A, Qt::ControlModifier);
        rig.type(QStringLiteral("5, 50"));
        QTest::keyClick(&rig.window, Qt::Key_Return);
        rig.settle();
        QVERIFY(rig.named(QStringLiteral("refusedLine")));
        QCOMPARE(field->property("text").toString(), QStringLiteral("5, 50"));
        QTest::keyClick(&rig.window, Qt::Key_A, Qt::ControlModifier);
        rig.type(QStringLiteral("25%, 50; 75 100"));
        QTest::keyClick(&rig.window, Qt::Key_Return);
        rig.settle();
        QVERIFY(!rig.named(QStringLiteral("refusedLine")));
        QCOMPARE(field->property("text").toString(), QStringLiteral("25, 50, 75, 100"));
        QCOMPARE(rig.strip->presets(), (QList<double>{0.25, 0.5, 0.75, 1}));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    void sectionTilesAndCards() {
        Rig rig(Appearance::light);
        rig.view->setAdvanced(true);
        rig.f.desk.addInstallable({.app = {.bundleID = "org.gnome.Calculator", .name = "Calculator"}});
        rig.view->selectPage(QStringLiteral("advanced"));
        QVERIFY(rig.show());
        QVERIFY(rig.named(QStringLiteral("tilingCards")));
        QVERIFY(!rig.named(QStringLiteral("reserveSizeRow")));
        rig.click(rig.named(QStringLiteral("section-Apps")));
        QCOMPARE(rig.f.settings().text(QStringLiteral("advancedSection")), std::optional(QStringLiteral("Apps")));
        QVERIFY(rig.named(QStringLiteral("noRules")));
        rig.click(rig.named(QStringLiteral("tileAnyway")));
        QVERIFY(rig.tiler->tileAnyway().contains(QStringLiteral("org.gnome.Calculator")));
        QCOMPARE(rig.text(QStringLiteral("tileAnyway")), QStringLiteral("Float Again"));
        rig.click(rig.named(QStringLiteral("section-Windows")));
        QVERIFY(!rig.named(QStringLiteral("borderColourRow")));
        rig.borders->setStyle(Borders::Style::glow);
        rig.settle();
        QVERIFY(rig.named(QStringLiteral("borderColourRow")));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    // Typing in the sidebar's field shows the results; opening "Hover bar"
    // empties the field and shows the Advanced page on its section.
    void searchOpensTheSection() {
        Rig rig(Appearance::light);
        rig.view->setAdvanced(true);
        rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(QStringLiteral("Switching")));
        QVERIFY(rig.show());
        rig.view->setSearch(QStringLiteral("hover"));
        rig.showWholePage();
        QCOMPARE(rig.page()->objectName(), QStringLiteral("searchPage"));
        rig.click(rig.named(QStringLiteral("setting-27")));
        QCOMPARE(rig.view->search(), QString());
        QCOMPARE(rig.page()->objectName(), QStringLiteral("advancedPage"));
        QVERIFY(rig.named(QStringLiteral("hoverBarRow")));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }
};

QTEST_MAIN(TestAdvancedViews)
#include "tst_advancedviews.moc"
