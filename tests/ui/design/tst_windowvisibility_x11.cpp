// Animations of the design system on a real desk (Xvfb with openbox): the
// glow stops drifting while its window is on another desktop (openbox unmaps
// it there, and Qt's visibility stays "windowed") and drifts again once the
// window shows.

#include "XvfbDesk.h"
#include "ui/design/DesignContext.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
} // namespace

class TestWindowVisibilityX11 : public QObject {
    Q_OBJECT

private slots:
    void glowStopsOnAnotherDesktop() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_num_desktops"), QStringLiteral("2")}));

        DesignContext design{Platform{}};
        QQmlEngine engine;
        DesignContext::install(engine, &design);
        QQmlComponent component(&engine);
        // Resting would also stop it: it is kept awake here.
        component.setData("import QtQuick\nimport Tidewell.Design\n"
                          "Aura { width: 200; height: 150; restMillis: 3600000 }",
                          QUrl(QStringLiteral("qrc:/test/Glow.qml")));
        std::unique_ptr<QQuickItem> aura(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(aura, qPrintable(component.errorString()));
        QQuickWindow window;
        window.setTitle(QStringLiteral("tw-glow"));
        window.resize(200, 150);
        aura->setParentItem(window.contentItem());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(aura->property("drifting").toBool(), waitMs);

        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!aura->property("drifting").toBool(), waitMs);
        QCOMPARE(window.visibility(), QWindow::Windowed);

        QVERIFY(xvfb->run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QStringLiteral("0")}));
        QTRY_VERIFY_WITH_TIMEOUT(aura->property("drifting").toBool(), waitMs);
    }
};

TW_X11_TEST_MAIN(TestWindowVisibilityX11)
#include "tst_windowvisibility_x11.moc"
