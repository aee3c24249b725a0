#pragma once

#include "model/DeskScene.h"

#include <QColor>
#include <QList>
#include <QString>

namespace tw {

// The grey every unreadable colour text draws as.
inline constexpr QRgb fallbackGrey = 0x6B7280;

// "#RRGGBB" -> opaque sRGB colour. The first character is dropped unchecked;
// the rest is read as an unsigned 32-bit hex number whose low 24 bits are the
// colour. Anything unreadable gives fallbackGrey; never fails.
QColor colourFromHex(const QString &text);

// Colour -> "#RRGGBB", components truncated (0.5 gives 7F), opacity dropped,
// out-of-range components clamped. An invalid colour writes the system grey.
QString hexFromColour(const QColor &colour);

// WCAG relative luminance and contrast ratio (1 to 21) of opaque colours.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// The colour, in its own hue, darkened (against a light colour) or lightened
// (against a dark one) until it reads at `ratio` against `against`.
QColor withContrast(const QColor &colour, const QColor &against, double ratio);

// Tones of the in-place notice, in this order.
enum class Tone { success, information, warning, error, neutral };
QString toneColourText(bool dark, Tone tone);
QColor toneColour(bool dark, Tone tone);

// Surfaces of the notice.
QString noticeBackgroundText(bool dark);
QString noticeBorderText(bool dark, bool increasedContrast);
// Whether the notice may use the translucent material.
bool noticeUsesMaterial(bool material, bool reduceTransparency, bool increasedContrast);

struct SceneIconLabel {
    QString icon;
    QString label; // spoken as is, never translated
};
// The nine Scene icons in chooser order.
const QList<SceneIconLabel> &sceneIconLabels();

struct PaletteColour {
    QString colour; // colour text, upper case
    QString name;   // spoken as is, never translated
};
// The eight palette colours in chooser order.
const QList<PaletteColour> &paletteNames();

// Card text and spoken label of a layout kind; never translated.
QString layoutKindLabel(DeskScene::LayoutKind kind);

} // namespace tw
