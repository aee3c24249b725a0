// The Scenes page and the Scene editor offscreen: they load without a QML
// warning in both appearances, are written to <build>/gallery/scenes-*.png
// (the whole page and each card), and their controls write the Scene.

#include "../ui/design/PopupChecks.h"
#include "../ui/design/ViewBounds.h"
#include "SettingsWindowRig.h"

#include "creator/PlatformCreatorDesk.h"
#include "input/Controls.h"
#include "model/SceneLibrary.h"
#include "settings/SceneEditor.h"

#include <QtTest>

using namespace tw;

namespace {

// A Scene with something on every card.
DeskScene fullScene() {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = QStringLiteral("Deep Work");
    s.icon = QStringLiteral("briefcase");
    s.colour = QStringLiteral("#3B82F6");
    s.apps = {QStringLiteral("org.example.term"), QStringLiteral("firefox")};
    s.layout = DeskScene::LayoutKind::autoTile;
    // The frames are fractions of the area: x runs from 0 to 0.5 for the first window and from 0.5
    // to 1 for the second, both at full height, so the two halves meet without overlapping.
    s.layouts.insert(QStringLiteral("any"), {WindowSlot{QStringLiteral("org.example.term"), 0, QStringLiteral("d"),
                                                        QRectF(0, 0, 0.5, 1), std::nullopt, std::nullopt},
                                             WindowSlot{QStringLiteral("firefox"), 0, QStringLiteral("d"),
                                                        QRectF(0.5, 0, 0.5, 1), std::nullopt, std::nullopt}});
    s.onlySceneApps = true;
    // The rig adds no display with this id. A Scene has to keep a choice that the present desk
    // cannot offer.
    s.switchOnDisplay = QStringLiteral("gone-display");
    s.files = QStringList{QStringLiteral("/home/u/Documents/Plan.pdf")};
    // %3C and %3E are percent-encoded angle brackets, so the second link is a message id in its
    // encoded form, not a web address.
    s.links = QStringList{QStringLiteral("https://tidewell.example/board"), QStringLiteral("message:%3Cm1%3E")};
    s.tabs = QMap<QString, QStringList>{{QStringLiteral("firefox"), {QStringLiteral("https://a.example")}}};
    s.wallpaper = QStringLiteral("/home/u/Pictures/sea.jpg");
    s.note = QStringLiteral("Finish the draft");
    s.switchAt = QList<qint64>{540, 1050};
    s.scheduleMode = DeskScene::ScheduleMode::waitForPause;
    s.playlist = QStringLiteral("Focus");
    s.shortcutOnSwitch = QStringLiteral("Lights off"); // from a desk that has Shortcuts
    // Not among the outputs the rig offers, which are just "speakers".
    s.outputDevice = QStringLiteral("usb-dock");
    s.appearance = DeskScene::Appearance::dark;
    s.dimBehind = true;
    s.project = DevProject{QStringLiteral("/home/u/code/shop"),
                           QStringLiteral("com.microsoft.VSCode"),
                           std::nullopt,
                           3000,
                           true,
                           QStringLiteral("local")};
    return s;
}

// A Scene with one app and otherwise only a name, icon and colour. The archived field is assigned
// only on request, so without it the field keeps whatever a new DeskScene starts with.
DeskScene plainScene(const QString &name, const QString &colour, bool archived = false) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.icon = QStringLiteral("house");
    s.colour = colour;
    s.apps = {QStringLiteral("org.example.mail")};
    if (archived) s.archived = true;
    return s;
}

// The settings window opened on the Scenes page with Advanced on, over three Scenes in a fixed
// order: 0 is Deep Work, 1 is Calls and 2 is Old Project, which is archived. The tests rely on
// these positions (sceneRow-1, scenes().at(1)) and on the total of three, so a Scene added or
// moved here changes what they check.
struct ScenesRig : SettingsWindowRig {
    explicit ScenesRig(Appearance appearance) : SettingsWindowRig(appearance) {
        controls = own<Controls>(f.desk.platform(), registry);
        library = own<SceneLibrary>(f.desk.platform().appDataDir);
        library->add(fullScene());
        library->add(plainScene(QStringLiteral("Calls"), QStringLiteral("#10B981")));
        library->add(plainScene(QStringLiteral("Old Project"), QStringLiteral("#F59E0B"), true));
        // The display name is what follows the last dot of the id: "org.example.term" becomes
        // "term", while "firefox" has no dot and stays whole.
        for (const char *app : {"org.example.term", "firefox", "org.example.mail"})
            f.desk.addApp({.bundleID = QString::fromLatin1(app), .name = QString::fromLatin1(app).section('.', -1)});
        f.extras.outputs = {{QStringLiteral("speakers"), QStringLiteral("Speakers")}};
        // The view takes its services as one struct, so every pointer has to be filled in before
        // makeView.
        SettingsServices s = f.services();
        s.controls = controls;
        s.library = library;
        s.sound = &f.extras;
        s.creatorDesk = own<PlatformCreatorDesk>(f.desk.platform(), nullptr);
        // Takes the place of the file dialog: each request uses up the next list in answers, and
        // an empty queue answers with no files. The lambda holds the rig's address, so it is valid
        // only as long as the rig.
        s.chooseFiles = [this](const FileRequest &) { return answers.isEmpty() ? QStringList() : answers.takeFirst(); };
        makeView(s);
        // Without Advanced the page shows only the layout card, so the tests of the other cards
        // depend on this.
        view->setAdvanced(true);
        view->selectPage(QStringLiteral("scenes"));
    }
    ScenesPage &scenes() { return *view->scenes(); }
    // Looked up afresh on each call, because selecting another Scene replaces the editor and a
    // kept reference would point at the old one. It needs a selected Scene, since the pointer is
    // followed unchecked.
    SceneEditor &editor() { return *view->scenes()->editor(); }

    Controls *controls;
    SceneLibrary *library;
    QList<QStringList> answers;
};

} // namespace

// Each test builds its own rig, so no Scene or setting carries over between them. Items are found
// by objectName: a name changed in the QML has to be changed here too.
class TestScenesViews : public QObject {
    Q_OBJECT

private slots:
    void pageAndCardsRender_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // Draws the whole page once per appearance and cuts each card's picture out of that one image,
    // so the cards have to be visible within the full page.
    void pageAndCardsRender() {
        QFETCH(bool, dark);
        ScenesRig rig(dark ? Appearance::dark : Appearance::light);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QCOMPARE(rig.page()->objectName(), QStringLiteral("scenesPage"));
        // The first Scene is selected when the page comes on screen.
        QCOMPARE(rig.scenes().selection(), std::optional(rig.library->scenes().first().id));
        // Row 2 is the archived Scene, whose row body is dimmed.
        QCOMPARE(findNamed(findNamed(root, QStringLiteral("sceneRow-2")), QStringLiteral("rowBody"))->opacity(), 0.6);
        // The display is not on this desk, yet the control must still show the stored id as its
        // selection instead of falling back to another entry.
        QCOMPARE(findNamed(root, QStringLiteral("switchOnDisplay"))->property("selection").toString(),
                 QStringLiteral("gone-display"));
        // Set before the picture is taken, so that the note appears in it.
        rig.scenes().setNote(QStringLiteral("That file isn't a Tidewell Scene."));
        rig.showWholePage();

        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const QImage image = rig.saveToGallery(QStringLiteral("scenes-page-") + theme);
        QVERIFY(!image.isNull());
        // Items are measured in logical units and the image in device pixels. At a ratio of 2, a
        // card at (100, 50) starts at pixel (200, 100).
        const qreal ratio = image.devicePixelRatio();
        for (const char *card :
             {"layoutCard", "opensWithCard", "switchingCard", "systemCard", "projectCard", "keepCard"}) {
            QQuickItem *item = findNamed(root, QString::fromLatin1(card));
            QVERIFY2(item && item->isVisible(), card);
            // Leaves a margin of 8 on every side: a card 400 wide gives a rectangle 416 wide that
            // starts 8 to its left.
            const QRectF r = item->mapRectToScene(QRectF(-8, -8, item->width() + 16, item->height() + 16));
            const QImage crop = image.copy(QRectF(r.topLeft() * ratio, r.size() * ratio).toRect());
            // GALLERY_DIR is a string literal set by the build and joined to the pattern at
            // compile time. The first card in dark becomes scenes-layoutCard-dark.png. A folder
            // that cannot be written makes save return false and fails the test.
            QVERIFY(crop.save(QStringLiteral(GALLERY_DIR "/scenes-%1-%2.png").arg(QString::fromLatin1(card), theme)));
        }
        // Checked last, so that a warning raised by any step above counts. The warnings themselves
        // are the failure text.
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    // One rig goes through all the steps and each builds on the last: row 1 is selected, given a
    // time, refused a link, renamed and deleted. The delete question is expected to carry the new
    // name, so the steps cannot be reordered freely.
    void controlsWriteTheScene() {
        ScenesRig rig(Appearance::light);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        rig.showWholePage();

        // Another row: its editor replaces the first.
        rig.click(findNamed(root, QStringLiteral("sceneRow-1")));
        QCOMPARE(rig.editor().name(), QStringLiteral("Calls"));
        rig.click(findNamed(root, QStringLiteral("addTime")));
        // Calls starts without any times, so one click must leave a list of exactly one.
        QCOMPARE(rig.library->scenes().at(1).switchAt, std::optional(QList<qint64>{540}));
        QVERIFY(findNamed(root, QStringLiteral("scheduleMode"))->isVisible());

        // Return in the link field pins and empties it; a refusal shows in both places.
        QQuickItem *field = findNamed(root, QStringLiteral("linkField"));
        // Key events go to the window's focus item, so the field needs the focus before anything
        // is typed.
        field->forceActiveFocus();
        rig.type("ftp://x.example");
        QTest::keyClick(&rig.window, Qt::Key_Return);
        rig.settle();
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(findNamed(root, QStringLiteral("listNote"))->isVisible());
        QVERIFY(findNamed(root, QStringLiteral("editorNote"))->isVisible());

        // Typing a name stores it trimmed as it goes.
        QQuickItem *name = findNamed(root, QStringLiteral("nameField"));
        name->forceActiveFocus();
        // Selects the old name, so that typing replaces "Calls" instead of adding to it.
        QTest::keyClick(&rig.window, Qt::Key_A, Qt::ControlModifier);
        rig.type("Meetings ");
        rig.settle();
        QCOMPARE(rig.library->scenes().at(1).name, QStringLiteral("Meetings"));
        // Only the stored name is trimmed. If the field were rewritten from the library, the space
        // would vanish as soon as it was typed and a second word could never be started.
        QCOMPARE(name->property("text").toString(), QStringLiteral("Meetings "));

        // Delete asks first, then selects the first Scene left.
        rig.click(findNamed(root, QStringLiteral("deleteScene")));
        // The question is looked up as a QObject because a popup is not itself an item, and from
        // the window's content item because it is not looked for inside the page.
        QObject *question = findNamed<QObject>(rig.window.contentItem(), QStringLiteral("deleteQuestion"));
        QVERIFY(question && question->property("shown").toBool());
        QCOMPARE(question->property("title").toString(), QStringLiteral("Delete Meetings?"));
        // Emits the answer directly, without pressing a button. The buttons and keys are covered
        // by deleteQuestionDefaultsToCancel.
        QMetaObject::invokeMethod(question, "accepted");
        rig.settle();
        QCOMPARE(rig.library->scenes().size(), 2);
        QCOMPARE(rig.editor().name(), QStringLiteral("Deep Work"));
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    // Each box the editor opens, opened by its control: the size of its content, inside
    // the window, holding the keyboard, written to the gallery open (light, dark and in
    // German); Escape closes it and changes nothing.
    void boxesOpenAndCloseWithEscape_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        // Three looks of three boxes make nine rows. "de" is drawn in the light appearance with
        // German text; the other two leave the language empty.
        for (const QString look : {"light", "dark", "de"}) {
            const bool dark = look == "dark";
            const QString language = look == "de" ? look : QString();
            QTest::newRow(qPrintable("apps sheet " + look)) << "editApps"
                                                            << "appsSheet" << dark << language;
            QTest::newRow(qPrintable("icon " + look)) << "iconPicker"
                                                      << "popover" << dark << language;
            QTest::newRow(qPrintable("delete " + look)) << "deleteScene"
                                                        << "deleteQuestion" << dark << language;
        }
    }
    void boxesOpenAndCloseWithEscape() {
        QFETCH(QString, control);
        QFETCH(QString, box);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        // Made before the rig, so the language is in place while the view is built, and destroyed
        // after it. Where there is a translation it must really have loaded, or the German
        // pictures would show untranslated text.
        const auto translated = ViewLanguage::forLanguage(language);
        QVERIFY(!translated || translated->loaded());
        ScenesRig rig(dark ? Appearance::dark : Appearance::light);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QQuickItem *button = findNamed(root, control, true);
        QVERIFY(button);
        // Scrolled into view first, as a user would.
        QQuickItem *flick = button;
        // Climbs to the nearest Flickable. inherits also accepts types derived from it; with none
        // above the button, flick ends as null and nothing is scrolled.
        while (flick && !flick->inherits("QQuickFlickable"))
            flick = flick->parentItem();
        if (flick) {
            const QPointF at = button->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF());
            // Leaves 100 above the button: at y 640 the page scrolls to 540, and at y 60 the
            // result would be -40, so it stays at 0.
            flick->setProperty("contentY", std::max(0.0, at.y() - 100));
            rig.settle();
        }
        rig.click(button);
        // The icon popover is searched for under its own button, since "popover" is a general
        // name. The other two boxes are found from the window's content item.
        QObject *popup = findNamed<QObject>(control == "iconPicker" ? button : rig.window.contentItem(), box);
        QVERIFY(popup);
        // opened turns true only once the opening transition is over, so the size and the picture
        // are not taken halfway through.
        QTRY_VERIFY(popup->property("opened").toBool());
        rig.settle();
        TW_VERIFY_POPUP(rig.window, popup);
        // The language takes precedence over the appearance in the file name, and the popover is
        // saved as "icons": scenes-icons-de, scenes-appsSheet-dark.
        QVERIFY(!rig.saveToGallery(QStringLiteral("scenes-%1-%2")
                                       .arg(box == "popover" ? "icons" : box, translated ? language
                                                                              : dark     ? "dark"
                                                                                         : "light"))
                     .isNull());

        QTest::keyClick(&rig.window, Qt::Key_Escape);
        rig.settle();
        QTRY_VERIFY(!popup->property("visible").toBool());
        // The keyboard is back on the control that opened the box.
        QQuickItem *focused = rig.window.activeFocusItem();
        // The focus may sit on an item inside the control, so a descendant counts as well.
        QVERIFY2(focused && (focused == button || button->isAncestorOf(focused)),
                 focused ? qPrintable(focused->objectName() + " " + focused->metaObject()->className()) : "none");
        QCOMPARE(rig.library->scenes().size(), 3);
        // The popup being gone is not enough: the editor's own state must also say that the sheet
        // is closed.
        QVERIFY(!rig.editor().appsSheet());
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    // Mended: Cancel is the delete question's default button: Return answers it and
    // deletes nothing, and the keyboard is back on "Delete Scene…" with its ring. Delete
    // is reached with Tab and pressed with Space.
    void deleteQuestionDefaultsToCancel() {
        ScenesRig rig(Appearance::light);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        rig.showWholePage();
        QQuickItem *button = findNamed(root, QStringLiteral("deleteScene"), true);
        QVERIFY(button);
        rig.click(button);
        QObject *question = findNamed<QObject>(rig.window.contentItem(), QStringLiteral("deleteQuestion"));
        QVERIFY(question);
        // Waits until the question is fully open, so that the key presses below reach it and not
        // the page.
        QTRY_VERIFY(question->property("opened").toBool());
        TW_VERIFY_POPUP(rig.window, question);
        QQuickItem *box = popupBox(question);
        QQuickItem *cancel = findNamed(box, QStringLiteral("reject"), true);
        QQuickItem *remove = findNamed(box, QStringLiteral("accept"), true);
        QVERIFY(cancel && remove);
        QCOMPARE(cancel->property("text").toString(), QStringLiteral("Cancel"));
        // The default button is the filled one, at the right.
        QVERIFY2(QString::fromLatin1(cancel->metaObject()->className()).startsWith("PrimaryButton"),
                 cancel->metaObject()->className());
        // Compared in scene coordinates, because x alone is relative to each button's own parent.
        QVERIFY(cancel->mapToScene(QPointF()).x() > remove->mapToScene(QPointF()).x());

        QTest::keyClick(&rig.window, Qt::Key_Return);
        rig.settle();
        QTRY_VERIFY(!question->property("visible").toBool());
        QCOMPARE(rig.library->scenes().size(), 3);
        QVERIFY(button->hasActiveFocus());
        // visualFocus is true only when the focus arrived by keyboard, so hasActiveFocus alone
        // would not prove that the ring is drawn.
        QVERIFY(button->property("visualFocus").toBool());

        rig.click(button);
        QTRY_VERIFY(question->property("opened").toBool());
        // Tabs until Delete has the focus, without fixing how many stops come before it. The limit
        // of six makes an unreachable button fail the check below instead of looping forever.
        for (int i = 0; i < 6 && !remove->hasActiveFocus(); ++i) {
            QTest::keyClick(&rig.window, Qt::Key_Tab);
            rig.settle();
        }
        QVERIFY(remove->hasActiveFocus());
        QTest::keyClick(&rig.window, Qt::Key_Space);
        rig.settle();
        QTRY_COMPARE(rig.library->scenes().size(), 2);
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }

    // This desk has no Shortcuts service: no row offers one, and a Scene
    // that holds one keeps it through other changes.
    void shortcutsAreNotOffered() {
        ScenesRig rig(Appearance::light);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        rig.showWholePage();
        // The rows must be absent altogether; a hidden row would still be found and fail here.
        for (const char *row : {"shortcutOnSwitchRow", "shortcutOnLeaveRow"})
            QVERIFY2(!findNamed(root, QString::fromLatin1(row)), row);
        // Changes the first Scene, which was selected when the page came on screen. The edit must
        // write back the shortcut it does not show, or changing the playlist would lose it.
        rig.editor().setPlaylist(QStringLiteral("Calm"));
        QCOMPARE(rig.library->scenes().first().playlist, QStringLiteral("Calm"));
        QCOMPARE(rig.library->scenes().first().shortcutOnSwitch, QStringLiteral("Lights off"));
    }

    void withoutAdvancedOnlyTheLayoutCard() {
        ScenesRig rig(Appearance::light);
        // Undoes the rig's setting before the window is shown.
        rig.view->setAdvanced(false);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QVERIFY(findNamed(root, QStringLiteral("layoutCard"))->isVisible());
        // These cards exist but are hidden, so each is found first and then asked whether it is
        // visible.
        for (const char *card : {"opensWithCard", "switchingCard", "systemCard", "projectCard", "keepCard"})
            QVERIFY2(!findNamed(root, QString::fromLatin1(card))->isVisible(), card);
        QVERIFY(findNamed(root, QStringLiteral("deleteScene"))->isVisible());
        QVERIFY2(rig.warnings.isEmpty(), qPrintable(rig.warnings.join('\n')));
    }
};

// Runs each private slot, and those with a _data partner once per row. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestScenesViews)
#include "tst_scenesviews.moc"
