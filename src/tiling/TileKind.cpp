/*
 * Converts layout kinds and overflow choices to their stored texts and back. Both directions use
 * an enum value as an index into a text list, so each list must follow its enum's declaration
 * order.
 */
#include "tiling/TileKind.h"

namespace tw {

namespace {
// Renaming an entry makes settings saved under the old text read as no value. TileKind::mainSide
// is 3 and so reads entry 3.
const QStringList &kindTexts() {
    static const QStringList texts{"grid",    "columns",      "rows",        "mainSide",
                                   "mainTop", "threeColumns", "fourColumns", "centreFocus"};
    return texts;
}
const QStringList &overflowTexts() {
    static const QStringList texts{"stack", "centre"};
    return texts;
}
} // namespace

QString tileKindText(TileKind kind) { return kindTexts().at(int(kind)); }

std::optional<TileKind> tileKindFromText(const QString &text) {
    const qsizetype i = kindTexts().indexOf(text);
    if (i < 0) return std::nullopt;
    return TileKind(i);
}

// A new kind has to be added here as well as to kindTexts(), since neither list is derived from
// the enum.
const QList<TileKind> &allTileKinds() {
    static const QList<TileKind> all{TileKind::grid,        TileKind::columns,    TileKind::rows,
                                     TileKind::mainSide,    TileKind::mainTop,    TileKind::threeColumns,
                                     TileKind::fourColumns, TileKind::centreFocus};
    return all;
}

QString overflowText(Overflow overflow) { return overflowTexts().at(int(overflow)); }

std::optional<Overflow> overflowFromText(const QString &text) {
    const qsizetype i = overflowTexts().indexOf(text);
    if (i < 0) return std::nullopt;
    return Overflow(i);
}

const QList<Overflow> &allOverflows() {
    static const QList<Overflow> all{Overflow::stack, Overflow::centre};
    return all;
}

} // namespace tw
