#pragma once

#include "platform/Feedback.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <optional>

namespace tw::x11 {
class Feedback;
}

namespace tw::linux_desk {

// What the desk's settings say about motion, contrast and appearance.
struct DeskLook {
    bool reduceMotion = false;
    bool increaseContrast = false;
    Appearance appearance = Appearance::light;

    friend bool operator==(const DeskLook &, const DeskLook &) = default;
};

// Each source's answer; none where it keeps no such setting.
struct DeskLookSources {
    // The settings portal's org.freedesktop.appearance: color-scheme (1 dark),
    // contrast (1 high) and reduced-motion (1 reduced).
    std::optional<uint> portalScheme, portalContrast, portalMotion;
    // GNOME: org.gnome.desktop.interface enable-animations and color-scheme,
    // org.gnome.desktop.a11y.interface high-contrast.
    std::optional<bool> gnomeAnimations, gnomeHighContrast;
    std::optional<QString> gnomeScheme;
    // KDE: kdeglobals [KDE] AnimationDurationFactor (0 turns animations off).
    std::optional<double> kdeAnimationFactor;
};

// The portal first, then GNOME's keys, then KDE's; off and light otherwise.
DeskLook deskLook(const DeskLookSources &sources);
// kdeglobals' AnimationDurationFactor, read from the file's text.
std::optional<double> kdeAnimationFactor(const QByteArray &kdeglobals);

// Reads the desk's look and follows it: the portal's SettingChanged signal,
// GNOME's keys through GSettings' own change signal, kdeglobals through a
// file watch. Every bus call is asynchronous; `changed` comes after a read
// that differs from the last.
class DeskPreferences : public QObject {
    Q_OBJECT
public:
    explicit DeskPreferences(QDBusConnection bus = QDBusConnection::sessionBus(), QString kdeglobals = {},
                             QObject *parent = nullptr);
    ~DeskPreferences() override;

    // Reads everything once and starts following.
    void start();
    const DeskLook &look() const { return look_; }

signals:
    void changed();

private slots:
    void portalSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    void readPortal();
    void readGnome();
    void readKde();
    void update();

    QDBusConnection bus_;
    QString kdeglobals_;
    QFileSystemWatcher watcher_;
    DeskLookSources sources_;
    DeskLook look_;
    struct Gnome;
    Gnome *gnome_ = nullptr;
};

// Hands every change of the desk's look to the X11 desk's feedback, which the
// views and the strip read Reduce Motion, contrast and appearance from.
void followDeskLook(DeskPreferences &preferences, x11::Feedback &feedback);

} // namespace tw::linux_desk
