#include "ui/design/Symbols.h"

#include <QFile>
#include <QHash>

namespace tw {

namespace {

const QString iconFolder = QStringLiteral(":/qt/qml/Tidewell/Design/icons/");

// Symbol name -> drawn icon. Several names may share one drawing.
const QHash<QString, QString> &symbolTable() {
    static const QHash<QString, QString> table{
        // The nine Scene icons.
        {QStringLiteral("briefcase"), QStringLiteral("briefcase")},
        {QStringLiteral("book"), QStringLiteral("book")},
        {QStringLiteral("paintbrush"), QStringLiteral("paintbrush")},
        {QStringLiteral("pencil"), QStringLiteral("pencil")},
        {QStringLiteral("video"), QStringLiteral("video")},
        {QStringLiteral("tray"), QStringLiteral("tray")},
        {QStringLiteral("house"), QStringLiteral("house")},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), QStringLiteral("code")},
        {QStringLiteral("play.rectangle"), QStringLiteral("play-rectangle")},
        // Notices, buttons and pages.
        {QStringLiteral("info.circle"), QStringLiteral("info-circle")},
        {QStringLiteral("xmark"), QStringLiteral("xmark")},
        {QStringLiteral("checkmark"), QStringLiteral("checkmark")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("checkmark-circle-fill")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("warning")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("warning-fill")},
        {QStringLiteral("exclamationmark.circle"), QStringLiteral("exclamation-circle")},
        {QStringLiteral("plus"), QStringLiteral("plus")},
        {QStringLiteral("sparkles"), QStringLiteral("sparkles")},
        {QStringLiteral("viewfinder"), QStringLiteral("viewfinder")},
        {QStringLiteral("rectangle.3.group"), QStringLiteral("rectangle-3-group")},
        {QStringLiteral("macwindow"), QStringLiteral("window")},
        {QStringLiteral("macwindow.on.rectangle"), QStringLiteral("window-on-rectangle")},
        {QStringLiteral("lock.open"), QStringLiteral("lock-open")},
        {QStringLiteral("arrow.left.arrow.right"), QStringLiteral("arrow-left-arrow-right")},
        {QStringLiteral("arrow.uturn.backward"), QStringLiteral("arrow-uturn-backward")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("sliders")},
        {QStringLiteral("play.fill"), QStringLiteral("play-fill")},
        {QStringLiteral("stop.fill"), QStringLiteral("stop-fill")},
        {QStringLiteral("pause.fill"), QStringLiteral("pause-fill")},
        {QStringLiteral("pause.circle.fill"), QStringLiteral("pause-circle-fill")},
        {QStringLiteral("chevron.left"), QStringLiteral("chevron-left")},
        {QStringLiteral("chevron.right"), QStringLiteral("chevron-right")},
        {QStringLiteral("chevron.up"), QStringLiteral("chevron-up")},
        {QStringLiteral("chevron.down"), QStringLiteral("chevron-down")},
        {QStringLiteral("arrow.left"), QStringLiteral("arrow-left")},
        {QStringLiteral("arrow.right"), QStringLiteral("arrow-right")},
        {QStringLiteral("arrow.left.and.right"), QStringLiteral("arrow-left-and-right")},
        {QStringLiteral("arrow.up.left.and.arrow.down.right"), QStringLiteral("arrow-expand")},
        {QStringLiteral("arrow.down.circle"), QStringLiteral("arrow-down-circle")},
        {QStringLiteral("arrow.triangle.swap"), QStringLiteral("arrow-swap")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("arrow-circlepath")},
        {QStringLiteral("square.stack"), QStringLiteral("square-stack")},
        {QStringLiteral("square.grid.2x2"), QStringLiteral("square-grid")},
        {QStringLiteral("rectangle.split.3x1"), QStringLiteral("rectangle-split")},
        {QStringLiteral("rectangle.dashed"), QStringLiteral("rectangle-dashed")},
        {QStringLiteral("app.badge"), QStringLiteral("app-badge")},
        {QStringLiteral("align.horizontal.center"), QStringLiteral("align-centre")},
        {QStringLiteral("gearshape"), QStringLiteral("gear")},
        {QStringLiteral("keyboard"), QStringLiteral("keyboard")},
        {QStringLiteral("hourglass"), QStringLiteral("hourglass")},
        {QStringLiteral("checklist"), QStringLiteral("checklist")},
        {QStringLiteral("return"), QStringLiteral("return")},
        {QStringLiteral("ellipsis"), QStringLiteral("ellipsis")},
        {QStringLiteral("cursorarrow"), QStringLiteral("cursor")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("magnifier")},
    };
    return table;
}

} // namespace

QString symbolResource(const QString &name) {
    const auto it = symbolTable().constFind(name);
    return it == symbolTable().constEnd() ? QString() : iconFolder + *it + QStringLiteral(".svg");
}

QStringList knownSymbols() { return symbolTable().keys(); }

QString bundleOrSymbolImage(const QString &name) {
    if (name.isEmpty()) return {};
    for (const char *suffix : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/tidewell/images/") + name + QLatin1String(suffix);
        if (QFile::exists(path)) return path;
    }
    return symbolResource(name);
}

} // namespace tw
