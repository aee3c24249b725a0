#pragma once

#include "platform/Feedback.h"

#include <QString>

class QWindow;

#include <optional>

namespace tw {

class DesignContext;
class Settings;
struct Platform;

// How the application's own windows and panels look: like the desk, or always
// light or dark. Stored under "appearance" as the case's name. (The desk's own
// light or dark answer is `Appearance`, in Feedback.h.)
enum class AppAppearance { system, light, dark };

QString rawValue(AppAppearance appearance);
// "Same as the desk", "Light", "Dark" (English source; views translate it).
QString appearanceTitle(AppAppearance appearance);

inline const QString appearanceKey = QStringLiteral("appearance");

// "light" and "dark" read as themselves; anything else, or nothing, as system.
AppAppearance storedAppearance(const Settings &settings);
// The look the application takes for a setting: none follows the desk.
std::optional<Appearance> appearanceOverride(AppAppearance appearance);
// Stores the choice (system too), reads it back and gives it to the design
// context, which every panel draws with. design may be null.
void applyAppearance(Settings &settings, AppAppearance appearance, DesignContext *design);

inline const QString showInDockKey = QStringLiteral("showInDock");
// Gives the window a taskbar entry as "showInDock" says (none when absent),
// now and after every change of it, for as long as the window lives.
void followTaskbarSetting(const Platform &platform, QWindow *window);

} // namespace tw
