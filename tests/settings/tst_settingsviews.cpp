// The settings window's views offscreen: every page loads without a QML
// warning in both appearances and is written to <build>/gallery/settings-*.png;
// the sidebar, the badge, the setup rows and the page actions answer.

#include "SettingsFixture.h"

#include "engine/ActivityLog.h"
#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "strip/StripTiler.h"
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

template <typename T = QQuickItem> T *findNamed(QObject *root, const QString &name) {
    QList<QObject *> pending{root};
    while (!pending.isEmpty()) {
        QObject *next = pending.takeFirst();
        if (next != root && next->objectName() == name)
            if (T *typed = qobject_cast<T *>(next)) return typed;
        pending += next->children();
        if (auto *item = qobject_cast<QQuickItem *>(next))
            for (QQuickItem *child : item->childItems())
                if (!pending.contains(child)) pending.append(child);
    }
    return nullptr;
}

// One settings window on a desk with controls and a strip, in one appearance.
struct WindowRig {
    explicit WindowRig(Appearance appearance) : registry(*f.desk.platform().hotKeys) {
        f.desk.setAppearance(appearance);
        f.desk.setReduceMotion(true);
        f.desk.clock().runUntilIdle();
        controls = std::make_unique<Controls>(f.desk.platform(), registry);
        strip = std::make_unique<StripTiler>(f.desk.platform());
        SettingsServices s = f.services();
        s.controls = controls.get();
        s.strip = strip.get();
        view = std::make_unique<SettingsView>(s);
        design = std::make_unique<DesignContext>(f.desk.platform());
        DesignContext::install(engine, design.get());
    }
    ~WindowRig() {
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
        return findNamed(object.get(), QStringLiteral("pageLoader"))->property("item").value<QQuickItem *>();
    }
    // The whole page in the window, however tall.
    void showWholePage() {
        auto *root = qobject_cast<QQuickItem *>(object.get());
        const qreal tall = std::max<qreal>(632, page()->property("contentHeight").toReal());
        root->setHeight(tall);
        window.resize(1000, int(tall));
        settle();
    }
    void click(QQuickItem *item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    SettingsFixture f;
    HotKeyRegistry registry;
    std::unique_ptr<Controls> controls;
    std::unique_ptr<StripTiler> strip;
    std::unique_ptr<SettingsView> view;
    // Declared before the engine and the items, so they go first.
    QQuickWindow window;
    std::unique_ptr<DesignContext> design;
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
};

} // namespace

class TestSettingsViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(recordWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init() { warnings.clear(); }

    void everyPageLoadsAndRenders_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("dark");
        for (const char *page :
             {"features", "general", "scenes", "shortcuts", "setup", "advanced", "activity", "about", "search"})
            for (bool dark : {false, true})
                QTest::newRow(qPrintable(QString::fromLatin1(page) + (dark ? "-dark" : "-light")))
                    << QString::fromLatin1(page) << dark;
    }
    void everyPageLoadsAndRenders() {
        QFETCH(QString, page);
        QFETCH(bool, dark);
        WindowRig rig(dark ? Appearance::dark : Appearance::light);
        // Something to show: a little activity, a desk with two checks to change.
        ActivityLog::record(rig.f.settings(), rig.f.desk.clock(), 12, 47, QStringLiteral("scene1"));
        rig.f.facts.compositing = false;
        rig.f.facts.edgeTiling = true;
        rig.f.log.logDiagnostic(QStringLiteral("Started"));
        if (page == QLatin1String("advanced")) rig.view->setAdvanced(true);
        if (page == QLatin1String("search"))
            rig.view->setSearch(QStringLiteral("tile"));
        else
            rig.view->selectPage(page);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QQuickItem *shown = rig.page();
        QVERIFY(shown);
        if (page == QLatin1String("setup"))
            QCOMPARE(findNamed(findNamed(root, QStringLiteral("row-setup")), QStringLiteral("badge"))->isVisible(),
                     true);

        rig.showWholePage();
        const QImage image = rig.window.grabWindow();
        QVERIFY(!image.isNull());
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        QVERIFY(image.save(QStringLiteral(GALLERY_DIR "/settings-%1-%2.png").arg(page, dark ? "dark" : "light")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void sidebarMovesBetweenPages() {
        WindowRig rig(Appearance::light);
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QCOMPARE(rig.page()->objectName(), QStringLiteral("featuresPage"));
        QVERIFY(!findNamed(root, QStringLiteral("row-advanced")));
        rig.click(findNamed(root, QStringLiteral("row-about")));
        QCOMPARE(rig.view->page(), QStringLiteral("about"));
        QCOMPARE(rig.page()->objectName(), QStringLiteral("aboutPage"));
        // Turning the advanced features on elsewhere adds the row.
        rig.view->setAdvanced(true);
        rig.settle();
        QVERIFY(findNamed(root, QStringLiteral("row-advanced")));
        rig.click(findNamed(root, QStringLiteral("row-advanced")));
        QCOMPARE(rig.page()->objectName(), QStringLiteral("advancedPage"));
        rig.view->setAdvanced(false);
        rig.settle();
        QCOMPARE(rig.page()->objectName(), QStringLiteral("generalPage"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void setupPageAndBadgeFollowTheDesk() {
        WindowRig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("setup"));
        QQuickItem *root = rig.show();
        QVERIFY(root);
        QQuickItem *badge = findNamed(findNamed(root, QStringLiteral("row-setup")), QStringLiteral("badge"));
        QVERIFY(badge && !badge->isVisible());
        QCOMPARE(findNamed(rig.page(), QStringLiteral("setupTitle"))->property("text").toString(),
                 QStringLiteral("Your desk is ready"));
        rig.f.facts.trayHost = false;
        rig.f.desk.clock().advance(SettingsView::badgeInterval);
        rig.settle();
        QVERIFY(badge->isVisible());
        QCOMPARE(rig.view->setupLeft(), 1);
        QCOMPARE(findNamed(rig.page(), QStringLiteral("setupTitle"))->property("text").toString(),
                 QStringLiteral("1 to change"));
        QCOMPARE(findNamed(rig.page(), QStringLiteral("setupSubtitle"))->property("text").toString(),
                 QStringLiteral("3 of 4 settings are as Tidewell needs. These tick by themselves."));
        QQuickItem *trayRow = findNamed(root, QStringLiteral("check-2"));
        QVERIFY(trayRow);
        QCOMPARE(trayRow->property("detail").toString(), setupChecks(rig.f.facts)[2].fix);
        // Leaving the page stops its refresh.
        rig.view->selectPage(QStringLiteral("general"));
        rig.settle();
        QVERIFY(!rig.view->setup()->active());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void pageActions() {
        WindowRig rig(Appearance::light);
        rig.view->selectPage(QStringLiteral("general"));
        QQuickItem *root = rig.show();
        rig.showWholePage();
        rig.click(findNamed(rig.page(), QStringLiteral("copyDiagnostics")));
        QCOMPARE(rig.f.copied, QStringList{rig.f.log.diagnosticsReport()});
        // Paused from elsewhere: the card follows.
        rig.controls->setPaused(true);
        rig.settle();
        QCOMPARE(findNamed(rig.page(), QStringLiteral("pauseTitle"))->property("text").toString(),
                 QStringLiteral("Tidewell is paused"));
        rig.click(findNamed(rig.page(), QStringLiteral("pauseButton")));
        QVERIFY(!rig.controls->paused());
        rig.click(findNamed(root, QStringLiteral("appearance-dark")));
        QCOMPARE(rig.f.settings().text(QStringLiteral("appearance")), std::optional(QStringLiteral("dark")));

        rig.view->selectPage(QStringLiteral("features"));
        rig.settle();
        const QString first = findNamed(rig.page(), QStringLiteral("suggestionTitle"))->property("text").toString();
        rig.click(findNamed(rig.page(), QStringLiteral("notNow")));
        QVERIFY(findNamed(rig.page(), QStringLiteral("suggestionTitle"))->property("text").toString() != first);
        rig.click(findNamed(rig.page(), QStringLiteral("showMe")));
        QVERIFY(!rig.view->openFeature().isEmpty());
        QVERIFY(findNamed(rig.page(), QStringLiteral("featurePage"))->isVisible());

        rig.view->selectPage(QStringLiteral("about"));
        rig.settle();
        rig.click(findNamed(rig.page(), QStringLiteral("reportProblem")));
        QVERIFY(findNamed<QObject>(rig.page(), QStringLiteral("mailFallback"))->property("visible").toBool());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

QTEST_MAIN(TestSettingsViews)
#include "tst_settingsviews.moc"
