// The Scenes page and the Scene editor on the simulated desk: every write is
// checked in the Scenes file as stored, where an absent member and false differ.

#include "SettingsFixture.h"

#include "engine/HotKeyRegistry.h"
#include "engine/WindowEngine.h"
#include "entry/SceneImport.h"
#include "extras/DeskExtras.h"
#include "extras/ExtrasTables.h"
#include "input/Controls.h"
#include "input/ShortcutModel.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "settings/SceneEditor.h"
#include "settings/ScenesPage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace tw;
using namespace std::chrono_literals;

namespace {

DeskScene scene(const QString &name, bool archived = false) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.icon = QStringLiteral("briefcase");
    s.colour = QStringLiteral("#3B82F6");
    s.apps = {QStringLiteral("org.example.term")};
    if (archived) s.archived = true;
    return s;
}

// A settings window over a Scene library, with shortcuts, an engine, the
// extras and a scripted file dialog.
struct Page {
    SettingsFixture f;
    HotKeyRegistry registry{*f.desk.platform().hotKeys};
    Controls controls{f.desk.platform(), registry};
    SceneLibrary library{f.desk.platform().appDataDir};
    WindowEngine engine{f.desk.platform(), &f.log};
    DeskExtras extras{f.desk.platform(), f.extras.services()};
    // What the next dialog answers (nothing: cancelled), and what it was asked.
    QList<QStringList> answers;
    QList<FileRequest> asked;
    std::unique_ptr<SettingsView> view;
    int opened = 0;

    explicit Page(const QList<DeskScene> &scenes = {}) {
        for (const DeskScene &s : scenes)
            library.add(s);
        SettingsServices s = f.services();
        s.controls = &controls;
        s.library = &library;
        s.engine = &engine;
        s.extras = &extras;
        s.sound = &f.extras;
        s.openNewScene = [this] { ++opened; };
        s.chooseFiles = [this](const FileRequest &request) {
            asked.append(request);
            return answers.isEmpty() ? QStringList() : answers.takeFirst();
        };
        view = std::make_unique<SettingsView>(s);
        page().shown();
    }
    ScenesPage &page() { return *view->scenes(); }
    SceneEditor &editor() { return *page().editor(); }
    void select(int i) { page().select(library.scenes().at(i).id); }

    // The Scenes file as stored.
    QJsonArray stored() {
        QFile file(QDir(f.desk.platform().appDataDir).filePath(QStringLiteral("scenes.json")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("scenes")).toArray();
    }
    QJsonObject stored(int i) { return stored().at(i).toObject(); }
    QStringList storedNames() {
        QStringList names;
        for (const QJsonValue &v : stored())
            names << v.toObject().value(QStringLiteral("name")).toString();
        return names;
    }
    QStringList subtitles() const {
        QStringList out;
        for (const QVariant &row : view->scenes()->rows())
            out << row.toMap().value(QStringLiteral("subtitle")).toString();
        return out;
    }
    void failSaves() {
        library.store().beforeCommit = [](const QString &) { return false; };
    }
};

QString writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
}

QStringList titles(const QVariantList &options) {
    QStringList out;
    for (const QVariant &o : options)
        out << o.toMap().value(QStringLiteral("title")).toString();
    return out;
}

} // namespace

class TestScenesPage : public QObject {
    Q_OBJECT

private slots:
    void listSelectionAndSubtitles() {
        Page empty;
        QVERIFY(!empty.page().selection());
        QCOMPARE(empty.page().emptyText(), QStringLiteral("No Scenes yet"));

        // A, an archived X, B: X keeps its place; the number keys count active Scenes.
        Page p({scene("A"), scene("X", true), scene("B")});
        QCOMPARE(p.page().selection(), std::optional(p.library.scenes().first().id));
        const QString one = p.page().numberKey(0), two = p.page().numberKey(1);
        QVERIFY(!one.isEmpty() && !two.isEmpty());
        QCOMPARE(p.subtitles(), (QStringList{one, "Archived", two}));
        QVERIFY(p.page().rows().at(1).toMap().value("archived").toBool());

        // The tenth active Scene has no number; nor has one whose action has no key.
        QList<DeskScene> many;
        for (int i = 0; i < 11; ++i)
            many << scene(QString::number(i));
        Page ten(many);
        QCOMPARE(ten.subtitles().at(9), QString());
        ten.controls.setShortcut(std::nullopt, ShortcutAction::scene2);
        QCOMPARE(ten.subtitles().at(1), QString());
        QCOMPARE(ten.subtitles().at(2), ten.page().numberKey(2));

        // A selection whose Scene goes shows "Select a Scene".
        p.page().select(QUuid::createUuid());
        QCOMPARE(p.page().emptyText(), QStringLiteral("Select a Scene"));
    }

    void reorderStoresTheWholeListAndAFailedSaveKeepsIt() {
        Page p({scene("A"), scene("X", true), scene("B")});
        const QString one = p.page().numberKey(0), two = p.page().numberKey(1);
        p.failSaves();
        p.page().moveScene(2, 0);
        QCOMPARE(p.storedNames(), (QStringList{"A", "X", "B"}));
        QCOMPARE(p.library.scenes().first().name, QStringLiteral("A"));
        QVERIFY(p.library.problemText().startsWith("Scenes couldn't be saved: "));
        QVERIFY(!p.page().hasNote());

        p.library.store().beforeCommit = {};
        p.page().moveScene(2, 0);
        QCOMPARE(p.storedNames(), (QStringList{"B", "A", "X"}));
        QCOMPARE(p.subtitles(), (QStringList{one, two, "Archived"}));
        // Down: the destination counts places before the move.
        p.page().moveScenes({0}, 2);
        QCOMPARE(p.storedNames(), (QStringList{"A", "B", "X"}));
        QStringList names;
        for (const DeskScene &s : movedScenes(p.library.scenes(), {0, 2}, 2))
            names << s.name;
        QCOMPARE(names, (QStringList{"B", "A", "X"}));
    }

    void import_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind"); // "file", "fifo", "large", "cancel"
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("editorNote"); // what the editor's import note says of the added Scene

        DeskScene work = scene("work");
        work.switchAt = QList<qint64>{540};
        QTest::newRow("duplicate name") << SceneFile::data(work) << "file"
                                        << ""
                                        << "work 2"
                                        << "09:00";
        DeskScene many = scene("Many");
        many.links = QStringList();
        for (int i = 0; i <= SceneBounds::links; ++i)
            many.links->append(QStringLiteral("https://example.org/%1").arg(i));
        QTest::newRow("more than a Scene keeps")
            << SceneFile::data(many) << "file"
            << ""
            << "Many"
            << "It held more than a Scene keeps, so Tidewell left out links past 100.";
        QByteArray newer = SceneFile::data(scene("Later"));
        newer.replace("\"version\":1", "\"version\":2");
        QTest::newRow("newer") << newer << "file"
                               << "That Scene is from a newer Tidewell. Update Tidewell to import it."
                               << "" << QString();
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "file"
                                 << "That file isn't a Tidewell Scene."
                                 << "" << QString();
        QTest::newRow("pipe") << QByteArray() << "fifo"
                              << "That file isn't a Tidewell Scene. "
                              << "" << QString();
        QTest::newRow("too large") << QByteArray() << "large"
                                   << "That file isn't a Tidewell Scene. "
                                   << "" << QString();
        QTest::newRow("cancelled") << QByteArray() << "cancel"
                                   << "earlier"
                                   << "" << QString();
    }
    void import() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QString, note);
        QFETCH(QString, added);
        QFETCH(QString, editorNote);
        Page p({scene("Work")});
        p.page().setNote(QStringLiteral("earlier"));
        QTemporaryDir dir;
        QString path = dir.filePath("in.tidewell");
        if (kind == "file") writeFile(path, bytes);
        if (kind == "fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "large") writeFile(path, QByteArray(maxSceneFileBytes + 1, ' '));
        if (kind != "cancel") p.answers << QStringList{path};

        p.page().importScene();
        QTRY_VERIFY_WITH_TIMEOUT(!p.page().importing(), 30000);
        QCOMPARE(p.asked.first().kind, FileRequest::Kind::openScene);
        if (note.endsWith(' '))
            QVERIFY2(p.page().note().startsWith(note) && p.page().note().size() > note.size(),
                     qPrintable(p.page().note()));
        else
            QCOMPARE(p.page().note(), note);
        if (added.isEmpty()) {
            QCOMPARE(p.storedNames(), QStringList{"Work"});
            return;
        }
        QCOMPARE(p.storedNames(), (QStringList{"Work", added}));
        QCOMPARE(p.page().selection(), std::optional(p.library.scenes().last().id));
        // What was left out, the editor says.
        QVERIFY(!p.stored(1).contains("switchAt"));
        QVERIFY2(p.editor().importNote().contains(editorNote), qPrintable(p.editor().importNote()));
        p.select(0);
        QCOMPARE(p.editor().importNote(), QString());
    }

    void importIntoAnEmptyOrReadOnlyLibrary() {
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath("a.tidewell"), SceneFile::data(scene("Solo")));
        Page p;
        p.answers << QStringList{path};
        p.page().importScene();
        QTRY_VERIFY_WITH_TIMEOUT(!p.page().importing(), 30000);
        QCOMPARE(p.page().emptyText(), QString());
        QCOMPARE(p.editor().name(), QStringLiteral("Solo"));

        // A refused add says so in the words an opened file's alert uses, with the library's problem.
        p.failSaves();
        p.answers << QStringList{path};
        p.page().importScene();
        QTRY_VERIFY_WITH_TIMEOUT(!p.page().importing(), 30000);
        QVERIFY2(p.page().note().startsWith("This Scene couldn't be saved. Scenes couldn't be saved: "),
                 qPrintable(p.page().note()));
        QCOMPARE(p.storedNames(), QStringList{"Solo"});
    }

    void exportWritesTheFileWhole() {
        Page p({scene("Work")});
        QTemporaryDir dir;
        p.page().setNote(QStringLiteral("earlier"));
        p.page().exportScene(); // cancelled
        QCOMPARE(p.asked.first().suggestedName, QStringLiteral("Work.tidewell"));
        QCOMPARE(p.page().note(), QStringLiteral("earlier"));

        const QString path = dir.filePath("Work.tidewell");
        p.answers << QStringList{path};
        p.page().exportScene();
        QCOMPARE(p.page().note(), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), SceneFile::data(p.library.scenes().first()));

        // A place that cannot be written: the reason, and no file.
        const QString missing = dir.filePath("gone/Work.tidewell");
        p.answers << QStringList{missing};
        p.page().exportScene();
        QVERIFY2(p.page().note().startsWith("The Scene couldn't be exported: ") &&
                     p.page().note().size() > QStringLiteral("The Scene couldn't be exported: ").size(),
                 qPrintable(p.page().note()));
        QVERIFY(!QFile::exists(missing));
    }

    void archiveRestoreAndDelete() {
        Page p({scene("A"), scene("B")});
        p.select(1);
        p.page().toggleArchived();
        QCOMPARE(p.stored(1).value("archived"), QJsonValue(true));
        p.page().toggleArchived();
        QVERIFY(!p.stored(1).contains("archived"));

        p.page().deleteScene();
        QCOMPARE(p.storedNames(), QStringList{"A"});
        QCOMPARE(p.page().selection(), std::optional(p.library.scenes().first().id));
        p.page().deleteScene();
        QVERIFY(!p.page().selection());
        QCOMPARE(p.page().emptyText(), QStringLiteral("No Scenes yet"));

        // New Scene opens the window; a read-only library opens nothing.
        p.page().openNewScene();
        QCOMPARE(p.opened, 1);
    }

    void namesAreTrimmed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("trailing spaces") << "Design  "
                                         << "Design";
        QTest::newRow("tab before") << "\tDesign"
                                    << "Design";
        QTest::newRow("only spaces") << "   "
                                     << "A";
        QTest::newRow("only zero-width spaces") << "\u200B\u200B"
                                                << "A";
        QTest::newRow("line break kept") << "Design\n"
                                         << "Design\n";
    }
    void namesAreTrimmed() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Page p({scene("A")});
        p.editor().setName(typed);
        QCOMPARE(p.stored(0).value("name").toString(), stored);
    }

    void layoutChoicesAndDisplays() {
        DeskScene s = scene("A");
        s.switchOnDisplay = QStringLiteral("gone-display");
        Page p({s});
        p.f.desk.addScreen({2, QStringLiteral("22222222-2222-2222-2222-222222222222"), QRectF(1920, 0, 1280, 1024),
                            QRectF(1920, 0, 1280, 1024), false});
        QCOMPARE(
            titles(p.editor().displayOptions()),
            (QStringList{"Never", "Display 1, 1920 × 1055", "Display 2, 1280 × 1024", "A display not connected now"}));
        QCOMPARE(p.editor().switchOnDisplay(), QStringLiteral("gone-display"));
        p.editor().setSwitchOnDisplay(QString());
        QVERIFY(!p.stored(0).contains("switchOnDisplay"));
        QCOMPARE(titles(p.editor().displayOptions()).size(), 3);

        // Auto-tile is offered only with the advanced features or when chosen.
        QCOMPARE(p.editor().layoutKinds(), (QStringList{"savedPositions", "strip"}));
        p.view->setAdvanced(true);
        QCOMPARE(p.editor().layoutKinds(), (QStringList{"savedPositions", "autoTile", "strip"}));
        p.editor().setLayout("autoTile");
        p.editor().setOnlySceneApps(true);
        QCOMPARE(p.stored(0).value("onlySceneApps"), QJsonValue(true));
        p.editor().setOnlySceneApps(false);
        QVERIFY(!p.stored(0).contains("onlySceneApps"));
    }

    void capture() {
        Page p({scene("A")});
        p.editor().captureCurrentDesk();
        QCOMPARE(p.page().note(), QStringLiteral("No windows on screen to capture. Open the Scene's apps first."));
        QCOMPARE(p.stored(0).value("apps").toArray().size(), 1);

        // A browser whose tabs cannot be read: the layout stays stored, the note names it.
        const Pid browser = p.f.desk.addApp({.bundleID = "google-chrome", .name = "Chrome"});
        p.f.desk.addWindow(browser, {.title = "Web", .frame = {0, 25, 960, 1055}});
        p.f.extras.running = {"google-chrome"};
        p.editor().captureCurrentDesk();
        QCOMPARE(p.stored(0).value("apps").toArray(), QJsonArray{"google-chrome"});
        p.f.desk.clock().advance(5s);
        QVERIFY2(p.page().note().endsWith("'s tabs weren't saved. Allow Tidewell in Privacy & Security → "
                                          "Automation, then capture again."),
                 qPrintable(p.page().note()));
        QVERIFY(p.page().note().startsWith("Chrome's"));
    }

    void pinnedLinks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("spaces around") << "  https://a.example/x \t"
                                       << "https://a.example/x";
        QTest::newRow("scheme in capitals") << "HTTPS://A.example"
                                            << "HTTPS://A.example";
        QTest::newRow("mailto") << "mailto:someone@example.com"
                                << "mailto:someone@example.com";
        QTest::newRow("notes") << "applenotes:note/1"
                               << "applenotes:note/1";
        QTest::newRow("ftp") << "ftp://files.example"
                             << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("no scheme") << "example.com"
                                   << "";
    }
    void pinnedLinks() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Page p({scene("A")});
        p.page().setNote(QStringLiteral("earlier"));
        // true: there was something to pin, so the field empties.
        QVERIFY(p.editor().pinLink(typed));
        if (stored.isEmpty()) {
            QCOMPARE(p.page().note(),
                     QStringLiteral("Only web, Mail (message:) and Notes (applenotes:) links can be pinned."));
            QVERIFY(!p.stored(0).contains("links"));
            return;
        }
        QCOMPARE(p.page().note(), QString());
        QCOMPARE(p.stored(0).value("links").toArray(), QJsonArray{stored});
        // Pinned again: nothing added.
        p.editor().pinLink(stored);
        QCOMPARE(p.stored(0).value("links").toArray().size(), 1);
    }

    void lastLinkAndLastFile() {
        Page p({scene("A")});
        QVERIFY(!p.editor().pinLink(" \t "));
        p.editor().pinLink("message:%3Cid%40example%3E");
        QCOMPARE(p.editor().links().first().toMap().value("title").toString(), QStringLiteral("Mail message"));
        p.editor().removeLink("message:%3Cid%40example%3E");
        QVERIFY(!p.stored(0).contains("links"));

        p.answers << QStringList{"/home/u/a.pdf", "/home/u/Work"} << QStringList{"/home/u/Work", "/home/u/b.txt"};
        p.editor().addFiles();
        p.editor().addFiles();
        QCOMPARE(p.stored(0).value("files").toArray(), (QJsonArray{"/home/u/a.pdf", "/home/u/Work", "/home/u/b.txt"}));
        for (const char *path : {"/home/u/a.pdf", "/home/u/Work", "/home/u/b.txt"})
            p.editor().removeFile(path);
        QCOMPARE(p.stored(0).value("files"), QJsonValue(QJsonArray()));

        // Wallpaper and tabs.
        QCOMPARE(p.editor().wallpaperName(), QStringLiteral("Unchanged"));
        p.answers << QStringList{"/home/u/Pictures/sea.jpg"};
        p.editor().chooseWallpaper();
        QCOMPARE(p.editor().wallpaperName(), QStringLiteral("sea.jpg"));
        p.editor().clearWallpaper();
        QVERIFY(!p.stored(0).contains("wallpaper"));
        DeskScene s = p.library.scenes().first();
        QCOMPARE(tabCountText(s), QStringLiteral("None saved"));
        s.tabs = QMap<QString, QStringList>{{"firefox", {"https://a", "https://b"}}, {"chromium", {"https://c"}}};
        QCOMPARE(tabCountText(s), QStringLiteral("3 tabs"));
        s.tabs = QMap<QString, QStringList>{{"firefox", {"https://a"}}};
        QCOMPARE(tabCountText(s), QStringLiteral("1 tab"));
    }

    void mailMessagePin() {
        Page p({scene("A")});
        QVERIFY(!p.editor().canPinMail());
        std::optional<QString> answer;
        SettingsServices s = p.view->services();
        s.selectedMailLink = [&answer]() -> QCoro::Task<std::optional<QString>> { co_return answer; };
        SettingsView view(s);
        view.scenes()->shown();
        SceneEditor &editor = *view.scenes()->editor();
        editor.pinSelectedMessage();
        QCoreApplication::processEvents();
        QVERIFY(view.scenes()->note().startsWith("No message is selected in Mail"));
        answer = QStringLiteral("message:%3Cm1%3E");
        editor.pinSelectedMessage();
        QCoreApplication::processEvents();
        QCOMPARE(view.scenes()->note(), QString());
        QCOMPARE(p.stored(0).value("links").toArray(), QJsonArray{"message:%3Cm1%3E"});
    }

    void switchTimes() {
        Page p({scene("A")});
        p.editor().addTime();
        p.editor().addTime();
        QCOMPARE(p.stored(0).value("switchAt").toArray(), (QJsonArray{540, 540}));
        p.editor().setTime(1, "17:30");
        p.editor().setTime(0, "25:00"); // not a time: kept
        QCOMPARE(p.stored(0).value("switchAt").toArray(), (QJsonArray{540, 1050}));
        QCOMPARE(p.editor().switchTimes().at(1).toMap().value("title").toString(), QStringLiteral("Switch at 17:30"));
        QCOMPARE(clockText(0), QStringLiteral("00:00"));
        QCOMPARE(clockText(1439), QStringLiteral("23:59"));

        p.editor().setScheduleMode("waitForPause");
        QCOMPARE(p.stored(0).value("scheduleMode").toString(), QStringLiteral("waitForPause"));
        p.editor().removeTime(0);
        p.editor().removeTime(0);
        QVERIFY(!p.stored(0).contains("switchAt"));
        QVERIFY(!p.editor().hasSwitchTimes());
        QCOMPARE(p.stored(0).value("scheduleMode").toString(), QStringLiteral("waitForPause"));
        p.editor().setScheduleMode("switchNow");
        QVERIFY(!p.stored(0).contains("scheduleMode"));
    }

    // Texts are stored as typed and emptied to nothing; switches are true or absent.
    void optionalFieldsStayAbsent_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("note") << "note";
        QTest::newRow("playlist") << "playlist";
        QTest::newRow("shortcutOnSwitch") << "shortcutOnSwitch";
        QTest::newRow("shortcutOnLeave") << "shortcutOnLeave";
        QTest::newRow("hideDesktopIcons") << "hideDesktopIcons";
        QTest::newRow("dimBehind") << "dimBehind";
    }
    void optionalFieldsStayAbsent() {
        QFETCH(QString, key);
        Page p({scene("A")});
        SceneEditor &e = p.editor();
        const QHash<QString, std::function<void(const QString &)>> texts{
            {"note", [&](const QString &t) { e.setNote(t); }},
            {"playlist", [&](const QString &t) { e.setPlaylist(t); }},
            {"shortcutOnSwitch", [&](const QString &t) { e.setShortcutOnSwitch(t); }},
            {"shortcutOnLeave", [&](const QString &t) { e.setShortcutOnLeave(t); }}};
        if (texts.contains(key)) {
            texts[key](" Focus ");
            QCOMPARE(p.stored(0).value(key).toString(), QStringLiteral(" Focus "));
            texts[key]("");
        } else {
            const auto flip = [&](bool on) { key == "dimBehind" ? e.setDimBehind(on) : e.setHideDesktopIcons(on); };
            flip(true);
            QCOMPARE(p.stored(0).value(key), QJsonValue(true));
            flip(false);
        }
        QVERIFY(!p.stored(0).contains(key));
    }

    void soundAndAppearance() {
        DeskScene s = scene("A");
        s.outputDevice = QStringLiteral("usb-dock");
        Page p({s});
        p.f.extras.outputs = {{"alsa-speakers", "Speakers"}, {"bt-phones", "Headphones"}};
        QCOMPARE(titles(p.editor().outputOptions()),
                 (QStringList{"Unchanged", "Speakers", "Headphones", "A device not connected now"}));
        QCOMPARE(p.editor().outputDevice(), QStringLiteral("usb-dock"));
        p.editor().setOutputDevice(QString());
        QVERIFY(!p.stored(0).contains("outputDevice"));
        QCOMPARE(titles(p.editor().outputOptions()).size(), 3);
        p.editor().setInputDevice("mic");
        QCOMPARE(p.stored(0).value("inputDevice").toString(), QStringLiteral("mic"));

        p.editor().setAppearance("dark");
        QCOMPARE(p.stored(0).value("appearance").toString(), QStringLiteral("dark"));
        p.editor().setAppearance(QString());
        QVERIFY(!p.stored(0).contains("appearance"));
    }

    void codeProject() {
        Page p({scene("A")});
        QCOMPARE(p.editor().projectName(), QStringLiteral("None"));
        p.editor().chooseFolder(); // cancelled
        QVERIFY(!p.stored(0).contains("project"));
        p.answers << QStringList{"/home/u/shop"};
        p.editor().chooseFolder();
        QCOMPARE(p.stored(0).value("project").toObject(), (QJsonObject{{"path", "/home/u/shop"}}));

        p.editor().setEnvProfile("  staging\t");
        p.editor().setStartServer(true);
        QCOMPARE(p.stored(0).value("project").toObject().value("envProfile").toString(), QStringLiteral("staging"));
        p.editor().setStartServer(false);
        p.editor().setEnvProfile("   ");
        QVERIFY(!p.stored(0).value("project").toObject().contains("startServer"));
        QVERIFY(!p.stored(0).value("project").toObject().contains("envProfile"));

        // Another folder keeps the rest; clearing takes the whole project.
        p.editor().setPort("8080");
        p.answers << QStringList{"/home/u/shop2"};
        p.editor().chooseFolder();
        QCOMPARE(p.stored(0).value("project").toObject(), (QJsonObject{{"path", "/home/u/shop2"}, {"port", 8080}}));
        p.editor().clearFolder();
        QVERIFY(!p.stored(0).contains("project"));
    }

    void ports_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored"); // 0: none
        QTest::newRow("8080") << "8080" << 8080;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("70000") << "70000" << 0;
        QTest::newRow("emptied") << "" << 0;
    }
    void ports() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        DeskScene s = scene("A");
        s.project = DevProject{"/p", std::nullopt, std::nullopt, 3000, std::nullopt, std::nullopt};
        Page p({s});
        p.editor().setPort(typed);
        const QJsonObject project = p.stored(0).value("project").toObject();
        if (stored)
            QCOMPARE(project.value("port").toInt(), stored);
        else
            QVERIFY(!project.contains("port"));
    }

    void devTools() {
        DeskScene s = scene("A");
        s.project = DevProject{"/p",
                               QStringLiteral("com.microsoft.VSCode"),
                               QStringLiteral("org.example.unknown"),
                               std::nullopt,
                               std::nullopt,
                               std::nullopt};
        Page p({s});
        p.f.extras.installed = {devToolEntries("dev.zed.Zed").first()};
        QCOMPARE(titles(p.editor().editorOptions()), (QStringList{"None", "Zed", "VS Code (not installed)"}));
        QCOMPARE(titles(p.editor().terminalOptions()), (QStringList{"None", "org.example.unknown (not installed)"}));
        p.editor().setProjectEditor("dev.zed.Zed");
        QCOMPARE(titles(p.editor().editorOptions()), (QStringList{"None", "Zed"}));
        p.editor().setProjectTerminal(QString());
        QVERIFY(!p.stored(0).value("project").toObject().contains("terminal"));
    }

    void readOnlyLibraryRefusesEverything() {
        SettingsFixture f;
        writeFile(QDir(f.desk.platform().appDataDir).filePath("scenes.json"), "{\"scenes\": [], \"version\": 9}");
        SceneLibrary library(f.desk.platform().appDataDir);
        QVERIFY(library.readOnly());
        SettingsServices s = f.services();
        s.library = &library;
        int asked = 0;
        s.chooseFiles = [&](const FileRequest &) {
            ++asked;
            return QStringList{"/nowhere"};
        };
        SettingsView view(s);
        QVERIFY(view.scenes()->readOnly());
        view.scenes()->importScene();
        QCOMPARE(asked, 0);
    }
};

QTEST_MAIN(TestScenesPage)
#include "tst_scenespage.moc"
