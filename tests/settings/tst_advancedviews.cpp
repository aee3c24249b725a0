// The Shortcuts, Advanced and search views offscreen with every controller:
// each state loads without a QML warning in both appearances and is written
// to <build>/gallery/settings-*.png; the recorder reads the window's keys and
// the rows, fields and results answer.

#include "SettingsFixture.h"
#include "VisibleItem.h"

#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "overlays/Borders.h"
#include "overlays/Dimmer.h"
#include "overlays/HoverBar.h"
#include "overlays/MouseFocus.h"
#include "pickers/SwitchFeedback.h"
#include "settings/AdvancedPage.h"
#include "settings/ShortcutsPage.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"
#include "ui/design/DesignContext.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace tw;

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(message);
    if (previousHandler) previousHandler(type, context, message);
}

// A settings window over a desk with every controller the three pages use.
struct Rig {
    explicit Rig(Appearance appearance) : registry(*f.desk.platform().hotKeys) {
        const Platform &p = f.desk.platform();
        f.desk.setAppearance(appearance);
        f.desk.setReduceMotion(true);
        f.desk.clock().runUntilIdle();
        controls = std::make_unique<Controls>(p, registry);
        for (ShortcutAction a : allShortcutActions())
            controls->actions[a] = [] {};
        controls->apply();
        strip = std::make_unique<StripTiler>(p);
        tiler = std::make_unique<AutoTiler>(p);
        hoverBar = std::make_unique<HoverBar>(p);
        dimmer = std::make_unique<Dimmer>(p);
        borders = std::make_unique<Borders>(p);
        mouseFocus = std::make_unique<MouseFocus>(p);
        feedback = std::make_unique<SwitchFeedback>(p, registry);
        SettingsServices s = f.services();
        s.controls = controls.get();
        s.strip = strip.get();
        s.tiler = tiler.get();
        s.hoverBar = hoverBar.get();
        s.dimmer = dimmer.get();
        s.borders = borders.get();
        s.mouseFocus = mouseFocus.get();
        s.switchFeedback = feedback.get();
        view = std::make_unique<SettingsView>(s);
        design = std::make_unique<DesignContext>(p);
        DesignContext::install(engine, design.get());
    }
    ~Rig() {
        object.reset();
        window.hide();
        window.releaseResources();
        QCoreApplication::processEvents();
    }

    QQuickItem *show() {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tidewell/Settings/qml/SettingsWindow.qml")));
        object.reset(component.createWithInitialProperties({{"view", QVariant::fromValue<QObject *>(view.get())}}));
        if (!object) {
            for (const QQmlError &e : component.errors())
                warnings.append(e.toString());
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(object.get());
        item->setParentItem(window.contentItem());
        window.resize(1000, 632);
        window.show();
        settle();
        return item;
    }
    void settle() {
        for (int i = 0; i < 6; ++i) {
            f.desk.clock().runUntilIdle();
            QCoreApplication::processEvents();
        }
    }
    QQuickItem *page() const {
        return visibleNamed(object.get(), QStringLiteral("pageLoader"))->property("item").value<QQuickItem *>();
    }
    QQuickItem *named(const QString &name) const { return visibleNamed(object.get(), name); }
    void showWholePage() {
        auto *root = qobject_cast<QQuickItem *>(object.get());
        const qreal tall = std::max<qreal>(632, page()->property("contentHeight").toReal());
        root->setHeight(tall);
        window.resize(1000, int(tall));
        settle();
    }
    // Scrolls the page until the item is in the window.
    void reveal(QQuickItem *item) {
        auto *content = page()->property("contentItem").value<QQuickItem *>();
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal shown = page()->property("contentY").toReal();
        if (y >= shown && y + item->height() <= shown + page()->height()) return;
        page()->setProperty("contentY", std::max<qreal>(0, y - 40));
        settle();
    }
    void click(QQuickItem *item) {
        QVERIFY(item);
        reveal(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }
    void save(const QString &name) {
        const QImage image = window.grabWindow();
        QVERIFY(!image.isNull());
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        QVERIFY(image.save(QStringLiteral(GALLERY_DIR "/settings-%1.png").arg(name)));
    }
    void type(const QString &text) {
        for (QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
    }
    QString text(const QString &name) const {
        QQuickItem *item = named(name);
        return item ? item->property("text").toString() : QString();
    }

    SettingsFixture f;
    HotKeyRegistry registry;
    std::unique_ptr<Controls> controls;
    std::unique_ptr<StripTiler> strip;
    std::unique_ptr<AutoTiler> tiler;
    std::unique_ptr<HoverBar> hoverBar;
    std::unique_ptr<Dimmer> dimmer;
    std::unique_ptr<Borders> borders;
    std::unique_ptr<MouseFocus> mouseFocus;
    std::unique_ptr<SwitchFeedback> feedback;
    std::unique_ptr<SettingsView> view;
    QQuickWindow window;
    std::unique_ptr<DesignContext> design;
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
};

constexpr qint64 ctl = 0x1000, opt = 0x800, cmd = 0x100;

} // namespace

class TestAdvancedViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init() { warnings.clear(); }

    void statesRender_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        for (const char *state : {"shortcuts", "shortcuts-recording", "shortcuts-taken", "shortcuts-reserved",
                                  "shortcuts-plain", "advanced-Tiling", "advanced-Apps", "advanced-Strip",
                                  "advanced-Windows", "advanced-Switching", "search-results", "search-nothing"})
            for (bool dark : {false, true})
                QTest::newRow(qPrintable(QString::fromLatin1(state) + (dark ? "-dark" : "-light")))
                    << QString::fromLatin1(state) << dark;
    }
    void statesRender() {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        Rig rig(dark ? Appearance::dark : Appearance::light);
        rig.view->setAdvanced(state != QLatin1String("shortcuts-plain"));
        // Something in every card.
        rig.f.desk.addInstallable({.app = {.bundleID = "org.gnome.Calculator", .name = "Calculator"}});
        rig.f.desk.addInstallable({.app = {.bundleID = "org.example.Notes", .name = "Notes"}});
        rig.tiler->setRule(AppRule::Action::floatRule(), "org.example.Notes");
        rig.tiler->setMainShare(0.55);
        rig.tiler->setReserveAll(Reserve{Reserve::Edge::top, 32});
        rig.tiler->setSnapping(true);
        rig.f.facts.edgeTiling = true;
        rig.borders->setStyle(Borders::Style::active);
        rig.controls->setShortcut(Shortcut{3, ctl | opt}, ShortcutAction::focus);
        if (state.startsWith("shortcuts")) rig.view->selectPage(QStringLiteral("shortcuts"));
        if (state.startsWith("advanced")) {
            rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(state.mid(9)));
            rig.view->selectPage(QStringLiteral("advanced"));
        }
        if (state == QLatin1String("search-results")) rig.view->setSearch(QStringLiteral("window"));
        if (state == QLatin1String("search-nothing")) rig.view->setSearch(QStringLiteral("zzqx"));
        if (state == QLatin1String("shortcuts-taken")) rig.f.desk.holdElsewhere(6, ctl | opt);
        QVERIFY(rig.show());
        rig.showWholePage();
        if (state == QLatin1String("shortcuts-recording")) rig.click(rig.named(QStringLiteral("recorder-undo")));
        if (state == QLatin1String("shortcuts-taken")) {
            rig.controls->apply();
            rig.settle();
            QVERIFY(rig.named(QStringLiteral("takenNote")));
        }
        if (state == QLatin1String("shortcuts-reserved")) {
            rig.view->shortcuts()->recordShortcutChange(Shortcut{49, cmd}, ShortcutAction::undo);
            rig.settle();
            QCOMPARE(rig.text(QStringLiteral("questionTitle")), QStringLiteral("macOS uses ⌘Space for Spotlight"));
        }
        rig.save(state + (dark ? "-dark" : "-light"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // A recorder pressed, then keys typed into the window: a key without
    // control, option or command beeps, the next one is the action's key.
    void recorderReadsTheWindowsKeys() {
        Rig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("shortcuts"));
        QVERIFY(rig.show());
        rig.click(rig.named(QStringLiteral("recorder-undo")));
        QVERIFY(rig.controls->recording());
        QCOMPARE(visibleNamed(rig.named(QStringLiteral("recorder-undo")), QStringLiteral("recorderLabel"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Press keys…"));
        QTest::keyClick(&rig.window, Qt::Key_A, Qt::ShiftModifier);
        rig.settle();
        QCOMPARE(rig.f.desk.records().beeps, 1);
        QVERIFY(rig.controls->recording());
        QTest::keyClick(&rig.window, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
        rig.settle();
        QVERIFY(!rig.controls->recording());
        QCOMPARE(rig.controls->shortcuts().shortcut(ShortcutAction::undo), (Shortcut{32, ctl | opt}));
        // The key is registered again for the action (undo is the second action).
        QCOMPARE(rig.f.desk.registeredHotKeys().value(2), (QPair<quint32, quint32>(32, ctl | opt)));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void groupsAndButtonsFollowAdvanced() {
        Rig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("shortcuts"));
        QVERIFY(rig.show());
        rig.showWholePage();
        QVERIFY(!rig.named(QStringLiteral("vimKeys")));
        QVERIFY(!rig.named(QStringLiteral("segment-Windows")));
        rig.click(rig.named(QStringLiteral("segment-Scrolling strip")));
        QVERIFY(rig.named(QStringLiteral("recorder-stripLeft")));
        QVERIFY(!rig.named(QStringLiteral("recorder-undo")));
        rig.view->setAdvanced(true);
        rig.showWholePage();
        rig.click(rig.named(QStringLiteral("vimKeys")));
        QCOMPARE(rig.controls->shortcuts().changed.size(), 7);
        QVERIFY(rig.named(QStringLiteral("segment-Windows")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void stripWidthsField() {
        Rig rig(Appearance::light);
        rig.view->setAdvanced(true);
        rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(QStringLiteral("Strip")));
        rig.view->selectPage(QStringLiteral("advanced"));
        QVERIFY(rig.show());
        QQuickItem *field = rig.named(QStringLiteral("field"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("33, 50, 67, 100"));
        rig.click(field);
        QTest::keyClick(&rig.window, Qt::Key_A, Qt::ControlModifier);
        rig.type(QStringLiteral("5, 50"));
        QTest::keyClick(&rig.window, Qt::Key_Return);
        rig.settle();
        QVERIFY(rig.named(QStringLiteral("refusedLine")));
        QCOMPARE(field->property("text").toString(), QStringLiteral("5, 50"));
        QTest::keyClick(&rig.window, Qt::Key_A, Qt::ControlModifier);
        rig.type(QStringLiteral("25%, 50; 75 100"));
        QTest::keyClick(&rig.window, Qt::Key_Return);
        rig.settle();
        QVERIFY(!rig.named(QStringLiteral("refusedLine")));
        QCOMPARE(field->property("text").toString(), QStringLiteral("25, 50, 75, 100"));
        QCOMPARE(rig.strip->presets(), (QList<double>{0.25, 0.5, 0.75, 1}));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void sectionTilesAndCards() {
        Rig rig(Appearance::light);
        rig.view->setAdvanced(true);
        rig.f.desk.addInstallable({.app = {.bundleID = "org.gnome.Calculator", .name = "Calculator"}});
        rig.view->selectPage(QStringLiteral("advanced"));
        QVERIFY(rig.show());
        QVERIFY(rig.named(QStringLiteral("tilingCards")));
        QVERIFY(!rig.named(QStringLiteral("reserveSizeRow")));
        rig.click(rig.named(QStringLiteral("section-Apps")));
        QCOMPARE(rig.f.settings().text(QStringLiteral("advancedSection")), std::optional(QStringLiteral("Apps")));
        QVERIFY(rig.named(QStringLiteral("noRules")));
        rig.click(rig.named(QStringLiteral("tileAnyway")));
        QVERIFY(rig.tiler->tileAnyway().contains(QStringLiteral("org.gnome.Calculator")));
        QCOMPARE(rig.text(QStringLiteral("tileAnyway")), QStringLiteral("Float Again"));
        rig.click(rig.named(QStringLiteral("section-Windows")));
        QVERIFY(!rig.named(QStringLiteral("borderColourRow")));
        rig.borders->setStyle(Borders::Style::glow);
        rig.settle();
        QVERIFY(rig.named(QStringLiteral("borderColourRow")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Typing in the sidebar's field shows the results; opening "Hover bar"
    // empties the field and shows the Advanced page on its section.
    void searchOpensTheSection() {
        Rig rig(Appearance::light);
        rig.view->setAdvanced(true);
        rig.f.settings().set(QStringLiteral("advancedSection"), SettingValue(QStringLiteral("Switching")));
        QVERIFY(rig.show());
        rig.view->setSearch(QStringLiteral("hover"));
        rig.showWholePage();
        QCOMPARE(rig.page()->objectName(), QStringLiteral("searchPage"));
        rig.click(rig.named(QStringLiteral("setting-27")));
        QCOMPARE(rig.view->search(), QString());
        QCOMPARE(rig.page()->objectName(), QStringLiteral("advancedPage"));
        QVERIFY(rig.named(QStringLiteral("hoverBarRow")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

QTEST_MAIN(TestAdvancedViews)
#include "tst_advancedviews.moc"
