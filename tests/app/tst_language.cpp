// A user who picks German reads German: the models and views, run for real
// on the simulated desk with the German catalogue installed, leave no
// English in the places where a text once missed its catalogue (asked for in
// another context than the one it was filed under, or never looked up).

#include "app/MoreMenu.h"
#include "app/TidewellApp.h"
#include "creator/NewSceneForm.h"
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "entry/PerformAction.h"
#include "input/ShortcutModel.h"
#include "model/DeskScene.h"
#include "model/SceneLibrary.h"
#include "panel/PanelModel.h"
#include "pickers/PickerRules.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"
#include "settings/AdvancedPage.h"
#include "settings/SettingsSearch.h"
#include "settings/SettingsView.h"
#include "switching/SceneSwitcher.h"
#include "ui/design/Colour.h"
#include "ui/design/DesignContext.h"
#include "ui/design/Localisation.h"

#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace tw;

namespace {

struct Desk {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    std::unique_ptr<TidewellApp> app = std::make_unique<TidewellApp>(desk.platform(), &log);

    Desk() {
        desk.setScreens({Screen{1, QStringLiteral("main"), QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), false}});
        app->startUp(true);
        desk.clock().advance(1s);
    }
    ~Desk() {
        desk.clock().advance(700s);
        app.reset();
    }

    std::unique_ptr<PanelModel> panel() {
        return std::make_unique<PanelModel>(
            PanelControllers{&app->accessibility(), &app->library(), &app->switcher(), &app->controls(), &app->engine(),
                             &app->tiler(), &app->strip(), nullptr, nullptr, desk.platform().settings, nullptr},
            PanelClosures{});
    }
    std::unique_ptr<SettingsView> settings() {
        SettingsServices s;
        s.platform = desk.platform();
        s.controls = &app->controls();
        s.deskFacts = [] { return DeskFacts{}; };
        return std::make_unique<SettingsView>(s);
    }
};

QString titleIn(const QList<MenuItem> &items, const QString &title, int index) {
    for (const MenuItem &item : items)
        if (item.title == title) return item.items.value(index).title;
    return QStringLiteral("(no %1)").arg(title);
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(installTranslation(QLocale(QStringLiteral("de"))));
    }

    void germanThroughout_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("german");
        QTest::newRow("panel Focus row") << "focusRow" << QString::fromUtf8("Fokusmodus");
        QTest::newRow("panel Focus row text")
            << "focusExplanation"
            << QString::fromUtf8("Das vordere Fenster füllt seinen Bildschirm. Ein zweites Mal setzt es zurück.");
        QTest::newRow("panel strip key") << "stripKey" << QString::fromUtf8("Breite");
        QTest::newRow("settings page title") << "pageTitle" << QString::fromUtf8("Allgemein");
        QTest::newRow("Advanced tab") << "advancedTab" << QString::fromUtf8("Kacheln");
        QTest::newRow("Advanced tile kind") << "advancedKind" << QString::fromUtf8("Raster");
        QTest::newRow("settings search") << "search" << QString::fromUtf8("Datenschutz");
        QTest::newRow("time saved") << "timeSaved" << QString::fromUtf8("Unter 1 Min.");
        QTest::newRow("layout kind") << "layoutKind" << QString::fromUtf8("Gespeicherte Positionen");
        QTest::newRow("More menu edge") << "edge" << QString::fromUtf8("Oben, 32 pt");
        QTest::newRow("Scene shortcut") << "sceneShortcut" << QString::fromUtf8("Zu Szene 1 wechseln");
        QTest::newRow("cheat sheet section") << "sheetSection" << QString::fromUtf8("Fensterband");
        QTest::newRow("cheat sheet strip row") << "sheetRow" << QString::fromUtf8("Spalte links fokussieren");
        QTest::newRow("desk summary") << "deskSummary"
                                      << QString::fromUtf8("1 Fenster aus 2 Apps, genau dort, wo es jetzt ist.");
        QTest::newRow("template name") << "template" << QString::fromUtf8("Arbeit");
        QTest::newRow("colour name, spoken") << "colourName" << QString::fromUtf8("Blau");
        QTest::newRow("action refusal") << "intent" << QString::fromUtf8("Diese Szene wurde gelöscht.");
    }
    void germanThroughout() {
        QFETCH(QString, place);
        QFETCH(QString, german);
        Desk d;
        QString shown;
        if (place == u"focusRow" || place == u"focusExplanation") {
            const QVariantMap row = d.panel()->focusRows().value(0).toMap();
            shown = row.value(place == u"focusRow" ? "title" : "explanation").toString();
        } else if (place == u"stripKey") {
            shown = d.panel()->stripKeys().value(2).toMap().value("title").toString();
        } else if (place == u"pageTitle") {
            shown = d.settings()->titleOf(QStringLiteral("general"));
        } else if (place == u"advancedTab") {
            const auto view = d.settings();
            shown =
                qobject_cast<AdvancedPage *>(view->advancedObject())->sections().value(0).toMap()["title"].toString();
        } else if (place == u"advancedKind") {
            const auto view = d.settings();
            shown = qobject_cast<AdvancedPage *>(view->advancedObject())
                        ->kindOptions()
                        .value(0)
                        .toMap()["title"]
                        .toString();
        } else if (place == u"search") {
            const auto view = d.settings();
            view->setSearch(german);
            shown =
                qobject_cast<SettingsSearch *>(view->searchObject())->settings().value(0).toMap()["title"].toString();
        } else if (place == u"timeSaved") {
            shown = timeSavedText(0);
        } else if (place == u"layoutKind") {
            shown = layoutKindLabel(DeskScene::LayoutKind::savedPositions);
        } else if (place == u"edge") {
            const MenuItem displays =
                displaysMenu(d.app->tiler(), WindowEngine::displays(d.desk.platform()), d.app->controls().shortcuts());
            shown = titleIn(displays.items.value(1).items, QString::fromUtf8("Rand frei halten"), 1);
        } else if (place == u"sceneShortcut") {
            shown = shortcutTitleText(ShortcutAction::scene1);
        } else if (place == u"sheetSection" || place == u"sheetRow") {
            const QList<SheetSection> sections = sheetSections(d.app->controls().shortcuts(), {});
            for (const SheetSection &section : sections)
                if (section.title == u"Fensterband")
                    shown = place == u"sheetSection" ? section.title : section.rows.value(0).title;
        } else if (place == u"deskSummary") {
            shown = deskSummaryText(1, 2);
        } else if (place == u"template") {
            shown = DeskScene::offeredName(DeskScene::templates().value(0).name);
        } else if (place == u"colourName") {
            DesignContext design(d.desk.platform());
            shown = design.palette().value(0).toMap().value("name").toString();
        } else if (place == u"intent") {
            shown = intentTarget({}, QUuid::createUuid(), false).refusal.value_or(QString());
        }
        QCOMPARE(shown, german);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
