/*
 * Stores the guide's progress as one comma-joined text in the settings and turns that text into a
 * set of steps and back. Marking a step reads the stored text, decodes it, adds the step and
 * writes the whole text again, so the strings from rawValue are the stored format. The array
 * allSteps fixes both the written order and the order in which steps are offered.
 */
#include "engine/GuideProgress.h"

#include "platform/Settings.h"

#include <QStringList>

namespace tw {

namespace {
// A step left out of this array would be dropped when encoding, unknown when decoding and passed
// over by nextGuideStep.
constexpr GuideStep allSteps[] = {GuideStep::secondScene, GuideStep::switchScene, GuideStep::remember, GuideStep::undo,
                                  GuideStep::monitor};
}

QString rawValue(GuideStep step) {
    switch (step) {
    case GuideStep::secondScene:
        return QStringLiteral("secondScene");
    case GuideStep::switchScene:
        return QStringLiteral("switchScene");
    case GuideStep::remember:
        return QStringLiteral("remember");
    case GuideStep::undo:
        return QStringLiteral("undo");
    case GuideStep::monitor:
        return QStringLiteral("monitor");
    }
    return {};
}

std::optional<GuideStep> guideStepFromText(const QString &text) {
    for (GuideStep step : allSteps)
        if (rawValue(step) == text) return step;
    return std::nullopt;
}

QString encodeGuideSteps(const QSet<GuideStep> &steps) {
    QStringList names;
    for (GuideStep step : allSteps)
        if (steps.contains(step)) names.append(rawValue(step));
    return names.join(QLatin1Char(','));
}

// Repeats collapse in the set: "undo,,undo,x" gives the undo step alone.
QSet<GuideStep> decodeGuideSteps(const QString &text) {
    QSet<GuideStep> steps;
    for (const QString &piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const auto step = guideStepFromText(piece)) steps.insert(*step);
    return steps;
}

std::optional<GuideStep> nextGuideStep(const QSet<GuideStep> &done) {
    for (GuideStep step : allSteps)
        if (!done.contains(step)) return step;
    return std::nullopt;
}

void markGuideStep(Settings &settings, GuideStep step) {
    if (!settings.boolValue(QStringLiteral("guideOn")).value_or(false)) return;
    QSet<GuideStep> done = decodeGuideSteps(settings.text(QStringLiteral("guideDone")).value_or(QString()));
    done.insert(step);
    settings.set(QStringLiteral("guideDone"), encodeGuideSteps(done));
}

void resetGuide(Settings &settings) {
    settings.set(QStringLiteral("guideDone"), QString());
    settings.set(QStringLiteral("guideOn"), true);
}

} // namespace tw
