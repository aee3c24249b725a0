// The real extras plugged into the switcher on the simulated desk: a switch
// opens them after launching and before the sound and look, its report holds
// their notes in that order, and undo puts the wallpaper and the look back.
#include "SwitchFixture.h"
#include "extras/DeskExtras.h"
#include "platform/sim/SimExtras.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tw;
using namespace tw::test;

class TestExtrasSwitch : public QObject {
    Q_OBJECT

private slots:
    void switchOpensTheExtrasAndUndoPutsThemBack() {
        SwitchFixture f;
        sim::SimExtras sx{f.desk.clock()};
        DeskExtras extras{f.desk.platform(), sx.services()};
        f.switcher->setExtras(&extras);
        QTemporaryDir dir;
        const QString present = dir.filePath("notes.txt"), oldPicture = dir.filePath("old.png"),
                      newPicture = dir.filePath("new.png");
        for (const QString &path : {present, oldPicture, newPicture})
            QFile(path).open(QIODevice::WriteOnly);
        sx.installed = {"firefox"};
        sx.running = {"firefox"}; // once the switch has launched it
        sx.failingUrls = {"https://fails.example"};
        sx.pictureDisplays = {mainUuid};
        sx.pictures = {{mainUuid, {oldPicture, {{"fill", true}}}}};
        sx.outputs = {{"W", "Speakers"}};
        sx.defaultOutput = "W";

        f.app("org.ex.Term", {{50, 60, 400, 300}}, true);
        f.installable("firefox", {{10, 10, 500, 400}});
        const DeskScene a = f.scene("A", {"org.ex.Term"}, {{"org.ex.Term", leftHalf}});
        DeskScene b = f.scene("B", {"firefox"}, {{"firefox", rightHalf}});
        b.tabs = QMap<QString, QStringList>{{"firefox", {"https://a.example"}}};
        b.files = QStringList{present, dir.filePath("gone.txt")};
        b.links = QStringList{"https://fails.example"};
        b.wallpaper = newPicture;
        b.outputDevice = "unplugged";
        b.appearance = DeskScene::Appearance::dark;
        f.library.update(b);

        f.switchTo(a);
        sx.clearCalls();
        f.switchTo(b);
        QCOMPARE(f.switcher->problem(), QString("Switched to B, but https://fails.example didn't open; 1 file is "
                                                "missing; the sound output isn't connected."));
        QCOMPARE(sx.calls(),
                 (QStringList{"open " + QUrl::fromLocalFile(present).toString(), "open https://fails.example",
                              "picture " + mainUuid + " " + *b.wallpaper, "sound default out",
                              "sound set out unplugged", "scheme read light", "scheme set dark", "scheme now dark"}));
        QVERIFY(sx.dark);
        QCOMPARE(f.frameOf("firefox"), onScreen(rightHalf));
        QVERIFY(f.hidden("org.ex.Term"));

        sx.clearCalls();
        f.switcher->undo(f.library.scenes());
        f.settle(10s);
        QCOMPARE(f.switcher->current(), a.id);
        QCOMPARE(sx.pictures.value(mainUuid), (DesktopPicture{oldPicture, {{"fill", true}}}));
        QVERIFY(!sx.dark);
        QCOMPARE(sx.defaultOutput, std::optional<QString>("W"));
    }

    // A browser the switch starts opens the Scene's saved pages as its own
    // window: they go on its command line, within bounds and web addresses
    // only; what does not fit is handed over once it runs, as for any browser.
    void browserStartsWithItsTabs_data() {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("started"); // on the command line
        QTest::addColumn<QStringList>("after");   // handed over once it runs
        QTest::addColumn<bool>("fails");          // the hand-over
        const QStringList few{"https://a.example/", "http://b.example/x?y=1"};
        QTest::newRow("firefox") << "firefox" << few << few << QStringList() << false;
        QTest::newRow("chromium") << "chromium" << few << few << QStringList() << false;
        QTest::newRow("only web addresses")
            << "firefox"
            << QStringList{"https://a.example/", "--profile", "file:///etc/passwd", "javascript:alert(1)",
                           "https://b.example/"}
            << QStringList{"https://a.example/", "https://b.example/"} << QStringList() << false;
        QStringList many;
        for (int i = 0; i < 120; ++i)
            many << QStringLiteral("https://p%1.example/").arg(i);
        QTest::newRow("more than a start takes") << "firefox" << many << many.mid(0, 100) << many.mid(100) << false;
        const QString huge = "https://long.example/?q=" + QString(20000, 'x');
        QTest::newRow("an address too long for a start")
            << "firefox" << QStringList{"https://a.example/", huge} << QStringList{"https://a.example/"}
            << QStringList{huge} << false;
        QTest::newRow("the rest not handed over") << "firefox" << QStringList{"https://a.example/", huge}
                                                  << QStringList{"https://a.example/"} << QStringList{huge} << true;
        QTest::newRow("not a browser") << "org.ex.Editor" << few << QStringList() << QStringList() << false;
    }
    void browserStartsWithItsTabs() {
        QFETCH(QString, browser);
        QFETCH(QStringList, saved);
        QFETCH(QStringList, started);
        QFETCH(QStringList, after);
        QFETCH(bool, fails);
        SwitchFixture f;
        sim::SimExtras sx{f.desk.clock()};
        DeskExtras extras{f.desk.platform(), sx.services()};
        f.switcher->setExtras(&extras);
        sx.installed = {browser};
        sx.running = {browser}; // once the switch has launched it
        if (fails) sx.failingBrowsers = {browser};
        f.installable(browser, {{10, 10, 500, 400}});
        DeskScene s = f.scene("Web", {browser}, {{browser, rightHalf}});
        s.tabs = QMap<QString, QStringList>{{browser, saved}};
        f.library.update(s);

        f.switchTo(s);
        QList<QStringList> launches;
        for (const auto &launch : f.desk.records().launches)
            if (launch.bundleID == browser) launches << launch.arguments;
        QCOMPARE(launches, QList<QStringList>{started});
        QCOMPARE(sx.calls().filter("tabs open"),
                 after.isEmpty() ? QStringList() : QStringList{"tabs open " + browser + " " + after.join(' ')});
        QCOMPARE(f.switcher->problem(), fails ? std::optional<QString>("Switched to Web, but firefox tabs didn't open.")
                                              : std::optional<QString>());
    }
};

QTEST_GUILESS_MAIN(TestExtrasSwitch)
#include "tst_extras_switch.moc"
