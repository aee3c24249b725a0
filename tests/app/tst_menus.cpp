// The More menu and what it drives, on the simulated desk: putting a Scene to
// sleep (tabs kept, nothing lost, never while a switch goes to it), and the
// Layout and Displays menus working through the auto-tiler's setters.

#include "app/EntryPoints.h"
#include "app/MenuBar.h"
#include "app/MoreMenu.h"
#include "app/Sleeping.h"
#include "app/TidewellApp.h"
#include "engine/Accessibility.h"
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "extras/ExtrasTables.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "platform/HotKeys.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"
#include "switching/SceneSleep.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace tw;

Q_DECLARE_METATYPE(tw::sim::AppSpec)

namespace {

const QString firefox = QStringLiteral("firefox");
const QString chrome = QStringLiteral("com.google.Chrome");
using Tabs = QMap<QString, QStringList>;

// Tab reading that takes half a second and answers from a table; a browser
// absent from the table could not be read.
QCoro::Task<TabReading> readFrom(Clock *clock, QMap<QString, QStringList> open, QStringList ids) {
    co_await clock->sleep(500ms);
    TabReading r;
    for (const QString &id : ids) {
        if (id != firefox && id != chrome) continue;
        if (open.contains(id)) {
            for (const QString &page : open.value(id))
                if (isWebAddress(page))
                    r.tabs[id] << page;
                else if (!isEmptyPage(page))
                    r.lost[id] << page;
        } else {
            r.failed << id + QStringLiteral(" app");
            r.failedIDs << id;
        }
    }
    co_return r;
}

template <typename T> QCoro::Task<> keep(QCoro::Task<T> task, std::optional<T> *out) {
    *out = co_await std::move(task);
}

QStringList titles(const QList<MenuItem> &items) {
    QStringList out;
    for (const MenuItem &i : items)
        out << (i.kind == MenuItem::Kind::divider ? QStringLiteral("---") : i.title);
    return out;
}

const MenuItem *find(const QList<MenuItem> &items, const QString &title) {
    for (const MenuItem &i : items)
        if (i.title == title || (title.endsWith('*') && i.title.startsWith(title.chopped(1)))) return &i;
    return nullptr;
}

// The checked titles of a submenu.
QStringList checked(const MenuItem &menu) {
    QStringList out;
    for (const MenuItem &i : menu.items)
        if (i.checked.value_or(false)) out << i.title;
    return out;
}

struct Desk {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    std::unique_ptr<TidewellApp> app = std::make_unique<TidewellApp>(desk.platform(), &log);
    QMap<QString, QStringList> open;  // what the browsers answer
    QMap<QString, QStringList> saved; // what they wrote as they quit

    Desk() {
        desk.setScreens({Screen{1, QStringLiteral("main"), QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), false}});
        app->startUp(true);
        app->sleeping().readTabs = [this](QStringList ids) { return readFrom(&desk.clock(), open, std::move(ids)); };
        app->sleeping().readQuitTabs = [this](QStringList ids) {
            return readFrom(&desk.clock(), saved, std::move(ids));
        };
        settle();
    }
    ~Desk() {
        settle(700s);
        app.reset();
    }
    void settle(Millis d = 1s) { desk.clock().advance(d); }

    Pid run(const QString &bundleID, sim::AppSpec spec = {}) {
        spec.bundleID = bundleID;
        spec.name = bundleID + QStringLiteral(" app");
        const Pid pid = desk.addApp(spec);
        desk.addWindow(pid, {.title = bundleID, .frame = {100, 100, 600, 400}});
        return pid;
    }
    bool running(Pid pid) {
        const auto a = desk.platform().workspace->application(pid);
        return a && !a->terminated;
    }
    DeskScene scene(const QString &name, const QStringList &apps) {
        DeskScene s;
        s.id = QUuid::createUuid();
        s.name = name;
        s.apps = apps;
        app->library().add(s);
        return s;
    }
    DeskScene stored(const QUuid &id) {
        for (const DeskScene &s : app->library().scenes())
            if (s.id == id) return s;
        return {};
    }
    std::optional<Sleeping::Answer> sleep(const DeskScene &s) {
        std::optional<Sleeping::Answer> answer;
        keep(app->sleeping().putSceneToSleep(s), &answer);
        return answer;
    }
};

} // namespace

class TestMenus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The advanced menus only with advanced features shown on a trusted desk;
    // while paused Sleep Scene is there but cannot be opened.
    void moreMenuEntries_data() {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QStringList>("expected");
        const QStringList full{"Sleep Scene", "Layout: Off", "Displays", "---", "Quit Tidewell"};
        QTest::newRow("basic") << false << true << false << QStringList{"Quit Tidewell"};
        QTest::newRow("not trusted") << true << false << false << QStringList{"Quit Tidewell"};
        QTest::newRow("advanced") << true << true << false << full;
        QTest::newRow("paused") << true << true << true << full;
    }
    void moreMenuEntries() {
        QFETCH(bool, advanced);
        QFETCH(bool, trusted);
        QFETCH(bool, paused);
        QFETCH(QStringList, expected);
        Desk d;
        d.desk.platform().settings->set(QStringLiteral("showAdvanced"), SettingValue(advanced));
        d.desk.setTrusted(trusted);
        d.app->accessibility().check();
        d.app->controls().setPaused(paused);
        int quits = 0;
        const QList<MenuItem> menu = moreMenu(*d.app, d.app->sleeping(), std::nullopt, [&quits] { ++quits; });
        QCOMPARE(titles(menu), expected);
        if (advanced && trusted) QCOMPARE(find(menu, "Sleep Scene")->enabled, !paused);
        menu.last().action();
        QCOMPARE(quits, 1);
        // The panel lists the submenus; it has its own Quit.
        QCOMPARE(panelMoreEntries(menu).size(), advanced && trusted ? 3 : 0);
    }

    // A chosen submenu pops up as a menu with its checks, lines and submenus;
    // written to <build>/gallery/more-*.png to be looked at.
    void panelEntryPopsTheMenu() {
        Desk d;
        d.desk.platform().settings->set(QStringLiteral("showAdvanced"), SettingValue(true));
        d.app->tiler().setIsOn(true);
        const QList<PanelClosures::MenuEntry> entries =
            panelMoreEntries(moreMenu(*d.app, d.app->sleeping(), std::nullopt, [] {}));
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[1].title, QStringLiteral("Layout: Grid"));
        QDir().mkpath(QStringLiteral("gallery"));
        for (int i = 1; i < entries.size(); ++i) {
            entries[i].action();
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            const QList<QAction *> actions = menu->actions();
            if (i == 1) {
                QVERIFY(actions.first()->isCheckable() && actions.first()->isChecked());
                QCOMPARE(actions.last()->text(), QStringLiteral("Hold Shift while dragging for drop zones"));
                QVERIFY(!actions.last()->isEnabled());
                QCOMPARE(d.app->tiler().isOn(), true);
                actions.first()->trigger();
                QCOMPARE(d.app->tiler().isOn(), false);
            } else {
                QVERIFY(actions.last()->menu());
                QCOMPARE(actions.last()->menu()->actions().size(), 4);
            }
            menu->grab().save(QStringLiteral("gallery/more-%1.png").arg(i));
            menu->close();
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
    }

    // Only Scenes that can sleep are offered, then the line saying what it does.
    void sleepSceneMenuOffers() {
        Desk d;
        const DeskScene current = d.scene("Work", {});
        d.scene("Play", {});
        DeskScene asleep = d.scene("Night", {});
        asleep.asleep = true;
        QVERIFY(d.app->library().update(asleep));
        DeskScene archived = d.scene("Old", {});
        archived.archived = true;
        QVERIFY(d.app->library().update(archived));
        d.app->switcher().setCurrent(current.id);
        QCOMPARE(
            titles(sleepSceneMenu(*d.app, d.app->sleeping())),
            (QStringList{"Play", "Quits its apps to free memory; tabs are saved first. Switching to it wakes it."}));
    }

    // Sleeping: what is quit, what is saved, what is said, and when the Scene
    // counts as asleep.
    void putToSleep_data() {
        QTest::addColumn<Tabs>("open"); // browsers that answer
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<QStringList>("quit"); // of firefox, chrome, org.ex.Mail
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<Tabs>("saved");    // what the browsers wrote as they quit
        QTest::addColumn<QString>("later"); // said once they have quit
        const QMap<QString, QStringList> both{{firefox, {"https://a.example/"}}, {chrome, {"https://b.example/"}}};
        QTest::newRow("all read and saved")
            << both << false << QStringList{firefox, chrome, "org.ex.Mail"} << QString() << true << Tabs{} << QString();
        // A browser writes its session now and then while it runs: a tab
        // opened since then is in what it writes as it quits.
        QTest::newRow("tab opened since the browser last wrote")
            << both << false << QStringList{firefox, chrome, "org.ex.Mail"} << QString() << true
            << Tabs{{firefox,
                     {"https://a.example/", "https://new.example/", "about:newtab", "file:///home/me/new.pdf"}}}
            << "These firefox app tabs won't reopen when the Scene wakes: file:///home/me/new.pdf.";
        QTest::newRow("one browser not read")
            << QMap<QString, QStringList>{{chrome, {"https://b.example/"}}} << false
            << QStringList{chrome, "org.ex.Mail"} << "firefox app kept running so no tabs are lost." << false << Tabs{}
            << QString();
        QTest::newRow("tabs not saved") << both << true << QStringList{"org.ex.Mail"}
                                        << "firefox app and com.google.Chrome app kept running so no tabs are lost."
                                        << false << Tabs{} << QString();
        QTest::newRow("pages that cannot come back")
            << QMap<QString, QStringList>{{firefox,
                                           {"https://a.example/", "about:config", "about:newtab",
                                            "file:///home/me/notes.pdf"}},
                                          {chrome, {"https://b.example/", "chrome-extension://abc/page.html"}}}
            << false << QStringList{firefox, chrome, "org.ex.Mail"}
            << "These firefox app tabs won't reopen when the Scene wakes: about:config, file:///home/me/notes.pdf. "
               "These com.google.Chrome app tabs won't reopen when the Scene wakes: chrome-extension://abc/page.html."
            << true << Tabs{} << QString();
    }
    void putToSleep() {
        QFETCH(Tabs, open);
        QFETCH(bool, saveFails);
        QFETCH(QStringList, quit);
        QFETCH(QString, message);
        QFETCH(bool, asleep);
        QFETCH(Tabs, saved);
        QFETCH(QString, later);
        Desk d;
        d.open = open;
        d.saved = saved;
        const QMap<QString, Pid> pids{
            {firefox, d.run(firefox)}, {chrome, d.run(chrome)}, {"org.ex.Mail", d.run("org.ex.Mail")}};
        const Pid shared = d.run("org.ex.Term");
        DeskScene s = d.scene("Web", {firefox, chrome, "org.ex.Mail", "org.ex.Term", "org.gnome.nautilus"});
        s.tabs = QMap<QString, QStringList>{{firefox, {"https://old.example/"}}};
        QVERIFY(d.app->library().update(s));
        const DeskScene current = d.scene("Desk", {"org.ex.Term"});
        d.app->switcher().setCurrent(current.id);
        if (saveFails) d.app->library().store().beforeCommit = [](const QString &) { return false; };

        const auto answer = d.sleep(s);
        d.settle(700ms);
        QVERIFY(answer);
        QCOMPARE(answer->value_or(QString()), message);
        for (auto it = pids.cbegin(); it != pids.cend(); ++it)
            QVERIFY2(d.running(it.value()) != quit.contains(it.key()), qPrintable(it.key()));
        QVERIFY(d.running(shared));
        d.settle(3s);
        QCOMPARE(d.stored(s.id).asleep.value_or(false), asleep);
        QCOMPARE(d.app->switcher().problem().value_or(QString()), later);
        if (!saveFails) {
            // A browser not read keeps what was saved for it.
            QMap<QString, QStringList> tabs{{firefox, {"https://old.example/"}}};
            for (const Tabs &read : {open, saved})
                for (auto it = read.cbegin(); it != read.cend(); ++it)
                    tabs.insert(it.key(), it.value().filter(QRegularExpression("^https?://")));
            QCOMPARE(d.stored(s.id).tabs.value_or(QMap<QString, QStringList>{}), tabs);
        }
    }

    // Without a tab reader no browser counts as read.
    void withoutATabReaderBrowsersStay() {
        Desk d;
        d.app->sleeping().readTabs = nullptr;
        const Pid browser = d.run(firefox);
        const Pid mail = d.run("org.ex.Mail");
        const DeskScene s = d.scene("Web", {firefox, "org.ex.Mail"});
        const auto answer = d.sleep(s);
        QVERIFY(answer);
        QCOMPARE(answer->value_or(QString()), QStringLiteral("firefox app kept running so no tabs are lost."));
        d.settle(2s);
        QVERIFY(d.running(browser));
        QVERIFY(!d.running(mail));
    }

    // Refusals: the current Scene, a switch to it running or parked, and it
    // becoming current while its tabs are read. Nothing is quit.
    void sleepRefused_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("message");
        const QString current = "Web is the current Scene; switch away first.";
        const QString switching = "Web is being switched to; put it to sleep after the switch.";
        QTest::newRow("current") << "current" << current;
        QTest::newRow("switch to it runs") << "switching" << switching;
        QTest::newRow("switch to it parked") << "parked" << switching;
        QTest::newRow("becomes current during the read") << "during read" << current;
    }
    void sleepRefused() {
        QFETCH(QString, when);
        QFETCH(QString, message);
        Desk d;
        d.desk.addInstallable({.app = {.bundleID = "org.ex.Slow", .name = "Slow"},
                               .launchDelay = 2s,
                               .windows = {sim::WindowSpec{.title = "slow", .frame = {300, 300, 500, 400}}},
                               .windowDelay = 1s});
        const Pid mail = d.run("org.ex.Mail");
        const Pid browser = d.run(firefox);
        d.open = {{firefox, {"https://a.example/"}}};
        const DeskScene slow = d.scene("Slow", {"org.ex.Slow"});
        const DeskScene s = d.scene("Web", {"org.ex.Mail", firefox, "org.ex.Slow"});
        if (when == "current") d.app->switcher().setCurrent(s.id);
        if (when == "switching") d.app->switchTo(s, false);
        if (when == "parked") {
            d.app->switchTo(slow, false);
            d.settle(100ms);
            QVERIFY(d.app->switcher().switching());
            d.app->switchTo(s, false);
        }
        d.settle(100ms);
        std::optional<Sleeping::Answer> answer;
        keep(d.app->sleeping().putSceneToSleep(s), &answer);
        if (when == "during read") {
            QVERIFY(!answer);
            d.app->switcher().setCurrent(s.id);
        }
        d.settle(600ms);
        QVERIFY(answer);
        QCOMPARE(answer->value_or(QString()), message);
        QVERIFY(d.running(browser));
        if (when != "switching" && when != "parked") QVERIFY(d.running(mail));
        QVERIFY(!d.stored(s.id).asleep.value_or(false));
    }

    // Applications that refuse are named; the Scene is not marked asleep.
    void refusedAppsAreNamed() {
        Desk d;
        d.run("org.ex.A", {.quitFails = true});
        d.run("org.ex.B", {.quitFails = true});
        const DeskScene s = d.scene("Web", {"org.ex.A", "org.ex.B"});
        std::optional<QString> problem;
        d.app->sleeping().sleepFromMenu(s);
        d.settle(1s);
        QCOMPARE(d.app->switcher().problemText(), QStringLiteral("org.ex.A app and org.ex.B app didn't quit."));
        d.settle(5s);
        QVERIFY(!d.stored(s.id).asleep.value_or(false));
    }

    // The bus's Sleep Scene: the library's refusals, then sleeping, also while paused.
    void sleepFromTheBus() {
        Desk d;
        RunningCopy copy(QDir::temp().filePath(QStringLiteral("tw-menus-copy")));
        EntryPoints entry(*d.app, copy);
        entry.start({});
        const DeskScene s = d.scene("Web", {"org.ex.Mail"});
        DeskScene old = d.scene("Old", {});
        old.archived = true;
        QVERIFY(d.app->library().update(old));
        const Pid mail = d.run("org.ex.Mail");
        d.app->controls().setPaused(true);
        QStringList answers;
        for (const QUuid &id : {QUuid::createUuid(), old.id, s.id})
            entry.intents().sleepHook(
                id, [&answers](const Intents::SleepAnswer &a) { answers << a.problem.value_or("slept " + a.note); });
        d.settle(2s);
        QCOMPARE(answers, (QStringList{"That Scene was deleted.", "Old is archived. Restore it in Settings → Scenes.",
                                       "slept "}));
        QVERIFY(!d.running(mail));
        QVERIFY(d.stored(s.id).asleep.value_or(false));
    }

    // The bus's answer comes once the sleep has ended: asleep, with a page
    // found lost only after the browser quit named as a note, never as a
    // failure; or, when something keeps running, the problem as soon as it is known.
    void sleepFromTheBusAnswersOnceEnded_data() {
        QTest::addColumn<Tabs>("open");
        QTest::addColumn<sim::AppSpec>("mail");
        QTest::addColumn<bool>("answeredAtOnce");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asleep");
        const Tabs read{{firefox, {"https://a.example/", "about:config"}}};
        const QString lost = "These firefox app tabs won't reopen when the Scene wakes: about:config.";
        QTest::newRow("asleep, pages named as they quit and after")
            << read << sim::AppSpec{} << false
            << "slept: " + lost + " These firefox app tabs won't reopen when the Scene wakes: file:///home/me/new.pdf."
            << true;
        QTest::newRow("browser not read")
            << Tabs{} << sim::AppSpec{} << true << "firefox app kept running so no tabs are lost." << false;
        QTest::newRow("quit refused") << read << sim::AppSpec{.quitFails = true} << true
                                      << "org.ex.Mail app didn't quit. " + lost << false;
        QTest::newRow("never quits") << read << sim::AppSpec{.refusesQuit = true} << false
                                     << "org.ex.Mail app didn't quit." << false;
    }
    void sleepFromTheBusAnswersOnceEnded() {
        QFETCH(Tabs, open);
        QFETCH(sim::AppSpec, mail);
        QFETCH(bool, answeredAtOnce);
        QFETCH(QString, answer);
        QFETCH(bool, asleep);
        Desk d;
        RunningCopy copy(QDir::temp().filePath(QStringLiteral("tw-menus-copy")));
        EntryPoints entry(*d.app, copy);
        entry.start({});
        d.open = open;
        d.saved = {{firefox, {"https://a.example/", "about:config", "file:///home/me/new.pdf"}}};
        d.run(firefox);
        d.run("org.ex.Mail", mail);
        const DeskScene s = d.scene("Web", {firefox, "org.ex.Mail"});
        QStringList answers;
        entry.intents().sleepHook(
            s.id, [&answers](const Intents::SleepAnswer &a) { answers << a.problem.value_or("slept: " + a.note); });
        d.settle(700ms);
        QCOMPARE(answers, answeredAtOnce ? QStringList{answer} : QStringList());
        d.settle(SceneSleeper::checkEvery * (SceneSleeper::checks + 2));
        QCOMPARE(answers, QStringList{answer});
        QCOMPARE(d.stored(s.id).asleep.value_or(false), asleep);
    }

    // The Layout menu follows the tiler and changes it through its setters.
    void layoutMenu() {
        Desk d;
        AutoTiler &tiler = d.app->tiler();
        const auto menu = [&] { return tw::layoutMenu(tiler, std::nullopt, QStringLiteral("tidewell")); };
        QCOMPARE(titles(menu()), QStringList{"Layout: Off"});
        tiler.setKind(TileKind::columns);
        QCOMPARE(menu().first().title, QStringLiteral("Layout: Off"));
        QCOMPARE(checked(menu().first()), (QStringList{"Columns"}));
        find(menu().first().items, "Auto-tile")->action();
        QVERIFY(tiler.isOn());
        QCOMPARE(menu().first().title, QStringLiteral("Layout: Columns"));
        QCOMPARE(checked(menu().first()), (QStringList{"Auto-tile", "Columns"}));
        find(menu().first().items, "Main on top")->action();
        find(menu().first().items, "Snap to Screen Edges")->action();
        QCOMPARE(tiler.kind(), TileKind::mainTop);
        QVERIFY(tiler.snapping());
        QCOMPARE(titles(menu().first().items),
                 (QStringList{"Auto-tile", "Grid", "Columns", "Rows", "Main + side", "Main on top", "Three columns",
                              "Four columns", "Centre focus", "Snap to Screen Edges",
                              "Hold Shift while dragging for drop zones"}));
        // Stored: a new tiler reads them back.
        AutoTiler again(d.desk.platform());
        QVERIFY(again.isOn());
        QCOMPARE(again.kind(), TileKind::mainTop);
    }

    // The rule menu: only for another application with an id; the checkmark follows its rule.
    void ruleMenu_data() {
        QTest::addColumn<std::optional<QString>>("bundleID");
        QTest::addColumn<bool>("shown");
        QTest::newRow("another app") << std::optional<QString>("org.ex.Term") << true;
        QTest::newRow("this app") << std::optional<QString>("tidewell") << false;
        QTest::newRow("no id") << std::optional<QString>() << false;
    }
    void ruleMenu() {
        QFETCH(std::optional<QString>, bundleID);
        QFETCH(bool, shown);
        Desk d;
        d.run("org.ex.Term");
        d.settle();
        AutoTiler &tiler = d.app->tiler();
        RunningApp front;
        front.bundleID = bundleID;
        front.localizedName = QStringLiteral("Terminal");
        const auto rules = [&] { return tw::layoutMenu(tiler, front, QStringLiteral("tidewell")); };
        QCOMPARE(rules().size(), shown ? 2 : 1);
        if (!shown) return;
        QCOMPARE(rules().last().title, QStringLiteral("Rule for Terminal"));
        QCOMPARE(titles(rules().last().items), (QStringList{"None", "Float", "Leave Alone", "Keep in This Spot"}));
        QCOMPARE(checked(rules().last()), QStringList{"None"});
        find(rules().last().items, "Keep in This Spot")->action();
        QVERIFY(tiler.rules().value("org.ex.Term").isFixed());
        QCOMPARE(checked(rules().last()), QStringList{"Keep in This Spot"});
        find(rules().last().items, "Float")->action();
        QCOMPARE(checked(rules().last()), QStringList{"Float"});
        find(rules().last().items, "None")->action();
        QVERIFY(!tiler.rules().contains("org.ex.Term"));
    }

    void displayLabels_data() {
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<std::optional<DisplayRole>>("role");
        QTest::addColumn<QString>("label");
        QTest::newRow("ultrawide main") << QRectF(0, 0, 3440, 1415.6) << std::optional(DisplayRole::main)
                                        << "Main · Ultrawide, 3440 × 1415";
        QTest::newRow("vertical second") << QRectF(0, 0, 1080, 1920) << std::optional(DisplayRole::second)
                                         << "Second · Vertical, 1080 × 1920";
        QTest::newRow("nearly square") << QRectF(0, 0, 1000, 1100) << std::optional(DisplayRole::laptop)
                                       << "Laptop · Standard, 1000 × 1100";
        QTest::newRow("no role") << QRectF(0, 0, 1440, 875) << std::optional<DisplayRole>()
                                 << "Display 3 · Standard, 1440 × 875";
        QTest::newRow("no height") << QRectF(0, 0, 1440, 0) << std::optional<DisplayRole>()
                                   << "Display 3 · Standard, 1440 × 0";
    }
    void displayLabels() {
        QFETCH(QRectF, visible);
        QFETCH(std::optional<DisplayRole>, role);
        QFETCH(QString, label);
        QCOMPARE(displayLabel(tw::Display{"d", visible, false}, role, 3, shapeOfFrame(visible)), label);
    }

    // Three displays: roles, the ultrawide's own pickers, and every change
    // stored for that display only.
    void displaysMenu() {
        Desk d;
        d.desk.setScreens({Screen{1, "wide", QRectF(0, 0, 3440, 1440), QRectF(0, 25, 3440, 1415), false},
                           Screen{2, "tall", QRectF(3440, 0, 1080, 1920), QRectF(3440, 0, 1080, 1920), false},
                           Screen{3, "lap", QRectF(4520, 0, 1512, 982), QRectF(4520, 0, 1512, 982), true}});
        d.settle();
        AutoTiler &tiler = d.app->tiler();
        const QList<tw::Display> displays = WindowEngine::displays(d.desk.platform());
        const auto menu = [&] { return tw::displaysMenu(tiler, displays, d.app->controls().shortcuts()); };
        QCOMPARE(menu().title, QStringLiteral("Displays"));
        QCOMPARE(titles(menu().items),
                 (QStringList{"Move window to next display: no key", "Main · Ultrawide, 3440 × 1415",
                              "Second · Vertical, 1080 × 1920", "Laptop · Standard, 1512 × 982"}));
        const auto wide = [&] { return menu().items.at(1).items; };
        QCOMPARE(titles(wide()), (QStringList{"Tile Windows Here", "Shape", "Layout", "Keep Edge Free",
                                              "Virtual Screens", "Max Window Width"}));
        QCOMPARE(titles(find(wide(), "Shape")->items),
                 (QStringList{"Detect (Ultrawide)", "Standard", "Vertical", "Ultrawide"}));
        QCOMPARE(titles(find(wide(), "Layout")->items),
                 (QStringList{"Same as Layout menu", "Three columns", "Centre focus", "Main + side", "Four columns",
                              "Grid"}));
        QCOMPARE(titles(find(wide(), "Keep Edge Free")->items),
                 (QStringList{"Same as every screen", "Top, 32 pt", "Bottom, 32 pt", "Left, 32 pt", "Right, 32 pt"}));
        QCOMPARE(titles(find(wide(), "Virtual Screens")->items), (QStringList{"None", "Two", "Three"}));
        QCOMPARE(titles(find(wide(), "Max Window Width")->items),
                 (QStringList{"No limit", "1600 pt", "2000 pt", "2560 pt"}));
        QCOMPARE(titles(find(menu().items.at(2).items, "Layout")->items),
                 (QStringList{"Same as Layout menu", "Rows", "Main on top", "Main + side", "Grid"}));

        find(find(wide(), "Keep Edge Free")->items, "Left, 32 pt")->action();
        find(find(wide(), "Layout")->items, "Centre focus")->action();
        find(find(wide(), "Virtual Screens")->items, "Two")->action();
        find(find(wide(), "Max Window Width")->items, "2000 pt")->action();
        find(wide(), "Tile Windows Here")->action();
        DisplaySettings expected;
        expected.tiling = false;
        expected.kind = TileKind::centreFocus;
        expected.reserved = Reserve{Reserve::Edge::left, 32};
        expected.virtualScreens = 2;
        expected.maxWindowWidth = 2000;
        QCOMPARE(tiler.settingsForDisplay("wide"), expected);
        QCOMPARE(tiler.settingsForDisplay("tall"), DisplaySettings{});
        QCOMPARE(checked(*find(wide(), "Keep Edge Free")), QStringList{"Left, 32 pt"});

        // Standard: the ultrawide pickers go, the standard kinds come.
        find(find(wide(), "Shape")->items, "Standard")->action();
        QCOMPARE(menu().items.at(1).title, QStringLiteral("Main · Standard, 3440 × 1415"));
        QCOMPARE(titles(wide()), (QStringList{"Tile Windows Here", "Shape", "Layout", "Keep Edge Free"}));
        QCOMPARE(titles(find(wide(), "Layout")->items),
                 (QStringList{"Same as Layout menu", "Grid", "Columns", "Rows", "Main + side"}));
        // Back to the layout menu's kind and every screen's edge.
        find(find(wide(), "Layout")->items, "Same as Layout menu")->action();
        find(find(wide(), "Keep Edge Free")->items, "Same as every screen")->action();
        QCOMPARE(tiler.settingsForDisplay("wide").kind, std::nullopt);
        QCOMPARE(tiler.settingsForDisplay("wide").reserved, std::nullopt);
        QCOMPARE(tiler.settingsForDisplay("wide").shape, std::optional(DisplayShape::standard));
    }

    // The keys line names the keys bound now, and none that are not.
    void displaysKeyLine_data() {
        QTest::addColumn<std::optional<Shortcut>>("next");
        QTest::addColumn<std::optional<Shortcut>>("previous");
        QTest::addColumn<QString>("line");
        const Shortcut f5{96, carbon::controlKey | carbon::optionKey};
        const Shortcut f6{97, carbon::controlKey | carbon::optionKey};
        QTest::newRow("both") << std::optional(f5) << std::optional(f6)
                              << "Move window to next display: Ctrl+Alt+F5 / Ctrl+Alt+F6";
        QTest::newRow("next only") << std::optional(f5) << std::optional<Shortcut>()
                                   << "Move window to next display: Ctrl+Alt+F5";
        QTest::newRow("previous only") << std::optional<Shortcut>() << std::optional(f6)
                                       << "Move window to previous display: Ctrl+Alt+F6";
        QTest::newRow("neither") << std::optional<Shortcut>() << std::optional<Shortcut>()
                                 << "Move window to next display: no key";
    }
    void displaysKeyLine() {
        QFETCH(std::optional<Shortcut>, next);
        QFETCH(std::optional<Shortcut>, previous);
        QFETCH(QString, line);
        Desk d;
        ShortcutSet keys;
        keys.assign(next, ShortcutAction::nextDisplay);
        keys.assign(previous, ShortcutAction::previousDisplay);
        QCOMPARE(tw::displaysMenu(d.app->tiler(), {}, keys).items.first().title, line);
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
