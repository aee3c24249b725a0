// The tour's views offscreen, with no QML warning: the browser's grid and
// pages with the user's keys, the demo's beat, the introduction's pages and
// the layout preview. Writes <build>/gallery/tour-*.png, light and dark.

#include "../ui/design/DesignHarness.h"
#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "tour/TourModel.h"

#include <QDir>
#include <QJSValue>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

using namespace tw;

namespace {

// DesignHarness::show puts this after its own two imports and before the body, so it must end in a
// newline for the body to start on its own line.
const QString tourImport = QStringLiteral("import Tidewell.Tour\n");

// A browser over the named list, holding its open id the way a host does.
const QString browserView = QStringLiteral(R"(Rectangle {
    property alias browser: browser
    property string open: ""
    width: 600
    height: browser.implicitHeight + 40
    color: Design.windowBackground
    FeatureBrowser {
        id: browser
        objectName: "browser"
        x: 20
        y: 20
        width: 560
        tour: tourModel
        features: tourModel ? tourModel.features(%1) : []
        openId: parent.open
        canOpenSettings: %2
        onOpenRequested: id => parent.open = id
    }
})");

// One simulated desk with the tour's model and key controls on top. A test calls show() with a QML
// body, acts through click() or through desk, controls and view properties, then settles and reads
// the result with find() or shown(). Reduce Motion is on from the start, so a test about movement
// must turn it off before it shows its view.
struct Rig {
    explicit Rig(Appearance appearance = Appearance::light) : registry(*h.desk.platform().hotKeys) {
        h.desk.setAppearance(appearance);
        h.setReduceMotion(true);
        controls = std::make_unique<Controls>(h.desk.platform(), registry);
        tour = std::make_unique<TourModel>(h.desk.settings(), controls.get());
        tour->displays = h.context.displays;
        // Must be set before show(), since the QML bodies read tourModel as soon as their bindings
        // are first evaluated.
        h.engine.rootContext()->setContextProperty(QStringLiteral("tourModel"), tour.get());
        // The harness starts with a white window. The background is read here, after the
        // appearance has been set above.
        h.window.setColor(h.context.windowBackground());
    }

    // Returns null when the body does not load. Otherwise the item is stretched to the given size
    // and settled, so callers can read its properties at once.
    QQuickItem *show(const QString &body, QSize size) {
        h.window.resize(size);
        QQuickItem *item = h.show(body, tourImport);
        // Printed as info because the harness's message handler records neither info nor debug, so
        // this output does not add to the warnings it lists.
        if (!item) qInfo().noquote() << h.warnings.join('\n');
        if (item) {
            item->setSize(size);
            settle();
        }
        return item;
    }
    // One harness turn runs the posted work and then the event loop once. Work that a turn posts
    // may need the next one, so four turns let short chains of updates finish.
    void settle() {
        for (int i = 0; i < 4; ++i)
            h.settle();
    }
    // Finds hidden items too, which lets tests assert that something is not visible. Null when no
    // item has the name, so callers that use the result directly rely on it existing.
    QQuickItem *find(const QString &name) const { return DesignHarness::child(h.window.contentItem(), name); }
    // Sends a real mouse click to the item's centre, so the item must lie inside the window and be
    // what is under that point. A failed check here leaves only this helper; the test is marked
    // failed but its next lines still run.
    void click(const QString &name) {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(item));
        settle();
    }
    // Items of that name that are shown.
    int shown(const QString &name) const {
        // Walks the visual tree, so items made by repeaters count too. A hidden item is dropped
        // with everything beneath it. Only visibility matters: an item with zero opacity still
        // counts.
        int n = 0;
        QList<QQuickItem *> pending{h.window.contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item->isVisible()) continue;
            if (item->objectName() == name) ++n;
            pending += item->childItems();
        }
        return n;
    }
    // Shrinks or grows the window to the item before grabbing it, so the picture has no margin.
    // The window keeps that size afterwards, which matters to any click that follows.
    void save(const QString &name, QQuickItem *item) {
        h.window.resize(int(item->width()), int(item->height()));
        settle();
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        // The path is joined from adjacent literals, so GALLERY_DIR has to be defined as a string
        // literal.
        QVERIFY(h.window.grabWindow().save(QStringLiteral(GALLERY_DIR "/tour-%1.png").arg(name)));
    }

    // The order of these members matters. The registry is built from the desk inside h, controls
    // from the registry, and tour holds a plain pointer to controls. Destruction runs the other
    // way, so the views in h's window outlive tour; browserView therefore checks tourModel before
    // using it.
    DesignHarness h;
    HotKeyRegistry registry;
    std::unique_ptr<Controls> controls;
    std::unique_ptr<TourModel> tour;
};

// A `var` property as C++ sees it: a JS value turned into plain variants.
QVariantMap mapOf(const QVariant &value) {
    // A value that holds no JS value goes straight to toMap(), which gives an empty map when it is
    // not a map.
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant().toMap() : value.toMap();
}

QString appearanceName(Appearance a) {
    return a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

} // namespace

// Tests share no state: each builds its own Rig, and those that loop over appearances build a
// fresh one per round, so keys and open pages never carry over.
class TestTourViews : public QObject {
    Q_OBJECT

private slots:
    void browserGrid_data() {
        QTest::addColumn<QString>("which");
        // How many cards the named list must show. It also goes into the picture's name, as in
        // browser-6-light, so two rows with equal counts would overwrite each other's pictures.
        QTest::addColumn<int>("cards");
        QTest::newRow("everyday") << "everyday" << 6;
        QTest::newRow("other") << "other" << 9;
    }
    void browserGrid() {
        QFETCH(QString, which);
        QFETCH(int, cards);
        for (Appearance a : {Appearance::light, Appearance::dark}) {
            Rig rig(a);
            // The name is wrapped in quotes because it lands in the QML source as a string
            // literal. The second argument fills canOpenSettings.
            QQuickItem *view =
                rig.show(browserView.arg(QLatin1Char('"') + which + QLatin1Char('"'), "false"), {600, 400});
            QVERIFY(view);
            int shownCards = 0;
            // Adds up the visible items for each id the model lists. Six features shown once each
            // give 6; a missing card lowers the sum and a card drawn twice raises it.
            for (const QVariant &f : rig.tour->features(which))
                shownCards += rig.shown(QStringLiteral("feature-") + f.toMap().value("id").toString());
            QCOMPARE(shownCards, cards);
            QVERIFY(view->height() >= 3 * 60);
            rig.save(QStringLiteral("browser-%1-%2").arg(cards).arg(appearanceName(a)), view);
            QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        }
    }

    // Cards open pages; previous and next wrap; Escape and All Features go
    // back; an id from another list shows the grid.
    void browserNavigation() {
        Rig rig;
        QQuickItem *view = rig.show(browserView.arg("\"all\"", "true"), {600, 900});
        QVERIFY(view);
        rig.click(QStringLiteral("feature-undo"));
        // The click takes the whole round trip: the browser asks through openRequested, the host
        // stores the id in open, and openId brings it back.
        QCOMPARE(view->property("open").toString(), QStringLiteral("undo"));
        QVERIFY(rig.find("featurePage")->isVisible());
        QVERIFY(!rig.find("featureGrid")->isVisible());
        rig.click(QStringLiteral("nextFeature"));
        QCOMPARE(view->property("open").toString(), QStringLiteral("monitor"));
        // Set from outside, as a host would. From switch, previous wraps to display at the far end
        // of the list, and next wraps back to switch.
        view->setProperty("open", "switch");
        rig.settle();
        rig.click(QStringLiteral("previousFeature"));
        QCOMPARE(view->property("open").toString(), QStringLiteral("display"));
        rig.click(QStringLiteral("nextFeature"));
        QCOMPARE(view->property("open").toString(), QStringLiteral("switch"));
        // Key events reach the focused item only in an active window, so Escape has to wait for
        // activation.
        rig.h.window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&rig.h.window));
        QTest::keyClick(&rig.h.window, Qt::Key_Escape);
        rig.settle();
        // An empty id means that no page is open.
        QCOMPARE(view->property("open").toString(), QString());
        view->setProperty("open", "tile");
        rig.settle();
        rig.click(QStringLiteral("allFeatures"));
        QCOMPARE(view->property("open").toString(), QString());

        view->setProperty("open", "nope");
        rig.settle();
        QVERIFY(rig.find("featureGrid")->isVisible());
        QVERIFY(!rig.find("featurePage")->isVisible());
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    void oneFeatureSteppingStaysOnIt() {
        Rig rig;
        // The one-item array replaces the call that held %1, so %2 is the only marker left and the
        // single arg() fills canOpenSettings with false. The replacement works on a copy because
        // it edits the string in place.
        QQuickItem *view = rig.show(
            QString(browserView).replace("tourModel.features(%1)", "[tourModel.feature(\"stash\")]").arg("false"),
            {600, 900});
        QVERIFY(view);
        view->setProperty("open", "stash");
        rig.settle();
        rig.click(QStringLiteral("nextFeature"));
        QCOMPARE(view->property("open").toString(), QStringLiteral("stash"));
        rig.click(QStringLiteral("previousFeature"));
        QCOMPARE(view->property("open").toString(), QStringLiteral("stash"));
        // The button exists but stays hidden, since this host cannot open settings.
        QVERIFY(!rig.find("featureSettings")->isVisible());
    }

    // The how-to shows each key as set now, "Off" for a key that has none
    // and the note then, and follows a change while the page is open.
    void howToKeys_data() {
        QTest::addColumn<QString>("feature");
        // What is done to the keys once the page is open: 0 nothing, 1 gives nextDisplay a key, 2
        // takes away the key for undo.
        QTest::addColumn<int>("change");
        // Keycaps and "Off" marks are counted as visible items. In each row the note is expected
        // exactly when at least one "Off" is.
        QTest::addColumn<int>("caps");
        QTest::addColumn<int>("offs");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("settingsButton");
        QTest::newRow("switch: a Scene key, leaving off") << "switch" << 0 << 1 << 1 << true << "Open Its Settings";
        QTest::newRow("undo has its key") << "undo" << 0 << 1 << 0 << false << "Change Its Keys";
        QTest::newRow("monitor has no keys") << "monitor" << 0 << 0 << 0 << false << "Open Its Settings";
        QTest::newRow("display: both off") << "display" << 0 << 0 << 2 << true << "Change Its Keys";
        // Against the row above, one of the two "Off" marks becomes a keycap, and the note stays
        // for the other.
        QTest::newRow("display: next display given a key") << "display" << 1 << 1 << 1 << true << "Change Its Keys";
        QTest::newRow("undo turned off") << "undo" << 2 << 0 << 1 << true << "Change Its Keys";
        QTest::newRow("tile") << "tile" << 0 << 0 << 2 << true << "Open Its Settings";
        QTest::newRow("focus") << "focus" << 0 << 0 << 1 << true << "Change Its Keys";
    }
    void howToKeys() {
        QFETCH(QString, feature);
        QFETCH(int, change);
        Rig rig;
        QQuickItem *view = rig.show(browserView.arg("\"all\"", "true"), {600, 900});
        QVERIFY(view);
        view->setProperty("open", feature);
        rig.settle();
        // Changed only after the page is open and settled, so the checks below prove that an open
        // page follows the change.
        if (change == 1) rig.controls->setShortcut(Shortcut{124, 0x1800}, ShortcutAction::nextDisplay);
        if (change == 2) rig.controls->setShortcut(std::nullopt, ShortcutAction::undo);
        rig.settle();
        QTEST(rig.shown(QStringLiteral("keycap")), "caps");
        QTEST(rig.shown(QStringLiteral("off")), "offs");
        QTEST(rig.find("offNote")->isVisible(), "note");
        QTEST(rig.find("featureSettings")->property("text").toString(), "settingsButton");
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    // The demo's beat follows the desk's clock, rests on its first picture
    // after a few rounds until the feature changes, and stands still under
    // Reduce Motion.
    void demoBeat() {
        Rig rig;
        // Rig turns Reduce Motion on, which would hold the beat at 0.
        rig.h.setReduceMotion(false);
        QQuickItem *demo = rig.show(
            QStringLiteral("FeatureDemo { tour: tourModel; demo: \"strip\"; colour: \"#EC4899\" }"), {400, 170});
        QVERIFY(demo);
        QCOMPARE(demo->property("beat").toInt(), 0);
        // One beat lasts 1800 ms of the desk's clock, so no real time has to pass.
        rig.h.desk.clock().advance(std::chrono::milliseconds(1800));
        rig.settle();
        QCOMPARE(demo->property("beat").toInt(), 1);
        QVERIFY(rig.find("pane-b")->property("opacity").toDouble() > 0);
        // Eight more beats make nine in all. A demo that ran on would reach 9; the 6 expected
        // below shows that it came to rest.
        for (int i = 0; i < 8; ++i) {
            rig.h.desk.clock().advance(std::chrono::milliseconds(1800));
            rig.settle();
        }
        QCOMPARE(demo->property("beat").toInt(), 6);
        // A new feature sets the beat going again from where it rested, so the next step gives 7
        // and not 1.
        demo->setProperty("demo", "windows");
        rig.settle();
        rig.h.desk.clock().advance(std::chrono::milliseconds(1800));
        rig.settle();
        QCOMPARE(demo->property("beat").toInt(), 7);

        Rig still;
        QQuickItem *stillDemo =
            still.show(QStringLiteral("FeatureDemo { tour: tourModel; demo: \"strip\" }"), {400, 170});
        // Time enough for three beats, yet the beat stays at 0 because this Rig keeps Reduce
        // Motion on.
        still.h.desk.clock().advance(std::chrono::milliseconds(3 * 1800));
        still.settle();
        QCOMPARE(stillDemo->property("beat").toInt(), 0);
        QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
    }

    // A how-to page at three beats, the beat pinned so nothing is caught mid-spring.
    void howToGallery() {
        for (Appearance a : {Appearance::light, Appearance::dark}) {
            for (const QString &feature : {QStringLiteral("strip"), QStringLiteral("cheat"), QStringLiteral("hover")}) {
                Rig rig(a);
                QQuickItem *view = rig.show(browserView.arg("\"all\"", "true"), {600, 900});
                QVERIFY(view);
                view->setProperty("open", feature);
                rig.settle();
                QQuickItem *page = rig.find("featurePage");
                QQuickItem *demo = rig.find("featureDemo");
                for (int beat = 0; beat < 3; ++beat) {
                    // Reduce Motion keeps the demo from moving on by itself, so the beat set here
                    // holds until the picture is taken.
                    demo->setProperty("beat", beat);
                    rig.settle();
                    // Fitted again for each beat, as the page's height may change. The 40 is the
                    // browser's 20 pixel margin above and below.
                    view->setHeight(page->height() + 40);
                    rig.save(QStringLiteral("howto-%1-beat%2-%3").arg(feature).arg(beat).arg(appearanceName(a)), view);
                }
                QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
            }
        }
    }

    void introPages() {
        for (Appearance a : {Appearance::light, Appearance::dark}) {
            Rig rig(a);
            QQuickItem *intro = rig.show(QStringLiteral("OnboardingIntro { tour: tourModel }"), {780, 512});
            QVERIFY(intro);
            // The signal is declared in QML and has no C++ member to point to, so the spy takes it
            // by its text signature.
            QSignalSpy finished(intro, SIGNAL(finished()));
            QVERIFY(!rig.find("introBack")->isVisible());
            for (int page = 0; page < 4; ++page) {
                QCOMPARE(intro->property("page").toInt(), page);
                rig.save(QStringLiteral("intro-%1-%2").arg(page).arg(appearanceName(a)), intro);
                // Next is clicked on pages 0 to 2 only. A click on page 3 would finish the
                // introduction, which is checked separately below.
                if (page < 3) rig.click(QStringLiteral("introNext"));
            }
            QCOMPARE(rig.find("introNext")->property("text").toString(), QStringLiteral("Set Up Tidewell"));
            QCOMPARE(finished.count(), 0);
            // The last page's button ends the introduction and turns no page.
            rig.click(QStringLiteral("introNext"));
            QCOMPARE(finished.count(), 1);
            QCOMPARE(intro->property("page").toInt(), 3);
            rig.click(QStringLiteral("introBack"));
            QCOMPARE(intro->property("page").toInt(), 2);
            QVERIFY(!intro->property("forward").toBool());
            // Skipping emits the same signal as the last page's button, so the count goes from 1
            // to 2.
            rig.click(QStringLiteral("skipIntro"));
            QCOMPARE(finished.count(), 2);
            QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        }
    }

    // Picking a Scene holds it; the monitor picture's unplugged phase; the
    // undo card with and without a key.
    void introPictures() {
        Rig rig;
        QQuickItem *pick = rig.show(QStringLiteral("IntroSwitching { tour: tourModel }"), {560, 330});
        QVERIFY(pick);
        // Time for two turns of 2800 ms. The index stays at 0 because Reduce Motion is on, so the
        // click below is what moves it.
        rig.h.desk.clock().advance(std::chrono::milliseconds(2 * 2800));
        rig.settle();
        QCOMPARE(pick->property("index").toInt(), 0);
        rig.click(QStringLiteral("chip-1"));
        QCOMPARE(pick->property("index").toInt(), 1);
        // The scene is a var property, so it has to pass through mapOf before its name can be
        // read.
        QCOMPARE(mapOf(rig.find("introMap")->property("scene")).value("name").toString(), QStringLiteral("Study"));
        QVERIFY(rig.find("introMap")->property("tileCount").toInt() == 3);

        Rig monitor;
        QQuickItem *picture = monitor.show(QStringLiteral("IntroMonitor { phase: 1 }"), {560, 300});
        QVERIFY(picture);
        QCOMPARE(monitor.find("captionText")->property("text").toString(),
                 QStringLiteral("Unplugged: all on the laptop"));
        // The position is relative to the item's parent, not to the window.
        QCOMPARE(monitor.find("window-c")->position(), QPointF(36, 116));
        // The unplugged monitor is dimmed, not removed.
        QCOMPARE(monitor.find("monitorScreen")->opacity(), 0.14);
        monitor.save(QStringLiteral("intro-monitor-unplugged-light"), picture);

        Rig trust;
        QQuickItem *cards = trust.show(QStringLiteral("IntroTrust { tour: tourModel }"), {720, 220});
        QVERIFY(cards);
        // The search starts at the undo card so that a trustText elsewhere cannot match. The text
        // is read afresh on each call, as it changes with the key.
        auto undoText = [&] {
            return DesignHarness::child(trust.find("trustCard-1"), "trustText")->property("text").toString();
        };
        QVERIFY(undoText().startsWith(QStringLiteral("Press ")));
        trust.controls->setShortcut(std::nullopt, ShortcutAction::undo);
        trust.settle();
        QCOMPARE(undoText(), QStringLiteral("One click and every window goes back to where it just was."));
        QVERIFY2(rig.h.warnings.isEmpty() && monitor.h.warnings.isEmpty() && trust.h.warnings.isEmpty(),
                 qPrintable((rig.h.warnings + monitor.h.warnings + trust.h.warnings).join('\n')));
    }

    // Every kind with five windows, the stacked ones included.
    void layoutPreviews() {
        for (Appearance a : {Appearance::light, Appearance::dark}) {
            Rig rig(a);
            // Four previews of 240 with three gaps of 20 and a margin of 20 on both sides make the
            // width of 1060. The eight kinds fill two rows.
            QQuickItem *sheet = rig.show(QStringLiteral(R"(Rectangle {
                width: 1060
                height: 420
                color: Design.windowBackground
                Grid {
                    x: 20
                    y: 20
                    columns: 4
                    spacing: 20
                    Repeater {
                        model: ["grid", "columns", "rows", "mainSide", "mainTop", "threeColumns", "fourColumns", "centreFocus"]
                        Column {
                            required property string modelData
                            spacing: 6
                            LayoutPreview {
                                objectName: "preview-" + modelData
                                width: 240
                                height: 150
                                tour: tourModel
                                kind: modelData
                                count: 5
                                gap: 16
                                colour: "#3B82F6"
                            }
                            Text { text: modelData; color: Design.secondary; font.pixelSize: 11 }
                        }
                    }
                }
            })"),
                                         {1060, 420});
            QVERIFY(sheet);
            rig.save(QStringLiteral("preview-%1").arg(appearanceName(a)), sheet);
            QVERIFY2(rig.h.warnings.isEmpty(), qPrintable(rig.h.warnings.join('\n')));
        }
        // With no windows the preview still loads and draws no tile, while the model's label still
        // counts them, as 0.
        Rig rig;
        QQuickItem *preview =
            rig.show(QStringLiteral("LayoutPreview { tour: tourModel; kind: \"mainSide\"; count: 0 }"), {240, 150});
        QCOMPARE(rig.tour->previewLabel("mainSide", 0), QStringLiteral("Preview: 0 windows in Main + side"));
        QCOMPARE(rig.shown(QStringLiteral("window-0")), 0);
        QVERIFY(preview);
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated moc code must be included here, after
// the class.
QTEST_MAIN(TestTourViews)
#include "tst_tourviews.moc"
