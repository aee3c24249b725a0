/*
 * Turns the three-way look setting into stored text and back, hands the resulting override to the
 * design context, and keeps the taskbar entries of the program's windows in step with a second
 * setting. A choice goes through applyAppearance: it is written as text, read back, and mapped to
 * an override, where none leaves the look to the desk. TaskbarMarks stands apart from that path
 * and reaches windows in two ways, by an event filter as each is shown and by the settings' change
 * signal for those already visible.
 */
#include "Appearance.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Taskbar.h"
#include "ui/design/DesignContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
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
    // A missing key gives an empty optional, which equals neither string and so ends at system, as
    // an unknown word does.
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

TaskbarMarks::TaskbarMarks(const Platform &platform, QObject *parent)
    : QObject(parent), taskbar_(dynamic_cast<Taskbar *>(platform.panels)), settings_(platform.settings) {
    // The cast gives null when panels is null or is no Taskbar. Neither the filter nor the
    // connection is made then, so apply, which dereferences both pointers, is not reached.
    if (!taskbar_ || !settings_) return;
    QCoreApplication::instance()->installEventFilter(this);
    connect(settings_, &Settings::changed, this, [this](const QString &key) {
        if (key != showInDockKey) return;
        // Hidden windows can be skipped, since their next Show event marks them with the new
        // value.
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->isVisible()) apply(window);
    });
}

bool TaskbarMarks::marked(const QWindow *window) {
    // What a taskbar lists: a window or a dialog the window manager manages.
    const Qt::WindowType type = window->type();
    return window->isTopLevel() && (type == Qt::Window || type == Qt::Dialog) &&
           !window->flags().testFlag(Qt::BypassWindowManagerHint);
}

void TaskbarMarks::apply(QWindow *window) const {
    if (marked(window)) taskbar_->setInTaskbar(window, settings_->boolValue(showInDockKey).value_or(false));
}

bool TaskbarMarks::eventFilter(QObject *watched, QEvent *event) {
    // Sent as the window is about to be mapped, every time it is shown.
    if (event->type() == QEvent::Show && watched->isWindowType()) apply(static_cast<QWindow *>(watched));
    // The event is only observed: the base class returns false, so it still goes on to its
    // receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace tw
