#include "ui/design/Symbols.h"

#include <QFile>
#include <QHash>
#include <QLatin1StringView>

#include <utility>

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
        {QStringLiteral("envelope"), QStringLiteral("envelope")},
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

// Words of symbol names from elsewhere -> the drawn symbol that fits them.
const QList<std::pair<QLatin1StringView, QLatin1StringView>> &fallbackFamilies() {
    static const QList<std::pair<QLatin1StringView, QLatin1StringView>> families{
        {QLatin1StringView("envelope"), QLatin1StringView("envelope")},
        {QLatin1StringView("mail"), QLatin1StringView("envelope")},
        {QLatin1StringView("paperplane"), QLatin1StringView("envelope")},
        {QLatin1StringView("message"), QLatin1StringView("envelope")},
        {QLatin1StringView("bubble"), QLatin1StringView("envelope")},
        {QLatin1StringView("phone"), QLatin1StringView("video")},
        {QLatin1StringView("camera"), QLatin1StringView("video")},
        {QLatin1StringView("film"), QLatin1StringView("play.rectangle")},
        {QLatin1StringView("tv"), QLatin1StringView("play.rectangle")},
        {QLatin1StringView("music"), QLatin1StringView("play.rectangle")},
        {QLatin1StringView("gamecontroller"), QLatin1StringView("play.rectangle")},
        {QLatin1StringView("doc"), QLatin1StringView("pencil")},
        {QLatin1StringView("note"), QLatin1StringView("pencil")},
        {QLatin1StringView("text"), QLatin1StringView("pencil")},
        {QLatin1StringView("square.and.pencil"), QLatin1StringView("pencil")},
        {QLatin1StringView("books"), QLatin1StringView("book")},
        {QLatin1StringView("graduationcap"), QLatin1StringView("book")},
        {QLatin1StringView("terminal"), QLatin1StringView("code")},
        {QLatin1StringView("hammer"), QLatin1StringView("code")},
        {QLatin1StringView("wrench"), QLatin1StringView("code")},
        {QLatin1StringView("cpu"), QLatin1StringView("code")},
        {QLatin1StringView("paintpalette"), QLatin1StringView("paintbrush")},
        {QLatin1StringView("photo"), QLatin1StringView("paintbrush")},
        {QLatin1StringView("building"), QLatin1StringView("briefcase")},
        {QLatin1StringView("cart"), QLatin1StringView("briefcase")},
        {QLatin1StringView("bag"), QLatin1StringView("briefcase")},
        {QLatin1StringView("chart"), QLatin1StringView("briefcase")},
        {QLatin1StringView("sofa"), QLatin1StringView("house")},
        {QLatin1StringView("bed"), QLatin1StringView("house")},
        {QLatin1StringView("moon"), QLatin1StringView("house")},
    };
    return families;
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

QString symbolOrFallback(const QString &name) {
    if (name.isEmpty()) return {};
    if (const QString path = bundleOrSymbolImage(name); !path.isEmpty()) return path;
    // "envelope.fill" is the envelope; then the family its first word names.
    QString base = name;
    while (base.contains(QLatin1Char('.'))) {
        base.truncate(base.lastIndexOf(QLatin1Char('.')));
        if (const QString path = symbolResource(base); !path.isEmpty()) return path;
    }
    const QString head = name.section(QLatin1Char('.'), 0, 0).toLower();
    for (const auto &[word, symbol] : fallbackFamilies())
        if (head == word || name.startsWith(word + QLatin1Char('.'))) return symbolResource(symbol);
    // Nothing fits: the mark of a Scene, never a gap.
    return symbolResource(QStringLiteral("rectangle.3.group"));
}

} // namespace tw
