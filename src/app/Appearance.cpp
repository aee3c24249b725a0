#include "Appearance.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Taskbar.h"
#include "ui/design/DesignContext.h"

#include <QCoreApplication>
#include <QWindow>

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
    return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Same as the desk"));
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

void followTaskbarSetting(const Platform &platform, QWindow *window) {
    auto *panels = dynamic_cast<Taskbar *>(platform.panels);
    Settings *settings = platform.settings;
    if (!panels || !settings || !window) return;
    auto apply = [panels, settings, window] {
        panels->setInTaskbar(window, settings->boolValue(showInDockKey).value_or(false));
    };
    apply();
    QObject::connect(settings, &Settings::changed, window, [apply](const QString &key) {
        if (key == showInDockKey) apply();
    });
}

} // namespace tw
