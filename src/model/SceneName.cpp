#include "model/SceneName.h"

#include <QList>
#include <QStringView>

namespace tw {

namespace {
// Characters with no glyph of their own: Unicode's default-ignorable ones
// (format characters, variation selectors, fillers), every kind of space, the
// blank braille pattern, and marks, which show only on another character.
bool invisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return c == 0x2800 || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}
} // namespace

bool showsSomething(const QString &text) {
    for (const char32_t c : QStringView(text).toUcs4())
        if (!invisible(c)) return true;
    return false;
}

QString trimmedSceneName(const QString &name) {
    qsizetype start = 0;
    qsizetype end = name.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(name.at(start)))
        ++start;
    while (end > start && blank(name.at(end - 1)))
        --end;
    const QString trimmed = name.mid(start, end - start);
    return showsSomething(trimmed) ? trimmed : QString();
}

} // namespace tw
