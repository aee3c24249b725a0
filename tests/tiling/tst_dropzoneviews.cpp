// Renders the drop-zone overlay's two views as the panel shows them, checks
// their colours where it matters, and writes them to <build>/gallery/dropzone-*.png.

#include "platform/LocalOnly.h"
#include "platform/QtPanels.h"
#include "tiling/DropZoneOverlay.h"
#include "tiling/TileGeometry.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using namespace tw;

namespace {

const QColor desk(0x3A, 0x4A, 0x63);
const QColor accent(0x00, 0x7A, 0xFF);

QColor over(const QColor &top, double alpha, const QColor &below) {
    auto mix = [alpha](int a, int b) { return int(std::lround(a * alpha + b * (1 - alpha))); };
    return QColor(mix(top.red(), below.red()), mix(top.green(), below.green()), mix(top.blue(), below.blue()));
}

bool near(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

#define COMPARE_COLOUR(image, x, y, expected)                                                                          \
    do {                                                                                                               \
        const QColor got_ = (image).pixelColor(x, y), want_ = (expected);                                              \
        if (!near(got_, want_))                                                                                        \
            QFAIL(qPrintable(                                                                                          \
                QStringLiteral("at (%1, %2): got %3, wanted %4").arg(x).arg(y).arg(got_.name(), want_.name())));       \
    } while (false)

// The view at `url` with these properties, on a desk-coloured window of `size`.
QImage render(const QUrl &url, const QVariantMap &properties, const QSize &size, const QString &name) {
    QQmlEngine engine;
    keepLocal(engine);
    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!object) {
        qWarning() << component.errors();
        return {};
    }
    auto *item = qobject_cast<QQuickItem *>(object.get());
    QQuickWindow window;
    window.setColor(desk);
    window.resize(size);
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(size));
    window.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QImage image = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    const QString folder = QStringLiteral(GALLERY_DIR);
    QDir().mkpath(folder);
    image.save(folder + QStringLiteral("/dropzone-%1.png").arg(name));
    item->setParentItem(nullptr);
    return image;
}

} // namespace

class TestDropZoneViews : public QObject {
    Q_OBJECT
private slots:
    // Three tiles of a 960 x 600 area, the second lit: each zone sits 4 points
    // inside its tile with a 2-point accent border, so neighbours show a gap.
    void zones() {
        const QRectF area(0, 0, 960, 600);
        const QList<QRectF> tiles = tileFrames(3, TileKind::grid, {}, area, 8, 0.6);
        QVariantList zones;
        for (const QRectF &t : tiles)
            zones << t;
        const QImage image = render(DropZoneOverlay::zonesView, {{"zones", zones}, {"hot", 1}, {"accent", accent}},
                                    area.size().toSize(), "zones");
        QVERIFY(!image.isNull());

        const QRectF lit = tiles[1].adjusted(4, 4, -4, -4), dim = tiles[0].adjusted(4, 4, -4, -4);
        COMPARE_COLOUR(image, int(lit.center().x()), int(lit.center().y()), over(accent, 0.35, desk));
        COMPARE_COLOUR(image, int(dim.center().x()), int(dim.center().y()), over(accent, 0.08, desk));
        // The border, inside the edge; the corner stays clear of it.
        COMPARE_COLOUR(image, int(dim.left()) + 1, int(dim.center().y()), over(accent, 0.8, desk));
        COMPARE_COLOUR(image, int(dim.left()) + 1, int(dim.top()) + 1, desk);
        // Between the first two zones: the desk.
        COMPARE_COLOUR(image, int(tiles[0].right()) + 1, int(dim.center().y()), desk);
        COMPARE_COLOUR(image, int(dim.left()) - 2, int(dim.center().y()), desk);
    }

    void nothingLit() {
        const QVariantList zones{QRectF(0, 0, 300, 200), QRectF(300, 0, 300, 200)};
        const QImage image =
            render(DropZoneOverlay::zonesView, {{"zones", zones}, {"hot", -1}, {"accent", accent}}, {600, 200}, "none");
        COMPARE_COLOUR(image, 150, 100, over(accent, 0.08, desk));
        COMPARE_COLOUR(image, 450, 100, over(accent, 0.08, desk));
    }

    // The snap highlight: white at 18 % with a 1-point white border at 50 %,
    // 4 points inside the panel.
    void snapHighlight() {
        const QImage image = render(DropZoneOverlay::snapView, {}, {720, 450}, "snap");
        QVERIFY(!image.isNull());
        COMPARE_COLOUR(image, 360, 225, over(Qt::white, 0.18, desk));
        COMPARE_COLOUR(image, 4, 225, over(Qt::white, 0.5, desk));
        COMPARE_COLOUR(image, 2, 225, desk);
        COMPARE_COLOUR(image, 715, 225, over(Qt::white, 0.5, desk));
        COMPARE_COLOUR(image, 5, 5, desk); // the rounded corner
    }

    // The overlay on a real panel: a frameless window that lets the mouse
    // through, placed over the area, drawing the zones; the snap highlight
    // starts on the window's frame; hiding takes the window away.
    void overlayOnQtPanel() {
        QtPanels panels;
        Platform platform;
        platform.panels = &panels;
        DropZoneOverlay overlay(platform);
        auto *panel = static_cast<QtPanel *>(overlay.panel());
        QVERIFY(panel);
        QVERIFY(!panel->isShown());
        QVERIFY(panel->view()->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(panel->view()->flags().testFlag(Qt::FramelessWindowHint));

        const tw::Display area{"A", QRectF(40, 30, 600, 400), false};
        const QList<QRectF> tiles = tileFrames(2, TileKind::columns, {}, area.visible, 8, 0.6);
        overlay.showZones(tiles, area, tiles[1].center());
        QVERIFY(panel->isShown());
        QCOMPARE(panel->view()->geometry(), QRect(40, 30, 600, 400));
        QVERIFY(panel->view()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QQuickItem *root = panel->view()->rootObject();
        QVERIFY(root);
        QCOMPARE(root->property("hot").toInt(), 1);

        // Moving over the first zone updates the same view.
        overlay.showZones(tiles, area, tiles[0].center());
        QCOMPARE(panel->view()->rootObject(), root);
        QCOMPARE(root->property("hot").toInt(), 0);

        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Where the grab keeps no alpha (offscreen), the clear panel reads as black.
        const QImage grabbed = panel->view()->grabWindow();
        const QColor below = grabbed.hasAlphaChannel() ? desk : QColor(Qt::black);
        QImage shot(grabbed.size(), QImage::Format_RGB32);
        shot.fill(below);
        {
            QPainter painter(&shot);
            painter.drawImage(0, 0, grabbed);
        }
        shot.save(QStringLiteral(GALLERY_DIR) + QStringLiteral("/dropzone-panel.png"));
        const QPointF lit = tiles[0].center() - area.visible.topLeft();
        COMPARE_COLOUR(shot, int(lit.x()), int(lit.y()), over(panels.accentColour(), 0.35, below));

        overlay.showSnap(1234, QRectF(40, 30, 300, 400), QRectF(200, 100, 320, 240));
        QCOMPARE(panel->view()->flags().testFlag(Qt::WindowStaysOnTopHint), false);
        QCOMPARE(panel->ordering(), (PanelOrdering{PanelOrdering::Kind::below, 1234}));
        // The panel now shows the highlight, not the zones.
        QCOMPARE(panel->view()->source(), DropZoneOverlay::snapView);
        QVERIFY(panel->view()->rootObject());
        QVERIFY(!panel->view()->rootObject()->property("zones").isValid());
        QCOMPARE(panel->frame(), QRectF(200, 100, 320, 240)); // the glide starts on the window

        overlay.hide();
        QVERIFY(!panel->isShown());
    }
};

QTEST_MAIN(TestDropZoneViews)
#include "tst_dropzoneviews.moc"
