#include "TilerFixture.h"
#include "model/Json.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tw;
using namespace tw::test;

namespace {
const QString editor = QStringLiteral("com.example.editor");

} // namespace

class TestTilerSettings : public QObject {
    Q_OBJECT
private slots:
    void firstLaunchDefaults() {
        TilerFixture f;
        AutoTiler &t = f.start();
        QVERIFY(!t.isOn());
        QCOMPARE(t.kind(), TileKind::grid);
        QCOMPARE(t.mainShare(), 0.6);
        QCOMPARE(t.gap(), 8.0);
        QCOMPARE(t.overflow(), Overflow::stack);
        QCOMPARE(t.windowsPerScreen(), 0);
        QVERIFY(!t.snapping());
        QVERIFY(t.rules().isEmpty());
        QVERIFY(!t.reserveAll());
        QVERIFY(f.settings().keys().isEmpty()); // creating and starting writes nothing
    }

    // Stored values that are mistyped, undecodable or out of range.
    void storedValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("kind that is no kind")
            << "tileKind" << QVariant("Grid") << "kind" << QVariant::fromValue(TileKind::grid);
        QTest::newRow("kind") << "tileKind" << QVariant("mainTop") << "kind" << QVariant::fromValue(TileKind::mainTop);
        QTest::newRow("overflow Centre") << "overflow" << QVariant("Centre") << "overflow"
                                         << QVariant::fromValue(Overflow::stack);
        QTest::newRow("overflow centre") << "overflow" << QVariant("centre") << "overflow"
                                         << QVariant::fromValue(Overflow::centre);
        QTest::newRow("share as text") << "mainShare" << QVariant("0.7") << "mainShare" << QVariant(0.6);
        QTest::newRow("share too large") << "mainShare" << QVariant(5.0) << "mainShare" << QVariant(0.8);
        QTest::newRow("share negative") << "mainShare" << QVariant(-1.0) << "mainShare" << QVariant(0.35);
        QTest::newRow("share in range") << "mainShare" << QVariant(0.5) << "mainShare" << QVariant(0.5);
        QTest::newRow("gap negative") << "tileGap" << QVariant(-20.0) << "gap" << QVariant(0.0);
        QTest::newRow("gap huge") << "tileGap" << QVariant(5000.0) << "gap" << QVariant(100.0);
        QTest::newRow("gap as bool") << "tileGap" << QVariant(true) << "gap" << QVariant(8.0);
        QTest::newRow("autoTile as int") << "autoTile" << QVariant(1) << "isOn" << QVariant(false);
    }
    void storedValues() {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        TilerFixture f;
        switch (stored.typeId()) {
        case QMetaType::Bool:
            f.settings().set(key, stored.toBool());
            break;
        case QMetaType::Int:
            f.settings().set(key, qint64(stored.toInt()));
            break;
        case QMetaType::Double:
            f.settings().set(key, stored.toDouble());
            break;
        default:
            f.settings().set(key, stored.toString());
        }
        AutoTiler &t = f.start();
        QCOMPARE(t.property(field.toLatin1()), expected);
    }

    void maximumWindowWidthIsClampedWhenRead_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("negative") << "-50" << std::optional<double>();
        QTest::newRow("zero") << "0" << std::optional<double>();
        QTest::newRow("tiny") << "10" << std::optional<double>(200);
        QTest::newRow("sensible") << "1600" << std::optional<double>(1600);
    }
    void maximumWindowWidthIsClampedWhenRead() {
        QFETCH(QString, stored);
        QFETCH(std::optional<double>, expected);
        TilerFixture f;
        f.settings().set("displaySettings",
                         QStringLiteral(R"({"%1": {"tiling": true, "virtualScreens": 1, "maxWindowWidth": %2}})")
                             .arg(mainUuid, stored)
                             .toUtf8());
        AutoTiler &t = f.start();
        QCOMPARE(t.settingsForDisplay(mainUuid).maxWindowWidth, expected);
    }

    void undecodableStructuredValues() {
        TilerFixture f;
        f.settings().set("appRules", QByteArray(R"([{"bundleID": "a", "action": {"float": {}}},
                                                     {"bundleID": "b", "action": {"float": {}, "exclude": {}}}])"));
        f.settings().set("displaySettings", QByteArray(R"({"X": {"tiling": true}})"));
        f.settings().set("reserveAll", QByteArray("{\"edge\": \"middle\", \"size\": 3}"));
        f.settings().set("minimumSizes", QVariantMap{{"a", QVariantList{100, 200}}, {"b", QVariantList{1, 2, 3}}});
        f.settings().set("maximumSizes", QVariantMap{{"a", QVariantList{100, 200}}, {"b", QString("x")}});
        AutoTiler &t = f.start();
        QVERIFY(t.rules().isEmpty());
        QVERIFY(t.displaySettings().isEmpty());
        QVERIFY(!t.reserveAll());
        QCOMPARE(t.minimumSizes(), (AutoTiler::Sizes{{"a", QSizeF(100, 200)}}));
        QVERIFY(t.maximumSizes().isEmpty());
    }

    void ruleJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("float") << QByteArray(R"({"float": {}})") << true;
        QTest::newRow("exclude ignores contents") << QByteArray(R"({"exclude": {"x": 1}})") << true;
        QTest::newRow("two keys") << QByteArray(R"({"float": {}, "exclude": {}})") << false;
        QTest::newRow("no key") << QByteArray("{}") << false;
        QTest::newRow("unknown key") << QByteArray(R"({"tile": {}})") << false;
        QTest::newRow("unknown key beside one") << QByteArray(R"({"tile": {}, "float": {}})") << true;
        QTest::newRow("fixed without slot") << QByteArray(R"({"fixed": {}})") << false;
    }
    void ruleJson() {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        const QJsonValue value = QJsonDocument::fromJson(json).object();
        QString problem;
        try {
            const AppRule::Action action = appRuleActionFromJson(value);
            QCOMPARE(appRuleActionFromJson(toJson(action)), action);
        } catch (const JsonError &e) {
            problem = QString::fromStdString(e.what());
        }
        QCOMPARE(problem.isEmpty(), decodes);
        if (json.contains("float\": {}, \"exclude") || json == "{}")
            QCOMPARE(problem, QStringLiteral("Invalid number of keys found, expected one."));
    }

    void fixedRulesDifferByWindowId() {
        WindowSlot slot{"a", 0, "X", QRectF(0, 0, 1, 1), std::nullopt, std::nullopt};
        WindowSlot withId = slot;
        withId.windowID = 7;
        QVERIFY(!(AppRule::Action::fixedIn(slot) == AppRule::Action::fixedIn(withId)));
        QVERIFY(AppRule::Action::fixedIn(slot) == AppRule::Action::fixedIn(slot));
        QVERIFY(defaultFloatingApps().contains("com.apple.calculator"));
        QVERIFY(!defaultFloatingApps().contains("com.apple.Calculator"));
        // The nineteen macOS applications stay, beside their Linux counterparts.
        for (const char *id : {"com.apple.systempreferences", "com.apple.iphonesimulator", "org.gnome.Settings",
                               "org.kde.kcalc", "XCalc"})
            QVERIFY2(defaultFloatingApps().contains(id), id);
    }

    // Every setting written by one tiler is what a new tiler reads from the same store.
    void settingsSurviveANewTiler() {
        TilerFixture f;
        {
            AutoTiler &t = f.start();
            t.setIsOn(true);
            t.setKind(TileKind::centreFocus);
            t.setSnapping(true);
            t.setMainShare(0.7);
            t.setOverflow(Overflow::centre);
            t.setWindowsPerScreen(4);
            t.setGap(12);
            t.setSwapNeedsCommand(true);
            t.setReserveAll(Reserve{Reserve::Edge::left, 200});
            t.setTileAnyway(true, "com.apple.calculator");
            t.setRule(AppRule::Action::excludeRule(), "com.example.b");
            t.setRule(AppRule::Action::floatRule(), "com.example.a");
            DisplaySettings s;
            s.kind = TileKind::rows;
            s.virtualScreens = 2;
            t.setSettingsForDisplay(s, mainUuid);
            f.settle();
        }
        AutoTiler t2(f.desk.platform());
        QVERIFY(t2.isOn());
        QCOMPARE(t2.kind(), TileKind::centreFocus);
        QVERIFY(t2.snapping());
        QCOMPARE(t2.mainShare(), 0.7);
        QCOMPARE(t2.overflow(), Overflow::centre);
        QCOMPARE(t2.windowsPerScreen(), 4);
        QCOMPARE(t2.gap(), 12.0);
        QVERIFY(t2.swapNeedsCommand());
        QCOMPARE(t2.reserveAll(), std::optional(Reserve{Reserve::Edge::left, 200}));
        QCOMPARE(t2.tileAnyway(), QSet<QString>{"com.apple.calculator"});
        QCOMPARE(t2.rules(), f.tiler->rules());
        QCOMPARE(t2.settingsForDisplay(mainUuid).virtualScreens, 2);
        QCOMPARE(t2.settingsForDisplay(mainUuid).kind, std::optional(TileKind::rows));
        // Rules are stored sorted by bundle id.
        const QJsonArray rules = QJsonDocument::fromJson(*f.settings().data("appRules")).array();
        QCOMPARE(rules.at(0).toObject().value("bundleID").toString(), "com.example.a");
        QCOMPARE(rules.at(1).toObject().value("bundleID").toString(), "com.example.b");
    }

    void turningOnAndOff() {
        TilerFixture f;
        AutoTiler &t = f.start();
        int on = 0, off = 0;
        t.onTurnedOn = [&] { ++on; };
        t.onTurnedOff = [&] { ++off; };
        QSignalSpy spy(&t, &AutoTiler::isOnChanged);
        t.setIsOn(false); // already off: nothing called, no line, but stored
        QCOMPARE(f.settings().boolValue("autoTile"), std::optional(false));
        t.setIsOn(true);
        t.setIsOn(true);
        QCOMPARE(on, 2);
        t.setIsOn(false);
        QCOMPARE(off, 1);
        QCOMPARE(spy.count(), 2);
        QStringList lines;
        for (const QString &line : f.log.lines())
            lines << line.section(' ', 1);
        QCOMPARE(lines, (QStringList{"Auto-tile on", "Auto-tile off"}));
    }

    void floatedWindowsRestoreOnlyForTheSameProcess() {
        TilerFixture f;
        const Pid pid = f.app(editor);
        const AXElement a = f.open(pid), b = f.open(pid);
        f.engine.refresh();
        const QString keyA = f.listed(a)->id(), keyB = f.listed(b)->id();
        f.settings().set("floatedWindows", QVariantMap{{keyA, qint64(pid)}, {keyB, qint64(pid + 100)}});
        AutoTiler &t = f.start();
        QCOMPARE(t.floated(), QSet<QString>{keyA});
        QCOMPARE(f.settings().dictionary("floatedWindows")->keys(), QStringList{keyA});
    }

    void startTwiceInstallsOneWatcher() {
        TilerFixture f;
        AutoTiler &t = f.start();
        t.start(&f.engine);
        QVERIFY(t.hasMouseMonitor());
        f.settle(100ms);
        const int before = t.screensChanged();
        f.desk.addScreen(laptopScreen(sideUuid, 1440));
        f.settle(100ms);
        QCOMPARE(t.screensChanged(), before + 1);
    }

    // Stage Manager pauses tiling; the watcher re-lays windows out when it changes.
    void stageManagerPausesTiling() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &t = f.start();
        const AXElement a = f.open(f.app(editor));
        f.settle();
        QVERIFY(!t.paused());
        f.settings().setSystemValue("com.apple.WindowManager", "GloballyEnabled", true);
        f.desk.moveWindow(a, {10, 40, 300, 300});
        f.settle(3s);
        QCOMPARE(t.paused(), std::optional(AutoTiler::pausedByStageManager));
        QCOMPARE(f.frame(a), QRectF(10, 40, 300, 300));
        t.setSuspended(true);
        QCOMPARE(t.paused(), std::optional(AutoTiler::pausedByApp));
        t.setSuspended(false);
        QCOMPARE(t.paused(), std::optional(AutoTiler::pausedByStageManager));

        f.settings().removeSystemValue("com.apple.WindowManager", "GloballyEnabled");
        f.settle(3s); // the watcher notices within two seconds
        QVERIFY(!t.paused());
        COMPARE_RECTS(QList<QRectF>{f.frame(a)}, (QList<QRectF>{{8, 33, 1424, 859}}));
    }

    // Holding, pausing and dragging all keep the windows where they are.
    void nothingMovesWhileHeldOrDragging() {
        TilerFixture f;
        f.settings().set("autoTile", true);
        AutoTiler &t = f.start();
        const AXElement a = f.open(f.app(editor));
        f.settle();
        f.desk.moveWindow(a, {10, 40, 300, 300});
        f.settle();
        t.setDragStart({{"1", QRectF()}});
        t.reflow(true);
        f.settle();
        QCOMPARE(f.frame(a), QRectF(10, 40, 300, 300));
        QVERIFY(!t.reflowPending());
        t.clearDragStart();
        t.setHeld(true);
        t.reflow(true);
        f.settle();
        QCOMPARE(f.frame(a), QRectF(10, 40, 300, 300));
        t.setHeld(false); // clearing the hold re-lays out
        f.settle();
        COMPARE_RECTS(QList<QRectF>{f.frame(a)}, (QList<QRectF>{{8, 33, 1424, 859}}));
    }

    // Setters hold their values in range as reading does.
    void settersClamp() {
        TilerFixture f;
        AutoTiler &t = f.start();
        t.setWindowsPerScreen(-3);
        QCOMPARE(t.windowsPerScreen(), 0);
        t.setWindowsPerScreen(5000);
        QCOMPARE(t.windowsPerScreen(), AutoTiler::maxWindowsPerScreen);
        QCOMPARE(f.settings().intValue("windowsPerScreen"), std::optional<qint64>(AutoTiler::maxWindowsPerScreen));
        t.setMainShare(5);
        QCOMPARE(t.mainShare(), AutoTiler::maxMainShare);
        t.setGap(-1);
        QCOMPARE(t.gap(), 0.0);
    }

    // The desktop's own edge tiling, from its window manager's configuration.
    void desktopEdgeTiling_data() {
        QTest::addColumn<QString>("windowManager");
        QTest::addColumn<QString>("mutter");
        QTest::addColumn<QString>("kwinrc");
        QTest::addColumn<QString>("xfwm4");
        QTest::addColumn<bool>("expected");
        const QString noMutter = QStringLiteral("(none)");
        QTest::newRow("openbox has none") << "Openbox" << noMutter << ""
                                          << "" << false;
        QTest::newRow("no window manager name") << ""
                                                << "true"
                                                << ""
                                                << "" << false;
        QTest::newRow("mutter on") << "GNOME Shell"
                                   << "true\n"
                                   << ""
                                   << "" << true;
        QTest::newRow("mutter off") << "Mutter"
                                    << "false\n"
                                    << ""
                                    << "" << false;
        QTest::newRow("mutter without gsettings") << "GNOME Shell" << noMutter << ""
                                                  << "" << false;
        QTest::newRow("mutter answer unreadable") << "Mutter"
                                                  << "'yes'"
                                                  << ""
                                                  << "" << false;
        QTest::newRow("kwin default") << "KWin" << noMutter << "[Windows]\nBorderless=false\n"
                                      << "" << true;
        QTest::newRow("kwin off") << "KWin" << noMutter
                                  << "[Compositing]\nElectricBorderTiling=true\n[Windows]\nElectricBorderTiling=false\n"
                                  << "" << false;
        QTest::newRow("kwin locked on") << "KWin" << noMutter << "[Windows]\nElectricBorderTiling[$i]=true\n"
                                        << "" << true;
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<channel name=\"xfwm4\" "
                                           "version=\"1.0\">\n  <property name=\"general\" type=\"empty\">\n"
                                           "    <property name=\"tile_on_move\" type=\"bool\" value=\"%1\"/>\n"
                                           "  </property>\n</channel>\n");
        QTest::newRow("xfwm4 off") << "Xfwm4" << noMutter << "" << xml.arg("false") << false;
        QTest::newRow("xfwm4 on") << "Xfwm4" << noMutter << "" << xml.arg("true") << true;
        QTest::newRow("xfwm4 default") << "Xfwm4" << noMutter << ""
                                       << "" << true;
        QTest::newRow("xfwm4 broken file") << "Xfwm4" << noMutter << ""
                                           << "<channel><property name=" << true;
    }
    void desktopEdgeTiling() {
        QFETCH(QString, windowManager);
        QFETCH(QString, mutter);
        QFETCH(QString, kwinrc);
        QFETCH(QString, xfwm4);
        QFETCH(bool, expected);
        DesktopTilingConfig config{windowManager, std::nullopt, kwinrc, xfwm4};
        if (mutter != QLatin1String("(none)")) config.mutterValue = mutter;
        QCOMPARE(tw::desktopEdgeTiling(config), expected);
    }

    // The configuration is read from the user's configuration folder, and what
    // it says reaches the drag code through the system domain.
    void desktopConfigurationIsRead() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("xfce4/xfconf/xfce-perchannel-xml"));
        auto write = [&](const QString &path, const QByteArray &text) {
            QFile file(home.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write("kwinrc", "[Windows]\nElectricBorderTiling=false\n");
        write("xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml",
              "<channel name=\"xfwm4\"><property name=\"general\" type=\"empty\">"
              "<property name=\"tile_on_move\" type=\"bool\" value=\"false\"/></property></channel>");
        QCOMPARE(readDesktopTilingConfig("KWin", home.path()).kwinrc,
                 QStringLiteral("[Windows]\nElectricBorderTiling=false\n"));
        QVERIFY(readDesktopTilingConfig("KWin", home.path()).xfwm4Xml.isEmpty());
        QVERIFY(!tw::desktopEdgeTiling(readDesktopTilingConfig("KWin", home.path())));
        QVERIFY(!tw::desktopEdgeTiling(readDesktopTilingConfig("Xfwm4", home.path())));
        QVERIFY(tw::desktopEdgeTiling(readDesktopTilingConfig("Xfwm4", home.path() + "/missing")));

        TilerFixture f;
        storeDesktopEdgeTiling(f.settings(), true);
        QVERIFY(systemEdgeTiling(f.settings()));
        storeDesktopEdgeTiling(f.settings(), false);
        QVERIFY(!systemEdgeTiling(f.settings()));
    }

    void systemHintsReadOffWithoutTheDomain() {
        TilerFixture f;
        QVERIFY(!stageManagerOn(f.settings()));
        QVERIFY(!systemEdgeTiling(f.settings()));
        f.settings().setSystemValue("com.apple.WindowManager", "EnableTilingByEdgeDrag", true);
        QVERIFY(systemEdgeTiling(f.settings()));
    }
};

QTEST_GUILESS_MAIN(TestTilerSettings)
#include "tst_tilersettings.moc"
