// Renders each overlay's view over a made-up desk as the panel shows it,
// checks its colours where it matters, and writes <build>/gallery/overlay-*.png.

#include "overlays/Borders.h"
#include "overlays/DesktopCover.h"
#include "overlays/Dimmer.h"
#include "overlays/HoverBar.h"
#include "overlays/ScreenModes.h"
#include "platform/sim/SamplePicture.h"
#include "platform/sim/SimDesk.h"
#include "ui/design/DesignContext.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tw;

namespace {

// Each test slot hands a view's address, its properties and some window rectangles to render(),
// which lays the view over the QML desk, grabs the window, saves a PNG and returns the image. The
// slots then probe single pixels at desk coordinates, or just ask that there is an image. The
// simulated desk, the design context and the QML engine are built once in initTestCase and shared
// by the slots. The colour here repeats the window colour written in deskQml, so the two must
// change together.
const QColor windowFill(0xFA, 0xFA, 0xF7);
const QColor titleFill(0xE4, 0xE2, 0xDD);

// A desk of windows under the view: a gradient and plain windows with title bars.
const char *deskQml = R"(
import QtQuick
Item {
    property var windows: []
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2B4C7E" }
            GradientStop { position: 1; color: "#D98B62" }
        }
    }
    Repeater {
        model: windows
        Rectangle {
            required property rect modelData
            x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
            color: "#FAFAF7"
            Rectangle { width: parent.width; height: 24; color: "#E4E2DD" }
            Column {
                x: 16; y: 40; spacing: 10
                Repeater {
                    model: 6
                    Rectangle { width: 120 + (index * 53) % 160; height: 8; radius: 4; color: "#D8D6D0" }
                }
            }
        }
    }
}
)";

} // namespace

// Members are destroyed in reverse order: the engine goes before the design context installed in
// it, and the context before the desk whose platform it was built on. Keep the declarations in
// this order.
class TestOverlayViews : public QObject {
    Q_OBJECT

private:
    sim::SimDesk desk_;
    std::unique_ptr<DesignContext> design_;
    std::unique_ptr<QQmlEngine> engine_;
    // Holds the sample picture for the cover test and is removed with the test object; the gallery
    // images go elsewhere.
    QTemporaryDir folder_;

    // The view at `url` with these properties, over windows at `windows`,
    // placed at `at` on a desk of `size`.
    QImage render(const QUrl &url, const QVariantMap &properties, const QSize &size, const QList<QRectF> &windows,
                  const QRectF &at, const QString &name) {
        QQmlEngine &engine = *engine_;
        // Made before the items, so they go first and the window frees their textures.
        QQuickWindow window;
        QQmlComponent deskComponent(&engine);
        deskComponent.setData(deskQml, QUrl());
        // The QML property is a plain var, so the rectangles travel as a variant list; the
        // Repeater then gives each delegate one of them as its modelData.
        QVariantList rects;
        for (const QRectF &r : windows)
            rects << r;
        // The windows are passed at creation, so the Repeater builds its delegates from them
        // straight away.
        std::unique_ptr<QObject> deskObject(deskComponent.createWithInitialProperties({{"windows", rects}}));
        QQmlComponent component(&engine, url);
        std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
        // A QML error gives a null image, which callers can catch with isNull(); the errors of
        // both components are printed, as either may have failed.
        if (!deskObject || !object) {
            qWarning() << deskComponent.errors() << component.errors();
            return {};
        }
        auto *deskItem = qobject_cast<QQuickItem *>(deskObject.get());
        auto *item = qobject_cast<QQuickItem *>(object.get());
        window.resize(size);
        // The desk is parented first and the view second: siblings with equal z are painted in
        // that order, so the view ends up on top. This sets the visual parent and leaves ownership
        // with the unique_ptrs.
        deskItem->setParentItem(window.contentItem());
        deskItem->setSize(QSizeF(size));
        item->setParentItem(window.contentItem());
        QRectF place = at;
        // hoverBar comes here with a rectangle of no size at (480, 62): a view 200 wide would be
        // placed at x = 480 - 100 = 380, with its top at 62. The implicit size can be read because
        // the item already exists.
        if (place.size().isEmpty()) { // centred under the top of `at`, at its own size
            place.setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
            place.moveLeft(at.x() - place.width() / 2);
        }
        item->setPosition(place.topLeft());
        item->setSize(place.size());
        window.show();
        // Showing the window and polishing the items happen through events, so the loop is run a
        // fixed number of times before the grab.
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        // The tests index this image with desk coordinates, which holds when one item unit is one
        // image pixel.
        QImage image = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const QString folder = QStringLiteral(GALLERY_DIR);
        // Makes missing parent folders too, and succeeds when the folder is already there.
        QDir().mkpath(folder);
        image.save(folder + QStringLiteral("/overlay-%1.png").arg(name));
        // Items first, then the window's scene graph, so their textures go with it.
        object.reset();
        deskObject.reset();
        window.hide();
        window.releaseResources();
        QCoreApplication::processEvents();
        return image;
    }

private slots:
    void initTestCase() {
        // The bundle ID is the one hoverBar_data gives its first mate.
        desk_.addApp({.bundleID = QStringLiteral("com.example.editor"), .name = QStringLiteral("Editor")});
        // Set before the design context is built on this platform, so the context starts out with
        // reduced motion.
        desk_.setReduceMotion(true);
        design_ = std::make_unique<DesignContext>(desk_.platform());
        engine_ = std::make_unique<QQmlEngine>();
        // Must come before render() creates its first view on this engine.
        DesignContext::install(*engine_, design_.get());
    }
    // Drops the engine while the design context is still alive.
    void cleanupTestCase() { engine_.reset(); }

    // The shade darkens all but the rounded hole, where the window shows untouched.
    void dimmer() {
        // The third window overlaps this one from x = 560 and y = 330. The probe at (470, 415)
        // stays left of it and below the grey bars, so it reads plain window colour.
        const QRectF w(260, 120, 420, 300);
        const QImage image = render(Dimmer::view, {{"tint", 0.35 * 0.6}, {"hole", w}, {"holeRadius", 10.0}},
                                    QSize(960, 600), {QRectF(60, 200, 360, 280), w, QRectF(560, 330, 340, 230)},
                                    QRectF(0, 0, 960, 600), QStringLiteral("dimmer"));
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(int(w.center().x()), int(w.bottom()) - 5), windowFill);
        const QColor shaded = image.pixelColor(800, 500); // the third window, under the shade
        // The shade's strength is 0.35 * 0.6 = 0.21, which leaves 0.79 of the light: red 250
        // becomes 197, give or take 3 for rounding.
        QVERIFY2(qAbs(shaded.red() - int(windowFill.red() * 0.79)) <= 3, qPrintable(shaded.name()));
        // The corner is rounded: its very tip is shaded.
        QVERIFY(image.pixelColor(int(w.left()) + 1, int(w.top()) + 1).red() < windowFill.red() - 20);
    }

    // A full line just outside the focused window; a faint one on the others; a glow.
    void borders_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("glow");
        // The row tags also become file names, such as overlay-active.png, so a tag shared with
        // another test would overwrite its picture.
        QTest::newRow("active") << true << false;
        QTest::newRow("faint") << false << false;
        QTest::newRow("glow") << true << true;
    }
    void borders() {
        QFETCH(bool, active);
        QFETCH(bool, glow);
        const QRectF w(200, 120, 420, 300);
        // The view is larger than the window by this much on each side: with the glow it covers
        // (188, 108, 444, 324), without it there is just room for the line.
        const double width = 3, pad = glow ? 12 : 3;
        const QImage image = render(Borders::view,
                                    {{"colour", QColor(0x0A, 0x84, 0xFF)},
                                     {"lineWidth", width},
                                     {"radius", 10.0},
                                     {"glow", glow},
                                     {"pad", pad},
                                     {"active", active}},
                                    QSize(820, 540), {w}, w.adjusted(-pad, -pad, pad, pad),
                                    QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!image.isNull());
        // Two pixels left of the window, at x = 198, falls inside a 3-wide line that runs from 197
        // to 200.
        const QColor line = image.pixelColor(int(w.left()) - 2, int(w.center().y()));
        // The full line is nearly the pure accent, with red 10 and blue 255. The faint one is
        // mixed with the desk, which halfway down the gradient has about red 130 and blue 112:
        // blue must lead clearly while some of the desk's red remains.
        if (active)
            QVERIFY2(line.blue() > 230 && line.red() < 40, qPrintable(line.name()));
        else
            QVERIFY2(line.blue() > line.red() + 40 && line.red() > 40, qPrintable(line.name()));
        // The window itself is not drawn over.
        QCOMPARE(image.pixelColor(int(w.center().x()), int(w.bottom()) - 5), windowFill);
        if (glow) {
            // At x = 194 the probe is outside the line but within the 12-point pad. It is compared
            // with x = 160, beyond the pad on the same row, where the vertical gradient has the
            // same colour.
            const QColor halo = image.pixelColor(int(w.left()) - 6, int(w.center().y()));
            QVERIFY2(halo.blue() > image.pixelColor(int(w.left()) - 40, int(w.center().y())).blue(),
                     qPrintable(halo.name()));
        }
    }

    void backdropAndCover() {
        const QImage backdrop = render(ScreenModes::backdropView, {}, QSize(960, 600), {QRectF(100, 100, 300, 200)},
                                       QRectF(0, 0, 960, 600), QStringLiteral("backdrop"));
        // The first point lies over the window and the second over the bare gradient, so they
        // match if neither shows.
        QCOMPARE(backdrop.pixelColor(200, 200), backdrop.pixelColor(900, 550)); // opaque: nothing shows through

        // The picture has half the screen's width and height, so stretching doubles both sides
        // evenly and a screen point maps to half its coordinates.
        const QString picture = sim::writeSamplePicture(folder_.path(), QSize(480, 300));
        const QImage cover = render(DesktopCover::view, {{"picture", QUrl::fromLocalFile(picture)}}, QSize(960, 600),
                                    {}, QRectF(0, 0, 960, 600), QStringLiteral("cover"));
        const QImage source(picture);
        // Stretched to fill: the picture's corners land on the screen's corners.
        auto near = [](const QColor &a, const QColor &b) {
            // The slack of 8 per channel allows for blending between neighbouring pixels when the
            // picture is scaled.
            return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
        };
        QVERIFY(near(cover.pixelColor(2, 2), source.pixelColor(1, 1)));
        // (950, 590) halved is (475, 295).
        QVERIFY(near(cover.pixelColor(950, 590), source.pixelColor(475, 295)));
    }

    void hoverBar_data() {
        QTest::addColumn<QVariantList>("mates");
        QTest::addColumn<bool>("floating");
        // The three mates cover the bar's own window, a title too long to fit and a missing title;
        // the hoverbar-stack row shows them together.
        const QVariantMap self{{"title", "Notes — Monday"}, {"bundleID", "com.example.editor"}, {"self", true}};
        const QVariantMap other{
            {"title", "A rather long window title that does not fit"}, {"bundleID", ""}, {"self", false}};
        const QVariantMap untitled{{"title", ""}, {"bundleID", ""}, {"self", false}};
        QTest::newRow("hoverbar") << QVariantList{} << false;
        QTest::newRow("hoverbar-floating") << QVariantList{} << true;
        QTest::newRow("hoverbar-stack") << QVariantList{self, other, untitled} << false;
    }
    void hoverBar() {
        QFETCH(QVariantList, mates);
        QFETCH(bool, floating);
        const QRectF w(160, 60, 640, 380);
        const QImage image =
            render(HoverBar::view, {{"mates", mates}, {"floating", floating}, {"accent", QColor(0x0A, 0x84, 0xFF)}},
                   QSize(960, 480), {w}, QRectF(w.center().x(), w.top() + 2, 0, 0),
                   QString::fromLatin1(QTest::currentDataTag()));
        // Asks just that the view loads and renders; its look is left to the saved picture.
        QVERIFY(!image.isNull());
    }
};

// Rendering needs a QGuiApplication. It is declared before the test object and so outlives it,
// along with the QML engine the test holds.
int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    TestOverlayViews test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_overlayviews.moc"
