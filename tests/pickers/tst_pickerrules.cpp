// The pickers' pure rules: stepping, start index, the Scene summary, the
// columns, the back key, the window list, the map and the cheat sheet.

#include "PickerFixture.h"
#include "pickers/PickerRules.h"

using namespace tw;
using namespace tw::test;

namespace {

// The number serves as process and window ID alike, so each window belongs to a process of its
// own.
AXWindow window(WindowNumber number, const QString &bundle, const QRectF &frame = {0, 0, 100, 100}) {
    AXWindow w;
    w.pid = Pid(number);
    w.windowID = number;
    w.bundleID = bundle;
    w.frame = frame;
    return w;
}

// Keeps the order, so comparing the result checks the sorting as well as the choice of windows.
QList<WindowNumber> numbers(const QList<AXWindow> &windows) {
    QList<WindowNumber> list;
    for (const AXWindow &w : windows)
        list << w.windowID;
    return list;
}

QStringList titles(const SheetSection &section) {
    QStringList list;
    for (const SheetRow &row : section.rows)
        list << row.title;
    return list;
}

} // namespace

// Every test passes plain values to a rule and compares what comes back, so none of them needs the
// desk from the fixture.
class TestPickerRules : public QObject {
    Q_OBJECT

private slots:
    void stepping_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        // 0 - 1 = -1 has to become 2. The % of C++ would leave it at -1, so negative sums need
        // care.
        QTest::newRow("back from the first wraps") << 0 << -1 << 3 << 2;
        QTest::newRow("forward from the last wraps") << 2 << 1 << 3 << 0;
        // An empty list gives 0 instead of a division by zero. Callers have to check for emptiness
        // themselves, as 0 is no valid index there.
        QTest::newRow("no items") << 5 << 0 << 0 << 0;
        // 1 - 7 = -6 is a multiple of 3, so the result is 0 after going round more than once.
        QTest::newRow("far back") << 1 << -7 << 3 << 0;
    }
    void stepping() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, n);
        QFETCH(int, expected);
        QCOMPARE(wrappedIndex(a, b, n), expected);
    }

    void startIndex_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<std::optional<int>>("current");
        QTest::addColumn<std::optional<int>>("other");
        QTest::addColumn<std::optional<int>>("expected");
        const std::optional<int> none;
        // The arguments are the count, the current index and the one used before it. With 1
        // current and 0 before it, cycling starts at 0, so a quick tap goes back and forth between
        // two items.
        QTest::newRow("the previous one") << 3 << std::optional(1) << std::optional(0) << std::optional(0);
        QTest::newRow("previous is current: the next") << 3 << std::optional(1) << std::optional(1) << std::optional(2);
        QTest::newRow("last current wraps") << 3 << std::optional(2) << none << std::optional(0);
        QTest::newRow("nothing known: the first") << 3 << none << none << std::optional(0);
        // Index 5 does not exist among 3 items, so it counts as unknown and the start is the one
        // after the current: 1 + 1 = 2.
        QTest::newRow("other out of range ignored") << 3 << std::optional(1) << std::optional(5) << std::optional(2);
        // Here emptiness is told apart: the result is no index, where wrappedIndex() gives 0.
        QTest::newRow("no items") << 0 << none << none << none;
    }
    void startIndex() {
        QFETCH(int, n);
        QFETCH(std::optional<int>, current);
        QFETCH(std::optional<int>, other);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(nextCyclingIndex(n, current, other), expected);
    }

    void summary_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("apps");
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one app") << int(DeskScene::LayoutKind::savedPositions) << 1 << false
                                 << "Saved positions · 1 app";
        // Zero takes the plural; only exactly one app reads "1 app".
        QTest::newRow("no apps") << int(DeskScene::LayoutKind::savedPositions) << 0 << false
                                 << "Saved positions · 0 apps";
        QTest::newRow("asleep strip") << int(DeskScene::LayoutKind::strip) << 3 << true
                                      << "Scrolling strip · 3 apps · asleep";
        QTest::newRow("auto-tile") << int(DeskScene::LayoutKind::autoTile) << 2 << false << "Auto-tile · 2 apps";
    }
    void summary() {
        QFETCH(int, layout);
        QFETCH(int, apps);
        QFETCH(bool, asleep);
        QFETCH(QString, expected);
        DeskScene s = scene(QStringLiteral("S"));
        s.layout = DeskScene::LayoutKind(layout);
        // scene() comes with one app already, which would put the count off by one.
        s.apps.clear();
        for (int i = 0; i < apps; ++i)
            s.apps << QStringLiteral("com.example.app%1").arg(i);
        if (asleep) s.asleep = true;
        QCOMPARE(sceneSummary(s), expected);
    }

    void columns() {
        QCOMPARE(pickerColumns(1000.0), 5);
        QCOMPARE(pickerColumns(200.0), 1);
        // Without a known width the answer is a fixed seven columns.
        QCOMPARE(pickerColumns(std::nullopt), 7);
    }

    // The back key is the forward key plus Shift, and none when that is the forward key itself.
    void backKeys() {
        QCOMPARE(backKey(optionTab), std::optional(Shortcut{48, carbon::optionKey | carbon::shiftKey}));
        // Adding Shift to a key that already has it changes nothing, and one key cannot step both
        // ways.
        QCOMPARE(backKey(Shortcut{48, carbon::optionKey | carbon::shiftKey}), std::nullopt);
    }

    // Focused first, then front to back; windows the on-screen list lacks
    // last in the engine's order; minimised, hidden and other apps' windows out.
    void windowOrder() {
        AXWindow focused = window(5, "com.example.editor");
        AXWindow unrankedA = window(7, "com.example.editor");
        AXWindow back = window(3, "com.example.editor");
        AXWindow front = window(4, "com.example.notes");
        AXWindow unrankedB = window(8, "com.example.notes");
        AXWindow minimised = window(9, "com.example.notes");
        minimised.minimized = true;
        AXWindow hidden = window(10, "com.example.notes");
        hidden.appHidden = true;
        AXWindow other = window(11, "com.example.mail");
        AXWindow anonymous = window(12, "");
        anonymous.bundleID.reset();
        // Windows 7 and 8 are missing from the order below, so their place in this list decides
        // that 7 comes before 8.
        const QList<AXWindow> all{unrankedA, back, minimised, focused, front, hidden, unrankedB, other, anonymous};
        // Window 4 is listed twice and must appear once; 9 and 10 are listed although they are
        // minimised and hidden, and must stay out.
        const QList<WindowNumber> order{11, 4, 5, 4, 3, 9, 10, 12};

        // The focused 5 leads, then the order gives 11, 4, 3 and 12 with repeats and unusable
        // windows skipped, and the unranked 7 and 8 close the list. Window 12 has no bundle ID and
        // still counts while no apps are named.
        QCOMPARE(numbers(pickerWindows(all, focused, std::nullopt, order)),
                 (QList<WindowNumber>{5, 11, 4, 3, 12, 7, 8}));
        const QStringList apps{"com.example.editor", "com.example.notes"};
        // Naming apps drops 11, whose app is not among them, and 12, which has no bundle ID to
        // match.
        QCOMPARE(numbers(pickerWindows(all, focused, apps, order)), (QList<WindowNumber>{5, 4, 3, 7, 8}));
        // The focused window of another application is left out.
        QCOMPARE(numbers(pickerWindows(all, other, apps, order)), (QList<WindowNumber>{4, 5, 3, 7, 8}));
    }

    void rowTexts() {
        QCOMPARE(pickerRowText(QStringLiteral("Editor"), QStringLiteral("notes.txt")), "Editor – notes.txt");
        QCOMPARE(pickerRowText(QStringLiteral("Editor"), QString()), "Editor");
        // With neither an app name nor a title the row still needs a text, so a general word
        // stands in.
        QCOMPARE(pickerRowText(std::nullopt, QString()), "Window");
        QCOMPARE(pickerRowText(std::nullopt, QStringLiteral("x")), " – x");
    }

    // The map shows the display under the selected window, 400 points wide.
    void map() {
        const QList<tw::Display> displays{{"L", QRectF(0, 25, 1440, 875), false},
                                          {"R", QRectF(1440, 0, 800, 600), false}};
        const QList<AXWindow> windows{window(1, "a", QRectF(100, 125, 720, 400)),
                                      window(2, "b", QRectF(1540, 100, 400, 300)),
                                      window(3, "c", QRectF(5000, 5000, 10, 10))};
        PickerMap m = pickerMap(windows, 1, displays);
        QCOMPARE(m.display, QRectF(1440, 0, 800, 600));
        // The scale is 400 / 800 = 0.5, so the height is 600 * 0.5 = 300.
        QCOMPARE(m.size, QSizeF(400, 300));
        QCOMPARE(m.tiles.size(), 1);
        // The index is the position in the list passed in, not the window number, which is 2 here.
        QCOMPARE(m.tiles[0].index, 1);
        // Positions count from the display's corner: (1540 - 1440) * 0.5 = 50 across and 100 * 0.5
        // = 50 down, with a size of 400 * 0.5 by 300 * 0.5.
        QCOMPARE(m.tiles[0].rect, QRectF(50, 50, 200, 150));
        // A window on no display: the first display.
        m = pickerMap(windows, 2, displays);
        QCOMPARE(m.display, displays[0].visible);
        // Window 1 lies at (100, 125) and the display starts at (0, 25), so both offsets are 100
        // before scaling by 400 / 1440, about 27.8 on the map.
        QCOMPARE(m.tiles[0].rect.topLeft(), QPointF(100 * 400.0 / 1440, 100 * 400.0 / 1440));
        // No displays at all: 1440 x 900.
        QCOMPARE(pickerMap(windows, 0, {}).size, QSizeF(400, 250));
    }

    // The defaults and three Scenes: no Windows section, nothing unbound.
    void sheetDefaults() {
        const QList<DeskScene> scenes{scene("Write"), scene("Code"), scene("Mail")};
        const QList<SheetSection> sections = sheetSections(ShortcutSet{}, scenes);
        QCOMPARE(sections.size(), 3);
        QCOMPARE(sections[0].title, "Scenes");
        QCOMPARE(titles(sections[0]),
                 (QStringList{"Scene switcher (hold, tap for last Scene)", "Undo Layout", "Write", "Code", "Mail"}));
        QCOMPARE(sections[0].rows[0].key, label(defaultShortcut(ShortcutAction::switcher)));
        // Two fixed rows come before the Scenes, so row 2 is the first Scene and carries the first
        // Scene key.
        QCOMPARE(sections[0].rows[2].key, label(defaultShortcut(ShortcutAction::scene1)));
        QCOMPARE(sections[1].title, "Scrolling strip");
        QCOMPARE(titles(sections[1]),
                 (QStringList{"Focus column left", "Focus column right", "Next column width", "Stack or unstack window",
                              "Full width (again goes back)", "Centre this column"}));
        QCOMPARE(sections[2].title, "Tidewell");
        QCOMPARE(titles(sections[2]), QStringList{"Show every shortcut"});
    }

    void sheetChanges() {
        // No Scenes: no Scene rows; an unassigned action has no row; a bound
        // toggle shows under Tidewell.
        ShortcutSet set;
        // Assigning no key takes the default away, and with it the "Undo Layout" row.
        set.assign(std::nullopt, ShortcutAction::undo);
        // The toggle has no row in sheetDefaults(), so it needs a key here before it can show.
        set.assign(Shortcut{35, carbon::controlKey | carbon::optionKey}, ShortcutAction::toggleTidewell);
        QList<SheetSection> sections = sheetSections(set, {});
        QCOMPARE(titles(sections[0]), QStringList{"Scene switcher (hold, tap for last Scene)"});
        QCOMPARE(titles(sections.last()), (QStringList{"Turn Tidewell on or off", "Show every shortcut"}));
        // Two Scenes: only the first two Scene keys.
        sections = sheetSections(ShortcutSet{}, {scene("A"), scene("B")});
        // Skips the switcher and Undo rows, leaving just the Scenes.
        QCOMPARE(titles(sections[0]).mid(2), (QStringList{"A", "B"}));
    }
};

// The rules need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestPickerRules)
#include "tst_pickerrules.moc"
