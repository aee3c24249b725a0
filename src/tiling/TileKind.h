#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tw {

// The eight layout kinds, in the order they are offered in turn.
enum class TileKind { grid, columns, rows, mainSide, mainTop, threeColumns, fourColumns, centreFocus };

// Where windows beyond a layout's slots go.
enum class Overflow { stack, centre };

// Stored texts are the case names, compared exactly (no trimming, no case folding).
QString tileKindText(TileKind kind);
std::optional<TileKind> tileKindFromText(const QString &text);
const QList<TileKind> &allTileKinds();

QString overflowText(Overflow overflow);
std::optional<Overflow> overflowFromText(const QString &text);
const QList<Overflow> &allOverflows();

inline size_t qHash(TileKind k, size_t seed = 0) noexcept { return ::qHash(int(k), seed); }
inline size_t qHash(Overflow o, size_t seed = 0) noexcept { return ::qHash(int(o), seed); }

} // namespace tw

Q_DECLARE_METATYPE(tw::TileKind)
Q_DECLARE_METATYPE(tw::Overflow)
