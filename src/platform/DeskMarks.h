#pragma once

#include <QString>

namespace tw::ax {

// Our own mark on a window (bool), kept by the desk when we stop or crash, so
// a later start finds the windows we left out of sight. Read on the
// system-wide element: every window carrying it, on every desktop.
inline const QString parkedMark = QStringLiteral("TWParkedMark");
// On the system-wide element: the virtual desktop shown now, as a text;
// no value where the desk has only one.
inline const QString activeSpace = QStringLiteral("TWActiveSpace");

} // namespace tw::ax
