#include "model/Capture.h"
#include "platform/sim/SimDesk.h"
#include "ui/design/Caches.h"
#include "ui/design/Colour.h"
#include "ui/design/DesignContext.h"
#include "ui/design/Localisation.h"
#include "ui/design/SceneTiles.h"
#include "ui/design/SornMark.h"
#include "ui/design/Spring.h"
#include "ui/design/SymbolImage.h"
#include "ui/design/Symbols.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>

using namespace tw;

namespace {

QRgb rgbOf(const QColor &c) { return c.rgb() & 0xFFFFFF; }

tw::Display display(const QString &uuid, QRectF visible, bool builtIn = false) {
    return tw::Display{uuid, visible, builtIn};
}

WindowSlot slot(const QString &bundle, qint64 index, const QString &uuid, QRectF unit) {
    WindowSlot s;
    s.bundleID = bundle;
    s.index = index;
    s.displayUUID = uuid;
    s.unitFrame = unit;
    return s;
}

// Lets every decode finish and hands its result to the main thread.
void settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

QStringList ids(const QList<MapTile> &tiles) {
    QStringList out;
    for (const MapTile &t : tiles)
        out.append(t.id);
    return out;
}

} // namespace

class TestDesignRules : public QObject {
    Q_OBJECT

private slots:
    void colourFromHex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("grey itself") << "#6B7280" << 0x6B7280u;
        QTest::newRow("blue") << "#3B82F6" << 0x3B82F6u;
        QTest::newRow("lower case") << "#3b82f6" << 0x3B82F6u;
        QTest::newRow("short form not expanded") << "#FFF" << 0x000FFFu;
        QTest::newRow("first character dropped unchecked") << "3B82F6" << 0x0B82F6u;
        QTest::newRow("eight digits keep the last six") << "#FF3B82F6" << 0x3B82F6u;
        QTest::newRow("plus sign") << "#+3B82F6" << 0x3B82F6u;
        QTest::newRow("minus zeros is black") << "#-000" << 0x000000u;
        QTest::newRow("empty") << "" << 0x6B7280u;
        QTest::newRow("hash alone") << "#" << 0x6B7280u;
        QTest::newRow("space inside") << "#3B 82F6" << 0x6B7280u;
        QTest::newRow("trailing space") << "#3B82F6 " << 0x6B7280u;
        QTest::newRow("not hex") << "#3B82G6" << 0x6B7280u;
        QTest::newRow("nine digits overflow") << "#1FFFFFFFF" << 0x6B7280u;
        QTest::newRow("nine digits read by value") << "#000000001" << 0x000001u;
        QTest::newRow("minus with digits") << "#-1" << 0x6B7280u;
        QTest::newRow("sign alone") << "#+" << 0x6B7280u;
        QTest::newRow("two signs") << "#+-0" << 0x6B7280u;
        QTest::newRow("emoji first") << QString::fromUtf8("\xF0\x9F\x8E\xA8"
                                                          "3B82F6")
                                     << 0x3B82F6u;
    }
    void colourFromHex() {
        QFETCH(QString, text);
        QFETCH(uint, rgb);
        const QColor c = tw::colourFromHex(text);
        QCOMPARE(rgbOf(c), QRgb(rgb));
        QCOMPARE(c.alpha(), 255);
    }

    void hexFromColour_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("white") << QColor(Qt::white) << "#FFFFFF";
        QTest::newRow("half truncates") << QColor::fromRgbF(0.5f, 0.5f, 0.5f) << "#7F7F7F";
        QTest::newRow("opacity dropped") << QColor(0x3B, 0x82, 0xF6, 40) << "#3B82F6";
        QTest::newRow("from hsv") << QColor::fromHsv(0, 255, 255) << "#FF0000";
        QTest::newRow("invalid is system grey") << QColor() << "#7F7F7F";
        QTest::newRow("extended range clamped") << QColor::fromRgbF(1.4f, -0.2f, 0.5f).toExtendedRgb() << "#FF007F";
    }
    void hexFromColour() {
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QCOMPARE(tw::hexFromColour(colour), text);
    }

    // Every colour text written comes back unchanged (no off-by-one from rounding).
    void hexRoundTrip() {
        for (int v = 0; v < 256; ++v) {
            const QString text = QStringLiteral("#%1%2%3")
                                     .arg(v, 2, 16, QLatin1Char('0'))
                                     .arg(255 - v, 2, 16, QLatin1Char('0'))
                                     .arg((v * 7) % 256, 2, 16, QLatin1Char('0'))
                                     .toUpper();
            QCOMPARE(tw::hexFromColour(tw::colourFromHex(text)), text);
        }
    }

    void noticeColours_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("contrast");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        QTest::newRow("light") << false << false << "#FFFFFF"
                               << "#DAD4CA";
        QTest::newRow("light, more contrast") << false << true << "#FFFFFF"
                                              << "#8B8175";
        QTest::newRow("dark") << true << false << "#27272A"
                              << "#444449";
        QTest::newRow("dark, more contrast") << true << true << "#27272A"
                                             << "#85858C";
    }
    void noticeColours() {
        QFETCH(bool, dark);
        QFETCH(bool, contrast);
        QFETCH(QString, background);
        QFETCH(QString, border);
        QCOMPARE(noticeBackgroundText(dark), background);
        QCOMPARE(noticeBorderText(dark, contrast), border);
    }

    void noticeMaterial() {
        QVERIFY(noticeUsesMaterial(true, false, false));
        QVERIFY(!noticeUsesMaterial(true, true, false));
        QVERIFY(!noticeUsesMaterial(true, false, true));
        QVERIFY(!noticeUsesMaterial(false, false, false));
    }

    void toneColours() {
        // Each tone has its own colour in each appearance, and every one reads.
        QSet<QString> seen;
        for (bool dark : {false, true})
            for (Tone tone : {Tone::success, Tone::information, Tone::warning, Tone::error, Tone::neutral}) {
                const QString text = toneColourText(dark, tone);
                QCOMPARE(tw::hexFromColour(toneColour(dark, tone)), text);
                seen.insert(text);
            }
        QCOMPARE(seen.size(), 10);
        QCOMPARE(toneColourText(true, Tone::error), QStringLiteral("#FFAAA3"));
        QCOMPARE(toneColourText(false, Tone::success), QStringLiteral("#2C684D"));
    }

    // Colours made to read: light and dark targets, and a colour already fine stays.
    void contrastMadeToRead_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("against");
        QTest::addColumn<double>("ratio");
        QTest::newRow("emerald under white text") << "#10B981"
                                                  << "#FFFFFF" << 5.0;
        QTest::newRow("red text on a light button") << "#EF4444"
                                                    << "#DCDCDC" << 4.5;
        QTest::newRow("dark red text on a dark button") << "#962F2D"
                                                        << "#3E3E3E" << 4.5;
        // A channel already full stays full while the others rise.
        QTest::newRow("bright red text on a dark button") << "#FF6961"
                                                          << "#3E3E3E" << 4.5;
        QTest::newRow("black already reads") << "#000000"
                                             << "#DCDCDC" << 4.5;
    }
    void contrastMadeToRead() {
        QFETCH(QString, colour);
        QFETCH(QString, against);
        QFETCH(double, ratio);
        const QColor made = withContrast(QColor(colour), QColor(against), ratio);
        QVERIFY2(contrastRatio(made, QColor(against)) >= ratio, qPrintable(made.name()));
        if (contrastRatio(QColor(colour), QColor(against)) >= ratio) QCOMPARE(made, QColor(colour));
        // Still a colour, of its own hue near enough.
        const int hue = QColor(colour).hue(), drift = std::abs(made.hue() - hue);
        if (hue >= 0) QVERIFY2(made.hue() >= 0 && std::min(drift, 360 - drift) <= 10, qPrintable(made.name()));
    }

    // Placeholder icons of applications: white letters at 4.5:1, and the sample
    // applications each in a colour of their own with letters of their own.
    void placeholderIconsRead() {
        QSet<QRgb> fills;
        for (const char *id : {"com.example.editor", "com.example.notes", "com.example.browser", "com.example.mail",
                               "com.example.terminal", "com.example.music"}) {
            const QImage image = genericAppIcon(QString::fromLatin1(id)).pixmap(128, 128).toImage();
            const QColor top = image.pixelColor(64, 14); // above the letters, the lightest part
            QVERIFY2(contrastRatio(top, Qt::white) >= 4.5, id);
            fills.insert(top.rgb());
        }
        QCOMPARE(fills.size(), 6);
    }

    // Every symbol of the table has a drawing that loads.
    void symbolsHaveIcons() {
        const QStringList names = knownSymbols();
        for (const SceneIconLabel &entry : sceneIconLabels())
            QVERIFY2(names.contains(entry.icon), qPrintable(entry.icon));
        // The Scenes' templates name only symbols that have a drawing.
        for (const DeskScene &t : DeskScene::templates())
            QVERIFY2(names.contains(t.icon), qPrintable(t.icon));
        for (const QString &name : names) {
            const QString path = symbolResource(name);
            QSvgRenderer svg(path);
            QVERIFY2(svg.isValid(), qPrintable(name + " -> " + path));
            QCOMPARE(bundleOrSymbolImage(name), path);
            // A drawing that loads but paints nothing leaves a gap where the icon goes.
            QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
            painter.end();
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 128) ++inked;
            QVERIFY2(inked >= 12, qPrintable(name + " draws " + QString::number(inked) + " pixels"));
        }
        QVERIFY(bundleOrSymbolImage(QStringLiteral("no.such.symbol")).isEmpty());
        QVERIFY(bundleOrSymbolImage(QString()).isEmpty());
    }

    // Mended: a Scene from elsewhere may name any symbol; one with no
    // drawing shows the drawn symbol that fits it, never a gap.
    void unknownSymbolsFallBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("drawn") << "envelope"
                               << "envelope";
        QTest::newRow("a variant of a drawn one") << "envelope.open.fill"
                                                  << "envelope";
        QTest::newRow("a family") << "gamecontroller.fill"
                                  << "play.rectangle";
        QTest::newRow("nothing fits") << "zz.unheard.of"
                                      << "rectangle.3.group";
    }
    void unknownSymbolsFallBack() {
        QFETCH(QString, name);
        QFETCH(QString, drawn);
        QCOMPARE(symbolOrFallback(name), symbolResource(drawn));
        QVERIFY(!symbolResource(drawn).isEmpty());
        SymbolImage image;
        image.setName(name);
        QVERIFY(image.found());
    }

    void sornMark_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("left");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("radius");
        // The menu-bar image: 18 by 16 inset by one point.
        QTest::newRow("menu bar") << QRectF(1, 1, 16, 14) << QRectF(1, 2.82, 8.32, 10.36) << 1.12 << 1.44;
        QTest::newRow("square 100") << QRectF(0, 0, 100, 100) << QRectF(0, 13, 52, 74) << 7.0 << 9.0;
        QTest::newRow("narrow keeps a 1 point gap") << QRectF(0, 0, 10, 10) << QRectF(0, 1.3, 5.2, 7.4) << 1.0 << 0.9;
    }
    void sornMark() {
        QFETCH(QRectF, rect);
        QFETCH(QRectF, left);
        QFETCH(double, gap);
        QFETCH(double, radius);
        for (bool flat : {false, true}) {
            const SornMarkGeometry g = sornMarkGeometry(flat, rect);
            QVERIFY(qAbs(g.leftPanel.x() - left.x()) < 1e-9 && qAbs(g.leftPanel.y() - left.y()) < 1e-9);
            QVERIFY(qAbs(g.leftPanel.width() - left.width()) < 1e-9);
            QVERIFY(qAbs(g.leftPanel.height() - left.height()) < 1e-9);
            QVERIFY(qAbs(g.gap - gap) < 1e-9);
            QVERIFY(qAbs(g.cornerRadius - radius) < 1e-9);
            const double inner = left.right() + gap;
            if (flat) {
                QVERIFY(qAbs(g.rightPanel.left() - inner) < 1e-9);
                QCOMPARE(g.rightPanel.right(), rect.right());
                QCOMPARE(g.rightPanel.top(), g.leftPanel.top());
                QCOMPARE(g.rightPanel.bottom(), g.leftPanel.bottom());
            } else {
                // Inner edge as tall as the panel; outer edge the full height.
                QVERIFY(qAbs(g.rightPage[0].x() - inner) < 1e-9);
                QCOMPARE(g.rightPage[0].y(), g.leftPanel.top());
                QCOMPARE(g.rightPage[1], QPointF(rect.right(), rect.top()));
                QCOMPARE(g.rightPage[2], QPointF(rect.right(), rect.bottom()));
                QCOMPARE(g.rightPage[3].y(), g.leftPanel.bottom());
            }
            // The two parts never overlap.
            const QPainterPath path = sornMarkPath(flat, rect);
            QVERIFY(!path.contains(QPointF(left.right() + gap / 2, rect.center().y())));
        }
    }

    void menuBarImage() {
        const QImage image = menuBarMarkImage(false);
        QCOMPARE(image.size(), QSize(18, 16));
        // Nothing drawn in the one-point border; the panel's middle is black.
        for (int x = 0; x < 18; ++x)
            QCOMPARE(qAlpha(image.pixel(x, 0)), 0);
        QCOMPARE(image.pixelColor(5, 8), QColor(Qt::black));
    }

    // The spring numbers reproduce the response and damping under Qt's own
    // integration step: overshoot of a 0.72 damping fraction is about 3.9 %.
    void springMapping_data() {
        QTest::addColumn<double>("response");
        QTest::newRow("quick") << quickSpring.response;
        QTest::newRow("gentle") << gentleSpring.response;
    }
    void springMapping() {
        QFETCH(double, response);
        const Spring spring{response, 0.72};
        double x = 0, v = 0, peak = 0, peakTime = 0;
        for (int step = 1; step < 400; ++step) {
            v += spring.qtSpring() * (1 - x) - spring.qtDamping() * v;
            x += v * Spring::step;
            if (x > peak) {
                peak = x;
                peakTime = step * Spring::step;
            }
        }
        const double zeta = 0.72;
        const double expectedOvershoot = std::exp(-zeta * M_PI / std::sqrt(1 - zeta * zeta));
        const double expectedPeak = response / 2 / std::sqrt(1 - zeta * zeta);
        QVERIFY2(qAbs(peak - 1 - expectedOvershoot) < 0.015, qPrintable(QString::number(peak)));
        QVERIFY2(qAbs(peakTime - expectedPeak) < 0.05, qPrintable(QString::number(peakTime)));
    }

    void sceneTiles_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("onSecond"); // windows saved on the second display
        QTest::addColumn<int>("ask");       // -1 none, 0 first display, 1 second
        QTest::addColumn<QStringList>("expected");
        const QStringList saved{"com.b#0", "com.a#0", "com.a#1", "com.c#0"};
        const QStringList preview{"com.a#0", "com.b#0", "com.c#0"};
        QTest::newRow("saved, first display by default") << "savedPositions" << false << -1 << saved;
        QTest::newRow("saved, first display given") << "savedPositions" << false << 0 << saved;
        QTest::newRow("saved, other display given") << "savedPositions" << false << 1 << QStringList{};
        QTest::newRow("all on second, first given") << "savedPositions" << true << 0 << QStringList{};
        QTest::newRow("all on second, none given") << "savedPositions" << true << -1 << preview;
        QTest::newRow("all on second, second given") << "savedPositions" << true << 1 << saved;
        QTest::newRow("strip, first") << "strip" << false << 0 << preview;
        QTest::newRow("strip, none") << "strip" << false << -1 << preview;
        QTest::newRow("strip, second") << "strip" << false << 1 << QStringList{};
    }
    void sceneTiles() {
        QFETCH(QString, layout);
        QFETCH(bool, onSecond);
        QFETCH(int, ask);
        QFETCH(QStringList, expected);
        const QList<tw::Display> displays{display("A", {0, 25, 1920, 1055}), display("B", {1920, 0, 1280, 1024})};
        DeskScene scene;
        scene.apps = {"com.a", "com.b", "com.c"};
        scene.layout = *layoutKindFromText(layout);
        const QString uuid = onSecond ? "B" : "A";
        // Areas: b 0.5, a#0 0.25, a#1 0.25 (same area keeps saved order), c 0.04.
        scene.layouts.insert(displaySetKey(displays),
                             {slot("com.a", 0, uuid, {0, 0, 0.5, 0.5}), slot("com.c", 0, uuid, {0.8, 0.8, 0.2, 0.2}),
                              slot("com.a", 1, uuid, {0.5, 0.5, 0.5, 0.5}), slot("com.b", 0, uuid, {0, 0, 1, 0.5})});
        std::optional<tw::Display> asked;
        if (ask >= 0) asked = displays[ask];
        const QList<MapTile> tiles = tw::sceneTiles(scene, displays, asked);
        QCOMPARE(ids(tiles), expected);
        if (!expected.isEmpty() && expected.first() == "com.a#0") {
            // Preview tiles are the preview rectangles in app order.
            const QList<QRectF> rects = previewRects(3, scene.layout);
            for (int i = 0; i < tiles.size(); ++i)
                QCOMPARE(tiles[i].unit, rects[i]);
        }
    }

    void sceneTilesWithoutDisplays() {
        DeskScene scene;
        scene.apps = {"com.a", "com.b"};
        // No display: preview tiles (as many as apps and rectangles pair up).
        QCOMPARE(ids(tw::sceneTiles(scene, {})), (QStringList{"com.a#0", "com.b#0"}));
    }

    // A tile that stays keeps its row through reorders; new ids are inserted
    // and gone ones removed, and the model stays consistent.
    void tileModelKeepsIdentity() {
        MapTileModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto tile = [](const QString &id, double w) { return MapTile{id, id.section('#', 0, 0), QRectF(0, 0, w, w)}; };
        model.setTiles({tile("a#0", 0.9), tile("b#0", 0.5), tile("c#0", 0.2)});
        const QPersistentModelIndex b = model.index(1);
        model.setTiles({tile("b#0", 0.95), tile("d#0", 0.4), tile("a#0", 0.3)});
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(b.isValid());
        QCOMPARE(b.row(), 0);
        QCOMPARE(b.data(MapTileModel::UnitRole).toRectF(), QRectF(0, 0, 0.95, 0.95));
        QCOMPARE(model.data(model.index(0), MapTileModel::FrontRole).toBool(), true);
        QCOMPARE(model.data(model.index(2), MapTileModel::TileIdRole).toString(), QStringLiteral("a#0"));
        model.setTiles({});
        QCOMPARE(model.rowCount(), 0);
    }

    void sceneFromJsonVariant() {
        DeskScene scene;
        scene.name = "Work";
        scene.colour = "#10B981";
        const auto fromJson = sceneFromVariant(toJson(scene).toVariantMap());
        QVERIFY(fromJson);
        QCOMPARE(fromJson->colour, scene.colour);
        QVERIFY(sceneFromVariant(QVariant::fromValue(scene)));
        QVERIFY(!sceneFromVariant(QVariantMap{{"name", 3}}));
        QVERIFY(!sceneFromVariant(QVariant()));
    }

    void appIconCache() {
        sim::SimDesk desk;
        desk.addApp({.bundleID = "com.example.notes", .name = "Notes"});
        AppIconCache cache(desk.workspace());
        QVERIFY(!cache.appIcon("com.example.missing"));
        QVERIFY(!cache.contains("com.example.missing")); // asked again next time
        const auto icon = cache.appIcon("com.example.notes");
        QVERIFY(icon && !icon->isNull()); // an app without an icon still gets one
        QVERIFY(cache.contains("com.example.notes"));
    }

    void thumbnailIsBounded() {
        QTemporaryDir dir;
        const QString path = dir.filePath("wide.png");
        QImage big(2000, 1000, QImage::Format_RGB32);
        big.fill(Qt::darkCyan);
        QVERIFY(big.save(path));
        const QImage thumb = DesktopThumbnailCache::makeThumbnail(path);
        QCOMPARE(thumb.size(), QSize(720, 360));
        QVERIFY(DesktopThumbnailCache::makeThumbnail(dir.filePath("missing.png")).isNull());
    }

    void desktopThumbnailRules() {
        QTemporaryDir home;
        QTemporaryDir outside;
        QDir(home.path()).mkpath(".cache/tidewell");
        QDir(home.path()).mkpath(".cache/other");
        QDir(home.path()).mkpath("Pictures");
        auto write = [](const QString &path, QColor colour) {
            QImage image(64, 32, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(path));
        };
        const QString system = outside.filePath("system.png");
        // The desk's picture as the program saves it in its own cache.
        const QString library = home.filePath(".cache/tidewell/desktop-1.png");
        const QString own = home.filePath("Pictures/mine.png");
        const QString others = home.filePath(".cache/other/picture.png");
        const QString broken = outside.filePath("broken.png");
        write(system, Qt::red);
        write(library, Qt::green);
        write(own, Qt::blue);
        write(others, Qt::blue);
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not an image");
        f.close();

        DesktopThumbnailCache cache;
        cache.homePath = home.path();
        cache.ownFolder = home.filePath(".cache/tidewell");
        QString current;
        cache.desktopPicture = [&]() -> std::optional<QUrl> {
            if (current.isEmpty()) return std::nullopt;
            return QUrl::fromLocalFile(current);
        };

        cache.load(); // no picture
        QCOMPARE(cache.decodesStarted(), 0);

        current = system;
        cache.load();
        cache.load(); // same picture: one decode
        QCOMPARE(cache.decodesStarted(), 1);
        settle();
        QCOMPARE(cache.generation(), 1);
        QCOMPARE(cache.thumbnail().pixelColor(0, 0), QColor(Qt::red));

        // The user's own folders, another program's cache, a way out of the
        // own cache: never opened, not remembered.
        for (const QString &refused : {own, others, home.filePath(".cache/tidewell/../other/picture.png")}) {
            current = refused;
            cache.load();
            QCOMPARE(cache.decodesStarted(), 1);
            QCOMPARE(cache.pictureUrl(), QUrl::fromLocalFile(system));
            QCOMPARE(cache.thumbnail().pixelColor(0, 0), QColor(Qt::red));
        }

        current = library; // the program's own cache: opened
        cache.load();
        QCOMPARE(cache.decodesStarted(), 2);
        settle();
        QCOMPARE(cache.generation(), 2);
        QCOMPARE(cache.thumbnail().pixelColor(0, 0), QColor(Qt::green));

        current = broken; // fails, is not retried, keeps the old thumbnail
        cache.load();
        cache.load();
        QCOMPARE(cache.decodesStarted(), 3);
        settle();
        QCOMPARE(cache.generation(), 2);
        QCOMPARE(cache.thumbnail().pixelColor(0, 0), QColor(Qt::green));
    }

    // A slow decode of an older picture does not replace the newer one.
    void staleThumbnailIgnored() {
        QTemporaryDir dir;
        const QString big = dir.filePath("big.png");
        const QString small = dir.filePath("small.png");
        QImage a(4000, 3000, QImage::Format_RGB32);
        a.fill(Qt::red);
        QVERIFY(a.save(big));
        QImage b(16, 16, QImage::Format_RGB32);
        b.fill(Qt::blue);
        QVERIFY(b.save(small));
        DesktopThumbnailCache cache;
        cache.homePath = "/nonexistent-home";
        QString current = big;
        cache.desktopPicture = [&]() -> std::optional<QUrl> { return QUrl::fromLocalFile(current); };
        cache.load();
        current = small;
        cache.load();
        settle();
        QCOMPARE(cache.generation(), 1);
        QCOMPARE(cache.thumbnail().pixelColor(0, 0), QColor(Qt::blue));
    }

    // The switch talks to the platform's login items unless told otherwise.
    void launchAtLoginUsesLoginItems() {
        struct FakeLoginItems : LoginItems {
            bool enabled = false;
            std::optional<QString> failure;
            std::optional<QString> setEnabled(bool value) override {
                if (failure) return failure;
                enabled = value;
                return std::nullopt;
            }
            bool isEnabled() const override { return enabled; }
        } items;
        Platform platform;
        platform.loginItems = &items;
        DesignContext context(platform);
        QVERIFY(!context.isLaunchAtLoginOn());
        QCOMPARE(context.setLaunchAtLogin(true), std::nullopt);
        QVERIFY(context.isLaunchAtLoginOn());
        items.failure = QStringLiteral("denied");
        const auto problem = context.setLaunchAtLogin(false);
        QVERIFY(problem && problem->endsWith(QStringLiteral("denied")));
        QVERIFY(context.isLaunchAtLoginOn());
    }

    void translationsLoad_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("launch");
        QTest::newRow("es") << "es" << QString::fromUtf8("Abrir al iniciar sesión");
        QTest::newRow("fr") << "fr" << QString::fromUtf8("Ouvrir à la connexion");
        QTest::newRow("de") << "de" << QString::fromUtf8("Beim Anmelden öffnen");
    }
    void translationsLoad() {
        QFETCH(QString, language);
        QFETCH(QString, launch);
        QTranslator *translator = installTranslation(QLocale(language));
        QVERIFY(translator);
        QCOMPARE(QCoreApplication::translate("LaunchAtLoginToggle", "Launch at Login"), launch);
        // Qt's own dialogs (the file chooser) speak it too, until it goes.
        const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
        QVERIFY2(lookIn() != QLatin1String("Look in:"), "Qt's own catalogue is not loaded");
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QCOMPARE(lookIn(), QStringLiteral("Look in:"));
        QVERIFY(!installTranslation(QLocale(QLocale::English)));
    }
};

QTEST_MAIN(TestDesignRules)
#include "tst_design_rules.moc"
