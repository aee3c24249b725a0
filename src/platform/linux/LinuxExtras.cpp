#include "LinuxExtras.h"

#include <QDir>

namespace tw::linux_desk {

LinuxExtras::LinuxExtras(Workspace *workspace, Displays *displays, QByteArray xDisplay)
    : opener_(runner_, workspace), browsers_(opener_, QDir::homePath()),
      wallpaper_(displays, std::move(xDisplay), DeskWallpaper::onGnome()) {}

ExtrasServices LinuxExtras::services() {
    return {&runner_, &players_, &shortcuts_, &sound_, &scheme_, &browsers_, &opener_, &wallpaper_};
}

} // namespace tw::linux_desk
