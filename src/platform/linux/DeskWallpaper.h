#pragma once

#include "XfconfBackdrops.h"
#include "platform/Displays.h"
#include "platform/ExtrasServices.h"

#include <QHash>
#include <QImage>

#include <memory>

struct xcb_connection_t;

namespace tw::linux_desk {

// Desktop pictures per display. Under GNOME its background keys (one picture
// for every display, light and dark); under Xfce its xfconf backdrops (per
// monitor and workspace); elsewhere the root window's background,
// drawn display by display, with the _XROOTPMAP_ID and ESETROOT_PMAP_ID atoms
// set so that bare window managers and compositors show it. The picture in
// use reads back from where the desk keeps it: GNOME's keys, xfconf, or the root
// background's pixels, kept as a picture file of this program's own so that
// a background someone else set can be put back.
class DeskWallpaper : public DesktopPictures {
public:
    // display: the X display name; gnome: use GNOME's key instead of the root
    // window; keepFolder: where a root background read back is kept.
    DeskWallpaper(Displays *displays, QByteArray display, bool gnome, QString keepFolder = {});
    ~DeskWallpaper() override;
    DeskWallpaper(const DeskWallpaper &) = delete;
    DeskWallpaper &operator=(const DeskWallpaper &) = delete;

    QStringList displays() override;
    std::optional<DesktopPicture> picture(const QString &display) override;
    bool setPicture(const QString &display, const DesktopPicture &picture) override;

    // Pictures through Xfce's settings service on this bus (its channel file
    // until it answers) instead of the root window.
    void followXfconf(QDBusConnection bus, QString channelFile);

    // Whether the desk runs GNOME, or Xfce (its desktop names say so).
    static bool onGnome();
    static bool onXfce();

private:
    bool paintRoot(const QString &display, const QImage &image);
    bool setGnome(const DesktopPicture &picture);
    std::optional<DesktopPicture> gnomePicture();
    std::optional<DesktopPicture> rootPicture(const QString &display);
    bool connectX();
    // The display's RandR output name, as Xfce names its monitors.
    QString outputName(const QString &display);
    QHash<QString, QString> xfceImages(const QString &display);
    std::optional<DesktopPicture> xfcePicture(const QString &display);
    bool setXfce(const QString &display, const DesktopPicture &picture);

    Displays *displays_;
    QByteArray displayName_;
    bool gnome_;
    QString keepFolder_;
    xcb_connection_t *conn_ = nullptr;
    quint32 pixmap_ = 0;
    QImage canvas_;
    QHash<QString, DesktopPicture> set_;
    std::unique_ptr<XfconfBackdrops> xfce_;
};

} // namespace tw::linux_desk
