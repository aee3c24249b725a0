// The creator over a real X11 desk: Xvfb, openbox and three xterms started
// from the desktop entry Debian installs for them ("debian-xterm"), beside a
// window of this process that calls itself "Tidewell" as the application's
// windows do. Qt draws that window on the desk, so the server comes first.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "creator/EditApps.h"
#include "creator/NewSceneForm.h"
#include "creator/PlatformCreatorDesk.h"
#include "model/SceneLibrary.h"
#include "platform/x11/DesktopEntries.h"

#include <QRasterWindow>
#include <QtTest>

#include <xcb/xcb.h>

using namespace tw;

namespace {

constexpr int waitMs = 20000;
const QString xtermEntry = QStringLiteral("debian-xterm");

} // namespace

class TestCreatorDeskX11 : public QObject {
    Q_OBJECT

private:
    X11EngineRig rig_;
    QTemporaryDir dir_;
    std::unique_ptr<SceneLibrary> library_;
    std::unique_ptr<QRasterWindow> own_;

    int xtermWindows() {
        rig_.engine->refresh();
        const QList<AXWindow> &all = rig_.engine->windows();
        return int(std::count_if(all.cbegin(), all.cend(), [](const AXWindow &w) { return w.bundleID == xtermEntry; }));
    }

private slots:
    void initTestCase() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        const auto entry = x11::DesktopEntries().byId(xtermEntry);
        if (!entry) QSKIP("Debian's xterm entry is not installed");
        // Started as the desk starts them: the entry's Exec, with the test's arguments.
        for (const char *geometry : {"40x10+10+10", "40x10+400+10", "40x10+10+300"}) {
            QStringList argv = *x11::execArguments(entry->exec, {"-geometry", geometry, "-e", "sleep", "600"}, *entry);
            const QString program = argv.takeFirst();
            xvfb->launch(program, argv);
        }

        // This process's own window, named as the application's are.
        own_ = std::make_unique<QRasterWindow>();
        own_->setTitle("Tidewell's own");
        own_->resize(300, 200);
        own_->create();
        QVERIFY(rig_.start(xvfb->display()));
        xcb_connection_t *c = rig_.desk->connection().xcb();
        static const char wmClass[] = "tidewell\0Tidewell";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(own_->winId()), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                            8, sizeof(wmClass), wmClass);
        xcb_flush(c);
        own_->show();

        QVERIFY(QTest::qWaitFor([&] { return xtermWindows() == 3 && rig_.titled("Tidewell's own"); }, waitMs));
        library_ = std::make_unique<SceneLibrary>(dir_.path());
    }
    void cleanupTestCase() {
        own_.reset();
        rig_.stop();
    }

    // Three xterms are one application; this process is none, whatever it
    // calls itself. A capture takes the three windows under the one id.
    void oneTilePerApplicationAndNeverThisOne() {
        PlatformCreatorDesk desk(rig_.platform, rig_.engine.get());
        NewSceneForm form(library_.get(), &desk, &rig_.settings);
        form.show();
        QCOMPARE(form.choices(), (QList<AppChoice>{{xtermEntry, "XTerm"}}));

        form.captureDesk();
        QCOMPARE(form.picked(), QStringList{xtermEntry});
        QCOMPARE(form.capturedCount(), std::optional(3));

        DeskScene scene;
        scene.id = QUuid::createUuid();
        scene.name = "Terminals";
        scene.apps = {xtermEntry};
        EditAppsSheet sheet(scene, library_.get(), &desk);
        sheet.show();
        QCOMPARE(sheet.choices(), (QList<AppChoice>{{xtermEntry, "XTerm"}}));
        sheet.toggleApp(xtermEntry);
        QCOMPARE(sheet.picked(), QStringList());
    }

    // The Developer template names the Terminal; Debian's xterm stands for it.
    void templateFindsDebiansEntry() {
        PlatformCreatorDesk desk(rig_.platform, rig_.engine.get());
        NewSceneForm form(library_.get(), &desk, &rig_.settings);
        form.show();
        const auto &all = DeskScene::templates();
        const auto developer =
            std::find_if(all.cbegin(), all.cend(), [](const DeskScene &t) { return t.name == "Developer"; });
        QVERIFY(developer != all.cend());
        form.pickTemplate(int(developer - all.cbegin()));
        QVERIFY(form.picked().contains(xtermEntry));
        QVERIFY(form.canCreateScene());
    }
};

TW_X11_TEST_MAIN(TestCreatorDeskX11)
#include "tst_creatordesk_x11.moc"
