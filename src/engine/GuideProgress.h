#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace tw {

class Settings;

// The getting-started guide's five steps, in the order they are offered.
enum class GuideStep { secondScene, switchScene, remember, undo, monitor };
inline size_t qHash(GuideStep s, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(s), seed); }

QString rawValue(GuideStep step);
// Exact, case-sensitive match; anything else is no step.
std::optional<GuideStep> guideStepFromText(const QString &text);

// The steps' raw values in the steps' own order, joined by ",".
QString encodeGuideSteps(const QSet<GuideStep> &steps);
// Unknown or empty pieces are skipped; nothing is trimmed.
QSet<GuideStep> decodeGuideSteps(const QString &text);
// The first step not done; none when all are.
std::optional<GuideStep> nextGuideStep(const QSet<GuideStep> &done);

// Records the step in "guideDone" while "guideOn" is true.
void markGuideStep(Settings &settings, GuideStep step);
// "guideDone" empty, "guideOn" true.
void resetGuide(Settings &settings);

} // namespace tw
