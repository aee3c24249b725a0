// The Advanced page's values and the settings search, on the simulated desk.

#include "SettingsFixture.h"

#include "overlays/Borders.h"
#include "settings/AdvancedPage.h"
#include "settings/SettingsSearch.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"
#include "tour/FeatureTable.h"

#include <QtTest>

using namespace tw;

namespace {

struct AdvancedRig {
    AdvancedRig() {
        tiler = std::make_unique<AutoTiler>(f.desk.platform());
        strip = std::make_unique<StripTiler>(f.desk.platform());
        borders = std::make_unique<Borders>(f.desk.platform());
        SettingsServices s = f.services();
        s.tiler = tiler.get();
        s.strip = strip.get();
        s.borders = borders.get();
        view = std::make_unique<SettingsView>(s);
    }
    AdvancedPage &page() { return *view->advancedPage(); }

    SettingsFixture f;
    std::unique_ptr<AutoTiler> tiler;
    std::unique_ptr<StripTiler> strip;
    std::unique_ptr<Borders> borders;
    std::unique_ptr<SettingsView> view;
};

QStringList titles(const QVariantList &list, const char *field = "title") {
    QStringList out;
    for (const QVariant &v : list)
        out << v.toMap().value(field).toString();
    return out;
}

} // namespace

class TestAdvancedSearch : public QObject {
    Q_OBJECT

private slots:
    void stripWidths_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<QString>("after"); // empty: refused
        const QList<double> unchanged{1.0 / 3, 0.5, 2.0 / 3, 1};
        QTest::newRow("mixed separators")
            << "25%, 50; 75 100" << QList<double>{0.25, 0.5, 0.75, 1} << "25, 50, 75, 100";
        QTest::newRow("duplicates") << "50, 50" << QList<double>{0.5} << "50";
        QTest::newRow("fraction") << "33.333" << QList<double>{0.3333} << "33";
        QTest::newRow("too small") << "5, 50" << unchanged << "";
        QTest::newRow("letters") << "abc" << unchanged << "";
        QTest::newRow("too big") << "110" << unchanged << "";
        QTest::newRow("empty") << "" << unchanged << "";
    }
    void stripWidths() {
        QFETCH(QString, typed);
        QFETCH(QList<double>, stored);
        QFETCH(QString, after);
        AdvancedRig rig;
        QCOMPARE(rig.page().presetsText(), QStringLiteral("33, 50, 67, 100"));
        const QVariant answer = rig.page().submitPresets(typed);
        QCOMPARE(answer.isValid(), !after.isEmpty());
        if (answer.isValid()) QCOMPARE(answer.toString(), after);
        QCOMPARE(rig.strip->presets().size(), stored.size());
        for (qsizetype i = 0; i < stored.size(); ++i)
            QCOMPARE(rig.strip->presets()[i], stored[i]);
        if (after.isEmpty())
            QCOMPARE(
                rig.page().refusedLine(),
                QStringLiteral("Use numbers from 10 to 100, separated by commas. The widths stay 33, 50, 67, 100."));
    }

    void mainWindowOptions() {
        AdvancedRig rig;
        rig.tiler->setMainShare(0.55);
        QCOMPARE(titles(rig.page().mainShareChoices()), (QStringList{"Half", "60%", "Two-thirds", "55%"}));
        QCOMPARE(rig.page().mainShare(), QStringLiteral("current"));
        rig.page().setMainShare(QStringLiteral("2"));
        QCOMPARE(rig.tiler->mainShare(), 2.0 / 3.0);
        QCOMPARE(titles(rig.page().mainShareChoices()), (QStringList{"Half", "60%", "Two-thirds"}));
        QCOMPARE(rig.page().mainShare(), QStringLiteral("2"));
    }

    void reserveEdge() {
        AdvancedRig rig;
        QCOMPARE(rig.page().reserveEdge(), QStringLiteral("none"));
        rig.page().setReserveEdge(QStringLiteral("top"));
        QCOMPARE(rig.tiler->reserveAll(), (Reserve{Reserve::Edge::top, 32}));
        rig.page().setReserveSize(rig.page().reserveSize() + 4);
        rig.page().setReserveEdge(QStringLiteral("left"));
        QCOMPARE(rig.tiler->reserveAll(), (Reserve{Reserve::Edge::left, 36}));
        rig.page().setReserveEdge(QStringLiteral("none"));
        QCOMPARE(rig.tiler->reserveAll(), std::nullopt);
    }

    void menusKeepValuesThatMatchNoOption() {
        AdvancedRig rig;
        rig.tiler->setWindowsPerScreen(7);
        QVERIFY(!titles(rig.page().windowsPerScreenOptions(), "value").contains(rig.page().windowsPerScreen()));
        QCOMPARE(rig.tiler->windowsPerScreen(), 7);
    }

    void sections_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << ""
                                 << "Tiling";
        QTest::newRow("Apps") << "Apps"
                              << "Apps";
        QTest::newRow("unknown") << "Gestures"
                                 << "Tiling";
        QTest::newRow("case differs") << "apps"
                                      << "Tiling";
    }
    void sections() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        AdvancedRig rig;
        if (!stored.isEmpty()) rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(stored));
        QCOMPARE(rig.page().section(), shown);
        QSignalSpy changed(&rig.page(), &AdvancedPage::sectionChanged);
        rig.page().pickSection(QStringLiteral("Windows"));
        QCOMPARE(rig.page().section(), QStringLiteral("Windows"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.f.desk.records().haptics, 1);
    }

    void appRules() {
        AdvancedRig rig;
        QVERIFY(rig.page().ruleRows().isEmpty());
        rig.f.desk.addInstallable({.app = {.bundleID = "org.example.Zed", .name = "zed"}});
        rig.f.desk.addInstallable({.app = {.bundleID = "org.example.Ab", .name = "Ab"}});
        rig.tiler->setRule(AppRule::Action::floatRule(), "org.example.Zed");
        rig.tiler->setRule(AppRule::Action::excludeRule(), "org.example.Ab");
        // No longer installed: its identifier stands for its name.
        rig.tiler->setRule(AppRule::Action::floatRule(), "com.gone.App");
        QCOMPARE(titles(rig.page().ruleRows(), "name"), (QStringList{"Ab", "com.gone.App", "zed"}));
        QCOMPARE(titles(rig.page().ruleRows(), "detail"), (QStringList{"Leave Alone", "Float", "Float"}));
        rig.page().removeRule("com.gone.App");
        QCOMPARE(titles(rig.page().ruleRows(), "name"), (QStringList{"Ab", "zed"}));
    }

    void leftAloneByDefault() {
        AdvancedRig rig;
        QVERIFY(rig.page().leftAloneRows().isEmpty());
        rig.f.desk.addInstallable({.app = {.bundleID = "org.gnome.Calculator", .name = "Calculator"}});
        QCOMPARE(titles(rig.page().leftAloneRows(), "name"), QStringList{"Calculator"});
        QCOMPARE(rig.page().leftAloneRows()[0].toMap().value("listed"), false);
        rig.page().setTileAnyway("org.gnome.Calculator", true);
        QCOMPARE(rig.page().leftAloneRows()[0].toMap().value("listed"), true);
        QVERIFY(rig.tiler->tileAnyway().contains("org.gnome.Calculator"));
    }

    void borderColourIsStoredOpaque() {
        AdvancedRig rig;
        rig.page().pickBorderColour(QColor(0xFF, 0x45, 0x3A, 0x40));
        QCOMPARE(rig.borders->colour(), QStringLiteral("#FF453A"));
        QCOMPARE(rig.f.settings().text(QStringLiteral("borderColour")), std::optional(QStringLiteral("#FF453A")));
    }

    void snapNoteOnlyWhileSnappingOverTheDesktopsOwn() {
        AdvancedRig rig;
        rig.f.facts.edgeTiling = true;
        QCOMPARE(rig.page().snapNote(), QString());
        rig.tiler->setSnapping(true);
        QVERIFY(rig.page().snapNote().startsWith("The desktop's own edge tiling is on"));
        rig.f.facts.edgeTiling = false;
        QCOMPARE(rig.page().snapNote(), QString());
    }

    // --- search ---

    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("case") << "vIm" << false << QStringList{"Use Vim keys"};
        // Focus, a row this desk leaves out, is found nowhere; the Advanced row is.
        QTest::newRow("row left out") << "focus" << false << QStringList{};
        QTest::newRow("row left out, advanced") << "focus" << true << QStringList{"Focus follows mouse"};
        QTest::newRow("light dark") << "light dark" << false << QStringList{"Appearance"};
        QTest::newRow("dark light, advanced")
            << "dark light" << true << QStringList{"Appearance", "Light or dark mode with a Scene"};
        QTest::newRow("gap tiles, advanced") << "  gap   tiles  " << true << QStringList{"Gap between windows"};
        QTest::newRow("gap tiles") << "  gap   tiles  " << false << QStringList{};
        QTest::newRow("tab stays in a word") << "gap\ttiles" << true << QStringList{};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(bool, advanced);
        QFETCH(QStringList, entries);
        QStringList found;
        for (const SearchEntry &e : searchResults(query, advanced).entries)
            found << QString::fromUtf8(e.title);
        QCOMPARE(found, entries);
    }

    void reportingNeedsASupportAddress() {
        const auto titles = [](bool canWrite) {
            QStringList found;
            for (const SearchEntry &e : searchResults(QStringLiteral("problem"), false, canWrite).entries)
                found << QString::fromUtf8(e.title);
            return found;
        };
        QCOMPARE(titles(true), QStringList{"Report a problem"});
        QCOMPARE(titles(false), QStringList{});
    }

    void nothingMatchesShowsTheQueryAsTyped() {
        SettingsFixture f;
        f.view().setSearch(QStringLiteral(" zzqx  "));
        QCOMPARE(f.view().searchResults()->nothing(), QStringLiteral("Nothing matches “ zzqx  ”."));
        f.view().setSearch(QStringLiteral("vim"));
        QCOMPARE(f.view().searchResults()->nothing(), QString());
    }

    void featuresComeFirstAndAreFoundWithoutAdvanced() {
        const Feature &first = Feature::all().first();
        const SearchResults results = searchResults(first.title, false);
        QVERIFY(!results.features.isEmpty());
        QCOMPARE(results.features.first().id, first.id);
    }

    void openingAResult_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("section"); // stored afterwards
        QTest::newRow("Hover bar") << "Hover bar"
                                   << "advanced"
                                   << "Tiling";
        QTest::newRow("Strip animation") << "Strip animation and column widths"
                                         << "advanced"
                                         << "Strip";
        QTest::newRow("App rules") << "App rules"
                                   << "advanced"
                                   << "Apps";
        QTest::newRow("Borders") << "Borders"
                                 << "advanced"
                                 << "Windows";
        QTest::newRow("another page") << "Use Vim keys"
                                      << "shortcuts"
                                      << "Switching";
    }
    void openingAResult() {
        QFETCH(QString, title);
        QFETCH(QString, page);
        QFETCH(QString, section);
        AdvancedRig rig;
        rig.view->setAdvanced(true);
        rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(QStringLiteral("Switching")));
        rig.view->setSearch(title);
        const QVariantList rows = rig.view->searchResults()->settings();
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const QVariant &r) { return r.toMap().value("title") == title; });
        QVERIFY(row != rows.end());
        rig.view->searchResults()->openSetting(row->toMap().value("index").toInt());
        QCOMPARE(rig.view->page(), page);
        QCOMPARE(rig.view->search(), QString());
        QCOMPARE(rig.page().section(), section);
    }

    void openingAFeature() {
        SettingsFixture f;
        const Feature &feature = Feature::all().last();
        f.view().selectPage(QStringLiteral("general"));
        f.view().setSearch(feature.title);
        f.view().searchResults()->openFeature(feature.id);
        QCOMPARE(f.view().page(), QStringLiteral("features"));
        QCOMPARE(f.view().openFeature(), feature.id);
        QCOMPARE(f.view().search(), QString());
    }
};

QTEST_GUILESS_MAIN(TestAdvancedSearch)
#include "tst_advancedsearch.moc"
