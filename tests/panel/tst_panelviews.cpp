// Loads the menu-bar panel on every page and in its other states, light and
// dark, without a QML warning, checks what shows where it matters, and
// writes <build>/gallery/panel-*.png.

#include "../ui/design/PopupChecks.h"
#include "../ui/design/ViewBounds.h"
#include "PanelFixture.h"
#include "platform/HotKeys.h"
#include "platform/sim/SamplePicture.h"
#include "ui/design/DesignContext.h"
#include "ui/design/Localisation.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <optional>

using namespace tw;
using namespace tw::test;

namespace {

// Filled by collect() and emptied by init() before each data row. Whatever is left when cleanup()
// runs fails that row, so a QML warning raised at any point of a row counts.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Warnings and anything graver are kept. Debug and info messages are only passed on, so they can
// be printed without failing a test.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
    previousHandler(type, context, message);
}

// A few Scenes with their windows on the one display.
QList<DeskScene> addScenes(PanelFixture &f, int count) {
    // The samples limit `count` to six; the states ask for 2, 3 or 6.
    struct Sample {
        const char *name, *icon, *colour;
    };
    const Sample samples[] = {{"Writing", "pencil", "#3B82F6"},           {"Research", "book", "#10B981"},
                              {"Design review", "paintbrush", "#EC4899"}, {"Calls", "video", "#F59E0B"},
                              {"Inbox zero", "tray", "#6366F1"},          {"Home", "house", "#EF4444"}};
    QList<DeskScene> scenes;
    for (int i = 0; i < count; ++i) {
        DeskScene s = f.scene(samples[i].name, {"org.ex.Editor", "org.ex.Browser"},
                              {{"org.ex.Editor", QRectF(0, 0, 0.55, 1)}, {"org.ex.Browser", QRectF(0.55, 0, 0.45, 1)}});
        s.icon = samples[i].icon;
        s.colour = samples[i].colour;
        // `s` is a local copy, so its icon and colour reach the library only through this call.
        // The returned Scenes are copies as well: a state that edits one, such as "scenes" with
        // its note, has to call update() again.
        f.library.update(s);
        scenes << s;
    }
    return scenes;
}

} // namespace

// Each test calls render() with a state's name and a check. render() builds that desk, shows the
// panel in a real window, runs the check on the live item tree and then saves the picture. Message
// collection spans all the tests, while every render starts from a new fixture.
class TestPanelViews : public QObject {
    Q_OBJECT

    QTemporaryDir pictures_;
    // Written once in initTestCase() and used as the desktop picture of every render, so the
    // gallery does not depend on the machine's own wallpaper. It lies in pictures_, which lasts as
    // long as the test object.
    QString pictureFile_;
    // Read by the "markup" state, so it has to be set before render() is called.
    QString markupName_;
    // While a check runs: the panel's window and desk.
    QQuickWindow *window_ = nullptr;
    // Both point at locals of render() and are null again once the check returns, so a check must
    // not keep them.
    PanelFixture *fixture_ = nullptr;

    struct Rendered {
        QImage image;
        QQuickItem *root = nullptr;
    };

    // Sets the desk up for the state, shows the panel and renders it.
    // `language` names the pictures' look in place of the appearance.
    void render(const QString &state, bool dark, const std::function<void(QQuickItem *)> &check,
                const QString &language = {}) {
        // A new fixture for each call keeps one state from leaking into the next. It is declared
        // first so that it is destroyed last, after the design context, the engine, the panel item
        // and the window that use it.
        PanelFixture f;
        f.desk.setAppearance(dark ? Appearance::dark : Appearance::light);
        f.desk.setReduceMotion(true);
        // The two windows fill the area below the menu bar side by side: 790 + 650 = 1440 wide,
        // from y 25 to 900.
        f.app("org.ex.Editor", {{0, 25, 790, 875}});
        f.app("org.ex.Browser", {{790, 25, 650, 875}});
        // Only "notices" turns this off again, and that is the state where states() expects the
        // setup notice.
        f.desk.settings()->set("arranged", true);
        if (state == "untrusted") {
            f.desk.setTrusted(false);
            f.accessibility.check();
        } else if (state == "home") {
            addScenes(f, 3);
            resetGuide(*f.desk.settings());
        } else if (state == "notices") {
            // Each kind of notice gets its own cause here, and states() then expects all five at
            // once: setup, keys, switch, memory and update.
            f.desk.settings()->set("arranged", false);
            addScenes(f, 2);
            f.switcher->report("Couldn’t open Mail: it isn’t installed.");
            f.panel->setMemoryProblem(QString("2 windows couldn’t go back to the external display."));
            f.updater.noteUpdate(false, "2.1");
            // Another client holds the default Undo key.
            f.desk.holdElsewhere(6, carbon::controlKey | carbon::optionKey);
            // Both the key held elsewhere and the handlers have to be in place before apply(),
            // because that is the call meant to run into the taken key.
            for (ShortcutAction a : allShortcutActions())
                f.controls->actions[a] = [] {};
            f.controls->apply();
        } else if (state == "scenes") {
            QList<DeskScene> scenes = addScenes(f, 6);
            scenes[0].note = QString("Draft chapter 4 before lunch");
            f.library.update(scenes[0]);
            f.makeCurrent(scenes[0]);
        } else if (state == "empty") {
            // The page is set once more after refreshOnKey() below, so the check sees the Scenes
            // page whatever that call does to it.
            f.panel->setPage("scenes");
        } else if (state == "strip") {
            f.stripTiler.setOn(true);
            f.stripTiler.setSwipeFingers(3);
        } else if (state == "autotile") {
            f.tiler.setKind(TileKind::columns);
            f.tiler.setIsOn(true);
            // states() looks for the "dontTile" item in this state, which is why an application is
            // put in front.
            f.panel->setFrontmost(
                RunningApp{.pid = 9, .bundleID = QString("org.ex.Mail"), .localizedName = QString("Mail")});
        } else if (state == "focus") {
            f.focusedWindow();
            f.modes.toggle(false);
        } else if (state == "markup") {
            QList<DeskScene> scenes = addScenes(f, 2);
            scenes[0].name = markupName_;
            f.library.update(scenes[0]);
            f.makeCurrent(scenes[0]);
        } else if (state == "paused") {
            const QList<DeskScene> scenes = addScenes(f, 3);
            // A current Scene is what separates this state from "pausedHome": here the check
            // expects a page with its paused note, there the home grid with a paused mark on each
            // card.
            f.makeCurrent(scenes[1]);
            f.controls->setPaused(true);
        } else if (state == "pausedHome") { // a first start: paused until setup, nothing on
            addScenes(f, 3);
            f.controls->setPaused(true);
        } else if (state == "more") {
            addScenes(f, 2);
            // The second field says whether the entry can be chosen: moreMenu() finds row 0
            // disabled and row 1 enabled. Each action writes its name to f.calls, which shows
            // whether it ran.
            f.moreEntries = {{QString("Sleep Scene"), false, [&f] { f.calls << "sleep"; }},
                             {QString("Layout"), true, [&f] { f.calls << "layout"; }}};
        }
        f.settle();

        DesignContext design(f.desk.platform());
        // A folder that does not exist keeps settings in the home of whoever runs the tests out of
        // the pictures.
        design.desktop().homePath = QStringLiteral("/nonexistent-home");
        design.desktop().desktopPicture = [this]() -> std::optional<QUrl> { return QUrl::fromLocalFile(pictureFile_); };
        design.desktop().load();
        // Waits for work that load() may have put on the global thread pool, then delivers the
        // events posted to this thread. Without both steps the first frame could be drawn before
        // the results arrive.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();

        QQmlEngine engine;
        // The design context has to be installed before the component is created, since its
        // bindings run during creation.
        DesignContext::install(engine, &design);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/tidewell/panel/MenuPanel.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The panel goes in as an initial property, so it is there when the first bindings run.
        // Set afterwards, those bindings could read null and warn, and a warning fails the row.
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"panel", QVariant::fromValue(f.panel.get())}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        window.setColor(dark ? QColor(0x1E, 0x1E, 0x20) : QColor(0xF7, 0xF5, 0xF1));
        root->setParentItem(window.contentItem());
        f.panel->refreshOnKey();
        if (state == "empty") f.panel->setPage("scenes");
        // The size is taken twice. Handling events lets loaders and layouts settle, which may
        // change the panel's size, so the window is fitted again before the check measures
        // anything.
        window.resize(int(root->width()), int(root->height()));
        window.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        window.resize(int(root->width()), int(root->height()));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        window_ = &window;
        fixture_ = &f;
        // A failed QVERIFY or QCOMPARE inside the check returns from the lambda alone. render()
        // carries on and still saves the picture, which helps to see what went wrong.
        check(root);
        window_ = nullptr;
        fixture_ = nullptr;
        // Grabbed after the check, so the picture shows the panel as the check left it. That is
        // why moreMenu() saves its own picture while the menu is open.
        const QImage image = window.grabWindow();
        QVERIFY(!image.isNull());
        QDir().mkpath(GALLERY_DIR);
        // A language wins over the appearance: "home" with "de" gives panel-home-de.png, while
        // "home" in dark without a language gives panel-home-dark.png.
        const QString look = !language.isEmpty() ? language : dark ? QStringLiteral("dark") : QStringLiteral("light");
        QVERIFY(image.save(QStringLiteral(GALLERY_DIR "/panel-%1-%2.png").arg(state, look)));
        // `object` owns the item and the window is only its visual parent, so it is taken out
        // before the window goes.
        root->setParentItem(nullptr);
    }

    // Walks the item tree (a Repeater's rows are not QObject children).
    static QQuickItem *find(QQuickItem *root, const QString &name, bool visibleOnly = false) {
        // Depth first, the item itself before its children, and null when nothing matches. With
        // visibleOnly a hidden match is passed over and the search goes on. isVisible() also takes
        // hidden parents into account. `root` must not be null.
        if (root->objectName() == name && (!visibleOnly || root->isVisible())) return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = find(child, name, visibleOnly)) return found;
        return nullptr;
    }
    // Items a Loader or Repeater let go of linger until deleted: any one shown.
    static bool shown(QQuickItem *root, const QString &name) { return find(root, name, true); }
    // Every text item showing exactly `text`.
    static void showing(QQuickItem *root, const QString &text, QList<QQuickItem *> &out) {
        // The "text" property holds the string as set, whatever is drawn, so a match says nothing
        // about elision or markup. The class is matched by name because QQuickText is private to
        // Qt.
        if (root->isVisible() && root->inherits("QQuickText") && root->property("text").toString() == text) out << root;
        for (QQuickItem *child : root->childItems())
            showing(child, text, out);
    }

private slots:
    void initTestCase() {
        QVERIFY(pictures_.isValid());
        pictureFile_ = sim::writeSamplePicture(pictures_.path(), QSize(960, 600));
        // Stays installed for the rest of the run; init() and cleanup() split what it collects
        // into rows.
        previousHandler = qInstallMessageHandler(collect);
    }
    void init() { warnings.clear(); }
    void cleanup() { QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n'))); }

    // Each state light, dark and in German (light): German texts stay inside the panel.
    void states_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        // Ten states in three looks make 30 rows. "more" and "markup" are left out because they
        // have tests of their own.
        for (const char *state : {"untrusted", "home", "notices", "scenes", "empty", "strip", "autotile", "focus",
                                  "paused", "pausedHome"}) {
            QTest::newRow(qPrintable(QString("%1 light").arg(state))) << QString(state) << false << QString();
            QTest::newRow(qPrintable(QString("%1 dark").arg(state))) << QString(state) << true << QString();
            QTest::newRow(qPrintable(QString("%1 de").arg(state))) << QString(state) << false << QString("de");
        }
    }
    void states() {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const auto translated = ViewLanguage::forLanguage(language);
        // A translation that failed to load would leave English texts on show, and the German
        // layout would go unchecked.
        QVERIFY(!translated || translated->loaded());
        render(
            state, dark,
            [&](QQuickItem *root) {
                if (translated) {
                    // German texts tend to be longer than the English ones the panel is written
                    // in, so this is where an overflow would show.
                    TW_VERIFY_INSIDE(root, QRectF(0, 0, root->width(), root->height()));
                    // The model's own rows come translated too.
                    for (const char *english :
                         {"Focus mode", "Clean Space", "No peek", "Left", "Right", "Width", "Stack"}) {
                        QList<QQuickItem *> items;
                        showing(root, english, items);
                        QVERIFY2(items.isEmpty(), english);
                    }
                }
                // Untrusted: the Accessibility card alone.
                QCOMPARE(shown(root, "accessibilityCard"), state == "untrusted");
                QCOMPARE(shown(root, "footer"), state != "untrusted");
                // The checks below look inside the page area and the home cards, which do not
                // apply while the Accessibility card stands alone.
                if (state == "untrusted") return;
                // Stop only while something is on; New Scene on the home grid and the Scenes page.
                const bool paused = state.startsWith("paused");
                // "paused" is missing here because it has a current Scene: Stop stays on show even
                // though nothing reacts. "pausedHome" has none, so Stop is hidden.
                const bool nothingOn =
                    state == "home" || state == "notices" || state == "empty" || state == "pausedHome";
                QCOMPARE(shown(root, "stop"), !nothingOn);
                QCOMPARE(shown(root, "newScene"),
                         state == "home" || state == "notices" || state == "scenes" || state == "empty" || paused);
                // Nothing is on in "empty" either, but that state has moved to the Scenes page, so
                // the grid is hidden.
                QCOMPARE(shown(root, "homeGrid"), nothingOn && state != "empty");
                // Paused: nothing reacts, yet the cards and the page read in full and say why.
                QCOMPARE(find(root, "pageArea")->isEnabled(), !paused);
                // Disabling the page area must not dim it as a whole; full opacity is what keeps
                // the text readable.
                QCOMPARE(find(root, "pageArea")->opacity(), 1.0);
                // find() is called without visibleOnly, so a card is found even while the grid is
                // hidden. The cards have to be in the item tree in every trusted state, because
                // shown() goes straight into the result.
                for (const char *card : {"home:scenes", "home:strip", "home:autoTile", "home:focus"})
                    QCOMPARE(shown(find(root, card), "paused"), state == "pausedHome");
                QCOMPARE(shown(root, "pagePaused"), state == "paused");
                if (state == "home") QVERIFY(shown(root, "guideDots"));
                if (state == "notices") {
                    for (const char *kind :
                         {"notice:setup", "notice:keys", "notice:switch", "notice:memory", "notice:update"})
                        QVERIFY2(shown(root, kind), kind);
                }
                if (state == "scenes") {
                    QVERIFY(shown(root, "activeSceneCard"));
                    // Four rows show; the list reaches past them by its rows' focus rings.
                    QQuickItem *list = find(root, "sceneList");
                    // Six Scenes are in the library, yet the list without its margins is 4 * 41 =
                    // 164 high, so the other two are reached by scrolling.
                    QCOMPARE(list->height() - list->property("topMargin").toReal() -
                                 list->property("bottomMargin").toReal(),
                             4 * 41.0);
                }
                if (state == "empty") QVERIFY(shown(root, "noScenes"));
                if (state == "autotile") QVERIFY(shown(root, "dontTile"));
            },
            language);
    }

    // The More menu, opened by its button: the size of its rows, inside the panel, holding the
    // keyboard; an entry that cannot be chosen now looks it and does nothing. Escape closes
    // the menu alone, the next one the panel. Written to panel-more-open-*.png.
    void moreMenu_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::newRow("light") << false << QString();
        QTest::newRow("dark") << true << QString();
        QTest::newRow("de") << false << QStringLiteral("de");
    }
    void moreMenu() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const auto translated = ViewLanguage::forLanguage(language);
        QVERIFY(!translated || translated->loaded());
        const QString look = translated ? language : dark ? "dark" : "light";
        render(
            "more", dark,
            [&](QQuickItem *root) {
                // The menu needs real clicks and keys, so the check works on render()'s own window
                // and fixture.
                QQuickWindow &window = *window_;
                PanelFixture &f = *fixture_;
                QQuickItem *more = find(root, "more");
                QVERIFY(more);
                QTest::mouseClick(&window, Qt::LeftButton, {},
                                  more->mapToScene(more->boundingRect().center()).toPoint());
                // A popup is a QObject but not an item, so find() cannot reach it through
                // childItems(); it is looked up as a child object of the button.
                QObject *menu = more->findChild<QObject *>("moreMenu");
                QVERIFY(menu);
                QTRY_VERIFY(menu->property("opened").toBool());
                TW_VERIFY_POPUP(window, menu);
                QDir().mkpath(GALLERY_DIR);
                QVERIFY(window.grabWindow().save(QStringLiteral(GALLERY_DIR "/panel-more-open-%1.png").arg(look)));

                QQuickItem *box = popupBox(menu);
                QQuickItem *sleep = find(box, "menuRow-0");
                QQuickItem *layout = find(box, "menuRow-1");
                // All three are checked before use. The state adds two entries, so row 2 proves
                // that the menu has at least one of its own.
                QVERIFY(sleep && layout && find(box, "menuRow-2"));
                QVERIFY(!sleep->isEnabled());
                QVERIFY(layout->isEnabled());
                // A click on the disabled row must neither run its action nor close the menu.
                QTest::mouseClick(&window, Qt::LeftButton, {},
                                  sleep->mapToScene(sleep->boundingRect().center()).toPoint());
                QVERIFY(menu->property("opened").toBool());
                QVERIFY(!f.calls.contains("sleep"));

                QTest::keyClick(&window, Qt::Key_Escape);
                // Waits for "visible" rather than "opened", which turns false as soon as closing
                // begins. The second Escape must find the menu gone, or it would not reach the
                // panel.
                QTRY_VERIFY(!menu->property("visible").toBool());
                QCOMPARE(f.dismissed, 0);
                QTest::keyClick(&window, Qt::Key_Escape);
                QCOMPARE(f.dismissed, 1);

                // The keys pass over the entry that cannot be chosen.
                QTest::mouseClick(&window, Qt::LeftButton, {},
                                  more->mapToScene(more->boundingRect().center()).toPoint());
                QTRY_VERIFY(menu->property("opened").toBool());
                // One press of Down has to land on row 1, since row 0 is disabled. If it stopped
                // on row 0, Return would do nothing and the wait for "layout" would time out.
                QTest::keyClick(&window, Qt::Key_Down);
                QTest::keyClick(&window, Qt::Key_Return);
                QTRY_VERIFY(f.calls.contains("layout"));
            },
            language);
    }

    // The strip's keys read in full at the panel's width in every language.
    void stripKeysReadInFull_data() {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "es", "fr", "de"})
            QTest::newRow(language) << QString(language);
    }
    void stripKeysReadInFull() {
        QFETCH(QString, language);
        // English is the source language and needs no translator. For the others it has to be
        // installed before render(), so that the texts are translated as the panel is created.
        QTranslator *translator = language == "en" ? nullptr : installTranslation(QLocale(language));
        QVERIFY(language == "en" || translator);
        render("strip", false, [&](QQuickItem *root) {
            QList<QQuickItem *> titles;
            // Collects every visible match, where find() stops at the first. It is a std::function
            // because the lambda has to call itself.
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (item->objectName() == "keyTitle" && item->isVisible()) titles << item;
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(root);
            // Without this count the loop would pass when no title is found at all.
            QCOMPARE(titles.size(), 6);
            for (QQuickItem *title : std::as_const(titles)) {
                // "truncated" catches a text cut short, the width below one that runs past its
                // item. The half pixel allows for rounding.
                QVERIFY2(!title->property("truncated").toBool(), qPrintable(title->property("text").toString()));
                QVERIFY2(title->property("contentWidth").toReal() <= title->width() + 0.5,
                         qPrintable(title->property("text").toString()));
            }
        });
        // The translator is this test's to remove and delete; left installed, it would translate
        // the rows and tests that follow.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // A name is drawn as typed: markup in it is neither applied nor swallowed.
    void namesWithMarkupDrawnAsTyped_data() {
        QTest::addColumn<QString>("name");
        // Each name would change if read as markup: the tags would vanish, "< b >" could pass for
        // a tag, and the entity and break would turn into "R&D" and a new line.
        QTest::newRow("italic tags") << QString("Desk <i>two</i>");
        QTest::newRow("angle brackets") << QString("a < b > c");
        QTest::newRow("entity and break") << QString("R&amp;D<br>notes");
    }
    void namesWithMarkupDrawnAsTyped() {
        QFETCH(QString, name);
        markupName_ = name;
        render("markup", false, [&](QQuickItem *root) {
            QList<QQuickItem *> texts;
            showing(root, name, texts);
            QVERIFY(texts.size() >= 2); // the active Scene's card and its row
            for (QQuickItem *text : std::as_const(texts)) {
                // Finding the text proves only that it was set, so the drawn width is compared
                // with that of the raw string in the same font. Were the tags applied, "Desk
                // <i>two</i>" would be drawn as "Desk two", seven characters narrower.
                const QFontMetricsF metrics(text->property("font").value<QFont>());
                QVERIFY2(qAbs(text->implicitWidth() - metrics.horizontalAdvance(name)) < 2,
                         qPrintable(QString("%1 drawn %2 px wide, typed %3 px")
                                        .arg(text->objectName())
                                        .arg(text->implicitWidth())
                                        .arg(metrics.horizontalAdvance(name))));
            }
        });
    }
};

// Creates a GUI application, which the Qt Quick windows need.
QTEST_MAIN(TestPanelViews)
#include "tst_panelviews.moc"
