#include "tiling/SystemHints.h"

#include "platform/Settings.h"

namespace tw {

namespace {
const QString windowManagerDomain = QStringLiteral("com.apple.WindowManager");

bool flag(const Settings &settings, const QString &key) {
    const auto value = settings.systemValue(windowManagerDomain, key);
    if (!value) return false;
    if (const bool *b = std::get_if<bool>(&*value)) return *b;
    return false;
}
} // namespace

bool stageManagerOn(const Settings &settings) { return flag(settings, QStringLiteral("GloballyEnabled")); }

bool systemEdgeTiling(const Settings &settings) { return flag(settings, QStringLiteral("EnableTilingByEdgeDrag")); }

} // namespace tw
