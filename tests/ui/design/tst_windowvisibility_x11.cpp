// Animations of the design system on a real desk (Xvfb with openbox): the
// glow stops drifting while its window is on another desktop (openbox unmaps
// it there, and Qt's visibility stays "windowed") or under another window,
// with a compositor and without one, and drifts again once the window shows.

#include "XvfbDesk.h"
#include "platform/x11/X11Desk.h"
#include "ui/design/DesignContext.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace tw;

namespace {
constexpr int waitMs = 20000;

// A window with a glow kept awake (resting would also stop it), on the
// design context of the desk given.
struct GlowWindow {
    explicit GlowWindow(const Platform &platform) : design(platform) {
        DesignContext::install(engine, &design);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tidewell.Design\n"
                          "Aura { width: 200; height: 150; restMillis: 3600000 }",
                          QUrl(QStringLiteral("qrc:/test/Glow.qml")));
        aura.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!aura) qWarning("%s", qPrintable(component.errorString()));
        window.setTitle(QStringLiteral("tw-glow"));
        window.resize(200, 150);
        if (aura) aura->setParentItem(window.contentItem());
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; });
    }
    bool drifting() const { return aura->property("drifting").toBool(); }

    DesignContext design;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> aura;
    QQuickWindow window;
    int frames = 0;
};

} // namespace

class TestWindowVisibilityX11 : public QObject {
    Q_OBJECT

private slots:
    void glowStopsOnAnotherDesktop() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_num_desktops"), QStringLiteral("2")}));

        GlowWindow glow{Platform{}};
        QVERIFY(glow.aura);
        glow.window.show();
        QTRY_VERIFY_WITH_TIMEOUT(glow.drifting(), waitMs);

        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!glow.drifting(), waitMs);
        QCOMPARE(glow.window.visibility(), QWindow::Windowed);

        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QStringLiteral("0")}));
        QTRY_VERIFY_WITH_TIMEOUT(glow.drifting(), waitMs);
    }

    // Without a compositor the server says when the window is hidden; with
    // one every window counts as unobscured, and the stack of windows tells.
    void glowStopsUnderAnotherWindow_data() {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("without a compositor") << false;
        QTest::newRow("with a compositor") << true;
    }
    void glowStopsUnderAnotherWindow() {
        QFETCH(bool, compositor);
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        x11::Desk desk(xvfb->display());
        QVERIFY(desk.isValid());
        std::unique_ptr<QProcess, void (*)(QProcess *)> manager(nullptr, [](QProcess *p) {
            p->terminate();
            p->waitForFinished(3000);
        });
        if (compositor) {
            manager.reset(xvfb->launch(QStringLiteral("xcompmgr"), {}));
            QVERIFY2(manager->waitForStarted(5000), "xcompmgr cannot start");
        }
        QTRY_COMPARE_WITH_TIMEOUT(desk.windowCover().compositing(), compositor, waitMs);
        Platform platform;
        desk.fill(platform);
        GlowWindow glow(platform);
        QVERIFY(glow.aura);
        glow.window.show();
        QTRY_VERIFY_WITH_TIMEOUT(glow.drifting(), waitMs);
        const int drawn = glow.frames;
        QTRY_VERIFY_WITH_TIMEOUT(glow.frames > drawn + 2, waitMs);

        // A window over the whole screen: it comes up in front, frame and all.
        const QString title = QStringLiteral("tw-cover-") + QTest::currentDataTag();
        xvfb->xterm(title, QStringLiteral("250x80+0+0"));
        QVERIFY(xvfb->waitShown({title}, waitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!glow.drifting(), waitMs);
        QVERIFY(heldStill([&] { return glow.frames; }, 1000, waitMs));

        // Moved to the right of it, it uncovers the glow, which drifts again.
        const QByteArray term = xvfb->shownWindow(QLatin1Char('^') + title + QLatin1Char('$'));
        const int right = glow.window.frameGeometry().right() + 20;
        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::fromLatin1(term),
                                                      QString::number(right), QStringLiteral("0")}));
        QTRY_VERIFY_WITH_TIMEOUT(glow.drifting(), waitMs);
        const int uncovered = glow.frames;
        QTRY_VERIFY_WITH_TIMEOUT(glow.frames > uncovered + 2, waitMs);
        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("windowkill"), QString::fromLatin1(term)}));
    }
};

TW_X11_TEST_MAIN(TestWindowVisibilityX11)
#include "tst_windowvisibility_x11.moc"
