// Every picker and presentation view drawn through Qt's own panels, as the
// controllers fill them: each loads without a QML warning, takes its size
// from its content and shows what it is given.

#include "PickerFixture.h"
#include "pickers/FloatingNotices.h"
#include "pickers/ScenePicker.h"
#include "pickers/ShortcutSheet.h"
#include "pickers/Sorn.h"
#include "pickers/SwitchFeedback.h"
#include "pickers/WindowPicker.h"
#include "platform/QtPanels.h"
#include "ui/design/DesignContext.h"
#include "ui/design/Localisation.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTranslator>

using namespace tw;
using namespace tw::test;

namespace {

QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message) {
    // The offscreen platform cannot raise or mask a window; that is the test desk's, not the view's.
    if (message.contains(QLatin1String("does not support raise")) ||
        message.contains(QLatin1String("does not support setting window masks")))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg) warnings << message;
}

QQuickItem *root(Panel *panel) {
    auto *qt = qobject_cast<QtPanel *>(panel);
    return qt && qt->view() ? qt->view()->rootObject() : nullptr;
}

// Through the visual tree: a Repeater's items are not its QObject children.
QQuickItem *findItem(QQuickItem *item, const QString &name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name)) return found;
    return nullptr;
}
template <typename T> T *find(QQuickItem *item, const QString &name) { return qobject_cast<T *>(findItem(item, name)); }

// The desk with Qt's panels in place of the recording ones.
struct ViewFixture : PickerFixture {
    QtPanels qtPanels;
    DesignContext design{desk.platform()};

    ViewFixture() {
        desk.setReduceMotion(true); // final states at once
        qtPanels.setViewSetup([this](QQmlEngine &engine) { DesignContext::install(engine, &design); });
        desk.addApp({.bundleID = QStringLiteral("com.example.editor"), .name = QStringLiteral("Editor")});
    }
    Platform platform() {
        Platform p = desk.platform();
        p.panels = &qtPanels;
        return p;
    }
};

// The sheet and the two pickers over fourteen Scenes, one shown by its name.
struct ThreePanels {
    ViewFixture &f;
    ShortcutSheet sheet{f.platform(), f.registry};
    ScenePicker scenePicker{f.platform(), f.registry};
    WindowEngine engine{f.desk.platform(), &f.log};
    WindowPicker windowPicker{f.platform(), f.registry};

    ~ThreePanels() {
        sheet.close();
        scenePicker.close();
        windowPicker.close();
        f.desk.clock().advance(10s);
    }
    Panel *show(const QString &panel) {
        QList<DeskScene> scenes;
        for (int i = 0; i < 14; ++i)
            scenes << scene(QStringLiteral("Scene %1").arg(i));
        if (panel == "sheet") {
            sheet.show(ShortcutSet{}, scenes);
            return sheet.panel();
        }
        if (panel == "scenes") {
            f.desk.setModifierFlags(modifier::option);
            scenePicker.show(scenes, scenes[1].id, std::nullopt, optionTab, [](const DeskScene &) {});
            return scenePicker.panel();
        }
        engine.start();
        f.desk.clock().advance(1s);
        f.desk.setModifierFlags(modifier::control);
        windowPicker.show(engine.windows(), engine.focusedWindow(), std::nullopt, Shortcut{13, carbon::controlKey});
        return windowPicker.panel();
    }
};

} // namespace

class TestPickerViews : public QObject {
    Q_OBJECT

private slots:
    void init() {
        warnings.clear();
        qInstallMessageHandler(collect);
    }
    void cleanup() {
        qInstallMessageHandler(nullptr);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The ring sits behind the selected card and follows the selection.
    void scenePicker() {
        ViewFixture f;
        ScenePicker picker(f.platform(), f.registry);
        f.desk.setModifierFlags(modifier::option);
        QList<DeskScene> scenes{scene("A"), scene("B"), scene("C")};
        picker.show(scenes, scenes[1].id, std::nullopt, optionTab, [](const DeskScene &) {});
        QQuickItem *view = root(picker.panel());
        QVERIFY(view);
        QCOMPARE(picker.panel()->frame().size(), QSizeF(view->implicitWidth(), view->implicitHeight()));
        QCOMPARE(view->implicitWidth(), 28 + 3 * 170 + 2 * 10.0);
        auto *ring = find<QQuickItem>(view, "ring");
        auto *cardC = find<QQuickItem>(view, "card:C");
        QVERIFY(ring);
        QVERIFY(cardC);
        QCOMPARE(picker.state().selected(), 2);
        QCOMPARE(ring->x(), 14 + cardC->x());
        picker.advance(1);
        QCOMPARE(ring->x(), 14.0);
        QVERIFY(find<QQuickItem>(find<QQuickItem>(view, "card:B"), "currentDot")->isVisible());
        picker.close();
    }

    // Each card's summary reads in full, in English and in German, however long its
    // layout's name: a second line where one is too short, every card as tall.
    void sceneSummariesReadInFull_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        QTest::newRow("de") << QStringLiteral("de");
    }
    void sceneSummariesReadInFull() {
        QFETCH(QString, language);
        std::unique_ptr<QTranslator> translator;
        if (!language.isEmpty()) {
            translator.reset(installTranslation(QLocale(language)));
            QVERIFY(translator);
        }
        ViewFixture f;
        ScenePicker picker(f.platform(), f.registry);
        f.desk.setModifierFlags(modifier::option);
        QList<DeskScene> scenes{scene("A"), scene("B"), scene("C")};
        scenes[0].layout = DeskScene::LayoutKind::savedPositions;
        scenes[1].layout = DeskScene::LayoutKind::autoTile;
        scenes[1].asleep = true;
        scenes[2].layout = DeskScene::LayoutKind::strip;
        picker.show(scenes, scenes[1].id, std::nullopt, optionTab, [](const DeskScene &) {});
        QQuickItem *view = root(picker.panel());
        QVERIFY(view);
        for (const char *name : {"card:A", "card:B", "card:C"}) {
            auto *summary = find<QQuickItem>(find<QQuickItem>(view, QString::fromLatin1(name)), "summary");
            QVERIFY2(summary, name);
            QVERIFY2(!summary->property("truncated").toBool(), qPrintable(summary->property("text").toString()));
            QCOMPARE(find<QQuickItem>(view, QString::fromLatin1(name))->height(),
                     find<QQuickItem>(view, "card:A")->height());
        }
        picker.close();
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }

    // The map under the selected window, "Active" on the first window's tile only.
    void windowPicker() {
        ViewFixture f;
        WindowEngine engine(f.desk.platform(), &f.log);
        WindowPicker picker(f.platform(), f.registry);
        const Pid pid = *f.desk.pidOf(QStringLiteral("com.example.editor"));
        f.desk.addWindow(pid, {.title = QStringLiteral("one"), .frame = QRectF(0, 40, 900, 600)});
        f.desk.addWindow(pid, {.title = QStringLiteral("two"), .frame = QRectF(600, 300, 900, 600)});
        engine.start();
        f.desk.clock().advance(1s);
        f.desk.setModifierFlags(modifier::control);
        picker.show(engine.windows(), engine.focusedWindow(), std::nullopt, Shortcut{13, carbon::controlKey});
        QQuickItem *view = root(picker.panel());
        QVERIFY(view);
        QVERIFY(find<QQuickItem>(find<QQuickItem>(view, "tile:0"), "activeBadge")->isVisible());
        QVERIFY(!find<QQuickItem>(find<QQuickItem>(view, "tile:1"), "activeBadge")->isVisible());
        auto *highlight = find<QQuickItem>(view, "highlight");
        const double second = highlight->y();
        QVERIFY(second > 0);
        picker.step(1);
        QCOMPARE(highlight->y(), 0.0);
        picker.close();
        f.desk.clock().advance(10s);
    }

    void sheet() {
        ViewFixture f;
        ShortcutSheet sheet(f.platform(), f.registry);
        sheet.show(ShortcutSet{}, {scene("Write")});
        QQuickItem *view = root(sheet.panel());
        QVERIFY(view);
        QVERIFY(find<QQuickItem>(view, "section:Scenes"));
        QVERIFY(find<QQuickItem>(view, "section:Tidewell"));
        QVERIFY(!find<QQuickItem>(view, "section:Windows"));
        QVERIFY(sheet.panel()->frame().width() > 3 * 250);
        sheet.close();
    }

    // Mended: on a small screen the sheet wraps its columns and each panel
    // scales down to stay inside the screen's visible frame.
    void panelsFitSmallScreens_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QSizeF>("screen");
        for (const char *panel : {"sheet", "scenes", "windows"})
            for (const QSizeF &screen : {QSizeF(640, 480), QSizeF(1024, 600), QSizeF(1024, 768)})
                QTest::newRow(qPrintable(QStringLiteral("%1 on %2x%3")
                                             .arg(QLatin1StringView(panel))
                                             .arg(int(screen.width()))
                                             .arg(int(screen.height()))))
                    << QString::fromLatin1(panel) << screen;
    }
    void panelsFitSmallScreens() {
        QFETCH(QString, panel);
        QFETCH(QSizeF, screen);
        ViewFixture f;
        const QRectF area(0, 24, screen.width(), screen.height() - 24);
        f.desk.setScreens({Screen{1, QStringLiteral("11111111-1111-1111-1111-111111111111"),
                                  QRectF(QPointF(0, 0), screen), area, false}});
        if (panel == "windows") {
            const Pid pid = *f.desk.pidOf(QStringLiteral("com.example.editor"));
            for (int i = 0; i < 12; ++i)
                f.desk.addWindow(pid, {.title = QStringLiteral("w%1").arg(i), .frame = QRectF(20 * i, 40, 500, 300)});
        }
        ThreePanels panels{f};
        Panel *shown = panels.show(panel);
        QVERIFY(shown);
        QQuickItem *view = root(shown);
        QVERIFY(view);
        // Laid out as the window draws it: a wrapped row of columns is taller.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QRectF frame = shown->frame();
        QVERIFY2(
            area.contains(frame),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // What the view draws is what the panel shows.
        QCOMPARE(frame.size(), QSizeF(view->implicitWidth(), view->implicitHeight()));
        if (panel == "sheet") // wrapped, not shrunk to a sliver
            QVERIFY(view->property("fitScale").toDouble() > 0.6);
    }

    // Without a compositor nothing blends with what is behind a panel: a see-through
    // fill or edge shows the window's black through it, so both are drawn opaque.
    void opaqueWithoutCompositor_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("dark");
        for (const char *panel : {"sheet", "scenes", "windows"})
            for (bool dark : {false, true})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1StringView(panel), dark ? "dark" : "light")))
                    << QString::fromLatin1(panel) << dark;
    }
    void opaqueWithoutCompositor() {
        QFETCH(QString, panel);
        QFETCH(bool, dark);
        ViewFixture f;
        f.desk.setAppearance(dark ? Appearance::dark : Appearance::light);
        if (panel == "windows") {
            const Pid pid = *f.desk.pidOf(QStringLiteral("com.example.editor"));
            f.desk.addWindow(pid, {.title = QStringLiteral("one"), .frame = QRectF(0, 40, 500, 300)});
        }
        ThreePanels panels{f};
        QQuickItem *view = root(panels.show(panel));
        QVERIFY(view);
        view->setProperty("composited", false);
        auto *background = find<QQuickItem>(view, "background");
        QVERIFY(background);
        QCOMPARE(background->property("color").value<QColor>().alphaF(), 1.0);
        auto *border = background->property("border").value<QObject *>();
        QVERIFY(border);
        QCOMPARE(border->property("color").value<QColor>().alphaF(), 1.0);
    }

    // Mended: each panel opens on, and fits, the screen of the focused
    // window, else the one under the pointer; not the primary screen.
    void panelsOpenOnTheirScreen_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("byFocus");
        for (const char *panel : {"sheet", "scenes", "windows"})
            QTest::addRow("%s by the focused window", panel) << QString::fromLatin1(panel) << true;
        for (const char *panel : {"sheet", "scenes"})
            QTest::addRow("%s by the pointer", panel) << QString::fromLatin1(panel) << false;
    }
    void panelsOpenOnTheirScreen() {
        QFETCH(QString, panel);
        QFETCH(bool, byFocus);
        ViewFixture f;
        // A large primary screen and a small one to its right.
        const QRectF small(1920, 24, 640, 456);
        f.desk.setScreens({Screen{1, QStringLiteral("11111111-1111-1111-1111-111111111111"), QRectF(0, 0, 1920, 1080),
                                  QRectF(0, 24, 1920, 1056), false},
                           Screen{2, QStringLiteral("22222222-2222-2222-2222-222222222222"), QRectF(1920, 0, 640, 480),
                                  small, false}});
        if (byFocus) {
            const Pid pid = *f.desk.pidOf(QStringLiteral("com.example.editor"));
            for (int i = 0; i < 3; ++i)
                f.desk.addWindow(pid,
                                 {.title = QStringLiteral("w%1").arg(i), .frame = QRectF(1960 + 20 * i, 80, 400, 300)});
            f.desk.activateApp(pid);
            f.desk.setPointer(QPointF(900, 500)); // the focus wins over the pointer
        } else {
            f.desk.setPointer(QPointF(2200, 300));
        }
        ThreePanels panels{f};
        Panel *shown = panels.show(panel);
        QVERIFY(shown);
        const QRectF frame = shown->frame();
        QVERIFY2(
            small.contains(frame),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }

    // The full form has its backdrop and title. A later presentation shows
    // in the same view, at once and whole again after the fade, from its
    // entry pose to its rest pose.
    void switchPicture() {
        ViewFixture f;
        f.desk.setReduceMotion(false);
        Sorn sorn(f.platform());
        DeskScene s = scene("Write");
        s.layouts.insert(QStringLiteral("MAIN"), {});
        sorn.present(s, false);
        QCOMPARE(sorn.panels().size(), 1u);
        QQuickItem *view = root(sorn.panels()[0].get());
        QVERIFY(view);
        QVERIFY(find<QQuickItem>(view, "titleCard")->isVisible());
        QVERIFY(find<QQuickItem>(view, "backdrop")->isVisible());
        QTRY_VERIFY(view->property("open").toBool());
        sorn.close();
        f.desk.clock().advance(1s);
        QVERIFY(sorn.panels().empty());
        QVERIFY(view->property("fading").toBool());

        f.desk.clock().advance(Sorn::quickWithin);
        sorn.present(s, false);
        QCOMPARE(sorn.panels().size(), 1u);
        QCOMPARE(root(sorn.panels()[0].get()), view);
        QVERIFY(sorn.panels()[0]->isShown());
        QVERIFY(!view->property("fading").toBool());
        QCOMPARE(view->opacity(), 1.0);
        QVERIFY(!view->property("open").toBool());
        QTRY_VERIFY(view->property("open").toBool());
        sorn.close();
        f.desk.clock().advance(1s);
    }

    void veilAndCards() {
        ViewFixture f;
        SwitchFeedback veil(f.platform(), f.registry);
        veil.setOn(true);
        veil.begin();
        QVERIFY(root(veil.panels().front().get()));
        veil.finish();

        FloatingNotices notices(f.platform());
        DeskScene s = scene("Write");
        s.note = QStringLiteral("Finish the chapter.");
        notices.showArrival(s);
        QVERIFY(root(notices.panel()));
        notices.showSceneRestored(s, QStringLiteral("Write: 2 windows in place"), std::nullopt);
        QQuickItem *toast = root(notices.panel());
        QVERIFY(toast);
        QCOMPARE(notices.panel()->frame().width(), 315.0 + 16);
        QCOMPARE(toast->implicitWidth(), 315.0 + 16);
        f.desk.clock().advance(5s);
    }
};

QTEST_MAIN(TestPickerViews)
#include "tst_pickerviews.moc"
