// Renders each sheet of Sheets.qml in light and dark appearance to
// <folder>/<sheet>-<appearance>.png. Fails on any QML warning.
// TIDEWELL_GALLERY_LANGUAGE=de (or es, fr) renders them in that language.

#include "platform/sim/SamplePicture.h"
#include "platform/sim/SimDesk.h"
#include "ui/design/DesignContext.h"
#include "ui/design/Localisation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>

using namespace tw;

namespace {

QStringList problems;

void handler(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    problems.append(message);
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

void addSampleApps(sim::SimDesk &desk) {
    for (const char *id : {"com.example.editor", "com.example.notes", "com.example.browser", "com.example.mail",
                           "com.example.terminal", "com.example.music"}) {
        const QString bundle = QString::fromLatin1(id);
        desk.addApp({.bundleID = bundle, .name = bundle.section('.', -1)});
    }
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    // Only their views are drawn here: nothing else of theirs is called, and a
    // linker that drops unused libraries would drop their resources with them.
    Q_INIT_RESOURCE(tw_creator_views);
    Q_INIT_RESOURCE(tw_pickers_views);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(folder);
    qInstallMessageHandler(handler);
    const QString language = qEnvironmentVariable("TIDEWELL_GALLERY_LANGUAGE");
    if (!language.isEmpty() && !installTranslation(QLocale(language))) {
        std::fprintf(stderr, "no translation for language '%s'\n", qPrintable(language));
        return 1;
    }
    QTemporaryDir pictures;

    const QStringList sheets{"buttons", "rows",    "badges", "notices", "choosers",
                             "maps",    "windows", "glow",   "symbols", "creator"};
    // The pickers and the switch presentation (PickerSheets.qml).
    const QStringList pickerSheets{"scenepicker", "windowpicker", "cheatsheet", "sorn", "floating"};
    int written = 0;
    for (const QString &appearance : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (const QString &sheet : sheets + pickerSheets) {
            sim::SimDesk desk;
            addSampleApps(desk);
            desk.setAppearance(appearance == "dark" ? Appearance::dark : Appearance::light);
            // Final states at once: the gallery shows where animations end.
            desk.setReduceMotion(true);
            desk.clock().runUntilIdle();
            DesignContext context(desk.platform());
            context.displays = [] { return QList<tw::Display>{tw::Display{"MAIN", QRectF(0, 25, 1920, 1055), false}}; };
            const QString picture = sim::writeSamplePicture(pictures.path());
            context.desktop().homePath = QStringLiteral("/nonexistent-home");
            context.desktop().desktopPicture = [picture]() -> std::optional<QUrl> {
                return QUrl::fromLocalFile(picture);
            };
            context.desktop().load();
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::sendPostedEvents();

            QQmlEngine engine;
            DesignContext::install(engine, &context);
            QQmlComponent component(&engine,
                                    QUrl(pickerSheets.contains(sheet) ? QStringLiteral("qrc:/gallery/PickerSheets.qml")
                                                                      : QStringLiteral("qrc:/gallery/Sheets.qml")));
            QObject *object = component.isError() ? nullptr : component.createWithInitialProperties({{"sheet", sheet}});
            if (!object) {
                for (const QQmlError &e : component.errors()) {
                    problems.append(e.toString());
                    std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
                }
                break;
            }
            auto *item = qobject_cast<QQuickItem *>(object);
            QQuickWindow window;
            window.setColor(appearance == "dark" ? QColor(0x1E, 0x1E, 0x20) : QColor(0xF7, 0xF5, 0xF1));
            item->setParentItem(window.contentItem());
            window.resize(int(item->width()), int(item->height()));
            window.show();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            // Sizes settle once the sheet is laid out.
            window.resize(int(item->width()), int(item->height()));
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            // A sheet caught in the middle of its animation.
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < object->property("waitMillis").toInt())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const QImage image = window.grabWindow();
            const QString file = QStringLiteral("%1/%2-%3.png").arg(folder, sheet, appearance);
            if (image.isNull() || !image.save(file))
                problems.append(QStringLiteral("could not write ") + file);
            else
                ++written;
            delete object;
        }
    }
    std::printf("%d pictures in %s\n", written, qPrintable(QDir(folder).absolutePath()));
    return problems.isEmpty() ? 0 : 1;
}
