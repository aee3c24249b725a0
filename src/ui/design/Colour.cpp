/*
 * Turns colours into hexadecimal text and back, holds the fixed colours and labels of the
 * interface, and measures and corrects contrast. Reading is forgiving: text that is no number
 * becomes fallbackGrey, so callers get a valid colour whatever they pass. Tone and notice colours
 * are kept as text, and toneColour runs its text through colourFromHex. withContrast builds on
 * contrastRatio, which in turn compares two relativeLuminance values.
 */
#include "ui/design/Colour.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tw {

namespace {

// Unsigned 32-bit number in base 16 with an optional sign: "+" always, "-"
// only when the value is zero.
std::optional<quint32> readHex32(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        // The sign is only noted here and judged at the end, once the value is known: "-0" reads
        // as 0, "-1" as nothing, "+ff" as 255.
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty()) return std::nullopt;
    quint64 value = 0;
    for (QChar c : text) {
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + quint64(digit);
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // Leading zeros do no harm.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (negative && value != 0) return std::nullopt;
    return quint32(value);
}

// Cuts off instead of rounding: 0.5 gives 127.5 and so 127. Components outside 0 to 1 are clamped
// first.
int truncatedByte(double component) {
    // The epsilon keeps v/255 from landing just under v after the round trip.
    return int(std::clamp(component, 0.0, 1.0) * 255.0 + 1e-9);
}

} // namespace

// The first character is dropped unseen, so the text must begin with "#" or some other mark:
// "3B82F6" would be read as 0B82F6. Short forms are not widened, "#FFF" being 000FFF, and of eight
// digits the first two are ignored.
QColor colourFromHex(const QString &text) {
    QStringView rest(text);
    if (!rest.isEmpty()) {
        // A character outside the basic plane takes two QChars; both must go, or half of it would
        // be left in front of the digits.
        const bool pair = rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate();
        rest = rest.mid(pair ? 2 : 1);
    }
    const quint32 value = rest.isEmpty() ? fallbackGrey : readHex32(rest).value_or(fallbackGrey);
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Alpha is not written. An invalid colour comes out as "#7F7F7F", the truncated middle grey.
QString hexFromColour(const QColor &colour) {
    int r, g, b;
    if (!colour.isValid()) {
        r = g = b = truncatedByte(0.5);
    } else if (colour.spec() == QColor::ExtendedRgb) {
        r = truncatedByte(colour.redF());
        g = truncatedByte(colour.greenF());
        b = truncatedByte(colour.blueF());
    } else {
        // Integer form: exact for colours made from 8-bit values.
        const QRgba64 c = colour.toRgb().rgba64();
        // QColor keeps an 8-bit value v as v * 257, and 65535 is 255 * 257, so the division gives
        // v back exactly: 59 is kept as 15163 and returns as 59.
        r = int(quint32(c.red()) * 255 / 65535);
        g = int(quint32(c.green()) * 255 / 65535);
        b = int(quint32(c.blue()) * 255 / 65535);
    }
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString toneColourText(bool dark, Tone tone) {
    switch (tone) {
    case Tone::success:
        return dark ? QStringLiteral("#A7D9BF") : QStringLiteral("#2C684D");
    case Tone::information:
        return dark ? QStringLiteral("#F1AA8B") : QStringLiteral("#974226");
    case Tone::warning:
        return dark ? QStringLiteral("#F3C271") : QStringLiteral("#8A5100");
    case Tone::error:
        return dark ? QStringLiteral("#FFAAA3") : QStringLiteral("#962F2D");
    case Tone::neutral:
        // Neutral shares the return below with values outside the enum, so each tone gets a
        // colour.
        break;
    }
    return dark ? QStringLiteral("#D1C9BD") : QStringLiteral("#59544C");
}

QColor toneColour(bool dark, Tone tone) { return colourFromHex(toneColourText(dark, tone)); }

QString noticeBackgroundText(bool dark) { return dark ? QStringLiteral("#27272A") : QStringLiteral("#FFFFFF"); }

QString noticeBorderText(bool dark, bool increasedContrast) {
    if (dark) return increasedContrast ? QStringLiteral("#85858C") : QStringLiteral("#444449");
    return increasedContrast ? QStringLiteral("#8B8175") : QStringLiteral("#DAD4CA");
}

// Either of the two display preferences is enough to turn the material off, even where it was
// asked for.
bool noticeUsesMaterial(bool material, bool reduceTransparency, bool increasedContrast) {
    return material && !reduceTransparency && !increasedContrast;
}

const QList<SceneIconLabel> &sceneIconLabels() {
    // The labels are marked for translation but returned in English, so whoever shows them has to
    // look them up in the "Tidewell" context. paletteNames works the same way, while
    // layoutKindLabel returns text already translated.
    static const QList<SceneIconLabel> table{
        {QStringLiteral("briefcase"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Briefcase"))},
        {QStringLiteral("book"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Book"))},
        {QStringLiteral("paintbrush"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Paintbrush"))},
        {QStringLiteral("pencil"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Pencil"))},
        {QStringLiteral("video"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Video"))},
        {QStringLiteral("tray"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Tray"))},
        {QStringLiteral("house"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "House"))},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Code"))},
        {QStringLiteral("play.rectangle"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Presentation"))},
    };
    return table;
}

const QList<PaletteColour> &paletteNames() {
    static const QList<PaletteColour> table{
        {QStringLiteral("#3B82F6"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Blue"))},
        {QStringLiteral("#10B981"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Green"))},
        {QStringLiteral("#F59E0B"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Amber"))},
        {QStringLiteral("#EF4444"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Red"))},
        {QStringLiteral("#8B5CF6"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Violet"))},
        {QStringLiteral("#EC4899"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Pink"))},
        {QStringLiteral("#6B7280"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Grey"))},
        {QStringLiteral("#F97316"), QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Orange"))},
    };
    return table;
}

QString layoutKindLabel(DeskScene::LayoutKind kind) {
    switch (kind) {
    case DeskScene::LayoutKind::savedPositions:
        return QCoreApplication::translate("Tidewell", "Saved positions");
    case DeskScene::LayoutKind::autoTile:
        return QCoreApplication::translate("Tidewell", "Auto-tile");
    case DeskScene::LayoutKind::strip:
        break;
    }
    return QCoreApplication::translate("Tidewell", "Scrolling strip");
}

// The relative luminance of WCAG: each sRGB channel is made linear, then weighted by how bright it
// looks. Black gives 0 and white 1; alpha plays no part.
double relativeLuminance(const QColor &colour) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The order of the two colours does not matter. The result runs from 1 for equal luminance to
    // 21 for black on white, 1.05 / 0.05, and the added 0.05 keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Moves the colour towards black or white in small steps until it reaches the ratio. A colour that
// already has enough contrast keeps its red, green and blue, but comes back opaque.
QColor withContrast(const QColor &colour, const QColor &against, double ratio) {
    // Near luminance 0.18 black and white contrast about equally, 0.23 / 0.05 being 4.6 and 1.05 /
    // 0.23 about 4.57. Above it darkening has more room, below it lightening.
    const bool darken = relativeLuminance(against) > 0.18;
    QColor c = colour.toRgb();
    c.setAlpha(255);
    // A hundred steps are enough to reach full black or white from any start, so a ratio that
    // cannot be met ends there instead of looping for ever.
    for (int step = 0; step < 100 && contrastRatio(c, against) < ratio; ++step) {
        // A full channel stays full: past 255 QColor takes the value as invalid and the colour goes grey.
        const auto move = [darken](int v) {
            // Darkening takes 5 percent, 200 to 190, and whole-number division lets even 1 fall to
            // 0. Lightening adds a tenth of what is left, 100 to 115, and at least 1, as near the
            // top that tenth would be 0 and the loop would stall.
            return darken ? v * 95 / 100 : std::min(255, v + std::max(1, (255 - v) / 10));
        };
        c = QColor(move(c.red()), move(c.green()), move(c.blue()));
    }
    return c;
}

} // namespace tw
