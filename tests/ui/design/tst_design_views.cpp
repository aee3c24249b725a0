/*
 * Shows small QML snippets of the design components in a harness window and checks what they draw,
 * speak and report when they are clicked, hovered, typed at or left alone. A test makes its own
 * DesignHarness, sets the desk or context state, shows a snippet, finds parts by object name and
 * reads their properties. A slot ending in _data fills the table that the slot of the same name
 * reads through QFETCH, once per row. Settings go in before the snippet where its first state
 * depends on them, and VERIFY_QUIET follows the clicks and keys so that their warnings count too.
 * Beats run on the desk's clock, which the tests advance by hand, while animations are awaited
 * with QTRY checks.
 */
#include "DesignHarness.h"
#include "platform/sim/SimWindowCover.h"
#include "ui/design/Localisation.h"
#include "ui/design/SoftShadow.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTranslator>

using namespace tw;

namespace {

// Fails the running test if the harness has gathered any warning, and prints them one to a line.
// QVERIFY2 leaves the enclosing function on failure, so this has to stand in the test slot itself:
// in a helper it would only end the helper. Warnings that arrive after this point are not seen.
#define VERIFY_QUIET(h) QVERIFY2((h).warnings.isEmpty(), qPrintable((h).warnings.join('\n')))

// Asks the accessibility layer rather than a QML property, so the check covers what a screen
// reader is told. Without an interface the result is an empty string, which makes a comparison
// with the wanted name fail instead of crashing.
QString spokenName(QQuickItem *item) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// An item without an accessibility interface also gives false, so a check that something is not
// selected proves little alone; choosersPick pairs it with a check that the same item is selected
// after a click.
bool spokenSelected(QQuickItem *item) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface && iface->state().selected;
}

// A scene with three apps and no stored layouts; sceneMapTiles relies on those three. The raw
// string holds line breaks, and callers paste it between single quotes into JSON.parse('...'),
// where a bare line break is a syntax error. They therefore call simplified() first, and the text
// itself must stay free of single quotes.
QString sampleSceneJson() {
    return QStringLiteral(R"({"id": "5E0C8D4A-7A3B-4C47-9B3E-0C1D2E3F4A5B", "name": "Write", "icon": "pencil",
        "colour": "#8B5CF6", "apps": ["com.example.editor", "com.example.notes", "com.example.browser"],
        "layout": "savedPositions", "layouts": {}})");
}

} // namespace

// Qt Test runs the private slots in the order they are declared, all in one process. What lives
// outside the harness, such as an installed translator or the static SoftShadow counters, carries
// over from one slot to the next.
class TestDesignViews : public QObject {
    Q_OBJECT

private slots:
    // A row is one complete QML expression, run once in light and once in dark. A component gets
    // its load check by having a row here, with just enough properties set to reach its usual
    // content.
    void loadsEveryComponent_data() {
        QTest::addColumn<QString>("qml");
        QTest::newRow("Card") << "Card { width: 300; title: \"General\"; RowToggle { text: \"Snapping\" } }";
        QTest::newRow("SettingRow")
            << "SettingRow { width: 300; title: \"Gap\"; detail: \"Space\"; Text { text: \"8\" } }";
        QTest::newRow("ToggleRow") << "ToggleRow { width: 300; title: \"Snapping\"; more: \"Long\"; isOn: true }";
        QTest::newRow("RowToggle") << "RowToggle { width: 300; text: \"Snapping\"; checked: true }";
        QTest::newRow("SmallSwitch") << "SmallSwitch {}";
        QTest::newRow("Keycap") << "Keycap { text: \"Super\" }";
        QTest::newRow("IconBadge") << "IconBadge { symbol: \"briefcase\"; colour: \"#10B981\"; size: 40 }";
        QTest::newRow("InfoButton") << "InfoButton { title: \"Gap\"; text: \"Space between windows\" }";
        QTest::newRow("PrimaryButton") << "PrimaryButton { text: \"Switch\"; colour: \"#EF4444\" }";
        QTest::newRow("SoftButton") << "SoftButton { text: \"Undo\" }";
        QTest::newRow("PressDown") << "PressDown { contentItem: Text { text: \"Back\" } }";
        QTest::newRow("FeedbackNotice")
            << "FeedbackNotice { width: 320; title: \"Saved\"; detail: \"Done\"; symbol: \"checkmark.circle.fill\";"
               " tone: FeedbackNotice.Tone.Success; accent: true; actionTitle: \"Undo\"; dismiss: function() {} }";
        QTest::newRow("LaunchAtLoginToggle") << "LaunchAtLoginToggle { width: 300 }";
        QTest::newRow("Aura") << "Aura { width: 200; height: 150; colour: \"#EC4899\" }";
        // The Text inside reads b.beat, so the row also covers a child that binds to the
        // component's own counter.
        QTest::newRow("Beat") << "Beat { id: b; Text { text: b.beat } }";
        QTest::newRow("WindowVisibility") << "WindowVisibility {}";
        QTest::newRow("SceneMap") << "SceneMap { width: 160; height: 100; scene: JSON.parse('" +
                                         sampleSceneJson().simplified() + "') }";
        QTest::newRow("MiniWindow")
            << "MiniWindow { width: 120; height: 80; bundleID: \"com.example.editor\"; front: true }";
        QTest::newRow("SornMark") << "SornMark { width: 36; height: 32; flat: true }";
        QTest::newRow("SymbolImage") << "SymbolImage { name: \"xmark\" }";
        QTest::newRow("AppMark") << "AppMark {}";
        QTest::newRow("IconChooser") << "IconChooser { icon: \"book\" }";
        QTest::newRow("BadgeIconPicker") << "BadgeIconPicker { icon: \"house\"; colour: \"#F59E0B\" }";
        QTest::newRow("ColourChooser") << "ColourChooser { colour: \"#3B82F6\" }";
        QTest::newRow("LayoutChooser") << "LayoutChooser { width: 400; layout: \"autoTile\" }";
    }
    // Loading, rendering and staying quiet are checked apart, so a failure tells which of them
    // went wrong. A new harness for each appearance keeps the warnings of the light pass out of
    // the dark one.
    void loadsEveryComponent() {
        QFETCH(QString, qml);
        for (Appearance appearance : {Appearance::light, Appearance::dark}) {
            DesignHarness h;
            // Set before the item exists, so that the component is created in this appearance
            // instead of switching to it afterwards.
            h.desk.setAppearance(appearance);
            h.settle();
            QQuickItem *item = h.show(qml);
            QVERIFY2(item, qPrintable(h.warnings.join(QLatin1Char(10))));
            h.settle();
            // Grabbing the window forces a frame to be rendered. Warnings that only come up while
            // drawing are thus in the list before the quiet check reads it.
            QVERIFY(!h.window.grabWindow().isNull());
            VERIFY_QUIET(h);
        }
    }

    // A row given only a title must hide its detail text rather than keep an empty line for it.
    void settingRowTexts() {
        DesignHarness h;
        QQuickItem *row = h.show("SettingRow { width: 300; title: \"Gap\" }");
        QVERIFY2(row, qPrintable(h.warnings.join(QLatin1Char(10))));
        QCOMPARE(h.child(row, "title")->property("text").toString(), QStringLiteral("Gap"));
        QVERIFY(!h.child(row, "detail")->isVisible());
        VERIFY_QUIET(h);
    }

    // An empty explanation means no info button. The text is pasted between double quotes in the
    // snippet, so a row must not contain a double quote.
    void toggleRow_data() {
        QTest::addColumn<QString>("more");
        QTest::addColumn<bool>("infoShown");
        QTest::newRow("without more") << "" << false;
        QTest::newRow("with more") << "Windows snap to the grid." << true;
    }
    // The snippet plays the host: the row only reports a click through toggled, and the handler
    // writes isOn. Checking both isOn on the row and checked on the inner switch shows that the
    // written value travels back down to the switch.
    void toggleRow() {
        QFETCH(QString, more);
        QFETCH(bool, infoShown);
        DesignHarness h;
        QQuickItem *row = h.show(
            QStringLiteral("ToggleRow { width: 300; title: \"Snapping\"; more: \"%1\"; onToggled: v => isOn = v }")
                .arg(more));
        QVERIFY2(row, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QCOMPARE(h.child(row, "info")->isVisible(), infoShown);
        QQuickItem *toggle = h.child(row, "switch");
        // The signal belongs to the QML type and QQuickItem has no such member, so it can be named
        // only by its string form. The spy must exist before the click, and a count of exactly 1
        // also catches a click that is reported twice.
        QSignalSpy toggled(row, SIGNAL(toggled(bool)));
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(toggle));
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(row->property("isOn").toBool(), true);
        QCOMPARE(toggle->property("checked").toBool(), true);
        VERIFY_QUIET(h);
    }

    // Two things are followed here: a click sets shown at once and the popover becomes visible,
    // and the spoken name is built from the title in the current language.
    void infoButton() {
        DesignHarness h;
        QQuickItem *button = h.show("InfoButton { x: 20; y: 20; title: \"Snapping\"; text: \"Windows snap.\" }");
        QVERIFY2(button, qPrintable(h.warnings.join(QLatin1Char(10))));
        // Queries the name anew on each call, so the second reading after the change of language
        // cannot be a stale copy.
        auto accessibleName = [&] { return spokenName(button); };
        QCOMPARE(accessibleName(), QStringLiteral("More about Snapping"));
        // Looked up as a plain QObject and read through property(), because a Qt Quick popup is
        // not an item and a search for QQuickItem would miss it.
        QObject *popover = button->findChild<QObject *>("popover");
        QVERIFY(!popover->property("visible").toBool());
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(button));
        QVERIFY(button->property("shown").toBool());
        QTRY_VERIFY(popover->property("visible").toBool());
        VERIFY_QUIET(h);

        QTranslator *spanish = installTranslation(QLocale(QStringLiteral("es")));
        QVERIFY2(spanish, qPrintable(h.warnings.join(QLatin1Char(10))));
        // Re-evaluates the bindings that use translated strings, so a button that already exists
        // changes its name without being made again.
        h.engine.retranslate();
        QCOMPARE(accessibleName(), QString::fromUtf8("Más sobre Snapping"));
        // The translator sits on the application, not on the harness. Left in place it would turn
        // the texts of later tests Spanish, and those tests compare English words. The test owns
        // the object, hence the delete after it is removed.
        QCoreApplication::removeTranslator(spanish);
        delete spanish;
    }

    // A disabled button swaps its coloured fill for a plain one, drops rim and shadow, and does
    // not react to the pointer. Reduce Motion is on so that a hover reaction would show at once:
    // an enabled button would jump to scale 1.02, and reading 1.0 straight after the move
    // therefore means something.
    void primaryButtonDisabled() {
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *button =
            h.show("PrimaryButton { x: 40; y: 40; text: \"Switch\"; colour: \"#EF4444\"; enabled: false }");
        QVERIFY2(button, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(!h.child(button, "fill")->isVisible());
        QVERIFY(h.child(button, "disabledFill")->isVisible());
        QVERIFY(!h.child(button, "rim")->isVisible());
        QVERIFY(!h.child(button, "shadow")->isVisible());
        QTest::mouseMove(&h.window, DesignHarness::centreOf(button));
        QCOMPARE(button->scale(), 1.0);
        VERIFY_QUIET(h);
    }

    // Each animated change is immediate under Reduce Motion and gradual otherwise.
    void reduceMotionSkipsAnimation_data() {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QString>("action");  // hover, press or click on `target`, or none
        QTest::addColumn<QString>("target");  // object name ("" = the root)
        QTest::addColumn<QString>("watched"); // object whose property changes ("" = the root)
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("reduceMotion");
        // The tuple order is name, QML, action, target, watched object, property and final value.
        // The final value must differ from the one at the start, or the run with motion has no
        // change to catch. Ring positions are the slot, counted from zero, times 36: house in slot
        // 6 gives 216 and #F97316 in slot 7 gives 252. The layout card grows from the 0.98 of an
        // unselected card to 1.0.
        const QList<std::tuple<const char *, QString, QString, QString, QString, QByteArray, double>> cases{
            {"primary hover grows", "PrimaryButton { x: 40; y: 40; text: \"Switch\" }", "hover", "", "", "scale", 1.02},
            {"primary press shrinks", "PrimaryButton { x: 40; y: 40; text: \"Switch\" }", "press", "", "", "scale",
             0.96},
            {"soft press shrinks", "SoftButton { x: 40; y: 40; text: \"Undo\" }", "press", "", "", "scale", 0.96},
            {"press down",
             "PressDown { x: 40; y: 40; contentItem: Rectangle { implicitWidth: 40; implicitHeight: 40 } }", "press",
             "", "", "scale", 0.965},
            {"row highlight", "SettingRow { width: 300; title: \"Gap\" }", "hover", "", "highlight", "opacity", 1.0},
            {"icon ring slides", "IconChooser { icon: \"briefcase\"; onPicked: v => icon = v }", "click", "icon:house",
             "ring", "x", 6 * 36.0},
            {"colour ring slides", "ColourChooser { colour: \"#3B82F6\"; onPicked: v => colour = v }", "click",
             "swatch:#F97316", "ring", "x", 7 * 36.0},
            {"layout card settles", "LayoutChooser { width: 420; layout: \"autoTile\"; onPicked: v => layout = v }",
             "click", "layout:strip", "layout:strip", "scale", 1.0},
            {"map tiles grow in",
             "SceneMap { width: 160; height: 100; scene: JSON.parse('" + sampleSceneJson().simplified() + "') }",
             "none", "", "tile:com.example.editor#0", "opacity", 1.0},
        };
        // Turns each case into two rows, one for either setting, so the nine cases give 18 runs.
        // The values must be streamed in the order of the columns added above, since Qt Test
        // matches them by position and type.
        for (const auto &[name, qml, action, target, watched, property, expected] : cases)
            for (bool reduce : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, reduce motion %2").arg(name).arg(reduce ? "on" : "off")))
                    << qml << action << target << watched << property << expected << reduce;
    }
    // Does the action, reads the watched property once without waiting, and then waits for the
    // final value. The first reading separates the two settings: already there with Reduce Motion,
    // still on its way without it. Nothing that lets time pass may go between the action and that
    // reading, or the animation could finish and the run with motion would fail.
    void reduceMotionSkipsAnimation() {
        QFETCH(QString, qml);
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(QString, watched);
        QFETCH(QByteArray, property);
        QFETCH(double, expected);
        QFETCH(bool, reduceMotion);
        DesignHarness h;
        // Has to come before show(): the map tiles start to grow as soon as they are made, so for
        // that row a later setting would miss the change being tested.
        h.setReduceMotion(reduceMotion);
        QQuickItem *root = h.show(qml);
        QVERIFY2(root, qPrintable(h.warnings.join(QLatin1Char(10))));
        // For the rows with a mouse action, waiting here keeps the time the window needs to appear
        // out of the stretch between the action and the reading.
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QQuickItem *targetItem = target.isEmpty() ? root : h.child(root, target);
        QVERIFY2(targetItem, qPrintable(h.warnings.join(QLatin1Char(10))));
        // From a corner first: a move to where the pointer already is is dropped.
        QTest::mouseMove(&h.window, QPoint(1, 1));
        if (action == "hover")
            QTest::mouseMove(&h.window, DesignHarness::centreOf(targetItem));
        else if (action == "press")
            QTest::mousePress(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(targetItem));
        else if (action == "click")
            QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(targetItem));
        // Searched as QObject, not as QQuickItem, because only a named property is read from it.
        // An empty name stands for the root, as it does for the target.
        QObject *watchedItem = watched.isEmpty() ? root : h.child<QObject>(root, watched);
        QVERIFY2(watchedItem, qPrintable(h.warnings.join(QLatin1Char(10))));
        // The one reading that decides the test. Calling property() again in the checks below
        // would compare a later moment of the animation.
        const double now = watchedItem->property(property).toDouble();
        // QCOMPARE on doubles allows for rounding, so a value such as 0.965 need not match bit for
        // bit. In the other branch a difference above one millionth is enough to show that the
        // change has not finished yet.
        if (reduceMotion)
            QCOMPARE(now, expected);
        else
            QVERIFY2(qAbs(now - expected) > 1e-6, qPrintable(QString::number(now)));
        // Either way it gets there.
        QTRY_VERIFY(qAbs(watchedItem->property(property).toDouble() - expected) < 0.002);
        // The button is held down until here because the pressed scale lasts only as long as the
        // press. Released earlier, it would go back towards its normal size and the wait for 0.96
        // could miss it.
        if (action == "press") QTest::mouseRelease(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(targetItem));
        VERIFY_QUIET(h);
    }

    // Without a title the detail is the main text and takes the primary colour; with one it steps
    // back to the secondary colour.
    void noticeTexts_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("detailSecondary");
        QTest::newRow("one line") << "" << false;
        QTest::newRow("with title") << "Saved" << true;
    }
    // The snippet sets neither dismiss nor an action title, so this also pins down that the close
    // and action buttons stay hidden unless they are asked for.
    void noticeTexts() {
        QFETCH(QString, title);
        QFETCH(bool, detailSecondary);
        DesignHarness h;
        QQuickItem *notice =
            h.show(QStringLiteral(
                       "FeedbackNotice { width: 320; title: \"%1\"; detail: \"Scene saved.\"; symbol: \"checkmark\" }")
                       .arg(title));
        QVERIFY2(notice, qPrintable(h.warnings.join(QLatin1Char(10))));
        const QColor detail = h.child(notice, "detail")->property("color").value<QColor>();
        // Compared as 8-bit rgba values, since two QColor objects can differ in their colour model
        // or finer 16-bit channels and still paint the same colour.
        QCOMPARE(detail.rgba(), (detailSecondary ? h.context.secondary() : h.context.primary()).rgba());
        QCOMPARE(h.child(notice, "title")->isVisible(), !title.isEmpty());
        QVERIFY(!h.child(notice, "close")->isVisible());
        QVERIFY(!h.child(notice, "action")->isVisible());
        VERIFY_QUIET(h);
    }

    // The rows add one source at a time and so fix the order of precedence: a symbol alone is
    // used, appIcon beats the symbol, and a scene beats both. The expected frame is the size of
    // the icon item for the kind that wins.
    void noticeIcon_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSizeF>("frame");
        // Ends in a semicolon so that more properties can be put after it on the same line of QML.
        const QString scene = "scene: JSON.parse('" + sampleSceneJson().simplified() + "');";
        QTest::newRow("symbol") << "symbol: \"info.circle\""
                                << "symbol" << QSizeF(20, 19);
        QTest::newRow("app icon") << "symbol: \"info.circle\"; appIcon: true"
                                  << "app" << QSizeF(24, 24);
        QTest::newRow("scene wins") << scene + " appIcon: true; symbol: \"info.circle\""
                                    << "scene" << QSizeF(32, 23);
    }
    // The three icons are 20, 24 and 32 wide, yet the text must start at 50 for each of them. The
    // column around the icon has to take up the difference, so a wider icon must not push the text
    // along.
    void noticeIcon() {
        QFETCH(QString, fields);
        QFETCH(QString, kind);
        QFETCH(QSizeF, frame);
        DesignHarness h;
        QQuickItem *notice = h.show(QStringLiteral("FeedbackNotice { width: 320; detail: \"Hi\"; %1 }").arg(fields));
        QVERIFY2(notice, qPrintable(h.warnings.join(QLatin1Char(10))));
        QCOMPARE(notice->property("iconKind").toString(), kind);
        QQuickItem *icon = h.child(notice, "icon");
        QCOMPARE(QSizeF(icon->width(), icon->height()), frame);
        // Every kind of icon leaves the texts at one x.
        QCOMPARE(h.child(notice, "texts")->mapToItem(notice, QPointF(0, 0)).x(), 50.0);
        VERIFY_QUIET(h);
    }

    // The same text and button at two widths: 420 leaves room for the button beside the text, 220
    // does not and moves it underneath.
    void noticeActionPlacement_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("wide: beside the text") << 420 << true;
        QTest::newRow("narrow: below the text") << 220 << false;
    }
    // The snippet adds a counter, runs, that the action function raises. The click then shows that
    // the button works in both places and that one click runs the action exactly once.
    void noticeActionPlacement() {
        QFETCH(int, width);
        QFETCH(bool, oneLine);
        DesignHarness h;
        // Gives the 420-wide notice room inside the window, so that its button on the right can be
        // reached by the click.
        h.window.resize(500, 300);
        QQuickItem *notice =
            h.show(QStringLiteral("FeedbackNotice { property int runs: 0; width: %1; detail: \"Could "
                                  "not place two windows.\"; symbol: \"exclamationmark.triangle.fill\"; "
                                  "tone: FeedbackNotice.Tone.Warning; actionTitle: \"Try again\"; "
                                  "action: function() { runs += 1 } }")
                       .arg(width));
        QVERIFY2(notice, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QCOMPARE(notice->property("oneLine").toBool(), oneLine);
        QQuickItem *button = h.child(notice, "action");
        QQuickItem *texts = h.child(notice, "texts");
        QVERIFY(button->isVisible());
        // Checks the real positions as well as the oneLine flag, so a notice that sets the flag
        // but lays out its parts differently still fails.
        if (oneLine)
            QVERIFY(button->x() >= texts->width());
        else
            QVERIFY(button->y() >= texts->height());
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(button));
        QCOMPARE(notice->property("runs").toInt(), 1);
        VERIFY_QUIET(h);
    }

    // The accent bar moves the icon column from 10 to 13. The text stays at 50 either way, so
    // those 3 pixels must come out of the space between them.
    void noticeAccentAndDismiss_data() {
        QTest::addColumn<bool>("accent");
        QTest::addColumn<double>("leading");
        QTest::newRow("plain") << false << 10.0;
        QTest::newRow("accent") << true << 13.0;
    }
    // Setting dismiss is what makes the close button appear; noticeTexts leaves it out and expects
    // the button hidden. The button is also checked for a spoken name, and the dismissed counter
    // must reach exactly 1 after one click.
    void noticeAccentAndDismiss() {
        QFETCH(bool, accent);
        QFETCH(double, leading);
        DesignHarness h;
        QQuickItem *notice = h.show(QStringLiteral("FeedbackNotice { property int dismissed: 0; width: 320; detail: "
                                                   "\"Hi\"; symbol: \"info.circle\"; accent: %1; dismiss: function() { "
                                                   "dismissed += 1 } }")
                                        .arg(accent ? "true" : "false"));
        QVERIFY2(notice, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QCOMPARE(h.child(notice, "accentBar")->isVisible(), accent);
        QCOMPARE(h.child(notice, "iconColumn")->mapToItem(notice, QPointF(0, 0)).x(), leading);
        // Whatever the icon and the bar, the texts start at one x.
        QCOMPARE(h.child(notice, "texts")->mapToItem(notice, QPointF(0, 0)).x(), 50.0);
        QQuickItem *close = h.child(notice, "close");
        QVERIFY(close->isVisible());
        QCOMPARE(spokenName(close), QStringLiteral("Dismiss notification"));
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(close));
        QCOMPARE(notice->property("dismissed").toInt(), 1);
        VERIFY_QUIET(h);
    }

    // The fill is solid when there is no material or when transparency is to be reduced. Only
    // material with transparency allowed lets something show through.
    void noticeBackground_data() {
        QTest::addColumn<bool>("material");
        QTest::addColumn<bool>("reduceTransparency");
        QTest::addColumn<bool>("solid");
        QTest::newRow("material") << true << false << false;
        QTest::newRow("material, reduce transparency") << true << true << true;
        QTest::newRow("no material") << false << false << true;
    }
    void noticeBackground() {
        QFETCH(bool, material);
        QFETCH(bool, reduceTransparency);
        QFETCH(bool, solid);
        DesignHarness h;
        h.desk.setAppearance(Appearance::dark);
        h.context.setReduceTransparency(reduceTransparency);
        h.settle();
        QQuickItem *notice = h.show(QStringLiteral("FeedbackNotice { width: 320; detail: \"Hi\"; material: %1 }")
                                        .arg(material ? "true" : "false"));
        QVERIFY2(notice, qPrintable(h.warnings.join(QLatin1Char(10))));
        const QColor fill = h.child(notice, "background")->property("color").value<QColor>();
        // Colour and opacity are checked apart. The mask clears the alpha byte, which rgb() fills
        // with 255, so the value can equal 0x27272A, whose alpha byte is zero. All three rows
        // share this dark fill and differ only in the alpha checked on the next line.
        QCOMPARE(fill.rgb() & 0xFFFFFF, QRgb(0x27272A));
        QCOMPARE(fill.alpha() == 255, solid);
        VERIFY_QUIET(h);
    }

    // The call is made from QML on completion, and the desk's records show what reached the
    // platform side. Comparing the whole list also rules out a second announcement of the same
    // text.
    void announceSpeaksNoticeText() {
        DesignHarness h;
        QQuickItem *root = h.show("Item { Component.onCompleted: Design.announce(\"Switched to Write.\") }");
        QVERIFY2(root, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QCOMPARE(h.desk.records().announcements, QStringList{QStringLiteral("Switched to Write.")});
        VERIFY_QUIET(h);
    }

    // The test plays the system through two hooks on the context, which read and write the local
    // variables here. Three clicks take the toggle through a failure, a success that still waits
    // for approval, and a success that turns it on. The switch must follow what the system
    // reports, not what was clicked.
    void launchAtLogin() {
        DesignHarness h;
        // The system: requires approval at first; registering may fail.
        QString status = "requiresApproval";
        QList<bool> asked;
        // Handed out once: std::exchange in the hook returns this error on the first call and
        // leaves nullopt behind, so the later calls succeed.
        std::optional<QString> nextError = QStringLiteral("Launch at login couldn't be changed: denied");
        QString statusAfter = "requiresApproval";
        // Only "enabled" counts as on. A status of "requiresApproval" therefore reads as off, even
        // after a change that returned no error.
        h.context.isLaunchAtLoginOn = [&] { return status == "enabled"; };
        // Records the requested value but sets the status from statusAfter, so the outcome is
        // chosen by the test and not by the request.
        h.context.setLaunchAtLogin = [&](bool value) {
            asked.append(value);
            status = statusAfter;
            return std::exchange(nextError, std::nullopt);
        };
        QQuickItem *view = h.show("LaunchAtLoginToggle { width: 300 }");
        QVERIFY2(view, qPrintable(h.warnings.join(QLatin1Char(10))));
        QQuickItem *toggle = h.child(view, "toggle");
        QQuickItem *problem = h.child(view, "problem");
        QQuickItem *switchItem = h.child(toggle, "switch");
        QCOMPARE(toggle->property("checked").toBool(), false);
        QVERIFY(!problem->isVisible());

        // Fails: back to off, red text.
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(switchItem));
        // Off before the click, so the request must be to turn it on. The switch then has to
        // return to off by itself, since the status is still "requiresApproval".
        QCOMPARE(asked, QList<bool>{true});
        QCOMPARE(switchItem->property("checked").toBool(), false);
        QVERIFY(problem->isVisible());
        QVERIFY(problem->property("text").toString().startsWith("Launch at login couldn't be changed: "));

        // Succeeds but still needs approval: off, text cleared.
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(switchItem));
        QCOMPARE(switchItem->property("checked").toBool(), false);
        QVERIFY(!problem->isVisible());

        // Succeeds and the system reports it enabled: on.
        statusAfter = "enabled";
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(switchItem));
        QCOMPARE(switchItem->property("checked").toBool(), true);
        // Three requests to turn it on, none to turn it off: the switch was really off before each
        // click. Had it stayed on after the failure or the pending approval, the next click would
        // have asked for false.
        QCOMPARE(asked, (QList<bool>{true, true, true}));
        VERIFY_QUIET(h);
    }

    // Both choosers have their handlers write the picked value back, as a host would. Reduce
    // Motion puts the ring in its place at once, so its position can be read right after a click.
    void choosersPick() {
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *row =
            h.show("Column { spacing: 10; property alias icons: icons; property alias colours: colours;"
                   " IconChooser { id: icons; objectName: \"icons\"; icon: \"book\"; onPicked: v => icon = v }"
                   " ColourChooser { id: colours; objectName: \"colours\"; colour: \"#3b82f6\";"
                   " onPicked: v => colour = v } }");
        QVERIFY2(row, qPrintable(h.warnings.join(QLatin1Char(10))));
        QQuickItem *icons = h.child(row, "icons");
        QQuickItem *colours = h.child(row, "colours");
        // Lower-case text draws the blue but selects no swatch.
        QVERIFY(!h.child(colours, "ring")->isVisible());
        QVERIFY(h.child(icons, "ring")->isVisible());

        auto selected = [](QQuickItem *item) { return spokenSelected(item); };
        QQuickItem *book = h.child(icons, "icon:book");
        QQuickItem *house = h.child(icons, "icon:house");
        QVERIFY(selected(book));
        QVERIFY(!selected(house));
        // A starting count, since only the increase matters: a click on an icon adds one, also
        // when it picks the icon that is already selected.
        const int ticks = h.desk.records().haptics;
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(house));
        h.settle();
        QCOMPARE(icons->property("icon").toString(), QStringLiteral("house"));
        QVERIFY(selected(house));
        QCOMPARE(h.desk.records().haptics, ticks + 1);
        // Picking the selected one again ticks and keeps the value.
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(house));
        h.settle();
        QCOMPARE(icons->property("icon").toString(), QStringLiteral("house"));
        QCOMPARE(h.desk.records().haptics, ticks + 2);

        // The ring was hidden while the lower-case colour matched no swatch. This pick writes the
        // swatch's own spelling, so the ring must now appear.
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(h.child(colours, "swatch:#10B981")));
        QCOMPARE(colours->property("colour").toString(), QStringLiteral("#10B981"));
        QVERIFY(h.child(colours, "ring")->isVisible());
        // Slot 1 times the step of 36. The same step gives 7 * 36 for #F97316 in the animation
        // cases.
        QCOMPARE(h.child(colours, "ring")->x(), 36.0);
        VERIFY_QUIET(h);
    }

    // A pick writes the host's value and nothing else, so the control keeps
    // following its host when the host changes the value later.
    void controlsFollowTheirHost_data() {
        // Every value is written as text, the booleans of the toggle row included; the test turns
        // them into real booleans where needed. The later value differs from the picked one,
        // otherwise the last comparison would also pass for a control that no longer follows.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("later");
        QTest::newRow("icon chooser") << "IconChooser { icon: host.value; onPicked: v => host.value = v }"
                                      << "book"
                                      << "icon:house" << QByteArray("icon") << "house"
                                      << "video";
        QTest::newRow("colour chooser") << "ColourChooser { colour: host.value; onPicked: v => host.value = v }"
                                        << "#3B82F6"
                                        << "swatch:#10B981" << QByteArray("colour") << "#10B981"
                                        << "#F97316";
        QTest::newRow("layout chooser")
            << "LayoutChooser { width: 420; layout: host.value; onPicked: v => host.value = v }"
            << "autoTile"
            << "layout:strip" << QByteArray("layout") << "strip"
            << "savedPositions";
        // Opened from the start, because the icons to click are inside the popover.
        QTest::newRow("badge icon picker")
            << "BadgeIconPicker { x: 200; size: 40; open: true; icon: host.value; onPicked: v => host.value = v }"
            << "house"
            << "icon:video" << QByteArray("icon") << "video"
            << "book";
        QTest::newRow("toggle row")
            << "ToggleRow { width: 300; title: \"Snapping\"; isOn: host.value; onToggled: v => host.value = v }"
            << "false"
            << "switch" << QByteArray("isOn") << "true"
            << "false";
    }
    // The control's property is bound to host.value. In QML a plain assignment to a bound property
    // removes the binding, so a control that stored the pick in its own property would look right
    // after the click and then miss the later change. The last comparison is the one that catches
    // this.
    void controlsFollowTheirHost() {
        QFETCH(QString, control);
        QFETCH(QString, initial);
        QFETCH(QString, clicked);
        QFETCH(QByteArray, property);
        QFETCH(QString, picked);
        QFETCH(QString, later);
        DesignHarness h;
        h.setReduceMotion(true);
        // Decides how the value is written into the QML: false goes in bare as a boolean, while
        // book goes in with double quotes as a string.
        const bool flag = initial == QLatin1String("false") || initial == QLatin1String("true");
        const QString value = flag ? initial : QLatin1Char('"') + initial + QLatin1Char('"');
        // The object name is slipped in after the control's opening brace. The replacement applies
        // to every space followed by a brace, so a row may hold just one such place: a handler
        // with a body in braces would get an object name inside its code.
        QQuickItem *host =
            h.show(QStringLiteral("Item { id: host; width: 440; height: 300; property var value: %1; %2 }")
                       .arg(value, control.replace(QLatin1String(" {"), QLatin1String(" { objectName: \"control\";"))));
        QVERIFY2(host, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QQuickItem *item = h.child(host, "control");
        QQuickItem *target = h.child(host, clicked);
        QVERIFY2(item && target, qPrintable(h.warnings.join(QLatin1Char(10))));
        // For the badge picker the target sits in a popover that may still be opening; a click
        // before it shows would miss it.
        QTRY_VERIFY(target->isVisible());
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(target));
        h.settle();
        // Compared as text, which works for both kinds of value because a boolean QVariant turns
        // into "true" or "false".
        QCOMPARE(host->property("value").toString(), picked);
        QCOMPARE(item->property(property).toString(), picked);
        // A boolean has to be written as a boolean. The text "false" is a non-empty string, which
        // JavaScript treats as true.
        host->setProperty("value", flag ? QVariant(later == QLatin1String("true")) : QVariant(later));
        // No settling is needed before this reading, since a QML binding is re-evaluated as soon
        // as the property it depends on changes.
        QCOMPARE(item->property(property).toString(), later);
        VERIFY_QUIET(h);
    }

    // A pick with the mouse changes the icon and leaves the popover open, so that several icons
    // can be tried in turn. A pick with Space closes it, as badgeIconsByKeyboard checks.
    void badgePopoverStaysOpen() {
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *badge = h.show("BadgeIconPicker { x: 20; y: 10; icon: \"house\"; colour: \"#F59E0B\"; size: 40;"
                                   " onPicked: v => icon = v }");
        QVERIFY2(badge, qPrintable(h.warnings.join(QLatin1Char(10))));
        QObject *popover = badge->findChild<QObject *>("popover");
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(badge));
        QVERIFY(badge->property("open").toBool());
        // opened turns true only when the opening transition is over, while visible is true from
        // its start. Waiting for opened means that the icons have stopped moving before one is
        // clicked.
        QTRY_VERIFY(popover->property("opened").toBool());
        QQuickItem *chooser = h.child(badge, "chooser");
        QVERIFY2(chooser, qPrintable(h.warnings.join(QLatin1Char(10))));
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(h.child(chooser, "icon:video")));
        QCOMPARE(badge->property("icon").toString(), QStringLiteral("video"));
        QVERIFY(badge->property("open").toBool());
        QVERIFY(popover->property("visible").toBool());
        VERIFY_QUIET(h);
    }

    // The icons are reached from the keyboard as a row: the popover opens on the Scene's
    // icon, the arrows move along, Space picks and closes it, Escape closes it; either gives
    // the keyboard back to the badge, its ring showing.
    void badgeIconsByKeyboard() {
        // The badge starts on book and has a neighbour on either side, which lets the test move
        // right from it and later run into the left end.
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *badge =
            h.show("BadgeIconPicker { x: 20; y: 10; icon: \"book\"; size: 40; onPicked: v => icon = v }");
        QVERIFY2(badge, qPrintable(h.warnings.join(QLatin1Char(10))));
        QObject *popover = badge->findChild<QObject *>("popover");
        QTest::mouseClick(&h.window, Qt::LeftButton, {}, DesignHarness::centreOf(badge));
        QTRY_VERIFY(popover->property("opened").toBool());
        QQuickItem *chooser = h.child(badge, "chooser");
        // A missing option counts as not focused, so the QTRY checks can keep asking while the
        // popover is still being built.
        const auto focused = [&](const char *icon) {
            QQuickItem *option = h.child(chooser, QStringLiteral("icon:") + QLatin1String(icon));
            return option && option->hasActiveFocus();
        };
        QTRY_VERIFY(focused("book"));
        QTest::keyClick(&h.window, Qt::Key_Right);
        QVERIFY(focused("paintbrush"));
        QTest::keyClick(&h.window, Qt::Key_Space);
        QCOMPARE(badge->property("icon").toString(), QStringLiteral("paintbrush"));
        QTRY_VERIFY(!popover->property("visible").toBool());
        // visualFocus is true only when a control got the focus in a keyboard manner, so plain
        // active focus is not enough. The popover was opened with the mouse, but closing it with
        // Space must still bring up the ring.
        QVERIFY(h.child(badge, "badge")->property("visualFocus").toBool());
        // Sent to the window, not to an item, so it reopens the popover only if the badge really
        // has the keyboard again.
        QTest::keyClick(&h.window, Qt::Key_Space);
        QTRY_VERIFY(popover->property("opened").toBool());
        QTRY_VERIFY(focused("paintbrush"));
        // Two steps left from paintbrush: first book, then briefcase.
        QTest::keyClick(&h.window, Qt::Key_Left);
        QTest::keyClick(&h.window, Qt::Key_Left);
        QVERIFY(focused("briefcase"));
        // briefcase is the first icon, and a further step left stays there instead of wrapping
        // round to the last one.
        QTest::keyClick(&h.window, Qt::Key_Left);
        QVERIFY(focused("briefcase"));
        QTest::keyClick(&h.window, Qt::Key_Escape);
        QTRY_VERIFY(!popover->property("visible").toBool());
        QVERIFY(!badge->property("open").toBool());
        QVERIFY(h.child(badge, "badge")->hasActiveFocus());
        QVERIFY(h.child(badge, "badge")->property("visualFocus").toBool());
        // The arrows moved the focus to briefcase, but Escape came without Space. Moving alone
        // must not pick, so the icon is still the one chosen before.
        QCOMPARE(badge->property("icon").toString(), QStringLiteral("paintbrush"));
        VERIFY_QUIET(h);
    }

    // A hover help shows its text inside its own box, beside the control it tells about.
    void hoverHelpInItsBox_data() {
        // host is the object name of the control to hover and tip that of its popup, both looked
        // up inside the shown item. The notice row sets dismiss because the close button is hidden
        // without it.
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("tip");
        QTest::newRow("badge") << "BadgeIconPicker { x: 60; y: 60; icon: \"house\"; size: 40 }"
                               << "badge"
                               << "tip";
        QTest::newRow("notice close") << "FeedbackNotice { x: 20; y: 60; width: 320; title: \"Saved\";"
                                         " dismiss: function() {} }"
                                      << "close"
                                      << "closeTip";
    }
    // Hovers the control, waits for the popup to open fully, and compares rectangles in scene
    // coordinates. Popup and control have different parents, so positions relative to their
    // parents could not be compared.
    void hoverHelpInItsBox() {
        QFETCH(QString, qml);
        QFETCH(QString, host);
        QFETCH(QString, tip);
        DesignHarness h;
        h.setReduceMotion(true);
        h.window.resize(400, 300);
        QQuickItem *item = h.show(qml);
        QVERIFY2(item, qPrintable(h.warnings.join(QLatin1Char(10))));
        QQuickItem *control = h.child(item, host);
        QObject *popup = item->findChild<QObject *>(tip);
        QVERIFY(control && popup);
        QTest::mouseMove(&h.window, QPoint(1, 1));
        QTest::mouseMove(&h.window, DesignHarness::centreOf(control));
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 5000);
        auto *box = popup->property("background").value<QQuickItem *>();
        auto *text = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(box && text);
        const QRectF boxRect = box->mapRectToScene(box->boundingRect());
        // Uses the implicit size, which is the room the text needs, rather than the size it was
        // given. A text squeezed into a box too small for it would otherwise seem to fit.
        const QRectF textRect = text->mapRectToScene(QRectF(0, 0, text->implicitWidth(), text->implicitHeight()));
        QVERIFY2(boxRect.contains(textRect), qPrintable(QStringLiteral("box %1x%2, text %3x%4")
                                                            .arg(boxRect.width())
                                                            .arg(boxRect.height())
                                                            .arg(textRect.width())
                                                            .arg(textRect.height())));
        // The help must not cover its control, where it would also lie under the pointer that
        // opened it.
        QVERIFY(!boxRect.intersects(control->mapRectToScene(control->boundingRect())));
        VERIFY_QUIET(h);
    }

    // kinds decides which cards exist: savedPositions is left out here, so no card of that name
    // may be found. The selected card stands at full size and the other at 0.98, readable without
    // a wait because of Reduce Motion.
    void layoutChooserCards() {
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *chooser =
            h.show("LayoutChooser { width: 420; layout: \"strip\"; kinds: [\"autoTile\", \"strip\"] }");
        QVERIFY2(chooser, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QQuickItem *tile = h.child(chooser, "layout:autoTile");
        QQuickItem *strip = h.child(chooser, "layout:strip");
        QVERIFY(!h.child(chooser, "layout:savedPositions"));
        QCOMPARE(h.child(strip, "label")->property("text").toString(), QStringLiteral("Scrolling strip"));
        QCOMPARE(h.child(tile, "label")->property("text").toString(), QStringLiteral("Auto-tile"));
        QCOMPARE(tile->width(), strip->width()); // the cards share the row
        QCOMPARE(tile->scale(), 0.98);
        QCOMPARE(strip->scale(), 1.0);
        VERIFY_QUIET(h);
    }

    // In German, in the setup window's narrow chooser, each card's name reads in full
    // (on a second line where it must) and the cards stay as tall as each other.
    void layoutChooserNamesReadInFull() {
        // Installed before the snippet is made, so the names are German from the first evaluation
        // and no retranslate() is needed, unlike in infoButton.
        QTranslator *german = installTranslation(QLocale(QStringLiteral("de")));
        QVERIFY(german);
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *chooser =
            h.show("LayoutChooser { width: 268; layout: \"savedPositions\"; kinds: [\"savedPositions\", \"strip\"] }");
        QVERIFY2(chooser, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QQuickItem *saved = h.child(chooser, "layout:savedPositions");
        QQuickItem *strip = h.child(chooser, "layout:strip");
        for (QQuickItem *card : {saved, strip}) {
            QQuickItem *label = h.child(card, "label");
            // truncated is the Text item's own report that some of its content did not fit; the
            // label is printed on failure to show which name was cut.
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(label->property("text").toString()));
        }
        // One name may wrap while the other does not, so equal heights mean that the shorter card
        // grows along with the taller one.
        QCOMPARE(saved->height(), strip->height());
        // Taken off the application again, or the English labels compared in other tests would
        // come out in German.
        QCoreApplication::removeTranslator(german);
        delete german;
        VERIFY_QUIET(h);
    }

    // The scene lists three apps but stores no positions, so the map has to place three tiles by
    // itself. A tile's object name is the bundle ID, a # and an index. The first app in the list
    // is the front window, the second is not.
    void sceneMapTiles() {
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *map =
            h.show("SceneMap { width: 160; height: 100; scene: JSON.parse('" + sampleSceneJson().simplified() + "') }");
        QVERIFY2(map, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QCOMPARE(map->property("tileCount").toInt(), 3);
        QCOMPARE(map->property("margin").toDouble(), 2.2);
        QCOMPARE(map->property("corner").toDouble(), 7.0);
        QQuickItem *front = h.child(map, "tile:com.example.editor#0");
        QVERIFY2(front, qPrintable(h.warnings.join(QLatin1Char(10))));
        QCOMPARE(front->property("front").toBool(), true);
        // Tiles fade and grow in when motion is allowed; under Reduce Motion they must be at full
        // opacity and scale without a wait.
        QCOMPARE(front->opacity(), 1.0);
        QCOMPARE(front->scale(), 1.0);
        QCOMPARE(h.child(map, "tile:com.example.notes#0")->property("front").toBool(), false);
        VERIFY_QUIET(h);
    }

    // A tile that stays keeps its view and moves; under Reduce Motion at once.
    // Tiles that go, go without a warning.
    void sceneMapTileMoves_data() {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("motion") << false;
        QTest::newRow("reduce motion") << true;
    }
    // Shows two windows with stored frames, then swaps in a scene that differs only in the x of
    // com.a, from 0 to 0.5. The tile must be the same object before and after, and must slide
    // there or jump, depending on the setting.
    void sceneMapTileMoves() {
        QFETCH(bool, reduceMotion);
        DesignHarness h;
        // One display whose name, D, matches the layouts key and the displayUUID in the scene
        // below, so that the stored frames have a display to belong to.
        h.context.displays = [] { return QList<tw::Display>{tw::Display{"D", QRectF(0, 0, 1000, 800), false}}; };
        h.setReduceMotion(reduceMotion);
        QQuickItem *map = h.show(
            "SceneMap {\n"
            "    width: 200; height: 100\n"
            "    function sceneWith(x) {\n"
            "        return { id: '5E0C8D4A-7A3B-4C47-9B3E-0C1D2E3F4A5B', name: 'W', icon: 'book', colour: '#3B82F6',\n"
            "                 apps: ['com.a', 'com.b'], layout: 'savedPositions',\n"
            "                 layouts: { D: [\n"
            "                     { bundleID: 'com.a', index: 0, displayUUID: 'D', unitFrame: [[x, 0], [0.5, 1]] },\n"
            "                     { bundleID: 'com.b', index: 0, displayUUID: 'D', unitFrame: [[0, 0], [0.2, 0.2]] } ] "
            "} };\n"
            "    }\n"
            "    scene: sceneWith(0)\n"
            "}");
        QVERIFY2(map, qPrintable(h.warnings.join(QLatin1Char(10))));
        // Waits until the tile has finished growing in, so that the starting x is not read in the
        // middle of the first animation.
        QTRY_COMPARE(h.child(map, "tile:com.a#0")->opacity(), 1.0);
        QQuickItem *tile = h.child(map, "tile:com.a#0");
        const double before = tile->x();
        // The scene is built by the map's own QML function, so both scenes have the same shape. An
        // untyped QML function takes and returns QVariant, which is why the argument and the
        // result are wrapped that way.
        QVERIFY(QMetaObject::invokeMethod(map, [map] {
            QVariant scene;
            QMetaObject::invokeMethod(map, "sceneWith", Q_RETURN_ARG(QVariant, scene), Q_ARG(QVariant, 0.5));
            map->setProperty("scene", scene);
        }));
        // The same pointer means the tile was kept. A tile that was replaced would have no old
        // place to slide from.
        QCOMPARE(h.child(map, "tile:com.a#0"), tile); // same view
        // Half the width inside the margins: with a margin of 2, for example, the inner width is
        // 200 - 4 = 196 and the tile moves 98 pixels.
        const double target = before + 0.5 * (200 - 2 * map->property("margin").toDouble());
        if (reduceMotion)
            QCOMPARE(tile->x(), target);
        else
            QVERIFY(tile->x() < target - 1);
        // The slide ends at the same place for both settings; the small tolerance allows for the
        // last steps of the animation.
        QTRY_VERIFY(qAbs(tile->x() - target) < 0.05);
        // Tiles that go leave quietly (their index is -1 on the way out).
        map->setProperty("scene", QVariant());
        h.settle();
        // An empty scene leaves no tiles. The quiet check that follows would show any binding that
        // failed while they were being removed.
        QCOMPARE(map->property("tileCount").toInt(), 0);
        VERIFY_QUIET(h);
    }

    // Small windows lose detail in steps: at 140 by 69 the dots go while the icon stays, and at 60
    // by 19 both are gone.
    void miniWindowDetails_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("dots");
        QTest::addColumn<bool>("icon");
        QTest::newRow("large") << QSizeF(140, 90) << true << true;
        QTest::newRow("too short for dots") << QSizeF(140, 69) << false << true;
        QTest::newRow("too small for an icon") << QSizeF(60, 19) << false << false;
    }
    void miniWindowDetails() {
        QFETCH(QSizeF, size);
        QFETCH(bool, dots);
        QFETCH(bool, icon);
        DesignHarness h;
        // Registers the app under the bundle ID that the snippet uses, before the window is made
        // and looks for its icon.
        h.desk.addApp({.bundleID = "com.example.editor", .name = "Editor"});
        QQuickItem *window =
            h.show(QStringLiteral("MiniWindow { width: %1; height: %2; bundleID: \"com.example.editor\" }")
                       .arg(size.width())
                       .arg(size.height()));
        QVERIFY2(window, qPrintable(h.warnings.join(QLatin1Char(10))));
        h.settle();
        QCOMPARE(h.child(window, "dots")->isVisible(), dots);
        QCOMPARE(h.child(window, "icon")->isVisible(), icon);
        VERIFY_QUIET(h);
    }

    // A hidden shadow (every shadow without a compositor) is never painted
    // and costs no blur; a shown one is blurred once for every shadow of its
    // size and look.
    void shadowsBlurOnlyWhatShows() {
        // The counters are static and run through the whole process, so only differences from a
        // noted value are checked. Both shadows share one size and blur: showing the first must
        // cost one blur and showing the second none.
        DesignHarness h;
        const int painted = SoftShadow::paints();
        QQuickItem *root =
            h.show("Item { width: 400; height: 300\n"
                   "  property alias first: a.visible; property alias second: b.visible\n"
                   "  SoftShadow { id: a; visible: false; x: 10; y: 10; width: 173; height: 97; blur: 24 }\n"
                   "  SoftShadow { id: b; visible: false; x: 10; y: 150; width: 173; height: 97; blur: 24 }\n"
                   "}");
        QVERIFY2(root, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        // Noted after the window is exposed but while both shadows are hidden. The 173 by 97 size
        // should not be used by an earlier shadow in this process, since a blur already done could
        // be used again and the count would not rise.
        const int before = SoftShadow::blurs();
        // Renders a frame and tests one pixel against the white background. The points lie in the
        // middle of the shadows: 10 + 173 / 2 is about 96, 10 + 97 / 2 about 58, and 150 + 97 / 2
        // about 198.
        const auto shadowAt = [&](int x, int y) { return h.window.grabWindow().pixelColor(x, y) != Qt::white; };
        QVERIFY(!shadowAt(96, 58));
        QCOMPARE(SoftShadow::blurs(), before);
        // Compared with the count from before the snippet was made, so it covers the first frames
        // as well as the grab just taken.
        QCOMPARE(SoftShadow::paints(), painted);
        root->setProperty("first", true);
        QTRY_VERIFY(shadowAt(96, 58));
        root->setProperty("second", true);
        QTRY_VERIFY(shadowAt(96, 198));
        // Two shadows are now on screen, but only one blur was added.
        QCOMPARE(SoftShadow::blurs(), before + 1);
        VERIFY_QUIET(h);
    }

    // The simulated clock makes the edge exact: with an interval of 2 seconds nothing happens at
    // 1999 ms, and one more millisecond brings the first beat.
    void beatTicksOnTheClock() {
        DesignHarness h;
        QQuickItem *beat = h.show("Beat { seconds: 2 }");
        QVERIFY2(beat, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.settle();
        QCOMPARE(beat->property("beat").toInt(), 0);
        h.desk.clock().advance(Millis(1999));
        QCOMPARE(beat->property("beat").toInt(), 0);
        h.desk.clock().advance(Millis(1));
        QCOMPARE(beat->property("beat").toInt(), 1);
        // Hidden: no ticks; shown again: a full interval before the next one.
        h.window.hide();
        h.settle();
        // Enough time for five beats, none of which may be counted or made up for once the window
        // is back.
        h.desk.clock().advance(Millis(10000));
        QCOMPARE(beat->property("beat").toInt(), 1);
        h.window.show();
        h.settle();
        h.desk.clock().advance(Millis(2000));
        QCOMPARE(beat->property("beat").toInt(), 2);
        VERIFY_QUIET(h);
    }

    // A picture under a hidden item (a closed demo) does not tick: a running
    // animation keeps the window drawing even where nothing shows.
    void beatStillWhileHidden() {
        // Here the window stays on screen and only the parent item is hidden. The beat has to
        // notice that it is not visible itself, not just that its window is gone.
        DesignHarness h;
        QQuickItem *root = h.show("Item { property alias beat: b.beat; Beat { id: b; seconds: 2 } }");
        QVERIFY2(root, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.settle();
        root->setVisible(false);
        h.desk.clock().advance(Millis(10000));
        QCOMPARE(root->property("beat").toInt(), 0);
        root->setVisible(true);
        // Exactly one beat after one full interval: the 10 seconds spent hidden left nothing over
        // towards the next one.
        h.desk.clock().advance(Millis(2000));
        QCOMPARE(root->property("beat").toInt(), 1);
        VERIFY_QUIET(h);
    }

    // A picture left open goes round once, then holds still until its
    // window shows again.
    void beatRestsAfterARound() {
        // restAfter counts beats. Three beats of 2 seconds are done at 6000 ms, and the next 20
        // seconds, room for ten more, must change nothing.
        DesignHarness h;
        QQuickItem *beat = h.show("Beat { seconds: 2; restAfter: 3 }");
        QVERIFY2(beat, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.settle();
        h.desk.clock().advance(Millis(6000));
        QCOMPARE(beat->property("beat").toInt(), 3);
        h.desk.clock().advance(Millis(20000));
        QCOMPARE(beat->property("beat").toInt(), 3);
        h.window.hide();
        h.settle();
        h.window.show();
        h.settle();
        h.desk.clock().advance(Millis(20000));
        // Showing the window again allows one more round, and no more: 3 + 3 = 6, although 20
        // seconds would hold ten beats.
        QCOMPARE(beat->property("beat").toInt(), 6);
        VERIFY_QUIET(h);
    }

    // With Reduce Motion neither the beat nor the glow may start, even after time for five beats.
    // Switching it off while the items exist must set the glow moving at once, so the setting has
    // to be followed and not just read on creation.
    void beatAndAuraStillUnderReduceMotion() {
        DesignHarness h;
        h.setReduceMotion(true);
        QQuickItem *root = h.show("Item { property alias beat: b.beat; property alias drifting: a.drifting;"
                                  " Beat { id: b; seconds: 2 } Aura { id: a; width: 100; height: 100 } }");
        QVERIFY2(root, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.desk.clock().advance(Millis(10000));
        QCOMPARE(root->property("beat").toInt(), 0);
        QCOMPARE(root->property("drifting").toBool(), false);
        h.setReduceMotion(false);
        QCOMPARE(root->property("drifting").toBool(), true);
        VERIFY_QUIET(h);
    }

    // A window the desk calls covered shows nothing: the beat and the glow
    // stop until it is uncovered.
    void beatAndAuraStillWhileCovered() {
        // Covers and uncovers the window through the desk's simulated cover. The glow's rest time
        // is set to an hour, so when it stops drifting the cover is the cause and not its own
        // rest.
        DesignHarness h;
        QQuickItem *root = h.show("Item { property alias beat: b.beat; property alias drifting: a.drifting;"
                                  " Beat { id: b; seconds: 2 } Aura { id: a; width: 100; height: 100;"
                                  " restMillis: 3600000 } }");
        QVERIFY2(root, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.settle();
        QVERIFY(root->property("drifting").toBool());
        const quint64 window = h.window.winId();
        sim::SimWindowCover &cover = *h.desk.windowCover();
        // One follower for the beat and one for the glow. The count matters again at the end, when
        // both must have let go.
        QCOMPARE(cover.follows(window), 2);

        cover.setCovered(window, true);
        h.settle();
        QVERIFY(!root->property("drifting").toBool());
        // Taken after the window is covered, because only the beats from here on must stay away.
        const int beat = root->property("beat").toInt();
        h.desk.clock().advance(Millis(10000));
        QCOMPARE(root->property("beat").toInt(), beat);

        cover.setCovered(window, false);
        h.settle();
        QVERIFY(root->property("drifting").toBool());
        h.desk.clock().advance(Millis(4000));
        // Two intervals have passed since the window was uncovered; the test asks only that the
        // beat goes on, not for an exact count.
        QVERIFY(root->property("beat").toInt() > beat);
        // Deleting the items must end their following of the window. Without that the count would
        // stay above zero and the cover would keep followers that no longer exist.
        delete root;
        QCOMPARE(cover.follows(window), 0);
        VERIFY_QUIET(h);
    }

    // A still window draws nothing: the glow rests after a while; a new
    // colour (a picture's turn, every few seconds) fades in without waking it.
    void auraRestsWhenNothingChanges() {
        // The short rest time of 50 ms lets the glow come to rest soon after the window shows, so
        // the colour can be changed while it is still.
        DesignHarness h;
        QQuickItem *root = h.show("Aura { width: 100; height: 100; restMillis: 50 }");
        QVERIFY2(root, qPrintable(h.warnings.join(QLatin1Char(10))));
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QTRY_VERIFY(root->property("resting").toBool());
        QVERIFY(!root->property("drifting").toBool());
        root->setProperty("colour", QColor(0xEC4899));
        QVERIFY(!root->property("drifting").toBool());
        // shownColour trails colour during the fade and reaches it at the end. QColor built from a
        // plain RGB number is opaque, so the comparison expects full alpha too.
        QTRY_COMPARE(root->property("shownColour").value<QColor>(), QColor(0xEC4899));
        VERIFY_QUIET(h);
    }
};

// Supplies main(), which creates the application object and runs the slots above. The class with
// Q_OBJECT is declared in a .cpp, so the .moc include after this line has to stay, or its
// meta-object code would be absent.
QTEST_MAIN(TestDesignViews)
#include "tst_design_views.moc"
