#pragma once

#include "platform/ExtrasServices.h"

#include <QDBusConnection>

namespace tw::linux_desk {

// Reads the freedesktop appearance setting (the settings portal's
// color-scheme), falling back to GNOME's interface key; writes GNOME's key
// where the desk keeps it (a settings backend that stores it, not memory),
// and counts a change only once it reads back, from the portal where one answers.
class DeskColorScheme : public ColorScheme {
public:
    explicit DeskColorScheme(QDBusConnection bus = QDBusConnection::sessionBus()) : bus_(std::move(bus)) {}
    QCoro::Task<bool> isDark() override;
    QCoro::Task<bool> setDark(bool dark) override;

    // GNOME's key: nothing when the schema or a lasting backend is missing.
    static std::optional<QString> gnomeScheme();
    static bool setGnomeScheme(const QString &value);

private:
    // The portal's answer: nothing when no portal answers.
    QCoro::Task<std::optional<bool>> portalDark();

    QDBusConnection bus_;
};

// The desk has no automation app like Shortcuts: listing never starts.
class NoShortcuts : public ShortcutsApp {
public:
    QCoro::Task<ProcessRun> listShortcuts() override;
    QCoro::Task<ProcessRun> runShortcut(QString name) override;
};

} // namespace tw::linux_desk
