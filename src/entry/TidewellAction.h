#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tw {

// What a tidewell:// URL asks for.
struct TidewellAction {
    enum class Kind {
        switchTo,
        autoTile,
        last,
        undo,
        pause,
        resume,
        togglePause,
        nextDisplay,
        previousDisplay,
        settings
    };

    Kind kind = Kind::last;
    // switchTo: the Scene's name or number as the URL gave it.
    QString text;
    // autoTile: on, off, or none to toggle.
    std::optional<bool> on;

    bool operator==(const TidewellAction &) const = default;

    // None for another scheme, no host, an unknown host or a missing argument.
    static std::optional<TidewellAction> fromUrl(const QUrl &url);
    // The same from the text handed to the program; none when it is no URL.
    static std::optional<TidewellAction> fromText(const QString &text);
};

// A name in the form names are compared in: case and diacritics folded.
QString foldedName(const QString &name);

// The position `argument` picks in `names`: a 1-based number when it is a
// decimal integer within 64 bits (never a name then), else the first name equal to it with
// case and diacritics folded.
std::optional<qsizetype> sceneIndex(const QString &argument, const QStringList &names);

} // namespace tw
