#pragma once

#include "platform/Feedback.h"

#include <QObject>
#include <QString>

class QWindow;

#include <optional>

namespace tw {

class DesignContext;
class Settings;
class Taskbar;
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

// Gives every window of the program's own (settings, setup, New Scene,
// alerts, Qt's file dialogs) a taskbar entry as "showInDock" says (none when
// absent): as each is shown, every time, since the window manager drops a
// window's states when it is hidden and Qt writes its own when it maps it
// again; and on every change of the setting. Panels, menus and tool windows
// are left alone. Watches the whole application while it lives.
class TaskbarMarks : public QObject {
public:
    explicit TaskbarMarks(const Platform &platform, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool marked(const QWindow *window);
    void apply(QWindow *window) const;

    Taskbar *taskbar_;
    Settings *settings_;
};

} // namespace tw
