#include "EngineFixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tw;
using namespace tw::test;

namespace {

QStringList titles(const QList<AXWindow> &windows) {
    QStringList out;
    for (const AXWindow &w : windows)
        out << w.title;
    return out;
}

} // namespace

class TestWindowListing : public QObject {
    Q_OBJECT
private slots:
    // Which of an application's elements make it into the listing.
    void listingRules_data() {
        QTest::addColumn<QString>("subrole");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("appHidden");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("listed");

        const QString standard = ax::standardWindow;
        const QString dialog = QStringLiteral("AXDialog");
        QTest::newRow("standard") << standard << false << false << "Doc"
                                  << "" << true;
        QTest::newRow("dialog") << dialog << false << false << "Doc"
                                << "" << false;
        QTest::newRow("no subrole") << "" << false << false << "Doc"
                                    << "" << false;
        QTest::newRow("minimised dialog") << dialog << true << false << "Doc"
                                          << "" << true;
        QTest::newRow("titled, app hidden") << dialog << false << true << "Doc"
                                            << "" << true;
        QTest::newRow("untitled, app hidden") << dialog << false << true << ""
                                              << "" << false;
        QTest::newRow("standard, app hidden, untitled") << standard << false << true << ""
                                                        << "" << true;
        QTest::newRow("open panel") << standard << false << false << "Open"
                                    << "open-panel" << false;
        QTest::newRow("save panel") << standard << false << false << "Save"
                                    << "save-panel" << false;
        QTest::newRow("other identifier") << standard << false << false << "Doc"
                                          << "editor" << true;
    }
    void listingRules() {
        QFETCH(QString, subrole);
        QFETCH(bool, minimized);
        QFETCH(bool, appHidden);
        QFETCH(QString, title);
        QFETCH(QString, identifier);
        QFETCH(bool, listed);

        EngineFixture f;
        const Pid pid = f.desk.addApp({.bundleID = "com.example.a", .name = "A", .hidden = appHidden});
        sim::WindowSpec spec;
        spec.title = title;
        spec.subrole = subrole;
        spec.minimized = minimized;
        spec.identifier = identifier;
        f.desk.addWindow(pid, spec);

        f.engine.refresh();
        QCOMPARE(f.engine.windows().size(), listed ? 1 : 0);
        if (listed) {
            const AXWindow &w = f.engine.windows().first();
            QCOMPARE(w.pid, pid);
            QCOMPARE(w.bundleID, std::optional<QString>("com.example.a"));
            QCOMPARE(w.minimized, minimized);
            QCOMPARE(w.appHidden, appHidden);
            QCOMPARE(w.title, title);
        }
    }

    void windowWithoutPositionIsNotListed() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        const AXElement w = f.desk.addWindow(pid, {.title = "broken"});
        f.desk.addWindow(pid, {.title = "fine"});
        f.desk.failAttribute(w, ax::position, {AXError::failure, 0ms});
        f.engine.refresh();
        QCOMPARE(titles(f.engine.windows()), QStringList{"fine"});
    }

    void onlyRegularRunningAppsInWorkspaceOrder() {
        EngineFixture f;
        const Pid a = f.desk.addApp({.name = "A"});
        const Pid helper = f.desk.addApp({.name = "Helper", .policy = ActivationPolicy::accessory});
        const Pid b = f.desk.addApp({.name = "B"});
        f.desk.addWindow(b, {.title = "b", .number = 10});
        f.desk.addWindow(helper, {.title = "helper", .number = 20});
        f.desk.addWindow(a, {.title = "a", .number = 30});
        f.engine.refresh();
        QCOMPARE(titles(f.engine.windows()), QStringList({"a", "b"}));
    }

    // Within an application the list runs by window number; a window without
    // one is keyed by pid and element hash and comes first.
    void sortedByNumberAndKeyedByIdentity() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        f.desk.addWindow(pid, {.title = "300", .number = 300});
        const AXElement unnumbered = f.desk.addWindow(pid, {.title = "none", .number = 0});
        f.desk.addWindow(pid, {.title = "200", .number = 200});
        f.engine.refresh();

        QCOMPARE(titles(f.engine.windows()), QStringList({"none", "200", "300"}));
        const QString key = QString::number(pid) + "-" + QString::number(unnumbered.hash());
        QCOMPARE(f.engine.windows().first().id(), key);
        QCOMPARE(f.engine.windows().at(1).id(), QStringLiteral("200"));
        QVERIFY(f.engine.window(key).has_value());
        QCOMPARE(f.engine.window("300")->title, QStringLiteral("300"));
        QVERIFY(!f.engine.window("301").has_value());
    }

    // A window once seen as standard stays listed while the application keeps
    // it, whatever its subrole says now; once missing from a read it is forgotten.
    void rememberedStandardWindows() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        const AXElement w = f.desk.addWindow(pid, {.title = "doc"});
        f.engine.refresh();
        QCOMPARE(f.engine.windows().size(), 1);

        f.desk.window(w).subrole = "AXDialog";
        f.engine.refresh();
        QCOMPARE(f.engine.windows().size(), 1);

        f.desk.window(w).inAXWindows = false;
        f.engine.refresh();
        QCOMPARE(f.engine.windows().size(), 0);
        f.desk.window(w).inAXWindows = true;
        f.engine.refresh();
        QCOMPARE(f.engine.windows().size(), 0);
    }

    // Each part of a window's signature republishes the list when it alone
    // changes; resizability does not (the old record stays until something
    // else changes).
    void changeCountRisesOnlyWhenTheSignatureChanges_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("publishes");
        QTest::newRow("x by a quarter") << "x" << true;
        QTest::newRow("y by a quarter") << "y" << true;
        QTest::newRow("width by a quarter") << "width" << true;
        QTest::newRow("height by a quarter") << "height" << true;
        QTest::newRow("0 to -0") << "negative zero" << true;
        QTest::newRow("title") << "title" << true;
        QTest::newRow("minimised") << "minimized" << true;
        QTest::newRow("full screen") << "fullScreen" << true;
        QTest::newRow("application hidden") << "hidden" << true;
        QTest::newRow("resizability") << "resizable" << false;
    }
    void changeCountRisesOnlyWhenTheSignatureChanges() {
        QFETCH(QString, change);
        QFETCH(bool, publishes);
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        const AXElement w = f.desk.addWindow(pid, {.title = "doc", .frame = QRectF(0, 100, 800, 600)});
        f.desk.addWindow(pid, {.title = "other"});
        QSignalSpy windowsSpy(&f.engine, &WindowEngine::windowsChanged);
        QSignalSpy countSpy(&f.engine, &WindowEngine::changeCountChanged);

        f.engine.refresh();
        f.engine.refresh();
        QCOMPARE(f.engine.changeCount(), 1);
        QCOMPARE(windowsSpy.count(), 1);
        QCOMPARE(countSpy.count(), 1);
        QVERIFY(f.engine.windows().first().resizable);

        QRectF &frame = f.desk.window(w).frame;
        if (change == "x") frame.translate(0.25, 0);
        if (change == "y") frame.translate(0, 0.25);
        if (change == "width") frame.setWidth(800.25);
        if (change == "height") frame.setHeight(600.25);
        if (change == "negative zero") frame.moveLeft(-0.0);
        if (change == "title") f.desk.window(w).title = "renamed";
        if (change == "minimized") f.desk.window(w).minimized = true;
        if (change == "fullScreen") f.desk.window(w).fullScreen = true;
        if (change == "hidden") f.desk.hideApp(pid);
        if (change == "resizable") f.desk.window(w).fixedSize = true;
        f.engine.refresh();
        QCOMPARE(f.engine.changeCount(), publishes ? 2 : 1);
        QCOMPARE(windowsSpy.count(), publishes ? 2 : 1);
        const AXWindow listed = *f.engine.window(f.engine.windows().first().id());
        QCOMPARE(listed.element, w);
        QCOMPARE(listed.frame, f.desk.window(w).frame);
        if (!publishes) {
            QVERIFY(listed.resizable);
            // The next change that counts brings the new resizability along.
            f.desk.window(w).title = "renamed";
            f.engine.refresh();
            QCOMPARE(f.engine.changeCount(), 2);
            QVERIFY(!f.engine.windows().first().resizable);
        }
    }

    void focusedWindow() {
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        const AXElement doc = f.desk.addWindow(pid, {.title = "doc"});
        f.desk.focusWindow(doc);

        // Without a refresh the known focused window is not in the (empty) list.
        QVERIFY(!f.engine.knownFocusedWindow().has_value());
        QCOMPARE(f.engine.changeCount(), 0);

        const auto focused = f.engine.focusedWindow();
        QVERIFY(focused.has_value());
        QCOMPARE(focused->element, doc);
        QCOMPARE(f.engine.changeCount(), 1);
        QCOMPARE(f.engine.knownFocusedWindow()->element, doc);

        // A focused dialog is not listed: nothing, but the list was refreshed.
        const AXElement sheet = f.desk.addWindow(pid, {.title = "sheet", .subrole = "AXDialog"});
        f.desk.focusWindow(sheet);
        QVERIFY(!f.engine.focusedWindow().has_value());
        QCOMPARE(f.engine.changeCount(), 1); // the dialog changed nothing listed
    }

    // A hot key asks only the focused window's application, and still
    // answers with the window as it is now.
    void focusedWindowAsksOnlyItsApplication() {
        EngineFixture f;
        const Pid a = f.desk.addApp({.name = "A"});
        const Pid b = f.desk.addApp({.name = "B"});
        const AXElement doc = f.desk.addWindow(a, {.title = "doc"});
        f.desk.addWindow(b, {.title = "other"});
        f.desk.focusWindow(doc);
        f.engine.refresh();
        const QRectF moved(30, 40, 500, 300);
        f.desk.window(doc).frame = moved; // not yet told
        const int otherCalls = f.desk.records().calls.value(b);
        const auto focused = f.engine.focusedWindow();
        QVERIFY(focused.has_value());
        QCOMPARE(focused->element, doc);
        QCOMPARE(focused->frame, moved);
        QCOMPARE(f.desk.records().calls.value(b), otherCalls);
    }

    void displays_data() {
        QTest::addColumn<QList<tw::Screen>>("screens");
        QTest::addColumn<QList<tw::Display>>("expected");

        const tw::Screen primary{1, "UUID-1", {0, 0, 1920, 1080}, {0, 25, 1920, 1055}, true};
        const tw::Screen above{2, "UUID-2", {0, -1440, 2560, 1440}, {0, -1415, 2560, 1415}, false};
        const tw::Screen noUuid{3, "", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, false};
        QTest::newRow("one") << QList<tw::Screen>{primary} << QList<tw::Display>{{"UUID-1", {0, 25, 1920, 1055}, true}};
        QTest::newRow("above primary: negative y")
            << QList<tw::Screen>{primary, above}
            << QList<tw::Display>{{"UUID-1", {0, 25, 1920, 1055}, true}, {"UUID-2", {0, -1415, 2560, 1415}, false}};
        QTest::newRow("without a UUID: skipped")
            << QList<tw::Screen>{primary, noUuid} << QList<tw::Display>{{"UUID-1", {0, 25, 1920, 1055}, true}};
        QTest::newRow("none") << QList<tw::Screen>{} << QList<tw::Display>{};
    }
    void displays() {
        QFETCH(QList<tw::Screen>, screens);
        QFETCH(QList<tw::Display>, expected);
        EngineFixture f;
        f.desk.setScreens(screens);
        QCOMPARE(WindowEngine::displays(f.desk.platform()), expected);
    }

    void windowServerQueries() {
        EngineFixture f;
        const Pid a = f.desk.addApp({.name = "A"});
        const Pid b = f.desk.addApp({.name = "B"});
        f.desk.addWindow(a, {.title = "a1", .number = 11});
        f.desk.addWindow(b, {.title = "b1", .number = 21});
        f.desk.addWindow(a, {.title = "a2", .number = 12, .otherSpace = true});
        f.desk.addServerEntry({.number = 5, .ownerPid = 1, .layer = -2147483623}, true);
        const Platform p = f.desk.platform();

        const QSet<WindowNumber> all = WindowEngine::allWindowIDs(p);
        QVERIFY(all.contains(11) && all.contains(12) && all.contains(21));
        QCOMPARE(WindowEngine::onScreenOrder(p), QList<WindowNumber>({21, 11}));
        QVERIFY(WindowEngine::hasOnScreenWindow(p, b));

        f.desk.setWindowListAvailable(false);
        QVERIFY(WindowEngine::allWindowIDs(p).isEmpty());
        QVERIFY(WindowEngine::onScreenOrder(p).isEmpty());
        QVERIFY(!WindowEngine::hasOnScreenWindow(p, a));
    }

    void hasOnlyFixedSizeWindows_data() {
        QTest::addColumn<QList<bool>>("fixed"); // one standard window each
        QTest::addColumn<bool>("settableQueryFails");
        QTest::addColumn<bool>("listUnreadable");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no standard window") << QList<bool>{} << false << false << false;
        QTest::newRow("all fixed") << QList<bool>{true, true} << false << false << true;
        QTest::newRow("one resizable") << QList<bool>{true, false} << false << false << false;
        QTest::newRow("failing query counts as settable") << QList<bool>{true} << true << false << false;
        QTest::newRow("unreadable list") << QList<bool>{true} << false << true << false;
    }
    void hasOnlyFixedSizeWindows() {
        QFETCH(QList<bool>, fixed);
        QFETCH(bool, settableQueryFails);
        QFETCH(bool, listUnreadable);
        QFETCH(bool, expected);
        EngineFixture f;
        const Pid pid = f.desk.addApp({.name = "A"});
        f.desk.addWindow(pid, {.title = "panel", .subrole = "AXFloatingWindow"});
        for (bool isFixed : fixed) {
            const AXElement w = f.desk.addWindow(pid, {.title = "w", .fixedSize = isFixed});
            if (settableQueryFails) f.desk.failSettable(w, ax::size);
        }
        if (listUnreadable) f.desk.failWindowList(pid, 0ms, AXError::failure);
        QCOMPARE(WindowEngine::hasOnlyFixedSizeWindows(f.desk.platform(), pid), expected);
    }

    void electronApps() {
        EngineFixture f;
        const Pid electron = f.desk.addApp({.name = "Chatter", .electron = true});
        const Pid plain = f.desk.addApp({.name = "Plain"});
        const Pid noBundle = f.desk.addApp({.name = "", .bundlePath = ""});
        QVERIFY(f.engine.isElectronApp(electron));
        QVERIFY(!f.engine.isElectronApp(plain));
        QVERIFY(!f.engine.isElectronApp(noBundle));
        QVERIFY(!f.engine.isElectronApp(99999));
    }

    void framesMatch_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<bool>("expected");
        // Against a target of (100, 100, 800, 600).
        QTest::newRow("exact") << QRectF(100, 100, 800, 600) << true;
        QTest::newRow("16 narrower") << QRectF(100, 100, 784, 600) << true;
        QTest::newRow("17 narrower") << QRectF(100, 100, 783, 600) << false;
        QTest::newRow("2 wider") << QRectF(100, 100, 802, 600) << true;
        QTest::newRow("3 wider") << QRectF(100, 100, 803, 600) << false;
        QTest::newRow("16 shorter") << QRectF(100, 100, 800, 584) << true;
        QTest::newRow("17 shorter") << QRectF(100, 100, 800, 583) << false;
        QTest::newRow("2 taller") << QRectF(100, 100, 800, 602) << true;
        QTest::newRow("2.5 taller") << QRectF(100, 100, 800, 602.5) << false;
        QTest::newRow("x 2 off") << QRectF(102, 100, 800, 600) << true;
        QTest::newRow("x -2 off") << QRectF(98, 100, 800, 600) << true;
        QTest::newRow("x 2.5 off") << QRectF(102.5, 100, 800, 600) << false;
        QTest::newRow("y -2.5 off") << QRectF(100, 97.5, 800, 600) << false;
    }
    void framesMatch() {
        QFETCH(QRectF, frame);
        QFETCH(bool, expected);
        QCOMPARE(WindowEngine::framesMatch(frame, QRectF(100, 100, 800, 600)), expected);
    }
};

QTEST_GUILESS_MAIN(TestWindowListing)
#include "tst_windowlisting.moc"
