// Outside text (Scene names, notes, window titles, application names, error
// texts) carried through every view of the application on the simulated desk,
// drawn by Qt's own panels and windows: each shows it as typed, no text is
// read as markup, and nothing reaches the network while they show.

#include "app/MenuBar.h"
#include "app/MoreMenu.h"
#include "app/OnboardingHost.h"
#include "app/PresentationHost.h"
#include "app/Sleeping.h"
#include "app/SwitchQuestionBox.h"
#include "app/TidewellApp.h"
#include "creator/NewSceneForm.h"
#include "creator/NewSceneWindow.h"
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "model/SceneLibrary.h"
#include "onboarding/OnboardingView.h"
#include "onboarding/OnboardingWindow.h"
#include "pickers/FloatingNotices.h"
#include "pickers/ScenePicker.h"
#include "pickers/ShortcutSheet.h"
#include "pickers/Sorn.h"
#include "pickers/WindowPicker.h"
#include "platform/QtPanels.h"
#include "platform/Settings.h"
#include "platform/sim/SimDesk.h"
#include "settings/ScenesPage.h"
#include "settings/SettingsView.h"
#include "switching/SceneSwitcher.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTextDocument>
#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace tw;

namespace {

// What a text of this format shows of `text`: markup read as markup.
bool readAsMarkup(int format, const QString &text) {
    // Text.PlainText 0, RichText 1, AutoText 2, MarkdownText 3, StyledText 4 (Qt::TextFormat alike).
    return format == 1 || format == 3 || format == 4 || (format == 2 && Qt::mightBeRichText(text));
}

// What a menu entry shows: "&&" is one ampersand, a single one marks the key.
QString menuShows(const QString &text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// What Qt's own tray tooltip shows of its text (it reads markup when the text looks like it).
QString tooltipShows(const QString &text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every text control under `object`, shown or not (a hover help is made
// before it shows): through the item tree (a Repeater's rows are not QObject
// children), the QObject tree, and popups' content.
void collectTexts(QObject *object, QSet<QObject *> &seen, QList<QObject *> &out) {
    if (!object || seen.contains(object)) return;
    seen.insert(object);
    if (object->inherits("QQuickText") || object->inherits("QQuickTextEdit") || object->inherits("QQuickTextInput"))
        out << object;
    for (QObject *child : object->children())
        collectTexts(child, seen, out);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        for (QQuickItem *child : item->childItems())
            collectTexts(child, seen, out);
    if (object->inherits("QQuickPopup")) {
        collectTexts(object->property("contentItem").value<QQuickItem *>(), seen, out);
        collectTexts(object->property("background").value<QQuickItem *>(), seen, out);
    }
}

// The desk with Qt's panels and the whole application on it, as the X11 host wires it.
struct Desk {
    sim::SimDesk desk;
    QtPanels qtPanels;
    Platform platform = [this] {
        Platform p = desk.platform();
        p.panels = &qtPanels;
        return p;
    }();
    DiagnosticsLog log{platform};
    std::unique_ptr<TidewellApp> app;
    std::unique_ptr<PresentationHost> host;
    std::unique_ptr<MenuBar> bar;
    std::unique_ptr<OnboardingHost> onboarding;

    Desk() {
        desk.setScreens({Screen{1, QStringLiteral("11111111-1111-1111-1111-111111111111"), QRectF(0, 0, 1440, 900),
                                QRectF(0, 25, 1440, 875), false}});
        desk.setReduceMotion(true);
    }
    void start() {
        app = std::make_unique<TidewellApp>(platform, &log);
        app->startUp(true);
        host = std::make_unique<PresentationHost>(*app);
        bar = makeMenuBar(*app);
        onboarding = std::make_unique<OnboardingHost>(*app, bar->tray.get());
        settle();
    }
    ~Desk() {
        settle(60s);
        onboarding.reset();
        bar.reset();
        host.reset();
        app.reset();
    }
    void settle(std::chrono::milliseconds d = 1s) {
        desk.clock().advance(d);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

class TestOutsideText : public QObject {
    Q_OBJECT

    QTcpServer server_;
    int requests_ = 0;
    QString hostile_, marker_;
    QStringList faults_;
    QStringList seenIn_; // the views that showed the text

    // Looks at every text the open windows hold.
    void look(const QString &view) {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        bool showed = false;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick || !quick->isVisible()) continue;
            QSet<QObject *> seen;
            QList<QObject *> texts;
            collectTexts(quick->contentItem(), seen, texts);
            for (QObject *t : std::as_const(texts)) {
                const QString text = t->property("text").toString();
                const QVariant format = t->property("textFormat");
                const QString where = QStringLiteral("%1: %2 \"%3\"").arg(view, t->objectName(), text.left(160));
                if (format.isValid() && readAsMarkup(format.toInt(), text))
                    faults_ << where + QStringLiteral(" is read as markup");
                if (!text.contains(marker_)) continue;
                showed = true;
                if (!text.contains(hostile_)) faults_ << where + QStringLiteral(" is not the text as typed");
            }
        }
        for (QWidget *widget : QApplication::allWidgets()) {
            if (!widget->isVisible()) continue;
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                const QString text = label->text();
                const QString where = QStringLiteral("%1: label \"%2\"").arg(view, text.left(160));
                if (readAsMarkup(int(label->textFormat()), text))
                    faults_ << where + QStringLiteral(" is read as markup");
                if (!text.contains(marker_)) continue;
                showed = true;
                if (!text.contains(hostile_)) faults_ << where + QStringLiteral(" is not the text as typed");
            }
            if (auto *menu = qobject_cast<QMenu *>(widget))
                for (QAction *action : menu->actions()) {
                    const QString text = menuShows(action->text());
                    if (!text.contains(marker_)) continue;
                    showed = true;
                    if (!text.contains(hostile_))
                        faults_ << QStringLiteral("%1: menu entry \"%2\" is not the text as typed").arg(view, text);
                }
        }
        if (showed) seenIn_ << view;
    }

private slots:
    void initTestCase() {
        QVERIFY(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                ++requests_;
                socket->close();
                socket->deleteLater();
            }
        });
    }

    void shownAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker"); // a part any text showing it holds
        QTest::newRow("markup with an image")
            << QStringLiteral("<b>Bold</b><font color=\"red\">Red</font><img src=\"http://127.0.0.1:%1/leak.png\">")
                   .arg(server_.serverPort())
            << QStringLiteral("Bold");
        QTest::newRow("unclosed tag") << QStringLiteral("Plans <i>Kestrel") << QStringLiteral("Kestrel");
        QTest::newRow("entities") << QStringLiteral("R&amp;D &lt;Kestrel&gt;") << QStringLiteral("Kestrel");
        QTest::newRow("right to left and invisible")
            << QStringLiteral("\u202EKestrel\u200B \u2067\u05E2\u05D1\u05E8\u05D9\u05EA\u2069\uFEFF")
            << QStringLiteral("Kestrel");
        QTest::newRow("a hundred characters without a space")
            << QStringLiteral("Kestrel") + QString(93, u'x') << QStringLiteral("Kestrel");
    }

    void shownAsTyped() {
        QFETCH(QString, text);
        QFETCH(QString, marker);
        hostile_ = text;
        marker_ = marker;
        faults_.clear();
        seenIn_.clear();
        requests_ = 0;

        Desk d;
        // An application of that name from its desktop entry, with a window of that title.
        const Pid editor = d.desk.addApp({.bundleID = QStringLiteral("org.ex.Editor"), .name = text});
        d.desk.addWindow(editor, {.title = text, .frame = QRectF(0, 25, 800, 600)});
        d.desk.addInstallable({.app = {.bundleID = QStringLiteral("org.ex.Notes"), .name = text}});
        d.start();
        DeskScene scene;
        scene.id = QUuid::createUuid();
        scene.name = text;
        scene.note = text;
        scene.icon = QStringLiteral("briefcase");
        scene.colour = QStringLiteral("#3B82F6");
        scene.apps = {QStringLiteral("org.ex.Editor")};
        scene.files = QStringList{QStringLiteral("/srv/notes/") + text};
        scene.links = QStringList{QStringLiteral("https://example.com/?q=") + text};
        d.app->library().add(scene);
        DeskScene other = scene;
        other.id = QUuid::createUuid();
        other.name = QStringLiteral("Plain");
        other.note.reset();
        other.files.reset();
        other.links.reset();
        d.app->library().add(other);
        // One more of that name, listed on the panel's Scenes page beside the current one.
        DeskScene twin = scene;
        twin.id = QUuid::createUuid();
        d.app->library().add(twin);

        // The switch: its arrival card with the note.
        d.app->switchTo(scene, false);
        d.settle(3s);
        look(QStringLiteral("arrival"));

        // The panel, each page, its notices and the tray.
        d.app->switcher().report(QStringLiteral("Couldn’t open %1: it isn’t installed.").arg(text));
        d.bar->extra->open();
        d.settle();
        look(QStringLiteral("panel"));
        for (const QString &page :
             {QStringLiteral("scenes"), QStringLiteral("strip"), QStringLiteral("autoTile"), QStringLiteral("focus")}) {
            d.bar->model->setPage(page);
            d.settle();
            look(QStringLiteral("panel ") + page);
        }
        d.bar->extra->close();
        const QString tip = tooltipShows(d.bar->tray->toolTip());
        if (!tip.contains(text)) faults_ << QStringLiteral("tray tooltip shows \"%1\"").arg(tip);

        // The pickers, the cheat sheet, the switch card and the restored notice.
        const QList<DeskScene> scenes = d.app->library().activeScenes();
        d.desk.setModifierFlags(modifier::option);
        d.host->scenePicker().show(scenes, scene.id, std::nullopt, Shortcut{48, carbon::optionKey},
                                   [](const DeskScene &) {});
        d.settle(100ms);
        look(QStringLiteral("scene picker"));
        d.host->scenePicker().close();
        d.desk.setModifierFlags(modifier::control);
        d.host->windowPicker().show(d.app->engine().windows(), d.app->engine().focusedWindow(), std::nullopt,
                                    Shortcut{13, carbon::controlKey});
        d.settle(100ms);
        look(QStringLiteral("window picker"));
        d.host->windowPicker().close();
        d.desk.setModifierFlags(0);
        d.host->sheet().show(ShortcutSet{}, scenes);
        d.settle(100ms);
        look(QStringLiteral("cheat sheet"));
        d.host->sheet().close();
        d.desk.setReduceMotion(false); // the card plays only with motion on
        d.host->sorn().present(scene, false);
        d.settle(100ms);
        look(QStringLiteral("switch card"));
        d.settle(10s);
        d.desk.setReduceMotion(true);
        d.host->notices().showSceneRestored(scene, text, std::nullopt);
        d.settle(100ms);
        look(QStringLiteral("restored notice"));
        d.settle(30s);

        // Settings: every page, the Scene's editor and a search for it.
        QVERIFY(d.bar->settings->open());
        SettingsView *settings = d.bar->settings->view();
        settings->setAdvanced(true);
        for (const QString &page : settings->pages()) {
            settings->selectPage(page);
            d.settle();
            look(QStringLiteral("settings ") + page);
        }
        settings->selectPage(QStringLiteral("scenes"));
        qobject_cast<ScenesPage *>(settings->scenesObject())->select(scene.id.toString(QUuid::WithoutBraces));
        d.settle();
        look(QStringLiteral("settings editor"));
        settings->setSearch(text);
        d.settle();
        look(QStringLiteral("settings search"));
        d.bar->settings->close();

        // The New Scene window with the name typed and the apps to pick from.
        d.app->openNewScene();
        d.settle();
        NewSceneForm *form = d.app->newSceneWindow()->form();
        form->setName(text);
        form->setDetails(true);
        d.settle();
        look(QStringLiteral("creator"));
        d.app->newSceneWindow()->close();

        // The setup window, each step.
        d.onboarding->open();
        d.settle();
        for (int step = 0; step < d.onboarding->view()->stepCount(); ++step) {
            look(QStringLiteral("setup, step %1").arg(d.onboarding->view()->step()));
            d.onboarding->view()->skipStep();
            d.settle();
        }

        // The question before a timed switch and the Sleep Scene menu.
        QPointer<QMessageBox> question = askToSwitch(
            text, [](bool) {}, this);
        d.settle();
        look(QStringLiteral("question"));
        delete question.data();
        for (const PanelClosures::MenuEntry &entry :
             panelMoreEntries({MenuItem::submenu(QStringLiteral("Sleep Scene"), {MenuItem::button(text, [] {})})}))
            entry.action();
        d.settle();
        look(QStringLiteral("menu"));
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu *>(widget)) widget->close();

        // Nothing went out while they showed; a picture asked of the network
        // in the views' own engines is refused and reaches nothing either.
        QCoreApplication::processEvents();
        const int fromViews = requests_;
        QList<QPointer<QQuickWindow>> windows;
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (auto *quick = qobject_cast<QQuickWindow *>(window)) windows << quick;
        for (const QPointer<QQuickWindow> &quick : std::as_const(windows)) {
            QQmlEngine *engine = nullptr;
            if (quick)
                for (QQuickItem *item : quick->contentItem()->childItems())
                    if ((engine = qmlEngine(item))) break;
            if (!engine) continue;
            QQmlComponent probe(engine);
            probe.setData(QStringLiteral("import QtQuick\nImage { source: \"http://127.0.0.1:%1/probe.png\" }")
                              .arg(server_.serverPort())
                              .toUtf8(),
                          QUrl());
            std::unique_ptr<QObject> image(probe.create());
            QVERIFY2(image, qPrintable(probe.errorString()));
            QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 3, 20000); // Image.Error
        }
        QCoreApplication::processEvents();

        if (fromViews) faults_ << QStringLiteral("the views made %1 requests").arg(fromViews);
        if (requests_ > fromViews) faults_ << QStringLiteral("the views' engines fetched a picture from the network");
        for (const QString &fault : std::as_const(faults_))
            qWarning().noquote() << fault;
        QVERIFY2(faults_.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults_.size())));
        // Each kind of view took the text in.
        for (const QString &view :
             {QStringLiteral("arrival"), QStringLiteral("panel scenes"), QStringLiteral("scene picker"),
              QStringLiteral("window picker"), QStringLiteral("cheat sheet"), QStringLiteral("switch card"),
              QStringLiteral("restored notice"), QStringLiteral("settings editor"), QStringLiteral("settings search"),
              QStringLiteral("creator"), QStringLiteral("setup"), QStringLiteral("question"), QStringLiteral("menu")})
            QVERIFY2(std::any_of(seenIn_.cbegin(), seenIn_.cend(),
                                 [&](const QString &seen) { return seen.startsWith(view); }),
                     qPrintable(view + QStringLiteral(" did not show the text; it showed in ") + seenIn_.join(", ")));
    }
};

QTEST_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
