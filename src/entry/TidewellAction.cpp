/*
 * Parses tidewell: links into actions and finds the Scene that a link's argument picks. The host,
 * in lower case, selects the action, and the first path segment is its argument. Parsing knows
 * nothing of the existing Scenes: a switch action carries its argument as text, and sceneIndex
 * resolves that later against a list of names, comparing them through foldedName.
 */
#include "entry/TidewellAction.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <limits>

namespace tw {

namespace {

// Longer texts are no link a person or a script would hand over.
constexpr qsizetype maxUrlLength = 4096;

// Decoded once: a "%" the URL already carried stays in the name.
std::optional<QString> decodedComponent(const QString &encoded) {
    // Percent signs encode bytes, so the UTF-8 check comes after they are decoded: %C3%A9 gives
    // "é", while a lone %FF is an error and gives none.
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toUtf8());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

std::optional<TidewellAction::Kind> plainKind(const QString &host) {
    using Kind = TidewellAction::Kind;
    if (host == QLatin1String("last")) return Kind::last;
    if (host == QLatin1String("undo")) return Kind::undo;
    if (host == QLatin1String("pause")) return Kind::pause;
    if (host == QLatin1String("resume")) return Kind::resume;
    if (host == QLatin1String("toggle-pause")) return Kind::togglePause;
    if (host == QLatin1String("next-display")) return Kind::nextDisplay;
    if (host == QLatin1String("previous-display")) return Kind::previousDisplay;
    if (host == QLatin1String("settings")) return Kind::settings;
    return std::nullopt;
}

} // namespace

std::optional<TidewellAction> TidewellAction::fromUrl(const QUrl &url) {
    if (!url.isValid() || url.scheme().compare(QLatin1String("tidewell"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.isEmpty()) return std::nullopt;

    std::optional<QString> argument;
    // Split while still encoded, so an escaped slash stays inside its segment: /a%2Fb gives the
    // one argument "a/b". Segments after the first are ignored.
    const QStringList parts = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    if (parts.size() >= 2 && parts.first().isEmpty()) argument = decodedComponent(parts.at(1));

    if (host == QLatin1String("switch")) {
        if (!argument || argument->isEmpty()) return std::nullopt;
        return TidewellAction{.kind = Kind::switchTo, .text = *argument, .on = std::nullopt};
    }
    if (host == QLatin1String("auto-tile")) {
        TidewellAction action{.kind = Kind::autoTile, .text = {}, .on = std::nullopt};
        if (!argument) return action;
        const QString value = argument->toLower();
        if (value == QLatin1String("on"))
            action.on = true;
        else if (value == QLatin1String("off"))
            action.on = false;
        else if (value != QLatin1String("toggle"))
            return std::nullopt;
        return action;
    }
    if (const auto kind = plainKind(host)) return TidewellAction{.kind = *kind, .text = {}, .on = std::nullopt};
    return std::nullopt;
}

std::optional<TidewellAction> TidewellAction::fromText(const QString &text) {
    if (text.size() > maxUrlLength) return std::nullopt;
    return fromUrl(QUrl(text));
}

// Decomposing first splits "é" into "e" and a combining mark, which the loop drops, so "Café" and
// "CAFE" both become "cafe". A letter without a decomposition, such as "ø", stays as it is.
QString foldedName(const QString &name) {
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) folded.append(c);
    return folded.toCaseFolded();
}

// With three names, "2" and "+2" give position 1, while "0" and "4" give none even if a Scene is
// called "4".
std::optional<qsizetype> sceneIndex(const QString &argument, const QStringList &names) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    // Stays false for text that is not all digits after its sign, which sends it to the search by
    // name.
    bool fits = false;
    // Digits beyond the 64-bit range are no number: they are looked for as a name.
    const qlonglong n = decimal.match(argument).hasMatch() ? argument.toLongLong(&fits) : 0;
    if (fits) {
        if (n < 1 || n > names.size()) return std::nullopt;
        return static_cast<qsizetype>(n - 1);
    }
    const QString wanted = foldedName(argument);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (foldedName(names.at(i)) == wanted) return i;
    return std::nullopt;
}

} // namespace tw
