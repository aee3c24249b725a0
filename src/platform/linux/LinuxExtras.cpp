#include "LinuxExtras.h"

#include <QDir>
#include <QStandardPaths>

namespace tw::linux_desk {

namespace {

// Programs started for the extras show on the desk Tidewell manages.
QProcessEnvironment deskEnvironment(const QByteArray &xDisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!xDisplay.isEmpty()) env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(xDisplay));
    return env;
}

} // namespace

LinuxExtras::LinuxExtras(Workspace *workspace, Displays *displays, QByteArray xDisplay)
    : runner_(deskEnvironment(xDisplay)),
      opener_(runner_, workspace, {}, QDBusConnection::sessionBus(), deskEnvironment(xDisplay)),
      browsers_(opener_, QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
      wallpaper_(displays, std::move(xDisplay), DeskWallpaper::onGnome(),
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                     QStringLiteral("/desk-background")) {
    if (DeskWallpaper::onXfce())
        wallpaper_.followXfconf(QDBusConnection::sessionBus(),
                                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                    QStringLiteral("/xfce4/xfconf/xfce-perchannel-xml/xfce4-desktop.xml"));
}

ExtrasServices LinuxExtras::services() {
    return {&runner_, &players_, &shortcuts_, &sound_, &scheme_, &browsers_, &opener_, &wallpaper_};
}

} // namespace tw::linux_desk
