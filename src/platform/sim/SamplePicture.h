#pragma once

#include <QSize>
#include <QString>

namespace tw::sim {

// A made-up desktop picture, a dusk gradient with a hill, written as
// "desktop.png" in `folder`; returns its path. For views that show the
// desktop picture in tests and the gallery.
QString writeSamplePicture(const QString &folder, QSize size = QSize(1440, 900));

} // namespace tw::sim
