#include "Appearance.h"

#include "platform/Settings.h"
#include "ui/design/DesignContext.h"

#include <QCoreApplication>

namespace tw {

QString rawValue(AppAppearance appearance) {
    switch (appearance) {
    case AppAppearance::light:
        return QStringLiteral("light");
    case AppAppearance::dark:
        return QStringLiteral("dark");
    case AppAppearance::system:
        break;
    }
    return QStringLiteral("system");
}

QString appearanceTitle(AppAppearance appearance) {
    switch (appearance) {
    case AppAppearance::light:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Light"));
    case AppAppearance::dark:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Dark"));
    case AppAppearance::system:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Same as Mac"));
}

AppAppearance storedAppearance(const Settings &settings) {
    const std::optional<QString> text = settings.text(appearanceKey);
    if (text == QStringLiteral("light")) return AppAppearance::light;
    if (text == QStringLiteral("dark")) return AppAppearance::dark;
    return AppAppearance::system;
}

std::optional<Appearance> appearanceOverride(AppAppearance appearance) {
    switch (appearance) {
    case AppAppearance::light:
        return Appearance::light;
    case AppAppearance::dark:
        return Appearance::dark;
    case AppAppearance::system:
        break;
    }
    return std::nullopt;
}

void applyAppearance(Settings &settings, AppAppearance appearance, DesignContext *design) {
    settings.set(appearanceKey, rawValue(appearance));
    if (design) design->setAppearance(appearanceOverride(storedAppearance(settings)));
}

} // namespace tw
