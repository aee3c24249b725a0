// The creator's views offscreen: what they show and what keys do, with no
// QML warning; writes <build>/gallery/creator-*.png, light and dark.

#include "../ui/design/DesignHarness.h"
#include "../ui/design/PopupChecks.h"
#include "../ui/design/ViewBounds.h"
#include "FakeCreatorDesk.h"
#include "creator/EditApps.h"
#include "creator/NewSceneForm.h"
#include "creator/NewSceneWindow.h"
#include "model/SceneLibrary.h"
#include "platform/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;

namespace {

struct ViewRig {
    DesignHarness h;
    QTemporaryDir dir;
    FakeCreatorDesk desk;
    Settings settings;
    SceneLibrary library{dir.path()};
    std::unique_ptr<NewSceneForm> form;
    QQuickItem *view = nullptr;
    int dismissed = 0;

    explicit ViewRig(bool dark = false, bool windows = true) {
        h.desk.setAppearance(dark ? Appearance::dark : Appearance::light);
        h.desk.setReduceMotion(true);
        h.context.displays = [this] { return desk.screens; };
        desk.screens = {tw::Display{"MAIN", QRectF(0, 25, 1440, 875), false}};
        addApp("com.example.browser", "Browser", QRectF(0, 25, 720, 875), 1);
        addApp("com.example.editor", "Editor", QRectF(720, 25, 720, 520), 2);
        addApp("com.example.terminal", "Terminal", QRectF(720, 545, 720, 355), 3);
        addApp("com.example.notes", "Notes");
        addApp("com.example.mail", "Mail");
        if (!windows) desk.windows.clear();
        h.settle();
        form = std::make_unique<NewSceneForm>(&library, &desk, &settings);
        form->dismiss = [this] { ++dismissed; };
        h.window.resize(820, 672);
        h.window.setColor(h.context.windowBackground());
    }
    ~ViewRig() {
        // The view goes before the form it binds to.
        delete view;
        h.settle();
    }
    void addApp(const QString &id, const QString &name, QRectF frame = {}, quint32 number = 0) {
        desk.addApp(id, name, frame, number);
        h.desk.addInstallable({.app = {.bundleID = id, .name = name}});
    }
    // The view at its own size, or at the size given (as the window on a small screen).
    bool load(QSize size = {}) {
        h.engine.rootContext()->setContextProperty("testForm", form.get());
        if (size.isValid()) h.window.resize(size);
        const QString sized =
            size.isValid() ? QStringLiteral("width: %1; height: %2; ").arg(size.width()).arg(size.height()) : QString();
        view = h.show(QStringLiteral("Loader { ") + sized +
                      QStringLiteral("Component.onCompleted: "
                                     "setSource(\"qrc:/tidewell/creator/NewSceneView.qml\", { form: testForm }) }"));
        return view != nullptr;
    }
    QQuickItem *find(const QString &name) { return DesignHarness::child(view, name); }
    void settle() {
        for (int i = 0; i < 3; ++i)
            h.settle();
    }
    void save(const QString &file) {
        settle();
        QDir().mkpath(GALLERY_DIR);
        const QImage image = h.window.grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QStringLiteral(GALLERY_DIR "/") + file));
    }
};

} // namespace

class TestCreatorViews : public QObject {
    Q_OBJECT

private slots:
    // Return captures the desk, a typed name and Return save it.
    void keyboardPath() {
        ViewRig rig;
        QVERIFY(rig.load());
        rig.settle();
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        QVERIFY(rig.find("deskMap")->isVisible());
        QVERIFY(rig.find("captureMyDesk")->isVisible());
        QCOMPARE(rig.find("deskSummary")->property("text").toString(),
                 "3 windows from 3 apps, exactly where they are now.");

        QTest::keyClick(&rig.h.window, Qt::Key_Return);
        rig.settle();
        QVERIFY(rig.form->details());
        QVERIFY(rig.find("detailsPage")->isVisible());
        QVERIFY(!rig.find("startPage")->isVisible());
        QCOMPARE(rig.find("capturedCount")->property("text").toString(), "3 window positions captured");
        QVERIFY(rig.find("nameField")->hasActiveFocus());
        QCOMPARE(rig.find("hint")->property("text").toString(), "Name it to continue");
        QVERIFY(!rig.find("createScene")->isEnabled());

        for (const char c : QByteArray("Focus"))
            QTest::keyClick(&rig.h.window, c);
        rig.settle();
        QCOMPARE(rig.form->name(), "Focus");
        QVERIFY(rig.find("createScene")->isEnabled());
        QTest::keyClick(&rig.h.window, Qt::Key_Return);
        rig.settle();
        QVERIFY(rig.form->saved());
        QCOMPARE(rig.library.scenes().size(), 1);
        QCOMPARE(rig.library.scenes().first().layouts.value("MAIN").size(), 3);
        QVERIFY(rig.find("notice")->isVisible());
        QCOMPARE(rig.find("notice")->property("detail").toString(), "Focus · Window positions saved: 3");
        QVERIFY(rig.find("done")->isVisible());
        QVERIFY(!rig.find("formScroll")->isEnabled());
        QTest::keyClick(&rig.h.window, Qt::Key_Return);
        QCOMPARE(rig.dismissed, 1);
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    void emptyDeskAndTiles() {
        ViewRig rig(false, false);
        QVERIFY(rig.load());
        rig.settle();
        QVERIFY(!rig.find("deskMap")->isVisible());
        QVERIFY(!rig.find("captureMyDesk")->isVisible());
        // Return does nothing without a capture button; Escape cancels.
        QTest::keyClick(&rig.h.window, Qt::Key_Return);
        QVERIFY(!rig.form->details());
        QTest::keyClick(&rig.h.window, Qt::Key_Escape);
        QCOMPARE(rig.dismissed, 1);

        rig.form->pickTemplate(-1);
        rig.settle();
        QVERIFY(rig.find("placeholder")->isVisible());
        rig.form->toggleApp("com.example.mail");
        rig.form->toggleApp("com.example.browser");
        rig.settle();
        QVERIFY(!rig.find("placeholder")->isVisible());
        auto *tile = rig.find("tile:com.example.browser");
        QVERIFY(tile);
        QCOMPARE(tile->property("order").toInt(), 1);
        QTest::mouseClick(&rig.h.window, Qt::LeftButton, {}, tile->mapToScene(QPointF(20, 20)).toPoint());
        rig.settle();
        QCOMPARE(rig.form->picked(), QStringList{"com.example.mail"});
        QCOMPARE(rig.find("hint")->property("text").toString(), "Name it to continue");
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    // Every text longer, as a long language makes it, and in German, a long name, a starter template none of
    // whose apps is here: every page stays inside the fixed window and the footer's hint reads in
    // full. Writes creator-longest-*.png and creator-de-*.png.
    void longestTexts_data() { addLongLanguageRows(); }
    void longestTexts() {
        QFETCH(QString, language);
        const ViewLanguage shown(language);
        QVERIFY(shown.loaded());
        const QString prefix = QStringLiteral("creator-%1-").arg(shown.name);
        {
            ViewRig rig;
            rig.addApp("com.example.long", "An application with a very long name indeed");
            rig.desk.screens.append(tw::Display{"EXT", QRectF(1440, 0, 2560, 1415), false});
            QVERIFY(rig.load());
            rig.settle();
            const QRectF window(0, 0, 820, 672);
            rig.save(prefix + "start.png");
            TW_VERIFY_INSIDE(rig.view, window);

            const auto &all = DeskScene::templates();
            const auto developer =
                std::find_if(all.cbegin(), all.cend(), [](const DeskScene &t) { return t.name == "Developer"; });
            rig.form->pickTemplate(int(developer - all.cbegin()));
            rig.settle();
            QVERIFY(rig.form->templateAppsMissing());
            rig.save(prefix + "details.png");
            TW_VERIFY_INSIDE(rig.view, window);
            if (!language.isEmpty())
                QVERIFY2(untranslatedTexts(rig.view).isEmpty(), qPrintable(untranslatedTexts(rig.view).join(", ")));
            for (const char *name : {"captureCurrentDesk", "addApp", "createScene", "hint"})
                QVERIFY2(rig.find(name)->isVisible(), name);
            // The hint reads in full, however little room the buttons leave beside them.
            QVERIFY2(!rig.find("hint")->property("truncated").toBool(),
                     qPrintable(rig.find("hint")->property("text").toString()));

            rig.form->setName("A Scene for the long afternoons of quarterly planning and review");
            rig.form->captureDesk();
            rig.desk.finish(0, {{}, {"Firefox", "Chromium", "An application with a very long name indeed"}});
            rig.settle();
            rig.save(prefix + "captured.png");
            TW_VERIFY_INSIDE(rig.view, window);
            rig.form->saveNewScene(false);
            rig.settle();
            rig.save(prefix + "saved.png");
            TW_VERIFY_INSIDE(rig.view, window);
            QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        }
        // A blank Scene not yet named is shown by a stand-in name in the language too.
        ViewRig rig;
        QVERIFY(rig.load());
        rig.form->pickTemplate(-1);
        rig.settle();
        rig.save(prefix + "blank.png");
        if (!language.isEmpty())
            QVERIFY2(untranslatedTexts(rig.view).isEmpty(), qPrintable(untranslatedTexts(rig.view).join(", ")));
    }

    // The footer's buttons stay on one row beside a long hint, as long as the row has room.
    void footerKeepsOneRow() {
        ViewRig rig;
        QVERIFY(rig.load());
        const auto &all = DeskScene::templates();
        const auto developer =
            std::find_if(all.cbegin(), all.cend(), [](const DeskScene &t) { return t.name == "Developer"; });
        rig.form->pickTemplate(int(developer - all.cbegin()));
        rig.settle();
        QVERIFY(rig.find("hint")->isVisible());
        QCOMPARE(rig.find("createAndSwitch")->mapToScene(QPointF()).y(),
                 rig.find("createScene")->mapToScene(QPointF()).y());
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    // On a 1024x600 screen the window is as tall as the screen leaves it: every page
    // scrolls inside it and its footer stays in sight.
    void smallScreen() {
        const QSize size(820, 520);
        ViewRig rig;
        QVERIFY(rig.load(size));
        rig.settle();
        const QRectF window(QPointF(), size);
        TW_VERIFY_INSIDE(rig.view, window);
        // Scrolled to its end, the last row of templates keeps a margin above the edge.
        QQuickItem *start = rig.find("startScroll");
        QVERIFY(start);
        start->setProperty("contentY", std::max(0.0, start->property("contentHeight").toReal() - start->height()));
        rig.settle();
        QQuickItem *last = rig.find("template:" + DeskScene::offeredName(DeskScene::templates().last().name));
        QVERIFY(last && last->isVisible());
        const qreal gap =
            start->mapToScene(QPointF(0, start->height())).y() - last->mapRectToScene(last->boundingRect()).bottom();
        QVERIFY2(gap >= 16, qPrintable(QString::number(gap)));
        rig.form->pickTemplate(-1);
        rig.form->toggleApp("com.example.mail");
        rig.settle();
        rig.save("creator-small-details.png");
        TW_VERIFY_INSIDE(rig.view, window);
        for (const char *name : {"createScene", "createAndSwitch", "cancel"}) {
            QQuickItem *button = DesignHarness::child(rig.find("detailsPage"), name);
            QVERIFY2(button && button->isVisible(), name);
            const QRectF r = button->mapRectToScene(button->boundingRect());
            QVERIFY2(window.contains(r), name);
        }
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    // Add App opens the list of applications in the window: the size of its content,
    // inside the window, holding the keyboard; Escape closes the list alone. Written to
    // creator-apppicker-*.png open (light, dark and in German).
    void appPicker_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::newRow("light") << false << QString();
        QTest::newRow("dark") << true << QString();
        QTest::newRow("de") << false << QStringLiteral("de");
    }
    void appPicker() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const auto translated = ViewLanguage::forLanguage(language);
        QVERIFY(!translated || translated->loaded());
        ViewRig rig(dark);
        QVERIFY(rig.load());
        rig.form->pickTemplate(-1);
        rig.settle();
        QQuickItem *add = rig.find("addApp");
        QVERIFY(add && add->isVisible());
        QTest::mouseClick(&rig.h.window, Qt::LeftButton, {}, DesignHarness::centreOf(add));
        rig.settle();
        QObject *picker = DesignHarness::child<QObject>(rig.view, "appPicker");
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        TW_VERIFY_POPUP(rig.h.window, picker);
        // The list is the keyboard's: the arrows move along it, Space ticks a row.
        auto *list = DesignHarness::child(picker, "appList");
        QVERIFY(list);
        QTRY_VERIFY(list->hasActiveFocus());
        QTest::keyClick(&rig.h.window, Qt::Key_Down);
        QTest::keyClick(&rig.h.window, Qt::Key_Space);
        auto *second = list->property("currentItem").value<QQuickItem *>();
        QVERIFY(second);
        QCOMPARE(list->property("currentIndex").toInt(), 1);
        QVERIFY(second->property("on").toBool());
        rig.save(QStringLiteral("creator-apppicker-%1.png").arg(translated ? language : dark ? "dark" : "light"));
        QTest::keyClick(&rig.h.window, Qt::Key_Escape);
        rig.settle();
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(rig.dismissed, 0);
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    // Mended: in the New Scene window, the badge's icon row holds the keyboard while
    // open: the size of its content, inside the window; the arrows move the ring, Return,
    // Enter or Space pick the ringed icon and close the row, and the window's Return (Create)
    // waits until then; Escape closes it and picks nothing. The badge has the keyboard
    // back, its ring showing.
    void iconRowTakesTheKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void iconRowTakesTheKeys() {
        QFETCH(int, key);
        ViewRig rig;
        NewSceneWindow w(&rig.library, &rig.desk, &rig.settings, &rig.h.context);
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        w.open();
        rig.h.warnings.removeAll("This plugin does not support raise()");
        QVERIFY(w.view());
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        QQuickWindow &window = *w.window();
        const auto find = [&](QObject *in, const QString &name) { return DesignHarness::child(in, name); };
        // Blank, a name and one app, as a user makes them.
        QQuickItem *blank = find(w.view(), "template:Blank");
        QVERIFY(blank);
        QTest::mouseClick(&window, Qt::LeftButton, {}, DesignHarness::centreOf(blank));
        QTRY_VERIFY(w.form()->details());
        QTRY_VERIFY(find(w.view(), "nameField")->hasActiveFocus());
        for (const char c : QByteArray("Focus"))
            QTest::keyClick(&window, c);
        QQuickItem *tile = find(w.view(), "tile:com.example.editor");
        QVERIFY(tile);
        QTest::mouseClick(&window, Qt::LeftButton, {}, DesignHarness::centreOf(tile));
        QTRY_VERIFY(w.form()->canCreateScene());
        const QString before = w.form()->icon();
        const QVariantList icons = rig.h.context.sceneIcons();
        int at = -1;
        for (int i = 0; i < icons.size(); ++i)
            if (icons[i].toMap().value("icon").toString() == before) at = i;
        QVERIFY(at >= 0 && at + 2 < icons.size());

        QQuickItem *picker = find(w.view(), "iconPicker");
        QVERIFY(picker);
        QQuickItem *badge = find(picker, "badge");
        QObject *row = DesignHarness::child<QObject>(picker, "popover");
        QVERIFY(badge && row);
        // Escape first: nothing picked, nothing saved.
        QTest::mouseClick(&window, Qt::LeftButton, {}, DesignHarness::centreOf(badge));
        QTRY_VERIFY(row->property("opened").toBool());
        TW_VERIFY_POPUP(window, row);
        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!row->property("visible").toBool());
        QCOMPARE(w.form()->icon(), before);
        QVERIFY(badge->hasActiveFocus());
        QVERIFY(badge->property("visualFocus").toBool());

        QTest::mouseClick(&window, Qt::LeftButton, {}, DesignHarness::centreOf(badge));
        QTRY_VERIFY(row->property("opened").toBool());
        TW_VERIFY_POPUP(window, row);
        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key(key));
        QTRY_VERIFY(!row->property("visible").toBool());
        QCOMPARE(w.form()->icon(), icons[at + 2].toMap().value("icon").toString());
        QVERIFY(!w.form()->saved());
        QVERIFY(rig.library.scenes().isEmpty());
        QVERIFY(badge->hasActiveFocus());
        QVERIFY(badge->property("visualFocus").toBool());
        // The window's Return is Create again.
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(w.form()->saved());
        QCOMPARE(rig.library.scenes().size(), 1);
        QCOMPARE(rig.library.scenes().first().icon, icons[at + 2].toMap().value("icon").toString());
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        w.close();
    }

    // Tab through each page of the New Scene window as a user sees it: every focused
    // control is in view with its whole ring, the page scrolling as far as needed.
    void keyboardFocusStaysInView_data() {
        QTest::addColumn<bool>("details");
        QTest::newRow("start") << false;
        QTest::newRow("details") << true;
    }
    void keyboardFocusStaysInView() {
        QFETCH(bool, details);
        ViewRig rig;
        NewSceneWindow w(&rig.library, &rig.desk, &rig.settings, &rig.h.context);
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        w.open();
        rig.h.warnings.removeAll("This plugin does not support raise()");
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        QQuickWindow &window = *w.window();
        // As on a small screen: the pages scroll.
        window.resize(640, 460);
        if (details) w.form()->pickTemplate(-1);
        rig.settle();
        QSet<QQuickItem *> seen;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            rig.settle();
            QQuickItem *focus = window.activeFocusItem();
            if (!focus || seen.contains(focus)) break;
            seen.insert(focus);
            if (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit")) continue;
            const QStringList faults = focusRingFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        }
        QVERIFY(seen.size() > 3);
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        w.close();
    }

    // The list of applications in the New Scene window: Return adds the ticked ones and
    // closes it; the window's Return waits.
    void appListAddsOnReturn() {
        ViewRig rig;
        NewSceneWindow w(&rig.library, &rig.desk, &rig.settings, &rig.h.context);
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        w.open();
        rig.h.warnings.removeAll("This plugin does not support raise()");
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        QQuickWindow &window = *w.window();
        w.form()->pickTemplate(-1);
        w.form()->setName("Focus");
        w.form()->toggleApp("com.example.editor");
        QTRY_VERIFY(w.form()->canCreateScene());
        QQuickItem *add = DesignHarness::child(w.view(), "addApp");
        QVERIFY(add);
        QTRY_VERIFY(add->isVisible());
        QTest::mouseClick(&window, Qt::LeftButton, {}, DesignHarness::centreOf(add));
        QObject *list = DesignHarness::child<QObject>(w.view(), "appPicker");
        QVERIFY(list);
        QTRY_VERIFY(list->property("opened").toBool());
        TW_VERIFY_POPUP(window, list);
        // Browser, Editor (ticked already), Mail.
        QTest::keyClick(&window, Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(!list->property("visible").toBool());
        QCOMPARE(w.form()->picked(), (QStringList{"com.example.editor", "com.example.mail"}));
        QVERIFY(!w.form()->saved());
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(w.form()->saved());
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        w.close();
    }

    void gallery_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void gallery() {
        QFETCH(bool, dark);
        const QString look = dark ? "dark" : "light";
        {
            ViewRig rig(dark);
            QVERIFY(rig.load());
            rig.save("creator-start-" + look + ".png");
            rig.form->captureDesk();
            rig.desk.finish(0, {{}, {"Firefox"}});
            rig.form->toggleApp("com.example.mail");
            rig.form->setDetails(true);
            rig.form->setName("Deep work");
            rig.form->setColour("#8B5CF6");
            rig.desk.screens.append(tw::Display{"EXT", QRectF(1440, 0, 2560, 1415), false});
            rig.save("creator-details-" + look + ".png");
            rig.form->saveNewScene(false);
            rig.save("creator-saved-" + look + ".png");
            QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        }
        {
            ViewRig rig(dark);
            DeskScene scene;
            scene.id = QUuid::createUuid();
            scene.name = "Writing";
            scene.colour = "#F59E0B";
            scene.apps = {"com.example.editor", "com.example.notes", "com.example.browser"};
            QVERIFY(rig.library.add(scene));
            EditAppsSheet sheet(scene, &rig.library, &rig.desk);
            rig.h.engine.rootContext()->setContextProperty("testSheet", &sheet);
            QQuickItem *item = rig.h.show(QStringLiteral("Loader { Component.onCompleted: "
                                                         "setSource(\"qrc:/tidewell/creator/EditAppsSheet.qml\", "
                                                         "{ sheet: testSheet }) }"));
            QVERIFY(item);
            rig.settle();
            auto *loaded = item->property("item").value<QQuickItem *>();
            QVERIFY(loaded);
            rig.h.window.resize(int(loaded->width()), int(loaded->height()));
            rig.view = item;
            QCOMPARE(rig.find("tile:com.example.notes")->property("order").toInt(), 1);
            rig.save("creator-apps-" + look + ".png");
            QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
            delete item;
            rig.view = nullptr;
        }
    }
};

QTEST_MAIN(TestCreatorViews)
#include "tst_creatorviews.moc"
