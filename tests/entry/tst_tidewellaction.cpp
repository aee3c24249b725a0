#include "entry/PerformAction.h"
#include "entry/TidewellAction.h"
#include "entry/URLActions.h"

#include <QTest>

using namespace tw;
using Kind = TidewellAction::Kind;

Q_DECLARE_METATYPE(std::optional<tw::TidewellAction>)

namespace {

std::optional<TidewellAction> act(Kind kind, const QString &text = {}, std::optional<bool> on = std::nullopt) {
    return TidewellAction{.kind = kind, .text = text, .on = on};
}

DeskScene scene(const QString &name, bool archived = false) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    if (archived) s.archived = true;
    return s;
}

// The application's side of performing, recorded.
struct Desk {
    bool paused = false;
    bool autoTile = false;
    QList<DeskScene> library;
    std::optional<QUuid> previous;
    QStringList calls;
    int beeps = 0;
    bool settingsFound = true;

    ActionTargets targets() {
        return {
            .paused = [this] { return paused; },
            .setPaused = [this](bool p) { paused = p, calls << QStringLiteral("paused=%1").arg(p); },
            .scenes = [this] { return library; },
            .previous = [this] { return previous; },
            .switchTo = [this](const DeskScene &s) { calls << QStringLiteral("switch ") + s.name; },
            .undo = [this] { calls << QStringLiteral("undo"); },
            .nextDisplay = [this] { calls << QStringLiteral("next display"); },
            .previousDisplay = {},
            .autoTileIsOn = [this] { return autoTile; },
            .setDeskAutoTile = [this](bool on) { calls << QStringLiteral("auto-tile=%1").arg(on); },
            .openSettings = [this] { return settingsFound; },
            .beep = [this] { ++beeps; },
        };
    }
};

} // namespace

class TestTidewellAction : public QObject {
    Q_OBJECT
private slots:
    void parses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<TidewellAction>>("action");
        QTest::newRow("name") << "tidewell://switch/Deep%20Work" << act(Kind::switchTo, "Deep Work");
        QTest::newRow("host case") << "tidewell://SWITCH/2" << act(Kind::switchTo, "2");
        QTest::newRow("scheme case") << "TIDEWELL://switch/Work" << act(Kind::switchTo, "Work");
        QTest::newRow("percent once") << "tidewell://switch/50%25%20Focus" << act(Kind::switchTo, "50% Focus");
        QTest::newRow("accents") << "tidewell://switch/Caf%C3%A9" << act(Kind::switchTo, "Café");
        QTest::newRow("extra parts") << "tidewell://switch/Work/extra?x=1#f" << act(Kind::switchTo, "Work");
        QTest::newRow("encoded slash") << "tidewell://switch/A%2FB" << act(Kind::switchTo, "A/B");
        QTest::newRow("sign") << "tidewell://switch/+2" << act(Kind::switchTo, "+2");
        QTest::newRow("no argument") << "tidewell://switch" << std::optional<TidewellAction>();
        QTest::newRow("empty argument") << "tidewell://switch/" << std::optional<TidewellAction>();
        QTest::newRow("bad utf-8") << "tidewell://switch/%FF" << std::optional<TidewellAction>();
        QTest::newRow("no host") << "tidewell:switch/Work" << std::optional<TidewellAction>();
        QTest::newRow("other scheme") << "https://switch/Work" << std::optional<TidewellAction>();
        QTest::newRow("unknown host") << "tidewell://jump/Work" << std::optional<TidewellAction>();
        QTest::newRow("no url") << "just words" << std::optional<TidewellAction>();
        QTest::newRow("too long") << "tidewell://switch/" + QString(5000, 'a') << std::optional<TidewellAction>();
        QTest::newRow("auto-tile") << "tidewell://auto-tile" << act(Kind::autoTile);
        QTest::newRow("auto-tile ON") << "tidewell://auto-tile/ON" << act(Kind::autoTile, {}, true);
        QTest::newRow("auto-tile Off") << "tidewell://auto-tile/Off" << act(Kind::autoTile, {}, false);
        QTest::newRow("auto-tile toggle") << "tidewell://auto-tile/toggle" << act(Kind::autoTile);
        QTest::newRow("auto-tile maybe") << "tidewell://auto-tile/maybe" << std::optional<TidewellAction>();
        QTest::newRow("last") << "tidewell://last/ignored" << act(Kind::last);
        QTest::newRow("undo") << "tidewell://undo" << act(Kind::undo);
        QTest::newRow("pause") << "tidewell://pause" << act(Kind::pause);
        QTest::newRow("resume") << "tidewell://resume" << act(Kind::resume);
        QTest::newRow("toggle-pause") << "tidewell://toggle-pause" << act(Kind::togglePause);
        QTest::newRow("next-display") << "tidewell://next-display" << act(Kind::nextDisplay);
        QTest::newRow("previous-display") << "tidewell://previous-display" << act(Kind::previousDisplay);
        QTest::newRow("settings") << "tidewell://settings" << act(Kind::settings);
    }
    void parses() {
        QFETCH(QString, url);
        QFETCH(std::optional<TidewellAction>, action);
        QCOMPARE(TidewellAction::fromText(url), action);
    }

    void sceneIndex_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("index"); // -1: none
        QTest::newRow("number") << "2" << 1;
        QTest::newRow("plus") << "+2" << 1;
        QTest::newRow("leading zero") << "02" << 1;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("past the end") << "4" << -1;
        QTest::newRow("huge") << "99999999999999999999" << -1;
        QTest::newRow("spaced number") << " 2" << -1;
        QTest::newRow("case") << "work" << 0;
        QTest::newRow("diacritics") << "Cafe" << 1;
        QTest::newRow("first of equals") << "CAFÉ" << 1;
        QTest::newRow("unknown") << "Play" << -1;
    }
    void sceneIndex() {
        QFETCH(QString, argument);
        QFETCH(int, index);
        const QStringList names{"Work", "Café", "cafe"};
        const std::optional<qsizetype> found = tw::sceneIndex(argument, names);
        QCOMPARE(found.value_or(-1), qsizetype(index));
    }

    void aNumberNeverMeansAName() { QCOMPARE(tw::sceneIndex("2", {"2", "Work"}), std::optional<qsizetype>(1)); }

    // Digits past the 64-bit range are no number, so they name a Scene.
    void digitsTooLongForANumberAreAName() {
        QCOMPARE(tw::sceneIndex("99999999999999999999", {"Work", "99999999999999999999"}), std::optional<qsizetype>(1));
    }

    void performs_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("beeps");
        // Work, (Old, archived), Play, Café.
        QTest::newRow("second active") << "tidewell://switch/2" << false << QStringList{"switch Play"} << 0;
        QTest::newRow("number too far") << "tidewell://switch/4" << false << QStringList{} << 1;
        QTest::newRow("archived by name") << "tidewell://switch/Old" << false << QStringList{} << 1;
        QTest::newRow("name") << "tidewell://switch/cafe" << false << QStringList{"switch Café"} << 0;
        QTest::newRow("switch paused") << "tidewell://switch/Work" << true << QStringList{} << 1;
        QTest::newRow("last archived") << "tidewell://last" << false << QStringList{"switch Old"} << 0;
        QTest::newRow("last paused") << "tidewell://last" << true << QStringList{} << 1;
        QTest::newRow("undo paused") << "tidewell://undo" << true << QStringList{"undo"} << 0;
        QTest::newRow("no table entry") << "tidewell://previous-display" << false << QStringList{} << 0;
        QTest::newRow("pause again") << "tidewell://pause" << true << QStringList{"paused=1"} << 0;
        QTest::newRow("resume") << "tidewell://resume" << true << QStringList{"paused=0"} << 0;
        QTest::newRow("toggle") << "tidewell://toggle-pause" << false << QStringList{"paused=1"} << 0;
        QTest::newRow("auto-tile paused") << "tidewell://auto-tile/off" << true << QStringList{"auto-tile=0"} << 0;
        QTest::newRow("auto-tile toggles") << "tidewell://auto-tile" << false << QStringList{"auto-tile=1"} << 0;
        QTest::newRow("settings") << "tidewell://settings" << true << QStringList{} << 0;
    }
    void performs() {
        QFETCH(QString, url);
        QFETCH(bool, paused);
        QFETCH(QStringList, calls);
        QFETCH(int, beeps);
        Desk desk;
        desk.paused = paused;
        desk.library = {scene("Work"), scene("Old", true), scene("Play"), scene("Café")};
        desk.previous = desk.library.at(1).id;
        performAction(*TidewellAction::fromText(url), desk.targets());
        QCOMPARE(desk.calls, calls);
        QCOMPARE(desk.beeps, beeps);
    }

    void missingOrDeletedSceneBeeps() {
        Desk desk;
        desk.library = {scene("Work")};
        performAction(*act(Kind::last), desk.targets());
        desk.previous = QUuid::createUuid();
        performAction(*act(Kind::last), desk.targets());
        desk.settingsFound = false;
        performAction(*act(Kind::settings), desk.targets());
        QCOMPARE(desk.beeps, 3);
        QVERIFY(desk.calls.isEmpty());
    }

    // Links before the handler wait and run in arrival order; a bad one
    // beeps at once.
    void linksWaitForTheHandler() {
        URLActions mailbox;
        int beeps = 0;
        mailbox.beep = [&] { ++beeps; };
        for (int i = 1; i <= 10; ++i)
            mailbox.receiveUrl(QStringLiteral("tidewell://switch/%1").arg(i));
        mailbox.receiveUrl(QStringLiteral("tidewell://nothing"));
        QCOMPARE(beeps, 1);
        QCOMPARE(mailbox.pending().size(), 10);
        QStringList ran;
        mailbox.setHandle([&](const TidewellAction &a) { ran << a.text; });
        QCOMPARE(ran, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QVERIFY(mailbox.pending().isEmpty());
        mailbox.receiveUrl(QStringLiteral("tidewell://switch/11"));
        QCOMPARE(ran.last(), QStringLiteral("11"));
    }

    void itemsAreToldApart() {
        URLActions mailbox;
        QStringList links;
        mailbox.setHandle([&](const TidewellAction &a) { links << a.text; });
        mailbox.receive({"tidewell://switch/Work", "file:///tmp/a%20b.tidewell", "rel/x.tidewell", "/abs.tidewell", ""},
                        QStringLiteral("/home/me"));
        QCOMPARE(links, QStringList{"Work"});
        QCOMPARE(mailbox.pendingFiles(),
                 (QStringList{"/tmp/a b.tidewell", "/home/me/rel/x.tidewell", "/abs.tidewell"}));
        QStringList opened;
        mailbox.setOpenFile([&](const QString &path) { opened << path; });
        QCOMPARE(mailbox.takePendingFiles().size(), 3);
        mailbox.receive({"later.tidewell"}, QStringLiteral("/w"));
        QCOMPARE(opened, QStringList{"/w/later.tidewell"});
    }

    void intentTargets_data() {
        QTest::addColumn<int>("which"); // 0 Work, 1 archived Old, 2 deleted
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("found") << 0 << false << QString();
        QTest::newRow("paused") << 0 << true << "Tidewell is paused.";
        QTest::newRow("archived") << 1 << false << "Old is archived. Restore it in Settings → Scenes.";
        QTest::newRow("deleted") << 2 << false << "That Scene was deleted.";
    }
    void intentTargets() {
        QFETCH(int, which);
        QFETCH(bool, paused);
        QFETCH(QString, refusal);
        const QList<DeskScene> library{scene("Work"), scene("Old", true)};
        const QUuid id = which < 2 ? library.at(which).id : QUuid::createUuid();
        const IntentTarget target = intentTarget(library, id, paused);
        QCOMPARE(target.refusal.value_or(QString()), refusal);
        QCOMPARE(target.scene.has_value(), refusal.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTidewellAction)
#include "tst_tidewellaction.moc"
