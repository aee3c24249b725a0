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
        sx.failingBrowsers = {"firefox"};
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
        QCOMPARE(f.switcher->problem(),
                 QString("Switched to B, but firefox tabs didn't open; https://fails.example didn't open; 1 file is "
                         "missing; the sound output isn't connected."));
        QCOMPARE(sx.calls(),
                 (QStringList{"tabs read firefox", "tabs open firefox https://a.example",
                              "open " + QUrl::fromLocalFile(present).toString(), "open https://fails.example",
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
};

QTEST_GUILESS_MAIN(TestExtrasSwitch)
#include "tst_extras_switch.moc"
